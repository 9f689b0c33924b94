// The program's one road to message boxes. Tests replace the presenter with a
// recorder, so no test ever waits on a modal box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

namespace msg {

// Title of most windows and message boxes.
inline const QString kTitulo = QStringLiteral("Corvana - Tarvix 2.0");

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

struct Mensaje {
    QString texto;
    QString titulo;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
};

using Presentador = std::function<Respuesta(const Mensaje&)>;

// Shows a message box (modal, on top of the active window) and returns the
// button pressed. Line breaks in `texto` may be CR, LF, CR LF or LF CR; each
// counts as one line break on screen.
Respuesta Mostrar(const QString& texto, Icono icono = Icono::Ninguno, const QString& titulo = kTitulo,
                  Botones botones = Botones::Aceptar);

// Replaces how messages are shown; returns the previous presenter. An empty
// presenter restores the real message boxes.
Presentador InstalarPresentador(Presentador p);

// Test helper: records every message and answers with queued responses
// (Aceptar/Si when the queue is empty). Installs itself on construction and
// restores the previous presenter on destruction.
class Grabador {
public:
    Grabador();
    ~Grabador();
    Grabador(const Grabador&) = delete;
    Grabador& operator=(const Grabador&) = delete;

    std::vector<Mensaje> mensajes;
    std::vector<Respuesta> respuestas;

    QStringList textos() const;

private:
    Presentador anterior_;
};

// "a\rb", "a\nb", "a\r\nb" and "a\n\rb" all become "a\nb".
QString NormalizarSaltos(const QString& texto);

}  // namespace msg
