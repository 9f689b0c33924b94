#include "agrupamientopaso.h"

#include <QHash>
#include <QLabel>

#include "agrupamientocatalogo.h"
#include "botonimagen.h"

namespace {

// The grouping each step remembers, by its window name: it outlives the
// step's window, and a new calculation does not clear it (the engine object
// it was accepted for is gone).
AgrupamientoAceptado& Recordado(const QString& paso) {
    static QHash<QString, AgrupamientoAceptado> recordados;
    return recordados[paso];
}

}  // namespace

AgrupamientoPaso::AgrupamientoPaso(const QString& paso, const std::shared_ptr<_Cls_Calc>& motor, bool& dado,
                                   std::function<QString()> clave)
    : recordado_(Recordado(paso)), motor_(motor), dado_(dado), clave_(std::move(clave)) {}

void AgrupamientoPaso::Controles(BotonImagen* boton, QLabel* factor, QWidget* ayuda) {
    boton_ = boton;
    factor_ = factor;
    ayuda_ = ayuda;
}

void AgrupamientoPaso::Empezar() {
    ofrecido_ = false;
}

void AgrupamientoPaso::Consultar(const QString& numeroCalculo) {
    if (agrupamiento::Hay_Agrupamientos(numeroCalculo)) {
        boton_->setEnabled(true);
    } else {
        // No grouping for this calculation: the requirement is met.
        dado_ = true;
        factor_->setVisible(false);
        ayuda_->setVisible(false);
    }
}

void AgrupamientoPaso::Recuperar(bool guardado) {
    if (!guardado) {
        // A new calculation, or a reopened one whose saved grouping reaches
        // the engine through its dialog.
        recordado_.Olvidar();
        return;
    }
    // A grouping accepted on an earlier showing shows its factor and is not
    // asked again.
    const QString factor = recordado_.Vigente(motor_, clave_());
    if (!factor.isEmpty() && boton_->isEnabled() && dado_) {
        factor_->setText(factor);
        ofrecido_ = true;
    }
}

void AgrupamientoPaso::Guardar() {
    // The factor shown is that of the grouping accepted in its dialog.
    if (boton_->isEnabled() && dado_)
        recordado_.Guardar(motor_, clave_(), factor_->text());
    else
        recordado_.Olvidar();
}

bool AgrupamientoPaso::Por_Ofrecer() {
    if (ofrecido_) return false;
    ofrecido_ = !boton_->isEnabled();
    return !ofrecido_;
}
