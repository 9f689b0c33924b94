// Supply and upstream protection of a medium-voltage circuit: line voltage,
// neutral system, kind of protection with its rated current and breaking
// capacity, the network's three-phase and single-phase short-circuit
// currents and the clearing time of the protection. A current or the time
// marked "Desconocido" is taken from the engine's short-circuit table for the
// rated current and the supply; the user is told which values were adopted.
// The breaking capacity must cover the short-circuit currents typed.
//
// Shown by the cable choice; Siguiente leads to the load screen.
#pragma once

#include "pantallaalimentacion.h"

class QComboBox;

class FrmMTPantalla06 : public PantallaAlimentacion {
    Q_OBJECT

public:
    FrmMTPantalla06();

    // The medium-voltage supply's kept numbers.
    static Numeros& Guardados();

    void Tomar_Datos() override;

protected:
    void Recuperar_Propios(Caso caso) override;
    // After the field checks: the breaking capacity against the currents
    // typed, then the adopted-values question.
    bool Confirmar() override;
    std::vector<Ruta> Rutas_Siguientes() const override;
    QStringList Anteriores() const override;
    Numeros& Numeros_Guardados() override { return Guardados(); }
    void Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) override;

private:
    // The adopted-values question, or the refusal when the table has no
    // value; true lets Siguiente go on.
    bool Comprobar_Valores_Adoptados();
    // The hand-over; true when a value marked "Desconocido" found no table
    // row.
    bool Entregar();
};
