// The grouping on a laying-conditions step of either level (frmBTPantalla19
// and frmBTPantalla20, frmMTPantalla09): the button that opens the grouping
// dialog, LblAgrupamiento with the factor the dialog computed, its help icon,
// and the step's "grouping data given" flag.
//
// Siguiente offers the dialog once per showing of the step, before anything
// else, until a grouping has been accepted. The grouping accepted is kept
// while the step's window is unloaded (AgrupamientoAceptado); the step shows
// the factor again when it loads from what it kept, and does not ask the
// grouping once more, as long as the grouping still holds.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "agrupamientoaceptado.h"

class _Cls_Calc;
class BotonImagen;
class QLabel;
class QWidget;

// The grouping row of a conditions step, its offer and what it remembers.
class AgrupamientoPaso {
public:
    // `paso`: the step's window name (each step remembers its own grouping);
    // `motor`: the level's engine object, read at each call; `dado`: the
    // step's "grouping data given" flag; `clave`: what an accepted grouping
    // holds for.
    AgrupamientoPaso(const QString& paso, const std::shared_ptr<_Cls_Calc>& motor, bool& dado,
                     std::function<QString()> clave);

    // The row's widgets, once built.
    void Controles(BotonImagen* boton, QLabel* factor, QWidget* ayuda);

    // A new showing: the dialog has not been offered yet.
    void Empezar();
    // The catalogue says whether the calculation number has groupings: the
    // button is enabled; without any the requirement is met and the factor
    // and its help are hidden.
    void Consultar(const QString& numeroCalculo);
    // The restore. Shown from what the step kept, a grouping that still
    // holds shows its factor and counts as offered; a new or reopened
    // calculation forgets what was remembered.
    void Recuperar(bool guardado);
    // Leaving the step: the factor shown is remembered when the grouping was
    // given through the dialog, forgotten otherwise.
    void Guardar();

    // Whether the dialog has been offered during this showing (or a grouping
    // accepted earlier still holds).
    bool Ofrecido() const { return ofrecido_; }
    // The dialog has been offered (opened, or found not due).
    void Marcar_Ofrecido() { ofrecido_ = true; }
    // Siguiente: true on the first press of a showing on which the dialog is
    // offered (its button enabled); a press with the button disabled finds
    // it not due.
    bool Por_Ofrecer();
    // The check of Siguiente: the grouping data are not given.
    bool Falta() const { return !dado_; }

private:
    AgrupamientoAceptado& recordado_;
    const std::shared_ptr<_Cls_Calc>& motor_;
    bool& dado_;
    std::function<QString()> clave_;
    BotonImagen* boton_ = nullptr;
    QLabel* factor_ = nullptr;
    QWidget* ayuda_ = nullptr;
    bool ofrecido_ = false;
};
