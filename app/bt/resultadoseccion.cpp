/*
 * Runs the engine's section calculation each time the step is prepared and lays the result out as
 * a grid, a frame with an editable price, a legend and a remarks box. The base class builds the
 * widgets once in its constructor, while the figures come later through Preparar, because they
 * need the level's virtual profile methods. The grid's current row drives the rest:
 * mfgSecciones_Click copies its section into Label1_ and seccion_, and the price methods read
 * both. precioMostrado_ remembers the last price shown or written, which lets a price notice tell
 * a typed price from an untouched one. A failed calculation sets fallido_ and disables the price
 * controls.
 */
#include "resultadoseccion.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "grillaresultado.h"
#include "preciosseccion.h"

namespace {

// Defined ahead of the registration below, which uses it: constants of one file are initialised in
// the order they are written.
const QString kNombreBT = QStringLiteral("frmBTPantalla25");

// Initialising this constant is what registers the window, before any code asks for it by name.
// The value itself is not needed; the base constructor mentions it just so that it counts as used.
const bool registrada = asistente::Registrar_Pantalla(kNombreBT, [] { return new FrmBTPantalla25; });

// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 1440 / 96 = 15 twips; a width of 855
// twips becomes 57 pixels.
constexpr double kTwipsPorPixel = 15.0;
// Column widths in twips (column 0 hidden; CTA 1210 x 1.02).
constexpr int kAnchos[] = {0, 1210, 1210, 1210, 1210, 1234, 1210};

// Two decimals serve the currents, the starting drop and the short-circuit section; the running
// drop, CTR, is shown with five.
const QString kDosDecimales = QStringLiteral("######0.00");
const QString kCincoDecimales = QStringLiteral("######0.00000");

// The engine hands out its figures as float; they are widened here, in one place, for the
// formatter.
QString Mascara(float valor, const QString& mascara) {
    return General::Formatear(static_cast<double>(valor), mascara);
}

// Every override cursor set by the screen that opened this one goes.
void Cursor_Normal() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// The remarks box: shows a whole number of lines in every scroll position.
// The lines scroll one at a time from the top of the visible part, so that
// part is exactly `lineas` lines high; the blank around the text lies
// outside it. The text wraps at the box's width (a word too long for a line
// is broken), so the box never scrolls sideways. Left to Qt, a horizontal
// scroll bar would show when the text is counted a few pixels wider than
// its widest line and that line nearly fills the box; the bar would take
// the room of a line.
class CajaObservaciones : public QPlainTextEdit {
public:
    // The height is fixed from the line count: with a line spacing of 16 and a frame 1 pixel wide,
    // four lines give 64 + 2 * 2 + 2 * 1 = 70 pixels.
    CajaObservaciones(int lineas, QWidget* padre) : QPlainTextEdit(padre) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The document's own margin would lie inside the scrolled part and take height from the
        // lines, so it is removed and the blank comes from the viewport margins instead.
        document()->setDocumentMargin(0);
        setViewportMargins(kMargenX, kMargenY, kMargenX, kMargenY);
        // The viewport margins belong to the box and not to the viewport, so the box must paint
        // them itself in the text background's colour; otherwise a border in the window's colour
        // would surround the text.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        // Measured once, with the font the box has on construction. A font set later would need
        // the height worked out again to keep whole lines.
        const double linea = QFontMetricsF(font()).lineSpacing();
        setFixedHeight(qRound(lineas * linea) + 2 * kMargenY + 2 * frameWidth());
    }

private:
    static constexpr int kMargenX = 4;
    static constexpr int kMargenY = 2;
};

}  // namespace

// The order of the four Crear_ calls is the order of the parts on screen, as each one appends to
// the same layout. The profile methods must not be called from here: they are pure virtual in this
// class and the level's object is not built yet.
PantallaResultadoSeccion::PantallaResultadoSeccion(Ficha ficha, const QStringList& leyendas)
    : PantallaAsistente(std::move(ficha)) {
    (void)registrada;
    Crear_Grilla();
    Crear_Marco_Seccion();
    Crear_Leyenda(leyendas);
    Crear_Observaciones();
    Follow(notices::Change::Prices, [this] { showStoredPrice(); });
}

