// The focus handling of numeric entry fields, and the families that differ
// from the frame's rule (PantallaAsistente::Campo_Numerico, which turns an
// empty field into zero when it gets the focus):
//
//  - Numero_Sin_Normalizar: the field's own text is formatted "0.00" when it
//    gets the focus, so an empty field stays empty; on leaving, the text is
//    normalised and formatted with the field's mask as usual. An optional
//    check runs after the formatting (the load screen refuses a power factor
//    above 100 there). A field may also keep an emptied text empty on
//    leaving (the price boxes: an empty price is no price of 0).
//  - Solo_Digitos: a whole number typed with the digits 0 to 9 only (Enter
//    and every other key are dropped, nothing is pasted but digits that
//    fit; Ctrl+A selects the whole text); on focus the text is normalised
//    and formatted "0"; leaving changes nothing.
//
// In both the whole text is selected whenever the field gets the focus, so
// that what is typed replaces it. Focus changes caused by another window (a
// message box, a dialog, a list's popup) select the text but neither format
// it on coming nor on leaving. A field whose window is closing (hidden, or
// being destroyed) is not formatted on leaving either.
#pragma once

#include <QString>
#include <Qt>
#include <functional>

class QEvent;
class QObject;
class QLineEdit;
class QWidget;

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

// How a numeric field shows its text when a move between the fields of its
// window gives it the focus or takes it away.
struct Formato {
    // Leaving: the text through Normalizar_Numero, then formatted with this mask.
    QString mascara;
    // Entering: the text through Normalizar_Numero before it is formatted
    // "0.00", so an empty field shows zero; otherwise an empty field stays
    // empty.
    bool normalizarAlEntrar = false;
    // Leaving: an empty or blank text becomes empty instead of zero.
    bool vacioQuedaVacio = false;
    AlSalir alSalir;
};

// Installs the focus handling of `formato` on `campo`; `observado` receives
// the focus events: the field itself, or the editable combo box whose text
// part it is. Owned by `observado`.
void Formatear_Al_Foco(QObject* observado, QLineEdit* campo, Formato formato);

// Gives every numeric field of `ventana` (those with the focus handling of
// Formatear_Al_Foco) the form leaving it gives: a figure is formatted with
// the field's mask ("30" becomes "30,00"), an empty field stays empty, and
// a figure the mask would round (a stored "0,125") keeps its text. Only
// the text's form changes, without the field's change signals: what runs
// after the user edits or leaves a field (its check, its callback, a
// recomputation) does not. A window shows its restored figures through it,
// so that a figure has one form however the window was reached.
void Mostrar_Como_Al_Salir(QWidget* ventana);

// Ends the focus handling of every field of `ventana`, which is going away:
// its destructor calls this first, so that losing the focus while the
// window and its fields are being destroyed neither formats a field nor
// runs a callback into the half-destroyed window. (A field destroyed on
// its own, or hidden with a closing window, is left alone by the handling
// itself.)
void Soltar_Campos(QWidget* ventana);

// Key filter of `enteros` integer digits and two decimals, no negatives.
void Numero_Sin_Normalizar(QLineEdit* campo, int enteros, const QString& mascara, AlSalir alSalir = {});

void Solo_Digitos(QLineEdit* campo);

}  // namespace campos
