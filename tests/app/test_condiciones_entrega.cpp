// What the laying-conditions steps and their grouping dialogs keep and hand
// over, below their widgets: the grouping a level remembers, and the
// hand-over of each step's record to a recording engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NullCalc.h"
#include "agrupamientoaceptado.h"
#include "agrupamientopaso.h"
#include "entregacondiciones.h"
#include "test_lvcondiciones_comun.h"
#include "test_mvcondiciones_comun.h"

namespace {

// --- the grouping remembered ------------------------------------------------------------------

TEST(AgrupamientoAceptado, HoldsOnlyForTheSameCalculationMethodCableSupplyAndMode) {
    const auto calculo = std::make_shared<NullCalc>();
    const auto otroCalculo = std::make_shared<NullCalc>();
    const ClaveAgrupamiento clave{QStringLiteral("4.9"), QStringLiteral("KLDQ3C"), QStringLiteral("CA3C"), 2};
    const auto con = [&](auto cambio) {
        ClaveAgrupamiento c = clave;
        cambio(c);
        return c;
    };
    struct Caso {
        const char* que;
        std::shared_ptr<_Cls_Calc> calculo;
        ClaveAgrupamiento clave;
        bool vigente;
    };
    const Caso casos[] = {
        {"all the same", calculo, clave, true},
        {"another calculation", otroCalculo, clave, false},
        {"no calculation", nullptr, clave, false},
        {"another method", calculo, con([](auto& c) { c.numeroCalculo = QStringLiteral("4.6"); }), false},
        {"another cable", calculo, con([](auto& c) { c.cable = QStringLiteral("KLDQ4C"); }), false},
        {"another supply", calculo, con([](auto& c) { c.alimentacion = QStringLiteral("CA4C"); }), false},
        {"another mode", calculo, con([](auto& c) { c.modo = 1; }), false},
    };
    AgrupamientoAceptado recordado;
    recordado.Guardar(calculo, clave, QStringLiteral("0,80"));
    for (const Caso& c : casos)
        EXPECT_EQ(recordado.Vigente(c.calculo, c.clave), c.vigente ? QStringLiteral("0,80") : QString()) << c.que;
}

TEST(AgrupamientoAceptado, AnEmptyFactorAGoneCalculationOrOlvidarHoldNothing) {
    const ClaveAgrupamiento clave{QStringLiteral("21.5"), QStringLiteral("MTX"), QStringLiteral("CA3C"), 0};
    auto calculo = std::make_shared<NullCalc>();
    AgrupamientoAceptado recordado;
    recordado.Guardar(calculo, clave, QStringLiteral("0,75"));
    recordado.Guardar(calculo, clave, QString());
    EXPECT_EQ(recordado.Vigente(calculo, clave), QString());

    recordado.Guardar(calculo, clave, QStringLiteral("0,75"));
    recordado.Olvidar();
    EXPECT_EQ(recordado.Vigente(calculo, clave), QString());

    recordado.Guardar(calculo, clave, QStringLiteral("0,75"));
    std::shared_ptr<_Cls_Calc> mismo = calculo;
    EXPECT_EQ(recordado.Vigente(mismo, clave), QStringLiteral("0,75"));
    mismo.reset();
    calculo.reset();  // a new calculation drops the level's engine object
    EXPECT_EQ(recordado.Vigente(std::make_shared<NullCalc>(), clave), QString());
}

// Two conditions steps of one level (the air and the buried step) share the
// level's remembered grouping; the other level keeps its own.
TEST(AgrupamientoPaso, StepsOfALevelShareItsGroupingKeyedNotByStep) {
    std::shared_ptr<_Cls_Calc> motorBT = std::make_shared<NullCalc>();
    std::shared_ptr<_Cls_Calc> motorMT = std::make_shared<NullCalc>();
    ClaveAgrupamiento clave{QStringLiteral("4.4"), QStringLiteral("KLDQ4C"), QStringLiteral("CA4C"), 0};
    bool dadoAire = true;
    bool dadoEnterrado = true;
    bool dadoMT = true;
    const auto laClave = [&] { return clave; };
    AgrupamientoPaso aire(Formularios::Nivel::BT, motorBT, dadoAire, laClave);
    AgrupamientoPaso enterrado(Formularios::Nivel::BT, motorBT, dadoEnterrado, laClave);
    AgrupamientoPaso mt(Formularios::Nivel::MT, motorMT, dadoMT, laClave);

    // Accepted on one step and left.
    aire.Empezar();
    aire.Ofrecer();
    aire.Aceptado(0.8);
    ASSERT_FALSE(aire.Factor().isEmpty());
    aire.Guardar();

    // The other step of the level, with the same key, shows it and does not
    // offer the dialog again.
    enterrado.Empezar();
    enterrado.Ofrecer();
    enterrado.Recuperar(/*guardado=*/true);
    EXPECT_EQ(enterrado.Factor(), aire.Factor());
    EXPECT_TRUE(enterrado.Ofrecido());
    EXPECT_FALSE(enterrado.Por_Ofrecer());

    // The other level has nothing remembered.
    mt.Empezar();
    mt.Ofrecer();
    mt.Recuperar(/*guardado=*/true);
    EXPECT_EQ(mt.Factor(), QString());
    EXPECT_TRUE(mt.Por_Ofrecer());

    // Another cable: the grouping is asked anew.
    clave.cable = QStringLiteral("KLDQ3C");
    enterrado.Empezar();
    enterrado.Ofrecer();
    enterrado.Recuperar(/*guardado=*/true);
    EXPECT_EQ(enterrado.Factor(), QString());
    EXPECT_TRUE(enterrado.Por_Ofrecer());

    // A step shown as new forgets the level's grouping.
    aire.Recuperar(/*guardado=*/false);
    clave.cable = QStringLiteral("KLDQ4C");
    enterrado.Empezar();
    enterrado.Ofrecer();
    enterrado.Recuperar(/*guardado=*/true);
    EXPECT_EQ(enterrado.Factor(), QString());
}

// --- the conditions steps' hand-over ----------------------------------------------------------

std::vector<std::string> Secuencia(const mvc::Grabador& m) {
    std::vector<std::string> r;
    for (const auto& l : m.llamadas) r.push_back(l.miembro + "=" + l.valor);
    return r;
}

struct CasoBT {
    const char* que;
    condiciones::DatosBT datos;
    qint16 nucleos;  // cores of the cable
    std::vector<std::string> esperado;
    bool vientoPedido;
};

condiciones::DatosBT Aire(bool sol, bool viento) {
    condiciones::DatosBT d;
    d.aire = true;
    d.solPedido = sol;
    d.vientoPedido = viento;
    d.temperatura = QStringLiteral("40");
    d.sol = true;
    d.longitud = QStringLiteral("125,5");
    d.fase = QStringLiteral("2");
    d.neutro = QStringLiteral("3");
    d.asignacion = 1;
    d.factorH = QStringLiteral("1000");
    d.viento = QStringLiteral("0,6");
    return d;
}

condiciones::DatosBT Enterrado() {
    condiciones::DatosBT d = Aire(false, false);
    d.aire = false;
    d.temperatura = QStringLiteral("25");
    d.resistividad = QStringLiteral("1,5");
    d.asignacion = 2;
    return d;
}

template <class F>
condiciones::DatosBT Con(condiciones::DatosBT d, F cambio) {
    cambio(d);
    return d;
}

TEST(EntregaCondicionesBT, TheRecordAloneSaysWhatTheEngineReceives) {
    // SOL: SI is -1, NO 0; the line's assignment: LLP 1, LLS 2, LLC 3; the
    // ground's resistivity in hundredths of K·m/W (1,5 -> 150).
    const CasoBT casos[] = {
        {"in air, a solar method, a bundle: sun, H and wind",
         Aire(true, true),
         1,
         {"TAMB=40", "SOL=-1", "LCON=125.5", "NCSL=2", "NCSN=3", "AsignacionLinea=2", "H=1000", "VEVI=0.6"},
         true},
        {"in air, no solar factor: the tick goes as no sun, no H, no wind",
         Aire(false, false),
         1,
         {"TAMB=40", "SOL=0", "LCON=125.5", "NCSL=2", "NCSN=3", "AsignacionLinea=2"},
         false},
        {"buried, wires: one conductor per phase and in the neutral",
         Con(Enterrado(), [](auto& d) { d.sinParalelos = true; }),
         1,
         {"TTER=25", "RTER=150", "LCON=125.5", "NCSL=1", "NCSN=1", "AsignacionLinea=3"},
         false},
        {"buried, a multi-core cable: the neutral is a core of each parallel cable",
         Con(Enterrado(), [](auto& d) { d.neutroPedido = false; }),
         4,
         {"TTER=25", "RTER=150", "LCON=125.5", "NCSL=2", "NCSN=2", "AsignacionLinea=3"},
         false},
        {"buried, a single-core cable without a neutral list: no neutral",
         Con(Enterrado(), [](auto& d) { d.neutroPedido = false; }),
         1,
         {"TTER=25", "RTER=150", "LCON=125.5", "NCSL=2", "AsignacionLinea=3"},
         false},
        {"nothing typed, no number, no assignment: only the sun",
         Con(Aire(false, false),
             [](auto& d) {
                 d.temperatura = QStringLiteral("x");
                 d.longitud.clear();
                 d.fase.clear();
                 d.neutro.clear();
                 d.asignacion = -1;
             }),
         1,
         {"SOL=0"},
         false},
    };
    for (const CasoBT& c : casos) {
        SCOPED_TRACE(c.que);
        Calculos::ValoresBT v;
        v.intFasesCableBT = c.nucleos;
        v.bolVientoPedidoBT = !c.vientoPedido;
        lvc::MotorRegistro m;
        condiciones::Entregar(c.datos, v, &m);
        EXPECT_EQ(m.Secuencia(), c.esperado);
        EXPECT_EQ(v.bolVientoPedidoBT, c.vientoPedido);
        if (c.datos.sinParalelos) {
            EXPECT_EQ(v.intConductoresFaseBT, 1);
            EXPECT_EQ(v.intConductoresNeutroBT, 1);
        }
    }
}

TEST(EntregaCondicionesBT, WithoutAnEngineTheValuesStillTakeTheRecord) {
    Calculos::ValoresBT v;
    condiciones::Entregar(Aire(true, true), v, nullptr);
    EXPECT_EQ(v.intTemperaturaAmbienteBT, 40);
    EXPECT_TRUE(v.bolSolBT);
    EXPECT_DOUBLE_EQ(v.dblLongitudBT, 125.5);
    EXPECT_EQ(v.intConductoresFaseBT, 2);
    EXPECT_EQ(v.intConductoresNeutroBT, 3);
    EXPECT_EQ(v.intFactorHBT, 1000);
    EXPECT_DOUBLE_EQ(v.dblVelocidadVientoBT, 0.6);
}

struct CasoMT {
    const char* que;
    condiciones::DatosMT datos;
    std::vector<std::string> esperado;
};

condiciones::DatosMT DatosMT() {
    condiciones::DatosMT d;
    d.temperaturaAmbienteTexto = QStringLiteral("40");
    d.sol = true;
    d.temperaturaTerreno = QStringLiteral("20");
    d.resistividad = QStringLiteral("1,2");
    d.longitud = QStringLiteral("300");
    d.fase = QStringLiteral("2");
    d.neutro = QStringLiteral("1");
    d.profundidad = QStringLiteral("1,2");
    d.claseTension = 1;
    return d;
}

template <class F>
condiciones::DatosMT ConMT(F cambio) {
    condiciones::DatosMT d = DatosMT();
    cambio(d);
    return d;
}

TEST(EntregaCondicionesMT, TheRecordAloneSaysWhatTheEngineReceives) {
    // The voltage class goes as its index plus one (6.6 kV: 2); the depth
    // only for cables directly buried, 0 for cables in buried ducts.
    const std::vector<std::string> comunes = {"TTER=20", "RTER=120", "LCON=300", "NCSL=2", "NCSN=1"};
    const auto con = [&](std::vector<std::string> antes, std::vector<std::string> despues) {
        antes.insert(antes.end(), comunes.begin(), comunes.end());
        antes.insert(antes.end(), despues.begin(), despues.end());
        return antes;
    };
    const CasoMT casos[] = {
        {"aerial: no depth, no class; the sun not asked goes as none", DatosMT(), con({"TAMB=40", "SOL=0"}, {})},
        {"a solar method takes the tick", ConMT([](auto& d) { d.solPedido = true; }), con({"TAMB=40", "SOL=-1"}, {})},
        {"bare lines (21.4): no ambient temperature", ConMT([](auto& d) { d.temperaturaAmbiente = false; }),
         con({"SOL=0"}, {})},
        {"directly buried (21.5): depth and class", ConMT([](auto& d) { d.directamenteEnterrado = true; }),
         con({"TAMB=40", "SOL=0"}, {"ProfundidadEnterradoAgrupamiento=1.2", "CapacidadKVAgrupamiento=2"})},
        {"directly buried without a class chosen: the depth only", ConMT([](auto& d) {
             d.directamenteEnterrado = true;
             d.claseTension = -1;
         }),
         con({"TAMB=40", "SOL=0"}, {"ProfundidadEnterradoAgrupamiento=1.2"})},
        {"in buried ducts (21.6): both sent as 0", ConMT([](auto& d) { d.ductosEnterrados = true; }),
         con({"TAMB=40", "SOL=0"}, {"ProfundidadEnterradoAgrupamiento=0", "CapacidadKVAgrupamiento=0"})},
    };
    for (const CasoMT& c : casos) {
        SCOPED_TRACE(c.que);
        Calculos::ValoresMT v;
        mvc::Grabador m;
        condiciones::Entregar(c.datos, v, &m);
        EXPECT_EQ(Secuencia(m), c.esperado);
    }
}

}  // namespace
