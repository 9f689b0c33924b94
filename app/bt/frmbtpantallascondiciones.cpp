#include "frmbtpantallascondiciones.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "Utilidades.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "imgayuda.h"
#include "modcontexthelp.h"

namespace {

using Tendido = FrmBTPantallaCondiciones::Tendido;

const QString kAire = QStringLiteral("frmBTPantalla19");
const QString kEnterrado = QStringLiteral("frmBTPantalla20");
const QString kAgrupamiento = QStringLiteral("frmBTPantalla21");
const QString kCaida = QStringLiteral("frmBTPantallaCaidaTensionAdmisible");
const QString kCarga = QStringLiteral("frmBTPantalla17");
const QString kSeccion = QStringLiteral("frmBTPantalla25");

const bool registrada19 = asistente::Registrar_Pantalla(kAire, [] { return new FrmBTPantalla19; });
const bool registrada20 = asistente::Registrar_Pantalla(kEnterrado, [] { return new FrmBTPantalla20; });

const QString kMascaraLongitud = QStringLiteral("####0.00");

QLabel* Rotulo(const QString& texto, QWidget* padre, const QString& nombre = QString()) {
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    return l;
}

// A caption of a row: broken into lines where it is long.
QLabel* Leyenda(const QString& texto, QWidget* padre, const QString& nombre = QString()) {
    QLabel* l = Rotulo(texto, padre, nombre);
    l->setWordWrap(true);
    l->setMinimumWidth(200);
    return l;
}

QComboBox* Lista(const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(false);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QCheckBox* Casilla(const QString& nombre, QWidget* padre) {
    auto* c = new QCheckBox(padre);
    c->setObjectName(nombre);
    return c;
}

// A bordered white label showing a text of the wizard.
QLabel* Recuadro(const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setWordWrap(true);
    l->setMargin(2);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

// --- building the screen ---------------------------------------------------------------------

FrmBTPantallaCondiciones::FrmBTPantallaCondiciones(Tendido tendido)
    : PantallaAsistente({tendido == Tendido::Aire ? kAire : kEnterrado, Nivel::BT, Tipo::Paso,
                         QStringLiteral("Elección de la configuración"), /*guardarAlSalir=*/true}),
      tendido_(tendido) {
    (void)registrada19;
    (void)registrada20;
    QWidget* c = Contenido();
    Frame1_ = new QGroupBox(c);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* v = new QVBoxLayout(Frame1_);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(4);

    // Method and cable, in bordered labels across the frame.
    auto* cabecera = new QGridLayout;
    cabecera->setHorizontalSpacing(8);
    cabecera->setVerticalSpacing(4);
    QFont negrita = font();
    negrita.setBold(true);
    QLabel* forma = Rotulo(QStringLiteral("Forma de instalación"), Frame1_);
    forma->setFont(negrita);
    QLabel* cable = Rotulo(QStringLiteral("Cable"), Frame1_);
    cable->setFont(negrita);
    lblFormaInstalacion_ = Recuadro(QStringLiteral("lblFormaInstalacion"), Frame1_);
    lblCable_ = Recuadro(QStringLiteral("lblCable"), Frame1_);
    cabecera->addWidget(forma, 0, 0);
    cabecera->addWidget(lblFormaInstalacion_, 0, 1);
    cabecera->addWidget(cable, 1, 0);
    cabecera->addWidget(lblCable_, 1, 1);
    cabecera->setColumnStretch(1, 1);
    v->addLayout(cabecera);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    int fila = 0;
    Construir_Comunes_Inicio(g, fila);
    if (tendido_ == Tendido::Aire)
        Construir_Aire(g, fila);
    else
        Construir_Enterrado(g, fila);
    Construir_Comunes_Fin(g, fila);
    g->setColumnStretch(0, 1);
    v->addLayout(g);
    v->addStretch(1);
    Disposicion()->addWidget(Frame1_, 1);

    connect(chkEficiencia_, &QCheckBox::toggled, this,
            [](bool marcada) { General::BT().bolEficienciaEnergeticaBT = marcada; });

    // The length box: an empty box stays empty when it gets the focus and
    // becomes zero when it is left.
    campos::Numero_Sin_Normalizar(Text1_, 5, kMascaraLongitud);
}

void FrmBTPantallaCondiciones::Construir_Comunes_Inicio(QGridLayout* g, int& fila) {
    QWidget* f = Frame1_;
    g->addWidget(Leyenda(QStringLiteral("Agrupamiento..."), f), fila, 0);
    imgAgrupamiento_ = new BotonImagen(QStringLiteral("INGRESAR"), QStringLiteral("btnIngresar.png"), f);
    imgAgrupamiento_->setObjectName(QStringLiteral("imgAgrupamiento"));
    imgAgrupamiento_->setEnabled(false);
    connect(imgAgrupamiento_, &BotonImagen::clicked, this, &FrmBTPantallaCondiciones::imgAgrupamiento_Click);
    g->addWidget(imgAgrupamiento_, fila, 1, Qt::AlignLeft);
    LblAgrupamiento_ = Rotulo(QString(), f, QStringLiteral("LblAgrupamiento"));
    QFont negrita = LblAgrupamiento_->font();
    negrita.setBold(true);
    LblAgrupamiento_->setFont(negrita);
    QPalette pal = LblAgrupamiento_->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    LblAgrupamiento_->setPalette(pal);
    LblAgrupamiento_->setMinimumWidth(LblAgrupamiento_->fontMetrics().horizontalAdvance(QStringLiteral("00,00")) + 8);
    g->addWidget(LblAgrupamiento_, fila, 2);
    imgAyudaAgrupamiento_ = Crear_ImgHelp(ayuda::kAgrupamiento, 11, f);
    g->addWidget(imgAyudaAgrupamiento_, fila, 3);
    ++fila;
}

void FrmBTPantallaCondiciones::Construir_Aire(QGridLayout* g, int& fila) {
    QWidget* f = Frame1_;
    g->addWidget(Leyenda(QStringLiteral("Temperatura ambiente"), f), fila, 0);
    cmbTemperatura_ = Lista(QStringLiteral("Combo1"), f);
    g->addWidget(cmbTemperatura_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("ºC"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kAmbiente, 1, f), fila, 3);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("El conductor y la canalización reciben radiación directa del sol"), f), fila,
                 0);
    chkSol_ = Casilla(QStringLiteral("Check1"), f);
    g->addWidget(chkSol_, fila, 1);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Longitud del conductor"), f), fila, 0);
    Text1_ = new QLineEdit(f);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMaxLength(8);
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("00000,000")) + 14);
    g->addWidget(Text1_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("metros"), f), fila, 2);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Cantidad de subconductores en paralelo por cada línea de fase"), f), fila, 0);
    cmbFase_ = Lista(QStringLiteral("Combo2"), f);
    g->addWidget(cmbFase_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("subconductores"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kLinea, 2, f), fila, 3);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Cantidad de subconductores en paralelo que conforman el neutro"), f), fila, 0);
    cmbNeutro_ = Lista(QStringLiteral("Combo3"), f);
    g->addWidget(cmbNeutro_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("subconductores"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kLinea, 3, f), fila, 3);
    ++fila;
}

