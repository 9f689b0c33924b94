#include <gtest/gtest.h>

#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"

// A new engine object of either level reports its run-time errors in the
// program's message boxes, not on standard error.
TEST(NuevoMotor, EngineMessagesReachTheProgramsMessageBoxes) {
    for (bool bt : {true, false}) {
        msg::Grabador g;
        ASSERT_TRUE(bt ? General::Nuevo_Motor_BT() : General::Nuevo_Motor_MT());
        auto& motor = bt ? Calculos::objCalculoBT : Calculos::objCalculoMT;
        ASSERT_NE(motor, nullptr);
        motor->put_Alimentacion(CA3C);
        motor->put_UA(0);
        motor->put_FP(85);
        motor->put_S(1000);
        EXPECT_EQ(motor->get_Calc_P(S_POTENCIAAPARENTE), 0.0f);  // U x (S / U): division by zero
        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_TRUE(g.mensajes[0].texto.contains(QStringLiteral("División por cero")))
            << g.mensajes[0].texto.toStdString();
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        motor.reset();
    }
}
