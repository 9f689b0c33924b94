// The engine class behind `_Cls_Calc`.
//
// The implementation is split by subject:
//   Cls_Calc.cpp            creation, inputs, stored results, host hooks
//   Results.cpp             the three row sets and their getters
//   CableAccess.cpp         AbrirRecordset and "ErrorDll.txt"
//   ErrorsTrace.cpp         resets, error state, messages, trace file
//   DerivedQuantities.cpp   the Calc_* getters
//   Lookups.cpp             code and text lookups, failure messages
//   CalcularSecciones.cpp   the section calculation: frame, validation,
//                           input trace, common filter, working voltage
//   NeutralSine.cpp         CalcularINAR, CalcularSEFI
// and one file per later phase of the section calculation and per method.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CableDatabase.h"
#include "CalcInterface.h"
#include "Database.h"
#include "RuntimeError.h"
#include "SqlQuery.h"

struct ReglaAgrupamiento;  // a grouping rule of the correction factor (Capacidad.cpp)

class Cls_Calc final : public _Cls_Calc {
public:
    Cls_Calc();
    ~Cls_Calc() override;
    Cls_Calc(const Cls_Calc&) = delete;
    Cls_Calc& operator=(const Cls_Calc&) = delete;

    // --- Let ---
    bool put_TipoCalculo(std::int32_t value) override;
    bool put_CalculoSimplificado(std::int32_t value) override;
    bool put_DebugFile(std::int32_t value) override;
    bool put_NombreFileDebug(const std::string& value) override;
    bool put_Cable(const std::string& value) override;
    bool put_Alimentacion(std::int32_t value) override;
    bool put_TipoInstalacion(std::int32_t value) override;
    bool put_Utilizacion(const std::string& value) override;
    bool put_Disposicion(std::int16_t value) override;
    bool put_TipoAgrupamiento(std::int32_t value) override;
    bool put_AgrCircuitos(std::int16_t value) override;
    bool put_AgrSeparacion(float value) override;
    bool put_AgrCañosCircuitos(std::int16_t value) override;
    bool put_AgrBandejas(std::int16_t value) override;
    bool put_AgrCables(std::int16_t value) override;
    bool put_AgrModoAE_01(std::int32_t value) override;
    bool put_AgrModoAE_02(std::int32_t value) override;
    bool put_AgrModoAE_03(std::int32_t value) override;
    bool put_AgrModoAE_04(std::int32_t value) override;
    bool put_ProfundidadEnterradoAgrupamiento(float value) override;
    bool put_CapacidadKVAgrupamiento(std::int32_t value) override;
    bool put_SistemaNeutro(std::int32_t value) override;
    bool put_TipoProteccionAguasArriba(std::int32_t value) override;
    bool put_MotorElectrico(std::int32_t value) override;
    bool put_AsignacionLinea(std::int32_t value) override;
    bool put_UnidadMotorElectrico(std::int32_t value) override;
    bool put_UA(std::int32_t value) override;
    bool put_IEAR(float value) override;
    bool put_I(float value) override;
    bool put_I3AR(float value) override;
    bool put_I9AR(float value) override;
    bool put_NCSL(std::int16_t value) override;
    bool put_NCSN(std::int16_t value) override;
    bool put_ICC(float value) override;
    bool put_ICCN(float value) override;
    bool put_TPRO(std::int16_t value) override;
    bool put_PRIN(std::int16_t value) override;
    bool put_FP(double value) override;
    bool put_RTER(std::int16_t value) override;
    bool put_TAMB(std::int16_t value) override;
    bool put_TTER(std::int16_t value) override;
    bool put_LCON(float value) override;
    bool put_DUL(float value) override;
    bool put_VIAR(std::int16_t value) override;
    bool put_DUAR(float value) override;
    bool put_FCAR(double value) override;
    bool put_TUTIM(std::int16_t value) override;
    bool put_COKWH(float value) override;
    bool put_P(float value) override;
    bool put_S(float value) override;
    bool put_Q(float value) override;
    bool put_REND(float value) override;
    bool put_SOL(std::int32_t value) override;
    bool put_VEVI(float value) override;
    bool put_H(float value) override;
    bool put_VANO(std::int32_t value) override;
    bool put_HSQP(std::int32_t value) override;
    bool put_SEN_CM(float value) override;
    bool put_ALUM(std::int16_t value) override;
    bool put_ZONA(std::int32_t value) override;
    bool put_TIRO(std::int32_t value) override;
    bool put_ALFA(float value) override;

