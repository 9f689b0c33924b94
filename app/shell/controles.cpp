/*
 * Builds named frames, labels and entry boxes owned by the parent given, with Typed_Number_Box
 * adding the numeric focus handling to a plain Number_Box.
 */
#include "controles.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "camposnumericos.h"

namespace controls {

QGroupBox* Named_Frame(const QString& nombre, const QString& titulo, QWidget* padre) {
    auto* f = new QGroupBox(titulo, padre);
    f->setObjectName(nombre);
    return f;
}

QLabel* Named_Label(const QString& nombre, const QString& texto, QWidget* padre, bool ajustar) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setWordWrap(ajustar);
    return l;
}

QLineEdit* Number_Box(const QString& nombre, QWidget* padre, const QString& muestra, int largo, int holgura) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight);
    if (largo > 0) t->setMaxLength(largo);
    // Measured once, in the font the box has now: a sample 50 pixels wide with `holgura` 16 gives
    // 66. A later font change doesn't widen it.
    t->setFixedWidth(t->fontMetrics().horizontalAdvance(muestra) + holgura);
    return t;
}

QLineEdit* Typed_Number_Box(const QString& nombre, QWidget* padre, const QString& muestra, int enteros,
                            const QString& mascara, int largo) {
    QLineEdit* t = Number_Box(nombre, padre, muestra, largo, /*holgura=*/12);
    // The formatted text is also subject to `largo`: with 4, "30,00" would be cut to "30,0", so
    // count the separator and decimals.
    campos::Numero_Sin_Normalizar(t, enteros, mascara);
    return t;
}

}  // namespace controls
