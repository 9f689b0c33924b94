#include "frmmtpantallamotorelectrico.h"

#include <QLineEdit>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "controlesmt.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantallaMotorElectrico");
const QString kCarga = QStringLiteral("frmMTPantalla07");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantallaMotorElectrico; });

constexpr int kOtroFactor = 2;
constexpr int kOtroRendimiento = 5;

}  // namespace

std::array<std::optional<double>, 5>& FrmMTPantallaMotorElectrico::Guardados() {
    return Calculos::MT().guardados.motor;
}

FrmMTPantallaMotorElectrico::FrmMTPantallaMotorElectrico()
    : DialogoMotor({kNombre, Nivel::MT, Tipo::Dialogo, QStringLiteral("Motor eléctrico"),
                    /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/false, /*cancelarEnDialogo=*/true},
                   {QStringLiteral("El rendimiento mecánico debe ser un valor entre 72 y 98."),
                    /*vaciarAlDeshabilitar=*/true, kCarga, /*corrienteTrasFactor=*/true}) {
    (void)registrada;
}

int FrmMTPantallaMotorElectrico::Eleccion(const QString& grupo) const {
    const Formularios::EstadoPantalla* e = Estado();
    return e ? e->Valor(grupo) : 0;
}

// --- restore ------------------------------------------------------------------------

void FrmMTPantallaMotorElectrico::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            // The three choices have been set to their first options.
            // Nothing has been accepted since the calculation began, so the
            // kept numbers are as a new calculation starts them: empty.
            for (QLineEdit* t : Text_) t->clear();
            break;
        case Caso::Guardado:
            for (size_t i = 0; i < Text_.size(); ++i) Text_[i]->setText(General::Texto_Numero(Guardados()[i]));
            break;
        case Caso::Proyecto: {
            // The boxes follow the restored choices; a box that stays enabled
            // keeps the text of its row.
            if (Eleccion(QStringLiteral("Option1")) == kOtroFactor)
                Pedir_Caja(0);
            else
                Dejar_Caja(0);
            if (Eleccion(QStringLiteral("Option2")) == kOtroRendimiento)
                Pedir_Caja(4);
            else
                Dejar_Caja(4);
            Elegir_Unidad(Eleccion(QStringLiteral("Option3")));
            break;
        }
    }
    Otros_Como_Opciones();
}

// --- Aceptar ------------------------------------------------------------------------

void FrmMTPantallaMotorElectrico::Guardar_Numero(size_t caja, double valor) {
    Guardados()[caja] = valor;
}

ValoresMotor FrmMTPantallaMotorElectrico::Valores_Nivel() {
    auto& c = Calculos::MT();
    return {&c.dblFactorPotenciaMT, &c.dblPotenciaEjeMT, &c.dblCorrienteMT, &General::MT().bolMotorElectricoMT,
            &c.dblRendimientoMT};
}
