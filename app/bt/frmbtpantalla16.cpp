#include "frmbtpantalla16.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>
#include <limits>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "imgayuda.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla16");
const QString kCarga = QStringLiteral("frmBTPantalla17");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla16; });

// Title of the boxes that pass no title of their own.
const QString kTituloAplicacion = QStringLiteral("MoltrenTarvix2");
// Line break inside a message: line feed, then carriage return.
const QString kSalto = QStringLiteral("\n\r");

// Help topics of the supply screen.
constexpr int kGrupoAyuda = 1;

const double kTensiones[] = {12, 24, 110, 220, 380};
const double kTiempos[] = {50, 100, 200, 300, 400};  // Option6 indices 1..5

// Fixed lists of the three current boxes, kA.
const double kCapacidades[] = {1.5, 3, 4.5, 6, 10, 15, 25, 36, 45, 70, 150};
const double kTrifasicas[] = {0.5, 1.5, 3, 4.5, 6, 10, 15, 18, 25, 36, 45, 70, 150};
const double kMonofasicas[] = {0.1, 0.5, 1.5, 2, 3, 4.5, 6, 10, 15, 18, 25, 36, 45, 70, 150};

// The number a box holds, read in the locale; nothing for a text that is no number.
std::optional<double> Numero(const QString& texto) {
    bool ok = false;
    const double v = General::Leer_Numero(texto, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A number rounded half to even into the engine's 16-bit or 32-bit inputs;
// nothing when it does not fit, so the input is not sent.
template <typename T>
std::optional<T> Redondear(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}

QString Texto_Combo(const QComboBox* c) {
    return c->currentText();
}

QGroupBox* Marco(const QString& nombre, const QString& titulo, QWidget* padre) {
    auto* f = new QGroupBox(titulo, padre);
    f->setObjectName(nombre);
    return f;
}

QLabel* Rotulo(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QLineEdit* Caja(const QString& nombre, QWidget* padre, int largo = 0) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight);
    if (largo > 0) t->setMaxLength(largo);
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("00000,000")) + 12);
    return t;
}

QComboBox* Lista_Editable(const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setAlignment(Qt::AlignRight);
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("0000,000")) + 40);
    return c;
}

}  // namespace

FrmBTPantalla16::Numeros& FrmBTPantalla16::Guardados() {
    static Numeros n;
    return n;
}