void FrmBTPantallaCondiciones::Construir_Enterrado(QGridLayout* g, int& fila) {
    QWidget* f = Frame1_;
    g->addWidget(Leyenda(QStringLiteral("Temperatura del terreno"), f), fila, 0);
    cmbTemperatura_ = Lista(QStringLiteral("Combo1"), f);
    g->addWidget(cmbTemperatura_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("ºC"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kTerreno, 10, f), fila, 3);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Resistividad térmica del terreno"), f), fila, 0);
    cmbResistividad_ = Lista(QStringLiteral("Combo2"), f);
    g->addWidget(cmbResistividad_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("ºK m/W"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kTerreno, 5, f), fila, 3);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Longitud del conductor"), f), fila, 0);
    Text1_ = new QLineEdit(f);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMaxLength(8);
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("00000,000")) + 14);
    g->addWidget(Text1_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("metros"), f), fila, 2);
    ++fila;

    // The buried screen writes "linea" without an accent.
    g->addWidget(Leyenda(QStringLiteral("Cantidad de subconductores en paralelo por cada linea de fase"), f), fila, 0);
    cmbFase_ = Lista(QStringLiteral("Combo3"), f);
    g->addWidget(cmbFase_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("subconductores"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kLinea, 2, f), fila, 3);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Cantidad de subconductores en paralelo que conforman el neutro"), f), fila, 0);
    cmbNeutro_ = Lista(QStringLiteral("Combo4"), f);
    g->addWidget(cmbNeutro_, fila, 1);
    g->addWidget(Rotulo(QStringLiteral("subconductores"), f), fila, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kLinea, 3, f), fila, 3);
    ++fila;
}

