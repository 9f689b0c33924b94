// What the steps of a calculation keep of their boxes between visits: plain
// records that the level's calculation values hold (Calculos::ValoresBT /
// ValoresMT::guardados), so that a new calculation replaces them with the
// rest of the level's values in one assignment. None stands for a box left
// empty.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

namespace Guardados {

// The supply step's six boxes, as last kept.
struct Alimentacion {
    std::optional<double> capacidadRuptura;  // Combo1, kA
    std::optional<double> iccTrifasica;      // Combo2, the network's, kA
    std::optional<double> iccMonofasica;     // Combo3, the network's, kA
    std::optional<double> tension;           // Text1, the "Otra" line voltage, V
    std::optional<double> corrienteNominal;  // Text2, the protection's, A
    std::optional<double> tiempo;            // Text3, the "Otro" clearing time, ms
    bool operator==(const Alimentacion&) const = default;
};

// The admissible-drop dialog's two boxes as last accepted, %.
struct CaidaAdmisible {
    std::optional<double> permanente;  // Text1, in steady operation
    std::optional<double> arranque;    // Text2, during the motor start
    bool operator==(const CaidaAdmisible&) const = default;
};

// The load step's eight boxes, as last kept (frmBTPantalla17 and
// frmMTPantalla07 alike).
struct Carga {
    std::optional<double> factorPotencia;    // Text1, %
    std::optional<double> corriente;         // Text2, A
    std::optional<double> potenciaActiva;    // Text3, W
    std::optional<double> potenciaReactiva;  // Text4, var
    std::optional<double> potenciaAparente;  // Text5, VA
    std::optional<double> armonica3;         // Text6, third-harmonic share, %
    std::optional<double> armonica9;         // Text7, ninth-harmonic share, %
    std::optional<qint16> vecesArranque;     // Text8, start current in times the rated one

    // Text1 .. Text7 by their index 0 .. 6.
    std::optional<double>& Numero(std::size_t caja) { return this->*kNumeros[caja]; }
    const std::optional<double>& Numero(std::size_t caja) const { return this->*kNumeros[caja]; }
    static constexpr std::size_t kCajasNumero = 7;
    bool operator==(const Carga&) const = default;

private:
    static constexpr std::optional<double> Carga::*kNumeros[kCajasNumero] = {
        &Carga::factorPotencia,   &Carga::corriente, &Carga::potenciaActiva, &Carga::potenciaReactiva,
        &Carga::potenciaAparente, &Carga::armonica3, &Carga::armonica9};
};

// Low voltage.
struct BT {
    // The energy-efficiency step's three boxes (frmBTPantalla23).
    struct Eficiencia {
        std::optional<double> factorCarga;       // Text1, %
        std::optional<double> horasUtilizacion;  // Text2, hours a year
        std::optional<double> costoEnergia;      // Text3, price of a kWh
        bool operator==(const Eficiencia&) const = default;
    };

    Alimentacion alimentacion;
    Carga carga;
    // The motor dialog's five boxes, and whether it opens on its defaults.
    std::array<std::optional<double>, 5> motor{};
    bool inicializarMotor = true;
    // The conditions steps' length box (Text1), m.
    std::optional<double> longitudAire;       // frmBTPantalla19, cables in air
    std::optional<double> longitudEnterrado;  // frmBTPantalla20, buried cables
    CaidaAdmisible caidaAdmisible;            // frmBTPantallaCaidaTensionAdmisible
    // The section (mm²) the section step (frmBTPantalla25) showed chosen
    // when it was last left by Siguiente, and the one the mechanics step's
    // bundle list (frmBTPantalla24, Combo1) last followed.
    std::optional<double> seccionElegida;
    std::optional<double> seccionSeguida;
    // The overhead-line mechanics step (frmBTPantalla24).
    std::optional<double> vano;            // Text1, span, m
    std::optional<double> desnivel;        // Text2, height difference, m
    std::optional<double> anguloRetenida;  // Text3, stay angle, degrees
    Eficiencia eficiencia;
    bool operator==(const BT&) const = default;
};

// Medium voltage.
struct MT {
    Alimentacion alimentacion;
    Carga carga;
    // The motor dialog's five boxes (frmMTPantallaMotorElectrico), as last
    // accepted: Text1 the "Otro" power factor, Text2 .. Text4 the shaft power
    // in kW, CV and HP, Text5 the "Otro" efficiency.
    std::array<std::optional<double>, 5> motor{};
    std::optional<double> longitudConductor;  // frmMTPantalla09: the length left with, m
    CaidaAdmisible caidaAdmisible;            // frmMTPantallaCaidaTensionAdmisible
    bool operator==(const MT&) const = default;
};

}  // namespace Guardados
