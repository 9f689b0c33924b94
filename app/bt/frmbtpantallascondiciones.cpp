/*
 * Asks for the installation conditions of a low-voltage cable, in air or buried, with one class
 * that builds a different set of rows for each kind of laying. Preparar fills the lists and works
 * out from the cable and supply which questions apply, Recuperar_Propios puts back the answers,
 * and Tomar_Datos hands them to the calculation variables and the engine. The flags set by
 * Preparar in datos_ govern the later steps, so it must run before them. Grouping and voltage drop
 * are answered in dialogs of their own, and shared flags tell this screen whether that has been
 * done.
 */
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
#include "caidatensionadmisible.h"
#include "camposnumericos.h"
#include "filascondiciones.h"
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

// One screen name for each kind of laying, both built on the class in this file.
const bool registrada19 = asistente::Registrar_Pantalla(kAire, [] { return new FrmBTPantalla19; });
const bool registrada20 = asistente::Registrar_Pantalla(kEnterrado, [] { return new FrmBTPantalla20; });

const QString kMascaraLongitud = QStringLiteral("####0.00");

// Rows of captions at least 200 pixels wide, lists as wide as their
// longest entry, help icons titled with their topic, header texts that can
// be selected.
const condiciones::Estilo kEstilo{
    .anchoLeyenda = 200, .alineacion = {}, .listaAjustada = true, .tituloAyuda = true, .recuadroSeleccionable = true};

}  // namespace

// --- building the screen ---------------------------------------------------------------------

FrmBTPantallaCondiciones::FrmBTPantallaCondiciones(Tendido tendido)
    : PantallaAsistente({tendido == Tendido::Aire ? kAire : kEnterrado, Nivel::BT, Tipo::Paso,
                         QStringLiteral("Elección de la configuración"), /*guardarAlSalir=*/true}),
      tendido_(tendido),
      agrupamiento_(
          Nivel::BT, Calculos::objCalculoBT,
          tendido == Tendido::Aire ? General::BT().bolAgrupamientoTipo1BT : General::BT().bolAgrupamientoTipo2BT,
          [this] { return Clave_Agrupamiento(); }) {
    (void)registrada19;
    (void)registrada20;
    const condiciones::Marco marco = condiciones::Crear_Marco(Contenido(), font(), kEstilo);
    Frame1_ = marco.frame;
    lblFormaInstalacion_ = marco.forma;
    lblCable_ = marco.cable;

    // Rows appear in the order in which they are added, so the sequence of the three Construir
    // calls is the layout: common start, rows of the laying kind, common end.
    condiciones::Filas filas(marco.filas, Frame1_, kEstilo);
    Construir_Comunes_Inicio(filas);
    if (tendido_ == Tendido::Aire)
        Construir_Aire(filas);
    else
        Construir_Enterrado(filas);
    Construir_Comunes_Fin(filas);
    condiciones::Cerrar_Marco(marco, Disposicion());

    // Written at every click and not just on leaving, because Rutas_Siguientes reads this flag to
    // choose the way on. The box must already exist, so this follows Construir_Comunes_Fin.
    connect(chkEficiencia_, &QCheckBox::toggled, this,
            [](bool marcada) { General::BT().bolEficienciaEnergeticaBT = marcada; });

    // The length box: an empty box stays empty when it gets the focus and
    // becomes zero when it is left.
    campos::Numero_Sin_Normalizar(Text1_, 5, kMascaraLongitud);
}

