#include "pantallacarga.h"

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
#include "Utilidades.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "controles.h"
#include "imgayuda.h"
#include "modcontexthelp.h"

namespace {

using controls::Named_Label;
using controls::Number_Box;

// Line break inside a message: line feed, then carriage return.
const QString kSalto = QStringLiteral("\n\r");

// Help topics of the load screen.
constexpr int kGrupoAyuda = ayuda::kCarga;

const QString kMascaraCorriente = QStringLiteral("###0.00");

// The engine code of the magnitude typed with each option (current, P, Q, S).
constexpr std::int32_t kOrigen[] = {I_CORRIENTECONDUCTOR, P_POTENCIAACTIVA, Q_POTENCIAREACTIVA, S_POTENCIAAPARENTE};

using General::Numero;

using General::Entero16;

}  // namespace

PantallaCarga::PantallaCarga(Ficha ficha, Perfil perfil)
    : PantallaAsistente(std::move(ficha)),
      perfil_(std::move(perfil)),
      mascaraPotencia_(Mascara_Digitos(perfil_.digitosPotencia)) {
    QWidget* c = Contenido();
    QGroupBox* Frame1 = Crear_Magnitudes(c);
    QGroupBox* Frame2 = Crear_Tipo_Carga(c);
    Crear_Armonicas(c);
    Crear_Arranque(c);

    // Harmonic currents and motor start, side by side.
    auto* fila = new QHBoxLayout;
    fila->setSpacing(6);
    fila->addWidget(Frame3_, 55);
    fila->addWidget(Frame4_, 45);

    Disposicion()->addWidget(Frame1);
    Disposicion()->addWidget(Frame2);
    Disposicion()->addLayout(fila);
    Disposicion()->addStretch(1);

    Conectar_Campos();
}

QGroupBox* PantallaCarga::Crear_Magnitudes(QWidget* c) {
    const QString muestraCorriente = QStringLiteral("0000,000");
    const QString muestraPotencia = QString(perfil_.digitosPotencia, u'0') + QStringLiteral(",000");
    // Integer digits, the separator and two decimals.
    const int largoPotencia = perfil_.digitosPotencia + 3;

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
    Label1_ = Named_Label(QStringLiteral("Label1(9)"), QStringLiteral("Factor de potencia"), Frame1);
    Text_[0] = Number_Box(QStringLiteral("Text1"), Frame1, muestraCorriente, 6);
    Label2_ = Named_Label(QStringLiteral("Label2"), QStringLiteral("%"), Frame1);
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
        Text_[static_cast<size_t>(i + 1)] =
            Number_Box(nombres[i], Frame1, i == 0 ? muestraCorriente : muestraPotencia, i == 0 ? 7 : largoPotencia);
        QLabel* unidad = Named_Label(unidades[i][0], unidades[i][1], Frame1);
        g1->addWidget(Option1->button(i), fila, 0);
        g1->addWidget(Text_[static_cast<size_t>(i + 1)], fila, 1);
        g1->addWidget(unidad, fila, 2);
        if (i == 1) Label14_ = unidad;
        if (i == 2) Label5_ = unidad;
        if (i == 0) {
            imgMotorElectrico_ = new BotonImagen(perfil_.botonMotor, QStringLiteral("btnMotorElectrico.png"), Frame1);
            imgMotorElectrico_->setObjectName(QStringLiteral("imgMotorElectrico"));
            imgMotorElectrico_->setCursor(Qt::PointingHandCursor);
            connect(imgMotorElectrico_, &BotonImagen::clicked, this, &PantallaCarga::imgMotorElectrico_Click);
            g1->addWidget(imgMotorElectrico_, fila, 3);
        }
        g1->addWidget(Crear_ImgHelp(kGrupoAyuda, i + 2, Frame1), fila, 5);
    }
    g1->setColumnStretch(4, 1);
    return Frame1;
}

QGroupBox* PantallaCarga::Crear_Tipo_Carga(QWidget* c) {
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
    return Frame2;
}

