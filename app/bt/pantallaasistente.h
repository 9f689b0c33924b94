// The frame of every wizard screen and dialog of both voltage levels.
//
// A screen class derives from PantallaAsistente, passes its Ficha (window
// name, level, kind, banner title), builds its own controls into Contenido()
// in its constructor and overrides only what is its own: its preparation,
// checks, questions, hand-over to the engine and route. Everything common
// is done here: the window and its breadcrumb, the image buttons and their
// orders, the flag pair, the restore of kept values or project rows, the
// enable and disable procedures and the numeric field handlers.
//
// Kinds of window:
//   PrimerPaso  frmBTPantalla03, frmMTPantalla01: creates the level's engine
//               object, restarts the step list, disables the menu entries of
//               its wizard.
//   Paso        a step with the breadcrumb and Anterior, Siguiente, Cancelar.
//   PasoFinal   breadcrumb and Anterior; its own buttons (Agregar_Boton)
//               instead of Siguiente and Cancelar.
//   Dialogo     opened over a step that stays loaded; no breadcrumb; Aceptar
//               (and Cancelar where the ficha asks for it).
//   Aviso       a notice before the first step: Aceptar and Cancelar.
//
// Controls are found by their names: every widget's objectName is its
// control name; an element of a control array is named with its index in
// brackets ("Option1(3)", "lblSecuencia(0)", "Combo1(2)"), and an option group
// is a QButtonGroup named after the array ("Option1").
//
// Orders of the buttons (a screen changes them only through the hooks):
//   Siguiente  the checks (Comprobar) collected into one message box titled
//              "Corvana - Tarvix 2.0" with the critical icon, the screen
//              staying as it was; then the questions (Confirmar); then
//              Guardar_Datos (screens that keep values on leaving) and
//              Tomar_Datos, in the ficha's order; then Avanzar.
//   Avanzar    the route (Ruta_Siguiente) is tested first: an unknown screen
//              shows the navigation error and this screen stays loaded with
//              its flags and the breadcrumb unchanged. Otherwise visited :=
//              true and load-from-project := false, the screen unloads, the
//              direction becomes "Avanzar", the next screen is shown and its
//              strfrmAnterior (and, where the route says, strfrmSiguiente)
//              set. Avanzar_Pasando does the same but passes the next
//              screen unseen: it loads hidden, is given its names and its
//              own Siguiente then moves on to the screen after it.
//   Anterior   strfrmAnterior is tested against the screen's predecessors
//              (Anteriores) first; then Guardar_Datos, the flags, unload,
//              direction "Retroceder" and the previous screen is shown,
//              without setting its public members.
//   Cancelar   of a step or notice: unload, the level's end procedure
//              (Finalizar_Calculo_BT/MT) and the wizard's menu entries
//              enabled again; of a dialog: unload only.
//   Aceptar    of a dialog: checks, Guardar_Datos and Tomar_Datos, flags,
//              unload.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Formularios.h"
#include "asistente.h"
#include "notices.h"

class _Cls_Calc;
class BotonImagen;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

class PantallaAsistente : public QWidget {
    Q_OBJECT

public:
    using Nivel = Formularios::Nivel;
    enum class Tipo { PrimerPaso, Paso, PasoFinal, Dialogo, Aviso };

    struct Ficha {
        QString nombre;           // window name ("frmBTPantalla03"), also FormularioId
        Nivel nivel = Nivel::BT;  // wizard
        Tipo tipo = Tipo::Paso;
        QString tituloEncabezado;          // title in the banner picture (may differ from the breadcrumb title)
        bool guardarAlSalir = false;       // the screen has Guardar_Datos (kept values taken on leaving)
        bool tomarAntesDeGuardar = false;  // Siguiente / Aceptar run Tomar_Datos before Guardar_Datos
        bool cancelarEnDialogo = false;    // a dialog with Cancelar beside Aceptar
    };

    explicit PantallaAsistente(Ficha ficha, QWidget* parent = nullptr);
    ~PantallaAsistente() override;

    const QString& Nombre() const { return ficha_.nombre; }
    Nivel NivelPantalla() const { return ficha_.nivel; }
    Tipo TipoPantalla() const { return ficha_.tipo; }
    bool Es_Dialogo() const { return ficha_.tipo == Tipo::Dialogo; }
    bool Es_Paso() const {
        return ficha_.tipo == Tipo::PrimerPaso || ficha_.tipo == Tipo::Paso || ficha_.tipo == Tipo::PasoFinal;
    }

