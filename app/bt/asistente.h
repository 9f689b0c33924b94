// The wizards' screens by name: which screens exist, which are loaded, and
// what each screen object keeps while its window is unloaded.
//
// Every screen and dialog of the two wizards (low voltage frmBTPantalla...,
// medium voltage frmMTPantalla...) registers a factory under its window name
// from a static initialiser of its source file:
//
//     namespace {
//     const bool registrada = asistente::Registrar_Pantalla(
//         QStringLiteral("frmBTPantalla14"), [] { return new FrmBTPantalla14; });
//     }
//
// A screen moves on or back by name: asistente::Mostrar("frmBTPantalla16")
// creates the window, runs its load and shows it as a child of the main
// window. A name without a factory gives no window; the screens test a name
// with Existe_Pantalla before they unload themselves, so a wizard is never
// left without a screen.
//
// Screen objects. In the wizard a screen exists from its first use until the
// program ends; only its window comes and goes. What must outlive the window
// lives here, by window name: the public members strfrmAnterior and
// strfrmSiguiente (the names of the screens Anterior and Siguiente show,
// written by the screen that showed this one right after showing it). Flags
// and kept control values live in Formularios, calculation values in General
// and Calculos.
//
// One screen of each wizard is loaded at a time: showing a screen of a level
// unloads any other screen of that level that is still loaded. Dialogs are
// loaded on top of the screen that opened them and do not count.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "Formularios.h"

class PantallaAsistente;
class QWidget;

namespace asistente {

using Nivel = Formularios::Nivel;

// The message of a name that names no screen, shown by Error_Navegacion.
inline const QString kErrorPantalla = QStringLiteral("Se ha producido un error; la pantalla no existe.");

// Builds a screen's window (controls only; the load runs afterwards).
using Fabrica = std::function<PantallaAsistente*()>;

// Sets (or replaces) the factory of a window name. Returns true so that it
// can initialise a namespace-scope constant.
bool Registrar_Pantalla(const QString& nombre, Fabrica fabrica);
// Removes a factory.
void Quitar_Pantalla(const QString& nombre);
// The factory registered under a name (empty when none).
Fabrica Fabrica_De(const QString& nombre);

// Test helper: replaces the factory of one name for its lifetime (an empty
// factory: the name names no screen), restoring the previous one afterwards.
class Sustituto {
public:
    Sustituto(const QString& nombre, Fabrica fabrica);
    ~Sustituto();
    Sustituto(const Sustituto&) = delete;
    Sustituto& operator=(const Sustituto&) = delete;

private:
    QString nombre_;
    Fabrica anterior_;
};
// True when a factory is registered under the name.
bool Existe_Pantalla(const QString& nombre);

// The public members of a screen object; they keep their values while the
// window is unloaded and until the program ends.
struct Objeto {
    QString strfrmAnterior;   // the screen Anterior shows
    QString strfrmSiguiente;  // the screen Siguiente shows, where it is given from outside
    // A dialog's opener ("Tipo1" the conditions screen for cables in air,
    // "Tipo2" the buried one), set before the dialog is shown; its load reads it.
    QString strDesde;
};
// The object of a window name (created empty on first use).
Objeto& Objeto_Pantalla(const QString& nombre);

// How a step comes to load: as usual, or as the step the wizard comes back
// to because the step that followed it did not stay (its calculation failed
// and said so). Loading so, a step repeats no notice of its own load: the
// failure stays the one box of the user's action.
enum class Llegada { Normal, Tras_Fallo };

// Shows the screen of that name. A loaded screen is brought to the front as
// it is (its load does not run again). Otherwise, for a screen that is not a
// dialog, the other loaded screens of its level are unloaded first; then the
// window is built, its load runs and it is shown centred in the main window.
// Returns the window, or nullptr for a name without a factory or a screen
// that did not stay.
//
// A step whose load yields its place (PantallaAsistente::Ceder_Lugar) does
// not stay: once its load has returned the wizard unloads it and, when it
// was shown going back from a later step, goes on back to the step before
// it, which loads as a return (Llegada::Tras_Fallo). Shown going forward, the
// caller is told through `lugarCedido` and brings back the step that moved on.
PantallaAsistente* Mostrar(const QString& nombre, Llegada llegada = Llegada::Normal, bool* lugarCedido = nullptr);

// Loads the screen of that name without showing it: as Mostrar, but the
// window stays hidden. A loaded screen is returned as it is. Returns nullptr
// as Mostrar does. (A step passed unseen is loaded this way, then moves on
// by its own Siguiente.)
PantallaAsistente* Cargar(const QString& nombre, bool* lugarCedido = nullptr);

// The loaded window of that name, or nullptr.
PantallaAsistente* Cargada(const QString& nombre);
// The loaded windows of a level (screens and dialogs), in loading order.
QList<PantallaAsistente*> Cargadas(Nivel nivel);
// True when any screen or dialog of the level is loaded.
bool Hay_Pantalla_Cargada(Nivel nivel);

// Unloads a window: it no longer counts as loaded and its Al_Descargar runs
// at once; it is hidden, and destroyed when control returns to the event
// loop (a screen may unload itself from its own button handler). Null or
// unloaded windows are ignored.
// With `ocultar` false the window stays in sight until Ocultar: a step that
// moves on stays shown while the next one loads, so that a box the load
// shows stands over the wizard, not over an empty main window.
void Descargar(PantallaAsistente* pantalla, bool ocultar = true);
// Hides a window (an unloaded one that was left in sight).
void Ocultar(PantallaAsistente* pantalla);
// The window a screen shows in: its frame in the main window's work area, or
// the screen itself when it has none.
QWidget* Ventana(PantallaAsistente* pantalla);

// The one size of every step of a wizard, so that the window keeps its size
// and place from one step to the next: that of its largest step. The steps
// are measured as built, each once, when the wizard builds a step of the
// level for the first time (or the first time after a factory changed), with
// a margin for what the steps' loads put into their controls; a step that
// turns out larger once loaded still enlarges the size for the steps that
// follow. Empty for a level without steps.
QSize Tamano_Pasos(Nivel nivel);
// Forgets what loaded steps added to both wizards' size, leaving the steps'
// size as built (test fixtures start with it).
void Olvidar_Tamanos_Pasos();

// The navigation error: "Se ha producido un error; la pantalla no existe.",
// an OK button, no icon, the program's title.
void Error_Navegacion();

// The breadcrumb title of a step screen of either wizard ("" for a name that
// is no step).
QString Titulo_Paso(const QString& nombre);
// Every breadcrumb title of both wizards (the breadcrumb is made wide enough
// for the longest).
QStringList Titulos_Pasos();
// The window names of the step screens of one wizard.
QStringList Nombres_Pasos(Nivel nivel);

}  // namespace asistente
