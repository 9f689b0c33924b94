/*
 * Keeps a frame aligned with one picture by filtering that picture's events: Rodear moves the
 * filter from the old picture to the new one, and a move or resize makes Colocar recompute the
 * frame.
 */
#include "marcoresaltado.h"

#include <QEvent>

MarcoResaltado::MarcoResaltado(QWidget* padre, int margen) : QFrame(padre), margen_(margen) {
    setObjectName(QStringLiteral("shpResaltado"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(3);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Highlight));
    setPalette(pal);
}

void MarcoResaltado::Rodear(QWidget* imagen) {
    if (!imagen) return;
    if (imagen_ != imagen) {
        if (imagen_) imagen_->removeEventFilter(this);
        imagen_ = imagen;
        imagen_->installEventFilter(this);
    }
    Colocar();
}

void MarcoResaltado::Colocar() {
    if (!imagen_) return;
    // Both widgets share a parent, so no mapping is needed; margin 4 turns 60x60 at (10,10) into
    // 68x68 at (6,6).
    setGeometry(imagen_->geometry().adjusted(-margen_, -margen_, margen_, margen_));
    raise();
    show();
}

bool MarcoResaltado::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == imagen_ && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize)) Colocar();
    return QFrame::eventFilter(objeto, evento);
}
