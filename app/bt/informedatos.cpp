/*
 * Fills four read-only tables with the inputs and results of a cable calculation. Preparar drives
 * the load: it formats a grid, which empties it, then appends the rows obtained from the level's
 * virtual Filas_ methods, while the section grid reads the engine returned by Motor() directly.
 * The low-voltage class at the end supplies those rows and the conductor counts from the shared
 * records Calculos::BT() and General::BT(), so these must hold the current calculation before
 * Preparar runs. Figuras_Calculadas tells which figures were computed, and the texts for drops and
 * short-circuit values depend on it.
 */
#include "informedatos.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "grillaresultado.h"
#include "impresion.h"

namespace {

const QString kNombreBT = QStringLiteral("frmBTPantalla26");

// The initializer registers the screen as a side effect when the program loads. kNombreBT must
// stay above it, because objects of one source file are initialized in the order of their
// definition.
const bool registrada = asistente::Registrar_Pantalla(kNombreBT, [] { return new FrmBTPantalla26; });

// Column widths are written in twips and divided by 15 to give pixels: 5270 becomes 351, 1000
// becomes 67 and 1450 becomes 97 after qRound.
constexpr double kTwipsPorPixel = 15.0;
const QString kDosDecimales = QStringLiteral("######0.00");
const QString kCincoDecimales = QStringLiteral("######0.00000");
const QString kGuiones = QStringLiteral("--");

}  // namespace

QString PantallaInformeDatos::Mascara(double valor, const QString& mascara) {
    return General::Formatear(valor, mascara);
}

QString PantallaInformeDatos::Redondeado(double valor) {
    if (!std::isfinite(valor)) return General::Texto_Numero(0.0);
    const double r = std::nearbyint(valor * 100.0) / 100.0;
    return General::Texto_Numero(r == 0 ? 0.0 : r);
}

QString PantallaInformeDatos::Si_No(bool valor) {
    return valor ? QStringLiteral("Si") : QStringLiteral("No");
}

PantallaInformeDatos::PantallaInformeDatos(Ficha ficha) : PantallaAsistente(std::move(ficha)) {
    (void)registrada;
    // Each grid is as high as its longest list of rows.
    mfgDatosFuente_ = Crear_Grilla("mfgDatosFuente", 8, true);
    mfgDatosCarga_ = Crear_Grilla("mfgDatosCarga", 4, true);
    // The design grid: eight rows, the conductors per phase and of a sized
    // neutral, and the derating of a four-core cable for its loaded neutral
    // when the calculation applied it.
    mfgDatosConductor_ = Crear_Grilla("mfgDatosConductor", 11, true);
    mfgDatosSeccion_ = Crear_Grilla("mfgDatosSeccion", 3, false);
}

