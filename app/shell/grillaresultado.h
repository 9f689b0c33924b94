// Read-only grids (the wizards' result and closing steps, the cable price
// grid): the columns grow to their widest text from the widths they were
// given, and the grid asks for the width of all its visible columns, so no
// text is cut and nothing scrolls sideways.
#pragma once

#include <QString>

class QTableWidget;
namespace Formularios {
enum class Nivel;
}

void Ajustar_Columnas(QTableWidget* grilla);

// The text of a figure the calculation did not compute or a value it did not
// ask (the start drop of a load that is no motor, the drops of the neutral,
// the drop of a line sized without one, the short circuit of a simplified
// calculation), on the result grids, the data reports and the printed
// report: a dash, never a 0 that would read as "no drop" or "no current".
QString Texto_No_Calculado();
// `texto` when the figure was computed, the dash otherwise.
QString Texto_Si_Calculado(bool calculado, const QString& texto);

// What a calculation computed, as the engine's rules for its number say, so
// that a page states only the figures the calculation used.
struct FigurasCalculadas {
    // The drop in service, checked against the admissible drop asked for it
    // (not on the overhead lines on insulators, 21.4, nor on the overhead
    // lines of 21.3 on any supply but three-phase).
    bool caidaRegimen = true;
    // The drop while a motor starts, checked with the steady one for a motor
    // load.
    bool caidaArranque = false;
    // The short-circuit check: its minimum section, and the breaking
    // capacity and network currents a complete calculation asks.
    bool cortoCircuito = true;
    // The ambient temperature the ratings were taken at, as the remarks name
    // it: the one given, or the catalogue's 30 °C where the calculation
    // corrects its ratings for no temperature (21.4).
    int temperaturaAmbiente = 0;
};

// The figures of the calculation numbered `strNumeroCalculo` ("4.1" ..
// "21.6") on the supply `strAlimentacion` ("CA3C" ...), for a motor load or
// not, complete or simplified, with the ambient temperature given. A number
// the engine has no rules for is taken as computing every figure.
FigurasCalculadas Figuras_Calculadas(const QString& strNumeroCalculo, const QString& strAlimentacion, bool bolMotor,
                                     bool bolSimplificado, int intTemperaturaAmbiente);
// The same for the current calculation of a level, from its calculation
// values.
FigurasCalculadas Figuras_Calculadas(Formularios::Nivel nivel);
