// The start-up window: refuses a second instance of the program, plays the
// introductory animation and offers four labels: the maker's web page, the
// program itself (the main window replaces the start-up window), the
// catalogue window and Salir. The last three are the window's choices: Tab
// goes round them (the program's own has the focus first), the one with the
// focus is marked, and Return or Space chooses it.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QMovie;

class FrmSplash : public QWidget {
    Q_OBJECT

public:
    FrmSplash();
    ~FrmSplash() override;

    // The window's load. When another instance of the program runs, shows
    // "Existe una instancia previa del sofware ejeutándose." (error icon,
    // title "Corvana Tarvix 2.0") and returns false: the caller ends the
    // program before any window is shown. Otherwise starts the animation
    // Img/intro_corvana.gif (a missing or unreadable file is not reported),
    // centres the window on the screen and returns true.
    bool Form_Load();

    void Label1_Click();
    void lblTarvix_Click();
    void lblCatalogo_Click();
    void lblSalir_Click();

    QMovie* Animacion() const { return movie_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // A label of the window; `clic`: chosen by a click; `eleccion`: one of
    // the three choices, which the keyboard reaches too.
    QLabel* Etiqueta(const char* nombre, const QString& texto, bool clic, bool eleccion = false);
    // Runs the label's choice (a click, or with `teclado` Return, Enter or
    // Space on a choice); false for a label that is none.
    bool Elegir(const QString& nombre, bool teclado);

    // Places the window again where the load put it, each time it is shown,
    // when it is first on the screen. A window manager that frames the
    // window may report the frame's place before it has moved the frame
    // there, and then say nothing more, since the window itself did not move:
    // the window would believe it stands elsewhere, and boxes shown over it
    // would be centred on that wrong place. The window system answers the
    // request with the window's true place.
    void Confirmar_Lugar();

    QLabel* Flash_ = nullptr;
    QMovie* movie_ = nullptr;
    // Where the load put the window (its frame's top left).
    std::optional<QPoint> lugar_;
    bool expuesta_ = false;
};

// --- one instance of the program at a time ------------------------------------------

// Takes the program's instance lock (a lock file in the user's temporary
// folder, released when the program ends, judged stale only when its process
// is gone). False when another running instance holds it.
bool Tomar_Instancia_Unica();
// Gives the lock back (the program's end does it too).
void Liberar_Instancia_Unica();
// The lock file; tests point it elsewhere. Changing it gives back a held lock.
QString Archivo_Instancia_Unica();
void Establecer_Archivo_Instancia_Unica(const QString& ruta);

// Shows the main window maximised (creating it when needed) and returns it.
class MdiMoltrenTarvix2;
MdiMoltrenTarvix2* Mostrar_Principal();
