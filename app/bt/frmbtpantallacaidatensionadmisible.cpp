/*
 * Supplies the low-voltage settings for the admissible voltage-drop dialog, whose behaviour comes
 * from the base class PantallaCaidaTensionAdmisible. Perfil() gathers limits, texts and callbacks
 * into one profile, which the constructor hands to the base. The callbacks reach General::BT() and
 * Calculos::BT() when they are called, so the dialog works on the state of that moment.
 */
#include "frmbtpantallacaidatensionadmisible.h"

#include "Calculos.h"
#include "General.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaCaidaTensionAdmisible");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantallaCaidaTensionAdmisible; });

// A box reads in the user's locale; for the range checks a text that is no
// such number is read as far as it goes.
std::optional<double> Valor_Comprobado(const QString& texto) {
    bool ok = false;
    const double d = General::Leer_Numero(texto, &ok);
    return ok ? d : General::Valor_Numerico(texto);
}

// Unlike Valor_Comprobado, this has no fallback to Valor_Numerico: the result of Leer_Numero is
// taken as it comes.
std::optional<double> Valor_Leido(const QString& texto) {
    return General::Leer_Numero(texto);
}

PantallaCaidaTensionAdmisible::PerfilCaida Perfil() {
    PantallaCaidaTensionAdmisible::PerfilCaida p;
    p.nombre = kNombre;
    p.nivel = Formularios::Nivel::BT;
    p.largoPermanente = 4;
    p.largoArranque = 5;
    p.enterosPermanente = 1;
    p.enterosArranque = 2;
    p.filaArranque = QStringLiteral("En la línea de circuito durante el transitorio de arranque");
    p.rangoArranque =
        QStringLiteral("El tramo durante el transitorio de arranque del motor debe ser un valor entre 0,1 y 15.");
    p.cargaMotor = [] { return General::BT().bolCargaMotorBT; };
    // The opener is read when this runs, not when the profile is built, so strDesde must be set by
    // then; an empty strDesde counts as buried.
    p.marcarDada = [] {
        if (FrmBTPantallaCaidaTensionAdmisible::strDesde() == QLatin1String("Tipo1"))
            General::BT().bolCaidaTensionTipo1BT = true;
        else
            General::BT().bolCaidaTensionTipo2BT = true;
    };
    p.guardadaPermanente = &FrmBTPantallaCaidaTensionAdmisible::dblCaidaPermanente;
    p.guardadaArranque = &FrmBTPantallaCaidaTensionAdmisible::dblCaidaArranque;
    // The explicit double& matters: without it the lambda would deduce double and return a copy,
    // and a write through it would never reach the engine's variable.
    p.calculoPermanente = []() -> double& { return Calculos::BT().dblCaidaTensionBT; };
    p.calculoArranque = []() -> double& { return Calculos::BT().dblCaidaTensionArranqueBT; };
    p.leerComprobacion = &Valor_Comprobado;
    p.leerValor = &Valor_Leido;
    return p;
}

}  // namespace

QString& FrmBTPantallaCaidaTensionAdmisible::strDesde() {
    return asistente::Objeto_Pantalla(kNombre).strDesde;
}

std::optional<double>& FrmBTPantallaCaidaTensionAdmisible::dblCaidaPermanente() {
    return Calculos::BT().guardados.caidaAdmisible.permanente;
}

std::optional<double>& FrmBTPantallaCaidaTensionAdmisible::dblCaidaArranque() {
    return Calculos::BT().guardados.caidaAdmisible.arranque;
}

FrmBTPantallaCaidaTensionAdmisible::FrmBTPantallaCaidaTensionAdmisible() : PantallaCaidaTensionAdmisible(Perfil()) {
    (void)registrada;
}
