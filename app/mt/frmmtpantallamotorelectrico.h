// The electric-motor dialog of the medium-voltage load (the medium-voltage
// profile of dialogomotor.h). It keeps its choices for the save window and
// restores them from memory or, after a reopened calculation, from its rows.
#pragma once

#include <array>
#include <optional>

#include "dialogomotor.h"

class FrmMTPantallaMotorElectrico : public DialogoMotor {
    Q_OBJECT

public:
    FrmMTPantallaMotorElectrico();

    // The numbers last accepted from the five boxes (Text1 .. Text5), none
    // for a box that has given none. They are kept with the level's
    // calculation values: they outlive the window, and a new calculation
    // starts them empty.
    static std::array<std::optional<double>, 5>& Guardados();

protected:
    void Recuperar_Propios(Caso caso) override;

    int Eleccion(const QString& grupo) const override;
    void Guardar_Numero(size_t caja, double valor) override;
    ValoresMotor Valores_Nivel() override;
};
