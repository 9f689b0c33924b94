#include "frmmtpantalla07.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "controlesmt.h"
#include "imgayuda.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla07");
const QString kMotor = QStringLiteral("frmMTPantallaMotorElectrico");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla07; });

using mt::kSalto;

// Help topics of the load screen.
constexpr int kGrupoAyuda = 2;

const QString kMascaraCorriente = QStringLiteral("###0.00");
const QString kMascaraPotencia = QStringLiteral("######0.00");

// The four magnitudes: option index -> box, and what the engine is asked.
enum Magnitud { Corriente = 0, Activa = 1, Reactiva = 2, Aparente = 3 };
// The box (Text2 .. Text5) of a magnitude.
constexpr int Caja_De(int magnitud) {
    return magnitud + 2;
}
// The engine's code of the magnitude typed (E_ValorIngresado).
constexpr E_ValorIngresado kOrigen[] = {I_CORRIENTECONDUCTOR, P_POTENCIAACTIVA, Q_POTENCIAREACTIVA, S_POTENCIAAPARENTE};

// Efficiency of the electric-motor dialog's choices, percent (Option2 0..4).
const double kRendimientos[] = {72, 82, 83, 89, 91};

QString Mensaje_Tercera(bool vacio) {
    return vacio ? QStringLiteral("Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que") +
                       kSalto + QStringLiteral("genere de tercera armónica (150 Hz).")
                 : QStringLiteral("La proporción respecto de la corriente fundamental (50 Hz) que") + kSalto +
                       QStringLiteral("genere de tercera armónica (150 Hz) debe ser un valor entre 0 y 60.");
}

QString Mensaje_Novena(bool vacio) {
    return vacio ? QStringLiteral("Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que") +
                       kSalto + QStringLiteral("genere de novena armónica (450 Hz).")
                 : QStringLiteral("La proporción respecto de la corriente fundamental (50 Hz) que") + kSalto +
                       QStringLiteral("genere de novena armónica (450 Hz) debe ser un valor entre 0 y 50.");
}

}  // namespace

FrmMTPantalla07::Numeros& FrmMTPantalla07::Guardados() {
    static Numeros n;
    return n;
}

