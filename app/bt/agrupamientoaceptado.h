// The grouping a conditions step has accepted, kept while the step's window
// is unloaded: the correction factor its grouping dialog showed, for the
// engine object that was given the grouping and for what the grouping was
// asked about (the calculation number, the cable, the supply ...).
//
// The step shows the factor again when it loads, and its Siguiente does not
// ask for the grouping once more, as long as the grouping still holds: the
// same engine object (a new calculation or a new engine has been given no
// grouping) and the same key (another method or cable is another grouping).
#pragma once

#include <QString>
#include <memory>

class _Cls_Calc;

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
