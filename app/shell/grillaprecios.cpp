/*
 * Loads cable prices from the database into a grid, remembers the row being edited and writes a
 * typed price back. Fill reads the records, rebuilds the grid through Format_Grid and Load_Lines,
 * selects a row and calls Choose, which copies that row into the fields of PriceLines and the
 * price box. Write hands the box's text and those fields to Update_Price, which changes the
 * database before the grid. Read_Again wraps Fill between Keep_Choice and Restore_Typed_Price,
 * because a successful Fill overwrites the grid, the fields and the box.
 */
#include "grillaprecios.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "grillaresultado.h"
#include "preciosseccion.h"

namespace precios {

namespace {

constexpr double kTwipsPorPixel = 15.0;

}  // namespace

// Call it once per grid: each call adds both connections again. A click that moves to another row
// triggers both signals, so `elegir` must bear running twice for one choice.
void Set_Up_Grid(QTableWidget* g, QWidget* contexto, std::function<void()> elegir) {
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    QObject::connect(g, &QTableWidget::currentCellChanged, contexto, [elegir](int fila, int, int filaAnterior, int) {
        // Moving between cells of one row is no new choice, and the row is -1 when the grid loses
        // its current cell.
        if (fila >= 0 && fila != filaAnterior) elegir();
    });
    QObject::connect(g, &QTableWidget::cellClicked, contexto, [elegir](int, int) { elegir(); });
}

void Format_Grid(QTableWidget* g, const int (&anchos)[5]) {
    // clear() removes the headings along with the cells but keeps the row count, hence the
    // explicit zero and the headings built anew each time.
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(5);
    const QString titulos[] = {QString(), QStringLiteral("Cable"), QStringLiteral("Grupo"), QStringLiteral("Seccion"),
                               QStringLiteral("Precio por metro")};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 5; ++c) {
        auto* it = new QTableWidgetItem(titulos[c]);
        it->setFont(negrita);
        it->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, it);
        // Twips become pixels at 15 to one: a width of 1500 gives 100 pixels.
        g->setColumnWidth(c, qRound(anchos[c] / kTwipsPorPixel));
    }
    g->setColumnHidden(ColVacia, true);
}

// Reads from the record the set stands on and leaves it at its end; rows are added below those
// already in the grid.
void Load_Lines(QTableWidget* g, tdb::Recordset& rs) {
    // `conDato` keeps the raw value beside the text. The family goes without one because no
    // comparison here uses it.
    const auto celda = [](const tdb::Value* v, Qt::Alignment a, bool conDato) {
        auto* it = new QTableWidgetItem(Value_Text(v));
        it->setTextAlignment(a | Qt::AlignTop);
        if (conDato) it->setData(kRolValor, Value_Data(v));
        return it;
    };
    for (; !rs.eof(); rs.moveNext()) {
        const int fila = g->rowCount();
        g->insertRow(fila);
        auto* vacia = new QTableWidgetItem;
        vacia->setTextAlignment(Qt::AlignCenter);
        g->setItem(fila, ColVacia, vacia);
        g->setItem(fila, ColCable, celda(rs.field("Cable_Id"), Qt::AlignLeft, true));
        g->setItem(fila, ColGrupo, celda(rs.field("grupo_descripcion"), Qt::AlignLeft, false));
        g->setItem(fila, ColSeccion, celda(rs.field("IdSeccion"), Qt::AlignRight, true));
        g->setItem(fila, ColPrecio, celda(rs.field("PrXM"), Qt::AlignRight, true));
    }
    Ajustar_Columnas(g);
}

// On false `f` is left untouched. The column count is checked because a grid that was never
// formatted has none of the expected cells; a missing cell in a valid row just gives an empty
// value.
bool Current_Line(const QTableWidget* g, Fila& f) {
    const int fila = g->currentRow();
    if (g->columnCount() < 5 || fila < 0 || fila >= g->rowCount()) return false;
    const QTableWidgetItem* cable = g->item(fila, ColCable);
    const QTableWidgetItem* seccion = g->item(fila, ColSeccion);
    const QTableWidgetItem* precio = g->item(fila, ColPrecio);
    f.fila = fila;
    f.cable = cable ? cable->data(kRolValor).toString() : QString();
    f.seccion = seccion ? seccion->data(kRolValor) : QVariant();
    f.seccionTexto = seccion ? seccion->text() : QString();
    f.precioTexto = precio ? precio->text() : QString();
    return true;
}

