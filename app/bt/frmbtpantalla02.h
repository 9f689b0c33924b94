// The notice before the first step of the simplified low-voltage
// calculation: what the simplified calculation leaves out. Aceptar goes on
// to the installation type (frmBTPantalla03), Cancelar ends the calculation.
#pragma once

#include "pantallaasistente.h"

class FrmBTPantalla02 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantalla02();

    void imgAceptar_Click() override;
};