FrmBTPantalla16::FrmBTPantalla16()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Tipo de alimentación"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();
    Disposicion()->setSpacing(2);

    // Line voltage.
    auto* Frame1 = Marco(QStringLiteral("Frame1"), QStringLiteral("Tensión de red - Tensión de línea (V.)"), c);
    auto* h1 = new QHBoxLayout(Frame1);
    h1->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option1"),
                   {QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("110"), QStringLiteral("220"),
                    QStringLiteral("380"), QStringLiteral("Otra")},
                   Frame1, h1);
    Text1_ = Caja(QStringLiteral("Text1"), Frame1, 8);
    h1->addWidget(Text1_);
    h1->addStretch(1);
    h1->addWidget(Crear_ImgHelp(kGrupoAyuda, 5, Frame1));

    // Neutral system.
    Frame2_ = Marco(QStringLiteral("Frame2"), QStringLiteral("Sistema de neutro"), c);
    auto* h2 = new QHBoxLayout(Frame2_);
    h2->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option2"),
                   {QStringLiteral("TT puesto a tierra"), QStringLiteral("IT neutro aislado")}, Frame2_, h2);
    h2->addStretch(1);
    h2->addWidget(Crear_ImgHelp(kGrupoAyuda, 6, Frame2_));

    // Kind of protection.
    auto* Frame3 = Marco(QStringLiteral("Frame3"), QStringLiteral("Tipo de protección"), c);
    auto* h3 = new QHBoxLayout(Frame3);
    h3->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option3"),
                   {QStringLiteral("Fusible \"Tipo Diazed\""), QStringLiteral("Fusible \"Tipo NH\""),
                    QStringLiteral("Interruptor automático")},
                   Frame3, h3);
    h3->addStretch(1);
    h3->addWidget(Crear_ImgHelp(kGrupoAyuda, 7, Frame3));

    // Rated current and breaking capacity.
    auto* Frame4 = Marco(QStringLiteral("Frame4"), QString(), c);
    auto* g4 = new QGridLayout(Frame4);
    g4->setContentsMargins(8, 4, 8, 4);
    g4->setVerticalSpacing(2);
    auto* Label2 = Rotulo(QStringLiteral("Label2(0)"), QStringLiteral("Corriente nominal de la protección"), Frame4);
    Text2_ = Caja(QStringLiteral("Text2"), Frame4);
    g4->addWidget(Label2, 0, 0);
    g4->addWidget(Text2_, 0, 1);
    g4->addWidget(Rotulo(QStringLiteral("Label9"), QStringLiteral("A"), Frame4), 0, 2);
    g4->addWidget(Crear_ImgHelp(kGrupoAyuda, 1, Frame4), 0, 4);
    Label4_ = Rotulo(QStringLiteral("Label4"), QStringLiteral("Capacidad de ruptura o poder de corte de la protección"),
                     Frame4);
    Combo1_ = Lista_Editable(QStringLiteral("Combo1"), Frame4);
    Label6_ = Rotulo(QStringLiteral("Label6"), QStringLiteral("kA"), Frame4);
    g4->addWidget(Label4_, 1, 0);
    g4->addWidget(Combo1_, 1, 1);
    g4->addWidget(Label6_, 1, 2);
    g4->addWidget(Crear_ImgHelp(kGrupoAyuda, 8, Frame4), 1, 4);
    g4->setColumnStretch(3, 1);
    Label2->setBuddy(Text2_);
    Label4_->setBuddy(Combo1_);

    // Three-phase short-circuit current.
    Frame5_ = Marco(QStringLiteral("Frame5"), QStringLiteral("Corriente de cortocircuito trifásico de la red"), c);
    auto* h5 = new QHBoxLayout(Frame5_);
    h5->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option4"), {QStringLiteral("Desconocido"), QStringLiteral("Valor")}, Frame5_, h5);
    Combo2_ = Lista_Editable(QStringLiteral("Combo2"), Frame5_);
    Label7_ = Rotulo(QStringLiteral("Label7"), QStringLiteral("kA"), Frame5_);
    h5->addWidget(Combo2_);
    h5->addWidget(Label7_);
    h5->addStretch(1);
    h5->addWidget(Crear_ImgHelp(kGrupoAyuda, 2, Frame5_));

    // Single-phase short-circuit current.
    Frame6_ = Marco(QStringLiteral("Frame6"), QStringLiteral("Corriente de cortocircuito monofásico de la red"), c);
    auto* h6 = new QHBoxLayout(Frame6_);
    h6->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option5"), {QStringLiteral("Desconocido"), QStringLiteral("Valor")}, Frame6_, h6);
    Combo3_ = Lista_Editable(QStringLiteral("Combo3"), Frame6_);
    Label8_ = Rotulo(QStringLiteral("Label8"), QStringLiteral("kA"), Frame6_);
    h6->addWidget(Combo3_);
    h6->addWidget(Label8_);
    h6->addStretch(1);
    h6->addWidget(Crear_ImgHelp(kGrupoAyuda, 3, Frame6_));

    // Operating time of the protection.
    auto* Frame7 = Marco(QStringLiteral("Frame7"), QStringLiteral("Tiempo de actuación de la protección (ms.)"), c);
    auto* h7 = new QHBoxLayout(Frame7);
    h7->setContentsMargins(8, 2, 8, 4);
    Crear_Opciones(QStringLiteral("Option6"),
                   {QStringLiteral("Desconocido"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
                    QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("Otro")},
                   Frame7, h7);
    Text3_ = Caja(QStringLiteral("Text3"), Frame7);
    h7->addWidget(Text3_);
    h7->addStretch(1);
    h7->addWidget(Crear_ImgHelp(kGrupoAyuda, 4, Frame7));

    for (QGroupBox* f : {Frame1, Frame2_, Frame3, Frame4, Frame5_, Frame6_, Frame7}) Disposicion()->addWidget(f);
    Disposicion()->addStretch(1);

    // Numeric fields. An empty voltage box stays empty when it gets the focus.
    campos::Numero_Sin_Normalizar(Text1_, 5, QStringLiteral("####0.00"));
    Campo_Numerico(Text2_, 4);
    Campo_Numerico(Text3_, 4);
    Campo_Numerico(Combo1_, 3);
    Campo_Numerico(Combo2_, 3);
    Campo_Numerico(Combo3_, 3);
}

