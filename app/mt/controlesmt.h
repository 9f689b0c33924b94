// Small building blocks of the medium-voltage screens: the shared frames,
// labels and entry boxes, editable lists, and the readings of the numbers
// the boxes hold.
#pragma once

#include "Utilidades.h"
#include "controles.h"

#include <QString>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace mt {

// Line break inside a message: line feed, then carriage return.
inline const QString kSalto = QStringLiteral("\n\r");

using controls::Named_Frame;
using controls::Named_Label;
using controls::Number_Box;
// An editable list of numbers, right-aligned, wide enough for `muestra`.
QComboBox* Lista_Editable(const QString& nombre, QWidget* padre, const QString& muestra);

// The number a text holds, read in the locale; nothing for a text that is no
// number.
using General::Numero;

// A number as an item of the fixed lists: whole digits, the decimal
// separator of the locale and two decimals.
QString Texto_Lista(double valor);

}  // namespace mt
