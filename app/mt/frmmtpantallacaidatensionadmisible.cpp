/*
 * Fills in the medium-voltage profile of the shared voltage-drop dialog and registers the window
 * under its name. The base class gets the profile once, in the constructor, and reaches the
 * medium-voltage state through the functions in it. The accepted drops are kept in Calculos::MT(),
 * so a window opened later finds them again.
 */
#include "frmmtpantallacaidatensionadmisible.h"

#include <cmath>

#include "Calculos.h"
#include "General.h"
#include "Utilidades.h"

namespace {

const QString kDialogo = QStringLiteral("frmMTPantallaCaidaTensionAdmisible");

// Must stay below kDialogo: objects of one file are initialised in the order they are defined, and
// the name is used here.
const bool registrada = asistente::Registrar_Pantalla(kDialogo, [] { return new FrmMTPantallaCaidaTensionAdmisible; });

PantallaCaidaTensionAdmisible::PerfilCaida Perfil() {
    PantallaCaidaTensionAdmisible::PerfilCaida p;
    p.nombre = kDialogo;
    p.nivel = Formularios::Nivel::MT;
    p.largoPermanente = 7;
    p.largoArranque = 7;
    p.enterosPermanente = 4;
    p.enterosArranque = 4;
    p.mascara = QStringLiteral("###0.00");
    p.filaArranque = QStringLiteral("En la línea de circuito duramnte el transitorio de arranque");
    p.rangoArranque = QStringLiteral("El tramo durante el transitorio de arranque del motor 0,1 y 15.");
    p.cargaMotor = [] { return General::MT().bolCargaMotorMT; };
    p.marcarDada = [] { General::MT().bolCaidaTensionMT = true; };
    p.guardadaPermanente = &FrmMTPantallaCaidaTensionAdmisible::dblCaidaPermanente;
    p.guardadaArranque = &FrmMTPantallaCaidaTensionAdmisible::dblCaidaArranque;
    // The return type has to be written out: without it the lambda would return a plain double, a
    // copy of the calculation's value.
    p.calculoPermanente = []() -> double& { return Calculos::MT().dblCaidaTensionMT; };
    p.calculoArranque = []() -> double& { return Calculos::MT().dblCaidaTensionArranqueMT; };
    p.leerComprobacion = &General::Numero_Guardado;
    p.leerValor = &General::Numero_Guardado;
    return p;
}

}  // namespace

std::optional<double>& FrmMTPantallaCaidaTensionAdmisible::dblCaidaPermanente() {
    return Calculos::MT().guardados.caidaAdmisible.permanente;
}

std::optional<double>& FrmMTPantallaCaidaTensionAdmisible::dblCaidaArranque() {
    return Calculos::MT().guardados.caidaAdmisible.arranque;
}

FrmMTPantallaCaidaTensionAdmisible::FrmMTPantallaCaidaTensionAdmisible() : PantallaCaidaTensionAdmisible(Perfil()) {
    (void)registrada;
}
