// Circuits sized by the engine on the shipped Cables.db, each against the
// section of the standard worked by hand: the corrected capacity compared as
// it is, the ambient factor of the cable's own insulation, the sun only on a
// line exposed to it, and the grouping factors of conduits in a building and
// of medium-voltage ducts.
//
// Capacities are the catalogue's rows (IEC 60364-5-52:2009 Annex B, IEC
// 60502-2 Annex B, the bundle's rating); factors IEC 60364-5-52 B.52.14
// (ambient air), B.52.17 (bunched circuits), B.52.19 (buried ducts), IEC
// 60502-2 B.19 / B.21 (buried circuits, direct / single-way ducts).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cls_Calc.h"
#include "MotorCatalogo.h"

namespace {

// One circuit at ground 20 C and soil 2.5 K.m/W (factors 1.00), ambient 30 C
// unless its own conditions say otherwise.
struct Circuit : CircuitoCatalogo {
    std::function<void(Cls_Calc&)> conditions;
};

class CapacitySizing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setEngineFolder(TARVIX_PROGRAM_DIR); }
    static void TearDownTestSuite() { setEngineFolder({}); }

    static Sizing size(const Circuit& k) {
        return dimensionar(k, [&](Cls_Calc& c) {
            c.put_TTER(20);
            c.put_RTER(250);
            c.put_TAMB(30);
            if (k.conditions) k.conditions(c);
        });
    }

    struct Caso {
        Circuit k;
        float seccion;  // 0: no section (code 2)
    };
    static void check(const std::vector<Caso>& casos) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.k.cable) + " " + caso.k.letra + " " + std::to_string(caso.k.amperes) + " A");
            const Sizing s = size(caso.k);
            EXPECT_EQ(s.code, caso.seccion > 0 ? 0 : 2) << s.error;
            EXPECT_EQ(s.section, caso.seccion);
            EXPECT_TRUE(s.messages.empty());
        }
    }
};

std::function<void(Cls_Calc&)> ambiente(std::int16_t tamb) {
    return [tamb](Cls_Calc& c) { c.put_TAMB(tamb); };
}

}  // namespace

// A cable carries its load on its corrected capacity as computed: 12.56 A is
// below 13 A, however close.
TEST_F(CapacitySizing, TheCorrectedCapacityIsComparedUnrounded) {
    // Two-core Cu PVC in conduit, 4.6 (B.52.2 B2, two loaded: 6 mm2 38 A,
    // 10 mm2 52 A), 40 C (B.52.14 PVC 0.87), 20 circuits bunched (B.52.17
    // item 1: 0.38). 6 mm2: 38 x 0.87 x 0.38 = 12.5628 A; 10 mm2: 52 x 0.87 x
    // 0.38 = 17.19 A.
    const auto condiciones = [](Cls_Calc& c) { c.put_TAMB(40), c.put_TipoAgrupamiento(AI_01), c.put_AgrCircuitos(20); };
    check({
        {{SEC_46, "KLDQ2C", II, CA2C, "A", 220, 13, condiciones}, 10},
        {{SEC_46, "KLDQ2C", II, CA2C, "A", 220, 12.56f, condiciones}, 6},
        {{SEC_46, "KLDQ2C", II, CA2C, "A", 220, 12.57f, condiciones}, 10},
    });
}

