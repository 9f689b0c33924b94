#include "frmbtpantalla17.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "imgayuda.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla17");
const QString kMotor = QStringLiteral("frmBTPantallaMotorElectrico");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla17; });

// Title of the boxes that pass no title of their own.
const QString kTituloAplicacion = QStringLiteral("MoltrenTarvix2");
// Line break inside a message: line feed, then carriage return.
const QString kSalto = QStringLiteral("\n\r");

// Help topics of the load screen.
constexpr int kGrupoAyuda = 2;

const QString kMascaraCorriente = QStringLiteral("###0.00");
const QString kMascaraPotencia = QStringLiteral("######0.00");

// The engine code of the magnitude typed with each option (current, P, Q, S).
constexpr std::int32_t kOrigen[] = {I_CORRIENTECONDUCTOR, P_POTENCIAACTIVA, Q_POTENCIAREACTIVA, S_POTENCIAAPARENTE};

std::optional<double> Numero(const QString& texto) {
    bool ok = false;
    const double v = General::Leer_Numero(texto, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint16> Entero16(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(r);
}

bool Corriente_Continua() {
    return Calculos::BT().strAlimentacionBT == QLatin1String("CC2C");
}

QLabel* Rotulo(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QLineEdit* Caja(const QString& nombre, int largo, const QString& muestra, QWidget* padre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight);
    t->setMaxLength(largo);
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(muestra) + 14);
    return t;
}

}  // namespace

FrmBTPantalla17::Numeros& FrmBTPantalla17::Guardados() {
    static Numeros n;
    return n;
}

