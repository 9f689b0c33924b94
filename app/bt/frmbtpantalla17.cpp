/*
 * Adapts the shared load screen to low voltage by filling in the texts, switches and variables
 * that PantallaCarga works with. The entered numbers and the calculation values live in the global
 * low-voltage structures, so they do not depend on this window. Preparar first takes away what
 * direct current or a simplified calculation does not ask, in pedida_ as well as in the widgets,
 * and then applies the stored magnitude and the two check boxes.
 */
#include "frmbtpantalla17.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "Utilidades.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla17");
// Names both the motor dialog given to the base and the saved rows that Cargar_Rendimiento_Motor
// reads, so the two uses must stay equal.
const QString kMotor = QStringLiteral("frmBTPantallaMotorElectrico");

// Runs during static initialisation, which lets the wizard create the screen from its name alone.
const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla17; });

// Title of the boxes that pass no title of their own.
const QString kTituloAplicacion = QStringLiteral("MoltrenTarvix2");
// Line break inside a message: line feed, then carriage return.
const QString kSalto = QStringLiteral("\n\r");

using General::Numero;

// Reads the supply at each call instead of keeping it, so a supply changed on an earlier screen
// takes effect here.
bool Corriente_Continua() {
    return Calculos::BT().strAlimentacionBT == QLatin1String("CC2C");
}

}  // namespace

FrmBTPantalla17::Numeros& FrmBTPantalla17::Guardados() {
    return Calculos::BT().guardados.carga;
}

FrmBTPantalla17::FrmBTPantalla17()
    : PantallaCarga({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Datos de la carga"), /*guardarAlSalir=*/true},
                    {kMotor, QStringLiteral("MOTOR ELÉCTRICO"), kTituloAplicacion,
                     /*normalizarCorrienteYActiva=*/true, /*reactivaAntesQueActiva=*/false,
                     /*comprobarFactorSiempre=*/false,
                     QStringLiteral("Debe ingresar una corriente nominal, en el momento del arranque,") + kSalto +
                         QStringLiteral("considerando incluso el sistema de arranque (en caso que posea)."),
                     QStringLiteral("La corriente nominal, en el momento del arranque, considerando incluso el "
                                    "sistema de arranque (en caso que posea) debe ser un valor entre 1 y 8"),
                     /*anularArmonicas=*/false}) {
    (void)registrada;
}

// Returns addresses inside the global structures, not copies: a write through them changes the
// calculation at once. The list is matched by position, and several neighbours are doubles, so two
// swapped entries would still compile and mix up the values.
PantallaCarga::Valores FrmBTPantalla17::Valores_Nivel() const {
    auto& v = Calculos::BT();
    auto& g = General::BT();
    return {&v.dblCorrienteBT, &v.dblPotenciaActivaBT, &v.dblPotenciaReactivaBT, &v.dblPotenciaAparenteBT,
            &g.bolArmonicasBT, &g.bolCargaMotorBT,     &g.bolMotorElectricoBT,   &v.dblFactorPotenciaBT,
            &v.dblArmonica3BT, &v.dblArmonica9BT,      &v.dblVecesArranqueBT,    &v.dblCorrienteCorregidaBT};
}

int FrmBTPantalla17::Magnitud_Elegida() const {
    return Opcion_Elegida(QStringLiteral("Option1"));
}

void FrmBTPantalla17::Validar_Factor_Potencia() {
    Rechazar_Factor_Mayor_100();
}

// --- load ---------------------------------------------------------------------------

void FrmBTPantalla17::Preparar() {
    const bool cc = Corriente_Continua();
    if (cc) {
        // Direct current: no power factor, active or reactive power to type;
        // the power-factor box keeps its text.
        pedida_.factorPedido = false;
        Label1_->setEnabled(false);
        Deshabilitar_Texto(Text_[0]);
        Label2_->setEnabled(false);
        // Text_[0] is the power factor, so each magnitude's box lies one place above its option:
        // button 1 goes with Text_[2] and button 2 with Text_[3], while magnitudesTecleadas counts
        // like the buttons.
        QButtonGroup* g = Opciones(QStringLiteral("Option1"));
        g->button(1)->setEnabled(false);
        Text_[2]->setEnabled(false);
        Label14_->setEnabled(false);
        g->button(2)->setEnabled(false);
        Text_[3]->setEnabled(false);
        Label5_->setEnabled(false);
        pedida_.magnitudesTecleadas[1] = false;
        pedida_.magnitudesTecleadas[2] = false;
    }
    // A simplified calculation or direct current has no harmonic currents.
    if (cc || General::BT().bolCalculoSimplificadoBT) {
        pedida_.armonicasPosibles = false;
        Check1_->setEnabled(false);
    }
    // These calls come last, when the flags and disabled widgets above are settled. The click
    // handlers are called directly because opening the screen involves no click.
    Elegir_Magnitud(Estado()->Valor(QStringLiteral("Option1")));
    Check1_Click();
    Check2_Click();
}

// The first row named "Text5", in upper or lower case, gives the efficiency. Without such a row
// both the calculation value and the engine stay as they were; without an engine the calculation
// value is still set.
void FrmBTPantalla17::Cargar_Rendimiento_Motor() {
    std::optional<qint16> rendimiento;
    for (const auto& [dato, valor] : Filas_Guardadas(kMotor))
        if (dato.compare(QLatin1String("Text5"), Qt::CaseInsensitive) == 0) {
            rendimiento = General::Entero16_Guardado(valor);
            break;
        }
    if (!rendimiento) return;
    Calculos::BT().intRendimientoBT = *rendimiento;
    if (_Cls_Calc* m = Motor()) m->put_REND(static_cast<float>(*rendimiento));
}

// --- option ------------------------------------------------------------------------

void FrmBTPantalla17::Opcion_Click(const QString& grupo, int indice) {
    if (grupo != QLatin1String("Option1")) return;
    Elegir_Magnitud(indice);
    if ((indice == 2 || indice == 3) && Corriente_Continua())
        msg::Mostrar(QStringLiteral("En un sistema con alimentacion en CC, no hay") + kSalto +
                         QStringLiteral("potencia aparente (S), ni potencia reactiva (Q)"),
                     msg::Icono::Exclamacion, kTituloAplicacion, msg::Botones::Aceptar);
}

// --- Siguiente ----------------------------------------------------------------------

// --- routes -------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmBTPantalla17::Rutas_Siguientes() const {
    // The second argument is the screen that follows the laying conditions, the same for cables in
    // air and buried cables.
    const QString seccion = QStringLiteral("frmBTPantalla25");
    return {Hacia(QStringLiteral("frmBTPantalla19"), seccion), Hacia(QStringLiteral("frmBTPantalla20"), seccion)};
}

QStringList FrmBTPantalla17::Anteriores() const {
    return {QStringLiteral("frmBTPantalla16")};
}