void FrmBTPantallaCondiciones::Construir_Comunes_Fin(QGridLayout* g, int& fila) {
    QWidget* f = Frame1_;
    g->addWidget(
        Leyenda(QStringLiteral("Asignación de la línea según el reglamento de instalaciones en inmuebles de la AEA"),
                f),
        fila, 0, Qt::AlignTop);
    auto* opciones = new QVBoxLayout;
    opciones->setSpacing(0);
    Crear_Opciones(
        QStringLiteral("Option1"),
        {QStringLiteral("Línea principal"), QStringLiteral("Línea seccional"), QStringLiteral("Línea de circuito")}, f,
        opciones);
    g->addLayout(opciones, fila, 1, 1, 2);
    g->addWidget(Crear_ImgHelp(ayuda::kLinea, 4, f), fila, 3, Qt::AlignTop);
    ++fila;

    const bool aire = tendido_ == Tendido::Aire;
    if (aire) {
        Label14_ = Leyenda(QStringLiteral("Velocidad del viento"), f, QStringLiteral("Label14"));
        g->addWidget(Label14_, fila, 0);
        cmbViento_ = Lista(QStringLiteral("Combo4"), f);
        g->addWidget(cmbViento_, fila, 1);
        Label15_ = Rotulo(QStringLiteral("m/s"), f, QStringLiteral("Label15"));
        g->addWidget(Label15_, fila, 2);
        ++fila;
    }

    lblFactorH_ = Leyenda(QStringLiteral("Factor H"), f, aire ? QStringLiteral("Label16") : QStringLiteral("Label15"));
    if (!aire) Label15_ = lblFactorH_;
    g->addWidget(lblFactorH_, fila, 0);
    cmbFactorH_ = Lista(QStringLiteral("Combo5"), f);
    g->addWidget(cmbFactorH_, fila, 1);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Caída de tensión admisible"), f), fila, 0);
    imgCaida_ = new BotonImagen(QStringLiteral("INGRESAR"), QStringLiteral("btnIngresar.png"), f);
    imgCaida_->setObjectName(QStringLiteral("imgCaida"));
    connect(imgCaida_, &BotonImagen::clicked, this, &FrmBTPantallaCondiciones::imgCaida_Click);
    g->addWidget(imgCaida_, fila, 1, Qt::AlignLeft);
    ++fila;

    g->addWidget(Leyenda(QStringLiteral("Eficiencia energética"), f), fila, 0);
    chkEficiencia_ = Casilla(aire ? QStringLiteral("Check2") : QStringLiteral("Check1"), f);
    g->addWidget(chkEficiencia_, fila, 1);
    ++fila;
}

double& FrmBTPantallaCondiciones::dblText1(Tendido tendido) {
    static double aire = 0;
    static double enterrado = 0;
    return tendido == Tendido::Aire ? aire : enterrado;
}

// --- small helpers ----------------------------------------------------------------------------

bool FrmBTPantallaCondiciones::Cable_Exento() const {
    return Calculos::BT().strCableBT.left(3) == QLatin1String("PEE");
}

bool FrmBTPantallaCondiciones::Cable_Sin_Paralelos() const {
    const QString prefijo = Calculos::BT().strCableBT.left(3);
    return prefijo == QLatin1String("VNL") || prefijo == QLatin1String("NMB") || prefijo == QLatin1String("GMX") ||
           prefijo == QLatin1String("HDK");
}

