// The save window of a medium-voltage calculation: opened by the Guardar button of the
// final medium-voltage screen.
#pragma once

#include "ventanaguardar.h"

class FrmMTProyectosCalculos : public proy::VentanaGuardar {
    Q_OBJECT

public:
    explicit FrmMTProyectosCalculos(QWidget* parent = nullptr);

    // Shows the window as a child of the main window, or brings the open one
    // to the front without reloading its lists.
    static FrmMTProyectosCalculos* Mostrar();
    // The open window, or nullptr.
    static FrmMTProyectosCalculos* Abierta();
};