FrmMTPantalla07::FrmMTPantalla07()
    : PantallaAsistente({kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Datos de la carga"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
    const QString muestraCorriente = QStringLiteral("0000,000");
    const QString muestraPotencia = QStringLiteral("0000000,000");

    // Power factor and the four magnitudes.
    auto* Frame1 = mt::Marco(QStringLiteral("Frame1"), QStringLiteral("Magnitudes eléctricas"), c);
    auto* g1 = new QGridLayout(Frame1);
    g1->setContentsMargins(8, 4, 8, 4);
    g1->setVerticalSpacing(3);
    g1->addWidget(mt::Rotulo(QStringLiteral("Label1(9)"), QStringLiteral("Factor de potencia"), Frame1), 0, 0);
    Text_[1] = mt::Caja(QStringLiteral("Text1"), Frame1, muestraCorriente);
    g1->addWidget(Text_[1], 0, 1);
    g1->addWidget(mt::Rotulo(QStringLiteral("Label2"), QStringLiteral("%"), Frame1), 0, 2);
    g1->addWidget(Crear_ImgHelp(kGrupoAyuda, 1, Frame1), 0, 5);
    QButtonGroup* magnitudes =
        Crear_Opciones(QStringLiteral("Option1"),
                       {QStringLiteral("Corriente por conductor"), QStringLiteral("Potencia activa"),
                        QStringLiteral("Potencia reactiva"), QStringLiteral("Potencia aparente")},
                       Frame1, nullptr);
    const struct {
        const char* caja;
        const char* unidad;
        QString texto;
        QString muestra;
    } filas[] = {{"Text2", "Label3", QStringLiteral("A."), muestraCorriente},
                 {"Text3", "Label14(0)", QStringLiteral("W."), muestraPotencia},
                 {"Text4", "Label5", QStringLiteral("VAr."), muestraPotencia},
                 {"Text5", "Label6", QStringLiteral("VA."), muestraPotencia}};
    for (int i = 0; i < 4; ++i) {
        const int fila = i + 1;
        g1->addWidget(magnitudes->button(i), fila, 0);
        QLineEdit* caja = mt::Caja(QString::fromLatin1(filas[i].caja), Frame1, filas[i].muestra);
        Text_[static_cast<size_t>(Caja_De(i))] = caja;
        g1->addWidget(caja, fila, 1);
        g1->addWidget(mt::Rotulo(QString::fromLatin1(filas[i].unidad), filas[i].texto, Frame1), fila, 2);
        g1->addWidget(Crear_ImgHelp(kGrupoAyuda, i + 2, Frame1), fila, 5);
    }
    imgMotorElectrico_ =
        new BotonImagen(QStringLiteral("Motor eléctrico"), QStringLiteral("btnMotorElectrico.png"), Frame1);
    imgMotorElectrico_->setObjectName(QStringLiteral("imgMotorElectrico"));
    imgMotorElectrico_->setCursor(Qt::PointingHandCursor);
    g1->addWidget(imgMotorElectrico_, 1, 3);
    g1->setColumnStretch(4, 1);

    // Kind of load.
    auto* Frame2 = mt::Marco(QStringLiteral("Frame2"), QStringLiteral("Tipo de carga"), c);
    auto* h2 = new QHBoxLayout(Frame2);
    h2->setContentsMargins(8, 2, 8, 4);
    Check1_ = new QCheckBox(QStringLiteral("La carga genera corrientes armónicas"), Frame2);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setEnabled(false);  // only a restored calculation ticks it
    Check2_ = new QCheckBox(QStringLiteral("La carga es un motor eléctrico"), Frame2);
    Check2_->setObjectName(QStringLiteral("Check2"));
    h2->addWidget(Check1_);
    h2->addSpacing(24);
    h2->addWidget(Check2_);
    h2->addStretch(1);
    h2->addWidget(Crear_ImgHelp(kGrupoAyuda, 6, Frame2));

    // Harmonic contents.
    Frame3_ = mt::Marco(QStringLiteral("Frame3"), QStringLiteral("Corrientes armónicas"), c);
    auto* g3 = new QGridLayout(Frame3_);
    g3->setContentsMargins(8, 2, 8, 4);
    armonicas_[0] = mt::Rotulo(QStringLiteral("Label7"),
                               QStringLiteral("Proporción respecto de la corriente fundamental (50 Hz) que genera de "
                                              "tercera armónica (150 Hz)"),
                               Frame3_, true);
    armonicas_[1] = mt::Rotulo(QStringLiteral("Label8"), QStringLiteral("%"), Frame3_);
    armonicas_[2] = mt::Rotulo(QStringLiteral("Label9"),
                               QStringLiteral("Proporción respecto de la corriente fundamental (50 Hz) que genera de "
                                              "novena armónica (450 Hz)"),
                               Frame3_, true);
    armonicas_[3] = mt::Rotulo(QStringLiteral("Label10"), QStringLiteral("%"), Frame3_);
    Text_[6] = mt::Caja(QStringLiteral("Text6"), Frame3_, QStringLiteral("00,000"));
    Text_[7] = mt::Caja(QStringLiteral("Text7"), Frame3_, QStringLiteral("00,000"));
    g3->addWidget(armonicas_[0], 0, 0);
    g3->addWidget(Text_[6], 0, 1, Qt::AlignVCenter);
    g3->addWidget(armonicas_[1], 0, 2);
    g3->addWidget(armonicas_[2], 1, 0);
    g3->addWidget(Text_[7], 1, 1, Qt::AlignVCenter);
    g3->addWidget(armonicas_[3], 1, 2);
    g3->setColumnStretch(0, 1);

    // Electric motor.
    Frame4_ = mt::Marco(QStringLiteral("Frame4"), QStringLiteral("Motor eléctrico"), c);
    auto* h4 = new QHBoxLayout(Frame4_);
    h4->setContentsMargins(8, 2, 8, 4);
    Label11_ = mt::Rotulo(QStringLiteral("Label11"),
                          QStringLiteral("Veces que toma la corriente nominal, en el momento del arranque, "
                                         "considerando incluso el sistema de arranque (en caso que posea)"),
                          Frame4_, true);
    Text_[8] = mt::Caja(QStringLiteral("Text8"), Frame4_, QStringLiteral("00"));
    Text_[8]->setMaxLength(1);
    h4->addWidget(Label11_, 1);
    h4->addWidget(Text_[8], 0, Qt::AlignVCenter);

    auto* abajo = new QHBoxLayout;
    abajo->setSpacing(6);
    abajo->addWidget(Frame3_, 55);
    abajo->addWidget(Frame4_, 45);
    Disposicion()->addWidget(Frame1);
    Disposicion()->addWidget(Frame2);
    Disposicion()->addLayout(abajo);
    Disposicion()->addStretch(1);

    // Entry fields: an empty box stays empty when it gets the focus.
    campos::Numero_Sin_Normalizar(Text_[1], 3, QStringLiteral("##0.00"), [this](QLineEdit*) { Text1_Validate(); });
    campos::Numero_Sin_Normalizar(Text_[2], 4, kMascaraCorriente);
    for (int i = 3; i <= 5; ++i) campos::Numero_Sin_Normalizar(Text_[static_cast<size_t>(i)], 7, kMascaraPotencia);
    campos::Numero_Sin_Normalizar(Text_[6], 2, QStringLiteral("#0.00"));
    campos::Numero_Sin_Normalizar(Text_[7], 2, QStringLiteral("#0.00"));
    campos::Solo_Digitos(Text_[8]);

    // Typing a magnitude recomputes the other three; a new power factor
    // recomputes from the magnitude typed.
    for (int i = 0; i < 4; ++i)
        connect(Text_[static_cast<size_t>(Caja_De(i))], &QLineEdit::textChanged, this, [this, i] { Recalcular(i); });
    connect(Text_[1], &QLineEdit::textChanged, this, [this] {
        if (Formularios::EstadoPantalla* e = Estado()) Recalcular(e->Valor(QStringLiteral("Option1")));
    });
    connect(Check1_, &QCheckBox::toggled, this, [this] { Aplicar_Armonicas(); });
    connect(Check2_, &QCheckBox::toggled, this, [this] { Aplicar_Motor(); });
    connect(imgMotorElectrico_, &BotonImagen::clicked, this, &FrmMTPantalla07::imgMotorElectrico_Click);
}

// --- load and restore ----------------------------------------------------------------

void FrmMTPantalla07::Preparar() {
    if (Formularios::EstadoPantalla* e = Estado())
        Elegir_Opcion(QStringLiteral("Option1"), e->Valor(QStringLiteral("Option1")));
    Aplicar_Armonicas();
    Aplicar_Motor();
}

void FrmMTPantalla07::Recuperar_Propios(Caso caso) {
    Numeros& n = Guardados();
    switch (caso) {
        case Caso::Defecto:
            Aplicar_Armonicas();
            Aplicar_Motor();
            n.text[1] = 85;
            Text_[1]->setText(General::Texto_Numero(n.text[1]));
            for (int i = 2; i <= 8; ++i) Text_[static_cast<size_t>(i)]->clear();
            break;
        case Caso::Guardado:
            Aplicar_Armonicas();
            Aplicar_Motor();
            // Every box is refilled, enabled or not; writing the typed
            // magnitude recomputes the others, which then get their own
            // kept numbers again.
            for (int i = 1; i <= 7; ++i)
                Text_[static_cast<size_t>(i)]->setText(General::Texto_Numero(n.text[static_cast<size_t>(i)]));
            Text_[8]->setText(QString::number(n.text8));
            break;
        case Caso::Proyecto:
            if (!Verificar_Datos_MotorElectrico()) {
                Formularios::EstadoPantalla& motor = Formularios::Pantalla(kMotor);
                motor.bolVisitado = false;
                motor.bolCargarBD = false;
            } else {
                Cargar_Rendimiento_Motor();
            }
            General::MT().bolMotorElectricoMT = true;
            break;
    }
}

bool FrmMTPantalla07::Verificar_Datos_MotorElectrico() {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Proyectos.mdb"));
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT FormularioId ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ?;"),
        {tdb::Value(static_cast<std::int64_t>(General::MT().intCalculoIdMT)), AccesoBD::Valor(kMotor)});
    // A question that could not be asked counts as rows present.
    const bool hay = !rs || !rs->isOpen() || !rs->eof();
    AccesoBD::Cerrar_Conexion(cn, rs);
    return hay;
}