    // --- Get ---
    bool get_Resultado() const override { return Resultado; }
    std::int32_t get_CodError() const override { return CodError; }
    std::string get_DescripError() const override { return DescripError; }
    std::string get_TextoFileDebug() const override { return strTextoDebug; }
    std::string get_ObservacionesAdicionales() const override { return ObservacionesAdicionales; }
    float get_Calc_CargaMotorElectrico() override;
    float get_Calc_IEAR() override;
    float get_Calc_S(std::int32_t DatoOrigen) override;
    float get_Calc_P(std::int32_t DatoOrigen) override;
    float get_Calc_Q(std::int32_t DatoOrigen) override;
    float get_Calc_I(std::int32_t DatoOrigen, bool AsignaResultado) override;
    std::int16_t get_Calc_ICC(bool AsignaResultado) override;
    std::int16_t get_Calc_ICCN(bool AsignaResultado) override;
    std::int16_t get_Calc_TPRO(bool AsignaResultado) override;
    std::int16_t get_LengthCollection() const override;
    float get_ItemCollectionSecciones(std::int16_t Indice, std::int32_t Valor) override;
    bool get_SeccionNeutro() const override;
    float get_ItemCollectionNeutro(std::int32_t Valor) const override;
    std::int16_t get_LengthCollectionEfEnergetica() const override;
    float get_ItemCollectionEfEnergetica(std::int16_t Indice, std::int32_t Valor) override;
    std::int16_t get_LengthCollectionCalculoMecanico() const override;
    float get_ItemCollectionCalculoMecanico(std::int16_t Indice, std::int32_t Valor) override;
    bool get_ProteccionAguasArriba() const override { return ProteccionAguasArriba; }
    bool get_NeutroMayor() const override { return NeutroMayor; }
    float get_TSOP() const override { return TSOP; }
    float get_RIEN() const override { return RIEN; }
    float get_CortoCircuito() const override { return CortoCircuito; }
    float get_CortoCircuitoNeutro() const override { return CortoCircuitoNeutro; }
    std::string get_ResultadoSeccion() const override { return ResultadoSeccion; }
    float get_CorreccionPorAgrupamiento() const override { return CorreccionPorAgrupamiento; }
    float get_SeccionIdeal() const override { return SeccionIdeal; }
    float get_CorreccionPorArmonicas() const override { return CorreccionPorArmonicas; }
    std::string get_AdvertenciaProteccion() const override { return AdvertenciaProteccion; }
    std::string get_ObservacionesSeccion() const override { return ObservacionesSeccion; }
    std::string get_ObservacionesMecanicas() const override { return ObservacionesMecanicas; }

    // --- methods ---
    void CalcularSecciones(bool SoloAgrupamiento = false) override;
    void CalcularEficienciaEnergetica() override;
    void CaculoMecanico() override;

    // --- host hooks ---
    void SetNotifier(EngineNotifier notifier) override;
    void SetDecimalSeparator(const std::string& separator) override;

    // Number of engine objects alive in this process.
    static long liveObjects();

    // The eighteen calculation numbers of E_TipoCalculo: those with a row of
    // rules (TiposCalculo.h).
    static bool esTipoCalculo(std::int32_t tipo);

