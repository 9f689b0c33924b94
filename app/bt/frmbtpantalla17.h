// Load of a low-voltage circuit (the low-voltage profile of pantallacarga.h).
// Direct current has no power factor, active or reactive power to type; a
// simplified calculation or direct current has no harmonic currents.
//
// Shown by the supply screen; Siguiente leads to the laying conditions for
// cables in air (frmBTPantalla19) or buried cables (frmBTPantalla20).
#pragma once

#include "pantallacarga.h"

class FrmBTPantalla17 : public PantallaCarga {
    Q_OBJECT

public:
    FrmBTPantalla17();

    // The eight boxes as kept when the step is left, with the level's
    // calculation values.
    static Numeros& Guardados();

protected:
    void Preparar() override;
    void Opcion_Click(const QString& grupo, int indice) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

    Valores Valores_Nivel() const override;
    int Magnitud_Elegida() const override;
    void Validar_Factor_Potencia() override;
    Numeros& Numeros_Guardados() const override { return Guardados(); }
    // The dialog's efficiency is its "Text5" row, in percent.
    void Cargar_Rendimiento_Motor() override;
};
