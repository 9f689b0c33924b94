// The engine object's public face: the abstract interface `_Cls_Calc` that the
// program calls, the enumerations of its type library, and the hooks through
// which the host shows the engine's messages.
//
// Conventions of the interface:
//  * Let members are `put_<Name>(value)`, Get members `get_<Name>(...)`; the
//    three methods keep their names. The members are declared in the interface
//    order of the type library (numbered below); callers may rely on it.
//  * Enumeration arguments travel as 32-bit values (`std::int32_t`; every
//    enumerator converts to it) and are stored as 16-bit integers without a
//    check against the enumeration's members. A value outside the 16-bit range
//    fails the call: the Let returns false and the stored value is unchanged.
//  * Single and Double arguments that are not numbers (NaN, an infinity) fail
//    the call the same way.
//  * `put_NombreFileDebug` names a file in the engine's folder: of a path only
//    the last part is kept; an empty name (or last part, ".", "..") fails the
//    call and keeps the previous name.
//    Every other Let always stores and returns true.
//  * `E_SiNo` arguments are stored as booleans: any non-zero value means yes.
//  * Texts are UTF-8. Texts the engine composes (error text, remarks, trace)
//    separate lines with a single carriage return ("\r").
//  * Single = float, Double = double, Integer = std::int16_t, Long = std::int32_t.
//  * The engine never throws to its caller and never shows a window: the
//    outcome of a method is read from get_Resultado, get_CodError and
//    get_DescripError; the messages the engine raises while it works go to the
//    notifier the host installs with SetNotifier (by default, standard error).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Registered class name under which the program creates the engine object.
inline constexpr const char* kClsCalcClassName = "Calculos_Tarvix_2.Cls_Calc";

// --- enumerations of the type library ----------------------------------------
// The member names are also the codes several tables of the cable database use.

enum E_Agrupamientos : std::int32_t {
    AA_01 = 1,
    AA_02 = 2,
    AA_03 = 3,
    AA_04_1 = 4,
    AA_04_2 = 5,
    AA_04_3 = 6,
    AA_04_4 = 7,
    AA_04_5 = 8,
    AA_04_6 = 9,
    AA_06 = 10,
    AA_07 = 11,
    AE_01 = 12,
    AE_02_1 = 13,
    AE_02_2 = 14,
    AE_03 = 15,
    AE_04 = 16,
    AI_01 = 17,
    AI_02_1 = 18,
    AI_02_2 = 19,
    AI_03 = 20,
    AI_04 = 21,
    AI_05 = 22,
    AI_06 = 23,
    AM_01 = 24
};
enum E_Aislaciones : std::int32_t { PVC = 1, XLPE = 2 };
enum E_Alimentacion : std::int32_t { CA2C = 1, CA3C = 2, CA4C = 3, CC2C = 4 };
enum E_AsignacionLinea : std::int32_t { LLP = 1, LLS = 2, LLC = 3 };
enum E_CapacidadKV : std::int32_t { HASTA6_6 = 2, HASTA3_3 = 1 };
enum E_Conductores : std::int32_t { ALUMINIO = 1, COBRE = 2 };
enum E_Instalacion : std::int32_t { IA = 1, IE = 2, II = 3, IM = 4, IO = 5, IP = 6 };
enum E_ItemCalculoMecanico : std::int32_t { IT_TIRO = 1, IT_FLECHA = 2, IT_FLECHA_TENDIDO = 3 };
enum E_ItemColeccion : std::int32_t {
    IT_SECCION_CE = 1,
    IT_CORRIENTE_EFICAZ_INSTALACION = 2,
    IT_CORRIENTE_ADMISIBLE = 3,
    IT_CAIDA_TENSION_REGIMEN = 4,
    IT_CAIDA_TENSION_ARRANQUE = 5
};
enum E_ItemEfEnergetica : std::int32_t { IT_SECCION_EF = 1, IT_NEUTRO = 2, IT_COSTO_TOTAL = 3, IT_COSTO_MENSUAL = 4 };
enum E_ModoAgrupamientoAE01 : std::int32_t {
    AE01_EN_CONTACTO = 1,
    AE01_UN_DIAMETRO = 2,
    AE01_SEPARACION_BORDES_INTERNOS = 3
};
enum E_ModoAgrupamientoAE02 : std::int32_t { AE02_EN_CONTACTO = 1, AE02_SEPARACION_BORDES_INTERNOS = 2 };
enum E_ModoAgrupamientoAE03 : std::int32_t { AE03_EN_CONTACTO = 1, AE03_SEPARACION_7_CM = 2 };
enum E_ModoAgrupamientoAE04 : std::int32_t { AE04_UN_TUBO = 1, AE04_TRES_TUBOS = 2 };
enum E_ProteccionAguasArriba : std::int32_t { PRFU = 1, PRIA = 2, PRNH = 3 };
enum E_SiNo : std::int32_t { SI = -1, NO = 0 };
enum E_SistemaNeutro : std::int32_t { NIT = 1, NTT = 2 };
enum E_TipoCalculo : std::int32_t {
    SEC_41 = 41,
    SEC_42 = 42,
    SEC_43 = 43,
    SEC_44 = 44,
    SEC_45 = 45,
    SEC_46 = 46,
    SEC_47 = 47,
    SEC_49 = 49,
    SEC_410 = 410,
    SEC_411 = 411,
    SEC_412 = 412,
    SEC_414 = 414,
    SEC_211 = 211,
    SEC_212 = 212,
    SEC_213 = 213,
    SEC_214 = 214,
    SEC_215 = 215,
    SEC_216 = 216
};
enum E_UnidadesMotorElectrico : std::int32_t { KW = 1, CV = 2, HP = 3 };
enum E_ValorIngresado : std::int32_t {
    I_CORRIENTECONDUCTOR = 1,
    S_POTENCIAAPARENTE = 2,
    Q_POTENCIAREACTIVA = 3,
    P_POTENCIAACTIVA = 4
};
enum E_Zonas : std::int32_t { a = 1, B = 2, C = 3, D = 4, E = 5 };

