// Module Calculos: the two engine objects and the calculation values through
// which the screens of one voltage level hand their inputs to the later
// screens, the data reports, the printed report and the save windows.
//
// A screen writes its values when the user presses Siguiente (or accepts a
// dialog), together with the matching engine inputs; readers never ask the
// screen, which is unloaded by then. The values start as 0, false or empty
// text, and every new calculation of the level starts them so again
// (General::Nuevo_Calculo_BT / _MT): a screen the new calculation has not
// handed over yet shows and sends nothing of the calculation before; what the
// steps keep of their boxes between visits is part of the level's values
// (guardados) and is replaced with them, and so is the calculation row the
// calculation was reopened from or saved to (a reopened calculation starts
// on its own row). Units in the comments are those of the engine inputs the
// values are sent as.
//
// Access: Calculos::BT().dblCorrienteBT, Calculos::MT().strCableMT,
// Calculos::objCalculoBT. Only the user-interface thread touches them.
#pragma once

#include <QString>
#include <memory>

#include "CalcInterface.h"
#include "Guardados.h"

namespace Calculos {

// The engine objects, one per voltage level. The program holds the only
// reference: dropping it destroys the object and everything computed in it.
// Created through the component layer (tcom::CreateObject) by the first
// screen of each wizard on every load -- use General::Nuevo_Motor_BT/MT,
// which also clears the level's "data given" flags -- and released by
// General::Finalizar_Calculo_BT/MT. May be empty at any time (creation can
// fail): every user tests it before a call.
extern std::shared_ptr<_Cls_Calc> objCalculoBT;
extern std::shared_ptr<_Cls_Calc> objCalculoMT;

// The outcome of the engine method just run, read right after it (reading an
// item clears the engine's error text).
struct ErrorMotor {
    QString texto;           // DescripError: empty when the method produced its result
    bool anunciado = false;  // an unexpected run-time error the engine has shown itself
    bool Hay() const { return !texto.isEmpty(); }
};
ErrorMotor Leer_Error_Motor(_Cls_Calc& motor);
// Shows a failed method's text (critical icon, the system's title), once: a
// run-time error the engine has already shown in its own box, with the same
// description, is not shown again. Nothing when the method succeeded.
void Avisar_Error_Motor(const ErrorMotor& error);

// Whether the calculation numbered `strNumeroCalculo` ("4.1" .. "4.14",
// "21.1" .. "21.6") applies a solar factor, as the engine's rules for it
// say: only there is direct sun asked on the conditions steps and stated on
// the reports (the overhead bundle 4.1 and the service drops 4.3).
bool Calculo_Con_Sol(const QString& strNumeroCalculo);

// Low-voltage calculation values.
struct ValoresBT {
    // Codes and choices (installation selection).
    QString strAlimentacionBT;            // supply: "CC2C", "CA2C", "CA3C", "CA4C"
    QString strTipoInstalacionBT;         // installation: "IA", "IE", "II", "IO", "IM", "IP"
    QString strNumeroCalculoBT;           // calculation number of the chosen method, "4.1" .. "4.14"
    QString strUtilizacionBT;             // utilisation letter (the cable database keys it "B-" + letter)
    QString strAgrupamientoMultipleBT;    // "1" or "2": the grouping dialog's multiple mode as text
    QString strCapacidadPersonasBT;       // "BA1" .. "BA5"
    QString strEvacuacionBT;              // "BD1" .. "BD4"
    QString strNaturalezaMaterialesBT;    // "BE1" .. "BE4"
    QString strMaterialesConstruccionBT;  // "CA1", "CA2"
    QString strProyectoEdificiosBT;       // "CB1", "CB2"
    QString strPresenciaAguaBT;           // "AD1" .. "AD8"

    // Cable.
    QString strCableBT;               // Cable_Id of the chosen cable (engine Cable)
    bool bolPreensambladoBT = false;  // the cable column begins "pree" (any case)
    qint16 intFasesCableBT = 0;       // phases (cores) of the cable

    // Supply and protection.
    double dblTensionRedBT = 0;           // line voltage, V (UA)
    QString strTipoProteccionBT;          // "PRFU", "PRNH", "PRIA"
    double dblCorrienteProteccionBT = 0;  // rated current of the protection, A (PRIN)
    double dblCapacidadRupturaBT = 0;     // breaking capacity, kA; 0 when not given; not sent
    double dblIccTrifasicaBT = 0;         // three-phase short-circuit current, kA (ICC)
    double dblIccMonofasicaBT = 0;        // single-phase short-circuit current, kA (ICCN)
    double dblTiempoProteccionBT = 0;     // protection operating time, ms (TPRO)

    // Load.
    double dblFactorPotenciaBT = 0;      // power factor, % (FP)
    qint16 intRendimientoBT = 0;         // motor efficiency, % (REND)
    double dblCorrienteBT = 0;           // load current per conductor, A (I)
    double dblPotenciaActivaBT = 0;      // active power, W (P)
    double dblPotenciaReactivaBT = 0;    // reactive power, VAr (Q)
    double dblPotenciaAparenteBT = 0;    // apparent power, VA (S)
    double dblPotenciaEjeBT = 0;         // motor shaft power in the motor dialog's unit (kW, CV or HP)
    double dblCorrienteCorregidaBT = 0;  // current corrected for harmonics, A (IEAR); not saved
    double dblArmonica3BT = 0;           // third harmonic, % of the fundamental (I3AR)
    double dblArmonica9BT = 0;           // ninth harmonic, % (I9AR)
    double dblVecesArranqueBT = 0;       // starting current as a multiple of the rated one (VIAR)