void PantallaCarga::Crear_Armonicas(QWidget* c) {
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
        QLabel* l = Named_Label(QStringLiteral("Label%1").arg(7 + 2 * i), textos3[i], Frame3_);
        l->setWordWrap(true);
        QLineEdit* t = Number_Box(QStringLiteral("Text%1").arg(6 + i), Frame3_, QStringLiteral("00,000"), 5);
        QLabel* u = Named_Label(QStringLiteral("Label%1").arg(8 + 2 * i), QStringLiteral("%"), Frame3_);
        g3->addWidget(l, i, 0);
        g3->addWidget(t, i, 1, Qt::AlignVCenter);
        g3->addWidget(u, i, 2, Qt::AlignVCenter);
        Text_[static_cast<size_t>(5 + i)] = t;
        LabelsArmonicas_[static_cast<size_t>(2 * i)] = l;
        LabelsArmonicas_[static_cast<size_t>(2 * i + 1)] = u;
    }
    g3->setColumnStretch(0, 1);
}

void PantallaCarga::Crear_Arranque(QWidget* c) {
    Frame4_ = new QGroupBox(QStringLiteral("Motor eléctrico"), c);
    Frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* h4 = new QHBoxLayout(Frame4_);
    h4->setContentsMargins(8, 4, 8, 4);
    Label11_ =
        Named_Label(QStringLiteral("Label11"),
                    QStringLiteral("Veces que toma la corriente nominal, en el momento del arranque, considerando "
                                   "incluso el sistema de arranque (en caso que posea)"),
                    Frame4_);
    Label11_->setWordWrap(true);
    Text_[7] = Number_Box(QStringLiteral("Text8"), Frame4_, QStringLiteral("000"), 1);
    h4->addWidget(Label11_, 1);
    h4->addWidget(Text_[7], 0, Qt::AlignVCenter);
}

void PantallaCarga::Conectar_Campos() {
    // Live recomputation: a change of the typed box, or of the power factor.
    for (int i = 0; i < 4; ++i)
        connect(Text_[static_cast<size_t>(i + 1)], &QLineEdit::textChanged, this, [this, i] { Recalcular(i); });
    connect(Text_[0], &QLineEdit::textChanged, this, [this] { Recalcular(Magnitud_Elegida()); });

    // Field handlers. The power factor, reactive and apparent power and the
    // harmonic shares stay empty when they get the focus empty.
    campos::Numero_Sin_Normalizar(Text_[0], 3, QStringLiteral("##0.00"),
                                  [this](QLineEdit*) { Validar_Factor_Potencia(); });
    const int digitos = perfil_.digitosPotencia;
    if (perfil_.normalizarCorrienteYActiva) {
        Campo_Numerico(Text_[1], 4);
        Campo_Numerico(Text_[2], digitos);
    } else {
        campos::Numero_Sin_Normalizar(Text_[1], 4, kMascaraCorriente);
        campos::Numero_Sin_Normalizar(Text_[2], digitos, mascaraPotencia_);
    }
    campos::Numero_Sin_Normalizar(Text_[3], digitos, mascaraPotencia_);
    campos::Numero_Sin_Normalizar(Text_[4], digitos, mascaraPotencia_);
    campos::Numero_Sin_Normalizar(Text_[5], 2, QStringLiteral("#0.00"));
    campos::Numero_Sin_Normalizar(Text_[6], 2, QStringLiteral("#0.00"));
    campos::Solo_Digitos(Text_[7]);
}

// --- restore --------------------------------------------------------------------------

bool PantallaCarga::Verificar_Datos_MotorElectrico() const {
    // A query that failed counts as rows found.
    return Hay_Filas_Guardadas(perfil_.motor);
}

void PantallaCarga::Restaurar_Motor() {
    if (Verificar_Datos_MotorElectrico()) {
        Cargar_Rendimiento_Motor();
    } else {
        Formularios::EstadoPantalla& motor = Formularios::Pantalla(perfil_.motor);
        motor.bolVisitado = false;
        motor.bolCargarBD = false;
    }
    *Valores_Nivel().motorElectrico = true;
}

