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
// In both the whole text is selected on focus. Focus changes caused by
// another window (a message box, a dialog) do not count.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace campos {

// Runs when the field has been left and formatted.
using AlSalir = std::function<void(QLineEdit*)>;

// Key filter of `enteros` integer digits and two decimals, no negatives.
void Numero_Sin_Normalizar(QLineEdit* campo, int enteros, const QString& mascara, AlSalir alSalir = {});

void Solo_Digitos(QLineEdit* campo);

}  // namespace campos
