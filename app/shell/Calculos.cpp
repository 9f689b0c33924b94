/*
 * Holds one engine pointer and one set of values per voltage level, shows an engine's failure
 * unless the engine already has, and tells from a calculation's number whether sun applies.
 */
#include "Calculos.h"

#include <QStringList>

#include "Mensajes.h"
#include "TiposCalculo.h"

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

bool Calculo_Con_Sol(const QString& strNumeroCalculo) {
    // A calculation number is its E_TipoCalculo member without the point:
    // "4.1" SEC_41, "4.14" SEC_414, "21.6" SEC_216.
    const QStringList partes = strNumeroCalculo.split(u'.');
    // An empty number splits into one part, so it returns false here before partes[1] is read.
    if (partes.size() != 2) return false;
    bool ok = false;
    const int tipo = (partes[0] + partes[1]).toInt(&ok);
    return ok && calculos::conRadiacionSolar(tipo);
}

ValoresBT& BT() {
    // Built on the first call and kept until exit, so a reference stays valid between screens.
    static ValoresBT v;
    return v;
}

ValoresMT& MT() {
    static ValoresMT v;
    return v;
}

}  // namespace Calculos
