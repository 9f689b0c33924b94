#include "sujeciondialogo.h"

#include <QApplication>
#include <QEvent>

#include "asistente.h"
#include "pantallaasistente.h"

SujecionDialogo::SujecionDialogo(PantallaAsistente* dialogo)
    : QObject(dialogo), dialogo_(dialogo), nombre_(dialogo ? dialogo->Nombre() : QString()) {
    if (!dialogo) return;
    if (Formularios::EstadoPantalla* e = Formularios::Buscar_Pantalla(nombre_)) estado_ = *e;
    dialogo->installEventFilter(this);

    // The step of the wizard under the dialog: the last one loaded.
    for (PantallaAsistente* p : asistente::Cargadas(dialogo->NivelPantalla()))
        if (p != dialogo && p->Es_Paso()) paso_ = p;
    if (!paso_) return;
    QWidget* ventana = asistente::Ventana(paso_);
    ventanaPaso_ = ventana;
    focoPaso_ = ventana->focusWidget();
    if (ventana->isEnabled()) {
        ventana->setEnabled(false);
        deshabilitado_ = true;
    }
    paso_->installEventFilter(this);
    connect(paso_, &QObject::destroyed, this, [this] { Paso_Descargado(); });
}

SujecionDialogo::~SujecionDialogo() {
    Soltar();
}

bool SujecionDialogo::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the hiding of a window that goes counts: a window hidden with the
    // minimised main window comes back.
    if (evento->type() == QEvent::Hide && !evento->spontaneous()) {
        if (objeto == dialogo_) {
            Soltar();
        } else if (objeto == paso_ && asistente::Cargada(paso_->Nombre()) != paso_) {
            Paso_Descargado();
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void SujecionDialogo::Paso_Descargado() {
    if (dialogo_ && asistente::Cargada(nombre_) == dialogo_) asistente::Descargar(dialogo_);
    Soltar();
}

void SujecionDialogo::Soltar() {
    if (suelto_) return;
    suelto_ = true;
    if (paso_) paso_->removeEventFilter(this);
    if (!aceptado_ && estado_)
        if (Formularios::EstadoPantalla* e = Formularios::Buscar_Pantalla(nombre_)) *e = *estado_;
    if (deshabilitado_ && ventanaPaso_) ventanaPaso_->setEnabled(true);
    Devolver_Foco();
}

void SujecionDialogo::Devolver_Foco() {
    // Disabling the step moved its focus on to a control after the one the
    // user was on (after Siguiente, Cancelar): the focus goes back where it
    // was, unless the user has gone on to another window meanwhile.
    if (!focoPaso_ || !ventanaPaso_ || !focoPaso_->isVisible() || !focoPaso_->isEnabled()) return;
    QWidget* actual = QApplication::focusWidget();
    const bool propio = !actual || ventanaPaso_->isAncestorOf(actual) || (dialogo_ && dialogo_->isAncestorOf(actual)) ||
                        (dialogo_ && asistente::Ventana(dialogo_)->isAncestorOf(actual));
    if (propio && actual != focoPaso_) focoPaso_->setFocus(Qt::OtherFocusReason);
}