FrmBTPantalla17::FrmBTPantalla17()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Datos de la carga"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();

    // Electrical magnitudes.
    auto* Frame1 = new QGroupBox(QStringLiteral("Magnitudes eléctricas"), c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(Frame1);
    g1->setContentsMargins(8, 4, 8, 4);
    g1->setVerticalSpacing(3);
    QButtonGroup* Option1 =
        Crear_Opciones(QStringLiteral("Option1"),
                       {QStringLiteral("Corriente por conductor"), QStringLiteral("Potencia activa"),
                        QStringLiteral("Potencia reactiva"), QStringLiteral("Potencia aparente")},
                       Frame1, nullptr);
    const QString ancha = QStringLiteral("0000000,000");
    Label1_ = Rotulo(QStringLiteral("Label1(9)"), QStringLiteral("Factor de potencia"), Frame1);
    Text_[0] = Caja(QStringLiteral("Text1"), 6, ancha, Frame1);
    Label2_ = Rotulo(QStringLiteral("Label2"), QStringLiteral("%"), Frame1);
    g1->addWidget(Label1_, 0, 0);
    g1->addWidget(Text_[0], 0, 1);
    g1->addWidget(Label2_, 0, 2);
    g1->addWidget(Crear_ImgHelp(kGrupoAyuda, 1, Frame1), 0, 5);

    const QStringList nombres = {QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"),
                                 QStringLiteral("Text5")};
    const QStringList unidades[] = {{QStringLiteral("Label3"), QStringLiteral("A.")},
                                    {QStringLiteral("Label14(0)"), QStringLiteral("W.")},
                                    {QStringLiteral("Label5"), QStringLiteral("VAr.")},
                                    {QStringLiteral("Label6"), QStringLiteral("VA.")}};
    for (int i = 0; i < 4; ++i) {
        const int fila = i + 1;
        Text_[static_cast<size_t>(i + 1)] = Caja(nombres[i], i == 0 ? 7 : 10, ancha, Frame1);
        QLabel* unidad = Rotulo(unidades[i][0], unidades[i][1], Frame1);
        g1->addWidget(Option1->button(i), fila, 0);
        g1->addWidget(Text_[static_cast<size_t>(i + 1)], fila, 1);
        g1->addWidget(unidad, fila, 2);
        if (i == 1) Label14_ = unidad;
        if (i == 2) Label5_ = unidad;
        if (i == 0) {
            imgMotorElectrico_ =
                new BotonImagen(QStringLiteral("MOTOR ELÉCTRICO"), QStringLiteral("btnMotorElectrico.png"), Frame1);
            imgMotorElectrico_->setObjectName(QStringLiteral("imgMotorElectrico"));
            connect(imgMotorElectrico_, &BotonImagen::clicked, this, &FrmBTPantalla17::imgMotorElectrico_Click);
            g1->addWidget(imgMotorElectrico_, fila, 3);
        }
        g1->addWidget(Crear_ImgHelp(kGrupoAyuda, i + 2, Frame1), fila, 5);
    }
    g1->setColumnStretch(4, 1);

    // Kind of load.
    auto* Frame2 = new QGroupBox(QStringLiteral("Tipo de carga"), c);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* h2 = new QHBoxLayout(Frame2);
    h2->setContentsMargins(8, 4, 8, 4);
    Check1_ = new QCheckBox(QStringLiteral("La carga genera corrientes armónicas"), Frame2);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check2_ = new QCheckBox(QStringLiteral("La carga es un motor eléctrico"), Frame2);
    Check2_->setObjectName(QStringLiteral("Check2"));
    h2->addWidget(Check1_);
    h2->addSpacing(16);
    h2->addWidget(Check2_);
    h2->addStretch(1);
    h2->addWidget(Crear_ImgHelp(kGrupoAyuda, 6, Frame2));
    connect(Check1_, &QCheckBox::toggled, this, [this](bool) { Check1_Click(); });
    connect(Check2_, &QCheckBox::toggled, this, [this](bool) { Check2_Click(); });

    // Harmonic currents and motor start, side by side.
    Frame3_ = new QGroupBox(QStringLiteral("Corrientes armónicas"), c);
    Frame3_->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QGridLayout(Frame3_);
    g3->setContentsMargins(8, 4, 8, 4);
    const QString textos3[] = {
        QStringLiteral(
            "Proporción respecto de la corriente fundamental (50 Hz) que genera de tercera armónica (150 Hz)"),
        QStringLiteral(
            "Proporción respecto de la corriente fundamental (50 Hz) que genera de novena armónica (450 Hz)")};
    for (int i = 0; i < 2; ++i) {
        QLabel* l = Rotulo(QStringLiteral("Label%1").arg(7 + 2 * i), textos3[i], Frame3_);
        l->setWordWrap(true);
        QLineEdit* t = Caja(QStringLiteral("Text%1").arg(6 + i), 5, QStringLiteral("00,000"), Frame3_);
        QLabel* u = Rotulo(QStringLiteral("Label%1").arg(8 + 2 * i), QStringLiteral("%"), Frame3_);
        g3->addWidget(l, i, 0);
        g3->addWidget(t, i, 1, Qt::AlignVCenter);
        g3->addWidget(u, i, 2, Qt::AlignVCenter);
        Text_[static_cast<size_t>(5 + i)] = t;
        LabelsArmonicas_[static_cast<size_t>(2 * i)] = l;
        LabelsArmonicas_[static_cast<size_t>(2 * i + 1)] = u;
    }
    g3->setColumnStretch(0, 1);

    Frame4_ = new QGroupBox(QStringLiteral("Motor eléctrico"), c);
    Frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* h4 = new QHBoxLayout(Frame4_);
    h4->setContentsMargins(8, 4, 8, 4);
    Label11_ = Rotulo(QStringLiteral("Label11"),
                      QStringLiteral("Veces que toma la corriente nominal, en el momento del arranque, considerando "
                                     "incluso el sistema de arranque (en caso que posea)"),
                      Frame4_);
    Label11_->setWordWrap(true);
    Text_[7] = Caja(QStringLiteral("Text8"), 1, QStringLiteral("000"), Frame4_);
    h4->addWidget(Label11_, 1);
    h4->addWidget(Text_[7], 0, Qt::AlignVCenter);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(6);
    fila->addWidget(Frame3_, 55);
    fila->addWidget(Frame4_, 45, Qt::AlignTop);

    Disposicion()->addWidget(Frame1);
    Disposicion()->addWidget(Frame2);
    Disposicion()->addLayout(fila);
    Disposicion()->addStretch(1);

    // Live recomputation: a change of the typed box, or of the power factor.
    for (int i = 0; i < 4; ++i)
        connect(Text_[static_cast<size_t>(i + 1)], &QLineEdit::textChanged, this, [this, i] { Recalcular(i); });
    connect(Text_[0], &QLineEdit::textChanged, this, [this] {
        const int i = Opcion_Elegida(QStringLiteral("Option1"));
        if (i >= 0) Recalcular(i);
    });

    // Field handlers. The power factor, reactive and apparent power and the
    // harmonic shares stay empty when they get the focus empty.
    campos::Numero_Sin_Normalizar(Text_[0], 3, QStringLiteral("##0.00"),
                                  [this](QLineEdit*) { Validar_Factor_Potencia(); });
    Campo_Numerico(Text_[1], 4);
    Campo_Numerico(Text_[2], 7);
    campos::Numero_Sin_Normalizar(Text_[3], 7, kMascaraPotencia);
    campos::Numero_Sin_Normalizar(Text_[4], 7, kMascaraPotencia);
    campos::Numero_Sin_Normalizar(Text_[5], 2, QStringLiteral("#0.00"));
    campos::Numero_Sin_Normalizar(Text_[6], 2, QStringLiteral("#0.00"));
    campos::Solo_Digitos(Text_[7]);
}

