// The highlight frame of the grouping dialogs: a box in the highlight colour
// standing around the chosen picture slot and following it when the layout
// moves or resizes the picture. Clicks pass through it.
#pragma once

#include <QFrame>
#include <QPointer>

class MarcoResaltado : public QFrame {
public:
    // `margen`: how far the frame stands off the picture on every side.
    MarcoResaltado(QWidget* padre, int margen);

    // Puts the frame around `imagen` (a child of the same parent) and keeps it
    // there; nullptr leaves it where it is.
    void Rodear(QWidget* imagen);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colocar();

    QPointer<QWidget> imagen_;
    int margen_;
};
