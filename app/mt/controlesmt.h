// Small building blocks shared by the medium-voltage screens: named frames,
// labels, entry boxes and editable lists, and the readings of the numbers
// the boxes hold.
#pragma once

#include "Utilidades.h"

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

QGroupBox* Marco(const QString& nombre, const QString& titulo, QWidget* padre);
// A label; `ajustar` lets a long caption break into lines.
QLabel* Rotulo(const QString& nombre, const QString& texto, QWidget* padre, bool ajustar = false);
// A right-aligned entry box wide enough for `muestra` (a number at its widest).
QLineEdit* Caja(const QString& nombre, QWidget* padre, const QString& muestra);
// An editable list of numbers, right-aligned, wide enough for `muestra`.
QComboBox* Lista_Editable(const QString& nombre, QWidget* padre, const QString& muestra);

// The number a text holds, read in the locale; nothing for a text that is no
// number.
using General::Numero;

// A number as an item of the fixed lists: whole digits, the decimal
// separator of the locale and two decimals.
QString Texto_Lista(double valor);

}  // namespace mt
