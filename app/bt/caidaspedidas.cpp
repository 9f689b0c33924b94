/*
 * Passes the drops given to the caller's calculation values and, when an engine exists, to it as
 * float; absent drops change nothing.
 */
#include "caidaspedidas.h"

#include "CalcInterface.h"

void Entregar_Caidas(const CaidasPedidas& pedidas, double& permanente, double& arranque, _Cls_Calc* motor) {
    if (pedidas.permanente) {
        permanente = *pedidas.permanente;
        if (motor) motor->put_DUL(static_cast<float>(permanente));
    }
    if (pedidas.arranquePedida && pedidas.arranque) {
        arranque = *pedidas.arranque;
        if (motor) motor->put_DUAR(static_cast<float>(arranque));
    }
}