    // The results a method clears when it starts (ReiniciarResultados).
    enum class Reinicio : std::uint8_t {
        Todo,        // every result: a new object
        Secciones,   // the section calculation's, and the remarks of the mechanics built on its section
        Eficiencia,  // the energy-efficiency rows
        Mecanico,    // the mechanical calculation's rows and remarks
    };

private:
    // Tests read the private state through this class (tests/engine).
    friend class Cls_CalcInspector;
    // Neutral, nearby sections and remarks: their tests drive the phases one
    // by one through this class (tests/engine).
    friend class NeutroFilasInspector;

    using Fila = std::vector<float>;
    using Filas = std::vector<Fila>;

    // ===================== inputs (Let members) =====================
    std::int16_t TipoCalculo = 0;
    bool CalculoSimplificado = false;
    bool DebugFile = false;
    std::string NombreFileDebug = "Paso a Paso.dbg";
    std::string Cable;
    std::int16_t Alimentacion = 0;
    std::int16_t TipoInstalacion = 0;
    std::string Utilizacion;
    std::int16_t Disposicion = 0;
    std::int16_t TipoAgrupamiento = 0;
    std::int16_t AgrCircuitos = 0;
    float AgrSeparacion = 0;
    std::int16_t AgrCañosCircuitos = 0;
    std::int16_t AgrBandejas = 0;
    std::int16_t AgrCables = 0;
    std::int16_t AgrModoAE_01 = 0;
    std::int16_t AgrModoAE_02 = 0;
    std::int16_t AgrModoAE_03 = 0;
    std::int16_t AgrModoAE_04 = 0;
    float ProfundidadEnterradoAgrupamiento = 0;
    std::int16_t CapacidadKVAgrupamiento = 0;
    std::int16_t SistemaNeutro = 0;
    std::int16_t TipoProteccionAguasArriba = 0;
    bool MotorElectrico = false;
    std::int16_t AsignacionLinea = 0;
    std::int16_t UnidadMotorElectrico = 0;
    std::int32_t UA = 0;
    float IEAR = 0;
    float I = 0;
    float I3AR = 0;
    float I9AR = 0;
    std::int16_t NCSL = 1;
    std::int16_t NCSN = 1;
    float ICC = 0;
    float ICCN = 0;
    std::int16_t TPRO = 0;
    std::int16_t PRIN = 0;
    double FP = 0;
    std::int16_t RTER = 0;
    std::int16_t TAMB = 0;
    std::int16_t TTER = 0;
    float LCON = 0;
    float DUL = 0;
    std::int16_t VIAR = 0;
    float DUAR = 0;
    double FCAR = 0;
    std::int16_t TUTIM = 0;
    float COKWH = 0;
    float P = 0;
    float S = 0;
    float Q = 0;
    float REND = 0;
    bool SOL = false;
    float VEVI = 0;
    float H = 0;
    std::int32_t VANO = 0;
    std::int32_t HSQP = 0;
    float SEN_CM = 0;
    std::int16_t ALUM = 0;
    std::int16_t ZONA = 0;
    std::int32_t TIRO = 0;
    float ALFA = 0;

    // ===================== results =====================
    bool Resultado = true;
    std::int32_t CodError = 0;
    std::string DescripError;
    std::string ObservacionesAdicionales;
    // Copies of the remarks written by the section calculation and by the
    // mechanical calculation, kept while the other calculations rewrite
    // ObservacionesAdicionales.
    std::string ObservacionesSeccion;
    std::string ObservacionesMecanicas;
    // Row sets: element k of the arrays is index k - 1; a reset leaves one
    // empty element.
    Filas objSecciones{Fila{}};
    Filas objEficienciaEnergetica{Fila{}};
    Filas objCalculoMecanico{Fila{}};
    bool bolFilasIniciadas = false;
    bool bolFilasEficiencia = false;
    bool ProteccionAguasArriba = false;
    bool NeutroMayor = false;
    float TSOP = 0;
    float RIEN = 0;
    float CortoCircuito = 0;
    float CortoCircuitoNeutro = 0;
    std::string ResultadoSeccion;
    float CorreccionPorAgrupamiento = 1.0f;
    float SeccionIdeal = 0;
    // The chosen phase section, read by the energy-efficiency calculation.
    float sngSeccionElegida = 0;
    // The chosen section's derating for a loaded neutral inside a four-core
    // cable (1 when none), and the warning that opens the remarks when the
    // upstream protection is above the chosen section's admissible current
    // (empty when it is not, or when no protection was given).
    float CorreccionPorArmonicas = 1.0f;
    std::string AdvertenciaProteccion;
    // When a four-core cable's neutral core raised the phase section: the
    // sentence of the remarks that names the neutral current and the core
    // that decided (empty otherwise).
    std::string ObservacionNeutro;