bool Same_Section(const QTableWidget* g, int r, const Fila& f) {
    const QTableWidgetItem* c = g->item(r, ColCable);
    const QTableWidgetItem* s = g->item(r, ColSeccion);
    return c && s && c->data(kRolValor).toString() == f.cable && s->data(kRolValor) == f.seccion;
}

// Must run before the grid is cleared, since the price comes from the current row's cell. Cable
// and section come from the caller, so they are those chosen for editing. Without a current row
// the price stays invalid.
KeptChoice Keep_Choice(const QTableWidget* g, const QString& cable, const QVariant& seccion, const QLineEdit* caja,
                       const QString& mostrado) {
    KeptChoice k;
    k.linea.fila = g->currentRow();
    k.linea.cable = cable;
    k.linea.seccion = seccion;
    if (const QTableWidgetItem* p = g->item(k.linea.fila, ColPrecio)) k.precio = p->data(kRolValor);
    k.caja = caja->text();
    k.mostrado = mostrado;
    return k;
}

// With 5 and 7 listed for one section and 7 kept, the row of 7 is returned; if that price has
// become 8, no price matches and the row of 5, the first of the section, is taken. When nothing
// matches, `primera` is still -1 and the result is 0.
int Line_To_Choose(const QTableWidget* g, const KeptChoice* kept) {
    if (!kept) return 0;
    int primera = -1;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (!Same_Section(g, r, kept->linea)) continue;
        const QTableWidgetItem* p = g->item(r, ColPrecio);
        if (p && p->data(kRolValor) == kept->precio) return r;
        if (primera < 0) primera = r;
    }
    return std::max(0, primera);
}

// If the box showed 12, the user typed 15 and the store now holds 13, the box goes back to 15 and
// `mostrado` to 12. Restoring both lets the next re-read compare the same pair and still find a
// typed price.
void Restore_Typed_Price(const KeptChoice& kept, const QString& cable, const QVariant& seccion, QLineEdit* caja,
                         QString& mostrado) {
    if (!Price_Typed(kept.caja, kept.mostrado)) return;
    if (cable != kept.linea.cable || seccion != kept.linea.seccion) return;
    caja->setText(kept.caja);
    mostrado = kept.mostrado;
}

void Show_Written_Price(QTableWidget* g, const Fila& f, double precio, const QString& texto, bool todas) {
    // A zero price shows as a plain 0, in whatever form it was typed.
    const QString nuevo = precio != 0 ? texto : QStringLiteral("0");
    for (int r = 0; r < g->rowCount(); ++r) {
        if (r != f.fila && (!todas || !Same_Section(g, r, f))) continue;
        if (QTableWidgetItem* p = g->item(r, ColPrecio)) {
            p->setText(nuevo);
            p->setData(kRolValor, precio);
        }
    }
}

// False covers a refused text, no chosen line, an unchanged price and a failed read or write
// alike, so callers learn only whether something was written.
bool Update_Price(QTableWidget* g, const QString& texto, const QString& cable, const QVariant& seccion, bool todas) {
    // A price is needed: an empty box, or one that holds no price, is never
    // written as 0.
    double precio = 0;
    if (!Read_Price(texto, precio)) {
        msg::Mostrar(QStringLiteral("Ingrese el precio por metro del cable."), msg::Icono::Critico,
                     msg::kTituloAplicacion, msg::Botones::Aceptar);
        return false;
    }
    Fila f;
    // An empty cable means that no line is chosen, as Fill leaves it after an empty list.
    if (!Current_Line(g, f) || cable.isEmpty()) return false;
    // The price stored is the price in the box: nothing to write. The
    // catalogue is asked, not the grid, which may show a price changed since.
    const std::optional<bool> guardado = Stored_Price_Reads(cable, seccion, texto);
    if (!guardado || *guardado) return false;  // a failed read has been shown
    // One statement sets the price of every row of the cable and section;
    // the grid shows the new price only once it is in the database.
    if (!Write_Price(cable, seccion, precio)) return false;
    // The row number comes from the grid, but the key must be the one just written, so that
    // Show_Written_Price marks the rows that the statement changed.
    f.cable = cable;
    f.seccion = seccion;
    Show_Written_Price(g, f, precio, texto, todas);
    return true;
}