    // The screen object's public members (they outlive the window).
    QString& strfrmAnterior();
    QString& strfrmSiguiente();

    // The load event; run once by asistente::Mostrar after the constructor.
    // `llegada` tells a step loading as the wizard's return after the step
    // that followed it did not stay (Regreso_Tras_Fallo).
    void Form_Load(asistente::Llegada llegada = asistente::Llegada::Normal);
    // Whether the load yielded the step's place (Ceder_Lugar). Read by the
    // wizard once the load has returned.
    bool Lugar_Cedido() const { return lugarCedido_; }
    // The step that yielded its place goes: shown going forward, it unloads
    // (the step that moved on comes back); shown going back from a later
    // step, the wizard goes on back from it with the frame's Anterior, the
    // step before it loading as a return. Without a known step before it,
    // it stays where it is. Returns whether it went.
    bool Salir_Del_Lugar_Cedido();
    // Run by asistente::Descargar the moment the window is unloaded, before
    // it is hidden: what belongs to the screen's showing goes with it.
    virtual void Al_Descargar() {}
    // Gives the focus to the first field that Tab reaches (the wizard does so
    // when it shows a window it has just built).
    void Dar_Foco_Inicial();

    // Button handlers, public so that other screens and the tests use them as
    // the user does. Screens change their orders only through the hooks.
    virtual void imgSiguiente_Click();
    virtual void imgAnterior_Click();
    virtual void imgCancelar_Click();
    virtual void imgAceptar_Click();
    virtual void Avanzar();

    // Restore: defaults (first visit), kept values, or the rows saved in a
    // project for the reopened calculation.
    void Recuperar_Datos();
    void Cargar_Datos_Proyecto();
    // The rows saved for `formulario` (this screen or one of its dialogs) in
    // the level's reopened calculation, in the order they were written; a
    // failed query (shown by the access procedures) gives none.
    std::vector<std::pair<QString, QString>> Filas_Guardadas(const QString& formulario) const;
    // Whether the reopened calculation has rows of `formulario`; a query
    // that fails counts as rows found.
    bool Hay_Filas_Guardadas(const QString& formulario) const;
    // Kept values from the controls (the screen's kept values of Formularios).
    virtual void Guardar_Datos();
    // Values to the engine and to the calculation values.
    virtual void Tomar_Datos() {}

    // Breadcrumb procedures of a step screen.
    void Limpiar_Secuencia();
    void Cargar_Secuencia();
    void Resaltar_Secuencia();
    // A step is centred in the main window's client area; a dialog over the
    // step of its wizard that is shown (in the client area when none is).
    void Centrar_Formulario();

    // Every step of a wizard has one size, that of its largest step, so that
    // the window neither grows nor shrinks from one step to the next: the
    // wizard gives each step it builds the common size of its level
    // (asistente::Tamano_Pasos), and the step asks for that size, or for its
    // own where that is larger. Dialogs and the notice keep their own size
    // (a size given to them is ignored).
    QSize sizeHint() const override;
    void Fijar_Tamano_Paso(QSize tamano);

    // Enable and disable an entry field with its background colour; the
    // disabling ones can also empty the field first.
    static void Habilitar_Texto(QLineEdit* texto);
    static void Deshabilitar_Texto(QLineEdit* texto, bool vaciar = false);
    static void Habilitar_Combo(QComboBox* combo);
    static void Deshabilitar_Combo(QComboBox* combo, bool vaciar = false);
    // The same for the screen's text box or combo box of that control name
    // (Habilitar_Text1, Deshabilitar_Combo2 ...). Unknown names do nothing.
    void Habilitar(const QString& control);
    void Deshabilitar(const QString& control, bool vaciar = false);

    // The controls of the frame (null where the kind has none).
    BotonImagen* imgSiguiente() const { return imgSiguiente_; }
    BotonImagen* imgAnterior() const { return imgAnterior_; }
    BotonImagen* imgCancelar() const { return imgCancelar_; }
    BotonImagen* imgAceptar() const { return imgAceptar_; }
    QLabel* lblSecuencia(int indice) const;

protected:
    // A route forward: the screen to show and, when `fijarSiguiente`, the
    // strfrmSiguiente to give it.
    struct Ruta {
        QString pantalla;
        QString siguiente;
        bool fijarSiguiente = false;
    };
    static Ruta Hacia(const QString& pantalla) { return {pantalla, QString(), false}; }
    static Ruta Hacia(const QString& pantalla, const QString& siguiente) { return {pantalla, siguiente, true}; }

