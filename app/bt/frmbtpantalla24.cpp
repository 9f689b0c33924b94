#include "frmbtpantalla24.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "CalcInterface.h"
#include "Calculos.h"
#include "Formularios.h"
#include "General.h"
#include "Utilidades.h"
#include "botonimagen.h"
#include "controles.h"
#include "frmbtpantallamapa.h"
#include "resultadoseccion.h"
#include "ventanas.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla24");
const QString kSeccion = QStringLiteral("frmBTPantalla25");
const QString kResultado = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
const QString kEficiencia = QStringLiteral("frmBTPantalla23");
const QString kPrecios = QStringLiteral("frmBTPantallaPreciosCables");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla24; });

// The box's character limit applies to typing only, as the texts the box is
// given (its masks give "12,50") may be longer.
class LargoMaximo : public QObject {
public:
    LargoMaximo(QLineEdit* campo, int largo) : QObject(campo), campo_(campo), largo_(largo) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != campo_ || evento->type() != QEvent::KeyPress) return false;
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (texto.size() != 1 || !texto.at(0).isPrint()) return false;
        return campo_->text().size() - campo_->selectedText().size() + 1 > largo_;
    }

private:
    QLineEdit* campo_;
    int largo_;
};

using General::Numero;

using controls::Named_Label;

// A box of the step for a number of `enteros` integer digits and two
// decimals, whose limit of `largo` characters binds typing only
// (LargoMaximo).
QLineEdit* Typing_Limited_Box(const QString& nombre, int largo, int enteros, const QString& mascara, QWidget* padre) {
    QLineEdit* t = controls::Typed_Number_Box(nombre, padre, QStringLiteral("000000,00"), enteros, mascara);
    // Kept with the box, where the number filter bounds a paste.
    t->setProperty("largoMaximo", largo);
    // Installed last, so it sees a key before the number filter.
    t->installEventFilter(new LargoMaximo(t, largo));
    return t;
}

QComboBox* Lista(const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(false);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// Fills a fixed list: hidden while its items are added, first item selected.
void Llenar(QComboBox* c, const QStringList& items) {
    c->hide();
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(0);
    c->show();
}

}  // namespace

FrmBTPantalla24::FrmBTPantalla24()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Cálculo mecánico"),
                         /*guardarAlSalir=*/true}) {
    (void)registrada;
    QWidget* c = Contenido();

    Crear_Marco_Datos(c);
    Crear_Mensaje(c);
    Crear_Botones(c);
    Preparar_Campos();
}

// The data frame: each input beside its label, its unit after it.
void FrmBTPantalla24::Crear_Marco_Datos(QWidget* c) {
    auto* Frame1 = new QGroupBox(QStringLiteral("Datos del cálculo línea preensamblada"), c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    g->setContentsMargins(8, 6, 8, 6);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);

    // A span is typed up to 999,99 m, so that one beyond 100 m is kept as
    // typed and refused by the check, never cut to two digits.
    Text1_ = Typing_Limited_Box(QStringLiteral("Text1"), 6, 3, QStringLiteral("##0.00"), Frame1);
    Text2_ = Typing_Limited_Box(QStringLiteral("Text2"), 6, 3, QStringLiteral("##0.00"), Frame1);
    Combo1_ = Lista(QStringLiteral("Combo1"), Frame1);
    Combo2_ = Lista(QStringLiteral("Combo2"), Frame1);
    Combo3_ = Lista(QStringLiteral("Combo3"), Frame1);
    Combo4_ = Lista(QStringLiteral("Combo4"), Frame1);
    Text3_ = Typing_Limited_Box(QStringLiteral("Text3"), 4, 2, QStringLiteral("#0.00"), Frame1);
    auto* imgMapa = new BotonImagen(QStringLiteral("MAPA"), QStringLiteral("btnMapa.png"), Frame1);
    imgMapa->setObjectName(QStringLiteral("imgMapa"));
    connect(imgMapa, &BotonImagen::clicked, this, &FrmBTPantalla24::imgMapa_Click);

    struct Fila {
        const char* rotulo;
        QWidget* control;
        const char* unidad;
    };
    const Fila filas[] = {
        {"Longitud horizontal de vano", Text1_, "m"},
        {"Diferencia de altura entre puntos soporte", Text2_, "m"},
        {"Sección nominal de conductor preensamblado", Combo1_, nullptr},
        {"Conductores adicionales para alumbrado público", Combo2_, nullptr},
        {"Zona geográfica a emplazar la instalación", Combo3_, nullptr},
        {"Tiro deseado", Combo4_, nullptr},
        {"Angulo que forma la rienda con el poste de retención", Text3_, "°"},
        {"Mapa de la República Argentina", imgMapa, nullptr},
    };
    int fila = 0;
    for (const Fila& f : filas) {
        auto* l = Named_Label(QStringLiteral("Label%1").arg(fila + 1), QString::fromUtf8(f.rotulo), Frame1);
        l->setBuddy(f.control);
        g->addWidget(l, fila, 0);
        // The control with its unit right after it.
        auto* celda = new QHBoxLayout;
        celda->setSpacing(6);
        celda->addWidget(f.control);
        if (f.unidad)
            celda->addWidget(
                Named_Label(QStringLiteral("lblUnidad%1").arg(fila + 1), QString::fromUtf8(f.unidad), Frame1));
        celda->addStretch(1);
        g->addLayout(celda, fila, 1);
        ++fila;
    }
    g->setColumnStretch(1, 1);
    Disposicion()->addWidget(Frame1);
}