// Indoors a PVC and an XLPE cable are derated by their own column of
// IEC 60364-5-52 B.52.14.
TEST_F(CapacitySizing, TheAmbientFactorIsThatOfTheCablesOwnInsulation) {
    check({
        // Three-core Cu XLPE in conduit, 4.6 (B.52.5 B2: 6 mm2 44 A, 10 mm2 60 A).
        // 50 C, XLPE 0.82: 44 x 0.82 = 36.08 >= 35 (PVC's 0.71 gives 31.24).
        {{SEC_46, "ORQ3C", II, CA3C, "A", 380, 35, ambiente(50)}, 6},
        // 40 C, XLPE 0.91: 44 x 0.91 = 40.04 >= 40 (PVC's 0.87 gives 38.28).
        {{SEC_46, "ORQ3C", IO, CA3C, "A", 380, 40, ambiente(40)}, 6},
        {{SEC_46, "ORQ3C", II, CA3C, "A", 380, 40.1f, ambiente(40)}, 10},
        // 70 C, XLPE 0.58: 44 x 0.58 = 25.52 < 30; 60 x 0.58 = 34.8 >= 30.
        {{SEC_46, "ORQ3C", II, CA3C, "A", 380, 30, ambiente(70)}, 10},
        // Three-core Cu PVC in conduit, 4.6 (B.52.4 B2: 6 mm2 34 A, 10 mm2 46 A).
        // 20 C, PVC 1.12: 34 x 1.12 = 38.08 >= 38 (XLPE's 1.08 gives 36.72).
        {{SEC_46, "KLDQ3C", II, CA3C, "A", 380, 38, ambiente(20)}, 6},
        // 40 C, PVC 0.87: 34 x 0.87 = 29.58 < 30; 46 x 0.87 = 40.02.
        {{SEC_46, "KLDQ3C", IO, CA3C, "A", 380, 30, ambiente(40)}, 10},
        // 70 C is the maximum of PVC: factor 0, no section at all.
        {{SEC_46, "KLDQ3C", II, CA3C, "A", 380, 1, ambiente(70)}, 0},
    });
}

// The sun factor applies only to a line exposed to the sun.
TEST_F(CapacitySizing, TheSunDeratesOnlyALineInTheSun) {
    const auto sol = [](std::int16_t tamb, float h, bool expuesta) {
        return [=](Cls_Calc& c) { c.put_TAMB(tamb), c.put_H(h), c.put_SOL(expuesta ? SI : NO); };
    };
    check({
        // Bundle 3 x 25 / 35 + 54.6 (112 A, 138 A in air at 30 C), 45 C (B.52.14
        // XLPE 0.87), 90 A. Shade: 112 x 0.87 = 97.44 >= 90.
        {{SEC_41, "PEE3X", IA, CA3C, "K", 380, 90, sol(45, 500, false)}, 25},
        {{SEC_41, "PEE3X", IA, CA3C, "K", 380, 90, sol(45, 1000, false)}, 25},
        // Sun, H 500 (0.91): 112 x 0.87 x 0.91 = 88.67 < 90; 138 x 0.87 x 0.91 = 109.25.
        {{SEC_41, "PEE3X", IA, CA3C, "K", 380, 90, sol(45, 500, true)}, 35},
        // Full sun, H 1000 (0.82): 112 x 0.87 x 0.82 = 79.90; 138 x 0.87 x 0.82 = 98.45.
        {{SEC_41, "PEE3X", IA, CA2C, "K", 220, 90, sol(45, 1000, true)}, 35},
        // Two-core Cu XLPE service drop (B.52.12 E: 6 mm2 63 A, 10 mm2 86 A), 30 C, 60 A.
        // Shade: 63 >= 60; sun H 500: 63 x 0.91 = 57.33 < 60, 86 x 0.91 = 78.26.
        {{SEC_43, "AMDA2C", IA, CA2C, "M", 220, 60, sol(30, 500, false)}, 6},
        {{SEC_43, "AMDA2C", IA, CA2C, "M", 220, 60, sol(30, 500, true)}, 10},
    });
}