    // --- hooks -------------------------------------------------------------------
    // The screen's own preparation, run by the load before Recuperar_Datos
    // (filling lists and grids).
    virtual void Preparar() {}
    // Field checks: each failed check adds its message with Agregar_Mensaje.
    virtual void Comprobar(QString& mensajes) { (void)mensajes; }
    // Questions and refusals after the checks; false keeps the screen.
    virtual bool Confirmar() { return true; }
    // The first part of Siguiente: the checks and the questions, then
    // Guardar_Datos and Tomar_Datos; false when the screen stays as it was.
    bool Comprobar_Y_Tomar();
    // Avanzar with the next screen passed unseen (see the orders above).
    void Avanzar_Pasando();
    // Where Avanzar goes. The default takes strfrmSiguiente when it is one of
    // Rutas_Siguientes(). An empty or unknown screen name gives the
    // navigation error; nullopt stays without a message (the screen has said
    // why).
    virtual std::optional<Ruta> Ruta_Siguiente();
    // The routes strfrmSiguiente may name, with the successor each is given.
    virtual std::vector<Ruta> Rutas_Siguientes() const { return {}; }
    // The names strfrmAnterior may hold.
    virtual QStringList Anteriores() const { return {}; }
    // Restore of what the generic restore does not know (typed numbers):
    // run at the end of each case of Recuperar_Datos.
    enum class Caso { Defecto, Guardado, Proyecto };
    virtual void Recuperar_Propios(Caso caso) { (void)caso; }
    // Empties the boxes of the groups the step does not ask: run after
    // every restore, so that a greyed box shows no figure, neither one kept
    // while it was asked nor the value a reopened calculation saved for it.
    virtual void Vaciar_Grises() {}
    // One saved row of the reopened calculation into its control; returns
    // whether the row was used. The default finds the control by the key's
    // family ("Opti", "_Opt", "Comb", "Text", "Chec", "Col", "Row").
    virtual bool Aplicar_Dato(const QString& datoId, const QString& valor);
    // The order in which the saved rows are applied (default: as stored).
    virtual void Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) { (void)filas; }

    // --- building blocks for the screens ----------------------------------------
    // The area below the banner where the screen puts its frames.
    QWidget* Contenido() const { return contenido_; }
    QVBoxLayout* Disposicion() const { return disposicion_; }
    // An option group (control array) of radio buttons named nombre(0),
    // nombre(1) ... in `layout`. A click (or a selection made from code)
    // keeps the index at once when the screen keeps a value for the group and
    // `guardarAlElegir` is set, then runs Opcion_Click.
    QButtonGroup* Crear_Opciones(const QString& nombre, const QStringList& textos, QWidget* padre, QBoxLayout* layout,
                                 bool guardarAlElegir = true);
    QButtonGroup* Opciones(const QString& nombre) const;
    // The selected index of a group (-1 none).
    int Opcion_Elegida(const QString& nombre) const;
    // Selects an option from code and runs its click handling once; an index
    // the group does not have changes nothing and gives false.
    bool Elegir_Opcion(const QString& nombre, int indice);
    // The click handler of the option groups (index of the clicked option).
    virtual void Opcion_Click(const QString& grupo, int indice) {
        (void)grupo;
        (void)indice;
    }
    // The cable grid of the screen: the saved position is its row (1 = the
    // first data row) and column; `click` is the grid's click handling.
    void Registrar_Grilla(QTableWidget* grilla, std::function<void()> click);
    // Selects grid row `fila` (1 = the first data row) across all columns and
    // runs the click handling; a row the grid does not have changes nothing.
    bool Elegir_Fila(int fila);
    // A caption broken into lines at blanks so that it fits `ancho` pixels.
    QString Ajustar_Texto(const QString& texto, int ancho) const;
    // Width available for a line of text inside a frame of the content area.
    int Ancho_Texto() const;
    // Adds a button of the screen's own to the button row (final steps).
    void Agregar_Boton(BotonImagen* boton);

    // The numeric field family of an entry field with `enteros` integer
    // digits and 2 decimals: the key filter, on focus the text formatted
    // "0.00" and wholly selected, on leaving formatted with `mascara`
    // (default: enteros - 1 characters "#" then "0.00").
    void Campo_Numerico(QLineEdit* campo, int enteros, const QString& mascara = QString());
    void Campo_Numerico(QComboBox* combo, int enteros, const QString& mascara = QString());
    static QString Mascara_Digitos(int enteros);

    // Adds a failed check's message to the collected text (message, LF, CR).
    // `campo` is the control where the user mends what the message names:
    // once the box is closed, the focus goes to the first entry box named
    // (a text box or a list), or to the first control named when the
    // messages name no box.
    void Agregar_Mensaje(QString& mensajes, const QString& mensaje, QWidget* campo = nullptr);
    // After a refusal box: `campo` takes the focus with its whole text
    // selected, so that what the user types replaces it. A control that is
    // gone, hidden or disabled is left alone.
    static void Enfocar_Rechazado(QWidget* campo);

    // Runs `action` after every later announcement of `change` (notices.h)
    // while the screen is loaded; not after it is unloaded, though its
    // window may wait a moment to go.
    void Follow(notices::Change change, std::function<void()> action);

    // The level's engine object, or nullptr.
    _Cls_Calc* Motor() const;
    // The flag pair of the screen (nullptr when it has none).
    Formularios::EstadoPantalla* Estado() const;
    // The level's step direction ("Avanzar" / "Retroceder").
    QString& Direccion() const;

    // A step whose load cannot go on (its calculation failed and said so)
    // yields its place: once the load has returned, the wizard takes the
    // step away (Salir_Del_Lugar_Cedido).
    void Ceder_Lugar() { lugarCedido_ = true; }
    // True while the step loads as the wizard's return after the step that
    // followed it did not stay: the load repeats no notice of its own.
    bool Regreso_Tras_Fallo() const { return llegada_ == asistente::Llegada::Tras_Fallo; }

    // Shows a screen by name after this one has unloaded (routes of screens
    // that do not use Avanzar, such as the notice's Aceptar).
    static PantallaAsistente* Mostrar_Pantalla(const QString& nombre) { return asistente::Mostrar(nombre); }