bool& FrmBTPantallaCondiciones::Agrupamiento_Dado() const {
    auto& g = General::BT();
    return tendido_ == Tendido::Aire ? g.bolAgrupamientoTipo1BT : g.bolAgrupamientoTipo2BT;
}

bool& FrmBTPantallaCondiciones::Caida_Tension_Dada() const {
    auto& g = General::BT();
    return tendido_ == Tendido::Aire ? g.bolCaidaTensionTipo1BT : g.bolCaidaTensionTipo2BT;
}

QString FrmBTPantallaCondiciones::Desde() const {
    return tendido_ == Tendido::Aire ? QStringLiteral("Tipo1") : QStringLiteral("Tipo2");
}

// --- load -------------------------------------------------------------------------------------

void FrmBTPantallaCondiciones::Cargar_Combo1() {
    cmbTemperatura_->clear();
    QStringList items;
    if (tendido_ == Tendido::Aire) {
        for (int t = 10; t <= 80; t += 5) items << QString::number(t);
    } else {
        // The ground temperatures offer no 15.
        items << QStringLiteral("10");
        for (int t = 20; t <= 80; t += 5) items << QString::number(t);
    }
    cmbTemperatura_->addItems(items);
    cmbTemperatura_->setCurrentIndex(0);
}

void FrmBTPantallaCondiciones::Cargar_Combo_Resistividad() {
    // 1.0 to 3.0 K·m/W in the locale's form; no entry is selected here.
    cmbResistividad_->clear();
    const QString s = General::Separador_Decimal();
    for (const char* r : {"10", "15", "20", "25", "30"})
        cmbResistividad_->addItem(QChar::fromLatin1(r[0]) + s + QChar::fromLatin1(r[1]));
    cmbResistividad_->setCurrentIndex(-1);
}

void FrmBTPantallaCondiciones::Cargar_Combo_Viento() {
    cmbViento_->clear();
    cmbViento_->addItem(QStringLiteral("0"));
    cmbViento_->addItem(QStringLiteral("0") + General::Separador_Decimal() + QStringLiteral("6"));
    cmbViento_->setCurrentIndex(0);
}

void FrmBTPantallaCondiciones::Cargar_Combo_FactorH() {
    cmbFactorH_->clear();
    if (tendido_ == Tendido::Aire)
        cmbFactorH_->addItems({QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("1500")});
    else
        cmbFactorH_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")});
    cmbFactorH_->setCurrentIndex(0);
}

void FrmBTPantallaCondiciones::Cargar_Conductores(QComboBox* lista) {
    lista->clear();
    lista->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    lista->setCurrentIndex(0);
}

void FrmBTPantallaCondiciones::Preparar() {
    bolAgrupamientoAbierto_ = false;
    const auto& g = General::BT();
    const auto& v = Calculos::BT();
    lblFormaInstalacion_->setText(g.strFormaInstalacionBT);
    lblCable_->setText(g.strDescripcionCableBT);

    Cargar_Combo1();
    Cargar_Conductores(cmbFase_);
    Cargar_Conductores(cmbNeutro_);
    if (tendido_ == Tendido::Aire)
        Cargar_Combo_Viento();
    else
        Cargar_Combo_Resistividad();
    Cargar_Combo_FactorH();

    // Grouping: the conduit and tray methods settle their method in the
    // dialog, which is always offered for them; otherwise the cable database
    // says whether the calculation number has groupings.
    if (!Cable_Exento() && g.intAgrupamientoMultiple == 0)
        Consultar_Agrupamientos();
    else
        imgAgrupamiento_->setEnabled(true);

    if (Cable_Sin_Paralelos()) {
        Deshabilitar_Combo(cmbFase_);
        Deshabilitar_Combo(cmbNeutro_);
    }
    const QString& alimentacion = v.strAlimentacionBT;
    if (alimentacion == QLatin1String("CC2C") || alimentacion == QLatin1String("CA2C") ||
        alimentacion == QLatin1String("CA3C")) {
        Deshabilitar_Combo(cmbNeutro_);
    } else if (v.intFasesCableBT > 1) {
        // A four-wire supply on a cable of two or more cores: the neutral is a
        // core of the same cable.
        Deshabilitar_Combo(cmbNeutro_);
    }

    if (tendido_ == Tendido::Aire) {
        filaViento_ = v.bolPreensambladoBT;
        Label14_->setVisible(filaViento_);
        cmbViento_->setVisible(filaViento_);
        Label15_->setVisible(filaViento_);
    }
    filaFactorH_ = v.strNumeroCalculoBT == QLatin1String("4.1") || v.strNumeroCalculoBT == QLatin1String("4.3");
    lblFactorH_->setVisible(filaFactorH_);
    cmbFactorH_->setVisible(filaFactorH_);
}

