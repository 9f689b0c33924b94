/*
 * Runs the engine's mechanical calculation at each load and lays its figures out in three
 * read-only grids with a box of remarks. Preparar drives it all: it calculates, takes the error
 * text, reports a failure, rebuilds the empty grids and fills them only when there are results.
 * The grids share the helpers Grilla, Altura, Formatear and Llenar, which must run in that order,
 * since each builds on the sizes, columns or rows the previous one left. The rest decides which
 * screen follows and how to go back.
 */
#include "frmbtpantallaresultadocalculomecanico.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "General.h"
#include "Mensajes.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
const QString kEntradas = QStringLiteral("frmBTPantalla24");
const QString kEficiencia = QStringLiteral("frmBTPantalla23");
const QString kPrecios = QStringLiteral("frmBTPantallaPreciosCables");
const QString kInforme = QStringLiteral("frmBTPantalla26");
const QString kMascara = QStringLiteral("######0.00");

const bool registrada =
    asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantallaResultadoCalculoMecanico; });

// Makes a bare grid owned by padre. It gets no columns yet: Formatear adds them at each load.
QTableWidget* Grilla(const QString& nombre, QWidget* padre) {
    auto* t = new QTableWidget(padre);
    t->setObjectName(nombre);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection never spans more than one row.
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    t->setWordWrap(false);
    // Altura multiplies this row height, so it has to be set before Altura is called.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 5);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// A grid as high as its header and `filas` rows, so every line shows.
void Altura(QTableWidget* t, int filas) {
    // The header is measured in bold because Formatear gives its items a bold font. With a font
    // height of 16 for both fonts and a frame of 1, five rows take 24 + 5 * 21 + 2 = 131 pixels.
    QFont negrita = t->font();
    negrita.setBold(true);
    const int cabecera = QFontMetrics(negrita).height() + 8;
    t->setFixedHeight(cabecera + filas * t->verticalHeader()->defaultSectionSize() + 2 * t->frameWidth());
}

// Column layout of one grid: column 0 empty and invisible, then the
// description and the number columns, each with a bold header.
void Formatear(QTableWidget* t, const QStringList& encabezados) {
    t->setUpdatesEnabled(false);
    // clear() removes the items and headers but keeps the dimensions, so the rows of an earlier
    // load must be dropped separately.
    t->clear();
    t->setRowCount(0);
    // The header list alone fixes the number of columns, and it includes the empty text of hidden
    // column 0. Three visible columns therefore need four entries.
    t->setColumnCount(static_cast<int>(encabezados.size()));
    QFont negrita = t->font();
    negrita.setBold(true);
    const QFontMetrics fm(negrita);
    for (int c = 0; c < encabezados.size(); ++c) {
        auto* h = new QTableWidgetItem(encabezados[c]);
        h->setFont(negrita);
        if (c == 1)
            h->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else
            h->setTextAlignment(Qt::AlignCenter);
        t->setHorizontalHeaderItem(c, h);
    }
    t->setColumnHidden(0, true);
    QHeaderView* cabecera = t->horizontalHeader();
    // The description takes whatever width the fixed number columns leave, which is why the grids
    // can do without a horizontal scroll bar.
    cabecera->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int c = 2; c < encabezados.size(); ++c) {
        cabecera->setSectionResizeMode(c, QHeaderView::Fixed);
        // 1000 twips, or the header's width when it needs more.
        t->setColumnWidth(c, std::max(67, fm.horizontalAdvance(encabezados[c]) + 16));
    }
    t->setUpdatesEnabled(true);
}

// Appends the lines (first field empty) and selects the whole first data row.
void Llenar(QTableWidget* t, const std::vector<QStringList>& lineas) {
    t->setUpdatesEnabled(false);
    // Lines go below the rows already there, so Formatear must have emptied the grid first or a
    // second load would double them.
    for (const QStringList& linea : lineas) {
        const int r = t->rowCount();
        t->insertRow(r);
        // Stops at the shorter of line and grid: surplus fields are dropped and missing ones leave
        // their cells without an item.
        for (int c = 0; c < linea.size() && c < t->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(linea[c]);
            item->setTextAlignment(c == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
            // With word wrap off a long description can be cut short; the tooltip still gives it
            // whole.
            item->setToolTip(linea[c]);
            t->setItem(r, c, item);
        }
    }
    if (t->rowCount() > 0) {
        // Column 1 is the first visible one, so the current cell does not land in the hidden
        // column.
        t->setCurrentCell(0, 1);
        t->selectRow(0);
    }
    t->setUpdatesEnabled(true);
}

// Used for the sags and for the two loads of the last grid; the pulls of the climatic states go
// through General::Texto_Numero instead, without this mask.
QString Masca(float v) {
    return General::Formatear(static_cast<double>(v), kMascara);
}

}  // namespace

