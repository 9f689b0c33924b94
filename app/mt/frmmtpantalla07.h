// The load of a medium-voltage circuit (the medium-voltage profile of
// pantallacarga.h). The harmonic contents come into play only through a
// restored calculation.
//
// Shown by the supply screen; Siguiente leads to the installation
// conditions.
#pragma once

#include "pantallacarga.h"

class FrmMTPantalla07 : public PantallaCarga {
    Q_OBJECT

public:
    FrmMTPantalla07();

    // The eight boxes as kept when the step is left, with the level's
    // calculation values.
    static Numeros& Guardados();

    // Leaving the power-factor box: the number is formatted and a value above
    // 100 is refused (message, box emptied, focus kept).
    void Text1_Validate();

protected:
    void Preparar() override;
    void Opcion_Click(const QString& grupo, int indice) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

    Valores Valores_Nivel() const override;
    int Magnitud_Elegida() const override;
    void Validar_Factor_Potencia() override;
    Numeros& Numeros_Guardados() const override { return Guardados(); }
    // The dialog saves its efficiency choice ("Option2") and its kept
    // efficiency ("Text5"): the percent of the choice, or for "Otro" the
    // fraction typed.
    void Cargar_Rendimiento_Motor() override;

private:
    // Box TextN (1 .. 8).
    QLineEdit* T(int n) const { return Text_[static_cast<size_t>(n - 1)]; }
};