    // ===================== trace =====================
    std::string strBloqueDebug;
    std::string strTextoDebug;

    // ===================== working values of one section calculation =====================
    std::array<tdb::Recordset, 6> rsDatos;  // elements 1 to 5 are used
    bool bolSoloAgrupamiento = false;
    bool bolContinuar = false;
    SqlQuery strCondicionComun;  // " WHERE IdCable = ... AND IdFormaAgr = n "
    float IARR = 0;              // motor starting current, A
    std::int16_t INAR = 0;       // neutral current with harmonics, A
    float SEFI = 0;              // sine of the load angle
    bool bolTetrapolar = false;  // four-core cable
    std::string strTipoCable;    // "U" single-core, "T" otherwise; empty until read
    float FCTA = 1.0f, FCTT = 1.0f, FCAG = 1.0f, FCRT = 1.0f, FCP = 1.0f, FCR = 1.0f;
    // A four-core cable whose neutral carries the triplen harmonics of the
    // three phases: the cable's capacities are multiplied by FCNA (0.86 for
    // 15 % < ATN <= 45 %, else 1). ATN = sqrt(I3AR^2 + I9AR^2), in percent.
    float FCNA = 1.0f;
    float ATN = 0;
    std::string strFactoresAplicados;  // trace: names of the factors applied
    float sngSeccionMinima = 2.5f;
    float SEN = 0;                  // phase section reached so far, mm2
    float sngSeccionResultado = 0;  // section that ResultadoSeccion refers to
    float sngConstanteDU = 0;
    float sngConstanteDUAC = 0;
    std::int16_t Factor_K = 1;
    float SECC = 0;
    float SENN = 0;          // neutral section, mm2
    float sngIACCN = 0;      // corrected admissible current of one neutral conductor, A, unrounded
    std::int16_t IACCN = 0;  // the same in whole amperes, as the remarks state it
    float SENNTermica = 0;   // neutral section the neutral current asked for, mm2
    bool bolNeutroDimensionado = false;

    // ===================== host hooks =====================
    EngineNotifier notifier_;
    std::string decimal_;
    CableDatabase db_;

    // ===================== results (Results.cpp) =====================
    // Adds a row to a row set: the first row of a fill re-creates the set,
    // later ones extend it. Returns the new, empty row.
    Fila& AgregarFila(Filas& filas);
    float ItemColeccion(const Filas& filas, std::int16_t Indice, std::int32_t Valor, long ultimaFila);

    // ===================== database (CableAccess.cpp) =====================
    // Opens `sql` on `rs`. An empty statement opens nothing and succeeds. A
    // failure writes the statement to "ErrorDll.txt", shows the database's
    // text titled "Corvana - Acceso Base de Datos" and returns false.
    bool AbrirRecordset(tdb::Recordset& rs, const SqlQuery& sql);

