// Speed of the engine object as the program uses it: created by class name
// from the engine library of the program folder, calculating on the shipped
// Cables.db.
//
//   FullCalculation/<circuit>   CalcularSecciones on an object that has run it
//                               before (the result screen recalculates on the
//                               wizard's object whenever it loads)
//   FullCalculationAfterChange/<circuit>
//                               the same after another connection changed the
//                               database (a price update), so that no row of
//                               an earlier calculation is reused; on a copy of
//                               the program folder
//   FullCalculationNewObject    the same on a new object each time (first
//                               connection to the database included)
//   GroupingOnly                CalcularSecciones(True) of the grouping dialog
//   LoadScreenKeystroke/<typed> the getters the load screen calls on every
//                               keystroke
//   SupplyScreenLookups         the three tabulated short-circuit lookups
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CalcInterface.h"
#include "Component.h"
#include "Database.h"

namespace {

using Engine = std::shared_ptr<_Cls_Calc>;

Engine crear() {
    tcom::setComponentFolder(TARVIX_PROGRAM_DIR);
    Engine e = tcom::CreateObject(kClsCalcClassName);
    if (e) e->SetNotifier([](const std::string&, const std::string&, EngineMessageIcon) {});
    return e;
}

// Four typical low-voltage circuits of the catalogue.
void conduit(_Cls_Calc& c) {
    // Single-core cables in an embedded conduit with two other circuits.
    c.put_TipoCalculo(SEC_46);
    c.put_Cable("KLDQ1C");
    c.put_Alimentacion(CA3C);
    c.put_TipoInstalacion(II);
    c.put_Utilizacion("A");
    c.put_TipoAgrupamiento(AI_01);
    c.put_AgrCircuitos(3);
    c.put_TAMB(40);
    c.put_UA(380);
    c.put_FP(85);
    c.put_I(40);
    c.put_IEAR(40);
    c.put_LCON(40);
    c.put_DUL(3);
    c.put_PRIN(63);
    c.put_ICC(2);
    c.put_TPRO(10);
    c.put_AsignacionLinea(LLC);
}

void trayGrouped(_Cls_Calc& c) {
    // Multi-core cables on a perforated tray with three other circuits.
    c.put_TipoCalculo(SEC_49);
    c.put_Cable("ORQ3C");
    c.put_Alimentacion(CA3C);
    c.put_TipoInstalacion(II);
    c.put_Utilizacion("E");
    c.put_TipoAgrupamiento(AI_04);
    c.put_AgrCircuitos(4);
    c.put_TAMB(35);
    c.put_UA(380);
    c.put_FP(85);
    c.put_I(150);
    c.put_IEAR(150);
    c.put_LCON(80);
    c.put_DUL(3);
    c.put_PRIN(160);
    c.put_ICC(9);
    c.put_TPRO(20);
    c.put_AsignacionLinea(LLS);
}

void buriedResistivity(_Cls_Calc& c) {
    // Directly buried single-core cables, two circuits in contact, a soil of
    // 2 K.m/W, a motor load.
    c.put_TipoCalculo(SEC_44);
    c.put_Cable("KLDQ1C");
    c.put_Alimentacion(CA3C);
    c.put_TipoInstalacion(IE);
    c.put_Utilizacion("I");
    c.put_TipoAgrupamiento(AE_01);
    c.put_AgrCircuitos(2);
    c.put_AgrModoAE_01(AE01_EN_CONTACTO);
    c.put_AgrSeparacion(0);
    c.put_TTER(25);
    c.put_RTER(200);
    c.put_UA(380);
    c.put_FP(85);
    c.put_I(100);
    c.put_IEAR(100);
    c.put_LCON(120);
    c.put_DUL(5);
    c.put_MotorElectrico(1);
    c.put_VIAR(6);
    c.put_DUAR(15);
    c.put_PRIN(160);
    c.put_ICC(6);
    c.put_TPRO(20);
    c.put_AsignacionLinea(LLP);
}

void fourCoreHarmonics(_Cls_Calc& c) {
    // A four-core buried cable feeding a load with third and ninth harmonics.
    c.put_TipoCalculo(SEC_44);
    c.put_Cable("KLDQ4C");
    c.put_Alimentacion(CA4C);
    c.put_TipoInstalacion(IE);
    c.put_Utilizacion("I");
    c.put_TTER(25);
    c.put_RTER(100);
    c.put_UA(380);
    c.put_FP(85);
    c.put_I(80);
    c.put_I3AR(40);
    c.put_I9AR(20);
    c.put_IEAR(c.get_Calc_IEAR());
    c.put_NCSL(1);
    c.put_NCSN(1);
    c.put_LCON(60);
    c.put_DUL(3);
    c.put_PRIN(100);
    c.put_ICC(6);
    c.put_ICCN(4);
    c.put_TPRO(20);
    c.put_AsignacionLinea(LLP);
}

bool calcular(benchmark::State& state, _Cls_Calc& c) {
    c.CalcularSecciones(false);
    if (!c.get_Resultado()) {
        state.SkipWithError(("the calculation failed: " + c.get_DescripError()).c_str());
        return false;
    }
    return true;
}

void FullCalculation(benchmark::State& state, void (*circuito)(_Cls_Calc&)) {
    Engine e = crear();
    if (!e) {
        state.SkipWithError("no engine object (is the engine library built?)");
        return;
    }
    circuito(*e);
    if (!calcular(state, *e)) return;
    state.SetLabel("section " + std::to_string(e->get_SeccionIdeal()).substr(0, 5) + " mm2, " +
                   std::to_string(e->get_LengthCollection()) + " rows, " + e->get_ResultadoSeccion());
    for (auto _ : state) {
        e->CalcularSecciones(false);
        benchmark::DoNotOptimize(e->get_SeccionIdeal());
    }
    if (!e->get_Resultado()) state.SkipWithError("a later calculation failed");
}
BENCHMARK_CAPTURE(FullCalculation, conduit, conduit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullCalculation, tray_grouped, trayGrouped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullCalculation, buried_resistivity, buriedResistivity)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullCalculation, four_core_harmonics, fourCoreHarmonics)->Unit(benchmark::kMicrosecond);

