#include "frmbtpantallamotorelectrico.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "frmbtpantalla17.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaMotorElectrico");
const QString kCarga = QStringLiteral("frmBTPantalla17");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantallaMotorElectrico; });

const double kFactores[] = {77, 88};                  // Option1 0, 1: power factor in percent
const qint16 kRendimientos[] = {72, 82, 83, 89, 91};  // Option2 0..4: efficiency in percent
const char* const kUnidades[] = {"KW", "CV", "HP"};   // Option3: unit of the shaft power
constexpr std::int32_t kCodigosUnidad[] = {KW, CV, HP};

std::optional<double> Numero(const QString& texto) {
    bool ok = false;
    const double v = General::Leer_Numero(texto, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QLineEdit* Caja(const QString& nombre, int largo, QWidget* padre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight);
    t->setMaxLength(largo);
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("0000000,000")) + 14);
    return t;
}

}  // namespace

std::array<double, 5>& FrmBTPantallaMotorElectrico::Numeros() {
    static std::array<double, 5> n{};
    return n;
}

bool& FrmBTPantallaMotorElectrico::bolInicializar() {
    static bool b = false;
    return b;
}

FrmBTPantallaMotorElectrico::FrmBTPantallaMotorElectrico()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Dialogo, QStringLiteral("Motor eléctrico"),
                         /*guardarAlSalir=*/true, /*tomarAntesDeGuardar=*/false, /*cancelarEnDialogo=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();

    // Power factor.
    Frame1_ = new QGroupBox(QStringLiteral("Magnitudes eléctricas"), c);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(Frame1_);
    g1->setContentsMargins(8, 4, 8, 4);
    g1->setVerticalSpacing(2);
    Label1_ = new QLabel(QStringLiteral("Factor de potencia"), Frame1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    g1->addWidget(Label1_, 0, 0, 1, 2);
    QButtonGroup* Option1 =
        Crear_Opciones(QStringLiteral("Option1"),
                       {QStringLiteral("0,77"), QStringLiteral("0,88"), QStringLiteral("Otro")}, Frame1_, nullptr);
    for (int i = 0; i < 3; ++i) g1->addWidget(Option1->button(i), i + 1, 0);
    Text_[0] = Caja(QStringLiteral("Text1"), 6, Frame1_);
    g1->addWidget(Text_[0], 3, 1);
    g1->setColumnStretch(2, 1);

    // Shaft power and its unit.
    auto* Frame2 = new QGroupBox(QStringLiteral("Potencia mecánica en el eje"), c);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(Frame2);
    g2->setContentsMargins(8, 4, 8, 4);
    g2->setVerticalSpacing(2);
    QButtonGroup* Option3 =
        Crear_Opciones(QStringLiteral("Option3"),
                       {QStringLiteral("En KW"), QStringLiteral("En CV"), QStringLiteral("En HP")}, Frame2, nullptr);
    for (int i = 0; i < 3; ++i) {
        Text_[static_cast<size_t>(i + 1)] = Caja(QStringLiteral("Text%1").arg(i + 2), 10, Frame2);
        g2->addWidget(Option3->button(i), i, 0);
        g2->addWidget(Text_[static_cast<size_t>(i + 1)], i, 1);
    }
    g2->setColumnStretch(2, 1);

    // Mechanical efficiency: three columns of two choices.
    auto* Frame3 = new QGroupBox(QStringLiteral("Rendimiento mecánico"), c);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QGridLayout(Frame3);
    g3->setContentsMargins(8, 4, 8, 4);
    g3->setVerticalSpacing(2);
    QButtonGroup* Option2 = Crear_Opciones(QStringLiteral("Option2"),
                                           {QStringLiteral("72 %"), QStringLiteral("82 %"), QStringLiteral("83 %"),
                                            QStringLiteral("89 %"), QStringLiteral("91 %"), QStringLiteral("Otro")},
                                           Frame3, nullptr);
    for (int i = 0; i < 6; ++i) g3->addWidget(Option2->button(i), i % 2, 2 * (i / 2));
    Text_[4] = Caja(QStringLiteral("Text5"), 4, Frame3);
    g3->addWidget(Text_[4], 1, 5);
    g3->setColumnStretch(1, 1);
    g3->setColumnStretch(3, 1);
    g3->setColumnStretch(6, 1);

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(6);
    arriba->addWidget(Frame1_, 1);
    arriba->addWidget(Frame2, 1);
    Disposicion()->addLayout(arriba);
    Disposicion()->addWidget(Frame3);
    Disposicion()->addStretch(1);

    Campo_Numerico(Text_[0], 3, QStringLiteral("##0.00"));
    for (size_t i = 1; i <= 3; ++i) Campo_Numerico(Text_[i], 7, QStringLiteral("######0.00"));
    Campo_Numerico(Text_[4], 1, QStringLiteral("0.00"));
}

// --- load ---------------------------------------------------------------------------

void FrmBTPantallaMotorElectrico::Elegir_Unidad(int unidad) {
    for (int i = 0; i < 3; ++i) {
        QLineEdit* t = Text_[static_cast<size_t>(i + 1)];
        if (i == unidad)
            Habilitar_Texto(t);
        else
            Deshabilitar_Texto(t);
    }
}

void FrmBTPantallaMotorElectrico::Preparar() {
    Deshabilitar_Texto(Text_[0]);
    Deshabilitar_Texto(Text_[4]);
    Elegir_Unidad(Estado()->Valor(QStringLiteral("Option3")));
    if (Calculos::BT().strAlimentacionBT == QLatin1String("CC2C")) {
        // Direct current has no power factor; the chosen one is still sent.
        Frame1_->setEnabled(false);
        Label1_->setEnabled(false);
        for (QAbstractButton* b : Opciones(QStringLiteral("Option1"))->buttons()) b->setEnabled(false);
        Deshabilitar_Texto(Text_[0]);
    }
}

void FrmBTPantallaMotorElectrico::Recuperar_Propios(Caso) {
    // The dialog restores its own kept state, whatever the flag pair says.
    Formularios::EstadoPantalla* e = Estado();
    const QString grupos[] = {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3")};
    if (bolInicializar()) {
        for (const QString& g : grupos) {
            e->Asignar(g, 0);
            Elegir_Opcion(g, 0);
        }
        for (QLineEdit* t : Text_) t->clear();
    } else {
        for (const QString& g : grupos) Elegir_Opcion(g, e->Valor(g));
        for (size_t i = 0; i < Text_.size(); ++i) Text_[i]->setText(General::Texto_Numero(Numeros()[i]));
    }
    General::BT().bolMotorElectricoBT = true;
}

void FrmBTPantallaMotorElectrico::Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) {
    filas.clear();  // saved rows are never read back here
}

bool FrmBTPantallaMotorElectrico::Aplicar_Dato(const QString&, const QString&) {
    return false;
}

void FrmBTPantallaMotorElectrico::Opcion_Click(const QString& grupo, int indice) {
    if (grupo == QLatin1String("Option1")) {
        if (indice == 2) {
            Habilitar_Texto(Text_[0]);
            Text_[0]->setText(QStringLiteral("85"));
        } else {
            Deshabilitar_Texto(Text_[0], true);
        }
    } else if (grupo == QLatin1String("Option2")) {
        if (indice == 5) {
            Habilitar_Texto(Text_[4]);
            Text_[4]->setText(General::Formatear(0.82, QStringLiteral("0.00")));
        } else {
            Deshabilitar_Texto(Text_[4], true);
        }
    } else if (grupo == QLatin1String("Option3")) {
        Elegir_Unidad(indice);
    }
}

// --- Aceptar ------------------------------------------------------------------------

void FrmBTPantallaMotorElectrico::Comprobar(QString& mensajes) {
    const auto fuera = [](const QString& texto, double minimo, double maximo) {
        const std::optional<double> v = Numero(texto);
        return !v || *v < minimo || *v > maximo;
    };
    if (Opcion_Elegida(QStringLiteral("Option1")) == 2) {
        if (Text_[0]->text().isEmpty())
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese un factor de potencia."));
        else if (fuera(Text_[0]->text(), 0, 100))
            Agregar_Mensaje(mensajes, QStringLiteral("El factor de potencia debe ser un valor entre 0 y 100."));
    }
    if (Opcion_Elegida(QStringLiteral("Option2")) == 5) {
        if (Text_[4]->text().isEmpty())
            Agregar_Mensaje(mensajes, QStringLiteral("Ingrese el rendimiento mecánico."));
        else if (fuera(Text_[4]->text(), 0.72, 0.91))
            Agregar_Mensaje(mensajes, QStringLiteral("El rendimiento mecánico debe ser un avlaor entre 0,72 y 0,91."));
    }
    const int unidad = Opcion_Elegida(QStringLiteral("Option3"));
    if (unidad >= 0 && unidad <= 2) {
        const QString texto = Text_[static_cast<size_t>(unidad + 1)]->text();
        if (texto.isEmpty())
            Agregar_Mensaje(
                mensajes,
                QStringLiteral("Ingrese la potencia mecánica del eje en %1.").arg(QLatin1String(kUnidades[unidad])));
        else if (fuera(texto, 1, 3000000))
            Agregar_Mensaje(mensajes,
                            QStringLiteral("La potencia mecánica del eje debe ser un valor entre 1 y 3000000."));
    }
}

void FrmBTPantallaMotorElectrico::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the three choices
    for (size_t i = 0; i < Text_.size(); ++i) {
        const QLineEdit* t = Text_[i];
        if (!t->isEnabled() || t->text().isEmpty()) continue;
        if (auto v = Numero(t->text())) Numeros()[i] = *v;
    }
}

void FrmBTPantallaMotorElectrico::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();

    // 1. Power factor, percent.
    const int factor = Opcion_Elegida(QStringLiteral("Option1"));
    if (factor == 0 || factor == 1) {
        v.dblFactorPotenciaBT = kFactores[factor];
    } else if (factor == 2) {
        if (auto n = Numero(Text_[0]->text())) v.dblFactorPotenciaBT = *n;
    }
    if (m) m->put_FP(v.dblFactorPotenciaBT);

    // 2. Efficiency, whole percent (typed as a fraction with "Otro").
    const int rendimiento = Opcion_Elegida(QStringLiteral("Option2"));
    if (rendimiento >= 0 && rendimiento <= 4) {
        v.intRendimientoBT = kRendimientos[rendimiento];
    } else if (rendimiento == 5) {
        if (auto n = Numero(Text_[4]->text())) {
            const double r = std::nearbyint(*n * 100);
            if (r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max())
                v.intRendimientoBT = static_cast<qint16>(r);
        }
    }
    if (m) m->put_REND(static_cast<float>(v.intRendimientoBT));

    // 3. Shaft power in its unit, kept apart from the load's active power.
    const int unidad = Opcion_Elegida(QStringLiteral("Option3"));
    if (unidad >= 0 && unidad <= 2) {
        if (m) m->put_UnidadMotorElectrico(kCodigosUnidad[unidad]);
        if (auto n = Numero(Text_[static_cast<size_t>(unidad + 1)]->text())) v.dblPotenciaEjeBT = *n;
        if (m) m->put_P(static_cast<float>(v.dblPotenciaEjeBT));
    }

    // 4. The motor current.
    if (m) {
        v.dblCorrienteBT = m->get_Calc_CargaMotorElectrico();
        m->put_I(static_cast<float>(v.dblCorrienteBT));
    }

    // Into the load screen, while it is open: power factor and current, then
    // its recomputation from the current.
    // Both texts are taken first: the new power factor alone makes the load
    // screen recompute from a typed power, which rewrites the current.
    if (auto* carga = qobject_cast<FrmBTPantalla17*>(asistente::Cargada(kCarga))) {
        const QString factor = General::Formatear(v.dblFactorPotenciaBT, QStringLiteral("##0.00"));
        const QString corriente = General::Formatear(v.dblCorrienteBT, QStringLiteral("###0.00"));
        if (auto* t = carga->findChild<QLineEdit*>(QStringLiteral("Text1"))) t->setText(factor);
        if (auto* t = carga->findChild<QLineEdit*>(QStringLiteral("Text2"))) t->setText(corriente);
        carga->Text2_Change();
    }
    bolInicializar() = false;
}
