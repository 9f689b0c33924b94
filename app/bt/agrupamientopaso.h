// The grouping on a laying-conditions step of either level (frmBTPantalla19
// and frmBTPantalla20, frmMTPantalla09): the button that opens the grouping
// dialog, LblAgrupamiento with the factor the dialog hands back, its help
// icon, and the step's "grouping data given" flag.
//
// Siguiente offers the dialog once per showing of the step, before anything
// else, until a grouping has been accepted. The grouping accepted is kept
// while the step's window is unloaded (AgrupamientoAceptado, one per level);
// the step shows the factor again when it loads from what it kept, and does
// not ask the grouping once more, as long as the grouping still holds.
//
// What the row offers and shows is kept here (whether the dialog is offered,
// the factor shown); the widgets only show it.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "Formularios.h"
#include "agrupamientoaceptado.h"

class _Cls_Calc;
class BotonImagen;
class QLabel;
class QWidget;

// The grouping row of a conditions step, its offer and what it remembers.
class AgrupamientoPaso {
public:
    // `nivel`: the level whose accepted grouping the step remembers;
    // `motor`: the level's engine object, read at each call; `dado`: the
    // step's "grouping data given" flag; `clave`: what an accepted grouping
    // holds for.
    AgrupamientoPaso(Formularios::Nivel nivel, const std::shared_ptr<_Cls_Calc>& motor, bool& dado,
                     std::function<ClaveAgrupamiento()> clave);

    // The row's widgets, once built.
    void Controles(BotonImagen* boton, QLabel* factor, QWidget* ayuda);

    // A new showing: the dialog has not been offered yet, no factor is shown.
    void Empezar();
    // The dialog is offered: its button is enabled.
    void Ofrecer();
    // The catalogue says whether the calculation number has groupings: the
    // dialog is offered; without any the requirement is met and the factor
    // and its help are hidden.
    void Consultar(const QString& numeroCalculo);
    // The restore. Shown from what the step kept, a grouping that still
    // holds shows its factor and counts as offered; a new or reopened
    // calculation forgets what was remembered.
    void Recuperar(bool guardado);
    // Leaving the step: the factor shown is remembered when the grouping was
    // given through the dialog, forgotten otherwise.
    void Guardar();
    // The dialog accepted a grouping of this correction factor: it is shown
    // with two decimals.
    void Aceptado(double factor);

    // The factor shown ("" for none).
    const QString& Factor() const { return factor_; }
    // Whether the dialog has been offered during this showing (or a grouping
    // accepted earlier still holds).
    bool Ofrecido() const { return ofrecido_; }
    // The dialog has been offered (opened, or found not due).
    void Marcar_Ofrecido() { ofrecido_ = true; }
    // Siguiente: true on the first press of a showing on which the dialog is
    // offered; a press on a showing without the dialog finds it not due.
    bool Por_Ofrecer();
    // The check of Siguiente: the grouping data are not given.
    bool Falta() const { return !dado_; }

private:
    void Mostrar_Factor(const QString& factor);

    AgrupamientoAceptado& recordado_;
    const std::shared_ptr<_Cls_Calc>& motor_;
    bool& dado_;
    std::function<ClaveAgrupamiento()> clave_;
    BotonImagen* boton_ = nullptr;
    QLabel* etiqueta_ = nullptr;
    QWidget* ayuda_ = nullptr;
    bool pedido_ = false;    // the dialog is offered (its button enabled)
    bool ofrecido_ = false;  // offered during this showing
    QString factor_;         // the factor shown
};