void PantallaCarga::Recuperar_Propios(Caso caso) {
    Numeros& n = Numeros_Guardados();
    switch (caso) {
        case Caso::Defecto:
            // The record is a new calculation's (nothing else makes a first
            // visit of this step); it keeps the power factor shown.
            n.factorPotencia = 85;
            Text_[0]->setText(General::Texto_Numero(n.factorPotencia));
            for (size_t i = 1; i < Text_.size(); ++i) Text_[i]->clear();
            break;
        case Caso::Guardado: {
            // The typed magnitude last: writing it derives the other three
            // anew, at the supply's voltage as it is now, which the user may
            // have changed on the way back.
            const int elegida = Magnitud_Elegida();
            const bool hayTecleada = elegida >= 0 && elegida < 4;
            const size_t tecleada = hayTecleada ? static_cast<size_t>(elegida) + 1 : 0;  // Text2 .. Text5
            for (size_t i = 0; i < Numeros::kCajasNumero; ++i)
                if (!hayTecleada || i != tecleada) Text_[i]->setText(General::Texto_Numero(n.Numero(i)));
            Text_[7]->setText(n.vecesArranque ? QString::number(*n.vecesArranque) : QString());
            if (hayTecleada) Text_[tecleada]->setText(General::Texto_Numero(n.Numero(tecleada)));
            break;
        }
        case Caso::Proyecto:
            Restaurar_Motor();
            break;
    }
}

// --- option, tick boxes, motor button ---------------------------------------------------

void PantallaCarga::Elegir_Magnitud(int indice) {
    if (indice < 0 || indice > 3) return;
    for (int i = 0; i < 4; ++i)
        if (i != indice) Teclear_Magnitud(i, false);
    Teclear_Magnitud(indice, true);
}

void PantallaCarga::Teclear_Magnitud(int indice, bool tecleada) {
    pedida_.magnitudesTecleadas[static_cast<size_t>(indice)] = tecleada;
    QLineEdit* t = Text_[static_cast<size_t>(indice + 1)];
    // A derived box is emptied before it is disabled; its change handler
    // recomputes nothing from it.
    if (tecleada)
        Habilitar_Texto(t);
    else
        Deshabilitar_Texto(t, /*vaciar=*/true);
}

void PantallaCarga::Check1_Click() {
    const bool marcada = Check1_->isChecked();
    if (marcada) {
        Frame3_->setEnabled(true);
        for (QLabel* l : LabelsArmonicas_) l->setEnabled(true);
        Habilitar_Texto(Text_[5]);
        Habilitar_Texto(Text_[6]);
        Text_[5]->setText(QStringLiteral("40"));
        Text_[6]->setText(QStringLiteral("20"));
    } else {
        for (QLabel* l : LabelsArmonicas_) l->setEnabled(false);
        Deshabilitar_Texto(Text_[5], true);
        Deshabilitar_Texto(Text_[6], true);
        Frame3_->setEnabled(false);
    }
    pedida_.armonicas = marcada;
    *Valores_Nivel().armonicas = marcada;
}

void PantallaCarga::Check2_Click() {
    const bool marcada = Check2_->isChecked();
    if (marcada) {
        Frame4_->setEnabled(true);
        imgMotorElectrico_->setEnabled(true);
        Label11_->setEnabled(true);
        Habilitar_Texto(Text_[7]);
    } else {
        imgMotorElectrico_->setEnabled(false);
        Label11_->setEnabled(false);
        Deshabilitar_Texto(Text_[7], true);
        Frame4_->setEnabled(false);
    }
    pedida_.motor = marcada;
    *Valores_Nivel().cargaMotor = marcada;
}

void PantallaCarga::imgMotorElectrico_Click() {
    if (!imgMotorElectrico_->isEnabled()) return;
    const msg::Respuesta r =
        msg::Mostrar(QStringLiteral("Ingrese el valor de corriente nominal del motor y su coseno Fi") + kSalto +
                         QStringLiteral("obtenidos de la chapa característica del mismo. ¿Usted lo conoce?"),
                     msg::Icono::Exclamacion, perfil_.tituloPregunta, msg::Botones::SiNo);
    if (r == msg::Respuesta::Si)
        *Valores_Nivel().motorElectrico = true;  // the user types current and power factor here
    else
        asistente::Mostrar(perfil_.motor);
}

// --- live recomputation ----------------------------------------------------------------

void PantallaCarga::Text2_Change() {
    Recalcular(0);
}

void PantallaCarga::Escribir_Factor(double factor) {
    Text_[0]->setText(General::Formatear(factor, QStringLiteral("##0.00")));
}