// --- load ---------------------------------------------------------------------------

void FrmBTPantalla16::Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) {
    combo->clear();
    combo->setEditText(QString());
    combo->hide();
    for (int i = 0; i < cantidad; ++i) combo->addItem(General::Formatear(valores[i], QStringLiteral("0.00")));
    // No item is chosen: the box stays empty until the restore or the user fills it.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->show();
}

void FrmBTPantalla16::Preparar() {
    Deshabilitar_Texto(Text1_);
    Deshabilitar_Texto(Text3_);
    Cargar_Combo(Combo1_, kCapacidades, static_cast<int>(std::size(kCapacidades)));
    Cargar_Combo(Combo2_, kTrifasicas, static_cast<int>(std::size(kTrifasicas)));
    Deshabilitar_Combo(Combo2_);
    Cargar_Combo(Combo3_, kMonofasicas, static_cast<int>(std::size(kMonofasicas)));
    Deshabilitar_Combo(Combo3_);
}

void FrmBTPantalla16::Recuperar_Propios(Caso caso) {
    Numeros& n = Guardados();
    switch (caso) {
        case Caso::Defecto:
            // The option groups have taken their first-visit choices.
            n = Numeros{};
            Text1_->clear();
            Text2_->clear();
            Text3_->clear();
            break;
        case Caso::Guardado:
            // A box left empty or disabled shows the last number kept from it.
            Combo1_->setEditText(General::Texto_Numero(n.dblCombo1));
            Combo2_->setEditText(General::Texto_Numero(n.dblCombo2));
            Combo3_->setEditText(General::Texto_Numero(n.dblCombo3));
            Text1_->setText(General::Texto_Numero(n.dblText1));
            Text2_->setText(General::Texto_Numero(n.dblText2));
            Text3_->setText(General::Texto_Numero(n.dblText3));
            break;
        case Caso::Proyecto:
            break;
    }

    // Direct current has no neutral system to choose; the kept choice is still sent.
    if (Calculos::BT().strAlimentacionBT == QLatin1String("CC2C")) {
        if (QButtonGroup* g = Opciones(QStringLiteral("Option2")))
            for (QAbstractButton* b : g->buttons()) b->setEnabled(false);
        Frame2_->setEnabled(false);
    }
    // The simplified calculation asks neither the breaking capacity nor the
    // short-circuit currents.
    if (General::BT().bolCalculoSimplificadoBT) {
        Label4_->setEnabled(false);
        Deshabilitar_Combo(Combo1_);
        Label6_->setEnabled(false);
        for (const char* grupo : {"Option4", "Option5"}) {
            if (QButtonGroup* g = Opciones(QString::fromLatin1(grupo)))
                for (QAbstractButton* b : g->buttons()) b->setEnabled(false);
        }
        Combo2_->setEnabled(false);
        Label7_->setEnabled(false);
        Frame5_->setEnabled(false);
        Combo3_->setEnabled(false);
        Label8_->setEnabled(false);
        Frame6_->setEnabled(false);
    }
}

