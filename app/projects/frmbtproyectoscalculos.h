// The save window of a low-voltage calculation: opened by the Guardar buttons of the final
// low-voltage screen and of the overhead-line mechanical screen.
#pragma once

#include "ventanaguardar.h"

class FrmBTProyectosCalculos : public proy::VentanaGuardar {
    Q_OBJECT

public:
    explicit FrmBTProyectosCalculos(QWidget* parent = nullptr);

    // Shows the window as a child of the main window, or brings the open one
    // to the front without reloading its lists.
    static FrmBTProyectosCalculos* Mostrar();
    // The open window, or nullptr.
    static FrmBTProyectosCalculos* Abierta();
};