FrmBTPantallaResultadoCalculoMecanico::FrmBTPantallaResultadoCalculoMecanico()
    : PantallaAsistente({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Resultado cálculo mecánico")}) {
    (void)registrada;
    QWidget* c = Contenido();
    mfgResultados_ = Grilla(QStringLiteral("mfgResultados"), c);
    mfgTendidos_ = Grilla(QStringLiteral("mfgTendidos"), c);
    mfgOtros_ = Grilla(QStringLiteral("mfgOtros"), c);
    // Wide enough for the longest description beside its number column.
    const QString larga = QStringLiteral("Tensión máxima esperada a soportar por la rienda del poste de retención");
    mfgOtros_->setMinimumWidth(mfgOtros_->fontMetrics().horizontalAdvance(larga) + 24 + 90 +
                               2 * mfgOtros_->frameWidth());
    // These row counts repeat the five, eight and two lines that the Cargar_Grilla methods add. A
    // change in one place needs the same change in the other, or lines are hidden or blank space
    // is left.
    Altura(mfgResultados_, 5);
    Altura(mfgTendidos_, 8);
    Altura(mfgOtros_, 2);
    Disposicion()->setSpacing(4);
    Disposicion()->addWidget(mfgResultados_);
    Disposicion()->addWidget(mfgTendidos_);
    Disposicion()->addWidget(mfgOtros_);

    auto* marco = new QGroupBox(QStringLiteral("Observaciones"), c);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* v = new QVBoxLayout(marco);
    v->setContentsMargins(8, 4, 8, 4);
    lblObservaciones_ = new QLabel(marco);
    lblObservaciones_->setObjectName(QStringLiteral("lblObservaciones"));
    lblObservaciones_->setWordWrap(true);
    lblObservaciones_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines of remarks even while the label is empty.
    lblObservaciones_->setMinimumHeight(lblObservaciones_->fontMetrics().lineSpacing() * 3);
    v->addWidget(lblObservaciones_);
    Disposicion()->addWidget(marco, 1);
}

PantallaAsistente* FrmBTPantallaResultadoCalculoMecanico::Cargar_Sin_Mostrar() {
    return asistente::Cargar(kNombre);
}

// --- load -------------------------------------------------------------------------

void FrmBTPantallaResultadoCalculoMecanico::Preparar() {
    // Motor() may give null: then nothing is calculated or announced, and the grids show only
    // their headers.
    _Cls_Calc* m = Motor();
    QString error;
    bool anunciado = false;
    int filas = 0;
    if (m) {
        m->CaculoMecanico();
        // Read at once: every item read replaces the error text.
        error = QString::fromStdString(m->get_DescripError());
        anunciado = m->get_CodError() == kErrorInesperado;
        // Only tells whether there is anything to show; the loops that fill the grids use fixed
        // counts.
        filas = m->get_LengthCollectionCalculoMecanico();
    }
    // The caller's hourglass ends here.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Announced on every load, also when the window is passed unseen: the
    // user goes on to the prices or the report of a line whose mechanics
    // could not be worked out. A run-time error has been announced by the
    // engine itself, with the same description: it is said once.
    if (!error.isEmpty() && !anunciado)
        msg::Mostrar(error, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);

    // Formatted before the failure test below, so a failed load still gets its headers and loses
    // the figures of an earlier one.
    Formatear_Grilla_mfgResultados();
    Formatear_Grilla_mfgTendidos();
    Formatear_Grilla_mfgOtros();
    lblObservaciones_->clear();
    // A failed calculation shows no figures: no zero rows, no support or guy lines.
    if (!m || !error.isEmpty() || filas <= 0) return;
    Cargar_Grilla_mfgResultados();
    Cargar_Grilla_mfgTendidos();
    Cargar_Grilla_mfgOtros();
    lblObservaciones_->setText(msg::NormalizarSaltos(QString::fromStdString(m->get_ObservacionesAdicionales())));
}

void FrmBTPantallaResultadoCalculoMecanico::Formatear_Grilla_mfgResultados() {
    Formatear(mfgResultados_,
              {QString(), QStringLiteral("Descripción"), QStringLiteral("Carga (kg)"), QStringLiteral("Flecha (m)")});
}

void FrmBTPantallaResultadoCalculoMecanico::Formatear_Grilla_mfgTendidos() {
    Formatear(mfgTendidos_, {QString(), QStringLiteral("Descripción"), QStringLiteral("Flecha (m)")});
}

void FrmBTPantallaResultadoCalculoMecanico::Formatear_Grilla_mfgOtros() {
    Formatear(mfgOtros_, {QString(), QStringLiteral("Descripción"), QStringLiteral("Carga (kg)")});
}

void FrmBTPantallaResultadoCalculoMecanico::Cargar_Grilla_mfgResultados() {
    _Cls_Calc* m = Motor();
    if (!m) return;
    std::vector<QStringList> lineas;
    for (std::int16_t r = 1; r <= 5; ++r) {
        // The states are counted from 1, and r is also the number shown in the description. These
        // reads replace the engine's error text, so they must follow the point where Preparar has
        // copied it.
        const float tiro = m->get_ItemCollectionCalculoMecanico(r, IT_TIRO);
        const float flecha = m->get_ItemCollectionCalculoMecanico(r, IT_FLECHA);
        lineas.push_back({QString(), QStringLiteral("Conductor portante para estado climático ") + QString::number(r),
                          General::Texto_Numero(tiro), Masca(flecha)});
    }
    Llenar(mfgResultados_, lineas);
}

void FrmBTPantallaResultadoCalculoMecanico::Cargar_Grilla_mfgTendidos() {
    _Cls_Calc* m = Motor();
    if (!m) return;
    std::vector<QStringList> lineas;
    // Here the same index stands for a temperature in steps of five: r = 1 gives 5 °C and r = 8
    // gives 40 °C.
    for (std::int16_t r = 1; r <= 8; ++r) {
        const float flecha = m->get_ItemCollectionCalculoMecanico(r, IT_FLECHA_TENDIDO);
        lineas.push_back({QString(),
                          QStringLiteral("Temperatura ambiente ") + QString::number(5 * r) + QStringLiteral(" °C "),
                          Masca(flecha)});
    }
    Llenar(mfgTendidos_, lineas);
}

void FrmBTPantallaResultadoCalculoMecanico::Cargar_Grilla_mfgOtros() {
    _Cls_Calc* m = Motor();
    if (!m) return;
    // These two figures are single properties of the engine, not items of its collection, so no
    // index is involved.
    Llenar(mfgOtros_,
           {{QString(), QStringLiteral("Tiro máximo esperado en el soporte de retención"), Masca(m->get_TSOP())},
            {QString(), QStringLiteral("Tensión máxima esperada a soportar por la rienda del poste de retención"),
             Masca(m->get_RIEN())}});
}

// --- moving on and back ---------------------------------------------------------------

std::vector<PantallaAsistente::Ruta> FrmBTPantallaResultadoCalculoMecanico::Rutas_Siguientes() const {
    // The second name in each pair is the screen that follows the first: after the efficiency
    // inputs come the prices, and after the prices the report.
    return {Hacia(kEficiencia, kPrecios), Hacia(kPrecios, kInforme)};
}

std::optional<PantallaAsistente::Ruta> FrmBTPantallaResultadoCalculoMecanico::Ruta_Siguiente() {
    // Passed unseen by the inputs' second Siguiente, no name has been given.
    if (strfrmSiguiente().isEmpty()) return Hacia(kPrecios, kInforme);
    return PantallaAsistente::Ruta_Siguiente();
}

QStringList FrmBTPantallaResultadoCalculoMecanico::Anteriores() const {
    return {kEntradas};
}

void FrmBTPantallaResultadoCalculoMecanico::imgAnterior_Click() {
    // A copy of the name, so it stays valid once this screen has been unloaded.
    const QString destino = strfrmAnterior().isEmpty() ? kEntradas : strfrmAnterior();
    // Tested before anything is unloaded: with a name outside Anteriores() or one without a
    // registered screen, the user gets the error and stays here.
    if (!Anteriores().contains(destino) || !asistente::Existe_Pantalla(destino)) {
        asistente::Error_Navegacion();
        return;
    }
    // The reference is taken while this screen still exists; the unload comes next.
    QString& direccion = Direccion();
    asistente::Descargar(this);
    // Set between the unload and Mostrar, so the direction is already in place when the
    // destination is shown.
    direccion = General::kRetroceder;
    asistente::Mostrar(destino);
}