void FrmBTPantalla16::Opcion_Click(const QString& grupo, int indice) {
    if (grupo == QLatin1String("Option1")) {
        if (indice == 5)
            Habilitar_Texto(Text1_);
        else
            Deshabilitar_Texto(Text1_);
    } else if (grupo == QLatin1String("Option4")) {
        if (indice == 1)
            Habilitar_Combo(Combo2_);
        else
            Deshabilitar_Combo(Combo2_);
    } else if (grupo == QLatin1String("Option5")) {
        if (indice == 1)
            Habilitar_Combo(Combo3_);
        else
            Deshabilitar_Combo(Combo3_);
    } else if (grupo == QLatin1String("Option6")) {
        if (indice == 6)
            Habilitar_Texto(Text3_);
        else
            Deshabilitar_Texto(Text3_);
    }
}

// --- Siguiente ----------------------------------------------------------------------

void FrmBTPantalla16::Comprobar(QString& mensajes) {
    // An empty box gives the missing-value line; a box holding anything that is
    // no number within the bounds (inclusive) gives the range line.
    const auto fuera = [](const QString& texto, double minimo, double maximo) {
        const std::optional<double> v = Numero(texto);
        return !v || *v < minimo || *v > maximo;
    };
    if (Text1_->isEnabled()) {
        if (Text1_->text().isEmpty())
            Agregar_Mensaje(mensajes,
                            QStringLiteral("Debe ingresar una tensión de red - tensión de línea en el campo Otros."));
        else if (fuera(Text1_->text(), 12, 1000))
            Agregar_Mensaje(
                mensajes,
                QStringLiteral("La tensión de red - tensión de línea debe ser una valor entre 12 y 1000 volt."));
    }
    if (Text2_->text().isEmpty())
        Agregar_Mensaje(mensajes, QStringLiteral("Debe ingresar una corriente nominal de la protección."));
    else if (fuera(Text2_->text(), 1.5, 6300))
        Agregar_Mensaje(mensajes,
                        QStringLiteral("La corriente nominal de la protección debe ser un valor entre 1,5 y 6300."));
    if (Combo1_->isEnabled()) {
        if (Texto_Combo(Combo1_).isEmpty())
            Agregar_Mensaje(
                mensajes, QStringLiteral("Debe ingresar una capacidad de ruptura o poder de corte de la protección."));
        else if (fuera(Texto_Combo(Combo1_), 1.5, 150))
            Agregar_Mensaje(mensajes,
                            QStringLiteral("La capacidad de ruptura ó poder de corte de la protección debe un "
                                           "valor entre 1,5 y 150."));
    }
    if (Combo2_->isEnabled()) {
        if (Texto_Combo(Combo2_).isEmpty())
            Agregar_Mensaje(mensajes,
                            QStringLiteral("Debe ingresar una corriente de corto circuito trifásico de la red."));
        else if (fuera(Texto_Combo(Combo2_), 0.5, 150))
            Agregar_Mensaje(
                mensajes,
                QStringLiteral("La corriente de corto circuito trifásico de la red debe un valor entre 0,5 y 150."));
    }
    if (Combo3_->isEnabled()) {
        if (Texto_Combo(Combo3_).isEmpty())
            Agregar_Mensaje(mensajes,
                            QStringLiteral("Debe ingresar una corriente de corto circuito monofásico de la red."));
        else if (fuera(Texto_Combo(Combo3_), 0.1, 150))
            Agregar_Mensaje(
                mensajes,
                QStringLiteral("La corriente de corto circuito monofásico de la red debe un valor entre 0,1 y 150."));
    }
    if (Text3_->isEnabled()) {
        if (Text3_->text().isEmpty()) {
            Agregar_Mensaje(mensajes,
                            QStringLiteral("Debe ingresar un tiempo de actuación de la protección en el campo Otro."));
        } else {
            // The time is sent as a whole number of ms: the bounds apply to it.
            const std::optional<double> v = Numero(Text3_->text());
            const double r = v ? std::nearbyint(*v) : 0;
            if (!v || r < 2 || r > 5000)
                Agregar_Mensaje(
                    mensajes,
                    QStringLiteral("El tiempo de actuación de la protección debe ser un valor entre 2 y 5000"));
        }
    }
}

