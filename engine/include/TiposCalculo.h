// The calculation numbers the engine knows, one row each, with what the
// section calculation does for it: the voltage drop it checks and how, the
// corrections of the admissible current, the conductors that carry a phase,
// the regulatory minimum section, the neutral and the remarks. Every phase
// that depends on the calculation number reads its row here, so adding or
// checking a calculation is reading one line. The program reads it too,
// where a screen or a report asks only what a calculation uses.
#pragma once

#include <array>
#include <cstdint>

#include "CalcInterface.h"

namespace calculos {

// The constant K of the voltage drop, K x I x LCON x impedance / (10 x UA).
enum class Caida : std::uint8_t {
    SinCaida,       // the drop is not checked
    General,        // 2 on two conductors (out and back), 1.732 on three-phase supplies
    PorFase,        // 1 single-phase, 0.866 three-phase, 2 direct current
    SoloTrifasica,  // 1.732 on three-phase without neutral; on any other supply it is not checked
};

// The impedance of a catalogue row in the drop. Direct current meets the
// resistance alone, whatever the formula; a starting motor draws its current
// at a power factor of about 0.3 (R x 0.30 + X x 0.95). A phase of n
// conductors in parallel takes R / n and X / n.
enum class Formula : std::uint8_t {
    SinFormula,    // no drop
    Impedancia,    // R x cos + X x sin
    ImpedanciaRY,  // the same with R brought to the conductor temperature of the design current (RY)
    Tabulada,      // the catalogue's drop per ampere and km (of one conductor: / n) on alternating supplies
};

// The temperature correction of the admissible current.
enum class Temperatura : std::uint8_t {
    SinTemperatura,  // none
    Ambiente,        // the row of the ambient temperature TAMB
    AmbienteMas15,   // the row 15 degrees above TAMB
    Terreno,         // the ground temperature TTER, and the soil's thermal resistivity RTER
};

// The correction of the admissible current for the line's surroundings.
enum class Exposicion : std::uint8_t {
    SinExposicion,   // none
    RadiacionSolar,  // overhead cables in the sun
    Profundidad,     // the burial depth of buried lines
};

// The neutral conductor, sized on a three-phase supply with neutral only.
enum class Neutro : std::uint8_t {
    SinNeutro,     // not sized
    Portante,      // the bundle's 50 mm2 carrier, checked as it is
    IgualFase,     // the phase section, and only on the four-core service-drop lines
    Dimensionado,  // from half the phase section (a four-core cable: its own neutral core) up
};

struct Reglas {
    std::int16_t numero;      // E_TipoCalculo
    Caida caida;              // the drop in service
    bool caidaArranque;       // the drop while a motor starts, with the same constant
    Formula formula;          // both drops
    Temperatura temperatura;  // corrections of the admissible current
    Exposicion exposicion;
    bool unConductorPorFase;  // the capacity walk and the protection check take one conductor a phase, not NCSL
    bool seccionMinima;       // the wiring regulation's minimum section by line category
    Neutro neutro;
    bool observaciones;  // the remarks name the criteria and the conditions of the calculation
};

// Rows out of the common run:
//  4.1   the self-supporting bundle: its resistance at the conductor temperature, its carrier as the neutral
//  4.3   service drops: a neutral on the four-core lines only; no regulatory minimum
//  4.14  mobile appliances: the capacity walk takes one conductor per phase; no regulatory minimum, no neutral
//  21.1  cables in air in channels or galleries: the temperature row 15 degrees above the ambient given
//  21.3  overhead lines: a drop on three-phase without neutral only (the catalogue's reactance is that of three
//        conductors)
//  21.4  overhead lines on insulators: no drop (their screen asks for no admissible drop), no temperature correction
// clang-format off
inline constexpr std::array<Reglas, 18> kReglas = [] {
    using enum Caida;
    using enum Formula;
    using enum Temperatura;
    using enum Exposicion;
    using enum Neutro;
    return std::array<Reglas, 18>{{
        // number  drop           start  formula       temperature     surroundings    1/phase minimum neutral       remarks
        {SEC_41,   General,       true,  ImpedanciaRY, Ambiente,       RadiacionSolar, false,  true,   Portante,     true},
        {SEC_42,   General,       true,  Tabulada,     Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_43,   General,       true,  Impedancia,   Ambiente,       RadiacionSolar, false,  false,  IgualFase,    true},
        {SEC_44,   General,       true,  Impedancia,   Terreno,        SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_45,   General,       true,  Impedancia,   Terreno,        SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_46,   PorFase,       true,  Tabulada,     Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_47,   General,       true,  Impedancia,   Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_49,   General,       true,  Impedancia,   Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_410,  General,       true,  Impedancia,   Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_411,  General,       true,  Impedancia,   Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_412,  General,       true,  Impedancia,   Ambiente,       SinExposicion,  false,  true,   Dimensionado, true},
        {SEC_414,  General,       true,  Impedancia,   Ambiente,       SinExposicion,  true,   false,  SinNeutro,    true},
        {SEC_211,  General,       true,  Impedancia,   AmbienteMas15,  SinExposicion,  false,  false,  SinNeutro,    true},
        {SEC_212,  General,       true,  Impedancia,   Ambiente,       SinExposicion,  false,  false,  SinNeutro,    true},
        {SEC_213,  SoloTrifasica, true,  Impedancia,   Ambiente,       SinExposicion,  false,  false,  SinNeutro,    true},
        {SEC_214,  SinCaida,      false, Impedancia,   SinTemperatura, SinExposicion,  false,  false,  SinNeutro,    true},
        {SEC_215,  General,       true,  Impedancia,   Terreno,        Profundidad,    false,  false,  SinNeutro,    true},
        {SEC_216,  General,       true,  Impedancia,   Terreno,        Profundidad,    false,  false,  SinNeutro,    true},
    }};
}();
// clang-format on

// The ambient temperature of the catalogue's ratings in air, degrees C: that
// of a calculation that corrects its ratings for no temperature.
inline constexpr std::int16_t kAmbienteTablas = 30;

// A number without a row: no phase of the section calculation has a rule for
// it, so each one lets the calculation go on without checking anything. (The
// first value of every column is its "none".)
inline constexpr Reglas kSinReglas{};

// Is the drop of a class checked on a supply? The three-phase-only drop is
// left out on every other supply; the general and per-phase drops run on
// every supply. The start of a motor is checked with the same constant, so
// on the same supplies.
constexpr bool verificaCaida(Caida clase, std::int32_t alimentacion) {
    switch (clase) {
        case Caida::General:
        case Caida::PorFase:
            return true;
        case Caida::SoloTrifasica:
            return alimentacion == CA3C;
        case Caida::SinCaida:
            break;
    }
    return false;
}

// The row of a calculation number, or nullptr when the engine has none.
constexpr const Reglas* buscar(std::int32_t numero) {
    for (const Reglas& r : kReglas)
        if (r.numero == numero) return &r;
    return nullptr;
}

// The row of a calculation number, kSinReglas when it has none.
constexpr const Reglas& reglas(std::int32_t numero) {
    const Reglas* r = buscar(numero);
    return r != nullptr ? *r : kSinReglas;
}

// Whether the calculation applies the solar-radiation factor: only there
// does direct sun (SOL) change a figure, so only there is it asked and
// reported.
constexpr bool conRadiacionSolar(std::int32_t numero) {
    return reglas(numero).exposicion == Exposicion::RadiacionSolar;
}

// Eighteen distinct members of E_TipoCalculo: one row for each of them, and
// none for anything else.
constexpr bool unaFilaPorNumero() {
    for (std::size_t i = 0; i < kReglas.size(); ++i)
        for (std::size_t j = i + 1; j < kReglas.size(); ++j)
            if (kReglas[i].numero == kReglas[j].numero) return false;
    return true;
}
static_assert(unaFilaPorNumero());
static_assert(buscar(0) == nullptr && buscar(48) == nullptr && buscar(413) == nullptr);
static_assert(kSinReglas.caida == Caida::SinCaida && kSinReglas.formula == Formula::SinFormula &&
              kSinReglas.temperatura == Temperatura::SinTemperatura &&
              kSinReglas.exposicion == Exposicion::SinExposicion && kSinReglas.neutro == Neutro::SinNeutro);

}  // namespace calculos