// --- messages of the engine ---------------------------------------------------

// Icon of a message the engine raises (the values of the usual message-box
// styles): critical for an unexpected run-time error, information for a
// failed database query.
enum class EngineMessageIcon : int { Critical = 16, Information = 64 };

// get_CodError after a run-time error inside a method: the engine has already
// shown its message (critical icon) through the notifier.
inline constexpr std::int32_t kErrorInesperado = 1002;

// Shows one message of the engine and returns when the user has closed it.
// `text` lines are separated by "\r"; `title` is the window title.
using EngineNotifier = std::function<void(const std::string& text, const std::string& title, EngineMessageIcon icon)>;

// --- the interface --------------------------------------------------------------

class _Cls_Calc {
public:
    virtual ~_Cls_Calc() = default;

    // Inputs (Let). Enumerations: see the conventions above.
    virtual bool put_TipoCalculo(std::int32_t value) = 0;                //  1 E_TipoCalculo
    virtual bool put_CalculoSimplificado(std::int32_t value) = 0;        //  2 E_SiNo
    virtual bool put_DebugFile(std::int32_t value) = 0;                  //  3 E_SiNo
    virtual bool put_NombreFileDebug(const std::string& value) = 0;      //  4
    virtual bool put_Cable(const std::string& value) = 0;                //  5
    virtual bool put_Alimentacion(std::int32_t value) = 0;               //  6 E_Alimentacion
    virtual bool put_TipoInstalacion(std::int32_t value) = 0;            //  7 E_Instalacion
    virtual bool put_Utilizacion(const std::string& value) = 0;          //  8
    virtual bool put_Disposicion(std::int16_t value) = 0;                //  9
    virtual bool put_TipoAgrupamiento(std::int32_t value) = 0;           // 10 E_Agrupamientos
    virtual bool put_AgrCircuitos(std::int16_t value) = 0;               // 11
    virtual bool put_AgrSeparacion(float value) = 0;                     // 12
    virtual bool put_AgrCañosCircuitos(std::int16_t value) = 0;          // 13
    virtual bool put_AgrBandejas(std::int16_t value) = 0;                // 14
    virtual bool put_AgrCables(std::int16_t value) = 0;                  // 15
    virtual bool put_AgrModoAE_01(std::int32_t value) = 0;               // 16 E_ModoAgrupamientoAE01
    virtual bool put_AgrModoAE_02(std::int32_t value) = 0;               // 17 E_ModoAgrupamientoAE02
    virtual bool put_AgrModoAE_03(std::int32_t value) = 0;               // 18 E_ModoAgrupamientoAE03
    virtual bool put_AgrModoAE_04(std::int32_t value) = 0;               // 19 E_ModoAgrupamientoAE04
    virtual bool put_ProfundidadEnterradoAgrupamiento(float value) = 0;  // 20
    virtual bool put_CapacidadKVAgrupamiento(std::int32_t value) = 0;    // 21 E_CapacidadKV
    virtual bool put_SistemaNeutro(std::int32_t value) = 0;              // 22 E_SistemaNeutro
    virtual bool put_TipoProteccionAguasArriba(std::int32_t value) = 0;  // 23 E_ProteccionAguasArriba
    virtual bool put_MotorElectrico(std::int32_t value) = 0;             // 24 E_SiNo
    virtual bool put_AsignacionLinea(std::int32_t value) = 0;            // 25 E_AsignacionLinea
    virtual bool put_UnidadMotorElectrico(std::int32_t value) = 0;       // 26 E_UnidadesMotorElectrico
    virtual bool put_UA(std::int32_t value) = 0;                         // 27 V
    virtual bool put_IEAR(float value) = 0;                              // 28 A
    virtual bool put_I(float value) = 0;                                 // 29 A
    virtual bool put_I3AR(float value) = 0;                              // 30 %
    virtual bool put_I9AR(float value) = 0;                              // 31 %
    virtual bool put_NCSL(std::int16_t value) = 0;                       // 32
    virtual bool put_NCSN(std::int16_t value) = 0;                       // 33
    virtual bool put_ICC(float value) = 0;                               // 34 kA
    virtual bool put_ICCN(float value) = 0;                              // 35 kA
    virtual bool put_TPRO(std::int16_t value) = 0;                       // 36 ms
    virtual bool put_PRIN(std::int16_t value) = 0;                       // 37 A
    virtual bool put_FP(double value) = 0;                               // 38 % (85 = 0.85)
    virtual bool put_RTER(std::int16_t value) = 0;                       // 39 K.m/W x 100
    virtual bool put_TAMB(std::int16_t value) = 0;                       // 40 degC
    virtual bool put_TTER(std::int16_t value) = 0;                       // 41 degC
    virtual bool put_LCON(float value) = 0;                              // 42 m
    virtual bool put_DUL(float value) = 0;                               // 43 %
    virtual bool put_VIAR(std::int16_t value) = 0;                       // 44
    virtual bool put_DUAR(float value) = 0;                              // 45 %
    virtual bool put_FCAR(double value) = 0;                             // 46
    virtual bool put_TUTIM(std::int16_t value) = 0;                      // 47 h/year
    virtual bool put_COKWH(float value) = 0;                             // 48
    virtual bool put_P(float value) = 0;                                 // 49 W
    virtual bool put_S(float value) = 0;                                 // 50 VA
    virtual bool put_Q(float value) = 0;                                 // 51 var
    virtual bool put_REND(float value) = 0;                              // 52 %
    virtual bool put_SOL(std::int32_t value) = 0;                        // 53 E_SiNo
    virtual bool put_VEVI(float value) = 0;                              // 54 m/s
    virtual bool put_H(float value) = 0;                                 // 55
    virtual bool put_VANO(std::int32_t value) = 0;                       // 56 m
    virtual bool put_HSQP(std::int32_t value) = 0;                       // 57 m
    virtual bool put_SEN_CM(float value) = 0;                            // 58 mm2
    virtual bool put_ALUM(std::int16_t value) = 0;                       // 59
    virtual bool put_ZONA(std::int32_t value) = 0;                       // 60 E_Zonas
    virtual bool put_TIRO(std::int32_t value) = 0;                       // 61 kg
    virtual bool put_ALFA(float value) = 0;                              // 62