QLineEdit* FrmBTPantalla17::Caja_Magnitud(int indice) const {
    if (indice < 0 || indice > 3) return nullptr;
    return Text_[static_cast<size_t>(indice + 1)];
}

// --- load ---------------------------------------------------------------------------

void FrmBTPantalla17::Preparar() {
    const bool cc = Corriente_Continua();
    if (cc) {
        // Direct current: no power factor, active or reactive power to type;
        // the power-factor box keeps its text.
        Label1_->setEnabled(false);
        Deshabilitar_Texto(Text_[0]);
        Label2_->setEnabled(false);
        QButtonGroup* g = Opciones(QStringLiteral("Option1"));
        g->button(1)->setEnabled(false);
        Text_[2]->setEnabled(false);
        Label14_->setEnabled(false);
        g->button(2)->setEnabled(false);
        Text_[3]->setEnabled(false);
        Label5_->setEnabled(false);
    }
    if (cc || General::BT().bolCalculoSimplificadoBT) Check1_->setEnabled(false);
    Elegir_Magnitud(Estado()->Valor(QStringLiteral("Option1")));
    Check1_Click();
    Check2_Click();
}

void FrmBTPantalla17::Recuperar_Propios(Caso caso) {
    Numeros& n = Guardados();
    switch (caso) {
        case Caso::Defecto:
            n.dblText[0] = 85;
            Text_[0]->setText(QStringLiteral("85"));
            for (size_t i = 1; i < Text_.size(); ++i) Text_[i]->setText(QString());
            break;
        case Caso::Guardado:
            for (size_t i = 0; i < 7; ++i) Text_[i]->setText(General::Texto_Numero(n.dblText[i]));
            Text_[7]->setText(QString::number(n.intText8));
            break;
        case Caso::Proyecto:
            if (Verificar_Datos_MotorElectrico()) {
                Cargar_Rendimiento_Motor();
            } else {
                Formularios::EstadoPantalla& motor = Formularios::Pantalla(kMotor);
                motor.bolVisitado = false;
                motor.bolCargarBD = false;
            }
            General::BT().bolMotorElectricoBT = true;
            break;
    }
}

bool FrmBTPantalla17::Verificar_Datos_MotorElectrico() const {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Proyectos.mdb"));
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT FormularioId ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ?;"),
        {tdb::Value(static_cast<std::int64_t>(General::BT().intCalculoIdBT)), AccesoBD::Valor(kMotor)});
    // A query that failed counts as rows found.
    const bool hay = !rs || !rs->isOpen() || !rs->eof();
    AccesoBD::Cerrar_Conexion(cn, rs);
    return hay;
}

