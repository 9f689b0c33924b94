// A self-supporting bundle on the shipped catalogue, used by the engine's
// remark and efficiency tests and by the low-voltage wizard's result step:
// three phases and neutral (PEE3X, utilisation K) in air at 380 V carrying
// 90 A over 150 m, power factor 0.85, a 5 % drop, simplified calculation.
// The caller adds its own ambient, sun, harmonics or conductors.
#pragma once

#include "CalcInterface.h"

namespace haz_preensamblado {

inline void Entradas(_Cls_Calc& m) {
    m.put_TipoCalculo(SEC_41);
    m.put_TipoInstalacion(IA);
    m.put_Alimentacion(CA4C);
    m.put_Cable("PEE3X");
    m.put_Utilizacion("K");
    m.put_CalculoSimplificado(SI);
    m.put_UA(380);
    m.put_I(90);
    m.put_IEAR(90);
    m.put_FP(85);
    m.put_LCON(150);
    m.put_DUL(5);
}

}  // namespace haz_preensamblado