    // Results and derived quantities (Get).
    virtual bool get_Resultado() const = 0;                                                  // 63
    virtual std::int32_t get_CodError() const = 0;                                           // 64
    virtual std::string get_DescripError() const = 0;                                        // 65
    virtual std::string get_TextoFileDebug() const = 0;                                      // 66
    virtual std::string get_ObservacionesAdicionales() const = 0;                            // 67
    virtual float get_Calc_CargaMotorElectrico() = 0;                                        // 68 A
    virtual float get_Calc_IEAR() = 0;                                                       // 69 A
    virtual float get_Calc_S(std::int32_t DatoOrigen) = 0;                                   // 70 VA, E_ValorIngresado
    virtual float get_Calc_P(std::int32_t DatoOrigen) = 0;                                   // 71 W
    virtual float get_Calc_Q(std::int32_t DatoOrigen) = 0;                                   // 72 var
    virtual float get_Calc_I(std::int32_t DatoOrigen, bool AsignaResultado) = 0;             // 73 A
    virtual std::int16_t get_Calc_ICC(bool AsignaResultado) = 0;                             // 74
    virtual std::int16_t get_Calc_ICCN(bool AsignaResultado) = 0;                            // 75
    virtual std::int16_t get_Calc_TPRO(bool AsignaResultado) = 0;                            // 76 ms
    virtual std::int16_t get_LengthCollection() const = 0;                                   // 77
    virtual float get_ItemCollectionSecciones(std::int16_t Indice, std::int32_t Valor) = 0;  // 78 E_ItemColeccion
    virtual bool get_SeccionNeutro() const = 0;                                              // 79
    virtual float get_ItemCollectionNeutro(std::int32_t Valor) const = 0;                    // 80 E_ItemColeccion
    virtual std::int16_t get_LengthCollectionEfEnergetica() const = 0;                       // 81
    virtual float get_ItemCollectionEfEnergetica(std::int16_t Indice, std::int32_t Valor) = 0;     // 82
    virtual std::int16_t get_LengthCollectionCalculoMecanico() const = 0;                          // 83
    virtual float get_ItemCollectionCalculoMecanico(std::int16_t Indice, std::int32_t Valor) = 0;  // 84
    virtual bool get_ProteccionAguasArriba() const = 0;                                            // 85
    virtual bool get_NeutroMayor() const = 0;                                                      // 86
    virtual float get_TSOP() const = 0;                                                            // 87 kg
    virtual float get_RIEN() const = 0;                                                            // 88 kg
    virtual float get_CortoCircuito() const = 0;                                                   // 89 mm2
    virtual float get_CortoCircuitoNeutro() const = 0;                                             // 90 mm2
    virtual std::string get_ResultadoSeccion() const = 0;                                          // 91
    virtual float get_CorreccionPorAgrupamiento() const = 0;                                       // 92
    virtual float get_SeccionIdeal() const = 0;                                                    // 93 mm2