void FrmBTPantallaCondiciones::Consultar_Agrupamientos() {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, QStringLiteral("Cables.mdb"));
    AccesoBD::Abrir_Recordset(cn, rs,
                              QStringLiteral("SELECT axc.IDAgrupamiento ") +
                                  QStringLiteral("FROM AgrupamientosXCalculo axc INNER JOIN Calculos_NEW cal ") +
                                  QStringLiteral("ON axc.IDCalculo = cal.IDCalculo ") +
                                  QStringLiteral("WHERE cal.cal_Numero = ?;"),
                              {AccesoBD::Valor(Calculos::BT().strNumeroCalculoBT)});
    // A query that cannot be run leaves the button enabled, as if there were
    // groupings.
    const bool fallo = !rs || !rs->isOpen();
    if (fallo || (!rs->bof() && !rs->eof())) {
        imgAgrupamiento_->setEnabled(true);
    } else {
        // No grouping for this calculation: the requirement is met.
        Agrupamiento_Dado() = true;
        LblAgrupamiento_->setVisible(false);
        imgAyudaAgrupamiento_->setVisible(false);
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
}

// --- restore ----------------------------------------------------------------------------------

void FrmBTPantallaCondiciones::Recuperar_Propios(Caso caso) {
    switch (caso) {
        case Caso::Defecto:
            Text1_->clear();
            break;
        case Caso::Guardado:
            Text1_->setText(General::Texto_Numero(dblText1(tendido_)));
            break;
        case Caso::Proyecto:
            if (Verificar_Datos_Agrupamiento()) {
                Formularios::EstadoPantalla& dialogo = Formularios::Pantalla(kAgrupamiento);
                dialogo.bolVisitado = false;
                dialogo.bolCargarBD = true;
                General::BT().bolAgrupamientoTipo1BT = true;
                General::BT().bolAgrupamientoTipo2BT = true;
            }
            if (Verificar_Datos_CaidaTension()) {
                Cargar_Datos_CaidaTension();
                General::BT().bolCaidaTensionTipo1BT = true;
                General::BT().bolCaidaTensionTipo2BT = true;
            } else {
                General::BT().bolCaidaTensionTipo1BT = false;
                General::BT().bolCaidaTensionTipo2BT = false;
                Formularios::EstadoPantalla& caida = Formularios::Pantalla(kCaida);
                caida.bolVisitado = false;
                caida.bolCargarBD = false;
            }
            break;
    }
    // Lists that the cable allows no parallel conductors in show the single
    // conductor they stand for.
    if (Cable_Sin_Paralelos()) {
        cmbFase_->setCurrentIndex(0);
        cmbNeutro_->setCurrentIndex(0);
    }
    // An enabled list never stays without a selection: it takes its
    // first-visit entry (a reopened calculation without the row, say).
    if (Formularios::EstadoPantalla* e = Estado()) {
        for (const Formularios::DefinicionValor& d : e->Definicion().valores) {
            if (d.tipo != Formularios::TipoValor::Lista || !d.defecto) continue;
            auto* lista = findChild<QComboBox*>(d.control);
            if (lista && lista->isEnabled() && lista->currentIndex() < 0 && *d.defecto < lista->count())
                lista->setCurrentIndex(*d.defecto);
        }
    }
}

