#include "agrupamientopaso.h"

#include <QLabel>

#include "Utilidades.h"
#include "agrupamientocatalogo.h"
#include "botonimagen.h"

AgrupamientoPaso::AgrupamientoPaso(Formularios::Nivel nivel, const std::shared_ptr<_Cls_Calc>& motor, bool& dado,
                                   std::function<ClaveAgrupamiento()> clave)
    : recordado_(AgrupamientoAceptado::De_Nivel(nivel)), motor_(motor), dado_(dado), clave_(std::move(clave)) {}

void AgrupamientoPaso::Controles(BotonImagen* boton, QLabel* factor, QWidget* ayuda) {
    boton_ = boton;
    etiqueta_ = factor;
    ayuda_ = ayuda;
}

void AgrupamientoPaso::Mostrar_Factor(const QString& factor) {
    factor_ = factor;
    if (etiqueta_) etiqueta_->setText(factor);
}

void AgrupamientoPaso::Empezar() {
    ofrecido_ = false;
    Mostrar_Factor(QString());
}

void AgrupamientoPaso::Ofrecer() {
    pedido_ = true;
    if (boton_) boton_->setEnabled(true);
}

void AgrupamientoPaso::Consultar(const QString& numeroCalculo) {
    if (agrupamiento::Hay_Agrupamientos(numeroCalculo)) {
        Ofrecer();
    } else {
        // No grouping for this calculation: the requirement is met.
        dado_ = true;
        etiqueta_->setVisible(false);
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
    if (!factor.isEmpty() && pedido_ && dado_) {
        Mostrar_Factor(factor);
        ofrecido_ = true;
    }
}

void AgrupamientoPaso::Guardar() {
    // The factor shown is that of the grouping accepted in its dialog.
    if (pedido_ && dado_)
        recordado_.Guardar(motor_, clave_(), factor_);
    else
        recordado_.Olvidar();
}

void AgrupamientoPaso::Aceptado(double factor) {
    Mostrar_Factor(General::Formatear(factor, QStringLiteral("0.00")));
}

bool AgrupamientoPaso::Por_Ofrecer() {
    if (ofrecido_) return false;
    ofrecido_ = !pedido_;
    return !ofrecido_;
}