    // Methods.
    virtual void CalcularSecciones(bool SoloAgrupamiento = false) = 0;  // 94
    virtual void CalcularEficienciaEnergetica() = 0;                    // 95
    virtual void CaculoMecanico() = 0;                                  // 96

    // Results of the section calculation added after the type library's
    // members (Get).
    // The derating of the chosen section's four-core cable whose neutral
    // carries the triplen harmonics of the three phases (0.86), 1 when none.
    virtual float get_CorreccionPorArmonicas() const = 0;  // 97
    // The paragraph that opens the remarks when the upstream protection is
    // above the chosen section's admissible current; empty otherwise.
    virtual std::string get_AdvertenciaProteccion() const = 0;  // 98
    // The remarks of the last section calculation as it left them (empty
    // after a failed one). The mechanical and energy-efficiency calculations
    // rewrite ObservacionesAdicionales but leave these.
    virtual std::string get_ObservacionesSeccion() const = 0;  // 99
    // The remarks of the last mechanical calculation of the overhead bundle
    // (empty when it wrote none, or when a section calculation has run since
    // it); the energy-efficiency calculation leaves them.
    virtual std::string get_ObservacionesMecanicas() const = 0;  // 100

    // --- host hooks (not members of the type library) ---

    // Installs the function that shows the engine's messages (an unexpected
    // run-time error, titled "Corvana - Tarvix 2.0", critical icon; a failed
    // database query, titled "Corvana - Acceso Base de Datos", information
    // icon). An empty function restores the default, which writes the title
    // and the text to standard error.
    virtual void SetNotifier(EngineNotifier notifier) = 0;

    // Decimal separator of the numbers the engine writes for people (trace,
    // error texts). Statement text always uses ".". Until the host sets one,
    // the engine takes the separator of the process's numeric locale.
    virtual void SetDecimalSeparator(const std::string& separator) = 0;
};
