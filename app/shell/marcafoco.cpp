#include "marcafoco.h"

#include <QAbstractScrollArea>
#include <QString>

void Marcar_Foco_Vista(QAbstractScrollArea* vista) {
    if (!vista) return;
    // Only the view itself: its headers and scroll bars keep their looks.
    const QString clase = QString::fromLatin1(vista->metaObject()->className());
    vista->setStyleSheet(QStringLiteral("%1 { border: 1px solid palette(mid); }"
                                        " %1:focus { border: 1px dotted palette(text); }")
                             .arg(clase));
}
