// Small building blocks of the wizard screens and dialogs of both levels:
// named frames, labels and right-aligned entry boxes.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace controls {

QGroupBox* Named_Frame(const QString& nombre, const QString& titulo, QWidget* padre);
// A label; `ajustar` lets a long caption break into lines.
QLabel* Named_Label(const QString& nombre, const QString& texto, QWidget* padre, bool ajustar = false);
// A right-aligned entry box wide enough for `muestra` (a number at its
// widest) and `holgura` pixels more for its frame and margins, holding at
// most `largo` characters when `largo` is above 0.
QLineEdit* Number_Box(const QString& nombre, QWidget* padre, const QString& muestra, int largo = 0, int holgura = 16);
// A Number_Box with 12 pixels beside `muestra` for a number of `enteros`
// integer digits and two decimals, kept as typed: an empty box stays empty
// when it gets the focus, and leaving formats the text with `mascara`
// (campos::Numero_Sin_Normalizar).
QLineEdit* Typed_Number_Box(const QString& nombre, QWidget* padre, const QString& muestra, int enteros,
                            const QString& mascara, int largo = 0);

}  // namespace controls