void FrmBTPantalla24::Crear_Mensaje(QWidget* c) {
    // The notice of the validated Siguiente, hidden until then.
    lblMensaje_ = new QLabel(QStringLiteral("Procesando... Aguarde por favor..."), c);
    lblMensaje_->setObjectName(QStringLiteral("lblMensaje"));
    QFont negrita = lblMensaje_->font();
    negrita.setBold(true);
    lblMensaje_->setFont(negrita);
    lblMensaje_->setAlignment(Qt::AlignCenter);
    lblMensaje_->setVisible(false);
    Disposicion()->addWidget(lblMensaje_);
    Disposicion()->addStretch(1);
}

void FrmBTPantalla24::Crear_Botones(QWidget* c) {
    // Validated Siguiente and Guardar, above the separator line.
    auto* arriba = new QHBoxLayout;
    arriba->addStretch(1);
    auto* ImgSiguiente = new BotonImagen(QStringLiteral("SIGUIENTE"), QStringLiteral("btnSiguiente.png"), c);
    ImgSiguiente->setObjectName(QStringLiteral("ImgSiguiente"));
    connect(ImgSiguiente, &BotonImagen::clicked, this, &FrmBTPantalla24::imgSiguiente_Click);
    auto* imgGuardar = new BotonImagen(QStringLiteral("GUARDAR"), QStringLiteral("btnGuardar.png"), c);
    imgGuardar->setObjectName(QStringLiteral("imgGuardar"));
    connect(imgGuardar, &BotonImagen::clicked, this, &FrmBTPantalla24::imgGuardar_Click);
    arriba->addWidget(ImgSiguiente);
    arriba->addWidget(imgGuardar);
    Disposicion()->addLayout(arriba);

    // The bottom row's Siguiente is the second one, without checks.
    if (BotonImagen* b = imgSiguiente()) {
        b->setObjectName(QStringLiteral("imgSiguiente1"));
        disconnect(b, &BotonImagen::clicked, this, nullptr);
        connect(b, &BotonImagen::clicked, this, &FrmBTPantalla24::imgSiguiente1_Click);
    }
}

// The inputs' tab order.
void FrmBTPantalla24::Preparar_Campos() {
    setTabOrder(Text1_, Text2_);
    setTabOrder(Text2_, Combo1_);
    setTabOrder(Combo1_, Combo2_);
    setTabOrder(Combo2_, Combo3_);
    setTabOrder(Combo3_, Combo4_);
    setTabOrder(Combo4_, Text3_);
}

// --- load -------------------------------------------------------------------------

void FrmBTPantalla24::Cargar_Combo1() {
    Llenar(Combo1_, {QStringLiteral("25"), QStringLiteral("35"), QStringLiteral("50"), QStringLiteral("70"),
                     QStringLiteral("95")});
}