void FrmBTPantallaCondiciones::Construir_Comunes_Inicio(condiciones::Filas& filas) {
    filas.Leyenda(QStringLiteral("Agrupamiento..."));
    // Starts disabled; Preparar later has agrupamiento_, which holds this button among its
    // controls, settle the matter for the cable at hand.
    imgAgrupamiento_ = condiciones::Boton_Ingresar(QStringLiteral("imgAgrupamiento"), Frame1_);
    imgAgrupamiento_->setEnabled(false);
    connect(imgAgrupamiento_, &BotonImagen::clicked, this, &FrmBTPantallaCondiciones::imgAgrupamiento_Click);
    filas.Entrada(imgAgrupamiento_, Qt::AlignLeft);
    LblAgrupamiento_ = condiciones::Factor_Agrupamiento(Frame1_);
    filas.Poner(LblAgrupamiento_, 2);
    imgAyudaAgrupamiento_ = filas.Ayuda(ayuda::kAgrupamiento, 11);
    filas.Fin();
    // Handed over once all three exist; from here on agrupamiento_ has the button, the factor
    // label and the help icon to work with.
    agrupamiento_.Controles(imgAgrupamiento_, LblAgrupamiento_, imgAyudaAgrupamiento_);
}

void FrmBTPantallaCondiciones::Construir_Aire(condiciones::Filas& filas) {
    filas.Leyenda(QStringLiteral("Temperatura ambiente"));
    // The object names are more than labels: Recuperar_Propios finds the lists by the control
    // names in the screen's definition, so renaming one cuts it off from its default.
    cmbTemperatura_ = condiciones::Lista(QStringLiteral("Combo1"), Frame1_, kEstilo);
    filas.Completar(cmbTemperatura_, QStringLiteral("ºC"), ayuda::kAmbiente, 1);

    filas.Leyenda(QStringLiteral("El conductor y la canalización reciben radiación directa del sol"));
    chkSol_ = condiciones::Casilla(QStringLiteral("Check1"), Frame1_);
    // The row is kept so that Preparar can switch it as a whole, and not just the box.
    filaSol_ = filas.Completar(chkSol_);

    Construir_Longitud_Conductores(filas,
                                   QStringLiteral("Cantidad de subconductores en paralelo por cada línea de fase"),
                                   QStringLiteral("Combo2"), QStringLiteral("Combo3"));
}

void FrmBTPantallaCondiciones::Construir_Enterrado(condiciones::Filas& filas) {
    filas.Leyenda(QStringLiteral("Temperatura del terreno"));
    cmbTemperatura_ = condiciones::Lista(QStringLiteral("Combo1"), Frame1_, kEstilo);
    filas.Completar(cmbTemperatura_, QStringLiteral("ºC"), ayuda::kTerreno, 10);

    filas.Leyenda(QStringLiteral("Resistividad térmica del terreno"));
    // Combo2 is the resistivity here but the phase conductors in the air screen. The later lists
    // therefore move up by one, and their names are passed in as arguments below.
    cmbResistividad_ = condiciones::Lista(QStringLiteral("Combo2"), Frame1_, kEstilo);
    filas.Completar(cmbResistividad_, QStringLiteral("ºK m/W"), ayuda::kTerreno, 5);

    // The buried screen writes "linea" without an accent.
    Construir_Longitud_Conductores(filas,
                                   QStringLiteral("Cantidad de subconductores en paralelo por cada linea de fase"),
                                   QStringLiteral("Combo3"), QStringLiteral("Combo4"));
}

// Adds the three rows both kinds share. The caller gives the phase caption and the two list names
// because those differ between the screens.
void FrmBTPantallaCondiciones::Construir_Longitud_Conductores(condiciones::Filas& filas, const QString& leyendaFase,
                                                              const QString& listaFase, const QString& listaNeutro) {
    filas.Leyenda(QStringLiteral("Longitud del conductor"));
    Text1_ = new QLineEdit(Frame1_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    // Eight characters are the full width of the length mask: five digits, the separator and two
    // decimals, as in 12345.67.
    Text1_->setMaxLength(8);
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("00000,000")) + 14);
    filas.Completar(Text1_, QStringLiteral("metros"));

    filas.Leyenda(leyendaFase);
    cmbFase_ = condiciones::Lista(listaFase, Frame1_, kEstilo);
    filas.Completar(cmbFase_, QStringLiteral("subconductores"), ayuda::kLinea, 2);

    filas.Leyenda(QStringLiteral("Cantidad de subconductores en paralelo que conforman el neutro"));
    cmbNeutro_ = condiciones::Lista(listaNeutro, Frame1_, kEstilo);
    filas.Completar(cmbNeutro_, QStringLiteral("subconductores"), ayuda::kLinea, 3);
}