// A copy of the engine library, its component list and Cables.db in a
// temporary folder: the benchmark writes to this database.
struct CopiaPrograma {
    std::filesystem::path dir;
    CopiaPrograma() {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / ("tarvix_bench_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* f : {"libCALCTARVIX2.so", "componentes.lst", "Cables.db"})
            fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / f, dir / f);
    }
    ~CopiaPrograma() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void FullCalculationAfterChange(benchmark::State& state, void (*circuito)(_Cls_Calc&)) {
    CopiaPrograma copia;
    tcom::setComponentFolder(copia.dir);
    Engine e = tcom::CreateObject(kClsCalcClassName);
    tcom::setComponentFolder(TARVIX_PROGRAM_DIR);
    tdb::Connection precios;
    if (!e || !precios.open(copia.dir / "Cables.db", tdb::OpenMode::ReadWrite) ||
        !precios.executeScript("PRAGMA synchronous = OFF")) {
        state.SkipWithError("no engine object or database copy");
        return;
    }
    e->SetNotifier([](const std::string&, const std::string&, EngineMessageIcon) {});
    circuito(*e);
    if (!calcular(state, *e)) return;
    double precio = 1;
    for (auto _ : state) {
        state.PauseTiming();
        precio += 0.01;
        precios.execute("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = ? WHERE rowid = 1", {precio});
        state.ResumeTiming();
        e->CalcularSecciones(false);
        benchmark::DoNotOptimize(e->get_SeccionIdeal());
    }
    if (!e->get_Resultado()) state.SkipWithError("a later calculation failed");
}
BENCHMARK_CAPTURE(FullCalculationAfterChange, conduit, conduit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullCalculationAfterChange, tray_grouped, trayGrouped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullCalculationAfterChange, buried_resistivity, buriedResistivity)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullCalculationAfterChange, four_core_harmonics, fourCoreHarmonics)->Unit(benchmark::kMicrosecond);