bool FrmBTPantalla16::Comprobar_Valores_Adoptados() {
    // The simplified calculation asks no short-circuit value.
    if (General::BT().bolCalculoSimplificadoBT) return true;
    Formularios::EstadoPantalla* e = Estado();
    const bool trifasicaDesconocida = Frame5_->isEnabled() && e->Valor(QStringLiteral("Option4")) == 0;
    const bool monofasicaDesconocida = Frame6_->isEnabled() && e->Valor(QStringLiteral("Option5")) == 0;
    const int opcionTiempo = Opcion_Elegida(QStringLiteral("Option6"));
    const bool tiempoDesconocido = opcionTiempo == 0;
    if (!trifasicaDesconocida && !monofasicaDesconocida && !tiempoDesconocido) return true;

    // The table is keyed by the rated current: without a valid one there is
    // nothing to look up, and the list of field errors says so.
    const std::optional<double> nominal = Numero(Text2_->text());
    if (!nominal || *nominal < 1.5 || *nominal > 6300) return true;

    const auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    if (m)
        if (auto prin = Redondear<std::int16_t>(*nominal)) m->put_PRIN(*prin);
    Adoptados a;
    if (trifasicaDesconocida) {
        a.trifasica = m ? m->get_Calc_ICC(false) : v.dblIccTrifasicaBT;
        a.ceroDeTabla = a.ceroDeTabla || a.trifasica == 0;
    } else {
        a.trifasica = Numero(Texto_Combo(Combo2_)).value_or(0);
    }
    if (monofasicaDesconocida) {
        a.monofasica = m ? m->get_Calc_ICCN(false) : v.dblIccMonofasicaBT;
        a.ceroDeTabla = a.ceroDeTabla || a.monofasica == 0;
    } else {
        a.monofasica = Numero(Texto_Combo(Combo3_)).value_or(0);
    }
    if (a.monofasica > a.trifasica) a.trifasica = a.monofasica;
    if (tiempoDesconocido) {
        a.tiempo = m ? m->get_Calc_TPRO(false) : v.dblTiempoProteccionBT;
        a.ceroDeTabla = a.ceroDeTabla || a.tiempo == 0;
    } else if (opcionTiempo >= 1 && opcionTiempo <= 5) {
        a.tiempo = kTiempos[opcionTiempo - 1];
    } else {
        a.tiempo = Numero(Text3_->text()).value_or(0);
    }

    // A rated current beyond the table gives no value: the calculation would
    // rest on a zero current or time, so the user must give them.
    if (a.ceroDeTabla) {
        msg::Mostrar(QStringLiteral("No existen valores tabulados para la corriente nominal de la protección indicada. "
                                    "Ingrese los valores marcados como Desconocido."),
                     msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        return false;
    }
    if (!trifasicaDesconocida && !monofasicaDesconocida) return true;  // only the time: nothing to confirm

    const QString texto =
        QStringLiteral("El programa ha adoptado como corriente de corto circuito trifásica simétrica del") + kSalto +
        QStringLiteral("sistema el valor de ") + General::Texto_Numero(a.trifasica) +
        QStringLiteral(" kA, como corriente de corto circuito monofásica del sistema el valor") + kSalto +
        General::Texto_Numero(a.monofasica) + QStringLiteral(" kA y como tiempo total de despeje de la falla ") +
        General::Texto_Numero(a.tiempo) + QStringLiteral(" milisegundos, al solo efecto de") + kSalto +
        QStringLiteral(
            "concluir un cálculo orientativo. Estos valores pueden no corresponderse con la realidad. Por lo") +
        kSalto +
        QStringLiteral(
            "tanto es responsabilidad del usuario obtener de la instalación los valores reales y reconfeccionar") +
        kSalto + QStringLiteral("sobre la base de ellos el presente cálculo.");
    return msg::Mostrar(texto, msg::Icono::Critico, kTituloAplicacion, msg::Botones::SiNo) == msg::Respuesta::Si;
}

bool FrmBTPantalla16::Comprobar_Capacidad(bool trifasica) {
    // Only the complete calculation asks the breaking capacity.
    if (!Combo1_->isEnabled()) return true;
    const QComboBox* corriente = trifasica ? Combo2_ : Combo3_;
    const int opcion = Estado()->Valor(trifasica ? QStringLiteral("Option4") : QStringLiteral("Option5"));
    if (Texto_Combo(Combo1_).isEmpty() || Texto_Combo(corriente).isEmpty() || opcion != 1) return true;
    const std::optional<double> capacidad = Numero(Texto_Combo(Combo1_));
    const std::optional<double> icc = Numero(Texto_Combo(corriente));
    if (capacidad && icc && *capacidad >= *icc) return true;
    msg::Mostrar(
        QStringLiteral("La capacidad de ruptura de la protección debe ser mayor que la corriente de cortocircuito") +
            kSalto +
            (trifasica ? QStringLiteral("(trifásico) máxima de la red en el lugar de instalación de la protección.")
                       : QStringLiteral("(monofásico) máxima de la red en el lugar de instalación de la protección.")),
        msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return false;
}

void FrmBTPantalla16::imgSiguiente_Click() {
    // Every step runs; the user sees the question, the two capacity boxes and
    // then the list of field errors, in this order.
    QString mensajes;
    Comprobar(mensajes);
    const bool adoptados = Comprobar_Valores_Adoptados();
    const bool capacidadTrifasica = Comprobar_Capacidad(true);
    const bool capacidadMonofasica = Comprobar_Capacidad(false);
    if (!mensajes.isEmpty()) {
        msg::Mostrar(mensajes, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        return;
    }
    if (!adoptados || !capacidadTrifasica || !capacidadMonofasica) return;
    Guardar_Datos();
    Tomar_Datos();
    Avanzar();
}

void FrmBTPantalla16::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();
    Numeros& n = Guardados();
    const auto guardar = [](const QString& texto, double& destino) {
        if (texto.isEmpty()) return;
        if (const std::optional<double> v = Numero(texto)) destino = *v;
    };
    if (Combo1_->isEnabled()) guardar(Texto_Combo(Combo1_), n.dblCombo1);
    if (Combo2_->isEnabled()) guardar(Texto_Combo(Combo2_), n.dblCombo2);
    if (Combo3_->isEnabled()) guardar(Texto_Combo(Combo3_), n.dblCombo3);
    if (Text1_->isEnabled()) guardar(Text1_->text(), n.dblText1);
    guardar(Text2_->text(), n.dblText2);
    if (Text3_->isEnabled()) guardar(Text3_->text(), n.dblText3);
}

void FrmBTPantalla16::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();

    // 1. Line voltage.
    const int tension = Opcion_Elegida(QStringLiteral("Option1"));
    if (tension >= 0 && tension <= 4) {
        v.dblTensionRedBT = kTensiones[tension];
    } else if (tension == 5) {
        if (auto n = Numero(Text1_->text())) v.dblTensionRedBT = *n;
    }
    if (m)
        if (auto ua = Redondear<std::int32_t>(v.dblTensionRedBT)) m->put_UA(*ua);

    // 2. Neutral system.
    const int neutro = Opcion_Elegida(QStringLiteral("Option2"));
    if (m && neutro >= 0) m->put_SistemaNeutro(neutro == 0 ? NTT : NIT);

    // 3. Kind of protection.
    switch (Opcion_Elegida(QStringLiteral("Option3"))) {
        case 0:
            v.strTipoProteccionBT = QStringLiteral("PRFU");
            if (m) m->put_TipoProteccionAguasArriba(PRFU);
            break;
        case 1:
            v.strTipoProteccionBT = QStringLiteral("PRNH");
            if (m) m->put_TipoProteccionAguasArriba(PRNH);
            break;
        case 2:
            v.strTipoProteccionBT = QStringLiteral("PRIA");
            if (m) m->put_TipoProteccionAguasArriba(PRIA);
            break;
        default:
            break;
    }

    // 4. Rated current: the key of the three table lookups, so it goes first.
    if (auto n = Numero(Text2_->text())) v.dblCorrienteProteccionBT = *n;
    if (m)
        if (auto prin = Redondear<std::int16_t>(v.dblCorrienteProteccionBT)) m->put_PRIN(*prin);

    // 5. Breaking capacity (not an engine input).
    if (Combo1_->isEnabled())
        if (auto n = Numero(Texto_Combo(Combo1_))) v.dblCapacidadRupturaBT = *n;

    // The simplified calculation asks none of these: no earlier calculation's
    // values may reach the reports or the save.
    if (General::BT().bolCalculoSimplificadoBT) {
        v.dblCapacidadRupturaBT = 0;
        v.dblIccTrifasicaBT = 0;
        v.dblIccMonofasicaBT = 0;
    }

    // 6, 7. Short-circuit currents, given or from the table.
    Formularios::EstadoPantalla* e = Estado();
    if (Frame5_->isEnabled()) {
        if (e->Valor(QStringLiteral("Option4")) == 0) {
            if (m) v.dblIccTrifasicaBT = m->get_Calc_ICC(true);
        } else if (auto n = Numero(Texto_Combo(Combo2_))) {
            v.dblIccTrifasicaBT = *n;
            if (m) m->put_ICC(static_cast<float>(v.dblIccTrifasicaBT));
        }
    }
    if (Frame6_->isEnabled()) {
        if (e->Valor(QStringLiteral("Option5")) == 0) {
            if (m) v.dblIccMonofasicaBT = m->get_Calc_ICCN(true);
        } else if (auto n = Numero(Texto_Combo(Combo3_))) {
            v.dblIccMonofasicaBT = *n;
            if (m) m->put_ICCN(static_cast<float>(v.dblIccMonofasicaBT));
        }
    }
    // 8. The three-phase current is at least the single-phase one.
    if (v.dblIccMonofasicaBT > v.dblIccTrifasicaBT) {
        v.dblIccTrifasicaBT = v.dblIccMonofasicaBT;
        if (m) m->put_ICC(static_cast<float>(v.dblIccTrifasicaBT));
    }

    // 9. Operating time.
    const int tiempo = Opcion_Elegida(QStringLiteral("Option6"));
    if (tiempo == 0) {
        if (m) v.dblTiempoProteccionBT = m->get_Calc_TPRO(false);
    } else if (tiempo >= 1 && tiempo <= 5) {
        v.dblTiempoProteccionBT = kTiempos[tiempo - 1];
    } else if (tiempo == 6) {
        if (auto n = Numero(Text3_->text())) v.dblTiempoProteccionBT = *n;
    }
    if (m)
        if (auto tpro = Redondear<std::int16_t>(v.dblTiempoProteccionBT)) m->put_TPRO(*tpro);
}

// --- routes -------------------------------------------------------------------------

std::optional<PantallaAsistente::Ruta> FrmBTPantalla16::Ruta_Siguiente() {
    if (strfrmSiguiente() != kCarga) return Ruta{};
    // The load screen goes on to the laying conditions of the chosen method.
    const QString& tendido = General::BT().strTipoTendidoBT;
    if (tendido == QLatin1String("Tipo1")) return Hacia(kCarga, QStringLiteral("frmBTPantalla19"));
    if (tendido == QLatin1String("Tipo2")) return Hacia(kCarga, QStringLiteral("frmBTPantalla20"));
    return Ruta{};
}

QStringList FrmBTPantalla16::Anteriores() const {
    return {QStringLiteral("frmBTPantalla14")};
}