void FrmBTPantallaCondiciones::Construir_Comunes_Fin(condiciones::Filas& filas) {
    filas.Leyenda(QStringLiteral("Asignación de la línea según el reglamento de instalaciones en inmuebles de la AEA"),
                  QString(), Qt::AlignTop);
    auto* opciones = new QVBoxLayout;
    opciones->setSpacing(0);
    // The group name is also the key under which Leer_Respuestas reads the choice back from the
    // screen's record.
    Crear_Opciones(
        QStringLiteral("Option1"),
        {QStringLiteral("Línea principal"), QStringLiteral("Línea seccional"), QStringLiteral("Línea de circuito")},
        Frame1_, opciones);
    filas.Poner(opciones, 1, 2);
    filas.Ayuda(ayuda::kLinea, 4, Qt::AlignTop);
    filas.Fin();

    const bool aire = tendido_ == Tendido::Aire;
    // Only the air screen has a wind row; in the buried one cmbViento_ and Label14_ stay unset, so
    // code that uses them must check the kind of laying first.
    if (aire) {
        Label14_ = filas.Leyenda(QStringLiteral("Velocidad del viento"), QStringLiteral("Label14"));
        cmbViento_ = condiciones::Lista(QStringLiteral("Combo4"), Frame1_, kEstilo);
        filas.Entrada(cmbViento_);
        Label15_ = filas.Unidad(QStringLiteral("m/s"), QStringLiteral("Label15"));
        filas.Fin();
    }

    lblFactorH_ =
        filas.Leyenda(QStringLiteral("Factor H"), aire ? QStringLiteral("Label16") : QStringLiteral("Label15"));
    // In the buried screen Label15 is the caption of factor H, while in the air screen it is the
    // m/s unit. Label15_ therefore means a different label in each.
    if (!aire) Label15_ = lblFactorH_;
    cmbFactorH_ = condiciones::Lista(QStringLiteral("Combo5"), Frame1_, kEstilo);
    filas.Completar(cmbFactorH_);

    filas.Leyenda(QStringLiteral("Caída de tensión admisible"));
    imgCaida_ = condiciones::Boton_Ingresar(QStringLiteral("imgCaida"), Frame1_);
    connect(imgCaida_, &BotonImagen::clicked, this, &FrmBTPantallaCondiciones::imgCaida_Click);
    filas.Entrada(imgCaida_, Qt::AlignLeft);
    filas.Fin();

    filas.Leyenda(QStringLiteral("Eficiencia energética"));
    // Check1 is already the sun box in the air screen, so this box is Check2 there and Check1 only
    // when buried.
    chkEficiencia_ = condiciones::Casilla(aire ? QStringLiteral("Check2") : QStringLiteral("Check1"), Frame1_);
    filas.Completar(chkEficiencia_);
}

// Returns a reference into the calculation record, so the length outlives the window. Each kind
// has its own, and a length typed for air does not turn up in the buried screen.
std::optional<double>& FrmBTPantallaCondiciones::dblText1(Tendido tendido) {
    Guardados::BT& g = Calculos::BT().guardados;
    return tendido == Tendido::Aire ? g.longitudAire : g.longitudEnterrado;
}

// --- small helpers ----------------------------------------------------------------------------

bool FrmBTPantallaCondiciones::Cable_Exento() const {
    // Looks at the first three characters only: any code that begins with PEE matches, and an
    // empty or shorter one does not.
    return Calculos::BT().strCableBT.left(3) == QLatin1String("PEE");
}