// Both widgets are borrowed: they must outlive this object, which does not delete them.
PriceLines::PriceLines(QTableWidget* g, QLineEdit* caja, Profile profile)
    : g_(g), caja_(caja), profile_(std::move(profile)) {}

PriceLines::Read PriceLines::Fill(const std::optional<QString>& cable, bool sayEmpty, const KeptChoice* kept) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT cab.Cable_Id, cg.grupo_descripcion, ca.IdSeccion, ca.PrXM ") +
            QStringLiteral("FROM CABLES cab, CABLE_GRUPOS cg, CORRIENTES_ADMISIBLES_NEW ca ") +
            QStringLiteral("WHERE cab.Cable_Id = ca.IdCable ") + QStringLiteral("AND cab.Grupo_Id = cg.Grupo_Id ") +
            (cable ? QStringLiteral("AND cab.Cable_Id = ? ") : QString()) +
            QStringLiteral("ORDER BY cab.Cable_Id, cg.grupo_descripcion, ca.IdSeccion, ca.PrXM;"),
        cable ? tdb::Params{AccesoBD::Valor(*cable)} : tdb::Params{});
    // A read that failed has been said by the access procedures: no other
    // word.
    const bool failed = !rs || !rs->isOpen();
    Read read = Read::Lines;
    // A re-read, recognised by `kept`, leaves the lines, the fields and the box as they were when
    // it fails.
    if (failed && (kept || !profile_.failedFirstReadIsEmpty)) {
        read = Read::Failed;
    } else if (failed || rs->eof()) {
        // A failed first read leaves no line, as an empty list does, but the
        // empty list is not said over the failure.
        if (sayEmpty && !failed)
            msg::Mostrar(profile_.emptyText, msg::Icono::Critico, msg::kTituloAplicacion, msg::Botones::Aceptar);
        // A list read again that is empty now leaves no line to edit.
        cable_.clear();
        section_ = QVariant();
        sectionText_.clear();
        shown_.clear();
        caja_->clear();
        read = Read::Empty;
    } else {
        g_->setUpdatesEnabled(false);
        {
            // Clearing the grid and setting the current cell would otherwise run the choice
            // handler on a half-built grid. The block ends with this scope, and Choose is then
            // called by hand.
            const QSignalBlocker bloqueo(g_);
            Format_Grid(g_, profile_.widths);
            Load_Lines(g_, *rs);
            // The line kept, or the first line, chosen whole.
            g_->setCurrentCell(Line_To_Choose(g_, kept), profile_.currentColumn,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        g_->setUpdatesEnabled(true);
        Choose();
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    return read;
}

// The restore is only for Lines: a failed read has not touched the box, and an empty list has no
// line the typed price could belong to.
PriceLines::Read PriceLines::Read_Again(const std::optional<QString>& cable, bool sayEmpty) {
    const KeptChoice kept = Keep_Choice(g_, cable_, section_, caja_, shown_);
    const Read read = Fill(cable, sayEmpty, &kept);
    if (read == Read::Lines) Restore_Typed_Price(kept, cable_, section_, caja_, shown_);
    return read;
}

// Replaces whatever was typed in the box. Without a current row the earlier choice stays.
void PriceLines::Choose() {
    Fila f;
    if (!Current_Line(g_, f)) return;
    cable_ = f.cable;
    section_ = f.seccion;
    sectionText_ = f.seccionTexto;
    caja_->setText(f.precioTexto);
    shown_ = f.precioTexto;
}

// `writing_` is set for the whole of Update_Price, its messages included.
bool PriceLines::Write(bool todas, bool emptyBox) {
    writing_ = true;
    const bool written = Update_Price(g_, caja_->text(), cable_, section_, todas);
    writing_ = false;
    if (written) {
        if (emptyBox) caja_->clear();
        // Taken after the box may have been emptied, so that neither the written price nor the
        // empty box passes for a newly typed one.
        shown_ = caja_->text();
    }
    return written;
}

}  // namespace precios
