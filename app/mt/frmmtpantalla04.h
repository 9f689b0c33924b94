// Cable choice of the medium-voltage wizard: the catalogue cables admitted
// for the network of the first screen and the utilisation letter of the
// installation method, with the chosen cable's family description and
// picture. It is the low-voltage cable choice with the medium-voltage query,
// question, hand-over and routes.
#pragma once

#include "frmbtpantalla14.h"

class FrmMTPantalla04 : public FrmBTPantalla14 {
    Q_OBJECT

public:
    FrmMTPantalla04();

    void Tomar_Datos() override;

    // " - Cat2" for a code ending "II" or "ii", " - Cat1" for one ending "I" or
    // "i", otherwise " ".
    static QString Obtener_Categoria(const QString& strCable) { return Obtener_Categoria_Cable(strCable); }

protected:
    void Consulta_Cables(QString& sql, tdb::Params& p) const override;
    bool Confirmar() override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

private:
    // The text of a column of the current row ("" without one).
    QString Celda_Actual(int columna) const;
};