// For these prefixes Preparar disables both conductor lists and Recuperar_Propios sets them to
// their first entry.
bool FrmBTPantallaCondiciones::Cable_Sin_Paralelos() const {
    const QString prefijo = Calculos::BT().strCableBT.left(3);
    return prefijo == QLatin1String("VNL") || prefijo == QLatin1String("NMB") || prefijo == QLatin1String("GMX") ||
           prefijo == QLatin1String("HDK");
}

// Gives the shared flag itself, not a copy, and picks the one for this kind of laying.
bool& FrmBTPantallaCondiciones::Caida_Tension_Dada() const {
    auto& g = General::BT();
    return tendido_ == Tendido::Aire ? g.bolCaidaTensionTipo1BT : g.bolCaidaTensionTipo2BT;
}

// Tells the grouping and voltage-drop dialogs which kind of laying opened them.
QString FrmBTPantallaCondiciones::Desde() const {
    return tendido_ == Tendido::Aire ? QStringLiteral("Tipo1") : QStringLiteral("Tipo2");
}

// The combination a grouping answer belongs to. The constructor passes it as a function, so
// agrupamiento_ gets the values current at the moment it asks, not those from when the screen was
// built.
ClaveAgrupamiento FrmBTPantallaCondiciones::Clave_Agrupamiento() const {
    const auto& v = Calculos::BT();
    return {v.strNumeroCalculoBT, v.strCableBT, v.strAlimentacionBT, General::BT().intAgrupamientoMultiple};
}

// --- load -------------------------------------------------------------------------------------

void FrmBTPantallaCondiciones::Cargar_Combo1() {
    // The closing 0 preselects the first entry, so the list has a valid choice even before
    // anything is restored.
    condiciones::Cargar_Lista(
        cmbTemperatura_,
        tendido_ == Tendido::Aire ? condiciones::Temperaturas_Ambiente() : condiciones::Temperaturas_Terreno(), 0);
}

// If the restore brings no choice either, the loop at the end of Recuperar_Propios picks the
// default entry, provided the definition has one.
void FrmBTPantallaCondiciones::Cargar_Combo_Resistividad() {
    // 1.0 to 3.0 K·m/W in the locale's form; no entry is selected here.
    condiciones::Cargar_Lista(cmbResistividad_, condiciones::Decimas(condiciones::kResistividadesBT), -1);
}

void FrmBTPantallaCondiciones::Cargar_Combo_Viento() {
    condiciones::Cargar_Lista(cmbViento_, QStringList{QStringLiteral("0")} + condiciones::Decimas({"06"}), 0);
}

void FrmBTPantallaCondiciones::Cargar_Combo_FactorH() {
    condiciones::Cargar_Lista(cmbFactorH_,
                              tendido_ == Tendido::Aire
                                  ? condiciones::Entradas(condiciones::kValoresH)
                                  : QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")},
                              0);
}