void FrmMTPantalla07::Cargar_Rendimiento_Motor() {
    // The dialog saves its efficiency choice ("Option2") and its kept
    // efficiency ("Text5"): the percent of the choice, or for "Otro" the
    // fraction typed.
    QString eleccion;
    QString rendimiento;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Proyectos.mdb"));
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DatoId, Valor ") + QStringLiteral("FROM DatosPorCalculo ") +
            QStringLiteral("WHERE CalculoId = ? ") + QStringLiteral("AND FormularioId = ? ") +
            QStringLiteral("ORDER BY rowid;"),
        {tdb::Value(static_cast<std::int64_t>(General::MT().intCalculoIdMT)), AccesoBD::Valor(kMotor)});
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QString dato = AccesoBD::Campo_Texto(rs, "DatoId");
        if (dato == QLatin1String("Option2")) eleccion = AccesoBD::Campo_Texto(rs, "Valor");
        if (dato == QLatin1String("Text5")) rendimiento = AccesoBD::Campo_Texto(rs, "Valor");
    }
    AccesoBD::Cerrar_Conexion(cn, rs);

    bool ok = false;
    const double indice = General::Leer_Numero_Guardado(eleccion, &ok);
    std::optional<double> porcentaje;
    if (ok && indice >= 0 && indice <= 4 && indice == std::floor(indice)) {
        porcentaje = kRendimientos[static_cast<int>(indice)];
    } else if (ok && indice == 5) {
        bool okValor = false;
        const double v = General::Leer_Numero_Guardado(rendimiento, &okValor);
        if (okValor && std::isfinite(v)) porcentaje = v <= 1 ? v * 100 : v;
    }
    if (!porcentaje) return;
    Calculos::MT().dblRendimientoMT = *porcentaje;
    if (_Cls_Calc* m = Motor()) m->put_REND(static_cast<float>(*porcentaje));
}

