// Prices per metre of the cable sections, as the result and price steps of
// both wizards read and write them: the PrXM column of
// CORRIENTES_ADMISIBLES_NEW, one value on every row of a cable and section
// (rows differ by installation, supply, utilisation and arrangement). A
// change writes all those rows at once; the energy-efficiency calculation
// reads the price back.
//
// Cable codes, sections and prices are always bound values; a section is
// bound as kept with its row (the float of the engine's row as its shortest
// decimal, the number read from the catalogue as it is), never re-read from
// a cell's text.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "Database.h"

class QLineEdit;

namespace precios {

// The price of a cable section rounded to two decimals ("######0.00" read
// back); no row, a Null price or a database failure (shown by the access
// procedures) gives 0.
double Obtener_Precio_Seccion(const QString& strCable, const QVariant& seccion);

// Whether every catalogue row of the cable and section holds the price
// `texto` shows, character for character as a price list shows a stored
// price (Value_Text), so that writing it is no change: false when there is
// no such row. nullopt when the catalogue could not be read (shown by the
// access procedures).
std::optional<bool> Stored_Price_Reads(const QString& strCable, const QVariant& seccion, const QString& texto);

// Sets the price of every row of the cable and section. Returns true when
// the statement ran and changed at least one row; a failure is shown with
// the database's text, a statement that finds no row of that cable and
// section says so (critical icon), and both give false. A price written is
// announced (notices.h) to the windows that show prices.
bool Write_Price(const QString& strCable, const QVariant& seccion, double precio);

// A section as kept with a row: the float of an engine row (its shortest
// decimal text, so 2.5f and 1.5f match the stored sections exactly).
QVariant Engine_Section(float seccion);

// A catalogue value as a cell shows it: Null gives "", numbers their
// general locale text, texts unchanged.
QString Value_Text(const tdb::Value* v);
// The same value kept with the row (invalid for Null).
QVariant Value_Data(const tdb::Value* v);

// The price typed in a box: a number of 0 or more in the locale's form.
// An empty or blank text, or one that reads as no such number, is no price
// and gives false: it is never written as 0.
bool Read_Price(const QString& texto, double& precio);

// Whether a price box holds another price than the one it showed: another
// number typed, or the box emptied. The same number in another form
// ("1,30" for "1,3") is no price typed.
bool Price_Typed(const QString& caja, const QString& mostrado);

// The focus handling of a price box: on entering, the text formatted "0.00"
// (an empty box stays empty) and wholly selected; on leaving,
// Normalizar_Numero of it formatted "###0.00", except that an emptied (or
// blank) box stays empty, so Actualizar asks for a price instead of writing
// 0. Also installs the key filter (no sign, 4 integer digits, 2 decimals).
// Owned by the box.
void Set_Up_Price_Box(QLineEdit* campo);

}  // namespace precios