void FullCalculationNewObject(benchmark::State& state) {
    for (auto _ : state) {
        Engine e = crear();
        if (!e) {
            state.SkipWithError("no engine object (is the engine library built?)");
            return;
        }
        fourCoreHarmonics(*e);
        e->CalcularSecciones(false);
        benchmark::DoNotOptimize(e->get_SeccionIdeal());
    }
}
BENCHMARK(FullCalculationNewObject)->Unit(benchmark::kMicrosecond);

// One grouping-only run: the function callgrind is told to count
// (--toggle-collect='*groupingOnce*'), one iteration after the run the
// benchmark makes before its loop.
__attribute__((noinline, noipa)) void groupingOnce(_Cls_Calc& e) {
    e.CalcularSecciones(true);
}

void GroupingOnly(benchmark::State& state) {
    Engine e = crear();
    if (!e) {
        state.SkipWithError("no engine object (is the engine library built?)");
        return;
    }
    trayGrouped(*e);
    e->CalcularSecciones(true);
    state.SetLabel("factor " + std::to_string(e->get_CorreccionPorAgrupamiento()).substr(0, 4));
    for (auto _ : state) {
        groupingOnce(*e);
        benchmark::DoNotOptimize(e->get_CorreccionPorAgrupamiento());
    }
}
BENCHMARK(GroupingOnly)->Unit(benchmark::kMicrosecond);

// One keystroke in a box of the load screen: the typed quantity goes in, the
// current (for a typed power) and the other magnitudes come back, and the rms
// current with harmonics.
void LoadScreenKeystroke(benchmark::State& state, std::int32_t tecleado) {
    Engine e = crear();
    if (!e) {
        state.SkipWithError("no engine object (is the engine library built?)");
        return;
    }
    e->put_Alimentacion(CA3C);
    e->put_UA(380);
    e->put_I3AR(40);
    e->put_I9AR(20);
    float valor = 1000;
    for (auto _ : state) {
        valor += 1;
        e->put_FP(85);
        float suma = 0;
        switch (tecleado) {
            case I_CORRIENTECONDUCTOR:
                e->put_I(valor / 100);
                suma += e->get_Calc_P(I_CORRIENTECONDUCTOR) + e->get_Calc_Q(I_CORRIENTECONDUCTOR) +
                        e->get_Calc_S(I_CORRIENTECONDUCTOR);
                break;
            case P_POTENCIAACTIVA:
                e->put_P(valor * 10);
                suma += e->get_Calc_I(P_POTENCIAACTIVA, true) + e->get_Calc_Q(P_POTENCIAACTIVA) +
                        e->get_Calc_S(P_POTENCIAACTIVA);
                break;
            default:
                e->put_S(valor * 10);
                suma += e->get_Calc_I(S_POTENCIAAPARENTE, true) + e->get_Calc_P(S_POTENCIAAPARENTE) +
                        e->get_Calc_Q(S_POTENCIAAPARENTE);
                break;
        }
        suma += e->get_Calc_IEAR();
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK_CAPTURE(LoadScreenKeystroke, current, I_CORRIENTECONDUCTOR)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadScreenKeystroke, active_power, P_POTENCIAACTIVA)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadScreenKeystroke, apparent_power, S_POTENCIAAPARENTE)->Unit(benchmark::kMicrosecond);

// The supply screen's table values for an unknown network: three queries.
void SupplyScreenLookups(benchmark::State& state) {
    Engine e = crear();
    if (!e) {
        state.SkipWithError("no engine object (is the engine library built?)");
        return;
    }
    e->put_Alimentacion(CA3C);
    e->put_PRIN(100);
    for (auto _ : state) {
        int suma = e->get_Calc_ICC(true) + e->get_Calc_ICCN(true) + e->get_Calc_TPRO(false);
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(SupplyScreenLookups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
