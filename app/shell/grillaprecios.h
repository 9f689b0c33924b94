// The cable price grid shared by the program's price list and the wizards'
// prices step: five columns (a hidden one, cable, family, section, price per
// metre), one line per cable section and price, each value kept with its cell
// so a chosen row is never re-read from the text it shows.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "Database.h"

class QLineEdit;
class QTableWidget;
class QWidget;

namespace precios {

// Grid columns; column 0 is hidden.
enum Columna { ColVacia = 0, ColCable, ColGrupo, ColSeccion, ColPrecio };
// Item data of a row, kept in its cells: the cable code (column 1), the
// section (column 3) and the price (column 4, invalid when Null).
constexpr int kRolValor = Qt::UserRole;

// A read-only grid of whole rows; `elegir` runs for every change of the
// current row, by mouse or keyboard, and for a click on the current row.
void Set_Up_Grid(QTableWidget* g, QWidget* contexto, std::function<void()> elegir);

// Clears the grid and gives it its five headings (bold) and column widths in
// twips.
void Format_Grid(QTableWidget* g, const int (&anchos)[5]);

// One line per record of Cable_Id, grupo_descripcion, IdSeccion and PrXM;
// then the columns grow to their widest text.
void Load_Lines(QTableWidget* g, tdb::Recordset& rs);

// The current row's values, when there is a current row.
struct Fila {
    int fila = -1;
    QString cable;
    QVariant seccion;
    QString seccionTexto;
    QString precioTexto;
};
bool Current_Line(const QTableWidget* g, Fila& f);

// Whether line `r` carries the cable and section of `f`, as kept with the
// line (never its text).
bool Same_Section(const QTableWidget* g, int r, const Fila& f);

// What a price grid keeps while its lines are read again: the line chosen,
// told from other lines of its cable and section by its price, and its box
// with the price the box showed when that line was chosen.
struct KeptChoice {
    Fila linea;        // the cable and section chosen
    QVariant precio;   // the price of the line chosen (invalid when Null)
    QString caja;      // the box's text
    QString mostrado;  // what the box showed when the line was chosen
};
KeptChoice Keep_Choice(const QTableWidget* g, const QString& cable, const QVariant& seccion, const QLineEdit* caja,
                       const QString& mostrado);

// The line to choose once the lines are read again: the one of the cable,
// section and price kept (the first of that cable and section when no line
// has that price any longer), otherwise, or with nothing kept, the first.
int Line_To_Choose(const QTableWidget* g, const KeptChoice* kept);

// Once the line is chosen again (its box showing its price as stored now,
// `mostrado` that price): a price typed in the box and not yet written goes
// back there, while the cable and section chosen are those kept.
void Restore_Typed_Price(const KeptChoice& kept, const QString& cable, const QVariant& seccion, QLineEdit* caja,
                         QString& mostrado);

// A price just written shows on the row `fila`; with `todas`, on every row
// of the same cable and section.
void Show_Written_Price(QTableWidget* g, const Fila& f, double precio, const QString& texto, bool todas);

// Actualizar of a price list: the price `texto` typed for the cable and
// section kept when the current row was chosen. An empty text, or one that
// holds no price, asks for a price (critical icon); a text equal to the
// price the catalogue holds on every row of that cable and section, as the
// grid would show it, writes nothing and says nothing, whatever the grid
// shows now; otherwise the price is written and, once in the database, shown
// as Show_Written_Price shows it. True when it was written.
bool Update_Price(QTableWidget* g, const QString& texto, const QString& cable, const QVariant& seccion, bool todas);

}  // namespace precios