QTableWidget* PantallaInformeDatos::Crear_Grilla(const char* nombre, int filasVisibles, bool unaFila) {
    auto* g = new QTableWidget(Contenido());
    g->setObjectName(QString::fromLatin1(nombre));
    g->setSelectionBehavior(unaFila ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // The data grids keep their selection to one row; the section grid's
    // selection may span rows.
    g->setSelectionMode(unaFila ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);
    g->verticalHeader()->setVisible(false);
    const int alto = fontMetrics().height() + 3;
    g->verticalHeader()->setDefaultSectionSize(alto);
    g->horizontalHeader()->setFixedHeight(alto + 2);
    // Room for the rows, the header (alto + 2), the frame on both sides and 6 spare pixels. With a
    // font height of 16, alto is 19 and eight rows need 152 + 21 + 6 = 179 pixels plus the frame.
    // The vertical scroll bar is off, so a new row in one of the lists needs a larger
    // filasVisibles in the constructor, or it falls outside the view.
    g->setFixedHeight(alto * filasVisibles + alto + 2 + 2 * g->frameWidth() + 6);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Disposicion()->addWidget(g);
    return g;
}

// Each grid is formatted before it is loaded, because Formatear_ removes the old rows and Cargar_
// just appends; loading twice without formatting would double the rows.
void PantallaInformeDatos::Preparar() {
    Formatear_Grilla(mfgDatosFuente_, QStringLiteral("Datos de la fuente"));
    Cargar_Grilla(mfgDatosFuente_, Filas_Fuente());
    Formatear_Grilla(mfgDatosCarga_, QStringLiteral("Datos de la carga"));
    Cargar_Grilla(mfgDatosCarga_, Filas_Carga());
    Formatear_Grilla(mfgDatosConductor_, QStringLiteral("Características de diseño"));
    std::vector<FilaDato> diseno = Filas_Conductor();
    // After the cable: how many conductors make a phase, and the neutral when
    // the calculation sized one; the section grid's admissible currents are
    // those of all of them.
    std::vector<FilaDato> conductores{
        {QStringLiteral("Conductores por fase"), kGuiones, QString::number(Conductores_Fase())}};
    // Without an engine or with a neutral section of 0 the neutral row is left out; the same test
    // governs the neutral row of the section grid.
    if (const _Cls_Calc* m = Motor(); m && m->get_SeccionNeutro())
        conductores.push_back(
            {QStringLiteral("Conductores de neutro"), kGuiones, QString::number(Conductores_Neutro())});
    // Inserted behind the first row, so Filas_Conductor must keep the cable first: cable,
    // installation becomes cable, per phase, neutral, installation. The test for an empty list
    // matters, as begin() + 1 would then point past the end.
    diseno.insert(diseno.empty() ? diseno.end() : diseno.begin() + 1, conductores.begin(), conductores.end());
    if (const _Cls_Calc* m = Motor(); m && m->get_CorreccionPorArmonicas() != 1.0f)
        diseno.push_back({QStringLiteral("Factor por armónicas en el neutro (cable tetrapolar)"), kGuiones,
                          Mascara(m->get_CorreccionPorArmonicas(), kDosDecimales)});
    Cargar_Grilla(mfgDatosConductor_, diseno);
    Formatear_Grilla_mfgDatosSeccion();
    Cargar_Grilla_mfgDatosSeccion();
}

// clear() drops cells and headers but keeps the table's size, hence the separate row count of 0.
// The title of the grid stands as the header of the label column.
void PantallaInformeDatos::Formatear_Grilla(QTableWidget* g, const QString& titulo) {
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(4);
    const QString titulos[] = {QString(), titulo, QStringLiteral("Unidad"), QStringLiteral("Valor")};
    const int anchos[] = {0, 5270, 1000, 1000};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 4; ++c) {
        auto* it = new QTableWidgetItem(titulos[c]);
        it->setFont(negrita);
        it->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, it);
        g->setColumnWidth(c, qRound(anchos[c] / kTwipsPorPixel));
    }
    g->setColumnHidden(0, true);
}

// Six columns with the first hidden, so that the visible ones, 1 to 5, have the same numbers as
// the positions of the item arrays in Cargar_Grilla_mfgDatosSeccion.
void PantallaInformeDatos::Formatear_Grilla_mfgDatosSeccion() {
    QTableWidget* g = mfgDatosSeccion_;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(6);
    const QString titulos[] = {QString(),
                               QStringLiteral("Sección"),
                               QStringLiteral("CEI"),
                               QStringLiteral("CA"),
                               QStringLiteral("CTR"),
                               QStringLiteral("CTA")};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 6; ++c) {
        auto* it = new QTableWidgetItem(titulos[c]);
        it->setFont(negrita);
        it->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, it);
        g->setColumnWidth(c, c == 0 ? 0 : qRound(1450 / kTwipsPorPixel));
    }
    g->setColumnHidden(0, true);
}

void PantallaInformeDatos::Seleccionar_Primera(QTableWidget* g) {
    if (g->rowCount() == 0) return;
    // The Rows flag selects the whole row even in the section grid, whose own behaviour is to
    // select single cells. ClearAndSelect drops the earlier selection.
    g->setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Appends the rows below those already present, with repainting held back until the end. The table
// takes ownership of each item handed to setItem.
void PantallaInformeDatos::Cargar_Grilla(QTableWidget* g, const std::vector<FilaDato>& filas) {
    g->setUpdatesEnabled(false);
    for (const FilaDato& f : filas) {
        const int r = g->rowCount();
        g->insertRow(r);
        const QString celdas[] = {QString(), f.etiqueta, f.unidad, f.valor};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(celdas[c]);
            it->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignTop
                                        : (c == 0 ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop));
            g->setItem(r, c, it);
        }
    }
    Ajustar_Columnas(g);
    g->setUpdatesEnabled(true);
    Seleccionar_Primera(g);
}

