// The medium-voltage section result step frmMTPantallaCalculoSeccion
// ("Cálculo sección"): the medium-voltage profile of the shared result step
// (resultadoseccion.h): the chosen cable, the load screen's motor tick and
// the parallel conductors of the conditions screen, its legend texts and its
// route between the conditions screen and the cable prices.
#pragma once

#include "resultadoseccion.h"

class FrmMTPantallaCalculoSeccion : public PantallaResultadoSeccion {
    Q_OBJECT

public:
    FrmMTPantallaCalculoSeccion();

protected:
    QString Cable() const override;
    bool Motor_Electrico() const override;
    int Conductores_Fase() const override;
    int Conductores_Neutro() const override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
};
