/*
 * Collects the installation conditions of the circuit and hands them over as one record, datos_.
 * The calculation number, strNumeroCalculoMT, rules the screen: Preparar derives from it what the
 * method takes and hides or disables rows, and Recuperar_Propios then restores the answers with
 * the help of those flags. On the way out Comprobar checks the entries, and Tomar_Datos reads them
 * into the same record and delivers it to the calculation and the engine. Grouping and admissible
 * drop have dialogs of their own; agrupamiento_ follows the first, and bolCaidaTensionMT tells
 * whether the second has been answered.
 */
#include "frmmtpantalla09.h"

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
#include "filascondiciones.h"
#include "modcontexthelp.h"

namespace {

const QString kPantalla = QStringLiteral("frmMTPantalla09");
const QString kCarga = QStringLiteral("frmMTPantalla07");
const QString kSeccion = QStringLiteral("frmMTPantallaCalculoSeccion");
const QString kPrecios = QStringLiteral("frmMTPantalla12");
// This name and the next serve twice: to open the dialog and as the key of its kept state and
// saved rows.
const QString kAgrupamiento = QStringLiteral("frmMTPantallaAgrupamiento");
const QString kCaida = QStringLiteral("frmMTPantallaCaidaTensionAdmisible");

const bool registrada = asistente::Registrar_Pantalla(kPantalla, [] { return new FrmMTPantalla09; });

// Rows of captions at least 260 pixels wide, entries at the left of their
// cells; lists of a fixed least width, help icons that show "?" when
// pointed at, header texts that cannot be selected.
const condiciones::Estilo kEstilo{.anchoLeyenda = 260,
                                  .alineacion = Qt::AlignLeft,
                                  .listaAjustada = false,
                                  .tituloAyuda = false,
                                  .recuadroSeleccionable = false};

}  // namespace

// --- building the screen ---------------------------------------------------------------------