private:
    // The checks: a failure shows the collected messages in one box and
    // gives the focus to the first box they name; false then.
    bool Comprobar_Campos();
    void Construir_Marco();
    // The keyboard: every button in the Tab order, the frame's row last,
    // and each option group one Tab stop on its checked option.
    void Preparar_Teclado();
    // The frame's row of buttons, in its order; whether a widget is in it.
    QList<QWidget*> Fila_Botones() const;
    static bool En_Fila(const QWidget* w, const QList<QWidget*>& fila);
    QWidget* Construir_Secuencia();
    QWidget* Construir_Pie();
    void Cargar_Paso();
    void Cargar_Primer_Paso();
    void Mover_Paso();
    void Mover_Adelante(bool pasando);
    // Anterior's move (see the orders above), the previous screen loading
    // as `llegada` says.
    void Retroceder(asistente::Llegada llegada);
    void Mostrar_Guardados();
    void Fijar_Banderas_Salida();
    void Finalizar_Nivel();
    void Centrar_En_Pantalla();
    QString Control_De(const QString& datoId) const;
    const Formularios::DefinicionValor* Valor_De_Grupo(const QString& grupo) const;

    Ficha ficha_;
    QWidget* contenido_ = nullptr;
    QVBoxLayout* disposicion_ = nullptr;
    QList<QLabel*> secuencia_;
    QBoxLayout* botones_ = nullptr;
    BotonImagen* imgAnterior_ = nullptr;
    BotonImagen* imgSiguiente_ = nullptr;
    BotonImagen* imgCancelar_ = nullptr;
    BotonImagen* imgAceptar_ = nullptr;
    QTableWidget* grilla_ = nullptr;
    std::function<void()> grillaClick_;
    std::vector<QButtonGroup*> grupos_;
    bool eligiendo_ = false;  // an option is being selected from code
    QSize tamanoPaso_;        // the common size of the wizard's steps (empty: none given)
    asistente::Llegada llegada_ = asistente::Llegada::Normal;  // how the last load came
    bool lugarCedido_ = false;                                 // the load yielded the step's place
    std::vector<QPointer<QWidget>> nombrados_;                 // the controls the failed checks name, in order
};