bool FrmBTPantallaCondiciones::Verificar_Datos_Agrupamiento() const {
    return Hay_Filas_Guardadas(kAgrupamiento);
}

bool FrmBTPantallaCondiciones::Verificar_Datos_CaidaTension() const {
    return Hay_Filas_Guardadas(kCaida);
}

void FrmBTPantallaCondiciones::Cargar_Datos_CaidaTension() {
    const auto filas = Filas_Guardadas(kCaida);

    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();
    for (const auto& [dato, valor] : filas) {
        // A value that is no number leaves the global as it was, and the
        // engine receives that earlier value.
        bool ok = false;
        const double n = General::Leer_Numero_Guardado(valor, &ok);
        const bool numero = ok && std::isfinite(n);
        if (dato == QLatin1String("Text1")) {
            if (numero) v.dblCaidaTensionBT = n;
            if (m) m->put_DUL(static_cast<float>(v.dblCaidaTensionBT));
        } else if (dato == QLatin1String("Text2")) {
            if (numero) v.dblCaidaTensionArranqueBT = n;
            if (m) m->put_DUAR(static_cast<float>(v.dblCaidaTensionArranqueBT));
        }
    }
}

// --- buttons ----------------------------------------------------------------------------------

void FrmBTPantallaCondiciones::imgAgrupamiento_Click() {
    if (!imgAgrupamiento_->isEnabled()) return;
    if (Cable_Exento()) {
        msg::Mostrar(QStringLiteral("El Agrupamiento de Cables no es de aplicación en esta configuración."),
                     msg::Icono::Informacion, msg::kTitulo, msg::Botones::Aceptar);
        return;
    }
    asistente::Objeto_Pantalla(kAgrupamiento).strDesde = Desde();
    asistente::Mostrar(kAgrupamiento);
    bolAgrupamientoAbierto_ = true;
}

void FrmBTPantallaCondiciones::imgCaida_Click() {
    asistente::Objeto_Pantalla(kCaida).strDesde = Desde();
    asistente::Mostrar(kCaida);
}

void FrmBTPantallaCondiciones::imgSiguiente_Click() {
    // The grouping is offered once per visit before anything else.
    if (!bolAgrupamientoAbierto_) {
        bolAgrupamientoAbierto_ = !imgAgrupamiento_->isEnabled();
        if (!bolAgrupamientoAbierto_) {
            if (Cable_Exento()) {
                bolAgrupamientoAbierto_ = true;
            } else {
                imgAgrupamiento_Click();
                return;
            }
        }
    }
    PantallaAsistente::imgSiguiente_Click();
}

void FrmBTPantallaCondiciones::Comprobar(QString& mensajes) {
    if (!Cable_Exento() && !Agrupamiento_Dado())
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese los datos de agrupamiento."));
    const QString texto = Text1_->text();
    if (texto.isEmpty()) {
        // The screen for cables in air writes this one without a full stop.
        Agregar_Mensaje(mensajes, tendido_ == Tendido::Aire ? QStringLiteral("Ingrese la longitud del conductor")
                                                            : QStringLiteral("Ingrese la longitud del conductor."));
    } else {
        const auto longitud = General::Numero_Guardado(texto);
        if (!longitud || *longitud <= 0)
            Agregar_Mensaje(mensajes, QStringLiteral("La longitud del conductor debe ser un valor mayor a 0."));
    }
    if (!Caida_Tension_Dada()) Agregar_Mensaje(mensajes, QStringLiteral("Ingrese los datos para la caída de tensión."));
}

void FrmBTPantallaCondiciones::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // ticks, list indices and the option
    if (!Text1_->text().isEmpty())
        if (const auto v = General::Numero_Guardado(Text1_->text())) dblText1(tendido_) = *v;
}

