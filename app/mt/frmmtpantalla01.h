// First step of the medium-voltage wizard: aerial or underground line,
// single-phase or three-phase network. Every load creates a new engine
// object (the frame's first step); Siguiente hands installation and supply
// to the engine and goes on to the aerial or the underground
// installation-method screen.
#pragma once

#include "pantallaasistente.h"

class FrmMTPantalla01 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmMTPantalla01();

    void Tomar_Datos() override;

protected:
    std::optional<Ruta> Ruta_Siguiente() override;
};
