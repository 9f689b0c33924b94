/*
 * Adapts the shared motor dialog to low voltage: DialogoMotor drives the load and Aceptar, and the
 * overrides here tell it where the numbers live and what to restore. The kept numbers and the
 * start-from-defaults flag sit in the low-voltage calculation record, outside the window, so they
 * outlast it. A load reads the flag to choose between defaults and kept values, and handing the
 * result back to the load screen clears it.
 */
#include "frmbtpantallamotorelectrico.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaMotorElectrico");
const QString kCarga = QStringLiteral("frmBTPantalla17");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantallaMotorElectrico; });

}  // namespace

std::array<std::optional<double>, 5>& FrmBTPantallaMotorElectrico::Guardados() {
    return Calculos::BT().guardados.motor;
}

bool& FrmBTPantallaMotorElectrico::bolInicializar() {
    return Calculos::BT().guardados.inicializarMotor;
}

FrmBTPantallaMotorElectrico::FrmBTPantallaMotorElectrico()
    : DialogoMotor({kNombre, Nivel::BT, Tipo::Dialogo, QStringLiteral("Motor eléctrico"),
                    /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/false, /*cancelarEnDialogo=*/true},
                   {QStringLiteral("El rendimiento mecánico debe ser un avlaor entre 72 y 98."),
                    /*vaciarAlDeshabilitar=*/false, kCarga, /*corrienteTrasFactor=*/false}) {
    (void)registrada;
}

// --- load ---------------------------------------------------------------------------

void FrmBTPantallaMotorElectrico::Preparar() {
    // The base load comes first; the direct-current case then only switches off what it has
    // prepared.
    DialogoMotor::Preparar();
    if (Calculos::BT().strAlimentacionBT == QLatin1String("CC2C")) {
        // Direct current has no power factor; the chosen one is still sent.
        Frame1_->setEnabled(false);
        Label1_->setEnabled(false);
        for (QAbstractButton* b : Opciones(QStringLiteral("Option1"))->buttons()) b->setEnabled(false);
        Dejar_Caja(0);
    }
}

void FrmBTPantallaMotorElectrico::Recuperar_Propios(Caso) {
    // The dialog restores its own kept state, whatever the flag pair says.
    Formularios::EstadoPantalla* e = Estado();
    const QString grupos[] = {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3")};
    if (bolInicializar()) {
        for (const QString& g : grupos) {
            // The zero goes into the kept record as well as the buttons, so both agree even if the
            // user clicks nothing.
            e->Asignar(g, 0);
            Elegir_Opcion(g, 0);
        }
        for (QLineEdit* t : Text_) t->clear();
    } else {
        for (const QString& g : grupos) Elegir_Opcion(g, e->Valor(g));
        // The choices come from the screen's record but the numbers from Guardados(), box by box:
        // index 0 is Text1 and index 4 is Text5.
        for (size_t i = 0; i < Text_.size(); ++i) Text_[i]->setText(General::Texto_Numero(Guardados()[i]));
        Otros_Como_Opciones();
    }
}

void FrmBTPantallaMotorElectrico::Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) {
    filas.clear();  // saved rows are never read back here
}

bool FrmBTPantallaMotorElectrico::Aplicar_Dato(const QString&, const QString&) {
    return false;
}

// --- Aceptar ------------------------------------------------------------------------

void FrmBTPantallaMotorElectrico::Guardar_Numero(size_t caja, double valor) {
    // caja must be 0 to 4, as operator[] checks no range.
    Guardados()[caja] = valor;
}

ValoresMotor FrmBTPantallaMotorElectrico::Valores_Nivel() {
    auto& v = Calculos::BT();
    // Addresses, not copies: what is written through them lands directly in the shared low-voltage
    // variables.
    return {&v.dblFactorPotenciaBT, &v.dblPotenciaEjeBT, &v.dblCorrienteBT, &General::BT().bolMotorElectricoBT,
            &v.intRendimientoBT};
}

bool FrmBTPantallaMotorElectrico::Factor_Alterno() const {
    return Calculos::BT().strAlimentacionBT != QLatin1String("CC2C");
}

void FrmBTPantallaMotorElectrico::Devolver_A_Carga() {
    DialogoMotor::Devolver_A_Carga();
    // Cleared after the base has handed the values over, so the next load takes the kept branch of
    // Recuperar_Propios.
    bolInicializar() = false;
}
