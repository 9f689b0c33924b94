// Supply and upstream protection of a low-voltage circuit: line voltage,
// neutral earthing system, kind of protection with its rated current and
// breaking capacity, the network's three-phase and single-phase
// short-circuit currents and the protection's operating time. A current or
// time marked "Desconocido" is taken from the engine's table for the rated
// current and the supply; the user is told that the calculation then rests
// on assumed values. The breaking capacity must cover both short-circuit
// currents.
//
// Shown by the cable choice; Siguiente leads to the load screen, which then
// goes on to the laying conditions for cables in air or buried cables.
#pragma once

#include "pantallaalimentacion.h"

class QComboBox;

class FrmBTPantalla16 : public PantallaAlimentacion {
    Q_OBJECT

public:
    FrmBTPantalla16();

    // The low-voltage supply's kept numbers.
    static Numeros& Guardados();

    void Tomar_Datos() override;

protected:
    // After the field checks: the breaking capacity against the currents
    // typed, then the adopted-values question.
    bool Confirmar() override;
    void Recuperar_Propios(Caso caso) override;
    std::optional<Ruta> Ruta_Siguiente() override;
    QStringList Anteriores() const override;
    Numeros& Numeros_Guardados() override { return Guardados(); }
    void Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) override;

private:
    // The adopted-values question (or, without table values, the refusal);
    // true lets Siguiente go on.
    bool Comprobar_Valores_Adoptados();
};
