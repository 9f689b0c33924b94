/*
 * Builds the editable number lists of the medium-voltage screens and writes the two-decimal texts
 * that fill them.
 */
#include "controlesmt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "General.h"
#include "Utilidades.h"

namespace mt {

QComboBox* Lista_Editable(const QString& nombre, QWidget* padre, const QString& muestra) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setAlignment(Qt::AlignRight);
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(muestra) + 44);
    return c;
}

QString Texto_Lista(double valor) {
    // Rounding to whole hundredths first lets a carry reach the digits before the separator: 2.999
    // becomes 300, shown as 3 and 00.
    const long long centesimos = std::llround(valor * 100.0);
    return QString::number(centesimos / 100) + General::Separador_Decimal() +
           QStringLiteral("%1").arg(centesimos % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace mt
