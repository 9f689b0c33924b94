/*
 * Draws and sizes a button from its pixmap, or from its bold text when the pixmap is null;
 * sizeHint and paintEvent make the same test, so size and look agree. setImagen changes the pixmap
 * and then asks for a new layout and a repaint. The hover flag kept by the enter and leave events
 * is combined at paint time with the down, enabled and focus states of QAbstractButton. Return and
 * Enter end in click(), so listeners need only clicked().
 */
#include "botonimagen.h"

#include <QEnterEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "rutas.h"

namespace {
constexpr int kMargenH = 14;
constexpr int kMargenV = 5;
}  // namespace

BotonImagen::BotonImagen(const QString& accion, const QString& imagen, QWidget* parent) : QAbstractButton(parent) {
    setText(accion);
    setAccessibleName(accion);
    setToolTip(accion);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setImagen(imagen);
}

void BotonImagen::setImagen(const QString& imagen) {
    imagen_ = imagen;
    pixmap_ = Imagen_Programa(imagen);
    // The size policy is Fixed, so the layout takes its size from sizeHint and must be told that
    // the hint may have changed.
    updateGeometry();
    update();
}

QSize BotonImagen::sizeHint() const {
    // Logical size, not raw pixels: a 200 x 60 pixmap with a device pixel ratio of 2 asks for 100
    // x 30.
    if (!pixmap_.isNull()) return pixmap_.deviceIndependentSize().toSize();
    QFont f = font();
    // Measured in bold because paintEvent draws in bold; the normal font could give too narrow a
    // button. A text of 60 x 16 gives 88 x 26 with the margins.
    f.setBold(true);
    const QFontMetrics fm(f);
    return {fm.horizontalAdvance(text()) + 2 * kMargenH, fm.height() + 2 * kMargenV};
}

QSize BotonImagen::minimumSizeHint() const {
    return sizeHint();
}

void BotonImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool abajo = isDown();
    const QRect r = rect();
    if (!pixmap_.isNull()) {
        QPixmap dibujo = pixmap_;
        if (!isEnabled()) dibujo = QIcon(pixmap_).pixmap(pixmap_.deviceIndependentSize().toSize(), QIcon::Disabled);
        QRect destino(QPoint(0, 0), pixmap_.deviceIndependentSize().toSize());
        destino.moveCenter(r.center());
        if (abajo) destino.translate(1, 1);
        p.drawPixmap(destino, dibujo);
        // A faint white veil marks the hover; a pressed button shows the one-pixel shift instead.
        if (encima_ && isEnabled() && !abajo) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(destino, 3, 3);
        }
        Marcar_Foco(p, destino);
        return;
    }
    // No picture: a flat button face with the action as text.
    const QPalette& pal = palette();
    QColor cara = pal.color(QPalette::Button);
    if (encima_ && isEnabled()) cara = cara.lighter(108);
    if (abajo) cara = cara.darker(110);
    // The half-pixel inset centres the one-pixel pen on whole pixels; on the bare edge,
    // antialiasing would blur the line and half of it would be clipped.
    QRectF marco = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    p.setBrush(cara);
    p.drawRoundedRect(marco, 3, 3);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(isEnabled() ? QColor(128, 0, 0) : pal.color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(abajo ? r.translated(1, 1) : r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    Marcar_Foco(p, r.adjusted(2, 2, -2, -2));
}

void BotonImagen::Marcar_Foco(QPainter& p, const QRect& zona) const {
    if (!hasFocus()) return;
    // A dotted frame just inside the button, dark on the light pictures and
    // faces alike, with a light line under it so it shows on dark ones too.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's right and bottom, hence
    // -2 there against 1 at the left and top. The frame ends up one pixel inside `zona` on all
    // four sides.
    const QRect marco = zona.adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(marco);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(marco);
}

void BotonImagen::keyPressEvent(QKeyEvent* e) {
    // Return and Enter (also the keypad's) press the button, as Space does.
    const Qt::KeyboardModifiers otras = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && otras == Qt::NoModifier) {
        // A key held down presses once. The repeats are still accepted below, so they don't travel
        // on to the parent widget.
        if (!e->isAutoRepeat() && isEnabled()) click();
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

// QWidget's default handler would treat this event as another mouse press. Since the button
// doesn't go down here, the release that follows emits no clicked().
void BotonImagen::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click: taken, not pressed.
    e->accept();
}

void BotonImagen::enterEvent(QEnterEvent* e) {
    encima_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void BotonImagen::leaveEvent(QEvent* e) {
    encima_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}
