#include "frmmtpantallamotorelectrico.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "controlesmt.h"
#include "frmmtpantalla07.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantallaMotorElectrico");
const QString kCarga = QStringLiteral("frmMTPantalla07");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantallaMotorElectrico; });

const double kFactores[] = {77, 88};                  // Option1 0..1, percent
const double kRendimientos[] = {72, 82, 83, 89, 91};  // Option2 0..4, percent
const E_UnidadesMotorElectrico kUnidades[] = {KW, CV, HP};
const char* const kNombresUnidad[] = {"KW", "CV", "HP"};

constexpr int kOtroFactor = 2;
constexpr int kOtroRendimiento = 5;

}  // namespace

FrmMTPantallaMotorElectrico::Numeros& FrmMTPantallaMotorElectrico::Guardados() {
    static Numeros n;
    return n;
}

FrmMTPantallaMotorElectrico::FrmMTPantallaMotorElectrico()
    : PantallaAsistente({kNombre, Nivel::MT, Tipo::Dialogo, QStringLiteral("Motor eléctrico"),
                         /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/false, /*cancelarEnDialogo=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
    const QString muestraPotencia = QStringLiteral("0000000,000");
    const QString muestraCorta = QStringLiteral("000,000");

    // Power factor.
    auto* Frame1 = mt::Marco(QStringLiteral("Frame1"), QStringLiteral("Magnitudes eléctricas"), c);
    auto* g1 = new QGridLayout(Frame1);
    g1->setContentsMargins(8, 4, 8, 4);
    g1->setVerticalSpacing(3);
    g1->addWidget(mt::Rotulo(QStringLiteral("Label1"), QStringLiteral("Factor de potencia"), Frame1), 0, 0, 1, 2);
    QButtonGroup* factor =
        Crear_Opciones(QStringLiteral("Option1"),
                       {QStringLiteral("0,77"), QStringLiteral("0,88"), QStringLiteral("Otro")}, Frame1, nullptr);
    for (int i = 0; i < 3; ++i) g1->addWidget(factor->button(i), i + 1, 0);
    Text_[1] = mt::Caja(QStringLiteral("Text1"), Frame1, muestraCorta);
    g1->addWidget(Text_[1], 3, 1);
    g1->setColumnStretch(2, 1);

    // Shaft power and its unit.
    auto* Frame2 = mt::Marco(QStringLiteral("Frame2"), QStringLiteral("Potencia mecánica en el eje"), c);
    auto* g2 = new QGridLayout(Frame2);
    g2->setContentsMargins(8, 4, 8, 4);
    g2->setVerticalSpacing(3);
    QButtonGroup* unidad =
        Crear_Opciones(QStringLiteral("Option3"),
                       {QStringLiteral("En KW"), QStringLiteral("En CV"), QStringLiteral("En HP")}, Frame2, nullptr);
    for (int i = 0; i < 3; ++i) {
        g2->addWidget(unidad->button(i), i, 0);
        Text_[static_cast<size_t>(i + 2)] = mt::Caja(QStringLiteral("Text%1").arg(i + 2), Frame2, muestraPotencia);
        g2->addWidget(Text_[static_cast<size_t>(i + 2)], i, 1);
    }
    g2->setColumnStretch(2, 1);

    // Mechanical efficiency: three columns of two.
    auto* Frame3 = mt::Marco(QStringLiteral("Frame3"), QStringLiteral("Rendimiento mecánico"), c);
    auto* g3 = new QGridLayout(Frame3);
    g3->setContentsMargins(8, 4, 8, 4);
    g3->setVerticalSpacing(3);
    g3->setHorizontalSpacing(18);
    QButtonGroup* rendimiento = Crear_Opciones(QStringLiteral("Option2"),
                                               {QStringLiteral("72 %"), QStringLiteral("82 %"), QStringLiteral("83 %"),
                                                QStringLiteral("89 %"), QStringLiteral("91 %"), QStringLiteral("Otro")},
                                               Frame3, nullptr);
    for (int i = 0; i < 6; ++i) g3->addWidget(rendimiento->button(i), i % 2, i / 2);
    Text_[5] = mt::Caja(QStringLiteral("Text5"), Frame3, muestraCorta);
    g3->addWidget(Text_[5], 1, 3);
    g3->setColumnStretch(4, 1);

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(6);
    arriba->addWidget(Frame1, 1);
    arriba->addWidget(Frame2, 1);
    Disposicion()->addLayout(arriba);
    Disposicion()->addWidget(Frame3);
    Disposicion()->addStretch(1);

    Campo_Numerico(Text_[1], 3);
    for (int i = 2; i <= 4; ++i) Campo_Numerico(Text_[static_cast<size_t>(i)], 7);
    Campo_Numerico(Text_[5], 1);
}

int FrmMTPantallaMotorElectrico::Elegida(const char* grupo) const {
    const Formularios::EstadoPantalla* e = Estado();
    return e ? e->Valor(QString::fromLatin1(grupo)) : 0;
}

// --- load and restore ----------------------------------------------------------------

void FrmMTPantallaMotorElectrico::Preparar() {
    Deshabilitar_Texto(Text_[1], true);
    Deshabilitar_Texto(Text_[5], true);
    Aplicar_Unidad(Elegida("Option3"));
}

void FrmMTPantallaMotorElectrico::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            // The three choices have been set to their first options.
            for (int i = 1; i <= 5; ++i) Text_[static_cast<size_t>(i)]->clear();
            break;
        case Caso::Guardado:
            for (int i = 1; i <= 5; ++i)
                Text_[static_cast<size_t>(i)]->setText(General::Texto_Numero(Guardados().text[static_cast<size_t>(i)]));
            break;
        case Caso::Proyecto: {
            // The boxes follow the restored choices; a box that stays enabled
            // keeps the text of its row.
            if (Elegida("Option1") == kOtroFactor)
                Habilitar_Texto(Text_[1]);
            else
                Deshabilitar_Texto(Text_[1], true);
            if (Elegida("Option2") == kOtroRendimiento)
                Habilitar_Texto(Text_[5]);
            else
                Deshabilitar_Texto(Text_[5], true);
            Aplicar_Unidad(Elegida("Option3"));
            break;
        }
    }
    // The load is an electric motor from the moment the dialog opens.
    General::MT().bolMotorElectricoMT = true;
}

void FrmMTPantallaMotorElectrico::Aplicar_Unidad(int unidad) {
    if (unidad < 0 || unidad > 2) return;
    Habilitar_Texto(Text_[static_cast<size_t>(unidad + 2)]);
    for (int i = 0; i < 3; ++i)
        if (i != unidad) Deshabilitar_Texto(Text_[static_cast<size_t>(i + 2)], true);
}

void FrmMTPantallaMotorElectrico::Opcion_Click(const QString& grupo, int indice) {
    if (grupo == QLatin1String("Option1")) {
        if (indice == kOtroFactor) {
            Habilitar_Texto(Text_[1]);
            Text_[1]->setText(QStringLiteral("85"));
        } else {
            Deshabilitar_Texto(Text_[1], true);
        }
    } else if (grupo == QLatin1String("Option2")) {
        if (indice == kOtroRendimiento) {
            Habilitar_Texto(Text_[5]);
            Text_[5]->setText(mt::Texto_Lista(0.82));
        } else {
            Deshabilitar_Texto(Text_[5], true);
        }
    } else if (grupo == QLatin1String("Option3")) {
        Aplicar_Unidad(indice);
    }
}

// --- Aceptar ----------------------------------------------------------------------------

void FrmMTPantallaMotorElectrico::Comprobar(QString& mensajes) {
    if (Elegida("Option1") == kOtroFactor) {
        const QString t = Text_[1]->text();
        if (t.isEmpty()) {
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese un factor de potencia."));
        } else {
            const auto v = mt::Numero(t);
            if (!v || *v < 0 || *v > 100)
                Agregar_Mensaje(mensajes, QStringLiteral("El factor de potencia debe ser una valor entre 0 y 100."));
        }
    }
    if (Elegida("Option2") == kOtroRendimiento) {
        const QString t = Text_[5]->text();
        if (t.isEmpty()) {
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el rendimiento mecánico."));
        } else {
            const auto v = mt::Numero(t);
            if (!v || *v < 0.72 || *v > 0.91)
                Agregar_Mensaje(mensajes,
                                QStringLiteral("El rendimiento mecánico debe ser un valor entre 0,72 y 0,91."));
        }
    }
    const int unidad = Elegida("Option3");
    if (unidad >= 0 && unidad <= 2) {
        const QString t = Text_[static_cast<size_t>(unidad + 2)]->text();
        if (t.isEmpty()) {
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese la potencia mecánica del eje en ") +
                                          QLatin1String(kNombresUnidad[unidad]) + u'.');
        } else {
            const auto v = mt::Numero(t);
            if (!v || *v < 1 || *v > 3000000)
                Agregar_Mensaje(mensajes,
                                QStringLiteral("La potencia mecánica del eje debe ser un valor entre 1 y 3000000."));
        }
    }
}

void FrmMTPantallaMotorElectrico::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the three choices
    Numeros& n = Guardados();
    for (int i = 1; i <= 5; ++i) {
        const QLineEdit* t = Text_[static_cast<size_t>(i)];
        if (!t->isEnabled() || t->text().isEmpty()) continue;
        if (const auto v = mt::Numero(t->text())) n.text[static_cast<size_t>(i)] = *v;
    }
}

void FrmMTPantallaMotorElectrico::Tomar_Datos() {
    auto& c = Calculos::MT();
    _Cls_Calc* m = Motor();

    const int factor = Elegida("Option1");
    if (factor >= 0 && factor < 2)
        c.dblFactorPotenciaMT = kFactores[factor];
    else if (factor == kOtroFactor)
        if (const auto v = mt::Numero(Text_[1]->text())) c.dblFactorPotenciaMT = *v;
    if (m) m->put_FP(c.dblFactorPotenciaMT);

    const int rendimiento = Elegida("Option2");
    if (rendimiento >= 0 && rendimiento < 5) {
        c.dblRendimientoMT = kRendimientos[rendimiento];
        if (m) m->put_REND(static_cast<float>(c.dblRendimientoMT));
    } else if (rendimiento == kOtroRendimiento) {
        if (const auto v = mt::Numero(Text_[5]->text())) {
            c.dblRendimientoMT = *v;  // kept as the fraction typed
            if (m) m->put_REND(static_cast<float>(*v * 100));
        }
    }

    const int unidad = Elegida("Option3");
    if (unidad >= 0 && unidad <= 2) {
        if (m) m->put_UnidadMotorElectrico(kUnidades[unidad]);
        // The shaft power is kept apart from the load's active power, which
        // the load screen recomputes in W.
        if (const auto v = mt::Numero(Text_[static_cast<size_t>(unidad + 2)]->text())) c.dblPotenciaEjeMT = *v;
        if (m) m->put_P(static_cast<float>(c.dblPotenciaEjeMT));
    }

    if (m) {
        c.dblCorrienteMT = m->get_Calc_CargaMotorElectrico();
        m->put_I(static_cast<float>(c.dblCorrienteMT));
    }

    // Into the load screen, while it is open.
    if (auto* carga = qobject_cast<FrmMTPantalla07*>(asistente::Cargada(kCarga))) {
        if (auto* t1 = carga->findChild<QLineEdit*>(QStringLiteral("Text1")))
            t1->setText(General::Formatear(c.dblFactorPotenciaMT, QStringLiteral("##0.00")));
        if (auto* t2 = carga->findChild<QLineEdit*>(QStringLiteral("Text2")))
            t2->setText(General::Formatear(c.dblCorrienteMT, QStringLiteral("###0.00")));
        carga->Text2_Change();
    }
}
