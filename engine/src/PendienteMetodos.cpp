// The energy-efficiency and mechanical calculations are not built yet: each
// resets its own part of the result area, as every method does at its start,
// and stops there (Resultado False, no rows).
#include "Cls_Calc.h"

void Cls_Calc::CalcularEficienciaEnergetica() { ReiniciarResultados(false, 2); }

void Cls_Calc::CaculoMecanico() { ReiniciarResultados(false, 3); }