void PantallaCarga::Escribir_Corriente(double corriente) {
    Text_[1]->setText(General::Formatear(corriente, kMascaraCorriente));
}

void PantallaCarga::Enviar_Factor(_Cls_Calc* m) {
    if (!pedida_.factorPedido)
        m->put_FP(0);
    else if (const auto fp = Numero(Text_[0]->text()))
        m->put_FP(*fp);
}

void PantallaCarga::Recalcular(int indice) {
    if (indice < 0 || indice > 3) return;
    QLineEdit* tecleada = Text_[static_cast<size_t>(indice + 1)];
    // The program's writes into the derived (disabled) boxes never recompute.
    if (!pedida_.magnitudesTecleadas[static_cast<size_t>(indice)] || tecleada->text().isEmpty()) return;
    _Cls_Calc* m = Motor();
    if (!m) return;  // no engine: nothing is computed and every box keeps its text
    // A power factor above 100 has no sine: nothing is derived from it while
    // it is being typed (the engine would stop on it with a box of its own);
    // the box's check refuses it once, on leaving.
    if (const auto fp = Numero(Text_[0]->text()); pedida_.factorPedido && fp && *fp > 100) return;
    const Valores v = Valores_Nivel();

    Enviar_Factor(m);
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
    const auto activa = [&] {
        *v.activa = m->get_Calc_P(origen);
        Text_[2]->setText(General::Formatear(*v.activa, mascaraPotencia_));
    };
    const auto reactiva = [&] {
        *v.reactiva = m->get_Calc_Q(origen);
        Text_[3]->setText(General::Formatear(*v.reactiva, mascaraPotencia_));
    };
    if (indice != 0) {
        // The current first: the powers are computed from the stored current.
        *v.corriente = m->get_Calc_I(origen, true);
        Text_[1]->setText(General::Formatear(*v.corriente, kMascaraCorriente));
    }
    if (indice == 3 && perfil_.reactivaAntesQueActiva) {
        reactiva();
        activa();
    } else {
        if (indice != 1) activa();
        if (indice != 2) reactiva();
        if (indice != 3) {
            *v.aparente = m->get_Calc_S(origen);
            Text_[4]->setText(General::Formatear(*v.aparente, mascaraPotencia_));
        }
    }
    if (indice != 0) {
        // The engine and the calculation keep the current the box shows, not
        // the unrounded one the powers were derived from: whatever runs this
        // again after Siguiente has handed the boxes over (a box formatted as
        // the window goes), the figures stay those of the shown current.
        if (auto mostrada = Numero(Text_[1]->text())) {
            *v.corriente = *mostrada;
            m->put_I(static_cast<float>(*mostrada));
        }
    }
}

void PantallaCarga::Rechazar_Factor_Mayor_100() {
    const std::optional<double> fp = Numero(Text_[0]->text());
    if (!fp || *fp <= 100) return;
    msg::Mostrar(QStringLiteral("El factor de potencia debe ser un valor entre 0 y 100."), msg::Icono::Critico,
                 msg::kTitulo, msg::Botones::Aceptar);
    Text_[0]->clear();
    // The focus stays in the box.
    QPointer<QLineEdit> caja(Text_[0]);
    QTimer::singleShot(0, caja, [caja] {
        if (caja && caja->isEnabled()) caja->setFocus(Qt::OtherFocusReason);
    });
}

// --- leaving ----------------------------------------------------------------------------