    // ===================== errors and trace (ErrorsTrace.cpp) =====================
    // Every method starts here: Resultado := `resultado`, no error, no
    // remarks, and the results of its kind cleared.
    void ReiniciarResultados(bool resultado, Reinicio tipo);
    // No chosen section: the section, its harmonic derating and its protection
    // warning emptied (part of the reset of the section results, and after an
    // unexpected error of the section calculation).
    void SinSeccionElegida();
    void AsignarError(std::int32_t codigo, const std::string& texto);
    void MostrarError(const std::string& texto) const;
    static void SubrayarTitulo(std::string& texto, std::int16_t retornos);
    // The end of a walk's trace line for the phase section `seccion`: chosen
    // as SEN when it passes the check, refused otherwise.
    void TraceSectionVerdict(bool cumple, float seccion);
    void EscribirArchivoDebug(const std::string& texto);
    // Shows one message through the host's notifier (or standard error).
    void notify(const std::string& text, const std::string& title, EngineMessageIcon icon) const;
    // A number as people read it (the trace, error texts): shortest form, the
    // decimal separator of the host.
    std::string numberText(float v) const;
    std::string numberText(double v) const;
    std::string numberText(std::int32_t v) const;
    std::string numberText(std::int16_t v) const { return numberText(static_cast<std::int32_t>(v)); }
    std::string numberText(long long v) const;
    // A number with a fixed count (1 or more) of decimals, rounded to the
    // nearest (a tie to the even last digit), and the host's decimal
    // separator.
    std::string ConDecimales(double v, int decimales) const;
    // Ends a method after an unexpected run-time error: the message, code
    // 1002 with its description, the method's rows emptied, Resultado False.
    void FallaInesperada(const RuntimeError& e, Filas& filasDelMetodo);

    // ===================== derived quantities (DerivedQuantities.cpp) =====================
    // kind 1 three-phase current, 2 single-phase current, 3 clearing time.
    std::int16_t ConsultarCortoCircuito(int tipo, const std::string& tipoCorriente);

    // ===================== lookups (Lookups.cpp) =====================
    std::string MensajeSeccionInsuficiente(const std::string& criterio, std::int16_t conductores, bool tetrapolar,
                                           bool neutro) const;
    // Whether the air or ground temperature factor of the calculation is 0
    // (no capacity left to the insulation); `temperatura` is then the
    // temperature whose row gave it.
    bool TemperaturaSinCapacidad(std::int16_t& temperatura) const;
    // The ambient whose row the air temperature factor is read from.
    std::int16_t TemperaturaAireTabla() const;
    std::string MensajeDatoInexistente(std::int16_t tipo, const std::string& texto = {}) const;
    std::string TextoTipoCalculo() const;
    std::string CodigoInstalacion() const;
    std::string DescripcionInstalacion() const;
    std::string DescripcionAgrupamiento() const;
    std::string TextoCapacidadKV() const;
    std::string CodigoAlimentacion() const;
    std::string LetraZona() const;
    static std::string TextoVerdaderoFalso(bool valor);
    std::string DescripcionDisposicion();

    // ===================== section calculation frame (CalcularSecciones.cpp) =====================
    void IniciarValoresTrabajo();  // phase 1 after the reset
    bool ValidarParametros();      // phase 2
    void CrearRecordsets();        // phase 3
    void CerrarRecordsets();
    void TrazarParametros();     // phase 4
    void ArmarCondicionComun();  // phase 5
    // The rows of the circuit: " WHERE IdCable = ... AND IdFormaAgr = n ",
    // each column named after `tabla` ("A." gives " WHERE A.IdCable = ...").
    SqlQuery CondicionComun(std::string_view tabla = {}) const;
    // The utilisation letter of a statement: shown as sent, bound in upper case.
    SqlText LetraUtilizacion() const;
    void CalcularCorrientes();  // phase 6
    bool TensionTrabajo();      // phase 7
    // The number of cores of the cable on the current row of `rs`
    // (Cable_Polos; a Null is a run-time error), with bolTetrapolar and
    // strTipoCable set from it.
    double LeerPolosCable(const tdb::Recordset& rs);
    void FinCalculoSecciones();  // phase 16 (trace end and file)