// The grid of the candidate sections.
void PantallaResultadoSeccion::Crear_Grilla() {
    QWidget* c = Contenido();
    mfgSecciones_ = new QTableWidget(c);
    mfgSecciones_->setObjectName(QStringLiteral("mfgSecciones"));
    mfgSecciones_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgSecciones_->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgSecciones_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgSecciones_->setWordWrap(false);
    // A figure too wide for its column is not shortened with dots, which could make it read as
    // another figure.
    mfgSecciones_->setTextElideMode(Qt::ElideNone);
    mfgSecciones_->verticalHeader()->setVisible(false);
    const int alto = fontMetrics().height() + 6;
    mfgSecciones_->verticalHeader()->setDefaultSectionSize(alto);
    // Room for five sections, the blank line and the neutral under the header.
    mfgSecciones_->setMinimumHeight(alto * 8 + 6);
    // Moving between columns of the same row is ignored, since reloading then would throw away a
    // price being typed. A row of -1, meaning no current cell, is ignored too.
    connect(mfgSecciones_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int filaAnterior, int) {
        if (fila >= 0 && fila != filaAnterior) mfgSecciones_Click();
    });
    // A click on the row that is already current changes no row, so the handler above stays quiet;
    // this one reloads the stored price for it. On a new row both run, the second just repeating
    // the first.
    connect(mfgSecciones_, &QTableWidget::cellClicked, this, [this](int, int) { mfgSecciones_Click(); });
    Disposicion()->addWidget(mfgSecciones_, 1);
}

// The frame of the chosen section: its caption names the criterion; the
// section selected and its price, which can be written.
void PantallaResultadoSeccion::Crear_Marco_Seccion() {
    QWidget* c = Contenido();
    FramSeccion_ = new QGroupBox(c);
    FramSeccion_->setObjectName(QStringLiteral("FramSeccion"));
    FramSeccion_->setStyleSheet(QStringLiteral("QGroupBox#FramSeccion { color: #000080; font-weight: bold; }"));
    auto* h = new QHBoxLayout(FramSeccion_);
    auto* Label20 = new QLabel(QStringLiteral("Sección seleccionada"), FramSeccion_);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label1_ = new QLabel(FramSeccion_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1_->setAutoFillBackground(true);
    Label1_->setBackgroundRole(QPalette::Base);
    Label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1_->setMinimumWidth(qRound(855 / kTwipsPorPixel));
    Label3_ = new QLabel(QStringLiteral("Precio sección"), FramSeccion_);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Text1_ = new QLineEdit(FramSeccion_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    // The limit holds for text set from code as well: QLineEdit cuts anything beyond seven
    // characters.
    Text1_->setMaxLength(7);
    Text1_->setMinimumWidth(qRound(855 / kTwipsPorPixel));
    Text1_->setMaximumWidth(qRound(1200 / kTwipsPorPixel));
    precios::Set_Up_Price_Box(Text1_);
    Label3_->setBuddy(Text1_);
    imgActualizar_ = new BotonImagen(QStringLiteral("ACTUALIZAR"), QStringLiteral("btnActualizar.png"), FramSeccion_);
    imgActualizar_->setObjectName(QStringLiteral("imgActualizar"));
    connect(imgActualizar_, &BotonImagen::clicked, this, &PantallaResultadoSeccion::imgActualizar_Click);
    h->addWidget(Label20);
    h->addWidget(Label1_);
    h->addSpacing(6);
    h->addWidget(Label3_);
    h->addWidget(Text1_);
    h->addSpacing(6);
    h->addWidget(imgActualizar_);
    h->addStretch(1);
    // The frame's own font stays normal for its controls.
    for (QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label3_),
                       static_cast<QWidget*>(Text1_)})
        w->setStyleSheet(QStringLiteral("font-weight: normal; color: palette(window-text);"));
    Disposicion()->addWidget(FramSeccion_);
}

