// Module Formularios: what every wizard screen keeps of itself while it is
// unloaded.
//
// Each wizard screen (or dialog) whose inputs are saved in a project has
//  - a flag pair: bolVisitado (the user has left it with Anterior/Siguiente,
//    or a reopened calculation has rows for it) and bolCargarBD (its next load
//    reads its rows of DatosPorCalculo instead of the kept values);
//  - kept control values: signed 16-bit option indices, list indices, check
//    values and grid positions, each saved in a project under its DatoId.
//
// The kept values are held by key, not as loose variables, so that the screen
// frame, the save windows and the project browser handle every screen with
// the same code. The old variable names map onto the keys:
//
//   bolVisitado_frmBTPantalla16        Pantalla("frmBTPantalla16").bolVisitado
//   bolCargarBD_frmBTPantalla16        Pantalla("frmBTPantalla16").bolCargarBD
//   intOption4_frmBTPantalla16         Pantalla("frmBTPantalla16").Valor("Option4")
//   intOption2_frmBTPantalla21         Pantalla("frmBTPantalla21").Valor("_Option2")
//   intComboPE_frmMTPantalla09         Pantalla("frmMTPantalla09").Valor("ComboPE")
//
// Definiciones() describes every screen's kept values (key, kind, the control
// that shows it, first-visit default) in the order in which the clearing
// procedures visit the screens and the save windows write the keys.
//
// Rules the screens follow with these values (applied by the screen frame):
//  1. Load, visited False: Restablecer() (every value with a fixed default
//     takes it) and show the values. Visited True and bolCargarBD True: read
//     the screen's rows of DatosPorCalculo for the reopened calculation.
//     Visited True, bolCargarBD False: show the kept values.
//  2. A click on an option button keeps its index at once; lists, check boxes
//     and the grid position are kept when the screen hands over its inputs.
//  3. Leaving forward or back: bolVisitado := true, bolCargarBD := false.
//     The dialogs set their pair when accepted.
//  4. The end procedures (General::Finalizar_Calculo_BT/MT) clear both flags
//     of every screen of the level; the kept values stay as they are.
//
// Only the user-interface thread touches this state.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Formularios {

// The two wizards: low voltage (BT) and medium voltage (MT).
enum class Nivel { BT, MT };

// What a kept value holds.
enum class TipoValor {
    Opcion,   // index of the chosen button of an option group, counted from 0
    Lista,    // selected list index, counted from 0; -1 for no selection or a list switched off
    Casilla,  // check box: 0 clear, 1 ticked
    Fila,     // row of the chosen grid cell (row 0 is the heading)
    Columna,  // column of the chosen grid cell (always 0)
};

// One kept value of a screen.
struct DefinicionValor {
    QString datoId;   // key in DatosPorCalculo: "Option1", "Combo3", "Row", "_Option2", "ComboPE"
    TipoValor tipo;   // what it holds
    QString control;  // control (or control array) that shows it: "Option2", "CmbProfundidadEnterrado", "mfgCables"
    int elemento;     // element of a control array ("Combo1" element 0..3 of the grouping dialogs), else -1
    // Value taken on the first visit of a calculation. Empty where the screen
    // itself decides (lists filled from the database, the grouping dialogs,
    // the motor dialogs' choices that outlive Cancelar): Restablecer() leaves
    // such a value alone.
    std::optional<qint16> defecto;
};

// One screen with a flag pair.
struct DefinicionPantalla {
    QString nombre;  // window name, also FormularioId in DatosPorCalculo
    Nivel nivel = Nivel::BT;
    std::vector<DefinicionValor> valores;  // in save order; empty for "flags only" screens

    // The value definition of a key, or nullptr when the screen has no such key.
    const DefinicionValor* Buscar(const QString& datoId) const;
};

// Every screen with a flag pair: the 18 low-voltage screens, then the 10
// medium-voltage screens, each level in clearing and save order.
const std::vector<DefinicionPantalla>& Definiciones();

// The flag pair and kept values of one screen.
class EstadoPantalla {
public:
    explicit EstadoPantalla(const DefinicionPantalla* definicion);

    bool bolVisitado = false;
    bool bolCargarBD = false;

    const DefinicionPantalla& Definicion() const { return *definicion_; }
    const QString& Nombre() const { return definicion_->nombre; }
    Nivel NivelPantalla() const { return definicion_->nivel; }

    bool Tiene(const QString& datoId) const { return definicion_->Buscar(datoId) != nullptr; }
    // The kept value of a key; 0 for a key the screen does not have.
    qint16 Valor(const QString& datoId) const;
    // Keeps a value. Returns false, keeping nothing, for a key the screen does
    // not have or a value outside the signed 16-bit range.
    bool Asignar(const QString& datoId, int valor);
    // Keeps a value read back as text (a project row's Valor): integer text
    // with an optional sign and blanks around it. Returns false, keeping
    // nothing, for an unknown key or a text that is no 16-bit integer.
    bool Asignar_Texto(const QString& datoId, const QString& valor);
    // Every value with a fixed first-visit default takes it; the others stay.
    void Restablecer();
    // The kept values in the definition's order.
    const std::vector<qint16>& Valores() const { return valores_; }

private:
    const DefinicionPantalla* definicion_;
    std::vector<qint16> valores_;
};

// The single copy of a screen's state, found by window name. An unknown name
// gives a detached record that belongs to no level (flags False; what is kept
// in it is never saved nor cleared), so a misspelt name cannot crash a screen.
EstadoPantalla& Pantalla(const QString& nombre);
// The same, but nullptr for an unknown name.
EstadoPantalla* Buscar_Pantalla(const QString& nombre);
// The states of a level's screens, in clearing order.
std::vector<EstadoPantalla*> Pantallas(Nivel nivel);
// The window names of a level's screens, in clearing order.
QStringList Nombres_Pantallas(Nivel nivel);
// True when any screen of the level has its visited or load-from-project flag
// set, i.e. a calculation of that level is in progress or being reopened.
bool Hay_Pantalla_Marcada(Nivel nivel);

}  // namespace Formularios
