#include "Calculos.h"

#include "Mensajes.h"

namespace Calculos {

std::shared_ptr<_Cls_Calc> objCalculoBT;
std::shared_ptr<_Cls_Calc> objCalculoMT;

ErrorMotor Leer_Error_Motor(_Cls_Calc& motor) {
    ErrorMotor e;
    e.texto = QString::fromStdString(motor.get_DescripError());
    e.anunciado = !e.texto.isEmpty() && motor.get_CodError() == kErrorInesperado;
    return e;
}

void Avisar_Error_Motor(const ErrorMotor& error) {
    if (!error.Hay() || error.anunciado) return;
    msg::Mostrar(error.texto, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
}

ValoresBT& BT() {
    static ValoresBT v;
    return v;
}

ValoresMT& MT() {
    static ValoresMT v;
    return v;
}

}  // namespace Calculos
