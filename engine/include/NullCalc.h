// An engine object that stores nothing and computes nothing: every Let accepts
// its value, every Get returns what a fresh engine object returns (Resultado
// true, CorreccionPorAgrupamiento and CorreccionPorArmonicas 1, everything
// else 0, empty or false) and the methods do nothing. Test fakes of the program derive from it and override
// only the members they exercise.
#pragma once

#include "CalcInterface.h"

// Gives every pure virtual member of _Cls_Calc a body, so the class can be instantiated and a
// derived class compiles with only a few overrides. It has no fields, so calls are independent of
// each other and may come in any order: a value put is not read back by any getter, and running a
// calculation leaves the results as they were. A call through a _Cls_Calc pointer or reference
// still reaches the override of a derived class. A new pure virtual member in the interface makes
// this class abstract until it gets a body here too.
class NullCalc : public _Cls_Calc {
public:
    // No range check is made: 70000, outside the 16-bit range and refused under the interface's
    // conventions, still returns true here. A fake that has to show a refused value must override
    // the member.
    bool put_TipoCalculo(std::int32_t) override { return true; }
    bool put_CalculoSimplificado(std::int32_t) override { return true; }
    bool put_DebugFile(std::int32_t) override { return true; }
    // An empty name, "." or ".." is accepted as well, so the one text Let that can fail by
    // convention does not fail here.
    bool put_NombreFileDebug(const std::string&) override { return true; }
    bool put_Cable(const std::string&) override { return true; }
    bool put_Alimentacion(std::int32_t) override { return true; }
    bool put_TipoInstalacion(std::int32_t) override { return true; }
    bool put_Utilizacion(const std::string&) override { return true; }
    bool put_Disposicion(std::int16_t) override { return true; }
    bool put_TipoAgrupamiento(std::int32_t) override { return true; }
    bool put_AgrCircuitos(std::int16_t) override { return true; }
    bool put_AgrSeparacion(float) override { return true; }
    // The ñ is part of the identifier: it must be spelled with the same characters as in the
    // interface, or override stops the compilation.
    bool put_AgrCañosCircuitos(std::int16_t) override { return true; }
    bool put_AgrBandejas(std::int16_t) override { return true; }
    bool put_AgrCables(std::int16_t) override { return true; }
    bool put_AgrModoAE_01(std::int32_t) override { return true; }
    bool put_AgrModoAE_02(std::int32_t) override { return true; }
    bool put_AgrModoAE_03(std::int32_t) override { return true; }
    bool put_AgrModoAE_04(std::int32_t) override { return true; }
    bool put_ProfundidadEnterradoAgrupamiento(float) override { return true; }
    bool put_CapacidadKVAgrupamiento(std::int32_t) override { return true; }
    bool put_SistemaNeutro(std::int32_t) override { return true; }
    bool put_TipoProteccionAguasArriba(std::int32_t) override { return true; }
    bool put_MotorElectrico(std::int32_t) override { return true; }
    bool put_AsignacionLinea(std::int32_t) override { return true; }
    bool put_UnidadMotorElectrico(std::int32_t) override { return true; }
    bool put_UA(std::int32_t) override { return true; }
    bool put_IEAR(float) override { return true; }
    bool put_I(float) override { return true; }
    bool put_I3AR(float) override { return true; }
    bool put_I9AR(float) override { return true; }
    bool put_NCSL(std::int16_t) override { return true; }
    bool put_NCSN(std::int16_t) override { return true; }
    bool put_ICC(float) override { return true; }
    bool put_ICCN(float) override { return true; }
    bool put_TPRO(std::int16_t) override { return true; }
    bool put_PRIN(std::int16_t) override { return true; }
    // Takes a double, as put_FCAR does, where the neighbouring electrical values are float; an
    // override declared with float would not match. NaN and infinities return true too.
    bool put_FP(double) override { return true; }
    bool put_RTER(std::int16_t) override { return true; }
    bool put_TAMB(std::int16_t) override { return true; }
    bool put_TTER(std::int16_t) override { return true; }
    bool put_LCON(float) override { return true; }
    bool put_DUL(float) override { return true; }
    bool put_VIAR(std::int16_t) override { return true; }
    bool put_DUAR(float) override { return true; }
    bool put_FCAR(double) override { return true; }
    bool put_TUTIM(std::int16_t) override { return true; }
    bool put_COKWH(float) override { return true; }
    bool put_P(float) override { return true; }
    bool put_S(float) override { return true; }
    bool put_Q(float) override { return true; }
    bool put_REND(float) override { return true; }
    bool put_SOL(std::int32_t) override { return true; }
    bool put_VEVI(float) override { return true; }
    bool put_H(float) override { return true; }
    bool put_VANO(std::int32_t) override { return true; }
    bool put_HSQP(std::int32_t) override { return true; }
    bool put_SEN_CM(float) override { return true; }
    bool put_ALUM(std::int16_t) override { return true; }
    bool put_ZONA(std::int32_t) override { return true; }
    bool put_TIRO(std::int32_t) override { return true; }
    bool put_ALFA(float) override { return true; }