FrmMTPantalla09::FrmMTPantalla09()
    : PantallaAsistente({kPantalla, Nivel::MT, Tipo::Paso, QStringLiteral("Elección de la configuración"),
                         /*guardarAlSalir=*/true}),
      agrupamiento_(Nivel::MT, Calculos::objCalculoMT, General::MT().bolAgrupamientoMT, &Clave_Agrupamiento) {
    (void)registrada;
    const condiciones::Marco marco = condiciones::Crear_Marco(Contenido(), font(), kEstilo);
    // The two header labels are kept because Preparar writes the installation form and the cable
    // into them at each load.
    Frame1_ = marco.frame;
    lblFormaInstalacion_ = marco.forma;
    lblCable_ = marco.cable;
    condiciones::Filas filas(marco.filas, Frame1_, kEstilo);

    // Grouping: button and the factor the dialog computes.
    filas.Poner(new QLabel(QStringLiteral("Agrupamiento..."), Frame1_), 0);
    // Button and factor share one cell through a widget of their own, so this row is put together
    // step by step with Poner, Entrada, Ayuda and Fin instead of Agregar.
    auto* agr = new QWidget(Frame1_);
    auto* h = new QHBoxLayout(agr);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    imgAgrupamiento_ = condiciones::Boton_Ingresar(QStringLiteral("imgAgrupamiento"), agr);
    // Nothing in this class enables the button again; that is left to agrupamiento_, which
    // receives it below.
    imgAgrupamiento_->setEnabled(false);
    connect(imgAgrupamiento_, &BotonImagen::clicked, this, &FrmMTPantalla09::imgAgrupamiento_Click);
    h->addWidget(imgAgrupamiento_);
    LblAgrupamiento_ = condiciones::Factor_Agrupamiento(agr);
    h->addWidget(LblAgrupamiento_);
    filas.Entrada(agr);
    imgAyudaAgrupamiento_ = filas.Ayuda(ayuda::kAgrupamiento, 11);
    filas.Fin();
    // Possible only once all three controls exist, and needed before Preparar sets agrupamiento_
    // to work on them.
    agrupamiento_.Controles(imgAgrupamiento_, LblAgrupamiento_, imgAyudaAgrupamiento_);

    Combo1_ = condiciones::Lista(QStringLiteral("Combo1"), Frame1_, kEstilo);
    // The row object is kept for the four rows that Preparar hides or disables as a whole: ambient
    // temperature, sun, ground temperature and resistivity.
    filaAmbiente_ =
        filas.Agregar(QStringLiteral("Temperatura ambiente"), Combo1_, QStringLiteral("ºC"), ayuda::kAmbiente, 1);
    Check1_ = condiciones::Casilla(QStringLiteral("Check1"), Frame1_);
    filaSol_ =
        filas.Agregar(QStringLiteral("El conductor y la canalización reciben radiación directa del sol"), Check1_);
    Combo2_ = condiciones::Lista(QStringLiteral("Combo2"), Frame1_, kEstilo);
    filaTerreno_ =
        filas.Agregar(QStringLiteral("Temperatura del terreno"), Combo2_, QStringLiteral("ºC"), ayuda::kTerreno, 10);
    Combo3_ = condiciones::Lista(QStringLiteral("Combo3"), Frame1_, kEstilo);
    filaResistividad_ = filas.Agregar(QStringLiteral("Resistividad térmica del terreno"), Combo3_,
                                      QStringLiteral("ºK m/W"), ayuda::kTerreno, 5);
    Text1_ = new QLineEdit(Frame1_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    // Eight characters are just what the number format of this box needs: five whole digits, the
    // separator and two decimals, as in 12345,67.
    Text1_->setMaxLength(8);
    Text1_->setFixedWidth(Text1_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    filas.Agregar(QStringLiteral("Longitud del conductor"), Text1_, QStringLiteral("metros"));
    Combo4_ = condiciones::Lista(QStringLiteral("Combo4"), Frame1_, kEstilo);
    filas.Agregar(QStringLiteral("Cantidad de subconductores en paralelo por cada línea de fase"), Combo4_,
                  QStringLiteral("subconductores"), ayuda::kLinea, 2);
    Combo5_ = condiciones::Lista(QStringLiteral("Combo5"), Frame1_, kEstilo);
    filas.Agregar(QStringLiteral("Cantidad de subconductores en paralelo que conforman el neutro"), Combo5_,
                  QStringLiteral("subconductores"), ayuda::kLinea, 3);

    // Burial depth and voltage class side by side.
    auto* prof = new QWidget(Frame1_);
    auto* hp = new QHBoxLayout(prof);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->setSpacing(6);
    CmbProfundidadEnterrado_ = condiciones::Lista(QStringLiteral("CmbProfundidadEnterrado"), prof, kEstilo);
    CmbKv_ = condiciones::Lista(QStringLiteral("CmbKv"), prof, kEstilo);
    hp->addWidget(CmbProfundidadEnterrado_);
    hp->addWidget(CmbKv_);
    hp->addWidget(new QLabel(QStringLiteral("Cap/KV"), prof));
    filas.Agregar(QStringLiteral("Profundidad Enterrado"), prof);

    imgCaida_ = condiciones::Boton_Ingresar(QStringLiteral("imgCaida"), Frame1_);
    connect(imgCaida_, &BotonImagen::clicked, this, &FrmMTPantalla09::imgCaida_Click);
    filas.Agregar(QStringLiteral("Caída de tensión admisible"), imgCaida_);

    condiciones::Cerrar_Marco(marco, Disposicion());

    Campo_Numerico(Text1_, 5, QStringLiteral("####0.00"));
}

// Gives a reference into the calculation data, so the length outlives the screen object. An unset
// optional stands for a length not entered.
std::optional<double>& FrmMTPantalla09::dblLongitudConductor() {
    return Calculos::MT().guardados.longitudConductor;
}

// The constructor passes this function, not its result, to agrupamiento_, so the key is built from
// the calculation number, cable and supply in force at the moment of the call.
ClaveAgrupamiento FrmMTPantalla09::Clave_Agrupamiento() {
    const auto& v = Calculos::MT();
    return {v.strNumeroCalculoMT, v.strCableMT, v.strAlimentacionMT, 0};
}

// --- load -------------------------------------------------------------------------------------

void FrmMTPantalla09::Cargar_Listas() {
    condiciones::Cargar_Lista(Combo1_, condiciones::Temperaturas_Ambiente(), 0);
    condiciones::Cargar_Lista(Combo2_, condiciones::Temperaturas_Terreno(), 0);
    condiciones::Cargar_Lista(Combo3_, condiciones::Decimas(condiciones::kResistividadesMT), -1);
    condiciones::Cargar_Lista(Combo4_, condiciones::Conductores(), 0);
    condiciones::Cargar_Lista(Combo5_, condiciones::Conductores(), 0);
    condiciones::Cargar_Lista(CmbProfundidadEnterrado_, condiciones::Decimas(condiciones::kProfundidades), -1);
    // The voltage classes (kV); their index is what the engine takes.
    condiciones::Cargar_Lista(CmbKv_, condiciones::Entradas(condiciones::kClasesKv), -1);
}

void FrmMTPantalla09::Preparar() {
    agrupamiento_.Empezar();
    const auto& g = General::MT();
    const auto& v = Calculos::MT();
    lblFormaInstalacion_->setText(g.strFormaInstalacionMT);
    lblCable_->setText(g.strDescripcionCableMT);

    // The lists need their items before Recuperar_Propios chooses among them: an index without an
    // item selects nothing.
    Cargar_Listas();

    // Every load starts from a fresh record, so no flag or answer belonging to an earlier
    // calculation number survives.
    datos_ = condiciones::DatosMT{};
    // Depth and voltage class apply to cables directly buried only; cables
    // in buried ducts send neither.
    datos_.ductosEnterrados = v.strNumeroCalculoMT == QLatin1String("21.6");
    // At most one of the two flags is set, as 21.5 and 21.6 exclude each other. With any number
    // other than 21.5 the two lists below are disabled, and Recuperar_Propios relies on this flag
    // again to leave them without a selection.
    datos_.directamenteEnterrado = v.strNumeroCalculoMT == QLatin1String("21.5");
    CmbProfundidadEnterrado_->setEnabled(datos_.directamenteEnterrado);
    CmbKv_->setEnabled(datos_.directamenteEnterrado);
    // The sun only where the method takes a solar factor (no medium-voltage
    // one does): elsewhere it is shown clear and disabled, and goes to the
    // engine as no sun.
    datos_.solPedido = Calculos::Calculo_Con_Sol(v.strNumeroCalculoMT);
    // Only the row is switched here. The tick itself is cleared at the end of Recuperar_Propios,
    // since restoring the kept state could set it again.
    filaSol_.Habilitar(datos_.solPedido);
    // Bare lines on insulators (21.4) take no ambient temperature.
    datos_.temperaturaAmbiente = v.strNumeroCalculoMT != QLatin1String("21.4");

    // An aerial line has no ground values, and an underground one neither ambient temperature nor
    // sun, so the rows that do not apply are hidden. Another installation code would leave all
    // four in view.
    if (v.strTipoInstalacionMT == QLatin1String("IA")) {
        filaTerreno_.Mostrar(false);
        filaResistividad_.Mostrar(false);
    } else if (v.strTipoInstalacionMT == QLatin1String("IE")) {
        filaAmbiente_.Mostrar(false);
        filaSol_.Mostrar(false);
    }
    agrupamiento_.Consultar(v.strNumeroCalculoMT);
}

// --- restore ----------------------------------------------------------------------------------

void FrmMTPantalla09::Recuperar_Propios(Caso caso) {
    Formularios::EstadoPantalla* e = Estado();
    // The first entry where depth and voltage class apply, no selection where they do not.
    const int profundidad = datos_.directamenteEnterrado ? 0 : -1;
    // Only a return to kept answers passes true; a first visit and a loaded project both pass
    // false.
    agrupamiento_.Recuperar(caso == Caso::Guardado);
    switch (caso) {
        case Caso::Defecto:
            if (e) {
                // The kept state gets the same index as the lists on show, so the two agree before
                // the user touches anything.
                e->Asignar(QStringLiteral("ComboPE"), profundidad);
                e->Asignar(QStringLiteral("ComboKV"), profundidad);
            }
            CmbProfundidadEnterrado_->setCurrentIndex(profundidad);
            CmbKv_->setCurrentIndex(profundidad);
            Text1_->clear();
            // Emptied together with the box; otherwise the former length would come back at the
            // next restore of kept answers.
            dblLongitudConductor().reset();
            break;
        case Caso::Guardado:
            // The length is kept apart from the tick and the list indices, so it is put back
            // separately.
            Text1_->setText(General::Texto_Numero(dblLongitudConductor()));
            break;
        case Caso::Proyecto: {
            auto& g = General::MT();
            if (!Verificar_Datos_Agrupamiento()) {
                // A project without grouping rows must not inherit the dialog's marks from a
                // calculation worked on before, so both are cleared.
                Formularios::EstadoPantalla& dialogo = Formularios::Pantalla(kAgrupamiento);
                dialogo.bolVisitado = false;
                dialogo.bolCargarBD = false;
                g.bolAgrupamientoMT = true;
            }
            // Saved drop values are applied at once and the flag is set, so Comprobar does not ask
            // for the dialog again. Without rows the flag is cleared, and the user has to open the
            // dialog wherever Caida_Requerida says so.
            if (Verificar_Datos_CaidaTension()) {
                Cargar_Datos_CaidaTension();
                g.bolCaidaTensionMT = true;
            } else {
                g.bolCaidaTensionMT = false;
                Formularios::EstadoPantalla& caida = Formularios::Pantalla(kCaida);
                caida.bolVisitado = false;
                caida.bolCargarBD = false;
            }
            break;
        }
    }
    // A sun tick kept or saved where the method takes no solar factor never
    // took part in the figures.
    if (!datos_.solPedido) Check1_->setChecked(false);
    // Switched-off lists show no selection; an enabled list never stays
    // without one (it takes its first-visit entry).
    if (!datos_.directamenteEnterrado) {
        CmbProfundidadEnterrado_->setCurrentIndex(-1);
        CmbKv_->setCurrentIndex(-1);
    }
    // Runs after all the cases, so it only fills gaps: a restored index stays. On a first gap the
    // ambient list takes item 6, the ground list item 2 and the others item 0. Disabled lists are
    // passed over, as are empty ones, which have nothing to select.
    for (QComboBox* l : {Combo1_, Combo2_, Combo3_, Combo4_, Combo5_, CmbProfundidadEnterrado_, CmbKv_}) {
        if (!l->isEnabled() || l->currentIndex() >= 0 || l->count() == 0) continue;
        int defecto = 0;
        if (l == Combo1_) defecto = 6;
        if (l == Combo2_) defecto = 2;
        l->setCurrentIndex(defecto);
    }

    // Calculation 21.4 takes no admissible drop and no ambient temperature.
    if (datos_.temperaturaAmbiente) {
        imgCaida_->setEnabled(true);
    } else if (Regreso_Tras_Fallo()) {
        // Back after a failed calculation the notice is not repeated.
        imgCaida_->setEnabled(false);
    } else {
        // With 21.4 the notice comes at each load, for defaults, kept answers and projects alike,
        // save for the return handled just above.
        msg::Mostrar(QStringLiteral("Para los Cables BRINDEL no se aplica el factor de corrección por temperatura "
                                    "ambiente.") +
                         QStringLiteral("\r\r") +
                         QStringLiteral("Tampoco está disponible la Opción de Caída de Tensión para este tipo de "
                                        "Cables."),
                     msg::Icono::Informacion, msg::kTitulo, msg::Botones::Aceptar);
        imgCaida_->setEnabled(false);
    }
    // Set after the loop above, which passes over disabled lists: switched off sooner, this list
    // could be left without an entry.
    Combo1_->setEnabled(datos_.temperaturaAmbiente);
}

bool FrmMTPantalla09::Verificar_Datos_Agrupamiento() const {
    return Hay_Filas_Guardadas(kAgrupamiento);
}

bool FrmMTPantalla09::Verificar_Datos_CaidaTension() const {
    return Hay_Filas_Guardadas(kCaida);
}

// Hands the saved rows straight to the normal and starting drop of the calculation and to the
// engine, so a loaded project needs no visit to the dialog.
void FrmMTPantalla09::Cargar_Datos_CaidaTension() {
    auto& v = Calculos::MT();
    PantallaCaidaTensionAdmisible::Aplicar_Guardadas(Filas_Guardadas(kCaida), v.dblCaidaTensionMT,
                                                     v.dblCaidaTensionArranqueMT, Motor());
}

// --- buttons ----------------------------------------------------------------------------------

bool FrmMTPantalla09::Caida_Requerida() const {
    const auto& v = Calculos::MT();
    const QString& n = v.strNumeroCalculoMT;
    // 21.4 never needs a drop and 21.3 only with a three-phase supply, while other numbers always
    // do. So 21.3 with CA2C passes without one, and 21.3 with CA3C or 21.5 with either supply does
    // not.
    if (n == QLatin1String("21.4")) return false;
    return n != QLatin1String("21.3") || v.strAlimentacionMT == QLatin1String("CA3C");
}

void FrmMTPantalla09::imgAgrupamiento_Click() {
    // Needed because imgSiguiente_Click calls this method directly, without going through the
    // button.
    if (!imgAgrupamiento_->isEnabled()) return;
    asistente::Mostrar(kAgrupamiento);
    // Marks the offer as made whatever the user did in the dialog; without it Siguiente could keep
    // leading back there.
    agrupamiento_.Marcar_Ofrecido();
}

void FrmMTPantalla09::imgCaida_Click() {
    if (!imgCaida_->isEnabled()) return;
    const auto& v = Calculos::MT();
    const QString& n = v.strNumeroCalculoMT;
    // 21.3 with CA2C falls through to the notice; 21.3 with CA3C, or 21.5 with either supply,
    // opens the dialog.
    if ((n != QLatin1String("21.4") && n != QLatin1String("21.3")) || v.strAlimentacionMT == QLatin1String("CA3C")) {
        asistente::Mostrar(kCaida);
        return;
    }
    const QString familia = n == QLatin1String("21.4") ? QStringLiteral("BRINDEL") : QStringLiteral("ZEFIR");
    msg::Mostrar(QStringLiteral("Para los cables %1 no se calcula la caída de tensión si la alimentación es diferente "
                                "a Corriente Alterna Trifásica.")
                     .arg(familia),
                 msg::Icono::Informacion, msg::kTitulo, msg::Botones::Aceptar);
}

void FrmMTPantalla09::imgSiguiente_Click() {
    // The grouping is offered once per showing before anything else, until
    // it has been accepted.
    if (agrupamiento_.Por_Ofrecer()) {
        imgAgrupamiento_Click();
        // The press ends here: the checks and the route of the base class wait for the next one.
        return;
    }
    PantallaAsistente::imgSiguiente_Click();
}

// Adds a message for each missing or wrong entry instead of stopping at the first, and names the
// control it belongs to.
void FrmMTPantalla09::Comprobar(QString& mensajes) {
    if (agrupamiento_.Falta()) Agregar_Mensaje(mensajes, agrupamiento::kIngreseDatos, imgAgrupamiento_);
    const QString texto = Text1_->text();
    if (texto.isEmpty()) {
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese la longitud del conductor"), Text1_);
    } else {
        // Read by the same function as in Guardar_Datos, so the number tested is the number kept.
        const auto longitud = General::Numero_Guardado(texto);
        // Text that is no number, zero and negative lengths share this message; only an empty box
        // gets the one above.
        if (!longitud || *longitud <= 0)
            Agregar_Mensaje(mensajes, QStringLiteral("La longitud del conductor debe ser un valor mayor a 0."), Text1_);
    }
    // Both conditions are needed: with 21.4 the button is disabled, so a demand for the drop could
    // never be met.
    if (!General::MT().bolCaidaTensionMT && Caida_Requerida())
        Agregar_Mensaje(mensajes, QStringLiteral("Ingrese los datos para la caida de tension."), imgCaida_);
}

void FrmMTPantalla09::Guardar_Datos() {
    PantallaAsistente::Guardar_Datos();  // tick and list indices (-1 for no selection)
    // A box left empty is kept empty.
    dblLongitudConductor() = General::Numero_Guardado(Text1_->text());
    agrupamiento_.Guardar();
}

void FrmMTPantalla09::Leer_Respuestas() {
    // Hidden and disabled controls are read as well. The flags that Preparar left in the same
    // record travel with the answers and tell which of them apply.
    datos_.temperaturaAmbienteTexto = Combo1_->currentText();
    datos_.sol = Check1_->isChecked();
    datos_.temperaturaTerreno = Combo2_->currentText();
    datos_.resistividad = Combo3_->currentText();
    datos_.longitud = Text1_->text();
    datos_.fase = Combo4_->currentText();
    datos_.neutro = Combo5_->currentText();
    datos_.profundidad = CmbProfundidadEnterrado_->currentText();
    // The only list taken by index and not by text; it is -1 while the list is switched off.
    datos_.claseTension = CmbKv_->currentIndex();
}

void FrmMTPantalla09::Tomar_Datos() {
    // Must come before the hand-over, which would otherwise send the blank record of Preparar or
    // the answers of an earlier reading.
    Leer_Respuestas();
    condiciones::Entregar(datos_, Calculos::MT(), Motor());
}

// --- routes -----------------------------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmMTPantalla09::Rutas_Siguientes() const {
    return {Hacia(kSeccion, kPrecios)};
}

QStringList FrmMTPantalla09::Anteriores() const {
    return {kCarga};
}
