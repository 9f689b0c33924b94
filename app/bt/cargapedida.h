// What the load step asks and what the user typed in it, and its hand-over:
// a plain record and a function of it, the same for both voltage levels.
#pragma once

#include <array>
#include <optional>

class _Cls_Calc;

struct CargaPedida {
    // Settled where the step enables or disables the boxes they name:
    // the power factor is asked (not on direct current);
    bool factorPedido = true;
    // the magnitude boxes the user types (current, active, reactive and
    // apparent power): the one chosen, the others show what is derived;
    std::array<bool, 4> magnitudesTecleadas{true, true, true, true};
    // harmonic currents can count at all (not in a simplified calculation
    // nor on direct current);
    bool armonicasPosibles = true;
    // the load is said to generate harmonics: its two shares are asked;
    bool armonicas = false;
    // the load is a motor: its start-current multiple is asked.
    bool motor = false;
    // The eight boxes as they show (power factor, current, active, reactive
    // and apparent power, third and ninth harmonic shares, start-current
    // multiple): none for a box left empty or holding no number.
    std::array<std::optional<double>, 8> cifras{};
};

// The calculation values of the level the load step writes.
struct ValoresCarga {
    double* corriente;
    double* activa;
    double* reactiva;
    double* aparente;
    bool* armonicas;       // the load generates harmonics
    bool* cargaMotor;      // the load is a motor (start-current multiple)
    bool* motorElectrico;  // the motor's current is known or computed by the dialog
    double* factor;        // power factor, percent
    double* armonica3;     // third-harmonic share, percent
    double* armonica9;     // ninth-harmonic share, percent
    double* veces;         // start-current multiple
    double* corregida;     // load current corrected for the harmonics
};

// Siguiente's hand-over. The power factor and the four magnitudes go as
// shown, asked or derived; the harmonic shares only while the load
// generates harmonics that can count (otherwise the engine gets none, and
// with `anularArmonicas` the kept shares become 0 too); the start-current
// multiple only while the load is a motor. Last the load current corrected
// for the harmonics (the engine's figure, or the current itself without
// harmonics). A box that gives nothing leaves its value as it was.
void Entregar_Carga(const CargaPedida& pedida, const ValoresCarga& valores, bool anularArmonicas, _Cls_Calc* motor);
