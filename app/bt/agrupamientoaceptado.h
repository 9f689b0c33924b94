// The grouping on a laying-conditions step of either level (frmBTPantalla19
// and frmBTPantalla20, frmMTPantalla09): the button that opens the grouping
// dialog, LblAgrupamiento with the factor the dialog wrote, its help icon,
// and the step's "grouping data given" flag.
//
// Siguiente offers the dialog once per showing of the step, before anything
// else, until a grouping has been accepted. The grouping accepted is kept
// while the step's window is unloaded, with the factor its dialog showed,
// for the engine object that was given it and for what it was asked about
// (the calculation number, the cable, the supply ...). The step shows the
// factor again when it loads from what it kept, and does not ask the
// grouping once more, as long as the grouping still holds: the same engine
// object (a new calculation or a new engine has been given no grouping) and
// the same key (another method or cable is another grouping).
#pragma once

#include <QString>
#include <functional>
#include <memory>

class _Cls_Calc;
class BotonImagen;
class QLabel;
class QWidget;

namespace agrupamiento {

// The message of a grouping not given (the conditions steps' check) or left
// unanswered (the dialogs' Aceptar).
inline const QString kIngreseDatos = QStringLiteral("Ingrese los datos de agrupamiento.");

}  // namespace agrupamiento

// A grouping accepted: its factor, for an engine object and a key.
class AgrupamientoAceptado {
public:
    // Keeps the factor shown for the engine and the key (an empty factor:
    // nothing accepted, forgets what was kept).
    void Guardar(const std::shared_ptr<_Cls_Calc>& motor, const QString& clave, const QString& factor) {
        if (factor.isEmpty() || !motor) {
            Olvidar();
            return;
        }
        motor_ = motor;
        clave_ = clave;
        factor_ = factor;
    }

    // The factor kept, when it was accepted for this engine and this key;
    // empty otherwise.
    QString Vigente(const std::shared_ptr<_Cls_Calc>& motor, const QString& clave) const {
        if (!motor || motor_.expired() || motor_.lock() != motor || clave != clave_) return QString();
        return factor_;
    }

    void Olvidar() {
        motor_.reset();
        clave_.clear();
        factor_.clear();
    }

private:
    std::weak_ptr<_Cls_Calc> motor_;
    QString clave_;
    QString factor_;
};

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
