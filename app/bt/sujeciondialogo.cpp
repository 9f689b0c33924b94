#include "sujeciondialogo.h"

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
}