    // Laying conditions and voltage drops.
    double dblCaidaTensionBT = 0;          // admissible drop in service, % (DUL)
    double dblCaidaTensionArranqueBT = 0;  // admissible drop at motor start, % (DUAR)
    qint16 intTemperaturaAmbienteBT = 0;   // ambient temperature, °C (TAMB)
    bool bolSolBT = false;                 // direct sun (SOL)
    double dblLongitudBT = 0;              // conductor length, m (LCON)
    qint16 intConductoresFaseBT = 0;       // parallel conductors per phase, 1..4 (NCSL)
    qint16 intConductoresNeutroBT = 0;     // parallel conductors of the neutral, 1..4 (NCSN)
    double dblVelocidadVientoBT = 0;       // wind speed, m/s (VEVI)
    // The conditions screen asked for the wind: a cable in air that is the
    // overhead bundle. Written with the other conditions on every Siguiente
    // of either conditions screen, so dblVelocidadVientoBT belongs to this
    // calculation exactly when it is set.
    bool bolVientoPedidoBT = false;
    double dblTemperaturaTerrenoBT = 0;   // ground temperature, °C (TTER)
    qint16 intResistividadTerrenoBT = 0;  // ground thermal resistivity x 100, K·m/W (RTER)

    // Energy efficiency.
    double dblFactorCargaBT = 0;       // load factor, % (FCAR)
    double dblHorasUtilizacionBT = 0;  // hours of use per year (TUTIM)
    double dblCostoEnergiaBT = 0;      // cost per kWh (COKWH)

    // Overhead-line mechanics.
    double dblLongitudVanoBT = 0;      // horizontal span, m (VANO)
    double dblDiferenciaAlturaBT = 0;  // height difference between supports, m (HSQP)
    double dblAnguloRiendaBT = 0;      // angle of the stay with the pole, degrees (ALFA)

    // Working values of single screens' hand-over.
    qint16 intFormaAgrupamientoBT = 0;  // arrangement code (General::Obtener_Forma_Agrupamiento)
    QString strTipoAgrupamientoBT;      // grouping id
    qint16 intAgrCircuitosBT = 0;
    qint16 intAgrCanosCircuitosBT = 0;
    double dblAgrSeparacionBT = 0;
    qint16 intFactorHBT = 0;               // factor H of the conditions screens
    qint16 intSeccionPreensambladoBT = 0;  // mm²
    qint16 intConductoresAlumbradoBT = 0;
    QString strTiroBT;  // desired pull, kg, as text

    // What the steps keep of their boxes between visits.
    Guardados::BT guardados;

    // The calculation row (CalculoId) this calculation was reopened from or
    // last saved to, 0 when none: the save window starts on it.
    int savedCalculationId = 0;

    bool operator==(const ValoresBT&) const = default;
};

// Medium-voltage calculation values.
struct ValoresMT {
    QString strAlimentacionMT;     // "CA2C" or "CA3C"
    QString strTipoInstalacionMT;  // "IA" or "IE"
    QString strNumeroCalculoMT;    // "21.1" .. "21.6"
    QString strUtilizacionMT;      // utilisation letter ("M-" + letter in the cable database)

    QString strCableMT;  // Cable_Id of the chosen cable

    double dblTensionRedMT = 0;           // V (UA)
    QString strSistemaNeutroMT;           // "TT" or "IT" (SistemaNeutro); read by no screen
    QString strTipoProteccionMT;          // "PRNH" or "PRIA"
    double dblCorrienteProteccionMT = 0;  // A (PRIN)
    double dblCapacidadRupturaMT = 0;     // kA; not sent
    double dblIccTrifasicaMT = 0;         // kA (ICC)
    double dblIccMonofasicaMT = 0;        // kA (ICCN)
    double dblTiempoProteccionMT = 0;     // ms (TPRO)

    double dblFactorPotenciaMT = 0;      // % (FP)
    double dblRendimientoMT = 0;         // motor efficiency, % (REND)
    double dblCorrienteMT = 0;           // A (I)
    double dblPotenciaActivaMT = 0;      // W (P)
    double dblPotenciaReactivaMT = 0;    // VAr (Q)
    double dblPotenciaAparenteMT = 0;    // VA (S)
    double dblPotenciaEjeMT = 0;         // motor shaft power in the motor dialog's unit (kW, CV or HP)
    double dblCorrienteCorregidaMT = 0;  // A (IEAR); not saved
    double dblArmonica3MT = 0;           // % (I3AR)
    double dblArmonica9MT = 0;           // % (I9AR)
    double dblVecesArranqueMT = 0;       // (VIAR)

    double dblCaidaTensionMT = 0;          // % (DUL)
    double dblCaidaTensionArranqueMT = 0;  // % (DUAR)
    qint16 intTemperaturaAmbienteMT = 0;   // °C (TAMB)
    bool bolSolMT = false;                 // (SOL)
    double dblLongitudMT = 0;              // m (LCON)
    qint16 intConductoresFaseMT = 0;       // (NCSL)
    qint16 intConductoresNeutroMT = 0;     // (NCSN)
    double dblVelocidadVientoMT = 0;       // m/s (VEVI); no screen asks for it: always 0
    qint16 intTemperaturaTerrenoMT = 0;    // °C (TTER)
    double dblResistividadTerrenoMT = 0;   // K·m/W x 100 (RTER)

    // Working values of the grouping dialog.
    qint16 intAgrCablesMT = 0;
    qint16 intAgrBandejasMT = 0;

    // What the steps keep of their boxes between visits.
    Guardados::MT guardados;

    // The calculation row (CalculoId) this calculation was reopened from or
    // last saved to, 0 when none: the save window starts on it.
    int savedCalculationId = 0;

    bool operator==(const ValoresMT&) const = default;
};

// The single copy of each level's values.
ValoresBT& BT();
ValoresMT& MT();

}  // namespace Calculos