    // Together with error code 0 and an empty description this reads as a successful calculation.
    // The three are not linked, so a fake that simulates a failure has to override each one it
    // wants to change.
    bool get_Resultado() const override { return true; }
    std::int32_t get_CodError() const override { return 0; }
    std::string get_DescripError() const override { return {}; }
    std::string get_TextoFileDebug() const override { return {}; }
    std::string get_ObservacionesAdicionales() const override { return {}; }
    // Not const, as in the interface: this and the other Calc getters must stay so in a derived
    // class, because a const version has a different signature and would not override.
    float get_Calc_CargaMotorElectrico() override { return 0; }
    float get_Calc_IEAR() override { return 0; }
    float get_Calc_S(std::int32_t) override { return 0; }
    float get_Calc_P(std::int32_t) override { return 0; }
    float get_Calc_Q(std::int32_t) override { return 0; }
    // The flag is ignored: even with true, nothing is assigned.
    float get_Calc_I(std::int32_t, bool) override { return 0; }
    std::int16_t get_Calc_ICC(bool) override { return 0; }
    std::int16_t get_Calc_ICCN(bool) override { return 0; }
    std::int16_t get_Calc_TPRO(bool) override { return 0; }
    // A loop bounded by this length runs zero times. The item getter below checks no index and
    // returns 0 for any, so a fake that raises the length normally needs to override both.
    std::int16_t get_LengthCollection() const override { return 0; }
    float get_ItemCollectionSecciones(std::int16_t, std::int32_t) override { return 0; }
    bool get_SeccionNeutro() const override { return false; }
    float get_ItemCollectionNeutro(std::int32_t) const override { return 0; }
    std::int16_t get_LengthCollectionEfEnergetica() const override { return 0; }
    float get_ItemCollectionEfEnergetica(std::int16_t, std::int32_t) override { return 0; }
    std::int16_t get_LengthCollectionCalculoMecanico() const override { return 0; }
    float get_ItemCollectionCalculoMecanico(std::int16_t, std::int32_t) override { return 0; }
    bool get_ProteccionAguasArriba() const override { return false; }
    bool get_NeutroMayor() const override { return false; }
    float get_TSOP() const override { return 0; }
    float get_RIEN() const override { return 0; }
    float get_CortoCircuito() const override { return 0; }
    float get_CortoCircuitoNeutro() const override { return 0; }
    std::string get_ResultadoSeccion() const override { return {}; }
    // As a multiplier, 1 leaves a current unchanged (100 A x 1 = 100 A), whereas 0 would wipe it
    // out.
    float get_CorreccionPorAgrupamiento() const override { return 1.0f; }
    float get_SeccionIdeal() const override { return 0; }
    float get_CorreccionPorArmonicas() const override { return 1.0f; }
    std::string get_AdvertenciaProteccion() const override { return {}; }
    std::string get_ObservacionesSeccion() const override { return {}; }
    std::string get_ObservacionesMecanicas() const override { return {}; }

    // The default is repeated because C++ takes default arguments from the static type of the
    // call; keep it equal to the interface's false, or the same call would differ between a
    // NullCalc and a _Cls_Calc reference.
    void CalcularSecciones(bool = false) override {}
    void CalcularEficienciaEnergetica() override {}
    void CaculoMecanico() override {}

    // The function is dropped when the call returns and is never invoked; passing an empty one
    // does not bring in the standard error output either.
    void SetNotifier(EngineNotifier) override {}
    void SetDecimalSeparator(const std::string&) override {}
};