void FrmBTPantallaCondiciones::Preparar() {
    // Comes before the choice between Consultar and Ofrecer below, which settles the grouping for
    // this visit.
    agrupamiento_.Empezar();
    const auto& g = General::BT();
    const auto& v = Calculos::BT();
    lblFormaInstalacion_->setText(g.strFormaInstalacionBT);
    lblCable_->setText(g.strDescripcionCableBT);

    Cargar_Combo1();
    condiciones::Cargar_Lista(cmbFase_, condiciones::Conductores(), 0);
    condiciones::Cargar_Lista(cmbNeutro_, condiciones::Conductores(), 0);
    if (tendido_ == Tendido::Aire)
        Cargar_Combo_Viento();
    else
        Cargar_Combo_Resistividad();
    Cargar_Combo_FactorH();

    // Grouping: the conduit and tray methods settle their method in the
    // dialog, which is always offered for them; otherwise the cable database
    // says whether the calculation number has groupings.
    if (!Cable_Exento() && g.intAgrupamientoMultiple == 0)
        agrupamiento_.Consultar(v.strNumeroCalculoBT);
    else
        agrupamiento_.Ofrecer();

    // A fresh record at each load, so no flag from an earlier cable survives. The tests below then
    // turn off what this cable and supply do not ask.
    datos_ = condiciones::DatosBT{};
    datos_.aire = tendido_ == Tendido::Aire;
    datos_.sinParalelos = Cable_Sin_Paralelos();
    if (datos_.sinParalelos) {
        Deshabilitar_Combo(cmbFase_);
        Deshabilitar_Combo(cmbNeutro_);
        datos_.neutroPedido = false;
    }
    // With one of these three supply codes the neutral list is off whatever the cable; any other
    // supply goes on to the core count. A single-core cable then keeps the list enabled, unless
    // its prefix has already disabled it above.
    const QString& alimentacion = v.strAlimentacionBT;
    if (alimentacion == QLatin1String("CC2C") || alimentacion == QLatin1String("CA2C") ||
        alimentacion == QLatin1String("CA3C")) {
        Deshabilitar_Combo(cmbNeutro_);
        datos_.neutroPedido = false;
    } else if (v.intFasesCableBT > 1) {
        // A four-wire supply on a cable of two or more cores: the neutral is a
        // core of the same cable.
        Deshabilitar_Combo(cmbNeutro_);
        datos_.neutroPedido = false;
    }

    if (tendido_ == Tendido::Aire) {
        // Without a bundled cable the wind row is hidden rather than greyed, and the flag lets the
        // hand-over know that it was not asked.
        datos_.vientoPedido = v.bolPreensambladoBT;
        Label14_->setVisible(datos_.vientoPedido);
        cmbViento_->setVisible(datos_.vientoPedido);
        Label15_->setVisible(datos_.vientoPedido);
    }
    // Only the methods with a solar factor (the bundle and the service
    // drops) ask the sun and its radiation H: for every other method the sun
    // changes no figure.
    datos_.solPedido = Calculos::Calculo_Con_Sol(v.strNumeroCalculoBT);
    lblFactorH_->setVisible(datos_.solPedido);
    cmbFactorH_->setVisible(datos_.solPedido);
    // The buried screen has no sun box, hence the test for null here and wherever the box is used.
    if (chkSol_) {
        filaSol_.Habilitar(datos_.solPedido);
        // Disabling a box does not untick it, and Leer_Respuestas would still read the tick as an
        // answer.
        if (!datos_.solPedido) chkSol_->setChecked(false);
    }
}

// --- restore ----------------------------------------------------------------------------------

