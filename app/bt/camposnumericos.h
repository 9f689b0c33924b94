// Numeric entry fields whose focus handling differs from the frame's rule
// (PantallaAsistente::Campo_Numerico, which turns an empty field into zero
// when it gets the focus):
//
//  - Numero_Sin_Normalizar: the field's own text is formatted "0.00" when it
//    gets the focus, so an empty field stays empty; on leaving, the text is
//    normalised and formatted with the field's mask as usual. An optional
//    check runs after the formatting (the load screen refuses a power factor
//    above 100 there).
//  - Solo_Digitos: a whole number typed with the digits 0 to 9 only (Enter
//    and every other key are dropped); on focus the text is normalised and
//    formatted "0"; leaving changes nothing.
//
// In both the whole text is selected whenever the field gets the focus, so
// that what is typed replaces it. Focus changes caused by another window (a
// message box, a dialog, a list's popup) select the text but neither format
// it on coming nor on leaving.
#pragma once

#include <QString>
#include <Qt>
#include <functional>

class QEvent;
class QLineEdit;

namespace campos {

// Whether a focus event comes from a move between the fields of a window
// (a click, Tab, a shortcut, code) rather than from another window taking
// or giving back the focus. False for other events.
bool Foco_Propio(const QEvent* evento);

// Selects the whole text of a field that has just got the focus for
// `razon`. The selection is made at once and again once the event has
// been handled; when a mouse click gave the focus, also after the button
// has been released, since the press places the caret (and a slight drag
// would move the selection's end).
void Seleccionar_Todo(QLineEdit* campo, Qt::FocusReason razon);

// Runs when the field has been left and formatted.
using AlSalir = std::function<void(QLineEdit*)>;

// Key filter of `enteros` integer digits and two decimals, no negatives.
void Numero_Sin_Normalizar(QLineEdit* campo, int enteros, const QString& mascara, AlSalir alSalir = {});

void Solo_Digitos(QLineEdit* campo);

}  // namespace campos
