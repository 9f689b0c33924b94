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

    // The numbers last kept from the six boxes, none for a box left empty.
    // They belong to the screen object, not to its window: they survive the
    // window, and a first visit of a calculation starts them empty.
    struct Numeros {
        std::optional<double> dblCombo1;
        std::optional<double> dblCombo2;
        std::optional<double> dblCombo3;
        std::optional<double> dblText1;
        std::optional<double> dblText2;
        std::optional<double> dblText3;
        bool operator==(const Numeros&) const = default;
    };
    static Numeros& Guardados();

    void Tomar_Datos() override;

protected:
    // After the field checks: the breaking capacity against the currents
    // typed, then the adopted-values question.
    bool Confirmar() override;
    void Recuperar_Propios(Caso caso) override;
    std::optional<Ruta> Ruta_Siguiente() override;
    QStringList Anteriores() const override;
    std::array<std::optional<double>*, 6> Numeros_Guardados() override;
    void Cargar_Combo(QComboBox* combo, const double* valores, int cantidad) override;

private:
    // The three short-circuit values the calculation adopts, as Tomar_Datos
    // would take them.
    struct Adoptados {
        double trifasica = 0;
        double monofasica = 0;
        double tiempo = 0;
        bool ceroDeTabla = false;  // a value marked "Desconocido" has no table row
    };
    // The adopted-values question (or, without table values, the refusal);
    // true lets Siguiente go on.
    bool Comprobar_Valores_Adoptados();
};
