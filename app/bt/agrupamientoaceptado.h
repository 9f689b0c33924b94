// A grouping accepted on a laying-conditions step: the factor its dialog
// showed, for the engine object that was given it and for what it was asked
// about (the calculation number, the cable, the supply ...). It holds as
// long as both are the same: a new calculation or a new engine has been given
// no grouping, and another method or cable is another grouping.
#pragma once

#include <QString>
#include <memory>

class _Cls_Calc;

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