// Conduits in a building touching each other are bunched circuits
// (B.52.17 item 1); spaced 0.25 m or more they need no reduction. Buried
// ducts keep B.52.19.
TEST_F(CapacitySizing, ConduitsInABuildingTakeTheFactorsOfBunchedCircuits) {
    const auto conductos = [](std::int32_t agrupamiento, std::int16_t n, std::int32_t modo, float separacion) {
        return [=](Cls_Calc& c) {
            c.put_TipoAgrupamiento(agrupamiento), c.put_AgrCañosCircuitos(n), c.put_AgrModoAE_02(modo);
            c.put_AgrSeparacion(separacion);
        };
    };
    const auto tocando = conductos(AI_02_1, 3, AE02_EN_CONTACTO, 0);
    check({
        // Three-core Cu PVC in metallic conduits, 4.7 (B.52.4 B2: 16 mm2 62 A,
        // 25 mm2 80 A, 35 mm2 99 A). Three touching: B.52.17 0.70:
        // 80 x 0.70 = 56 < 57; 99 x 0.70 = 69.3 (B.52.19's 0.75 gave 60).
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 57, tocando}, 35},
        {{SEC_47, "KLDQ3C", IP, CA3C, "B", 380, 55.9f, tocando}, 25},
        // Single-core cables one per conduit: the same bunched figure.
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 57, conductos(AI_02_2, 3, AE02_EN_CONTACTO, 0)}, 35},
        // Ten touching: no row of its own, the next larger, 12 (0.45):
        // 99 x 0.45 = 44.55 < 45; 118 x 0.45 = 53.1. Nine (0.50): 99 x 0.5 = 49.5.
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 45, conductos(AI_02_1, 10, AE02_EN_CONTACTO, 0)}, 50},
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 45, conductos(AI_02_1, 9, AE02_EN_CONTACTO, 0)}, 35},
        // Spaced 0.25 m and 1 m: 1.00. 62 A on 16 mm2 (B.52.19 gave 0.85: 52.7).
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 62, conductos(AI_02_1, 3, AE02_SEPARACION_BORDES_INTERNOS, 0.25f)}, 16},
        {{SEC_47, "KLDQ3C", IO, CA3C, "B", 380, 63, conductos(AI_02_1, 3, AE02_SEPARACION_BORDES_INTERNOS, 1)}, 25},
        // Three-core Cu PVC in buried ducts, 4.5 (B.52.4 D1: 25 mm2 82 A, 35 mm2
        // 98 A), three ducts touching, B.52.19 0.75: 82 x 0.75 = 61.5 >= 61.
        {{SEC_45, "KLDQ3C", IE, CA3C, "H", 380, 61, conductos(AE_02_1, 3, AE02_EN_CONTACTO, 0)}, 25},
        {{SEC_45, "KLDQ3C", IE, CA3C, "H", 380, 62, conductos(AE_02_1, 3, AE02_EN_CONTACTO, 0)}, 35},
    });
}

// B.52.17 item 1 has rows for 1 to 9, 12, 16 and 20 bunched circuits: any
// count from 1 to 20 takes its own row or the next larger one, for touching
// conduits in a building and for circuits in conduit alike.
TEST_F(CapacitySizing, ACountWithoutItsOwnBunchedRowTakesTheNextLargerRow) {
    const struct {
        std::int16_t n;
        float factor;
    } casos[] = {
        {1, 1.0f},   {9, 0.50f},  {10, 0.45f}, {11, 0.45f}, {12, 0.45f}, {13, 0.41f},
        {15, 0.41f}, {16, 0.41f}, {17, 0.38f}, {19, 0.38f}, {20, 0.38f},
    };
    const struct {
        std::int32_t agrupamiento;
        std::int32_t tipo;
    } reglas[] = {{AI_02_1, SEC_47}, {AI_02_2, SEC_47}, {AI_01, SEC_46}};
    for (const auto& r : reglas) {
        for (const auto& k : casos) {
            SCOPED_TRACE(std::to_string(r.tipo) + " " + std::to_string(k.n));
            const auto c = std::make_unique<Cls_Calc>();
            c->put_TipoCalculo(r.tipo);
            c->put_TipoAgrupamiento(r.agrupamiento);
            c->put_AgrCircuitos(k.n);
            c->put_AgrCañosCircuitos(k.n);
            c->put_AgrModoAE_02(AE02_EN_CONTACTO);
            c->CalcularSecciones(true);
            EXPECT_EQ(c->get_DescripError(), "");
            EXPECT_FLOAT_EQ(c->get_CorreccionPorAgrupamiento(), k.factor);
        }
    }
}

