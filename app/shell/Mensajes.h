// The program's one road to message boxes. Tests replace the presenter with a
// recorder, so no test ever waits on a modal box.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace msg {

// Title of most windows and message boxes.
inline const QString kTitulo = QStringLiteral("Corvana - Tarvix 2.0");

// Title of the boxes whose caller gives no title to Mostrar: the program's name.
inline const QString kTituloAplicacion = QStringLiteral("MoltrenTarvix2");

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

struct Mensaje {
    QString texto;
    QString titulo;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    // The button that Return presses: always one of `botones`.
    Respuesta predeterminada = Respuesta::Aceptar;
};

using Presentador = std::function<Respuesta(const Mensaje&)>;

// Shows a message box (modal, on top of the active window) and returns the
// button pressed. Line breaks in `texto` may be CR, LF, CR LF or LF CR; each
// counts as one line break on screen, and the box adds none of its own: it is
// as wide as its longest line, up to the screen. When `titulo` is not given
// the box shows the program's name (kTituloAplicacion); an empty `titulo`
// shows the system's title (kTitulo), as Caja does, never an empty one.
// `predeterminada` is the default button; when it is not given, or is not one
// of `botones`, the first button is (Aceptar or Sí).
Respuesta Mostrar(const QString& texto, Icono icono = Icono::Ninguno, const QString& titulo = kTituloAplicacion,
                  Botones botones = Botones::Aceptar, std::optional<Respuesta> predeterminada = std::nullopt);

// Replaces how messages are shown; returns the previous presenter. An empty
// presenter restores the real message boxes.
Presentador InstalarPresentador(Presentador p);
// Whether a presenter replaces the real message boxes.
bool Presentador_Instalado();

// Test helper: records every message and answers with queued responses.
// When the queue is empty it answers the first button (Aceptar/Si), or, with
// `answerDefault` set, the box's default button, as a user pressing Return
// does. Installs itself on construction and restores the previous presenter
// on destruction.
class Grabador {
public:
    Grabador();
    ~Grabador();
    Grabador(const Grabador&) = delete;
    Grabador& operator=(const Grabador&) = delete;

    std::vector<Mensaje> mensajes;
    std::vector<Respuesta> respuestas;
    bool answerDefault = false;

    QStringList textos() const;

private:
    Presentador anterior_;
};

// "a\rb", "a\nb", "a\r\nb" and "a\n\rb" all become "a\nb".
QString NormalizarSaltos(const QString& texto);

// The real box of a message, before it is run: a dialog of its own with the
// icon, the text and the Spanish buttons. The text is plain (never markup)
// and keeps its own line breaks and gains none: the box is as wide as its
// longest line, up to the screen's available width; only a line wider than
// the screen wraps. Return presses the default button (it also has the
// focus); Escape and the window's close button answer as the box's escape
// button: Cancelar where the box has it, otherwise No, otherwise Aceptar.
// A letter key without modifier presses the button it underlines (S for
// Sí, N for No). A message without a title shows the system's title.
class Caja : public QDialog {
public:
    explicit Caja(const Mensaje& m, QWidget* padre = nullptr);

    // The answer of the button that closed the box; a box closed otherwise
    // answers as its escape button: No (Yes/No), Cancelar, or Aceptar when
    // that is its only button.
    Respuesta Respuesta_Elegida() const;

    QPushButton* defaultButton() const { return predeterminado_; }
    QLabel* Etiqueta() const { return etiqueta_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPushButton* Agregar(const QString& texto, QDialogButtonBox::ButtonRole papel, Respuesta respuesta);
    QPushButton* Boton(Respuesta r) const;
    void Ajustar_Ancho();

    Botones botones_;
    QLabel* icono_ = nullptr;
    QLabel* etiqueta_ = nullptr;
    QDialogButtonBox* caja_ = nullptr;
    std::vector<std::pair<QPushButton*, Respuesta>> respuestas_;
    QPushButton* predeterminado_ = nullptr;
    std::optional<Respuesta> elegida_;
};

}  // namespace msg
