// The medium-voltage data report step frmMTPantalla13 ("Informe de datos"):
// the medium-voltage profile of the shared data report (informedatos.h): the
// rows of the supply, load and design grids from the medium-voltage
// calculation values, the parallel conductor counts and its route between
// the cable prices and the final screen.
#pragma once

#include "informedatos.h"

class FrmMTPantalla13 : public PantallaInformeDatos {
    Q_OBJECT

public:
    FrmMTPantalla13();

protected:
    std::vector<FilaDato> Filas_Fuente() const override;
    std::vector<FilaDato> Filas_Carga() const override;
    std::vector<FilaDato> Filas_Conductor() const override;
    int Conductores_Fase() const override;
    int Conductores_Neutro() const override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
};
