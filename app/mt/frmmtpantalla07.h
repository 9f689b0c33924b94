// The load of a medium-voltage circuit (the medium-voltage profile of
// pantallacarga.h). The harmonic contents come into play only through a
// restored calculation.
//
// Shown by the supply screen; Siguiente leads to the installation
// conditions.
#pragma once

#include "Guardados.h"
#include "pantallacarga.h"

class FrmMTPantalla07 : public PantallaCarga {
    Q_OBJECT

public:
    FrmMTPantalla07();

    // The numbers last kept from the eight boxes, none for a box left empty.
    // They are kept with the level's calculation values: they survive the
    // window, and a new calculation starts them empty (its first visit keeps
    // the power factor it shows, 85).
    using Numeros = ::Guardados::Carga;
    static Numeros& Guardados();

    // Leaving the power-factor box: the number is formatted and a value above
    // 100 is refused (message, box emptied, focus kept).
    void Text1_Validate();

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Opcion_Click(const QString& grupo, int indice) override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;

    Valores Valores_Nivel() const override;
    int Magnitud_Elegida() const override;
    void Enviar_Factor(_Cls_Calc* m) override;
    void Validar_Factor_Potencia() override;
    void Guardar_Numero(size_t caja, std::optional<double> valor) override;
    void Guardar_Veces(std::optional<qint16> veces) override;

private:
    // The motor efficiency, in percent, of the dialog's saved rows.
    void Cargar_Rendimiento_Motor();
    // Box TextN (1 .. 8).
    QLineEdit* T(int n) const { return Text_[static_cast<size_t>(n - 1)]; }
};
