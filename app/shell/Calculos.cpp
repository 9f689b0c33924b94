#include "Calculos.h"

namespace Calculos {

std::shared_ptr<_Cls_Calc> objCalculoBT;
std::shared_ptr<_Cls_Calc> objCalculoMT;

ValoresBT& BT() {
    static ValoresBT v;
    return v;
}

ValoresMT& MT() {
    static ValoresMT v;
    return v;
}

}  // namespace Calculos
