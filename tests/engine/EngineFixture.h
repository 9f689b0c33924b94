// Fixture of the engine tests: a temporary engine folder holding Cables.db
// built from the schema and a few rows of SQL text, an engine object whose
// messages are recorded, and access to the object's private state.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Cls_Calc.h"

// Reads and drives the private state of the engine object.
class Cls_CalcInspector {
public:
    using Fila = Cls_Calc::Fila;
    using Filas = Cls_Calc::Filas;

    // Inputs.
    static std::int16_t TipoCalculo(const Cls_Calc& o) { return o.TipoCalculo; }
    static std::int16_t Alimentacion(const Cls_Calc& o) { return o.Alimentacion; }
    static std::int16_t ZONA(const Cls_Calc& o) { return o.ZONA; }
    static bool CalculoSimplificado(const Cls_Calc& o) { return o.CalculoSimplificado; }
    static bool DebugFile(const Cls_Calc& o) { return o.DebugFile; }
    static bool MotorElectrico(const Cls_Calc& o) { return o.MotorElectrico; }
    static bool SOL(const Cls_Calc& o) { return o.SOL; }
    static float I(const Cls_Calc& o) { return o.I; }
    static float ICC(const Cls_Calc& o) { return o.ICC; }
    static float ICCN(const Cls_Calc& o) { return o.ICCN; }
    static std::int16_t TPRO(const Cls_Calc& o) { return o.TPRO; }
    // The Single and Double inputs, widened to double, by member name (NaN for
    // a name that is none of them).
    static double real(const Cls_Calc& o, std::string_view name) {
        const std::pair<std::string_view, double> entradas[] = {
            {"AgrSeparacion", o.AgrSeparacion},
            {"ProfundidadEnterradoAgrupamiento", o.ProfundidadEnterradoAgrupamiento},
            {"IEAR", o.IEAR},
            {"I", o.I},
            {"I3AR", o.I3AR},
            {"I9AR", o.I9AR},
            {"ICC", o.ICC},
            {"ICCN", o.ICCN},
            {"FP", o.FP},
            {"LCON", o.LCON},
            {"DUL", o.DUL},
            {"DUAR", o.DUAR},
            {"FCAR", o.FCAR},
            {"COKWH", o.COKWH},
            {"P", o.P},
            {"S", o.S},
            {"Q", o.Q},
            {"REND", o.REND},
            {"VEVI", o.VEVI},
            {"H", o.H},
            {"SEN_CM", o.SEN_CM},
            {"ALFA", o.ALFA},
        };
        for (const auto& [nombre, valor] : entradas)
            if (nombre == name) return valor;
        return std::numeric_limits<double>::quiet_NaN();
    }
    static const std::string& NombreFileDebug(const Cls_Calc& o) { return o.NombreFileDebug; }

    // Working values and results not on the interface.
    static const std::string& strTipoCable(const Cls_Calc& o) { return o.strTipoCable; }
    static bool bolTetrapolar(const Cls_Calc& o) { return o.bolTetrapolar; }
    static const SqlQuery& strCondicionComun(const Cls_Calc& o) { return o.strCondicionComun; }
    static float IARR(const Cls_Calc& o) { return o.IARR; }
    static std::int16_t INAR(const Cls_Calc& o) { return o.INAR; }
    static float SEFI(const Cls_Calc& o) { return o.SEFI; }
    static float sngSeccionElegida(const Cls_Calc& o) { return o.sngSeccionElegida; }
    static Filas& objSecciones(Cls_Calc& o) { return o.objSecciones; }
    static Filas& objEficienciaEnergetica(Cls_Calc& o) { return o.objEficienciaEnergetica; }
    static Filas& objCalculoMecanico(Cls_Calc& o) { return o.objCalculoMecanico; }
    static void setFilasEficiencia(Cls_Calc& o, bool v) { o.bolFilasEficiencia = v; }
    static void setSeccionIdeal(Cls_Calc& o, float v) {
        o.SeccionIdeal = v;
        o.sngSeccionElegida = v;
    }
    static void setObservaciones(Cls_Calc& o, const std::string& v) { o.ObservacionesAdicionales = v; }
    // The air and ground temperature factors of the last section calculation.
    static void setFactoresTemperatura(Cls_Calc& o, float fcta, float fctt) {
        o.FCTA = fcta;
        o.FCTT = fctt;
    }
    // The neutral section the last section calculation chose.
    static void setSeccionNeutro(Cls_Calc& o, float senn) { o.SENN = senn; }
    static std::string strTextoDebug(const Cls_Calc& o) { return o.strTextoDebug; }

