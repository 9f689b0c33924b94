// A realistic line on the shipped catalogue, used by the engine's efficiency
// tests and by the low-voltage wizard's final screen: 80 A over 200 m at
// 380 V in three single-core copper XLPE cables in conduit, used 8 hours a day
// (2920 h a year) at 80 % load, energy at 0.12 per kWh.
//
// 80 A needs 16 mm2 (88 A); the drop 0.866 x DUTSE x 80 A x 0.2 km / 380 V is
// 10.7 % on 16 mm2, 6.8 % on 25 and 4.94 % on 35 mm2, so 35 mm2 is chosen
// within 5 %. At 30 degC FCAT is 1. By hand, from the catalogue's resistances
// (ohm/km):
//   35 mm2: 3 x 80^2 x 0.6682 x 200 / 1000 = 2565.888 W, x 2920 h x 0.8 = 5993.914 kWh a year,
//           x 0.12 / 12 = 59.94 a month; three conductors of 4.2 per metre: 2520
//   50 mm2: 3 x 80^2 x 0.4935 x 0.2 = 1895.04 W, 4426.813 kWh, 44.27 a month; 3420
//   70 mm2: 1312.128 W, 3065.131 kWh, 30.65 a month; 4620
//   95 mm2:  945.024 W, 2207.576 kWh, 22.08 a month; 6120
//  120 mm2:  749.184 W, 1750.094 kWh, 17.50 a month; 7620
// so the next section up saves 15.67 a month for 900 more: tens per month.
#pragma once

#include "CalcInterface.h"

namespace linea_realista {

// The section calculation's inputs.
inline void Entradas(_Cls_Calc& m) {
    m.put_TipoCalculo(SEC_46);
    m.put_TipoInstalacion(II);
    m.put_Alimentacion(CA3C);
    m.put_Cable("ORQ1C");
    m.put_Utilizacion("A");
    m.put_UA(380);
    m.put_I(80);
    m.put_IEAR(80);
    m.put_FP(85);
    m.put_LCON(200);
    m.put_DUL(5);
    m.put_TAMB(30);
    m.put_NCSL(1);
    m.put_NCSN(1);
    m.put_ICC(3);
    m.put_TPRO(100);
    m.put_AsignacionLinea(LLC);
}

constexpr float kSeccionElegida = 35;

// The use of the line for the efficiency comparison.
inline void Uso(_Cls_Calc& m) {
    m.put_FCAR(80);
    m.put_TUTIM(2920);
    m.put_COKWH(0.12f);
}

// The comparison's rows by hand (above): section, cost of the three
// conductors, cost of the losses a month.
struct Fila {
    float seccion, costo, mensual;
};
constexpr Fila kFilas[] = {
    {35, 2520, 59.93914f}, {50, 3420, 44.26813f}, {70, 4620, 30.65131f}, {95, 6120, 22.07576f}, {120, 7620, 17.50094f}};

}  // namespace linea_realista