void FrmBTPantalla17::Cargar_Rendimiento_Motor() {
    // The motor dialog's efficiency is saved as its "Text5" row, in percent.
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Proyectos.mdb"));
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT Valor ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ? ") +
            QStringLiteral("AND DatoId = 'Text5';"),
        {tdb::Value(static_cast<std::int64_t>(General::BT().intCalculoIdBT)), AccesoBD::Valor(kMotor)});
    std::optional<qint16> rendimiento;
    if (rs && !rs->eof()) {
        bool ok = false;
        const double v = General::Leer_Numero_Guardado(AccesoBD::Campo_Texto(rs, "Valor"), &ok);
        if (ok && std::isfinite(v)) rendimiento = Entero16(v);
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    if (!rendimiento) return;
    Calculos::BT().intRendimientoBT = *rendimiento;
    if (_Cls_Calc* m = Motor()) m->put_REND(static_cast<float>(*rendimiento));
}

// --- option, tick boxes, motor button ---------------------------------------------------

void FrmBTPantalla17::Elegir_Magnitud(int indice) {
    if (indice < 0 || indice > 3) return;
    // The other three are emptied before they are disabled, so their change
    // handlers find them empty and recompute nothing.
    for (int i = 0; i < 4; ++i)
        if (i != indice) Deshabilitar_Texto(Caja_Magnitud(i), /*vaciar=*/true);
    Habilitar_Texto(Caja_Magnitud(indice));
}

void FrmBTPantalla17::Opcion_Click(const QString& grupo, int indice) {
    if (grupo != QLatin1String("Option1")) return;
    Elegir_Magnitud(indice);
    if ((indice == 2 || indice == 3) && Corriente_Continua())
        msg::Mostrar(QStringLiteral("En un sistema con alimentacion en CC, no hay") + kSalto +
                         QStringLiteral("potencia aparente (S), ni potencia reactiva (Q)"),
                     msg::Icono::Exclamacion, kTituloAplicacion, msg::Botones::Aceptar);
}

void FrmBTPantalla17::Habilitar_Armonicas() {
    for (QLabel* l : LabelsArmonicas_) l->setEnabled(true);
    Habilitar_Texto(Text_[5]);
    Habilitar_Texto(Text_[6]);
    Text_[5]->setText(QStringLiteral("40"));
    Text_[6]->setText(QStringLiteral("20"));
    Frame3_->setEnabled(true);
}

void FrmBTPantalla17::Deshabilitar_Armonicas() {
    for (QLabel* l : LabelsArmonicas_) l->setEnabled(false);
    Deshabilitar_Texto(Text_[5], true);
    Deshabilitar_Texto(Text_[6], true);
    Frame3_->setEnabled(false);
}

void FrmBTPantalla17::Habilitar_Motor() {
    imgMotorElectrico_->setEnabled(true);
    Label11_->setEnabled(true);
    Habilitar_Texto(Text_[7]);
    Frame4_->setEnabled(true);
}

void FrmBTPantalla17::Deshabilitar_Motor() {
    imgMotorElectrico_->setEnabled(false);
    Label11_->setEnabled(false);
    Deshabilitar_Texto(Text_[7], true);
    Frame4_->setEnabled(false);
}

void FrmBTPantalla17::Check1_Click() {
    const bool marcada = Check1_->isChecked();
    if (marcada)
        Habilitar_Armonicas();
    else
        Deshabilitar_Armonicas();
    General::BT().bolArmonicasBT = marcada;
}

void FrmBTPantalla17::Check2_Click() {
    const bool marcada = Check2_->isChecked();
    if (marcada)
        Habilitar_Motor();
    else
        Deshabilitar_Motor();
    General::BT().bolCargaMotorBT = marcada;
}

void FrmBTPantalla17::imgMotorElectrico_Click() {
    if (!imgMotorElectrico_->isEnabled()) return;
    const msg::Respuesta r =
        msg::Mostrar(QStringLiteral("Ingrese el valor de corriente nominal del motor y su coseno Fi") + kSalto +
                         QStringLiteral("obtenidos de la chapa característica del mismo. ¿Usted lo conoce?"),
                     msg::Icono::Exclamacion, kTituloAplicacion, msg::Botones::SiNo);
    if (r == msg::Respuesta::Si)
        General::BT().bolMotorElectricoBT = true;  // the user types current and power factor here
    else
        asistente::Mostrar(kMotor);
}

// --- live recomputation ----------------------------------------------------------------

void FrmBTPantalla17::Text2_Change() {
    Recalcular(0);
}