// The legend of the grid's columns, in a smaller font.
void PantallaResultadoSeccion::Crear_Leyenda(const QStringList& leyendas) {
    QWidget* c = Contenido();
    // The names follow the order of the texts received, not their numbers: the fifth text goes to
    // Label2.
    const char* nombres[] = {"Label5", "Label6", "Label7", "Label8", "Label2"};
    QFont chica = font();
    chica.setPointSizeF(chica.pointSizeF() * 0.9);
    const QFontMetrics fm(chica);
    // 7635 / 15 = 509 pixels of content width, less 12 kept free, leaves 497 for a line of text.
    const int anchoLeyenda = qRound(7635 / kTwipsPorPixel) - 12;
    auto* leyenda = new QVBoxLayout;
    leyenda->setSpacing(1);
    for (int i = 0; i < 5; ++i) {
        // Broken into lines at blanks so that each fits the content width.
        QStringList lineas;
        QString linea;
        // value(i) yields an empty string when the list is short, which ends as an empty label
        // instead of an access out of range.
        for (const QString& p : leyendas.value(i).split(u' ')) {
            const QString prueba = linea.isEmpty() ? p : linea + u' ' + p;
            // A line is closed when the next word would overflow it, and that word opens the
            // following line. The test for an empty line lets a single word wider than the limit
            // stand alone, without adding an empty line before it.
            if (!linea.isEmpty() && fm.horizontalAdvance(prueba) > anchoLeyenda) {
                lineas << linea;
                linea = p;
            } else {
                linea = prueba;
            }
        }
        if (!linea.isEmpty()) lineas << linea;
        auto* l = new QLabel(lineas.join(u'\n'), c);
        l->setFont(chica);
        l->setObjectName(QString::fromLatin1(nombres[i]));
        // The accessible name takes the whole text, without the line breaks put in for the screen.
        l->setAccessibleName(leyendas.value(i));
        leyenda->addWidget(l);
    }
    Disposicion()->addLayout(leyenda);
}

// The engine's remarks.
void PantallaResultadoSeccion::Crear_Observaciones() {
    QWidget* c = Contenido();
    auto* Frame2 = new QGroupBox(QStringLiteral("Observaciones"), c);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* v = new QVBoxLayout(Frame2);
    // Four whole lines: about the 690 twips of the design.
    LblObservaciones_ = new CajaObservaciones(4, Frame2);
    LblObservaciones_->setObjectName(QStringLiteral("LblObservaciones"));
    LblObservaciones_->setReadOnly(true);
    // With the bar always present the width left for the text is the same for short and long
    // remarks, so the wrapping does not shift when a bar appears.
    LblObservaciones_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = LblObservaciones_->palette();
    pal.setColor(QPalette::Text, QColor(0xC0, 0, 0));
    LblObservaciones_->setPalette(pal);
    v->addWidget(LblObservaciones_);
    Disposicion()->addWidget(Frame2);
}

// The wait cursor covers the calculation and the filling of the grid. Cursor_Normal then empties
// the whole stack of override cursors, so one restore per set is not expected here; it may already
// have run on the failure path, where a second run does nothing.
void PantallaResultadoSeccion::Preparar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Cargar_Grilla_mfgSecciones();
    Cursor_Normal();
    // A failed calculation leaves nothing to choose here: after its one box
    // the wizard goes back to the conditions, where an answer can be changed.
    if (fallido_) Ceder_Lugar();
}

// Empties the grid and sets it up again for each calculation. clear() drops the header items as
// well as the cells, hence the titles are created anew. The seven titles, the widths in kAnchos
// and the values of Columna must keep the same order.
void PantallaResultadoSeccion::Formatear_Grilla_mfgSecciones() {
    QTableWidget* g = mfgSecciones_;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(7);
    const QString titulos[] = {QString(),
                               QStringLiteral("Sección"),
                               QStringLiteral("CEI"),
                               QStringLiteral("CA"),
                               QStringLiteral("CTR"),
                               QStringLiteral("CTA"),
                               QStringLiteral("CºCº")};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 7; ++c) {
        auto* it = new QTableWidgetItem(titulos[c]);
        it->setFont(negrita);
        it->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, it);
        // For example, 1210 / 15 = 80.67 gives 81 pixels and the 1234 of CTA gives 82.
        g->setColumnWidth(c, qRound(kAnchos[c] / kTwipsPorPixel));
    }
    g->setColumnHidden(ColVacia, true);
}

// Appends one row and fills all seven cells, taking missing texts as empty, so an empty list makes
// the blank separator row. The section value is stored just in the section cell, where
// mfgSecciones_Click looks for it; the table owns the items.
void PantallaResultadoSeccion::Agregar_Fila(const QStringList& celdas, const QVariant& seccion) {
    QTableWidget* g = mfgSecciones_;
    const int fila = g->rowCount();
    g->insertRow(fila);
    for (int c = 0; c < 7; ++c) {
        auto* it = new QTableWidgetItem(celdas.value(c));
        if (c == ColVacia)
            it->setTextAlignment(Qt::AlignCenter);
        else if (c == ColSeccion)
            it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        else
            it->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        if (c == ColSeccion) it->setData(kRolSeccion, seccion);
        g->setItem(fila, c, it);
    }
}