void FrmBTPantallaCondiciones::Tomar_Datos() {
    auto& v = Calculos::BT();
    _Cls_Calc* m = Motor();

    if (tendido_ == Tendido::Aire) {
        if (const auto t = General::Entero16_Guardado(cmbTemperatura_->currentText())) {
            v.intTemperaturaAmbienteBT = *t;
            if (m) m->put_TAMB(*t);
        }
        v.bolSolBT = chkSol_->isChecked();
        if (m) m->put_SOL(v.bolSolBT ? SI : NO);
    } else {
        if (const auto t = General::Numero_Guardado(cmbTemperatura_->currentText())) {
            v.dblTemperaturaTerrenoBT = *t;
            if (const auto r = General::Entero16(*t); r && m) m->put_TTER(*r);
        }
        if (const auto r = General::Numero_Guardado(cmbResistividad_->currentText()))
            if (const auto rter = General::Entero16(*r * 100)) {
                v.intResistividadTerrenoBT = *rter;
                if (m) m->put_RTER(*rter);
            }
    }

    if (!Text1_->text().isEmpty())
        if (const auto l = General::Numero_Guardado(Text1_->text())) {
            v.dblLongitudBT = *l;
            if (m) m->put_LCON(static_cast<float>(*l));
        }

    if (Cable_Sin_Paralelos()) {
        // Wires and cords: one conductor per phase and in the neutral.
        v.intConductoresFaseBT = 1;
        v.intConductoresNeutroBT = 1;
        if (m) {
            m->put_NCSL(1);
            m->put_NCSN(1);
        }
    } else {
        if (cmbFase_->isEnabled())
            if (const auto n = General::Entero16_Guardado(cmbFase_->currentText())) {
                v.intConductoresFaseBT = *n;
                if (m) m->put_NCSL(*n);
            }
        if (cmbNeutro_->isEnabled()) {
            if (const auto n = General::Entero16_Guardado(cmbNeutro_->currentText())) {
                v.intConductoresNeutroBT = *n;
                if (m) m->put_NCSN(*n);
            }
        } else if (v.intFasesCableBT >= 2) {
            // The neutral is a core of each parallel cable.
            v.intConductoresNeutroBT = v.intConductoresFaseBT;
            if (m) m->put_NCSN(v.intConductoresNeutroBT);
        }
    }

    static constexpr std::int32_t kAsignacion[] = {LLP, LLS, LLC};
    const int opcion = Estado() ? Estado()->Valor(QStringLiteral("Option1")) : 0;
    if (opcion >= 0 && opcion <= 2 && m) m->put_AsignacionLinea(kAsignacion[opcion]);

    if (filaFactorH_)
        if (const auto h = General::Entero16_Guardado(cmbFactorH_->currentText())) {
            v.intFactorHBT = *h;
            if (m) m->put_H(static_cast<float>(*h));
        }
    if (filaViento_)
        if (const auto w = General::Numero_Guardado(cmbViento_->currentText())) {
            v.dblVelocidadVientoBT = *w;
            if (m) m->put_VEVI(static_cast<float>(*w));
        }

    General::BT().bolEficienciaEnergeticaBT = chkEficiencia_->isChecked();
}

// --- routes -----------------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmBTPantallaCondiciones::Rutas_Siguientes() const {
    const auto& g = General::BT();
    QString despues = QStringLiteral("frmBTPantallaPreciosCables");
    if (g.bolCalculoMecanicoBT)
        despues = QStringLiteral("frmBTPantalla24");
    else if (g.bolEficienciaEnergeticaBT)
        despues = QStringLiteral("frmBTPantalla23");
    return {Hacia(kSeccion, despues)};
}

QStringList FrmBTPantallaCondiciones::Anteriores() const {
    return {kCarga};
}

void FrmBTPantallaCondiciones::Avanzar() {
    PantallaAsistente::Avanzar();
    // The buried screen names the screen of the laying kind as the section
    // result's previous screen.
    if (tendido_ == Tendido::Enterrado && asistente::Cargada(Nombre()) != this &&
        General::BT().strTipoTendidoBT == QLatin1String("Tipo1") && asistente::Cargada(kSeccion))
        asistente::Objeto_Pantalla(kSeccion).strfrmAnterior = kAire;
}