// --- handlers ----------------------------------------------------------------------------

void FrmMTPantalla07::Opcion_Click(const QString& grupo, int indice) {
    if (grupo != QLatin1String("Option1") || indice < 0 || indice > 3) return;
    // The chosen box keeps its text; the others are emptied.
    Habilitar(QStringLiteral("Text%1").arg(Caja_De(indice)));
    for (int i = 0; i < 4; ++i)
        if (i != indice) Deshabilitar(QStringLiteral("Text%1").arg(Caja_De(i)), true);
}

void FrmMTPantalla07::Aplicar_Armonicas() {
    if (Check1_->isChecked()) {
        Frame3_->setEnabled(true);
        for (QLabel* l : armonicas_) l->setEnabled(true);
        Habilitar_Texto(Text_[6]);
        Habilitar_Texto(Text_[7]);
        Text_[6]->setText(QStringLiteral("40"));
        Text_[7]->setText(QStringLiteral("20"));
        General::MT().bolArmonicasMT = true;
    } else {
        for (QLabel* l : armonicas_) l->setEnabled(false);
        Deshabilitar_Texto(Text_[6], true);
        Deshabilitar_Texto(Text_[7], true);
        Frame3_->setEnabled(false);
        General::MT().bolArmonicasMT = false;
    }
}

void FrmMTPantalla07::Aplicar_Motor() {
    if (Check2_->isChecked()) {
        Frame4_->setEnabled(true);
        imgMotorElectrico_->setEnabled(true);
        Label11_->setEnabled(true);
        Habilitar_Texto(Text_[8]);
        General::MT().bolCargaMotorMT = true;
    } else {
        imgMotorElectrico_->setEnabled(false);
        Label11_->setEnabled(false);
        Deshabilitar_Texto(Text_[8], true);
        Frame4_->setEnabled(false);
        General::MT().bolCargaMotorMT = false;
    }
}

void FrmMTPantalla07::Text2_Change() {
    Recalcular(Corriente);
}

