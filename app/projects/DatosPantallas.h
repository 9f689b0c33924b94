// The saved screen values of a calculation: which keys every wizard screen
// stores, where each value is taken from when the calculation is saved, and
// in which text form; and the marking of the screens of a reopened
// calculation.
//
// One table lists every key of every screen of both levels in the order the
// rows are written. A key is either a kept value of the screen (an option,
// list, check or grid index held in Formularios under the same key) or a
// number from the calculation values (Calculos), sometimes stored only when
// one of the screen's own choices makes it apply (a blank " " otherwise).
#pragma once

#include <QString>
#include <vector>

#include "BaseProyectos.h"
#include "Formularios.h"

namespace proy {

using Formularios::Nivel;

// Where a key's value comes from.
enum class Fuente {
    Guardado,  // the screen's kept value under the same key, integer text
    Numero,    // a double of the calculation values, in the locale's number text
    Entero,    // a 16-bit integer of the calculation values, integer text
};

struct ClaveDatos {
    QString dato;  // DatoId
    Fuente fuente = Fuente::Guardado;
    double (*numero)() = nullptr;  // Numero and Entero: reads the calculation value
    // When set, the value applies only while the screen's kept value under
    // `condicion` equals `condicionValor`; otherwise a blank " " is stored.
    QString condicion;
    int condicionValor = 0;
};

struct FormularioDatos {
    QString formulario;  // FormularioId: the window name
    Nivel nivel;
    std::vector<ClaveDatos> claves;  // in the order they are written
};

// Every screen of both levels with its keys, low voltage first, each level
// in the order the blocks are written.
const std::vector<FormularioDatos>& Tabla_Datos();
// The screens of one level, in writing order.
std::vector<const FormularioDatos*> Formularios_Del_Nivel(Nivel nivel);

// The rows of one screen as its current kept and calculation values give them.
std::vector<DatoGuardado> Datos_Del_Formulario(const FormularioDatos& f);

// The blocks a save of the level writes: every screen whose rows are still
// to be read from the reopened calculation is copied from that calculation's
// stored rows (the screen was not opened again, so its kept values belong to
// no calculation); every other visited screen is written from its kept and
// calculation values; unvisited screens write nothing.
std::vector<BloqueDatos> Bloques_A_Grabar(Nivel nivel);

// True when a calculation of the level is in progress or being reopened:
// some screen of the level has its visited or load-from-project flag set.
bool Hay_Calculo_En_Curso(Nivel nivel);

// Sets both flags of the screen named exactly `formulario` when it is one of
// the level's screens; any other name changes nothing and gives false.
bool Marcar_Formulario(Nivel nivel, const QString& formulario);

// Identifier of the calculation reopened into the level's wizard
// (intCalculoIdBT / intCalculoIdMT): the screens still marked to be read
// from the project read their rows there, and a save copies their blocks
// from there. A save leaves it as it is; nothing resets it.
int Reopened_Calculation(Nivel nivel);
void Set_Reopened_Calculation(Nivel nivel, int calculoId);

// The calculation row of the level's calculation in progress: the row it
// was reopened from or last saved to (0: none), where the level's save
// window starts. A new calculation of the level starts on none, or on the
// row it reopens; a save moves it to the row written, while the reopened
// calculation above stays where the screens not opened again are read.
int Saved_Calculation(Nivel nivel);
void Set_Saved_Calculation(Nivel nivel, int calculoId);

// The mode of the low-voltage calculation in progress.
bool Calculo_Simplificado_BT();

}  // namespace proy