void PantallaInformeDatos::Cargar_Grilla_mfgDatosSeccion() {
    QTableWidget* g = mfgDatosSeccion_;
    _Cls_Calc* m = Motor();
    // Parallel conductors share the current, so the admissible current of one is multiplied by
    // their number: 100 A with three conductors per phase shows as 300 A.
    const float fase = static_cast<float>(Conductores_Fase());
    const float neutro = static_cast<float>(Conductores_Neutro());
    // The row of the chosen section: the first whose section is the ideal
    // one (zeros when none is).
    float item[6] = {0, 0, 0, 0, 0, 0};
    // The IT_ constants are used directly as positions in both arrays, and the cells below read 1
    // to 5, so a new constant past 5 needs larger arrays.
    float itemNeutro[6] = {0, 0, 0, 0, 0, 0};
    const bool conNeutro = m && m->get_SeccionNeutro();
    if (m) {
        // The comparison in the loop is exact: a row matches only if it holds the very same float,
        // with no tolerance for rounding.
        const float ideal = m->get_SeccionIdeal();
        const int filas = m->get_LengthCollection();
        for (int i = 1; i <= filas; ++i) {
            const auto r = static_cast<std::int16_t>(i);
            if (m->get_ItemCollectionSecciones(r, IT_SECCION_CE) != ideal) continue;
            for (int k = IT_SECCION_CE; k <= IT_CAIDA_TENSION_ARRANQUE; ++k)
                item[k] = m->get_ItemCollectionSecciones(r, k);
            break;
        }
        if (conNeutro)
            for (int k = IT_SECCION_CE; k <= IT_CORRIENTE_ADMISIBLE; ++k)
                itemNeutro[k] = m->get_ItemCollectionNeutro(k);
    }
    const auto a = [](float v, const QString& mascara) { return General::Formatear(static_cast<double>(v), mascara); };
    // The drops the calculation did not check (the start drop is computed
    // only for a motor, and the neutral's drops never) read as not computed,
    // not as a drop of 0.
    const FigurasCalculadas figuras = Figuras_Calculadas(NivelPantalla());
    std::vector<QStringList> filas{{QString(), a(item[1], kDosDecimales), a(item[2], kDosDecimales),
                                    a(item[3] * fase, kDosDecimales),
                                    Texto_Si_Calculado(figuras.caidaRegimen, a(item[4], kCincoDecimales)),
                                    Texto_Si_Calculado(figuras.caidaArranque, a(item[5], kDosDecimales))}};
    // A circuit without a neutral shows no neutral row.
    if (conNeutro) {
        // An empty list makes a blank separator row, because value(c) returns an empty string for
        // a position that does not exist; f[c] would be out of range.
        filas.push_back({});
        filas.push_back({QString(), General::Texto_Numero(itemNeutro[1]), a(itemNeutro[2], kDosDecimales),
                         a(itemNeutro[3] * neutro, kDosDecimales), Texto_No_Calculado(), Texto_No_Calculado()});
    }
    g->setUpdatesEnabled(false);
    for (const QStringList& f : filas) {
        const int r = g->rowCount();
        g->insertRow(r);
        for (int c = 0; c < 6; ++c) {
            auto* it = new QTableWidgetItem(f.value(c));
            it->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignTop);
            g->setItem(r, c, it);
        }
    }
    g->setUpdatesEnabled(true);
    Seleccionar_Primera(g);
}

// --- low voltage ---------------------------------------------------------------------

FrmBTPantalla26::FrmBTPantalla26()
    : PantallaInformeDatos({kNombreBT, Nivel::BT, Tipo::Paso, QStringLiteral("Informe de datos")}) {}

std::vector<PantallaInformeDatos::FilaDato> FrmBTPantalla26::Filas_Fuente() const {
    const auto& v = Calculos::BT();
    // A simplified calculation asks none of the short-circuit values.
    const FigurasCalculadas f = Figuras_Calculadas(NivelPantalla());
    return {
        {QStringLiteral("Tipo de red"), kGuiones, v.strAlimentacionBT},
        {QStringLiteral("Tensión de red"), QStringLiteral("V"), Mascara(v.dblTensionRedBT, kDosDecimales)},
        {QStringLiteral("Tipo de protección"), kGuiones, v.strTipoProteccionBT},
        {QStringLiteral("Capacidad de la protección"), QStringLiteral("A"),
         Mascara(v.dblCorrienteProteccionBT, kDosDecimales)},
        {QStringLiteral("Capacidad de ruptura de la protección"), QStringLiteral("kA"),
         Texto_Si_Calculado(f.cortoCircuito, Mascara(v.dblCapacidadRupturaBT, kDosDecimales))},
        {QStringLiteral("Corriente de C°C° trifásico de la red"), QStringLiteral("kA"),
         Texto_Si_Calculado(f.cortoCircuito, Mascara(v.dblIccTrifasicaBT, kDosDecimales))},
        {QStringLiteral("Corriente de C°C° monofásico de la red"), QStringLiteral("kA"),
         Texto_Si_Calculado(f.cortoCircuito, Mascara(v.dblIccMonofasicaBT, kDosDecimales))},
        {QStringLiteral("Tiempo de actuación de la protección"), QStringLiteral("ms"),
         Mascara(v.dblTiempoProteccionBT, kDosDecimales)},
    };
}

