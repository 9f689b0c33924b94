// Phases of the section calculation that are not built yet. Each lets the
// calculation go on without changing anything, so the frame runs with the
// criteria it has: no section is chosen, no rows are stored, Resultado stays
// False.
#include "Cls_Calc.h"

bool Cls_Calc::CapacidadTermicaFase() { return true; }
bool Cls_Calc::CorreccionAgrupamiento() { return true; }
bool Cls_Calc::CaidaTensionServicio() { return true; }
float Cls_Calc::CalcularDU(float, float, std::int16_t) { return 0; }
float Cls_Calc::ReactanciaSubconductores(float, std::int16_t) { return 0; }
bool Cls_Calc::CortoCircuitoFase() { return true; }
bool Cls_Calc::CaidaTensionArranque() { return true; }
float Cls_Calc::CalcularDUAC(float, float, float, std::int16_t) { return 0; }
bool Cls_Calc::SeccionMinimaReglamentaria() { return true; }
