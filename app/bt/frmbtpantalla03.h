// First step of both low-voltage calculations: the kind of installation and
// the kind of network. Every load creates a new engine object; Siguiente
// hands over installation and supply and goes on to the conditions of use
// (complete calculation), the installation-method screen or the cable choice.
#pragma once

#include "pantallaasistente.h"

class FrmBTPantalla03 : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantalla03();

    void Tomar_Datos() override;

protected:
    std::optional<Ruta> Ruta_Siguiente() override;
    QStringList Anteriores() const override;
};