void FrmBTPantalla17::Recalcular(int indice) {
    if (indice < 0 || indice > 3) return;
    QLineEdit* tecleada = Caja_Magnitud(indice);
    // The program's writes into the derived (disabled) boxes never recompute.
    if (!tecleada || !tecleada->isEnabled() || tecleada->text().isEmpty()) return;
    _Cls_Calc* m = Motor();
    if (!m) return;  // no engine: nothing is computed and every box keeps its text
    auto& v = Calculos::BT();

    if (Corriente_Continua()) {
        m->put_FP(0);
    } else if (auto fp = Numero(Text_[0]->text())) {
        m->put_FP(*fp);
    }
    if (auto valor = Numero(tecleada->text())) {
        const auto f = static_cast<float>(*valor);
        switch (indice) {
            case 0:
                m->put_I(f);
                break;
            case 1:
                m->put_P(f);
                break;
            case 2:
                m->put_Q(f);
                break;
            case 3:
                m->put_S(f);
                break;
        }
    }

    const std::int32_t origen = kOrigen[static_cast<size_t>(indice)];
    if (indice != 0) {
        // The current first: the powers are computed from the stored current.
        v.dblCorrienteBT = m->get_Calc_I(origen, true);
        Text_[1]->setText(General::Formatear(v.dblCorrienteBT, kMascaraCorriente));
    }
    if (indice != 1) {
        v.dblPotenciaActivaBT = m->get_Calc_P(origen);
        Text_[2]->setText(General::Formatear(v.dblPotenciaActivaBT, kMascaraPotencia));
    }
    if (indice != 2) {
        v.dblPotenciaReactivaBT = m->get_Calc_Q(origen);
        Text_[3]->setText(General::Formatear(v.dblPotenciaReactivaBT, kMascaraPotencia));
    }
    if (indice != 3) {
        v.dblPotenciaAparenteBT = m->get_Calc_S(origen);
        Text_[4]->setText(General::Formatear(v.dblPotenciaAparenteBT, kMascaraPotencia));
    }
}

void FrmBTPantalla17::Validar_Factor_Potencia() {
    const std::optional<double> fp = Numero(Text_[0]->text());
    if (!fp || *fp <= 100) return;
    msg::Mostrar(QStringLiteral("El factor de potencia debe ser un valor entre 0 y 100."), msg::Icono::Critico,
                 msg::kTitulo, msg::Botones::Aceptar);
    Text_[0]->clear();
    // The focus stays in the box.
    QPointer<QLineEdit> caja(Text_[0]);
    QTimer::singleShot(0, caja, [caja] {
        if (caja) caja->setFocus(Qt::OtherFocusReason);
    });
}

// --- Siguiente ----------------------------------------------------------------------

void FrmBTPantalla17::Comprobar(QString& mensajes) {
    struct Control {
        int caja;
        const char* vacia;
        const char* rango;
        double minimo;
        double maximo;
    };
    static const Control kControles[] = {
        {0, "Debe ingresar un factor de potencia.",
         "El factor de potencia de la carga debe ser un valor entre 0 y 100.", 0, 100},
        {1, "Debe ingresar una corriente por conductor.",
         "La corriente por conductor debe ser un valor entre 1 y 5000.", 1, 5000},
        {2, "Debe ingresar una potencia activa.",
         "La potencia activa de consumo de la carga debe ser un valor entre 1 y 3000000.", 1, 3000000},
        {3, "Debe ingresar una potencia reactiva.",
         "La potencia reactiva de consumo de la carga debe ser un valor entre 1 y 3000000.", 1, 3000000},
        {4, "Debe ingresar una potencia aparente.",
         "La potencia aparente de consumo de la carga debe ser un valor entre 1 y 3000000.", 1, 3000000},
        {5,
         "Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de tercera armónica "
         "(150 Hz).",
         "La proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de tercera armónica (150 Hz) debe "
         "ser un valor entre 0 y 60.",
         0, 60},
        {6,
         "Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de novena armónica "
         "(450 Hz).",
         "La proporción respecto de la corriente fundamental (50 Hz) que\n\rgenere de novena armónica (450 Hz) debe "
         "ser un valor entre 0 y 50.",
         0, 50},
        {7,
         "Debe ingresar una corriente nominal, en el momento del arranque,\n\rconsiderando incluso el sistema de "
         "arranque (en caso que posea).",
         "La corriente nominal, en el momento del arranque, considerando incluso el sistema de arranque (en caso que "
         "posea) debe ser un valor entre 1 y 8",
         1, 8},
    };
    for (const Control& c : kControles) {
        const QLineEdit* t = Text_[static_cast<size_t>(c.caja)];
        const QString texto = t->text();
        const std::optional<double> v = Numero(texto);
        const bool fuera = !v || *v < c.minimo || *v > c.maximo;
        if (t->isEnabled()) {
            if (texto.isEmpty())
                Agregar_Mensaje(mensajes, QString::fromUtf8(c.vacia));
            else if (fuera)
                Agregar_Mensaje(mensajes, QString::fromUtf8(c.rango));
        } else if (c.caja == 1 && fuera) {
            // The current derived from a typed power is sent too: it must be
            // a real load current.
            Agregar_Mensaje(mensajes, QString::fromUtf8(c.rango));
        }
    }
}