void PantallaCarga::Comprobar(QString& mensajes) {
    struct Control {
        int caja;
        QString vacia;
        QString rango;
        double minimo;
        double maximo;
        bool sinMinimo = false;  // the minimum itself is out of range
    };
    // The three powers share the level's bound.
    const double maxima = static_cast<double>(perfil_.potenciaMaxima);
    const auto rangoPotencia = [this](const char* potencia) {
        return QStringLiteral("La potencia %1 de consumo de la carga debe ser un valor entre 1 y %2.")
            .arg(QLatin1String(potencia))
            .arg(perfil_.potenciaMaxima);
    };
    // A power factor of 0 would make every voltage drop 0 and leave the
    // current of a typed power undefined: on an alternating supply (the only
    // one where the box is checked) it must be above 0.
    const Control controles[] = {
        {0, QStringLiteral("Debe ingresar un factor de potencia."),
         QStringLiteral("El factor de potencia de la carga debe ser un valor entre 0 y 100."), 0, 100, true},
        {1, QStringLiteral("Debe ingresar una corriente por conductor."),
         QStringLiteral("La corriente por conductor debe ser un valor entre 1 y 5000."), 1, 5000},
        {2, QStringLiteral("Debe ingresar una potencia activa."), rangoPotencia("activa"), 1, maxima},
        {3, QStringLiteral("Debe ingresar una potencia reactiva."), rangoPotencia("reactiva"), 1, maxima},
        {4, QStringLiteral("Debe ingresar una potencia aparente."), rangoPotencia("aparente"), 1, maxima},
        {5,
         QStringLiteral("Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que") + kSalto +
             QStringLiteral("genere de tercera armónica (150 Hz)."),
         QStringLiteral("La proporción respecto de la corriente fundamental (50 Hz) que") + kSalto +
             QStringLiteral("genere de tercera armónica (150 Hz) debe ser un valor entre 0 y 60."),
         0, 60},
        {6,
         QStringLiteral("Debe ingresar una proporción respecto de la corriente fundamental (50 Hz) que") + kSalto +
             QStringLiteral("genere de novena armónica (450 Hz)."),
         QStringLiteral("La proporción respecto de la corriente fundamental (50 Hz) que") + kSalto +
             QStringLiteral("genere de novena armónica (450 Hz) debe ser un valor entre 0 y 50."),
         0, 50},
        {7, perfil_.vecesVacio, perfil_.vecesRango, 1, 8},
    };
    const std::array<bool, 8> pedidas = {pedida_.factorPedido || perfil_.comprobarFactorSiempre,
                                         pedida_.magnitudesTecleadas[0],
                                         pedida_.magnitudesTecleadas[1],
                                         pedida_.magnitudesTecleadas[2],
                                         pedida_.magnitudesTecleadas[3],
                                         pedida_.armonicas,
                                         pedida_.armonicas,
                                         pedida_.motor};
    for (const Control& c : controles) {
        QLineEdit* t = Text_[static_cast<size_t>(c.caja)];
        const QString texto = t->text();
        const std::optional<double> v = Numero(texto);
        const bool fuera = !v || *v < c.minimo || (c.sinMinimo && *v == c.minimo) || *v > c.maximo;
        if (pedidas[static_cast<size_t>(c.caja)]) {
            if (texto.isEmpty())
                Agregar_Mensaje(mensajes, c.vacia, t);
            else if (fuera)
                Agregar_Mensaje(mensajes, c.rango, t);
        } else if (c.caja == 1 && fuera) {
            // The current derived from a typed power is sent too: it must be
            // a real load current (a supply or a power factor the engine
            // cannot work with leaves it at 0). It is mended in the box of
            // the power it comes from.
            const int tecleada = Magnitud_Elegida();
            Agregar_Mensaje(mensajes, c.rango,
                            tecleada >= 1 && tecleada <= 3 ? Text_[static_cast<size_t>(tecleada + 1)] : nullptr);
        }
    }
}

void PantallaCarga::Vaciar_Grises() {
    if (!Check1_->isChecked()) {
        Text_[5]->clear();
        Text_[6]->clear();
    }
    if (!Check2_->isChecked()) Text_[7]->clear();
}

CargaPedida PantallaCarga::Pedida() const {
    CargaPedida p = pedida_;
    for (size_t i = 0; i < Text_.size(); ++i) p.cifras[i] = Numero(Text_[i]->text());
    return p;
}

void PantallaCarga::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the two tick boxes and the option
    // A box left empty is kept empty.
    const CargaPedida p = Pedida();
    Numeros& n = Numeros_Guardados();
    for (size_t i = 0; i < Numeros::kCajasNumero; ++i) n.Numero(i) = p.cifras[i];
    n.vecesArranque = p.cifras[7] ? Entero16(*p.cifras[7]) : std::nullopt;
}

void PantallaCarga::Tomar_Datos() {
    Entregar_Carga(Pedida(), Valores_Nivel(), perfil_.anularArmonicas, Motor());
}
