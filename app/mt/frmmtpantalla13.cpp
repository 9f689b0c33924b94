/*
 * Turns the medium-voltage calculation values into the text rows of the data report, grouped as
 * supply, load and conductor. A row is a label, a unit and a formatted value. The values are read
 * from Calculos::MT() and General::MT() on each call and nothing is kept here, so the rows follow
 * the current calculation. The conductor rows vary with the installation code, the motor tick and
 * what the calculation really used.
 */
#include "frmmtpantalla13.h"

#include "Calculos.h"
#include "General.h"
#include "impresion.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla13");

// The registration runs while static objects are initialised; the lambda creates the screen when
// it is called, not at registration. The constructor's void cast marks the constant as used.
const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla13; });

// Stands in the unit column of rows whose value has no unit.
const QString kGuiones = QStringLiteral("--");
const QString kDosDecimales = QStringLiteral("######0.00");

}  // namespace

FrmMTPantalla13::FrmMTPantalla13()
    : PantallaInformeDatos({kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Informe de datos")}) {
    (void)registrada;
}

std::vector<PantallaInformeDatos::FilaDato> FrmMTPantalla13::Filas_Fuente() const {
    const auto& v = Calculos::MT();
    return {
        {QStringLiteral("Tipo de red"), kGuiones, v.strAlimentacionMT},
        {QStringLiteral("Tensión de red"), QStringLiteral("V"), Redondeado(v.dblTensionRedMT)},
        {QStringLiteral("Tipo de protección"), kGuiones, v.strTipoProteccionMT},
        {QStringLiteral("Capacidad de la protección"), QStringLiteral("A"), Redondeado(v.dblCorrienteProteccionMT)},
        {QStringLiteral("Capacidad de ruptura de la protección"), QStringLiteral("kA"),
         Redondeado(v.dblCapacidadRupturaMT)},
        {QStringLiteral("Corriente de C°C° trifásico de la red"), QStringLiteral("kA"),
         Redondeado(v.dblIccTrifasicaMT)},
        {QStringLiteral("Corriente de C°C° monofásico de la red"), QStringLiteral("kA"),
         Redondeado(v.dblIccMonofasicaMT)},
        {QStringLiteral("Tiempo de actuación de la protección"), QStringLiteral("ms"),
         Redondeado(v.dblTiempoProteccionMT)},
    };
}

std::vector<PantallaInformeDatos::FilaDato> FrmMTPantalla13::Filas_Carga() const {
    const auto& v = Calculos::MT();
    const auto& g = General::MT();
    return {
        {QStringLiteral("Corriente corregida"), QStringLiteral("A"), Mascara(v.dblCorrienteCorregidaMT, kDosDecimales)},
        {QStringLiteral("Factor de potencia"), kGuiones, Mascara(v.dblFactorPotenciaMT, QStringLiteral("####0.00"))},
        // The motor line follows the load screen's motor tick, as the
        // calculation does.
        {QStringLiteral("Motor eléctrico"), kGuiones, Si_No(g.bolCargaMotorMT)},
        {QStringLiteral("La carga es generadora de armónicas"), kGuiones, Si_No(g.bolArmonicasMT)},
    };
}

// Code "IA" adds the ambient rows and "IE" the ground rows; with another code neither group
// appears, while the cable, drop and length rows remain.
std::vector<PantallaInformeDatos::FilaDato> FrmMTPantalla13::Filas_Conductor() const {
    const auto& v = Calculos::MT();
    const auto& g = General::MT();
    // The ambient the ratings were taken at; a line sized without its drop
    // used no admissible drop.
    const FigurasCalculadas c = Figuras_Calculadas(NivelPantalla());
    std::vector<FilaDato> f;
    f.push_back({QStringLiteral("Tipo de conductor"), kGuiones, v.strCableMT});
    f.push_back({QStringLiteral("Tipo de instalación"), kGuiones, v.strTipoInstalacionMT});
    if (v.strTipoInstalacionMT == QLatin1String("IA")) {
        f.push_back({QStringLiteral("Temperatura ambiente"), QStringLiteral("°C"), Redondeado(c.temperaturaAmbiente)});
        // The sun only where the calculation applied a solar factor: no
        // medium-voltage calculation does.
        if (Calculos::Calculo_Con_Sol(v.strNumeroCalculoMT))
            f.push_back({QStringLiteral("Conductor y canalización reciben radiación directa del sol"), kGuiones,
                         Si_No(v.bolSolMT)});
        // No medium-voltage screen asks for the wind: no wind row.
    }
    if (v.strTipoInstalacionMT == QLatin1String("IE")) {
        f.push_back(
            {QStringLiteral("Temperatura del terreno"), QStringLiteral("°C"), Redondeado(v.intTemperaturaTerrenoMT)});
        // The stored resistivity is a hundred times the figure in the displayed unit: a stored 150
        // is passed on as 1.5.
        f.push_back({QStringLiteral("Resistividad térmica del terreno"), QStringLiteral("°K m/W"),
                     Redondeado(v.dblResistividadTerrenoMT / 100)});
    }
    // The flag from Figuras_Calculadas travels with the formatted value, so an admissible drop
    // that the calculation did not use is not reported as if it had been.
    f.push_back({QStringLiteral("Caída de tensión admisible en régimen"), QStringLiteral("%"),
                 Texto_Si_Calculado(c.caidaRegimen, Redondeado(v.dblCaidaTensionMT))});
    // Tests the same motor tick as the motor row of Filas_Carga, so the two grids agree: without a
    // motor there is no starting drop to report.
    if (g.bolCargaMotorMT)
        f.push_back({QStringLiteral("Caída de tensión admisible durante el transitorio de arranque"),
                     QStringLiteral("%"),
                     Texto_Si_Calculado(c.caidaArranque, Redondeado(v.dblCaidaTensionArranqueMT))});
    f.push_back({QStringLiteral("Longitud del condcutor"), QStringLiteral("m"), Redondeado(v.dblLongitudMT)});
    return f;
}

int FrmMTPantalla13::Conductores_Fase() const {
    return Calculos::MT().intConductoresFaseMT;
}

int FrmMTPantalla13::Conductores_Neutro() const {
    return Calculos::MT().intConductoresNeutroMT;
}

std::vector<PantallaAsistente::Ruta> FrmMTPantalla13::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantallaResultado"))};
}

QStringList FrmMTPantalla13::Anteriores() const {
    return {QStringLiteral("frmMTPantalla12")};
}
