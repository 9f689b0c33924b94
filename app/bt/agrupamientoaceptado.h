// A grouping accepted on a laying-conditions step: the factor its dialog
// showed, remembered for the calculation it was accepted in (the level's
// engine object: a new calculation has a new one, which has been given no
// grouping) and for what it was asked about: the method's calculation number,
// the cable, the supply and the dialog's mode. It holds as long as all of
// them are the same; another method, cable, supply or mode is another
// grouping.
#pragma once

#include <QString>
#include <memory>

#include "Formularios.h"

class _Cls_Calc;

namespace agrupamiento {

// The message of a grouping not given (the conditions steps' check) or left
// unanswered (the dialogs' Aceptar).
inline const QString kIngreseDatos = QStringLiteral("Ingrese los datos de agrupamiento.");

}  // namespace agrupamiento

// What a grouping was asked about, besides the calculation.
struct ClaveAgrupamiento {
    QString numeroCalculo;  // the method's calculation number ("4.4", "21.5")
    QString cable;          // the cable's code
    QString alimentacion;   // the supply ("CA3C")
    int modo = 0;           // low voltage: the dialog settles the method (1 conduits, 2 trays); 0 otherwise
    bool operator==(const ClaveAgrupamiento&) const = default;
};

// A grouping accepted: its factor, for a calculation and a key.
class AgrupamientoAceptado {
public:
    // Keeps the factor shown for the calculation's engine and the key (an
    // empty factor: nothing accepted, forgets what was kept).
    void Guardar(const std::shared_ptr<_Cls_Calc>& motor, const ClaveAgrupamiento& clave, const QString& factor) {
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
    QString Vigente(const std::shared_ptr<_Cls_Calc>& motor, const ClaveAgrupamiento& clave) const {
        if (!motor || motor_.expired() || motor_.lock() != motor || !(clave == clave_)) return QString();
        return factor_;
    }

    void Olvidar() {
        motor_.reset();
        clave_ = ClaveAgrupamiento{};
        factor_.clear();
    }

    // The grouping a level remembers, the last one accepted on either of its
    // conditions steps: it outlives the step's window, and a new calculation
    // finds it no longer holds (the engine object it was accepted for is
    // gone).
    static AgrupamientoAceptado& De_Nivel(Formularios::Nivel nivel) {
        static AgrupamientoAceptado bt;
        static AgrupamientoAceptado mt;
        return nivel == Formularios::Nivel::BT ? bt : mt;
    }

private:
    std::weak_ptr<_Cls_Calc> motor_;
    ClaveAgrupamiento clave_;
    QString factor_;
};