void FrmMTPantalla07::Recalcular(int indice) {
    if (indice < 0 || indice > 3) return;
    QLineEdit* caja = Text_[static_cast<size_t>(Caja_De(indice))];
    if (!caja->isEnabled() || caja->text().isEmpty()) return;
    _Cls_Calc* m = Motor();
    if (!m) return;
    if (!Text_[1]->text().isEmpty())
        if (const auto fp = mt::Numero(Text_[1]->text())) m->put_FP(*fp);
    if (const auto v = mt::Numero(caja->text())) {
        const auto f = static_cast<float>(*v);
        switch (indice) {
            case Corriente:
                m->put_I(f);
                break;
            case Activa:
                m->put_P(f);
                break;
            case Reactiva:
                m->put_Q(f);
                break;
            default:
                m->put_S(f);
                break;
        }
    }
    auto& c = Calculos::MT();
    const E_ValorIngresado origen = kOrigen[indice];
    // Each derived value goes into its calculation value and its (disabled)
    // box, whose own handler stops at once.
    const auto corriente = [&] {
        c.dblCorrienteMT = m->get_Calc_I(origen, true);
        Text_[2]->setText(General::Formatear(c.dblCorrienteMT, kMascaraCorriente));
    };
    const auto activa = [&] {
        c.dblPotenciaActivaMT = m->get_Calc_P(origen);
        Text_[3]->setText(General::Formatear(c.dblPotenciaActivaMT, kMascaraPotencia));
    };
    const auto reactiva = [&] {
        c.dblPotenciaReactivaMT = m->get_Calc_Q(origen);
        Text_[4]->setText(General::Formatear(c.dblPotenciaReactivaMT, kMascaraPotencia));
    };
    const auto aparente = [&] {
        c.dblPotenciaAparenteMT = m->get_Calc_S(origen);
        Text_[5]->setText(General::Formatear(c.dblPotenciaAparenteMT, kMascaraPotencia));
    };
    switch (indice) {
        case Corriente:
            activa();
            reactiva();
            aparente();
            break;
        case Activa:
            corriente();
            reactiva();
            aparente();
            break;
        case Reactiva:
            corriente();
            activa();
            aparente();
            break;
        default:
            corriente();
            reactiva();
            activa();
            break;
    }
}

void FrmMTPantalla07::Text1_Validate() {
    QLineEdit* t = Text_[1];
    QString texto = t->text();
    t->setText(General::Formatear_Texto(General::Normalizar_Numero(texto), QStringLiteral("##0.00")));
    const auto v = mt::Numero(t->text());
    if (!v || *v <= 100) return;
    msg::Mostrar(QStringLiteral("El factor de potencia debe ser un valor entre 0 y 100."), msg::Icono::Critico,
                 msg::kTitulo, msg::Botones::Aceptar);
    t->clear();
    QPointer<QLineEdit> guardia(t);
    QTimer::singleShot(0, t, [guardia] {
        if (guardia && guardia->isEnabled()) guardia->setFocus(Qt::OtherFocusReason);
    });
}

void FrmMTPantalla07::imgMotorElectrico_Click() {
    const msg::Respuesta r =
        msg::Mostrar(QStringLiteral("Ingrese el valor de corriente nominal del motor y su coseno Fi") + kSalto +
                         QStringLiteral("obtenidos de la chapa característica del mismo. ¿Usted lo conoce?"),
                     msg::Icono::Exclamacion, msg::kTitulo, msg::Botones::SiNo);
    if (r == msg::Respuesta::No)
        asistente::Mostrar(kMotor);
    else
        General::MT().bolMotorElectricoMT = true;
}

// --- Siguiente -------------------------------------------------------------------------

void FrmMTPantalla07::Comprobar(QString& mensajes) {
    // One box: its "empty" and "out of range" messages, bounds inclusive.
    const auto comprobar = [&mensajes](const QLineEdit* caja, double minimo, double maximo, const QString& siVacio,
                                       const QString& fueraDeRango) {
        if (caja->text().isEmpty()) {
            Agregar_Mensaje(mensajes, siVacio);
            return;
        }
        const auto v = mt::Numero(caja->text());
        if (!v || *v < minimo || *v > maximo) Agregar_Mensaje(mensajes, fueraDeRango);
    };
    comprobar(Text_[1], 0, 100, QStringLiteral("Debe ingresar un factor de potencia."),
              QStringLiteral("El factor de potencia de la carga debe ser un valor entre 0 y 100."));
    const QString rangoCorriente = QStringLiteral("La corriente por conductor debe ser un valor entre 1 y 5000.");
    if (Text_[2]->isEnabled()) {
        comprobar(Text_[2], 1, 5000, QStringLiteral("Debe ingresar una corriente por conductor."), rangoCorriente);
    } else {
        // The current derived from a typed power is checked too: a supply or
        // a power factor the engine cannot work with leaves it at 0.
        const auto v = mt::Numero(Text_[2]->text());
        if (!v || *v < 1 || *v > 5000) Agregar_Mensaje(mensajes, rangoCorriente);
    }
    if (Text_[3]->isEnabled())
        comprobar(Text_[3], 1, 3000000, QStringLiteral("Debe ingresar una potencia activa."),
                  QStringLiteral("La potencia activa de consumo de la carga debe ser un valor entre 1 y 3000000."));
    if (Text_[4]->isEnabled())
        comprobar(Text_[4], 1, 3000000, QStringLiteral("Debe ingresar una potencia reactiva."),
                  QStringLiteral("La potencia reactiva de consumo de la carga debe ser un valor entre 1 y 3000000."));
    if (Text_[5]->isEnabled())
        comprobar(Text_[5], 1, 3000000, QStringLiteral("Debe ingresar una potencia aparente."),
                  QStringLiteral("La potencia aparente de consumo de la carga debe ser un valor entre 1 y 3000000."));
    if (Text_[6]->isEnabled()) comprobar(Text_[6], 0, 60, Mensaje_Tercera(true), Mensaje_Tercera(false));
    if (Text_[7]->isEnabled()) comprobar(Text_[7], 0, 50, Mensaje_Novena(true), Mensaje_Novena(false));
    if (Text_[8]->isEnabled())
        comprobar(Text_[8], 1, 8,
                  QStringLiteral("Debe ingresar una corriente nominal, en el momento del arranque,") + kSalto +
                      QStringLiteral("considerando incluso el sistema de arranque (en caso que posea)"),
                  QStringLiteral("La corriente nominal, en el momento del arranque, considerando incluso el sistema de "
                                 "arranque (en caso que posea) debe sr un valor entre 1 y 8"));
}

