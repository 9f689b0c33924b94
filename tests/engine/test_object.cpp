// The engine object: what a fresh object holds, and how inputs are stored.
#include <limits>

#include "EngineFixture.h"

TEST_F(EngineTest, FreshObjectHoldsTheDefaults) {
    Cls_Calc& c = *calc_;
    EXPECT_TRUE(c.get_Resultado());
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
    EXPECT_EQ(c.get_TextoFileDebug(), "");
    EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
    EXPECT_EQ(c.get_LengthCollection(), 0);
    EXPECT_FALSE(c.get_SeccionNeutro());
    EXPECT_EQ(c.get_ItemCollectionNeutro(IT_SECCION_CE), 0.0f);
    EXPECT_EQ(c.get_LengthCollectionEfEnergetica(), 0);
    EXPECT_EQ(c.get_LengthCollectionCalculoMecanico(), 0);
    EXPECT_FALSE(c.get_ProteccionAguasArriba());
    EXPECT_FALSE(c.get_NeutroMayor());
    EXPECT_EQ(c.get_TSOP(), 0.0f);
    EXPECT_EQ(c.get_RIEN(), 0.0f);
    EXPECT_EQ(c.get_CortoCircuito(), 0.0f);
    EXPECT_EQ(c.get_CortoCircuitoNeutro(), 0.0f);
    EXPECT_EQ(c.get_ResultadoSeccion(), "");
    EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
    EXPECT_EQ(c.get_SeccionIdeal(), 0.0f);
    EXPECT_EQ(Insp::sngSeccionElegida(c), 0.0f);
    // Inputs: all 0, empty or False.
    EXPECT_EQ(Insp::TipoCalculo(c), 0);
    EXPECT_EQ(Insp::Alimentacion(c), 0);
    EXPECT_FALSE(Insp::CalculoSimplificado(c));
    EXPECT_FALSE(Insp::DebugFile(c));
    EXPECT_FALSE(Insp::MotorElectrico(c));
    EXPECT_EQ(Insp::I(c), 0.0f);
    EXPECT_TRUE(mensajes.empty());
}

// NCSL = NCSN = 1 and the trace file name are the only inputs that are not 0:
// seen through their effects.
TEST_F(EngineTest, FreshObjectTracesToPasoAPasoDbg) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.CalcularSecciones();
    EXPECT_FALSE(leerArchivo("Paso a Paso.dbg").empty());
}

TEST_F(EngineTest, EnumerationsAreStoredIn16BitsWithoutAMembershipCheck) {
    struct Caso {
        std::int32_t value;
        bool stored;
    };
    const Caso casos[] = {{999, true},    {0, true},       {32767, true}, {-32768, true},
                          {32768, false}, {-32769, false}, {70000, false}, {std::numeric_limits<std::int32_t>::min(), false}};
    for (const Caso& k : casos) {
        Cls_Calc c;
        ASSERT_TRUE(c.put_TipoCalculo(SEC_44));
        ASSERT_TRUE(c.put_Alimentacion(CA3C));
        ASSERT_TRUE(c.put_ZONA(C));
        EXPECT_EQ(c.put_TipoCalculo(k.value), k.stored) << k.value;
        EXPECT_EQ(c.put_Alimentacion(k.value), k.stored) << k.value;
        EXPECT_EQ(c.put_ZONA(k.value), k.stored) << k.value;
        // A refused value leaves the stored one as it was.
        EXPECT_EQ(Insp::TipoCalculo(c), k.stored ? k.value : SEC_44) << k.value;
        EXPECT_EQ(Insp::Alimentacion(c), k.stored ? k.value : CA3C) << k.value;
        EXPECT_EQ(Insp::ZONA(c), k.stored ? k.value : C) << k.value;
    }
}

TEST_F(EngineTest, YesNoInputsStoreAnyNonZeroAsTrue) {
    struct Caso {
        std::int32_t value;
        bool stored;
    };
    const Caso casos[] = {{SI, true}, {1, true}, {2, true}, {NO, false}, {70000, true}};
    for (const Caso& k : casos) {
        Cls_Calc c;
        EXPECT_TRUE(c.put_CalculoSimplificado(k.value));
        EXPECT_TRUE(c.put_DebugFile(k.value));
        EXPECT_TRUE(c.put_MotorElectrico(k.value));
        EXPECT_TRUE(c.put_SOL(k.value));
        EXPECT_EQ(Insp::CalculoSimplificado(c), k.stored) << k.value;
        EXPECT_EQ(Insp::DebugFile(c), k.stored) << k.value;
        EXPECT_EQ(Insp::MotorElectrico(c), k.stored) << k.value;
        EXPECT_EQ(Insp::SOL(c), k.stored) << k.value;
    }
}

TEST_F(EngineTest, LetMembersLeaveTheErrorStateAndResultsAlone) {
    Cls_Calc& c = *calc_;
    c.CalcularSecciones();
    ASSERT_EQ(c.get_CodError(), 1000);
    const std::string texto = c.get_DescripError();
    c.put_TipoCalculo(SEC_41);
    c.put_Cable("CU4");
    c.put_UA(220);
    c.put_TipoCalculo(100000);  // refused
    EXPECT_EQ(c.get_CodError(), 1000);
    EXPECT_EQ(c.get_DescripError(), texto);
    EXPECT_FALSE(c.get_Resultado());
}

TEST_F(EngineTest, UpstreamProtectionKindSunAndWindChangeNoResult) {
    auto correr = [this](bool variar) {
        nuevoMotor();
        circuitoCompleto();
        if (variar) {
            calc_->put_TipoProteccionAguasArriba(PRNH);
            calc_->put_SOL(SI);
            calc_->put_VEVI(12.5f);
        }
        calc_->put_DebugFile(SI);
        calc_->CalcularSecciones();
        return std::make_tuple(calc_->get_CodError(), calc_->get_DescripError(), calc_->get_Resultado(),
                               calc_->get_TextoFileDebug());
    };
    EXPECT_EQ(correr(false), correr(true));
}
