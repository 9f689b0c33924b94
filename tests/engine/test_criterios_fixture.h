// Fixture of the sizing-criteria tests: the engine fixture's database plus a
// catalogue of sections for several cables, installations and supplies, and
// one row of every correction-factor table; and access to the phases of the
// section calculation one by one.
#pragma once

#include <string>

#include "EngineFixture.h"

// Drives the phases of the section calculation and reads their working values.
class CriteriosInspector {
public:
    // Phases 1 to 7 of a full run, as the frame runs them. False when the run
    // would end there.
    static bool preparar(Cls_Calc& c) {
        c.bolSoloAgrupamiento = false;
        c.ReiniciarResultados(false, Cls_Calc::Reinicio::Secciones);
        c.IniciarValoresTrabajo();
        if (!c.ValidarParametros()) return false;
        c.CrearRecordsets();
        if (c.DebugFile) c.TrazarParametros();
        c.ArmarCondicionComun();
        c.CalcularCorrientes();
        return c.TensionTrabajo();
    }
    static bool capacidad(Cls_Calc& c) { return c.CapacidadTermicaFase(); }
    static bool caida(Cls_Calc& c) { return c.CaidaTensionServicio(); }
    static bool corto(Cls_Calc& c) { return c.CortoCircuitoFase(); }
    static bool arranque(Cls_Calc& c) { return c.CaidaTensionArranque(); }
    static bool minima(Cls_Calc& c) { return c.SeccionMinimaReglamentaria(); }
    // Every phase criterion in the frame's order, up to the regulatory minimum.
    static bool criterios(Cls_Calc& c) {
        return preparar(c) && capacidad(c) && caida(c) && (c.CalculoSimplificado || corto(c)) && arranque(c) &&
               minima(c);
    }

    static float SEN(const Cls_Calc& c) { return c.SEN; }
    static void setSEN(Cls_Calc& c, float v) { c.SEN = v; }
    static float seccionResultado(const Cls_Calc& c) { return c.sngSeccionResultado; }
    static bool continuar(const Cls_Calc& c) { return c.bolContinuar; }
    static float FCTA(const Cls_Calc& c) { return c.FCTA; }
    static float FCTT(const Cls_Calc& c) { return c.FCTT; }
    static float FCAG(const Cls_Calc& c) { return c.FCAG; }
    static float FCRT(const Cls_Calc& c) { return c.FCRT; }
    static float FCP(const Cls_Calc& c) { return c.FCP; }
    static float FCR(const Cls_Calc& c) { return c.FCR; }
    static float constanteDU(const Cls_Calc& c) { return c.sngConstanteDU; }
    static float constanteDUAC(const Cls_Calc& c) { return c.sngConstanteDUAC; }
    static std::int16_t factorK(const Cls_Calc& c) { return c.Factor_K; }
    static float seccionMinima(const Cls_Calc& c) { return c.sngSeccionMinima; }
    static const std::string& bloque(const Cls_Calc& c) { return c.strBloqueDebug; }
    static const std::string& texto(const Cls_Calc& c) { return c.strTextoDebug; }

    // The drop (or start drop) of the catalogue row of `seccion`, with the
    // constant K, as the walks compute it. Needs preparar() first.
    static float du(Cls_Calc& c, float seccion, float K, bool arranque = false) {
        c.SEN = 0;
        tdb::Recordset& rs = c.rsDatos[1];
        if (!c.AbrirRecordset(rs, c.ConsultaCaidaTension())) return -1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.get("Seccion_Id").toDouble() == static_cast<double>(seccion))
                return arranque ? c.CalcularDUAC(K, c.IARR, c.NCSL) : c.CalcularDU(K, c.SEFI, c.NCSL);
        return -1;
    }
    // The reactance a phase of n conductors of the catalogue row of
    // `seccion` takes in the drops (-1 when there is no such row). Needs
    // preparar() first.
    static float reactancia(Cls_Calc& c, float seccion, std::int16_t n) {
        c.SEN = 0;
        tdb::Recordset& rs = c.rsDatos[1];
        if (!c.AbrirRecordset(rs, c.ConsultaCaidaTension())) return -1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            if (rs.get("Seccion_Id").toDouble() != static_cast<double>(seccion)) continue;
            float R = 0, X = 0;
            c.ImpedanciaFase(n, R, X);
            return X;
        }
        return -1;
    }
};

using Crit = CriteriosInspector;

class CriteriosTest : public EngineTest {
protected:
    void SetUp() override;
    // A circuit of the criteria catalogue (utilisation letter "X"): 380 V,
    // 20 A, power factor 85 %, 100 m, an admissible drop of 100 % (so that
    // the drop raises nothing unless a test lowers it), one conductor per
    // phase.
    void circuito(std::int32_t tipo, const char* cable, std::int32_t instalacion, std::int32_t alimentacion);
};

// The rows the criteria tests add to the engine fixture's database.
extern const char* const kFilasCriterios;

// A trace heading as the engine underlines it: one "=" per character.
std::string subrayado(const std::string& titulo, int retornos);
// The text of a criterion that no section of the cable satisfies.
std::string seccionInsuficiente(const std::string& criterio, const std::string& conductores);
