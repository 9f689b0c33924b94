// Load of a low-voltage circuit (the low-voltage profile of pantallacarga.h).
// Direct current has no power factor, active or reactive power to type; a
// simplified calculation or direct current has no harmonic currents.
//
// Shown by the supply screen; Siguiente leads to the laying conditions for
// cables in air (frmBTPantalla19) or buried cables (frmBTPantalla20).
#pragma once

#include <array>

#include "pantallacarga.h"

class FrmBTPantalla17 : public PantallaCarga {
    Q_OBJECT

public:
    FrmBTPantalla17();

    // The screen's own copy of its eight boxes, kept when it is left (none
    // for a box left empty). It belongs to the screen object and outlives
    // the window; a first visit of a calculation starts it anew.
    struct Numeros {
        std::array<std::optional<double>, 7> dblText{};  // Text1 .. Text7
        std::optional<qint16> intText8;
        bool operator==(const Numeros&) const = default;
    };
    static Numeros& Guardados();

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
    // The motor efficiency of the reopened calculation, to the engine.
    void Cargar_Rendimiento_Motor();
};
