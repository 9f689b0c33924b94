// The cable price grid shared by the program's price list and the wizards'
// prices step: five columns (a hidden one, cable, family, section, price per
// metre), one line per cable section and price, each value kept with its cell
// so a chosen row is never re-read from the text it shows.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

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

// The lines of a price grid and its price box, read from the catalogue and
// read again as the store changes: one piece for the price list and the
// prices steps. It keeps the line chosen for editing (its cable and section,
// as kept with the line) and the price its box showed; a re-read keeps that
// line chosen while it is listed, and a price typed in the box and not yet
// written while the same cable and section are chosen.
class PriceLines {
public:
    // What tells one grid from another.
    struct Profile {
        int widths[5];                // the columns' widths, twips
        QString emptyText;            // what an empty list says
        Columna currentColumn;        // the current cell's column on the line chosen
        bool failedFirstReadIsEmpty;  // a first read that fails leaves no line, as an empty list
    };
    enum class Read { Failed, Empty, Lines };

    PriceLines(QTableWidget* g, QLineEdit* caja, Profile profile);

    // Reads the lines of `cable` (of every cable without one) and chooses the
    // line `kept` names, otherwise the first. An empty list is said (critical
    // icon) when `sayEmpty` is set, and leaves no line chosen and the box
    // empty; the grid is the caller's to clear. A read that failed (its error
    // already shown) leaves the lines shown, except the first read of a grid
    // whose failed read counts as an empty list: that gives Empty, leaving no
    // line chosen and the box empty, but says nothing more.
    Read Fill(const std::optional<QString>& cable, bool sayEmpty, const KeptChoice* kept);
    // Fill again, keeping the line chosen and a price typed in the box.
    Read Read_Again(const std::optional<QString>& cable, bool sayEmpty);
    // The current line is chosen for editing: the box shows its price.
    void Choose();
    // Actualizar (Update_Price) for the line chosen; `emptyBox` empties the
    // box once the price is written. True when it was written.
    bool Write(bool todas, bool emptyBox);
    // A price is being written from this grid, which shows it itself.
    bool Writing() const { return writing_; }

    const QString& Cable() const { return cable_; }
    const QVariant& Section() const { return section_; }
    const QString& Section_Text() const { return sectionText_; }

private:
    QTableWidget* g_;
    QLineEdit* caja_;
    Profile profile_;
    QString cable_;
    QVariant section_;
    QString sectionText_;
    // The price the box showed when the line was chosen (or last written).
    QString shown_;
    bool writing_ = false;
};

}  // namespace precios