std::vector<PantallaInformeDatos::FilaDato> FrmBTPantalla26::Filas_Carga() const {
    const auto& v = Calculos::BT();
    const auto& g = General::BT();
    std::vector<FilaDato> f;
    f.push_back({QStringLiteral("Corriente corregida"), QStringLiteral("A"),
                 Mascara(v.dblCorrienteCorregidaBT, kDosDecimales)});
    // A direct-current load has no power factor.
    if (v.strAlimentacionBT != QLatin1String("CC2C"))
        f.push_back({QStringLiteral("Factor de potencia"), kGuiones, Mascara(v.dblFactorPotenciaBT, kDosDecimales)});
    // The motor line follows the load screen's motor tick, as the calculation
    // does.
    f.push_back({QStringLiteral("Motor eléctrico"), kGuiones, Si_No(g.bolCargaMotorBT)});
    f.push_back({QStringLiteral("La carga es generadora de armónicas"), kGuiones, Si_No(g.bolArmonicasBT)});
    return f;
}

// With the Tipo1 laying, and the sun, wind and motor rows all present, the list has eight rows,
// and the three that Preparar can add bring it to the eleven that the grid is sized for. A laying
// type other than Tipo1 or Tipo2 adds no ambient rows.
std::vector<PantallaInformeDatos::FilaDato> FrmBTPantalla26::Filas_Conductor() const {
    const auto& v = Calculos::BT();
    const auto& g = General::BT();
    // The ambient the ratings were taken at; the admissible drops of the
    // drops the calculation checked.
    const FigurasCalculadas c = Figuras_Calculadas(NivelPantalla());
    std::vector<FilaDato> f;
    f.push_back({QStringLiteral("Tipo de conductor"), kGuiones, v.strCableBT});
    f.push_back({QStringLiteral("Tipo de instalación"), kGuiones, v.strTipoInstalacionBT});
    if (g.strTipoTendidoBT == QLatin1String("Tipo1")) {
        f.push_back({QStringLiteral("Temperatura ambiente"), QStringLiteral("°C"),
                     Mascara(c.temperaturaAmbiente, kDosDecimales)});
        // The sun only where the calculation applied a solar factor.
        if (Calculos::Calculo_Con_Sol(v.strNumeroCalculoBT))
            f.push_back({QStringLiteral("Conductor y canalización reciben radiación directa del sol"), kGuiones,
                         Si_No(v.bolSolBT)});
        // Only a calculation whose screens asked for the wind has one: any
        // other figure would be an earlier calculation's.
        if (v.bolVientoPedidoBT)
            f.push_back({QStringLiteral("Velocidad del viento"), QStringLiteral("m/s"),
                         Mascara(v.dblVelocidadVientoBT, kDosDecimales)});
    } else if (g.strTipoTendidoBT == QLatin1String("Tipo2")) {
        f.push_back({QStringLiteral("Temperatura del terreno"), QStringLiteral("°C"),
                     Mascara(v.dblTemperaturaTerrenoBT, kDosDecimales)});
        // Kept in hundredths, so 150 shows as one and a half; dividing by 100.0 instead of 100
        // keeps the decimals of a whole number.
        f.push_back({QStringLiteral("Resistividad térmica del terreno"), QStringLiteral("°K m/W"),
                     Mascara(v.intResistividadTerrenoBT / 100.0, kDosDecimales)});
    }
    f.push_back({QStringLiteral("Caída de tensión admisible en régimen"), QStringLiteral("%"),
                 Texto_Si_Calculado(c.caidaRegimen, Redondeado(v.dblCaidaTensionBT))});
    // Two conditions apply: the motor tick decides whether the row exists, and the calculation
    // flag whether it shows a figure or the text for not computed.
    if (g.bolCargaMotorBT)
        f.push_back({QStringLiteral("Caída de tensión admisible durante el transitorio de arranque"),
                     QStringLiteral("%"),
                     Texto_Si_Calculado(c.caidaArranque, Mascara(v.dblCaidaTensionArranqueBT, kDosDecimales))});
    f.push_back(
        {QStringLiteral("Longitud del conductor"), QStringLiteral("m"), Mascara(v.dblLongitudBT, kDosDecimales)});
    return f;
}

// Used twice by the base class: as a row of the design grid and as the multiplier of the phase
// current in the section grid.
int FrmBTPantalla26::Conductores_Fase() const {
    return Calculos::BT().intConductoresFaseBT;
}

int FrmBTPantalla26::Conductores_Neutro() const {
    return Calculos::BT().intConductoresNeutroBT;
}

std::vector<PantallaAsistente::Ruta> FrmBTPantalla26::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmBTPantalla27"))};
}

QStringList FrmBTPantalla26::Anteriores() const {
    return {QStringLiteral("frmBTPantallaPreciosCables")};
}
