// The medium-voltage cable prices step frmMTPantalla12 ("Precios de
// cables"): the medium-voltage profile of the shared prices step
// (preciospaso.h): the chosen cable, the caption Label2, the wider family
// column, the price box emptied after a written price, and its route between
// the section result (which computes again when shown) and the data report.
#pragma once

#include "preciospaso.h"

class FrmMTPantalla12 : public PantallaPreciosPaso {
    Q_OBJECT

public:
    FrmMTPantalla12();

protected:
    QString Cable() const override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
};
