/*
 * Supplies the medium-voltage side of the shared load screen. The constructor gives the base class
 * its texts and limits, and Valores_Nivel gives it pointers to the calculation and general data it
 * works on. On load, Preparar selects the kept magnitude and then brings the controls that depend
 * on the two ticks into line. The motor efficiency is rebuilt from the rows saved by the
 * electric-motor dialog and passed to both the calculation and the engine.
 */
#include "frmmtpantalla07.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "controlesmt.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla07");
// Also the key under which the saved rows of that dialog are read.
const QString kMotor = QStringLiteral("frmMTPantallaMotorElectrico");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla07; });

using mt::kSalto;

// Efficiency of the electric-motor dialog's choices, percent (Option2 0..4).
const double kRendimientos[] = {72, 82, 83, 89, 91};

}  // namespace

FrmMTPantalla07::Numeros& FrmMTPantalla07::Guardados() {
    return Calculos::MT().guardados.carga;
}

FrmMTPantalla07::FrmMTPantalla07()
    : PantallaCarga({kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Datos de la carga"), /*guardarAlSalir=*/true},
                    {kMotor, QStringLiteral("Motor eléctrico"), msg::kTituloAplicacion,
                     /*normalizarCorrienteYActiva=*/false, /*reactivaAntesQueActiva=*/true,
                     /*comprobarFactorSiempre=*/true,
                     QStringLiteral("Debe ingresar una corriente nominal, en el momento del arranque,") + kSalto +
                         QStringLiteral("considerando incluso el sistema de arranque (en caso que posea)"),
                     QStringLiteral("La corriente nominal, en el momento del arranque, considerando incluso el "
                                    "sistema de arranque (en caso que posea) debe sr un valor entre 1 y 8"),
                     /*anularArmonicas=*/true,
                     // A medium-voltage feeder's power: up to 300 MVA, about
                     // the largest current (5000 A) at 33 kV.
                     /*digitosPotencia=*/9, /*potenciaMaxima=*/300000000}) {
    (void)registrada;
    Check1_->setEnabled(false);  // only a restored calculation ticks it
}

PantallaCarga::Valores FrmMTPantalla07::Valores_Nivel() const {
    auto& c = Calculos::MT();
    auto& g = General::MT();
    // Matched by position, so the order must be that of Valores; swapping two pointers of the same
    // type would still compile. They point into the live data, so what is written through them
    // needs no copying back.
    return {&c.dblCorrienteMT, &c.dblPotenciaActivaMT, &c.dblPotenciaReactivaMT, &c.dblPotenciaAparenteMT,
            &g.bolArmonicasMT, &g.bolCargaMotorMT,     &g.bolMotorElectricoMT,   &c.dblFactorPotenciaMT,
            &c.dblArmonica3MT, &c.dblArmonica9MT,      &c.dblVecesArranqueMT,    &c.dblCorrienteCorregidaMT};
}

int FrmMTPantalla07::Magnitud_Elegida() const {
    const Formularios::EstadoPantalla* e = Estado();
    // Without a kept state no magnitude counts as chosen, which -1 stands for.
    return e ? e->Valor(QStringLiteral("Option1")) : -1;
}

void FrmMTPantalla07::Validar_Factor_Potencia() {
    Text1_Validate();
}

// --- load and restore ----------------------------------------------------------------

void FrmMTPantalla07::Preparar() {
    if (Formularios::EstadoPantalla* e = Estado())
        Elegir_Opcion(QStringLiteral("Option1"), e->Valor(QStringLiteral("Option1")));
    // Run by hand because a check box sends no change signal when it is set to the state it
    // already has.
    Check1_Click();
    Check2_Click();
}

void FrmMTPantalla07::Cargar_Rendimiento_Motor() {
    QString eleccion;
    QString rendimiento;
    for (const auto& [dato, valor] : Filas_Guardadas(kMotor)) {
        // When a name occurs twice in the saved rows, the last value wins.
        if (dato == QLatin1String("Option2")) eleccion = valor;
        if (dato == QLatin1String("Text5")) rendimiento = valor;
    }

    bool ok = false;
    const double indice = General::Leer_Numero_Guardado(eleccion, &ok);
    std::optional<double> porcentaje;
    // The index arrives as a double and must be whole: 3 picks 89 percent, 2.5 picks nothing.
    if (ok && indice >= 0 && indice <= 4 && indice == std::floor(indice)) {
        porcentaje = kRendimientos[static_cast<int>(indice)];
    } else if (ok && indice == 5) {
        bool okValor = false;
        const double v = General::Leer_Numero_Guardado(rendimiento, &okValor);
        // A value up to 1 is taken as a fraction and a larger one as a percent: 0.85 becomes 85,
        // 85 stays 85 and exactly 1 becomes 100. Infinity and NaN are dropped.
        if (okValor && std::isfinite(v)) porcentaje = v <= 1 ? v * 100 : v;
    }
    // An unreadable or unknown choice leaves the efficiency of the calculation and the engine
    // untouched.
    if (!porcentaje) return;
    Calculos::MT().dblRendimientoMT = *porcentaje;
    if (_Cls_Calc* m = Motor()) m->put_REND(static_cast<float>(*porcentaje));
}

// --- handlers ----------------------------------------------------------------------------

void FrmMTPantalla07::Opcion_Click(const QString& grupo, int indice) {
    if (grupo == QLatin1String("Option1")) Elegir_Magnitud(indice);
}

void FrmMTPantalla07::Text1_Validate() {
    QLineEdit* t = T(1);
    QString texto = t->text();
    // The number goes back into the box with two decimals before the limit is tested, so the check
    // meets the formatted value and not the raw typing.
    t->setText(General::Formatear_Texto(General::Normalizar_Numero(texto), QStringLiteral("##0.00")));
    Rechazar_Factor_Mayor_100();
}

// --- Siguiente -------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmMTPantalla07::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla09"), QStringLiteral("frmMTPantallaCalculoSeccion"))};
}

QStringList FrmMTPantalla07::Anteriores() const {
    return {QStringLiteral("frmMTPantalla06")};
}