    // Private services.
    static Fila& AgregarFila(Cls_Calc& o, Filas& f) { return o.AgregarFila(f); }
    static void setFilasIniciadas(Cls_Calc& o, bool v) { o.bolFilasIniciadas = v; }
    static void ReiniciarResultados(Cls_Calc& o, bool r, Cls_Calc::Reinicio tipo) { o.ReiniciarResultados(r, tipo); }
    static void AsignarError(Cls_Calc& o, std::int32_t c, const std::string& t) { o.AsignarError(c, t); }
    static void MostrarError(const Cls_Calc& o, const std::string& t) { o.MostrarError(t); }
    static void SubrayarTitulo(std::string& t, std::int16_t r) { Cls_Calc::SubrayarTitulo(t, r); }
    static void EscribirArchivoDebug(Cls_Calc& o, const std::string& t) { o.EscribirArchivoDebug(t); }
    static bool AbrirRecordset(Cls_Calc& o, tdb::Recordset& rs, const SqlQuery& q) { return o.AbrirRecordset(rs, q); }
    static std::string MensajeSeccionInsuficiente(const Cls_Calc& o, const std::string& crit, std::int16_t n,
                                                  bool tetra, bool neutro) {
        return o.MensajeSeccionInsuficiente(crit, n, tetra, neutro);
    }
    static std::string MensajeDatoInexistente(const Cls_Calc& o, std::int16_t tipo, const std::string& t = {}) {
        return o.MensajeDatoInexistente(tipo, t);
    }
    static std::string TextoTipoCalculo(const Cls_Calc& o) { return o.TextoTipoCalculo(); }
    static std::string CodigoInstalacion(const Cls_Calc& o) { return o.CodigoInstalacion(); }
    static std::string DescripcionInstalacion(const Cls_Calc& o) { return o.DescripcionInstalacion(); }
    static std::string DescripcionAgrupamiento(const Cls_Calc& o) { return o.DescripcionAgrupamiento(); }
    static std::string TextoCapacidadKV(const Cls_Calc& o) { return o.TextoCapacidadKV(); }
    static std::string CodigoAlimentacion(const Cls_Calc& o) { return o.CodigoAlimentacion(); }
    static std::string LetraZona(const Cls_Calc& o) { return o.LetraZona(); }
    static std::string TextoVerdaderoFalso(bool b) { return Cls_Calc::TextoVerdaderoFalso(b); }
    static std::string DescripcionDisposicion(Cls_Calc& o) { return o.DescripcionDisposicion(); }
    static std::int16_t CalcularINAR(Cls_Calc& o, std::string& bloque) { return o.CalcularINAR(bloque); }
    static float CalcularSEFI(Cls_Calc& o, std::string& bloque) { return o.CalcularSEFI(bloque); }
    static std::string numberText(const Cls_Calc& o, float v) { return o.numberText(v); }
};

using Insp = Cls_CalcInspector;

// One message the engine raised.
struct Mensaje {
    std::string text;
    std::string title;
    EngineMessageIcon icon;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Cables.db in the engine folder from the schema (unless `conEsquema` is
    // false) and `rowsSql`, in one transaction.
    void crearBase(const std::string& rowsSql, bool conEsquema = true);
    // Runs SQL on the fixture database (another connection, read-write), in
    // one transaction: the text begins and commits none of its own.
    void ejecutar(const std::string& sql);
    // The bytes of a file of the engine folder ("" when missing).
    std::string leerArchivo(const std::string& name) const;
    // A fresh engine object that records its messages in `mensajes` (emptied).
    void nuevoMotor();
    // Inputs of a complete low-voltage circuit on the fixture's cable CU4.
    void circuitoCompleto();
    // The program's shipped Cables.db in the engine folder, and a fresh
    // engine object over it.
    void usarCatalogoEnviado();

    std::filesystem::path dir_;
    std::unique_ptr<Cls_Calc> calc_;
    std::vector<Mensaje> mensajes;
};

// Makes a connection to a file that only the test uses write without waiting
// for the disk (no sync, the rollback journal in memory): the fixtures build
// their databases this way. The engine's own connections keep full
// durability.
bool sinDurabilidad(tdb::Connection& con, tdb::Error* err = nullptr);

// Rows of the fixture database: one family, a few cables, arrangement names,
// a short-circuit table.
extern const char* const kFilasFixture;
// "Cálculo" and other texts as the engine writes them into its files.
std::string cp1252(const std::string& utf8);