// Besides stopping price entry this blocks the way forward: Siguiente is disabled when there is
// one, and Confirmar refuses while Text1_ is disabled.
void PantallaResultadoSeccion::Deshabilitar_Precio() {
    Label3_->setEnabled(false);
    Deshabilitar_Texto(Text1_);
    imgActualizar_->setEnabled(false);
    if (imgSiguiente()) imgSiguiente()->setEnabled(false);
}

// Passes the motor flag, calculates, reads the error, and fills the grid just when there is none.
// Both failure paths set fallido_, on which Preparar gives up the step, and leave before the grid
// is touched.
void PantallaResultadoSeccion::Cargar_Grilla_mfgSecciones() {
    _Cls_Calc* m = Motor();
    fallido_ = false;
    // Without an engine object nothing can be computed: as a failed
    // calculation without a text of the engine's.
    if (!m) {
        FramSeccion_->setTitle(QString());
        Deshabilitar_Precio();
        fallido_ = true;
        return;
    }
    // Must come before CalcularSecciones, which is to work with this flag.
    m->put_MotorElectrico(Motor_Electrico() ? SI : NO);
    m->CalcularSecciones(false);
    const Calculos::ErrorMotor error = Calculos::Leer_Error_Motor(*m);
    if (error.Hay()) {
        FramSeccion_->setTitle(QString());
        // The wait cursor goes before the message box opens, so that the user does not answer it
        // under a busy pointer.
        Cursor_Normal();
        Calculos::Avisar_Error_Motor(error);
        Deshabilitar_Precio();
        fallido_ = true;
        return;
    }

    QTableWidget* g = mfgSecciones_;
    g->setUpdatesEnabled(false);
    // Holds back the grid's signals until the method returns, so neither the filling nor
    // setCurrentCell runs the row handler on a half-built grid. That is why mfgSecciones_Click is
    // called explicitly further down.
    const QSignalBlocker bloqueo(g);
    Formatear_Grilla_mfgSecciones();
    // With conductors in parallel the caption says how many make a phase:
    // the sections below are those of one conductor.
    QString titulo = QStringLiteral("Sección Obtenida por ") + QString::fromStdString(m->get_ResultadoSeccion());
    if (Conductores_Fase() >= 2) titulo += QStringLiteral(" (%1 conductores por fase)").arg(Conductores_Fase());
    FramSeccion_->setTitle(titulo);

    // The admissible current read from the engine is multiplied by the conductors in parallel: 150
    // A with two per phase shows as 300.00. The sections stay those of a single conductor.
    const float fase = static_cast<float>(Conductores_Fase());
    const float neutro = static_cast<float>(Conductores_Neutro());
    // The drops the calculation did not check and the short circuit a
    // simplified one does not verify read as not computed.
    const FigurasCalculadas figuras = Figuras_Calculadas(NivelPantalla());
    int ideal = -1;
    // The engine's collection counts from 1 and the grid from 0, so item 1 lands in row 0. An
    // empty collection adds no phase rows and leaves ideal at -1.
    const int filas = m->get_LengthCollection();
    for (int i = 1; i <= filas; ++i) {
        const auto r = static_cast<std::int16_t>(i);
        const float seccion = m->get_ItemCollectionSecciones(r, IT_SECCION_CE);
        const float cei = m->get_ItemCollectionSecciones(r, IT_CORRIENTE_EFICAZ_INSTALACION);
        const float ca = m->get_ItemCollectionSecciones(r, IT_CORRIENTE_ADMISIBLE) * fase;
        const float ctr = m->get_ItemCollectionSecciones(r, IT_CAIDA_TENSION_REGIMEN);
        const float cta = m->get_ItemCollectionSecciones(r, IT_CAIDA_TENSION_ARRANQUE);
        // Read without an item index: the short-circuit section belongs to the whole calculation,
        // so each phase row shows the same figure.
        const float cc = m->get_CortoCircuito();
        Agregar_Fila(
            {QString(), General::Texto_Numero(seccion), Mascara(cei, kDosDecimales), Mascara(ca, kDosDecimales),
             Texto_Si_Calculado(figuras.caidaRegimen, Mascara(ctr, kCincoDecimales)),
             Texto_Si_Calculado(figuras.caidaArranque, Mascara(cta, kDosDecimales)),
             Texto_Si_Calculado(figuras.cortoCircuito, Mascara(cc, kDosDecimales))},
            precios::Engine_Section(seccion));
        // An exact comparison of two values from the engine, with no tolerance. Should two items
        // match, the later one is selected.
        if (m->get_ItemCollectionSecciones(r, IT_SECCION_CE) == m->get_SeccionIdeal()) ideal = g->rowCount() - 1;
    }
    // A neutral section of zero means no neutral rows. Otherwise a blank row comes first, then the
    // neutral, with its current multiplied by its own number of conductors and both voltage drops
    // shown as not computed.
    if (m->get_SeccionNeutro()) {
        Agregar_Fila({}, QVariant());
        const float seccion = m->get_ItemCollectionNeutro(IT_SECCION_CE);
        Agregar_Fila({QString(), General::Texto_Numero(seccion),
                      Mascara(m->get_ItemCollectionNeutro(IT_CORRIENTE_EFICAZ_INSTALACION), kDosDecimales),
                      Mascara(m->get_ItemCollectionNeutro(IT_CORRIENTE_ADMISIBLE) * neutro, kDosDecimales),
                      Texto_No_Calculado(), Texto_No_Calculado(),
                      Texto_Si_Calculado(figuras.cortoCircuito, Mascara(m->get_CortoCircuitoNeutro(), kDosDecimales))},
                     precios::Engine_Section(seccion));
    }
    Ajustar_Columnas(g);
    // The current cell lies in the hidden column, but the Rows flag extends the selection to the
    // whole row.
    if (ideal >= 0) g->setCurrentCell(ideal, ColVacia, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Undoes the switch-off above; a return added between the two would leave the grid without
    // repainting.
    g->setUpdatesEnabled(true);
    mfgSecciones_Click();

    LblObservaciones_->setPlainText(Observaciones_Seguidas(QString::fromStdString(m->get_ObservacionesAdicionales())));
}

// Brings the frame into line with the current row. Without a valid row it leaves everything as it
// is; on the blank row it clears section, price and remembered price together, so none of them
// refers to a former row.
void PantallaResultadoSeccion::mfgSecciones_Click() {
    QTableWidget* g = mfgSecciones_;
    const int fila = g->currentRow();
    if (g->rowCount() == 0 || fila < 0 || fila >= g->rowCount()) return;
    const QTableWidgetItem* it = g->item(fila, ColSeccion);
    if (!it || it->text().isEmpty()) {
        // The blank line above the neutral.
        Label1_->clear();
        Text1_->clear();
        seccion_ = QVariant();
        precioMostrado_.clear();
        return;
    }
    // Label1_ and seccion_ must be set before the price is looked up, because
    // Obtener_Precio_Seccion reads both.
    Label1_->setText(it->text());
    seccion_ = it->data(kRolSeccion);
    Text1_->setText(General::Texto_Numero(Obtener_Precio_Seccion()));
    // Taken back from the box and not from the number, so it matches what the box really holds
    // after its length limit.
    precioMostrado_ = Text1_->text();
}

// Runs on each price notice. It does nothing after a failed calculation or on the blank row, and a
// price typed since precioMostrado_ was set is left alone; otherwise the box and the remembered
// text are renewed together.
void PantallaResultadoSeccion::showStoredPrice() {
    if (fallido_ || Label1_->text().isEmpty()) return;
    if (precios::Price_Typed(Text1_->text(), precioMostrado_)) return;
    Text1_->setText(General::Texto_Numero(Obtener_Precio_Seccion()));
    precioMostrado_ = Text1_->text();
}

QString PantallaResultadoSeccion::Seccion_Mostrada() const {
    return Label1_->text();
}

// The blank row gives 0 without asking the database; any other row is looked up by cable code and
// the section value stored with it.
double PantallaResultadoSeccion::Obtener_Precio_Seccion() const {
    if (Label1_->text().isEmpty()) return 0;
    return precios::Obtener_Precio_Seccion(Cable(), seccion_);
}

// Checks in turn that the button is enabled, a section is chosen, the text reads as a price and
// the price differs from the stored one; just then does it write. The two refusals with a message
// send the focus back to the box.
void PantallaResultadoSeccion::imgActualizar_Click() {
    if (!imgActualizar_->isEnabled()) return;
    // No section chosen (the blank line): nothing to write.
    if (Label1_->text().isEmpty()) return;
    // An empty box, or one that holds no price, asks for one: it is never 0.
    double precio = 0;
    if (!precios::Read_Price(Text1_->text(), precio)) {
        msg::Mostrar(QStringLiteral("Ingrese un precio para la sección seleccionada en el campo Precio sección."),
                     msg::Icono::Critico, msg::kTituloAplicacion, msg::Botones::Aceptar);
        Enfocar_Rechazado(Text1_);
        return;
    }
    // Compared with the price read from the database now, not with the one the box first showed,
    // so a change made elsewhere meanwhile is taken into account.
    if (precio == Obtener_Precio_Seccion()) {
        msg::Mostrar(QStringLiteral("El precio ingresado para la sección en el campo Precio sección es") +
                         QStringLiteral("\n\r") +
                         QStringLiteral("el mismo que el de la base de datos. No se realizarán cambios."),
                     msg::Icono::Critico, msg::kTituloAplicacion, msg::Botones::Aceptar);
        Enfocar_Rechazado(Text1_);
        return;
    }
    // The box keeps the price written, now the stored one.
    if (precios::Write_Price(Cable(), seccion_, precio)) precioMostrado_ = Text1_->text();
}

// Decides whether the step may be left forwards. A disabled price box, the mark of a failed
// calculation, refuses; an empty one asks, and answering No goes on without a price. Nothing is
// written here, and text in the box is not checked.
bool PantallaResultadoSeccion::Confirmar() {
    if (!Text1_->isEnabled()) return false;
    if (!Text1_->text().isEmpty()) return true;
    if (msg::Mostrar(QStringLiteral("¿Desea ingresar un precio por metro para alguna de las secciones calculadas?"),
                     msg::Icono::Pregunta, msg::kTituloAplicacion, msg::Botones::SiNo) == msg::Respuesta::No)
        return true;
    // The user stays to type a price.
    Enfocar_Rechazado(Text1_);
    return false;
}

// --- low voltage ---------------------------------------------------------------------

FrmBTPantalla25::FrmBTPantalla25()
    : PantallaResultadoSeccion(
          {kNombreBT, Nivel::BT, Tipo::Paso, QStringLiteral("Cálculo sección")},
          {QStringLiteral("CEI: corriente de circulación en el conductor, valor eficaz (incluyendo el contenido "
                          "armónico)."),
           QStringLiteral("CA: corriente admisible por el conductor, considerando temperatura, condiciones de "
                          "instalación y cables en paralelo (de corresponder), expresada en A."),
           QStringLiteral("CTR: caída de tensión en régimen permanente, considerando la longitud del conductor, "
                          "expresado en % de la tensión de alimentación / línea."),
           QStringLiteral("CTA: caída de tensión durante transitorio de arranque, considerando la longitud del "
                          "conductor, expresada en % de la tensión de alimentación / línea."),
           QStringLiteral("CºCº: Sección mínima de conductor requerida para satisfacer las solicitaciones a que se ve "
                          "sometido durante un corto circuito, considerando las corriente de falla de la red y el "
                          "tiempo de despeje de las protecciones,expresada en mm².")}) {}

// Returns a reference into the level's kept values, so assigning to the result changes what later
// steps read.
std::optional<double>& FrmBTPantalla25::dblSeccionSeleccionada() {
    return Calculos::BT().guardados.seccionElegida;
}

// Takes the number from the text shown in Label1_, not from the value bound to the price
// statements.
void FrmBTPantalla25::Tomar_Datos() {
    dblSeccionSeleccionada() = General::Numero(Seccion_Mostrada());
}

QString FrmBTPantalla25::Cable() const {
    return Calculos::BT().strCableBT;
}

// The start-drop check follows the load screen's motor tick.
bool FrmBTPantalla25::Motor_Electrico() const {
    return General::BT().bolCargaMotorBT;
}

// Scales the phase rows' CA, and from 2 upwards also adds the count to the frame's caption.
int FrmBTPantalla25::Conductores_Fase() const {
    return Calculos::BT().intConductoresFaseBT;
}

// Used just for the CA of the neutral row, independently of the phase count.
int FrmBTPantalla25::Conductores_Neutro() const {
    return Calculos::BT().intConductoresNeutroBT;
}

std::vector<PantallaAsistente::Ruta> FrmBTPantalla25::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmBTPantalla23"), QStringLiteral("frmBTPantallaPreciosCables")),
            Hacia(QStringLiteral("frmBTPantalla24"), QStringLiteral("frmBTPantallaResultadoCalculoMecanico")),
            Hacia(QStringLiteral("frmBTPantallaPreciosCables"), QStringLiteral("frmBTPantalla26"))};
}

QStringList FrmBTPantalla25::Anteriores() const {
    return {QStringLiteral("frmBTPantalla19"), QStringLiteral("frmBTPantalla20")};
}