void FrmBTPantalla17::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the two tick boxes and the option
    Numeros& n = Guardados();
    for (size_t i = 0; i < 7; ++i) {
        if (Text_[i]->text().isEmpty()) continue;
        if (auto v = Numero(Text_[i]->text())) n.dblText[i] = *v;
    }
    if (!Text_[7]->text().isEmpty())
        if (auto v = Numero(Text_[7]->text()))
            if (auto e = Entero16(*v)) n.intText8 = *e;
}

void FrmBTPantalla17::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    // The values are the boxes' texts as shown.
    const auto tomar = [this](size_t caja, double& destino) {
        if (Text_[caja]->text().isEmpty()) return false;
        const std::optional<double> n = Numero(Text_[caja]->text());
        if (!n) return false;
        destino = *n;
        return true;
    };
    // The power factor goes also when the box is disabled (direct current).
    if (tomar(0, v.dblFactorPotenciaBT) && m) m->put_FP(v.dblFactorPotenciaBT);
    if (tomar(1, v.dblCorrienteBT) && m) m->put_I(static_cast<float>(v.dblCorrienteBT));
    if (tomar(2, v.dblPotenciaActivaBT) && m) m->put_P(static_cast<float>(v.dblPotenciaActivaBT));
    if (tomar(3, v.dblPotenciaReactivaBT) && m) m->put_Q(static_cast<float>(v.dblPotenciaReactivaBT));
    if (tomar(4, v.dblPotenciaAparenteBT) && m) m->put_S(static_cast<float>(v.dblPotenciaAparenteBT));

    // Harmonic shares only while the load is said to generate them; otherwise
    // the engine gets none, whatever an earlier pass gave it.
    const bool armonicas = Check1_->isEnabled() && Check1_->isChecked();
    if (armonicas) {
        if (Text_[5]->isEnabled() && tomar(5, v.dblArmonica3BT) && m) m->put_I3AR(static_cast<float>(v.dblArmonica3BT));
        if (Text_[6]->isEnabled() && tomar(6, v.dblArmonica9BT) && m) m->put_I9AR(static_cast<float>(v.dblArmonica9BT));
    } else if (m) {
        m->put_I3AR(0);
        m->put_I9AR(0);
    }
    if (Text_[7]->isEnabled() && tomar(7, v.dblVecesArranqueBT) && m)
        if (auto veces = Entero16(v.dblVecesArranqueBT)) m->put_VIAR(*veces);

    if (armonicas) {
        if (m) v.dblCorrienteCorregidaBT = m->get_Calc_IEAR();
    } else {
        v.dblCorrienteCorregidaBT = v.dblCorrienteBT;
    }
    if (m) m->put_IEAR(static_cast<float>(v.dblCorrienteCorregidaBT));
}

// --- routes -------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmBTPantalla17::Rutas_Siguientes() const {
    const QString seccion = QStringLiteral("frmBTPantalla25");
    return {Hacia(QStringLiteral("frmBTPantalla19"), seccion), Hacia(QStringLiteral("frmBTPantalla20"), seccion)};
}

QStringList FrmBTPantalla17::Anteriores() const {
    return {QStringLiteral("frmBTPantalla16")};
}
