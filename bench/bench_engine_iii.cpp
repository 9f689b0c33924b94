// Speed of the two calculations that follow the section calculation, on an
// engine object created by class name and the shipped Cables.db:
//
//   EnergyEfficiency            CalcularEficienciaEnergetica after a section
//                               calculation of a four-core circuit (the
//                               efficiency screen recalculates whenever it loads)
//   OverheadMechanics/<span>    CaculoMecanico of a pre-assembled bundle in
//                               zone A; a longer span and a lower pull take
//                               more unit steps of the change of state
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CalcInterface.h"
#include "Component.h"

namespace {

using Engine = std::shared_ptr<_Cls_Calc>;

Engine crearMotor() {
    tcom::setComponentFolder(TARVIX_PROGRAM_DIR);
    Engine e = tcom::CreateObject(kClsCalcClassName);
    if (e) e->SetNotifier([](const std::string&, const std::string&, EngineMessageIcon) {});
    return e;
}

void EnergyEfficiency(benchmark::State& state) {
    Engine e = crearMotor();
    if (!e) {
        state.SkipWithError("no engine object (is the engine library built?)");
        return;
    }
    // A four-core buried cable feeding a load with third and ninth harmonics.
    _Cls_Calc& c = *e;
    c.put_TipoCalculo(SEC_44);
    c.put_Cable("KLDQ4C");
    c.put_Alimentacion(CA4C);
    c.put_TipoInstalacion(IE);
    c.put_Utilizacion("I");
    c.put_TTER(25);
    c.put_RTER(100);
    c.put_TAMB(25);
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
    c.CalcularSecciones(false);
    if (!c.get_Resultado()) {
        state.SkipWithError(("the section calculation failed: " + c.get_DescripError()).c_str());
        return;
    }
    c.put_FCAR(0.7);
    c.put_TUTIM(4000);
    c.put_COKWH(0.12f);
    c.CalcularEficienciaEnergetica();
    if (!c.get_Resultado()) {
        state.SkipWithError(("the efficiency calculation failed: " + c.get_DescripError()).c_str());
        return;
    }
    state.SetLabel(std::to_string(c.get_LengthCollectionEfEnergetica()) + " rows");
    for (auto _ : state) {
        c.CalcularEficienciaEnergetica();
        benchmark::DoNotOptimize(c.get_LengthCollectionEfEnergetica());
    }
    if (!c.get_Resultado()) state.SkipWithError("a later calculation failed");
}
BENCHMARK(EnergyEfficiency)->Unit(benchmark::kMicrosecond);

void OverheadMechanics(benchmark::State& state, std::int32_t vano, std::int32_t tiro) {
    Engine e = crearMotor();
    if (!e) {
        state.SkipWithError("no engine object (is the engine library built?)");
        return;
    }
    _Cls_Calc& c = *e;
    c.put_SEN_CM(50);
    c.put_ALUM(1);
    c.put_ZONA(a);
    c.put_VANO(vano);
    c.put_HSQP(5);
    c.put_TIRO(tiro);
    c.put_ALFA(30);
    c.CaculoMecanico();
    if (c.get_LengthCollectionCalculoMecanico() != 8) {
        state.SkipWithError(("the mechanical calculation failed: " + c.get_DescripError()).c_str());
        return;
    }
    state.SetLabel("TSOP " + std::to_string(static_cast<int>(c.get_TSOP())) + " kg");
    for (auto _ : state) {
        c.CaculoMecanico();
        benchmark::DoNotOptimize(c.get_TSOP());
    }
}
BENCHMARK_CAPTURE(OverheadMechanics, span_40_pull_350, 40, 350)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverheadMechanics, span_100_pull_250, 100, 250)->Unit(benchmark::kMicrosecond);

}  // namespace
