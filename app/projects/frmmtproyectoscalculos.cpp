/*
 * Binds the shared save window to the medium-voltage level and keeps a single instance, found
 * again under its registered name.
 */
#include "frmmtproyectoscalculos.h"

#include "proyectoscomun.h"
#include "ventanas.h"

namespace {
const QString kNombre = QStringLiteral("frmMTProyectosCalculos");
// Runs at program start, before main, so the opener may only be stored here.
const bool registrado = ventanas::Registrar_Abridor(kNombre, [] { FrmMTProyectosCalculos::Mostrar(); });
}  // namespace

FrmMTProyectosCalculos::FrmMTProyectosCalculos(QWidget* parent) : proy::VentanaGuardar(proy::Nivel::MT, parent) {
    setObjectName(kNombre);
}

FrmMTProyectosCalculos* FrmMTProyectosCalculos::Mostrar() {
    (void)registrado;
    // Without a sound store the window does not open; the user is told why.
    if (!Abierta() && proy::Avisar_Sin_Proyectos()) return nullptr;
    // The factory runs only when no window is open under the name; otherwise the existing one is
    // shown.
    return qobject_cast<FrmMTProyectosCalculos*>(
        proy::Mostrar_Ventana(kNombre, [] { return new FrmMTProyectosCalculos; }));
}

FrmMTProyectosCalculos* FrmMTProyectosCalculos::Abierta() {
    return qobject_cast<FrmMTProyectosCalculos*>(proy::Ventana_Abierta(kNombre));
}