    // ===================== neutral current and load-angle sine (NeutralSine.cpp) =====================
    // Both append their trace line to `bloque` when it is not empty and throw
    // RuntimeError where the formula has no value.
    std::int16_t CalcularINAR(std::string& bloque);
    float CalcularSEFI(std::string& bloque);

    // ===================== later phases of the section calculation =====================
    // Each returns true when the calculation goes on with the next phase and
    // false when it goes to its end (the error, if any, recorded).
    bool CapacidadTermicaFase();    // phase 8: corrections and first section (full run)
    bool CorreccionAgrupamiento();  // grouping factor (both runs); stores CorreccionPorAgrupamiento
    // The condition of the rows of a grouping rule for the grouping inputs.
    SqlQuery CondicionAgrupamiento(const ReglaAgrupamiento& regla) const;
    bool CaniosSeparados() const;  // conduits in a building far enough apart not to heat each other
    // The steps of phase 8, each on its own recordset; false after a database
    // failure (recorded).
    bool CorreccionTemperatura();                          // ambient or ground temperature
    bool CorreccionResistividad();                         // soil thermal resistivity (buried cables)
    bool CorreccionProfundidadRadiacion();                 // burial depth or solar radiation
    void CorreccionArmonicasNeutro();                      // four-core cable with a loaded neutral
    bool ElegirSeccionFase(tdb::Recordset& rsCorrientes);  // the walk; false: no section (code 2)
    // Buried ducts of medium voltage: the factor of the arrangement relative
    // to the in-duct ratings, with its trace line. False after a database
    // failure (recorded).
    bool CorreccionDuctos(float tabulado);
    // Whether the cable is not single-core; false after a database failure
    // (recorded).
    bool CableMultipolar(bool& multipolar);
    // Trace helpers of phase 8: a level-1 heading; the value of a lookup.
    void TituloCorreccion(const std::string& texto);
    void TrazarValorCorreccion(bool hallado, float factor);
    // A tabulated current times the six correction factors and FCNA, in
    // this order, in double.
    double Corregida(double corriente) const;
    bool CaidaTensionServicio();  // phase 9
    // The first section of `rs` from its first row whose drop in service
    // with the constant K stays within DUL becomes SEN (bolContinuar True).
    // False when none does.
    bool ChooseSectionWithinDrop(tdb::Recordset& rs, float K);
    float CalcularDU(float K, float senoFi, std::int16_t conductores);
    // 10 x UA, the divisor of every drop (a 32-bit product).
    double DiezUA() const;
    // The drop of a current meeting the conductors' resistance alone, as
    // direct current does (no reactance, no power factor): kil (K x current
    // x LCON) x R / (10 x UA), with the trace's formula and values, the
    // resistance named `nombre` in both (the bundle's is RY, raised to the
    // conductor temperature).
    float CaidaResistiva(double kil, float resistencia, std::string& formula, std::string& valores,
                         const char* nombre = "R") const;
    // The catalogue's drop per ampere and km of the row under test for a
    // phase of `conductores` conductors in parallel, with its trace line.
    float CaidaTabulada(std::int16_t conductores);
    // The reactance of a phase of `conductores` parallel conductors of the
    // row of `seccion` whose own reactance is `reactancia`, with its trace line
    // when `trazar` (the drop uses it).
    float ReactanciaSubconductores(float reactancia, float seccion, std::int16_t conductores, bool trazar);
    bool CortoCircuitoFase();  // phase 10 (not called in the simplified calculation)
    // Factor_K, the constant k of the cable's conductor material and
    // insulation (1 when the catalogue has none), with the query's text for
    // the trace. False after a database failure.
    bool LeerFactorK(std::string& consulta);
    // SECC and CortoCircuito: the smallest section that carries ICC for TPRO.
    void CalcularSeccionCortoCircuito();
    // The first section of `rs` from its first row whose conductors of a
    // phase reach SECC becomes SEN (bolContinuar True). False when none does.
    bool ElegirSeccionCortoCircuito(tdb::Recordset& rs);
    bool CaidaTensionArranque();  // phase 11
    // The start draws its current at a fixed power factor: no sine of the load.
    float CalcularDUAC(float K, float corrienteArranque, std::int16_t conductores);
    bool SeccionMinimaReglamentaria();  // phase 12
    bool NeutroSeDimensiona() const;    // phase 13: is the neutral sized at all
    bool SeccionInicialNeutro();        // phase 13: starting neutral section
    bool CapacidadTermicaNeutro();      // phase 13: neutral thermal check
    // The neutral thermal check's walk: a four-core cable's neutral cores
    // from SENN up; separate conductors from SENN up, or the bundle's carrier
    // alone (`soloPortante`).
    SqlQuery ConsultaCapacidadNeutro(bool soloPortante) const;
    // The admissible current (A, uncorrected) of one neutral conductor of
    // `seccion`, the walk's row `rs`. False after a database failure
    // (recorded).
    bool CorrienteConductorNeutro(const tdb::Recordset& rs, float seccion, double& corriente);
    // sngIACCN and IACCN: `corriente` under the capacity's corrections.
    void CorregirCorrienteNeutro(double corriente);
    // Does the corrected capacity carry the neutral current? Then SENN :=
    // `seccion` and bolContinuar True.
    bool NeutroSoportaCorriente(float seccion);
    // No neutral section of the walk carries the current: code 4.
    void NeutroSinCapacidad();
    bool CortoCircuitoLineaNeutro();  // phase 13: neutral short circuit (not simplified)
    bool RecalculoTetrapolar();       // phase 13: four-core recheck of SEN
    bool SeccionesCercanas();         // phase 14: rows; Resultado True
    // Phase 14's walks of the catalogue: below SEN, SEN itself, above it.
    struct ConsultaSecciones;
    // The rows of one walk, appended to objSecciones (`filaGuardada` set
    // when there is one). False after a database failure (recorded).
    bool AgregarSeccionesConsulta(const ConsultaSecciones& c, bool& filaGuardada);
    // The row of the section where `rs` stands: its currents and drops, and
    // on the chosen section (`ideal`) the protection's checks.
    void AgregarFilaSeccion(const tdb::Recordset& rs, bool ideal);
    void TrazarFilaSeccion(float seccion, float corrienteInstalacion, double corrienteTabla, float corrienteAdmisible);
    // The neutral row that follows the section rows (zeros when the neutral
    // is not sized).
    void AgregarFilaNeutro();
    // Phase 14 on the chosen row: is the circuit protected against overload
    // by the upstream protection (In <= Iz)? Sets AdvertenciaProteccion.
    void VerificarProteccion(float corrienteAdmisible);
    void ComponerObservaciones();  // phase 15: remarks
    // The highest conductor temperature in service of the cable's insulation
    // (degrees C); false after a database failure (recorded).
    bool TemperaturaConductor(std::int16_t& temperatura);
    // The checks the section calculation runs for the calculation number,
    // the supply, the mode and the load, in the order the remark names them:
    // the currents always, the steady drop (with the start of a motor), the
    // short circuit in a complete calculation, the regulatory minimum.
    std::vector<std::string_view> CriteriosVerificados() const;
    // Appended to the introduction `t`: the checks that ran with the
    // paragraph's close, then the reference conditions of the calculation
    // number and the advice on the cable (`temperaturaConductor` is that of
    // the cable's insulation).
    void ComponerCriterios(std::string& t) const;
    void ComponerCondiciones(std::string& t, std::int16_t temperaturaConductor) const;
    std::string ParrafoArmonicasNeutro() const;
    // The remark of a phase section raised from `anterior` (neutral core
    // `neutroAnterior`, 0 when the row has none) to SEN by the neutral.
    std::string ParrafoNeutroDecide(float anterior, float neutroAnterior) const;
    // The single-phase fault asked for more neutral than the neutral current
    // did: what a neutral core below SENN fails is its fault withstand.
    bool NeutroPorCortoCircuito() const { return SENN > SENNTermica; }

