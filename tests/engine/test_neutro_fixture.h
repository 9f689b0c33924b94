// Fixture of the tests of the neutral conductor, the result rows and the
// remarks: a small catalogue with real figures of a four-core and a
// single-core copper cable, and access to the section calculation's working
// values so that each phase can be driven on its own.
#pragma once

#include <string>

#include "EngineFixture.h"

// Reads and sets the working values of one section calculation and runs its
// late phases one by one.
class NeutroFilasInspector {
public:
    // Working values.
    static float& SEN(Cls_Calc& o) { return o.SEN; }
    static float& SENN(Cls_Calc& o) { return o.SENN; }
    static float& SENNTermica(Cls_Calc& o) { return o.SENNTermica; }
    static std::int16_t& INAR(Cls_Calc& o) { return o.INAR; }
    static std::int16_t& IACCN(Cls_Calc& o) { return o.IACCN; }
    static float& sngIACCN(Cls_Calc& o) { return o.sngIACCN; }
    static std::int16_t& Factor_K(Cls_Calc& o) { return o.Factor_K; }
    static float SECC(const Cls_Calc& o) { return o.SECC; }
    static bool& bolTetrapolar(Cls_Calc& o) { return o.bolTetrapolar; }
    static bool& bolNeutroDimensionado(Cls_Calc& o) { return o.bolNeutroDimensionado; }
    static bool bolContinuar(const Cls_Calc& o) { return o.bolContinuar; }
    static float sngSeccionElegida(const Cls_Calc& o) { return o.sngSeccionElegida; }
    static const std::string& strBloqueDebug(const Cls_Calc& o) { return o.strBloqueDebug; }
    static const std::string& strTextoDebug(const Cls_Calc& o) { return o.strTextoDebug; }
    static void factores(Cls_Calc& o, float fcta, float fcag, float fcrt, float fctt, float fcp, float fcr) {
        o.FCTA = fcta;
        o.FCAG = fcag;
        o.FCRT = fcrt;
        o.FCTT = fctt;
        o.FCP = fcp;
        o.FCR = fcr;
    }
    static const Cls_Calc::Filas& objSecciones(const Cls_Calc& o) { return o.objSecciones; }

    // The start of a full run up to the working values the late phases read:
    // reset, common row filter, INAR and SEFI from the inputs.
    static void iniciar(Cls_Calc& o) {
        o.ReiniciarResultados(false, Cls_Calc::Reinicio::Secciones);
        o.IniciarValoresTrabajo();
        o.strBloqueDebug.clear();
        o.strTextoDebug.clear();
        o.CrearRecordsets();
        o.ArmarCondicionComun();
        o.CalcularCorrientes();
    }
    static void recalcularINAR(Cls_Calc& o) {
        std::string sinTraza;
        o.INAR = o.CalcularINAR(sinTraza);
    }

    // The phases.
    static bool NeutroSeDimensiona(const Cls_Calc& o) { return o.NeutroSeDimensiona(); }
    static bool SeccionInicialNeutro(Cls_Calc& o) { return o.SeccionInicialNeutro(); }
    static bool CapacidadTermicaNeutro(Cls_Calc& o) { return o.CapacidadTermicaNeutro(); }
    static bool CortoCircuitoLineaNeutro(Cls_Calc& o) { return o.CortoCircuitoLineaNeutro(); }
    static bool RecalculoTetrapolar(Cls_Calc& o) { return o.RecalculoTetrapolar(); }
    static bool SeccionesCercanas(Cls_Calc& o) { return o.SeccionesCercanas(); }
    static void ComponerObservaciones(Cls_Calc& o) { o.ComponerObservaciones(); }
    static void CerrarRecordsets(Cls_Calc& o) { o.CerrarRecordsets(); }
};

using NF = NeutroFilasInspector;

// Catalogue rows of the fixture (figures of a 0.6/1 kV PVC copper cable):
//   CU4  four-core, buried (IE), CA4C, utilisation letter I: 10 .. 70 mm2 with
//        the neutral cores 10, 16, 16, 16, 25, 35;
//   CU4  four-core, overhead (IA), CA4C, letter N: 25, 35 (no neutral core), 50;
//   CU1  single-core, in buildings (II), CA4C, letter A: 10 .. 70 mm2;
//   CU1  single-core, overhead (IA), CA4C, letter A: only 50 mm2;
//   FACTOR_CORTO_CIRCUITO: copper / PVC k = 115.
extern const char* const kFilasNeutro;

class NeutroTest : public EngineTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    // The fixture's database again in the engine folder.
    void restaurarBase();

    // Inputs of one circuit of the fixture and the start of a run (common
    // filter, INAR and SEFI); `tetrapolar` as the working-voltage check would
    // have set it.
    void circuito(std::int32_t tipo, const std::string& cable, std::int32_t instalacion, const std::string& letra,
                  bool tetrapolar);
    // The four-core buried circuit (CU4, IE, letter I) and the single-core
    // building circuit (CU1, II, letter A) under calculation `tipo`.
    void tetrapolar(std::int32_t tipo = SEC_44) { circuito(tipo, "CU4", IE, "I", true); }
    void unipolar(std::int32_t tipo = SEC_44) { circuito(tipo, "CU1", II, "A", false); }
    // The nearby sections of the four-core buried circuit around `sen`, under
    // the given capacity correction factors (the others 1).
    bool cercanasTetrapolar(float sen, float fcta = 1, float fcag = 1, float fcrt = 1) {
        tetrapolar();
        NF::factores(*calc_, fcta, fcag, fcrt, 1, 1, 1);
        NF::SEN(*calc_) = sen;
        return NF::SeccionesCercanas(*calc_);
    }
    // A whole simplified run's inputs: the four-core buried circuit at 80 A,
    // FP 85, 10 m and 5 % admissible drop, with the trace on; `letra` is the
    // utilisation letter as sent.
    void tetrapolarSimplificado80A(std::int32_t tipo, const std::string& letra = "I") {
        Cls_Calc& o = *calc_;
        o.put_TipoCalculo(tipo);
        o.put_CalculoSimplificado(SI);
        o.put_Cable("CU4");
        o.put_Alimentacion(CA4C);
        o.put_TipoInstalacion(IE);
        o.put_Utilizacion(letra);
        o.put_UA(380);
        o.put_I(80);
        o.put_IEAR(80);
        o.put_FP(85);
        o.put_LCON(10);
        o.put_DUL(5);
        o.put_DebugFile(SI);
    }

    // Replaces the admissible-current table by one whose current column fails
    // to read (a database error) on the rows of section `seccionFallida`;
    // `filas` are SQL tuples (IdCable, IdInstalacion, IdAlimentacion,
    // IdUtilizacion, IdFormaAgr, IdSeccion, current, Resistencia, Reactancia,
    // CaidaTension, Neutro).
    void tablaConFalla(float seccionFallida, const std::string& filas);

    Cls_Calc& c() { return *calc_; }
};

// Texts of the failures.
extern const std::string kErrorBD;
// The section-insufficient text for the neutral with `conductores` conductors,
// the unmet `criterio` and the four-core clause when `tetrapolar`.
std::string textoSeccionInsuficienteNeutro(const std::string& criterio, int conductores, bool tetrapolar);
