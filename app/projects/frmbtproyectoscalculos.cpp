/*
 * Opens the low-voltage save window by name, one at a time: the name registered as an opener also
 * finds the window already open.
 */
#include "frmbtproyectoscalculos.h"

#include "proyectoscomun.h"
#include "ventanas.h"

namespace {
// Must stay above registrado: statics of one file are initialised in order, and the registration
// reads this name.
const QString kNombre = QStringLiteral("frmBTProyectosCalculos");
const bool registrado = ventanas::Registrar_Abridor(kNombre, [] { FrmBTProyectosCalculos::Mostrar(); });
}  // namespace

FrmBTProyectosCalculos::FrmBTProyectosCalculos(QWidget* parent) : proy::VentanaGuardar(proy::Nivel::BT, parent) {
    setObjectName(kNombre);
}

FrmBTProyectosCalculos* FrmBTProyectosCalculos::Mostrar() {
    (void)registrado;
    // Without a sound store the window does not open; the user is told why.
    if (!Abierta() && proy::Avisar_Sin_Proyectos()) return nullptr;
    return qobject_cast<FrmBTProyectosCalculos*>(
        proy::Mostrar_Ventana(kNombre, [] { return new FrmBTProyectosCalculos; }));
}

FrmBTProyectosCalculos* FrmBTProyectosCalculos::Abierta() {
    // A closed window gives nullptr, which the cast passes on.
    return qobject_cast<FrmBTProyectosCalculos*>(proy::Ventana_Abierta(kNombre));
}
