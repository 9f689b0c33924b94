// What the laying-conditions steps and their grouping dialogs keep and hand
// over, below their widgets: the grouping a level remembers, and the
// hand-over of each step's record to a recording engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NullCalc.h"
#include "agrupamientoaceptado.h"
#include "agrupamientopaso.h"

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

}  // namespace