void FrmMTPantalla07::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the two ticks and the magnitude
    Numeros& n = Guardados();
    for (int i = 1; i <= 7; ++i) {
        const QString texto = Text_[static_cast<size_t>(i)]->text();
        if (texto.isEmpty()) continue;
        if (const auto v = mt::Numero(texto)) n.text[static_cast<size_t>(i)] = *v;
    }
    if (!Text_[8]->text().isEmpty())
        if (const auto v = mt::Numero(Text_[8]->text()))
            if (const auto r = mt::Redondear<qint16>(*v)) n.text8 = *r;
}

void FrmMTPantalla07::Tomar_Datos() {
    auto& c = Calculos::MT();
    _Cls_Calc* m = Motor();
    if (const auto v = mt::Numero(Text_[1]->text())) {
        c.dblFactorPotenciaMT = *v;
        if (m) m->put_FP(*v);
    }
    const auto tomar = [](const QLineEdit* caja, double& destino) -> bool {
        if (caja->text().isEmpty()) return false;
        const auto v = mt::Numero(caja->text());
        if (!v) return false;
        destino = *v;
        return true;
    };
    if (tomar(Text_[2], c.dblCorrienteMT) && m) m->put_I(static_cast<float>(c.dblCorrienteMT));
    if (tomar(Text_[3], c.dblPotenciaActivaMT) && m) m->put_P(static_cast<float>(c.dblPotenciaActivaMT));
    if (tomar(Text_[4], c.dblPotenciaReactivaMT) && m) m->put_Q(static_cast<float>(c.dblPotenciaReactivaMT));
    if (tomar(Text_[5], c.dblPotenciaAparenteMT) && m) m->put_S(static_cast<float>(c.dblPotenciaAparenteMT));
    if (Check1_->isChecked()) {
        if (Text_[6]->isEnabled() && tomar(Text_[6], c.dblArmonica3MT) && m)
            m->put_I3AR(static_cast<float>(c.dblArmonica3MT));
        if (Text_[7]->isEnabled() && tomar(Text_[7], c.dblArmonica9MT) && m)
            m->put_I9AR(static_cast<float>(c.dblArmonica9MT));
    } else {
        // Without harmonics no earlier proportion may stay in the engine.
        c.dblArmonica3MT = 0;
        c.dblArmonica9MT = 0;
        if (m) {
            m->put_I3AR(0);
            m->put_I9AR(0);
        }
    }
    if (Text_[8]->isEnabled() && tomar(Text_[8], c.dblVecesArranqueMT) && m)
        if (const auto r = mt::Redondear<std::int16_t>(c.dblVecesArranqueMT)) m->put_VIAR(*r);
    if (Check1_->isChecked()) {
        if (m) c.dblCorrienteCorregidaMT = m->get_Calc_IEAR();
    } else {
        c.dblCorrienteCorregidaMT = c.dblCorrienteMT;
    }
    if (m) m->put_IEAR(static_cast<float>(c.dblCorrienteCorregidaMT));
}

std::vector<PantallaAsistente::Ruta> FrmMTPantalla07::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla09"), QStringLiteral("frmMTPantallaCalculoSeccion"))};
}

QStringList FrmMTPantalla07::Anteriores() const {
    return {QStringLiteral("frmMTPantalla06")};
}