// Conduits in a building are in the room's air: B.52.14 by the cable's own
// insulation at the ambient given, whatever the ground's figures.
TEST_F(CapacitySizing, ConduitsInABuildingTakeTheAirTemperature) {
    // The ground and the soil at figures that would derate a buried cable
    // (B.52.15 PVC 0.95 at 25 C, B.52.16 0.90 at 3 K.m/W): none of them
    // touches a conduit in a building.
    const auto aire = [](std::int16_t tamb) {
        return [tamb](Cls_Calc& c) { c.put_TAMB(tamb), c.put_TTER(25), c.put_RTER(300); };
    };
    check({
        // Three-core Cu PVC in one metallic conduit, 4.7 (B.52.4 B2: 25 mm2
        // 80 A, 35 mm2 99 A, 50 mm2 118 A). 30 C: 80 >= 70.
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 70, aire(30)}, 25},
        // 40 C, PVC 0.87: 80 x 0.87 = 69.6 < 70; 99 x 0.87 = 86.13.
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 70, aire(40)}, 35},
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 69.6f, aire(40)}, 25},
        // 50 C, PVC 0.71: 99 x 0.71 = 70.29 >= 70; 71 A: 118 x 0.71 = 83.78.
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 70, aire(50)}, 35},
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 71, aire(50)}, 50},
        // Three-core Cu XLPE, 4.7 (B.52.5 B2: 25 mm2 105 A, 35 mm2 128 A).
        // 40 C, XLPE 0.91: 105 x 0.91 = 95.55 >= 95 (PVC's 0.87 gives 91.35);
        // 96 A: 128 x 0.91 = 116.48.
        {{SEC_47, "ORQ3C", II, CA3C, "B", 380, 95, aire(40)}, 25},
        {{SEC_47, "ORQ3C", II, CA3C, "B", 380, 96, aire(40)}, 35},
        // 70 C is the maximum of PVC: factor 0, no section at all; XLPE 0.58:
        // 105 x 0.58 = 60.9 >= 60.
        {{SEC_47, "KLDQ3C", II, CA3C, "B", 380, 1, aire(70)}, 0},
        {{SEC_47, "ORQ3C", II, CA3C, "B", 380, 60, aire(70)}, 25},
    });
}

// Single-core medium-voltage circuits in single-way ducts take IEC 60502-2
// B.21; direct in the ground they keep B.19.
TEST_F(CapacitySizing, MediumVoltageCircuitsInDuctsTakeTheDuctsGroupingFactors) {
    // 33 kV Al single-core (Orvel MT), four circuits touching, one cable per
    // tube (1.00 on the in-duct rating), soil 1.0 K.m/W (1.18), ground 20 C.
    const auto cuatro = [](Cls_Calc& c) {
        c.put_RTER(100), c.put_TipoAgrupamiento(AE_03), c.put_AgrCables(4);
        c.put_AgrModoAE_03(AE03_EN_CONTACTO), c.put_AgrModoAE_04(AE04_TRES_TUBOS);
    };
    check({
        // In ducts (B.3 in ducts x B.15 at 2.5 K.m/W: 240 mm2 291 A, 300 mm2 329 A,
        // 400 mm2 374 A), B.21 4 touching 0.59:
        // 240: 291 x 0.59 x 1.18 = 202.6; 300: 329 x 0.59 x 1.18 = 229.05;
        // 400: 374 x 0.59 x 1.18 = 260.38 (B.19's 0.54 gave 209.6 and 238.3).
        {{SEC_216, "OM33AI", IE, CA3C, "F", 33000, 220, cuatro}, 300},
        {{SEC_216, "OM33AI", IE, CA3C, "F", 33000, 250, cuatro}, 400},
        {{SEC_216, "OM33AI", IE, CA3C, "F", 33000, 260, cuatro}, 400},
        {{SEC_216, "OM33AI", IE, CA3C, "F", 33000, 261, cuatro}, 0},
        // Direct (B.3 direct x B.14 at 2.5 K.m/W: 300 mm2 331 A, 400 mm2 371 A),
        // B.19 4 touching 0.54: 331 x 0.54 x 1.18 = 210.9 < 220;
        // 371 x 0.54 x 1.18 = 236.4.
        {{SEC_215, "OM33AI", IE, CA3C, "E", 33000, 220, cuatro}, 400},
    });
}