    // The tests of the sizing criteria drive the phases one by one through
    // this class (tests/engine).
    friend class CriteriosInspector;

    // ===================== voltage drop helpers (CaidaTension.cpp) =====================
    // The circuit's rows from SEN upwards with their impedances, drops and
    // admissible currents (service and motor-start walks).
    SqlQuery ConsultaCaidaTension() const;
    // R and X of the current row of rsDatos[1] for a phase of `conductores`
    // parallel conductors, with the trace lines of those the drop uses.
    void ImpedanciaFase(std::int16_t conductores, float& R, float& X);
    // Calculation 4.1: R at the conductor temperature that each of the
    // `conductores` parallel conductors of a phase reaches with its share of
    // the design current on the current row, with its trace lines.
    float ResistenciaEnTemperatura(float R, std::int16_t conductores);

    // ===================== energy efficiency and overhead-line mechanics =====================
    // The trace block of either method (BloqueTraza.cpp): the block starts
    // with its heading (without trace the accumulated trace is emptied); at
    // its end the block and the closing heading go to the trace and the file.
    void AbrirBloqueTraza(const char* titulo);
    void CerrarBloqueTraza(const char* titulo);
    // Steps of CalcularEficienciaEnergetica (EficienciaEnergetica.cpp). The
    // queries return false when the method goes to its end.
    bool ConsultarSeccionesEficiencia(tdb::Recordset& rs);
    // The cable of the current row of `rs`: priced as one cable (multi-core
    // or a bundle), and holding its own neutral core (four cores).
    struct CableEficiencia {
        bool unCable;
        bool neutroPropio;
    };
    static CableEficiencia CableFilaEficiencia(const tdb::Recordset& rs);
    // The neutral conductor of the current row of `rs` (Sin: none). Sets
    // `senn` to the section the row shows, or records code 1010 (a neutral
    // section of 0) or 1000 (no row of the neutral conductor) and returns
    // std::nullopt.
    enum class NeutroEficiencia { Sin, Propio, Separado };
    std::optional<NeutroEficiencia> NeutroFilaEficiencia(const tdb::Recordset& rs, const CableEficiencia& cable,
                                                         float sen, float& senn);
    // False: code 1010 or 1000, as NeutroFilaEficiencia says.
    bool FilaEficiencia(const tdb::Recordset& rs, std::int16_t inar);
    float ResistenciaParaleloTrazada(double resistencia, std::int16_t conductores, const char* antes,
                                     const char* despues);
    // `conNeutro`: the row's losses count its neutral conductor (RCNC).
    float EnergiaPerdidas(float RCFC, float RCNC, std::int16_t inar, bool conNeutro);
    // `COSUN`: the price per metre of the neutral conductor (four-wire supply).
    float CostoMaterial(const tdb::Recordset& rs, const CableEficiencia& cable, float COSUN);
    // Steps of CaculoMecanico (CalculoMecanico.cpp) on the working values of
    // one span; the change of state itself is CambioDeEstado.h.
    struct VanoMecanico;
    bool ConsultarZonaYCable(tdb::Recordset& rsZona, tdb::Recordset& rsCable);
    void CargasYEstadoBase(VanoMecanico& v, tdb::Recordset& rsCable);
    float LoadsOfState3(VanoMecanico& v);                          // PVIE(3), PMAN(3); returns M3
    int BaseStateByCriticalSpan(const VanoMecanico& v, float M3);  // VACR; returns 2 or 3
    void BaseStateLoad(VanoMecanico& v, int base);
    float CargaEstado(const VanoMecanico& v, int n);
    void EstadosClimaticos(VanoMecanico& v);  // the five states, re-based while one pulls above TIRO
    void TablaTendido(VanoMecanico& v);
    void SoporteRetencion(const VanoMecanico& v);  // TSOP and RIEN
};
