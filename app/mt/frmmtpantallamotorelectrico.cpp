#include "frmmtpantallamotorelectrico.h"

#include <QLineEdit>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "controlesmt.h"
#include "frmmtpantalla07.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantallaMotorElectrico");
const QString kCarga = QStringLiteral("frmMTPantalla07");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantallaMotorElectrico; });

const double kRendimientos[] = {72, 82, 83, 89, 91};  // Option2 0..4, percent

constexpr int kOtroFactor = 2;
constexpr int kOtroRendimiento = 5;

}  // namespace

FrmMTPantallaMotorElectrico::Numeros& FrmMTPantallaMotorElectrico::Guardados() {
    static Numeros n;
    return n;
}

FrmMTPantallaMotorElectrico::FrmMTPantallaMotorElectrico()
    : DialogoMotor({kNombre, Nivel::MT, Tipo::Dialogo, QStringLiteral("Motor eléctrico"),
                    /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/false, /*cancelarEnDialogo=*/true},
                   {QStringLiteral("El rendimiento mecánico debe ser un valor entre 72 y 98."),
                    /*vaciarAlDeshabilitar=*/true}) {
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
            Guardados() = Numeros{};
            for (QLineEdit* t : Text_) t->clear();
            break;
        case Caso::Guardado:
            for (size_t i = 0; i < Text_.size(); ++i) Text_[i]->setText(General::Texto_Numero(Guardados().text[i + 1]));
            break;
        case Caso::Proyecto: {
            // The boxes follow the restored choices; a box that stays enabled
            // keeps the text of its row.
            if (Eleccion(QStringLiteral("Option1")) == kOtroFactor)
                Habilitar_Texto(Text_[0]);
            else
                Deshabilitar(Text_[0]);
            if (Eleccion(QStringLiteral("Option2")) == kOtroRendimiento)
                Habilitar_Texto(Text_[4]);
            else
                Deshabilitar(Text_[4]);
            Elegir_Unidad(Eleccion(QStringLiteral("Option3")));
            break;
        }
    }
    Otros_Como_Opciones();
}

// --- Aceptar ------------------------------------------------------------------------

void FrmMTPantallaMotorElectrico::Guardar_Numero(size_t caja, double valor) {
    Guardados().text[caja + 1] = valor;
}

bool& FrmMTPantallaMotorElectrico::Datos_Dados() {
    return General::MT().bolMotorElectricoMT;
}

double& FrmMTPantallaMotorElectrico::Factor_Potencia() {
    return Calculos::MT().dblFactorPotenciaMT;
}

double& FrmMTPantallaMotorElectrico::Potencia_Eje() {
    return Calculos::MT().dblPotenciaEjeMT;
}

double& FrmMTPantallaMotorElectrico::Corriente() {
    return Calculos::MT().dblCorrienteMT;
}

// Kept and sent in percent.
void FrmMTPantallaMotorElectrico::Tomar_Rendimiento(_Cls_Calc* m, int indice, std::optional<double> otro) {
    auto& c = Calculos::MT();
    if (indice >= 0 && indice < kOtroRendimiento) {
        c.dblRendimientoMT = kRendimientos[indice];
        if (m) m->put_REND(static_cast<float>(c.dblRendimientoMT));
    } else if (indice == kOtroRendimiento && otro) {
        c.dblRendimientoMT = *otro;
        if (m) m->put_REND(static_cast<float>(*otro));
    }
}

void FrmMTPantallaMotorElectrico::Devolver_A_Carga() {
    const auto& c = Calculos::MT();
    if (auto* carga = qobject_cast<FrmMTPantalla07*>(asistente::Cargada(kCarga))) {
        if (auto* t1 = carga->findChild<QLineEdit*>(QStringLiteral("Text1")))
            t1->setText(General::Formatear(c.dblFactorPotenciaMT, QStringLiteral("##0.00")));
        if (auto* t2 = carga->findChild<QLineEdit*>(QStringLiteral("Text2")))
            t2->setText(General::Formatear(c.dblCorrienteMT, QStringLiteral("###0.00")));
        carga->Text2_Change();
    }
}