void FrmBTPantalla24::Cargar_Combo2() {
    Llenar(Combo2_, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
}

void FrmBTPantalla24::Cargar_Combo3() {
    Llenar(Combo3_, {QStringLiteral("Zona A"), QStringLiteral("Zona B"), QStringLiteral("Zona C"),
                     QStringLiteral("Zona D"), QStringLiteral("Zona E")});
}

void FrmBTPantalla24::Cargar_Combo4() {
    Combo4_->hide();
    Combo4_->clear();
    const char* textos[] = {"4750N - 475 kg Normal sobre poste", "3500 - 350 kg Reducido sobre poste",
                            "3500 - 350 kg Normal sobre fachada", "2500N - 250 kg Reducido sobre fachada"};
    for (int i = 0; i < 4; ++i) Combo4_->addItem(QString::fromUtf8(textos[i]), kTiros[i]);
    Combo4_->setCurrentIndex(0);
    Combo4_->show();
}

void FrmBTPantalla24::Preparar() {
    Cargar_Combo1();
    Cargar_Combo2();
    Cargar_Combo3();
    Cargar_Combo4();
}

std::optional<double>& FrmBTPantalla24::dblSeccionSeguida() {
    return Calculos::BT().guardados.seccionSeguida;
}

void FrmBTPantalla24::Seguir_Seccion_Elegida() {
    const std::optional<double> elegida = FrmBTPantalla25::dblSeccionSeleccionada();
    if (!elegida) return;
    for (int i = 0; i < Combo1_->count(); ++i) {
        if (General::Numero(Combo1_->itemText(i)) == *elegida) {
            Combo1_->setCurrentIndex(i);
            dblSeccionSeguida() = elegida;
            return;
        }
    }
}

void FrmBTPantalla24::Recuperar_Propios(Caso caso) {
    auto& n = Calculos::BT().guardados;
    switch (caso) {
        case Caso::Defecto:
            // The four list indexes start at 0; the controls stay as loaded,
            // the bundle's section on the one the section step chose. The
            // kept boxes and section are a new calculation's, none: nothing
            // else makes a first visit of this step.
            if (Formularios::EstadoPantalla* e = Estado())
                for (const char* k : {"Combo1", "Combo2", "Combo3", "Combo4"}) e->Asignar(QString::fromLatin1(k), 0);
            Seguir_Seccion_Elegida();
            break;
        case Caso::Guardado:
            Text1_->setText(General::Texto_Numero(n.vano));
            Text2_->setText(General::Texto_Numero(n.desnivel));
            Text3_->setText(General::Texto_Numero(n.anguloRetenida));
            // The section kept from the last visit stays unless the section
            // step has chosen another since.
            if (FrmBTPantalla25::dblSeccionSeleccionada() != dblSeccionSeguida()) Seguir_Seccion_Elegida();
            break;
        case Caso::Proyecto:
            // A reopened calculation keeps the section it saved.
            dblSeccionSeguida() = FrmBTPantalla25::dblSeccionSeleccionada();
            break;
    }
}

bool FrmBTPantalla24::Aplicar_Dato(const QString& datoId, const QString& valor) {
    if (datoId.startsWith(QLatin1String("Comb"))) {
        // An index must be a whole number; anything else leaves the list as it is.
        bool ok = false;
        const double v = General::Leer_Numero_Guardado(valor, &ok);
        if (!ok || v != std::floor(v)) return false;
    } else if (!datoId.startsWith(QLatin1String("Text"))) {
        return false;
    }
    return PantallaAsistente::Aplicar_Dato(datoId, valor);
}

// --- Siguiente ---------------------------------------------------------------------

void FrmBTPantalla24::Comprobar(QString& mensajes) {
    struct Prueba {
        QLineEdit* caja;
        double minimo;
        double maximo;
        const char* vacia;
        const char* rango;
    };
    const Prueba pruebas[] = {
        {Text1_, 5, 100, "Ingrese la longitud horizontal de vano.",
         "La longitud horizontal de vano debe ser un valor entre 5 y 100 metros."},
        {Text2_, 0, 20, "Ingrese la diferencia de altura entre puntos soporte.",
         "La diferencia de altura entre puntos soporte debe ser un valor entre 0 y 20 metros."},
        {Text3_, 10, 80, "Ingrese el ángulo que forma la rienda con el poste de retención.",
         "El ángulo que forma la rienda con el poste de retención debe ser un valor entre 10 y 80 grados."},
    };
    for (const Prueba& p : pruebas) {
        if (p.caja->text().isEmpty()) {
            Agregar_Mensaje(mensajes, QString::fromUtf8(p.vacia), p.caja);
            continue;
        }
        const std::optional<double> v = Numero(p.caja->text());
        if (!v || *v < p.minimo || *v > p.maximo) Agregar_Mensaje(mensajes, QString::fromUtf8(p.rango), p.caja);
    }
}

bool FrmBTPantalla24::Confirmar() {
    // The notice and the hourglass are painted before the work starts.
    lblMensaje_->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void FrmBTPantalla24::imgSiguiente_Click() {
    PantallaAsistente::imgSiguiente_Click();
    // Back to the default pointer, also when the move could not be made.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void FrmBTPantalla24::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // the four list indexes
    auto& n = Calculos::BT().guardados;
    // A box left empty is kept empty.
    const auto guardar = [](QLineEdit* caja, std::optional<double>& destino) { destino = Numero(caja->text()); };
    guardar(Text1_, n.vano);
    guardar(Text2_, n.desnivel);
    guardar(Text3_, n.anguloRetenida);
}

void FrmBTPantalla24::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    if (!Text1_->text().isEmpty())
        if (const std::optional<double> x = Numero(Text1_->text())) {
            v.dblLongitudVanoBT = *x;
            if (const auto r = General::Redondear<std::int32_t>(*x); r && m) m->put_VANO(*r);
        }
    if (!Text2_->text().isEmpty())
        if (const std::optional<double> x = Numero(Text2_->text())) {
            v.dblDiferenciaAlturaBT = *x;
            if (const auto r = General::Redondear<std::int32_t>(*x); r && m) m->put_HSQP(*r);
        }
    v.intSeccionPreensambladoBT = static_cast<qint16>(Combo1_->currentText().toInt());
    if (m) m->put_SEN_CM(static_cast<float>(v.intSeccionPreensambladoBT));
    v.intConductoresAlumbradoBT = static_cast<qint16>(Combo2_->currentText().toInt());
    if (m) m->put_ALUM(v.intConductoresAlumbradoBT);
    // E_Zonas: 1 to 5 for the zones A to E.
    const QString zona = Combo3_->currentText();
    for (int i = 0; i < 5; ++i)
        if (zona == QStringLiteral("Zona ") + QChar(u'A' + i) && m) m->put_ZONA(i + 1);
    v.strTiroBT = QString::number(Combo4_->currentData().toInt());
    if (m) m->put_TIRO(v.strTiroBT.toInt());
    if (!Text3_->text().isEmpty())
        if (const std::optional<double> x = Numero(Text3_->text())) {
            v.dblAnguloRiendaBT = *x;
            if (m) m->put_ALFA(static_cast<float>(*x));
        }
}

std::vector<PantallaAsistente::Ruta> FrmBTPantalla24::Rutas_Siguientes() const {
    const bool eficiencia = General::BT().bolEficienciaEnergeticaBT;
    return {Hacia(kResultado, eficiencia ? kEficiencia : kPrecios)};
}

QStringList FrmBTPantalla24::Anteriores() const {
    return {kSeccion};
}

// --- the other buttons ------------------------------------------------------------------

void FrmBTPantalla24::imgSiguiente1_Click() {
    // The validated Siguiente, with the results calculated unseen: the
    // engine holds no inputs but those this screen has just checked.
    if (Comprobar_Y_Tomar()) Avanzar_Pasando();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void FrmBTPantalla24::imgGuardar_Click() {
    ventanas::Abrir_Formulario(QStringLiteral("frmBTProyectosCalculos"));
}

void FrmBTPantalla24::imgMapa_Click() {
    FrmBTPantallaMapa::Mostrar();
}