void FrmBTPantallaCondiciones::Recuperar_Propios(Caso caso) {
    // Told only whether the answers are those kept in this session; a first visit and a reopened
    // project both pass false.
    agrupamiento_.Recuperar(caso == Caso::Guardado);
    switch (caso) {
        case Caso::Defecto:
            // The kept length is none on a first visit: only leaving this
            // screen keeps one, and that marks it visited until a new
            // calculation replaces the record.
            Text1_->clear();
            break;
        case Caso::Guardado:
            // The kept length belongs to this kind of laying alone and appears as a plain number,
            // without the two-decimal mask.
            Text1_->setText(General::Texto_Numero(dblText1(tendido_)));
            break;
        case Caso::Proyecto:
            // Without saved grouping rows nothing changes here, unlike the voltage drop below,
            // which is reset.
            if (Verificar_Datos_Agrupamiento()) {
                Formularios::EstadoPantalla& dialogo = Formularios::Pantalla(kAgrupamiento);
                // Not visited but marked for loading: the rows are left for the dialog to read
                // when it opens.
                dialogo.bolVisitado = false;
                dialogo.bolCargarBD = true;
                // Both kinds are marked as answered, not just this screen's, so the grouping also
                // counts as given if the user changes the laying.
                General::BT().bolAgrupamientoTipo1BT = true;
                General::BT().bolAgrupamientoTipo2BT = true;
            }
            if (Verificar_Datos_CaidaTension()) {
                // The voltage-drop values are taken at once, since the calculation needs them even
                // if the dialog is never opened.
                Cargar_Datos_CaidaTension();
                General::BT().bolCaidaTensionTipo1BT = true;
                General::BT().bolCaidaTensionTipo2BT = true;
            } else {
                // With no saved rows Comprobar will ask for the voltage drop, and the dialog is
                // set neither as visited nor as having rows to load.
                General::BT().bolCaidaTensionTipo1BT = false;
                General::BT().bolCaidaTensionTipo2BT = false;
                Formularios::EstadoPantalla& caida = Formularios::Pantalla(kCaida);
                caida.bolVisitado = false;
                caida.bolCargarBD = false;
            }
            break;
    }
    // A sun tick kept or saved where the method takes no solar factor was
    // never part of the figures: it shows clear.
    if (chkSol_ && !datos_.solPedido) chkSol_->setChecked(false);
    // Lists that the cable allows no parallel conductors in show the single
    // conductor they stand for.
    if (Cable_Sin_Paralelos()) {
        // Comes after the restore on purpose: an index kept from another cable would otherwise
        // stay visible in a list the user cannot change.
        cmbFase_->setCurrentIndex(0);
        cmbNeutro_->setCurrentIndex(0);
    }
    // An enabled list never stays without a selection: it takes its
    // first-visit entry (a reopened calculation without the row, say).
    if (Formularios::EstadoPantalla* e = Estado()) {
        // Goes through the screen's own definition, so a list added there with a default is
        // covered without a change here.
        for (const Formularios::DefinicionValor& d : e->Definicion().valores) {
            if (d.tipo != Formularios::TipoValor::Lista || !d.defecto) continue;
            auto* lista = findChild<QComboBox*>(d.control);
            // The default must exist in the list: with three entries, index 2 is accepted and
            // index 3 is passed over. Disabled lists are left as they are.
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
    auto& v = Calculos::BT();
    // Uses the dialog's own static function for its rows, so they are applied without opening it.
    PantallaCaidaTensionAdmisible::Aplicar_Guardadas(Filas_Guardadas(kCaida), v.dblCaidaTensionBT,
                                                     v.dblCaidaTensionArranqueBT, Motor());
}

// --- buttons ----------------------------------------------------------------------------------

void FrmBTPantallaCondiciones::imgAgrupamiento_Click() {
    // Siguiente calls this method directly, so the button's state has to be checked here and not
    // left to the click.
    if (!imgAgrupamiento_->isEnabled()) return;
    if (Cable_Exento()) {
        msg::Mostrar(QStringLiteral("El Agrupamiento de Cables no es de aplicación en esta configuración."),
                     msg::Icono::Informacion, msg::kTitulo, msg::Botones::Aceptar);
        return;
    }
    // The origin is set before the dialog is shown, so it is already there when the dialog opens.
    asistente::Objeto_Pantalla(kAgrupamiento).strDesde = Desde();
    asistente::Mostrar(kAgrupamiento);
    // From now on Siguiente no longer opens the dialog by itself; a grouping still lacking is
    // caught by Comprobar.
    agrupamiento_.Marcar_Ofrecido();
}

void FrmBTPantallaCondiciones::imgCaida_Click() {
    asistente::Objeto_Pantalla(kCaida).strDesde = Desde();
    asistente::Mostrar(kCaida);
}

void FrmBTPantallaCondiciones::imgSiguiente_Click() {
    // The grouping is offered once per visit before anything else, until it
    // has been accepted; an exempt cable is never asked it.
    if (agrupamiento_.Por_Ofrecer()) {
        if (Cable_Exento()) {
            // Marked without showing a message, so the same press of Siguiente goes on to the
            // checks.
            agrupamiento_.Marcar_Ofrecido();
        } else {
            imgAgrupamiento_Click();
            // This press ends with the dialog; moving on takes another one.
            return;
        }
    }
    PantallaAsistente::imgSiguiente_Click();
}

// Gathers every complaint instead of stopping at the first, each with the control it concerns.
void FrmBTPantallaCondiciones::Comprobar(QString& mensajes) {
    if (!Cable_Exento() && agrupamiento_.Falta())
        Agregar_Mensaje(mensajes, agrupamiento::kIngreseDatos, imgAgrupamiento_);
    const QString texto = Text1_->text();
    if (texto.isEmpty()) {
        // The screen for cables in air writes this one without a full stop.
        Agregar_Mensaje(mensajes,
                        tendido_ == Tendido::Aire ? QStringLiteral("Ingrese la longitud del conductor")
                                                  : QStringLiteral("Ingrese la longitud del conductor."),
                        Text1_);
    } else {
        // A text that gives no number and a number of zero or less get the same message: 0 and -3
        // are refused, 0.5 passes.
        const auto longitud = General::Numero_Guardado(texto);
        if (!longitud || *longitud <= 0)
            Agregar_Mensaje(mensajes, QStringLiteral("La longitud del conductor debe ser un valor mayor a 0."), Text1_);
    }
    if (!Caida_Tension_Dada())
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese los datos para la caída de tensión."), imgCaida_);
}

void FrmBTPantallaCondiciones::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // ticks, list indices and the option
    // A box left empty is kept empty.
    dblText1(tendido_) = General::Numero_Guardado(Text1_->text());
    // The grouping is kept together with the rest; Recuperar_Propios asks for it back when the
    // screen returns to its kept answers.
    agrupamiento_.Guardar();
}

// Fills only the answers and leaves the flags set by Preparar alone. A control that this kind of
// laying lacks gives false or an empty text.
void FrmBTPantallaCondiciones::Leer_Respuestas() {
    datos_.temperatura = cmbTemperatura_->currentText();
    datos_.sol = chkSol_ && chkSol_->isChecked();
    datos_.resistividad = cmbResistividad_ ? cmbResistividad_->currentText() : QString();
    datos_.longitud = Text1_->text();
    datos_.fase = cmbFase_->currentText();
    datos_.neutro = cmbNeutro_->currentText();
    // Read from the screen's record and not from the buttons; without a record the assignment
    // counts as 0.
    datos_.asignacion = Estado() ? Estado()->Valor(QStringLiteral("Option1")) : 0;
    datos_.factorH = cmbFactorH_->currentText();
    datos_.viento = cmbViento_ ? cmbViento_->currentText() : QString();
}

void FrmBTPantallaCondiciones::Tomar_Datos() {
    // The answers must be read first, because Entregar works from datos_ and not from the
    // controls.
    Leer_Respuestas();
    condiciones::Entregar(datos_, Calculos::BT(), Motor());
    General::BT().bolEficienciaEnergeticaBT = chkEficiencia_->isChecked();
}

// --- routes -----------------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmBTPantallaCondiciones::Rutas_Siguientes() const {
    const auto& g = General::BT();
    // The section result is the next screen in any case; this picks the one after it. Mechanical
    // inputs come before efficiency and efficiency before prices, so with both flags set the name
    // is frmBTPantalla24.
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
    // The base moves first, and the test below relies on it: if this screen is still the loaded
    // one, the move did not happen and the section result keeps its previous name. That screen
    // must be loaded as well before its name is replaced.
    PantallaAsistente::Avanzar();
    // The buried screen names the screen of the laying kind as the section
    // result's previous screen.
    if (tendido_ == Tendido::Enterrado && asistente::Cargada(Nombre()) != this &&
        General::BT().strTipoTendidoBT == QLatin1String("Tipo1") && asistente::Cargada(kSeccion))
        asistente::Objeto_Pantalla(kSeccion).strfrmAnterior = kAire;
}
