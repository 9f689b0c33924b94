// A clickable picture, the program's button: it shows its picture when the
// picture file exists and, without one, its action as text on a flat button
// face, so it stays usable and readable. It emits clicked() like any button;
// setEnabled(false) greys it out.
//
// It takes no keyboard focus unless its window gives it some (the wizards
// put their buttons in the Tab order: setFocusPolicy(Qt::TabFocus)). With
// the focus it shows a dotted frame and Space or Return presses it.
//
// The second press of a double click is not a press of its own: a button
// that moves the user on (Siguiente) is replaced by the next screen's button
// at the same place before the second press arrives, which would then move
// on again.
//
// Pictures are looked up in the folder Img of the program folder unless an
// absolute path is given. The program ships button pictures named
// "btn<Accion>.png" (btnAceptar, btnCancelar, btnCerrar, btnAnterior,
// btnSiguiente, btnGuardar, btnImprimir, btnAbrir, btnReiniciar, btnSalir,
// btnActualizar).
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QPainter;

class BotonImagen : public QAbstractButton {
    Q_OBJECT

public:
    // `accion` is the text shown without a picture (and the accessible name);
    // `imagen` the picture's file name under Img/ or an absolute path.
    explicit BotonImagen(const QString& accion, const QString& imagen = QString(), QWidget* parent = nullptr);

    // Loads another picture; an empty name or a missing file shows the text.
    void setImagen(const QString& imagen);
    QString imagen() const { return imagen_; }
    // True when the picture was found and loaded.
    bool tieneImagen() const { return !pixmap_.isNull(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    // The dotted frame of a button with the focus, inside `zona`.
    void Marcar_Foco(QPainter& p, const QRect& zona) const;

    QString imagen_;
    QPixmap pixmap_;
    bool encima_ = false;
};
