// Voltage drop in service and at motor start: the drop of one row by
// calculation number and supply, the parallel-conductor reactance, the walks,
// their traces and failures.
#include <functional>
#include <vector>

#include "test_criterios_fixture.h"

// Expected values: the formulas worked by hand with the fixture's rows
// (section: R, X, tabulated drop) 4: 5.0, 0.095, 9; 6: 3.2, 0.090, 6;
// 25: 0.8, 0.078; 50: 0.4, 0.077; 380 V, 20 A, 100 m, power factor 0.85, so
// the sine is 0.5267827.

TEST_F(CriteriosTest, DropOfOneRowByCalculationNumberAndSupply) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::int32_t instalacion;
        std::int32_t alimentacion;
        std::function<void(Cls_Calc&)> datos;
        float seccion;
        float K;
        float du;
    };
    auto nada = [](Cls_Calc&) {};
    const Caso casos[] = {
        // (3.2 x 0.85 + 0.09 x 0.5268) x 1.732 x 20 x 100 / 3800
        {"4.4 trifásica", SEC_44, IE, CA3C, nada, 6, 1.732f, 2.522713f},
        // the same with 2 x 20 x 100 / 3800
        {"4.4 bifilar", SEC_44, IE, CA2C, nada, 6, 2.0f, 2.913064f},
        // direct current: the resistance out and back, 3.2 x 2 x 20 x 100 / 3800,
        // whatever the power factor sent (0, 85 or 100)
        {"4.4 continua", SEC_44, IE, CC2C, nada, 6, 2.0f, 3.368421f},
        {"4.4 continua con FP 0", SEC_44, IE, CC2C, [](Cls_Calc& c) { c.put_FP(0); }, 6, 2.0f, 3.368421f},
        {"4.4 continua con FP 100", SEC_44, IE, CC2C, [](Cls_Calc& c) { c.put_FP(100); }, 6, 2.0f, 3.368421f},
        // tabulated drop: 6 x 0.866 x 20 x 100 / 3800
        {"4.6 trifásica tabulada", SEC_46, II, CA3C, nada, 6, 0.866f, 2.734737f},
        // 6 x 1 x 20 x 100 / 3800
        {"4.6 bifilar tabulada", SEC_46, II, CA2C, nada, 6, 1.0f, 3.157895f},
        // direct current: R only, 3.2 x 2 x 20 x 100 / 3800 (the tabulated
        // resistance is already at the conductor's operating temperature)
        {"4.6 continua", SEC_46, II, CC2C, nada, 6, 2.0f, 3.368421f},
        // 3.2 x 2 x 20 x 100 / 3800
        {"4.2 continua", SEC_42, IA, CC2C, nada, 6, 2.0f, 3.368421f},
        {"4.2 alterna tabulada", SEC_42, IA, CA2C, nada, 6, 2.0f, 6.315790f},
        // The tabulated drop is that of one conductor carrying the whole
        // current: n conductors in parallel take 1 / n of it.
        // 6 / 2 x 0.866 x 20 x 100 / 3800 = 3 x 0.4557895
        {"4.6 tabulada dos conductores", SEC_46, II, CA3C, [](Cls_Calc& c) { c.put_NCSL(2); }, 6, 0.866f, 1.367368f},
        // 6 / 3 x 1.732 x 20 x 100 / 3800 = 2 x 0.9115789
        {"4.2 tabulada tres conductores", SEC_42, IA, CA3C, [](Cls_Calc& c) { c.put_NCSL(3); }, 6, 1.732f, 1.823158f},
        // direct current keeps R / n: 3.2 / 3 x 2 x 20 x 100 / 3800
        {"4.6 continua tres conductores", SEC_46, II, CC2C, [](Cls_Calc& c) { c.put_NCSL(3); }, 6, 2.0f, 1.122807f},
        // cords on every supply, with the general constants and formula
        {"4.14 continua", SEC_414, IM, CC2C, nada, 6, 2.0f, 3.368421f},
        // (3.2 x 0.85 + 0.09 x 0.5267827) x 1.732 x 20 x 100 / 3800 = 2.767410 x 0.9115789
        {"4.14 trifásica", SEC_414, IM, CA3C, nada, 6, 1.732f, 2.522713f},
        // 2.767410 x 2 x 20 x 100 / 3800 = 2.767410 x 1.0526316
        {"4.14 bifilar", SEC_414, IM, CA2C, nada, 6, 2.0f, 2.913064f},
        // full load (IEAR = IACSN = 50 A): TY 90, RY = 3.2 x 318 / 288 = 3.5333
        {"4.1 a plena carga", SEC_41, IA, CA3C, [](Cls_Calc& c) { c.put_IEAR(50); }, 6, 1.732f, 2.780994f},
        // half load: TY = 90 - 40 x 0.75 = 60, RY = R
        {"4.1 a media carga", SEC_41, IA, CA3C, [](Cls_Calc& c) { c.put_IEAR(25); }, 6, 1.732f, 2.522713f},
        // single-phase on the bundle: out and back, (3.5333 x 0.85 + 0.09 x 0.5268) x 2 x 20 x 100 / 3800
        {"4.1 bifilar", SEC_41, IA, CA2C, [](Cls_Calc& c) { c.put_IEAR(50); }, 6, 2.0f, 3.211309f},
        // direct current on the bundle: RY alone, 3.5333 x 2 x 20 x 100 / 3800
        {"4.1 continua", SEC_41, IA, CC2C, [](Cls_Calc& c) { c.put_IEAR(50); }, 6, 2.0f, 3.719298f},
        {"4.1 continua con FP 0", SEC_41, IA, CC2C, [](Cls_Calc& c) { c.put_IEAR(50), c.put_FP(0); }, 6, 2.0f,
         3.719298f},
        // two conductors on 25 mm2 share the current: R / 2 = 0.4 and X / 2 = 0.039,
        // (0.4 x 0.85 + 0.039 x 0.5267827) x 1.732 x 20 x 100 / 3800 = 0.3286648
        {"4.4 dos conductores", SEC_44, IE, CA3C, [](Cls_Calc& c) { c.put_NCSL(2); }, 25, 1.732f, 0.3286648f},
        // three on 50 mm2: R / 3 = 0.1333333, X / 3 = 0.02566667,
        // (0.1333333 x 0.85 + 0.02566667 x 0.5267827) x 0.9115789 = 0.1156375
        {"4.4 tres conductores", SEC_44, IE, CA3C, [](Cls_Calc& c) { c.put_NCSL(3); }, 50, 1.732f, 0.1156375f},
        // a constant of 0 (a skipped check) gives no drop
        {"21.4 sin constante", SEC_214, IA, CA3C, nada, 6, 0.0f, 0.0f},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, "CU3", k.instalacion, k.alimentacion);
        Cls_Calc& c = *calc_;
        k.datos(c);
        ASSERT_TRUE(Crit::preparar(c)) << k.nombre;
        EXPECT_NEAR(Crit::du(c, k.seccion, k.K), k.du, 2e-6) << k.nombre;
        EXPECT_TRUE(mensajes.empty()) << k.nombre;
    }
}

TEST_F(CriteriosTest, StartDropOfOneRowByCalculationNumberAndSupply) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::int32_t instalacion;
        std::int32_t alimentacion;
        float seccion;
        float K;
        float duac;
        std::int16_t conductores = 1;
    };
    // VIAR 6 x 10 A: IARR = 60 A.
    const Caso casos[] = {
        // 1.732 x 60 x 100 x (5 x 0.30 + 0.095 x 0.95) / 3800
        {"4.4 trifásica", SEC_44, IE, CA3C, 4, 1.732f, 4.348915f},
        {"21.3 trifásica", SEC_213, IA, CA3C, 4, 1.732f, 4.348915f},
        // two conductors on 4 mm2: R / 2 = 2.5, X / 2 = 0.0475,
        // 1.732 x 60 x 100 x (2.5 x 0.30 + 0.0475 x 0.95) / 3800 = 2.734737 x 0.795125
        {"4.4 dos conductores", SEC_44, IE, CA3C, 4, 1.732f, 2.174458f, 2},
        // three on 50 mm2: R / 3 = 0.1333333, X / 3 = 0.02566667,
        // 2.734737 x (0.04 + 0.02438333)
        {"4.4 tres conductores", SEC_44, IE, CA3C, 50, 1.732f, 0.1760715f, 3},
        // 6 x 0.866 x 60 x 100 / 3800
        {"4.6 tabulada", SEC_46, II, CA3C, 6, 0.866f, 8.204210f},
        // direct current has no start power factor: R alone,
        // 3.2 x 2 x 60 x 100 / 3800
        {"4.6 continua", SEC_46, II, CC2C, 6, 2.0f, 10.10526f},
        {"4.4 continua", SEC_44, IE, CC2C, 6, 2.0f, 10.10526f},
        // the bundle's RY (IEAR 20 A of 50 A: 3.16) x 2 x 60 x 100 / 3800
        {"4.1 continua", SEC_41, IA, CC2C, 6, 2.0f, 9.978947f},
        // The bundle starts at the start's power factor too, with its RY:
        // IEAR 20 A of 50 A: TY = 90 - 40 x 0.84 = 56.4, RY = 3.2 x 284.4 / 288 = 3.16;
        // 1.732 x 60 x 100 x (3.16 x 0.30 + 0.09 x 0.95) / 3800 = 2.734737 x 1.0335
        // (the running 0.85 / 0.5268 gave 7.48)
        {"4.1 al factor de potencia del arranque", SEC_41, IA, CA3C, 6, 1.732f, 2.826351f},
        // single-phase: 2 x 60 x 100 / 3800 = 3.157895, x 1.0335
        {"4.1 bifilar", SEC_41, IA, CA2C, 6, 2.0f, 3.263684f},
        // service drops and cords: the general row, 2.734737 x (3.2 x 0.30 + 0.09 x 0.95)
        {"4.3", SEC_43, IA, CA3C, 6, 1.732f, 2.859167f},
        {"4.14", SEC_414, IM, CA3C, 6, 1.732f, 2.859167f},
        // the tabulated drop of two conductors: 6 / 2 x 0.866 x 60 x 100 / 3800
        {"4.6 tabulada dos conductores", SEC_46, II, CA3C, 6, 0.866f, 4.102105f, 2},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, "CU3", k.instalacion, k.alimentacion);
        Cls_Calc& c = *calc_;
        c.put_VIAR(6);
        c.put_I(10);
        c.put_NCSL(k.conductores);
        ASSERT_TRUE(Crit::preparar(c)) << k.nombre;
        EXPECT_NEAR(Crit::du(c, k.seccion, k.K, true), k.duac, 4e-6) << k.nombre;
    }
}

// The constant each walk takes, by calculation number and supply, and the
// drop it gives on the 6 mm2 row (R 3.2, X 0.09, tabulated 6, 50 A) for
// 20 A and a start of 6 x 20 = 120 A over 100 m at 380 V:
//   three-phase, general: (3.2 x 0.85 + 0.09 x 0.5268) x 1.732 x 20 x 100 / 3800 = 2.522713;
//     start: 1.732 x 120 x 100 x (3.2 x 0.30 + 0.09 x 0.95) / 3800 = 5.718335
//   4.1 (IEAR 20 A of 50 A: TY 56.4, RY 3.16): (3.16 x 0.85 + 0.09 x 0.5268) x 1.732 x 2000 / 3800
//     = 2.491719; start 1.732 x 120 x 100 x (3.16 x 0.30 + 0.09 x 0.95) / 3800 = 5.652702
//   4.2 tabulated: 6 x 1.732 x 2000 / 3800 = 5.469474, start 32.81684
//   4.6 tabulated: 6 x 0.866 x 2000 / 3800 = 2.734737, start 16.40842
//   direct current, out and back through R: 2 x 20 x 100 x 3.2 / 3800 = 3.368421, start
//     2 x 120 x 100 x 3.2 / 3800 = 20.21053; 4.1 with RY 3.16: 3.326316 and 19.95790
//   single-phase 4.1: (3.16 x 0.85 + 0.09 x 0.5268) x 2 x 2000 / 3800 = 2.877274,
//     start 2 x 120 x 100 x 1.0335 / 3800 = 6.527368
// A skipped check keeps the constant 0 (and a row drop of 0).
TEST_F(CriteriosTest, ConstantAndDropOfEveryCalculationNumber) {
    struct Caso {
        std::int32_t tipo;
        std::int32_t alimentacion;
        float K, du, Karranque, duac;
    };
    constexpr float kGeneral = 2.522713f, kArranque = 5.718335f, kContinua = 3.368421f, kContinuaArranque = 20.21053f;
    const Caso casos[] = {
        // Three-phase: as before.
        {SEC_41, CA3C, 1.732f, 2.491719f, 1.732f, 5.652702f},
        {SEC_42, CA3C, 1.732f, 5.469474f, 1.732f, 32.81684f},
        {SEC_43, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_44, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_45, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_46, CA3C, 0.866f, 2.734737f, 0.866f, 16.40842f},
        {SEC_47, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_49, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_410, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_411, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_412, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_414, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_211, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_212, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_213, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_214, CA3C, 0, 0, 0, 0},
        {SEC_215, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        {SEC_216, CA3C, 1.732f, kGeneral, 1.732f, kArranque},
        // Direct current: K = 2 and the resistance alone, steady and start.
        {SEC_41, CC2C, 2.0f, 3.326316f, 2.0f, 19.95790f},
        {SEC_42, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_43, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_44, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_45, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_46, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_47, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_49, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_410, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_411, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_412, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_414, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_211, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_212, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_213, CC2C, 0, 0, 0, 0},
        {SEC_214, CC2C, 0, 0, 0, 0},
        {SEC_215, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        {SEC_216, CC2C, 2.0f, kContinua, 2.0f, kContinuaArranque},
        // Single-phase on the bundle: out and back.
        {SEC_41, CA2C, 2.0f, 2.877274f, 2.0f, 6.527368f},
    };
    for (const Caso& k : casos) {
        // Direct current ignores whatever power factor the screen sent.
        const std::vector<double> factores =
            k.alimentacion == CC2C ? std::vector<double>{0, 85, 100} : std::vector<double>{85};
        for (double fp : factores) {
            SCOPED_TRACE(std::to_string(k.tipo) + " / " + std::to_string(k.alimentacion) + " / FP " +
                         std::to_string(fp));
            circuito(k.tipo, "CU3", IE, k.alimentacion);
            Cls_Calc& c = *calc_;
            c.put_FP(fp);
            c.put_MotorElectrico(SI), c.put_VIAR(6), c.put_DUAR(100);
            ASSERT_TRUE(Crit::preparar(c));
            Crit::setSEN(c, 2.5f);
            ASSERT_TRUE(Crit::caida(c));
            ASSERT_TRUE(Crit::arranque(c));
            EXPECT_FLOAT_EQ(Crit::constanteDU(c), k.K);
            EXPECT_FLOAT_EQ(Crit::constanteDUAC(c), k.Karranque);
            EXPECT_NEAR(Crit::du(c, 6, Crit::constanteDU(c)), k.du, 1e-5f * k.du + 1e-7f);
            EXPECT_NEAR(Crit::du(c, 6, Crit::constanteDUAC(c), true), k.duac, 1e-5f * k.duac + 1e-7f);
            EXPECT_TRUE(mensajes.empty());
        }
    }
}

// The n conductors of a phase share its current: the phase takes the row's
// own reactance divided by n, and the trace names the row's own section
// (rows 2.5: 0.100, 4: 0.095, 10: 0.085, 25: 0.078, 50: 0.077).
TEST_F(CriteriosTest, ReactanceOfParallelConductors) {
    struct Caso {
        float seccion;
        std::int16_t n;
        float reactancia;
        std::string linea;  // empty: no line
    };
    const Caso casos[] = {
        {25, 2, 0.039f, "Reactancia Modificada por 2 Subconductores --> Reactancia = 0,039 - Sección 25\r"},
        {4, 4, 0.02375f, "Reactancia Modificada por 4 Subconductores --> Reactancia = 0,02375 - Sección 4\r"},
        // 0.085 / 3 = 0.028333..., written with seven digits
        {10, 3, 0.085f / 3, "Reactancia Modificada por 3 Subconductores --> Reactancia = 0,02833333 - Sección 10\r"},
        // the largest section, where n x s has no row of its own
        {50, 3, 0.077f / 3, "Reactancia Modificada por 3 Subconductores --> Reactancia = 0,02566667 - Sección 50\r"},
        // one conductor: the row's reactance as it stands, no line
        {2.5f, 1, 0.100f, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.seccion) + " x " + std::to_string(k.n));
        circuito(SEC_44, "CU3", IE, CA3C);
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        ASSERT_TRUE(Crit::preparar(c));
        ASSERT_FALSE(Crit::bloque(c).empty());
        const std::string antes = Crit::bloque(c);
        EXPECT_FLOAT_EQ(Crit::reactancia(c, k.seccion, k.n), k.reactancia);
        const std::string& bloque = Crit::bloque(c);
        ASSERT_GE(bloque.size(), antes.size());
        const std::string nuevas = bloque.substr(antes.size());
        if (k.linea.empty()) {
            EXPECT_EQ(nuevas, "");
        } else {
            ASSERT_GE(nuevas.size(), k.linea.size());
            EXPECT_EQ(nuevas.substr(nuevas.size() - k.linea.size()), k.linea);
        }
    }
}

TEST_F(CriteriosTest, TheDropInServiceRaisesTheSection) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::int32_t instalacion;
        std::int32_t alimentacion;
        std::function<void(Cls_Calc&)> datos;
        float K;
        float seccion;
        std::string resultado;
        std::int32_t codigo;
    };
    // Two conductors, 19 A, 100 m, 380 V, unity power factor: DU equals R.
    auto igual = [](float dul) { return [dul](Cls_Calc& c) { c.put_I(19), c.put_FP(100), c.put_DUL(dul); }; };
    const Caso casos[] = {
        {"DU igual a DUL pasa", SEC_44, IE, CA2C, igual(3.2f), 2.0f, 6, "Caída de Tensión", 0},
        {"DU apenas mayor", SEC_44, IE, CA2C, igual(3.19f), 2.0f, 10, "Caída de Tensión", 0},
        // 2.5: 6.25, 4: 3.92, 6: 2.52 percent
        {"trifásica", SEC_44, IE, CA3C, [](Cls_Calc& c) { c.put_DUL(3); }, 1.732f, 6, "Caída de Tensión", 0},
        {"la sección térmica ya cumple", SEC_44, IE, CA3C, [](Cls_Calc& c) { c.put_DUL(7); }, 1.732f, 2.5f,
         "Intensidad", 0},
        // tabulated: 4: 9 x 0.4558 = 4.10; 6: 2.73
        {"4.6 tabulada", SEC_46, II, CA3C, [](Cls_Calc& c) { c.put_DUL(3); }, 0.866f, 6, "Caída de Tensión", 0},
        // two conductors of 10 A each: 2.5 mm2 carries them; the tabulated
        // drop of one conductor halved, 0.866 x 20 x 100 / 3800 = 0.4557895 x:
        // 2.5: 14 -> 3.19 % > 3, 4: 9 -> 2.05 % (whole, 4.10 % and 6 mm2)
        {"4.6 tabulada dos conductores", SEC_46, II, CA3C, [](Cls_Calc& c) { c.put_DUL(3), c.put_NCSL(2); }, 0.866f, 4,
         "Caída de Tensión", 0},
        // cords check the drop on every supply: as the three-phase row above
        {"4.14 trifásica", SEC_414, IM, CA3C, [](Cls_Calc& c) { c.put_DUL(3); }, 1.732f, 6, "Caída de Tensión", 0},
        {"4.14 continua", SEC_414, IM, CC2C, [](Cls_Calc& c) { c.put_DUL(3.4f); }, 2.0f, 6, "Caída de Tensión", 0},
        {"21.3 bifilar no se verifica", SEC_213, IA, CA2C, [](Cls_Calc& c) { c.put_DUL(0); }, 0.0f, 2.5f, "Intensidad",
         0},
        {"21.3 trifásica", SEC_213, IA, CA3C, [](Cls_Calc& c) { c.put_DUL(3); }, 1.732f, 6, "Caída de Tensión", 0},
        // 21.4 never checks the drop
        {"21.4 trifásica", SEC_214, IA, CA3C, [](Cls_Calc& c) { c.put_DUL(0); }, 0.0f, 2.5f, "Intensidad", 0},
        {"21.4 bifilar", SEC_214, IA, CA2C, [](Cls_Calc& c) { c.put_DUL(0); }, 0.0f, 2.5f, "Intensidad", 0},
        {"21.4 tetrafilar", SEC_214, IA, CA4C, [](Cls_Calc& c) { c.put_DUL(0); }, 0.0f, 2.5f, "Intensidad", 0},
        {"21.4 continua", SEC_214, IA, CC2C, [](Cls_Calc& c) { c.put_DUL(0); }, 0.0f, 2.5f, "Intensidad", 0},
        {"ninguna sección", SEC_44, IE, CA3C, [](Cls_Calc& c) { c.put_DUL(0.1f); }, 1.732f, 0, "Intensidad", 6},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, k.tipo == SEC_213 || k.tipo == SEC_214 ? "MT3" : "CU3", k.instalacion, k.alimentacion);
        Cls_Calc& c = *calc_;
        k.datos(c);
        ASSERT_TRUE(Crit::preparar(c)) << k.nombre;
        ASSERT_TRUE(Crit::capacidad(c)) << k.nombre;
        ASSERT_EQ(Crit::SEN(c), 2.5f) << k.nombre;
        EXPECT_EQ(Crit::caida(c), k.codigo == 0) << k.nombre;
        EXPECT_EQ(c.get_CodError(), k.codigo) << k.nombre << ": " << c.get_DescripError();
        EXPECT_FLOAT_EQ(Crit::constanteDU(c), k.K) << k.nombre;
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), k.resultado) << k.nombre;
        if (k.codigo == 0) {
            EXPECT_EQ(Crit::seccionResultado(c), k.seccion) << k.nombre;
        }
    }
}

TEST_F(CriteriosTest, SkippedDropChecksSayWhyInTheTrace) {
    struct Caso {
        std::int32_t tipo;
        std::int32_t alimentacion;
        std::string linea;
    };
    const Caso casos[] = {
        {SEC_213, CA2C, "Tipo de Alimentacion distinto de CA3C - No calcula Caída de Tensión"},
        {SEC_214, CA4C, "Tipo de Alimentacion distinto de CA3C - No calcula Caída de Tensión"},
        {SEC_214, CA3C, "Cálculo 21.4 - No calcula Caída de Tensión"},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, "MT3", IA, k.alimentacion);
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c));
        ASSERT_TRUE(Crit::caida(c));
        const std::string bloque = subrayado("Calculando CAIDA DE TENSION", 2) + k.linea + "\r\r";
        EXPECT_EQ(Crit::bloque(c), bloque) << k.tipo;
        const std::string& texto = Crit::texto(c);
        EXPECT_EQ(texto.substr(texto.size() - bloque.size()), bloque) << k.tipo;
    }
}

TEST_F(CriteriosTest, TheDropTraceShowsEveryRowWithItsFormula) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_NCSL(2);
    c.put_DUL(3.1f);
    ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c));
    ASSERT_TRUE(Crit::caida(c));
    // Each row's R and X halved, 1.732 x 20 x 100 / 3800 = 0.9115789:
    // 2.5: R 4, X 0.05; DU = (4 x 0.85 + 0.05 x 0.5267827) x 0.9115789 = 3.123379 > 3.1
    // 4: R 2.5, X 0.0475; DU = (2.5 x 0.85 + 0.0475 x 0.5267827) x 0.9115789 = 1.959915
    const std::string esperado =
        subrayado("Calculando CAIDA DE TENSION", 2) +
        "Query DB     --> SELECT IdSeccion AS Seccion_Id,Resistencia,IIF(ISNULL(CaidaTension),0,CaidaTension) AS "
        "Caida_Tension,IIF(ISNULL(Reactancia),0,Reactancia) AS Reactancia,IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS "
        "Corriente_Admisible FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU3' AND IdInstalacion = 'IE' AND "
        "IdAlimentacion = 'CA3C' AND RIGHT(IdUtilizacion,1) = 'X' AND IdFormaAgr = 0 AND IdSeccion >= 2.5 ORDER BY "
        "IdSeccion\r"
        "Constante DU --> 1,732\r"
        "SEFI         --> 0,5267827\r"
        "DUL          --> 3,1\r"
        "Calcula DU para SEN 2,5\r"
        "Resistencia Modificada por 2 Subconductores --> Resistencia = 8 1/R = 1 / (2 * (1 / 8)) = 4\r"
        "Reactancia Modificada por 2 Subconductores --> Reactancia = 0,05 - Sección 2,5\r"
        "DU = 1,732 * I * LCON * (R * (FP / 100) + X * SEFI) / (10 * UA) --> I = 20 LCON = 100 R = 4 FP = 85 "
        "X = 0,05 SEFI = 0,5267827 UA = 380 DU = 3,123379\r"
        "?? DU <= DUL --> DU = 3,123379 DUL = 3,1 Resultado:  Sección 2,5 No cumple la condición\r"
        "Calcula DU para SEN 4\r"
        "Resistencia Modificada por 2 Subconductores --> Resistencia = 5 1/R = 1 / (2 * (1 / 5)) = 2,5\r"
        "Reactancia Modificada por 2 Subconductores --> Reactancia = 0,0475 - Sección 4\r"
        "DU = 1,732 * I * LCON * (R * (FP / 100) + X * SEFI) / (10 * UA) --> I = 20 LCON = 100 R = 2,5 FP = 85 "
        "X = 0,0475 SEFI = 0,5267827 UA = 380 DU = 1,959915\r";
    const std::string& bloque = Crit::bloque(c);
    EXPECT_EQ(bloque.substr(0, esperado.size()), esperado);
    const std::string fin = " OK Elige Sección --> 4 (SEN)\r";
    EXPECT_EQ(bloque.substr(bloque.size() - fin.size()), fin);
    const std::string& texto = Crit::texto(c);
    EXPECT_EQ(texto.substr(texto.size() - bloque.size() - 1), bloque + "\r");
}

TEST_F(CriteriosTest, TheConductorTemperatureLinesOfCalculation41) {
    circuito(SEC_41, "CU3", IA, CA3C);
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_IEAR(50);
    ASSERT_TRUE(Crit::preparar(c));
    Crit::du(c, 6, 1.732f);
    const std::string lineas =
        "TY = 90 - 40 * (1 - (IEAR / IACSN) ^ 2) --> IEAR = 50 IACSN = 50 TY = 90\r"
        "RY = R * (228 + TY) / 288 --> R = 3,2 RY = 3,533333\r"
        "DU = 1,732 * I * LCON * (RY * (FP / 100) + X * SEFI) / (10 * UA) --> I = 20 LCON = 100 FP = 85 X = 0,09 "
        "SEFI = 0,5267827 UA = 380 DU = 2,780994\r";
    const std::string& bloque = Crit::bloque(c);
    ASSERT_GE(bloque.size(), lineas.size());
    EXPECT_EQ(bloque.substr(bloque.size() - lineas.size()), lineas);
}

// Direct current writes the resistance alone, each value under one name: the
// general row's R, and the bundle's RY (IEAR 20 A of 50 A: TY = 90 - 40 x
// (1 - 0.4^2) = 56.4, RY = 3.2 x (228 + 56.4) / 288 = 3.16) under RY, the
// line above keeping R for the row's own 3.2. I = 10 A, a start of 6 x 10 A.
TEST_F(CriteriosTest, TheDirectCurrentTraceWritesTheResistanceAlone) {
    struct Caso {
        std::int32_t tipo;
        bool arranque;
        float K;
        std::string lineas;
    };
    const std::string ry = "RY = R * (228 + TY) / 288 --> R = 3,2 RY = 3,16\r";
    const Caso casos[] = {
        // 2 x 10 x 100 x 3.2 / 3800
        {SEC_44, false, 2.0f,
         "DU = 2 * I * LCON * R / (10 * UA) --> I = 10 LCON = 100 R = 3,2 UA = 380 DU = 1,684211\r"},
        // 2 x 10 x 100 x 3.16 / 3800 = 1.6631579
        {SEC_41, false, 2.0f,
         ry + "DU = 2 * I * LCON * RY / (10 * UA) --> I = 10 LCON = 100 RY = 3,16 UA = 380 DU = 1,663158\r"},
        // 2 x 60 x 100 x 3.16 / 3800 = 9.9789474, with RY held in single
        // precision (3.1600001): 9.9789477, written 9,978948
        {SEC_41, true, 2.0f,
         ry + "DUAC = 2 * IARR * LCON * RY / (10 * UA) --> IARR = 60 LCON = 100 RY = 3,16 UA = 380 DUAC = 9,978948\r"},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, "CU3", IA, CC2C);
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        c.put_I(10), c.put_VIAR(6);
        ASSERT_TRUE(Crit::preparar(c));
        Crit::du(c, 6, k.K, k.arranque);
        const std::string& bloque = Crit::bloque(c);
        ASSERT_GE(bloque.size(), k.lineas.size());
        EXPECT_EQ(bloque.substr(bloque.size() - k.lineas.size()), k.lineas)
            << k.tipo << (k.arranque ? " arranque" : "");
    }
}

// The trace writes the figures the drops use and no other: a tabulated drop
// divided among the conductors of a phase (neither R nor X divided, as that
// drop uses neither), the bundle's start at the start's power factor, a
// cord's drop on an alternating supply, direct current's resistance without
// a reactance. 20 A (a start of 6 x 10 A where the case says so), 100 m,
// 380 V, the 6 mm2 row (R 3.2, X 0.09, tabulated 6).
TEST_F(CriteriosTest, TheTraceWritesTheFiguresTheDropsUse) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::int32_t instalacion;
        std::int16_t conductores;
        bool arranque;
        float K;
        std::string lineas;
        std::int32_t alimentacion = CA3C;
    };
    const std::string mitades = "Caída de Tensión Modificada por 2 Subconductores --> DUTSE = 6 DUTSE / 2 = 3\r";
    const Caso casos[] = {
        // 3 x 0.866 x 20 x 100 / 3800
        {"4.6 dos conductores", SEC_46, II, 2, false, 0.866f,
         mitades + "DU = 0,866 * I * LCON * DUTSE / (10 * UA) --> I = 20 LCON = 100 DUTSE = 3 UA = 380 "
                   "DU = 1,367368\r"},
        // 3 x 0.866 x 60 x 100 / 3800
        {"4.6 dos conductores, arranque", SEC_46, II, 2, true, 0.866f,
         mitades + "DUAC = 0,866 * IARR * LCON * DU / (10 * UA) --> IARR = 60 LCON = 100 DU = 3 UA = 380 "
                   "DUAC = 4,102105\r"},
        // IEAR 20 A of 50 A: TY 56.4, RY 3.16;
        // 1.732 x 60 x 100 x (3.16 x 0.30 + 0.09 x 0.95) / 3800
        {"4.1 arranque", SEC_41, IA, 1, true, 1.732f,
         "TY = 90 - 40 * (1 - (IEAR / IACSN) ^ 2) --> IEAR = 20 IACSN = 50 TY = 56,4\r"
         "RY = R * (228 + TY) / 288 --> R = 3,2 RY = 3,16\r"
         "DUAC = 1,732 * IARR * LCON * (RY * 0.30 + X * 0.95) / (10 * UA) --> IARR = 60 LCON = 100 RY = 3,16 "
         "X = 0,09 UA = 380 DUAC = 2,826351\r"},
        // two bundles a phase, IEAR 20 A: 10 A each of 50 A, TY = 90 - 40 x
        // (1 - 0.2^2) = 51.6, RY = 1.6 x 279.6 / 288 = 1.553333;
        // (1.553333 x 0.85 + 0.045 x 0.5267827) x 1.732 x 20 x 100 / 3800 =
        // 1.344039 x 0.911579 = 1.225197
        {"4.1 dos conductores", SEC_41, IA, 2, false, 1.732f,
         "Resistencia Modificada por 2 Subconductores --> Resistencia = 3,2 1/R = 1 / (2 * (1 / 3,2)) = 1,6\r"
         "Reactancia Modificada por 2 Subconductores --> Reactancia = 0,045 - Sección 6\r"
         "TY = 90 - 40 * (1 - ((IEAR / NCSL) / IACSN) ^ 2) --> IEAR = 20 NCSL = 2 IACSN = 50 TY = 51,6\r"
         "RY = R * (228 + TY) / 288 --> R = 1,6 RY = 1,553333\r"
         "DU = 1,732 * I * LCON * (RY * (FP / 100) + X * SEFI) / (10 * UA) --> I = 20 LCON = 100 FP = 85 "
         "X = 0,045 SEFI = 0,5267827 UA = 380 DU = 1,225197\r"},
        // (3.2 x 0.85 + 0.09 x 0.5267827) x 1.732 x 20 x 100 / 3800
        {"4.14 trifásica", SEC_414, IM, 1, false, 1.732f,
         "DU = 1,732 * I * LCON * (R * (FP / 100) + X * SEFI) / (10 * UA) --> I = 20 LCON = 100 R = 3,2 FP = 85 "
         "X = 0,09 SEFI = 0,5267827 UA = 380 DU = 2,522713\r"},
        // direct current on a tabulated calculation: R 3.2 / 2 = 1.6,
        // 2 x 20 x 100 x 1.6 / 3800 = 1.6842105
        {"4.6 continua dos conductores", SEC_46, II, 2, false, 2.0f,
         "Resistencia Modificada por 2 Subconductores --> Resistencia = 3,2 1/R = 1 / (2 * (1 / 3,2)) = 1,6\r"
         "DU = 2 * I * LCON * R / (10 * UA) --> I = 20 LCON = 100 R = 1,6 UA = 380 DU = 1,684211\r",
         CC2C},
    };
    // The lines that report a figure divided among parallel conductors.
    auto divisiones = [](const std::string& texto) {
        std::size_t n = 0;
        for (std::size_t p = texto.find("Modificada por"); p != std::string::npos;
             p = texto.find("Modificada por", p + 1))
            ++n;
        return n;
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        circuito(k.tipo, "CU3", k.instalacion, k.alimentacion);
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        c.put_NCSL(k.conductores);
        if (k.arranque) c.put_I(10), c.put_VIAR(6);
        ASSERT_TRUE(Crit::preparar(c));
        Crit::du(c, 6, k.K, k.arranque);
        const std::string& bloque = Crit::bloque(c);
        ASSERT_GE(bloque.size(), k.lineas.size());
        EXPECT_EQ(bloque.substr(bloque.size() - k.lineas.size()), k.lineas);
        EXPECT_EQ(divisiones(bloque), divisiones(k.lineas)) << bloque;
    }

    // A cord on an alternating supply now checks its drop: no skip line,
    // the constant of the three-phase supply.
    circuito(SEC_414, "CU3", IM, CA3C);
    calc_->put_DebugFile(SI);
    ASSERT_TRUE(Crit::preparar(*calc_) && Crit::capacidad(*calc_) && Crit::caida(*calc_));
    const std::string& bloque = Crit::bloque(*calc_);
    EXPECT_EQ(bloque.find("No calcula"), std::string::npos);
    EXPECT_NE(bloque.find("Constante DU --> 1,732\r"), std::string::npos);
}

TEST_F(CriteriosTest, DropFailures) {
    struct Caso {
        const char* nombre;
        std::function<void(Cls_Calc&)> datos;
        std::string sql;  // run on the database first
        std::int32_t codigo;
        std::string texto;
    };
    const Caso casos[] = {
        {"ninguna sección", [](Cls_Calc& c) { c.put_DUL(0.1f); }, "", 6,
         seccionInsuficiente("caída de tensión maxima esperada", "1 conductor")},
        {"ninguna sección con dos conductores", [](Cls_Calc& c) { c.put_DUL(0.1f), c.put_NCSL(2); }, "", 6,
         seccionInsuficiente("caída de tensión maxima esperada", "2 conductores")},
        // A drop that cannot be computed never passes.
        {"resistencia vacía", [](Cls_Calc&) {},
         "UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = NULL WHERE IdCable = 'CU3' AND IdSeccion = 2.5", 1002,
         "Ha ocurrido un error inesperado durante el cálculo: Uso no válido de Null."},
        {"resistencia cero con dos conductores", [](Cls_Calc& c) { c.put_NCSL(2), c.put_Cable("AL3"); },
         "UPDATE CORRIENTES_ADMISIBLES_NEW SET Resistencia = 0 WHERE IdCable = 'AL3' AND IdSeccion = 2.5", 1002,
         "Ha ocurrido un error inesperado durante el cálculo: División por cero."},
        {"tensión cero", [](Cls_Calc& c) { c.put_UA(0), c.put_Cable("MT3"); }, "", 1002,
         "Ha ocurrido un error inesperado durante el cálculo: División por cero."},
    };
    // Each case that changes the catalogue does so on a cable of its own.
    for (const Caso& k : casos) {
        if (!k.sql.empty()) ejecutar(k.sql);
        circuito(SEC_44, "CU3", IE, CA3C);
        Cls_Calc& c = *calc_;
        k.datos(c);
        c.CalcularSecciones();
        EXPECT_EQ(c.get_CodError(), k.codigo) << k.nombre;
        EXPECT_EQ(c.get_DescripError(), k.texto) << k.nombre;
        EXPECT_FALSE(c.get_Resultado()) << k.nombre;
        EXPECT_EQ(c.get_LengthCollection(), 0) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), "Intensidad") << k.nombre;
        if (k.codigo == 1002) {
            // The notification shows the description the error text ends with.
            const std::string prefijo = "Ha ocurrido un error inesperado durante el cálculo: ";
            const std::string descripcion = k.texto.substr(prefijo.size(), k.texto.size() - prefijo.size() - 1);
            ASSERT_EQ(mensajes.size(), 1u) << k.nombre;
            EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"" + descripcion + "\".") << k.nombre;
        } else {
            EXPECT_TRUE(mensajes.empty()) << k.nombre;
        }
    }
}

TEST_F(CriteriosTest, ACalculation41RowWithoutCurrentFailsTheDrop) {
    // With no design current the capacity takes the row without a current,
    // and the conductor temperature has no value: 0 / 0.
    ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET CorrienteAdm = NULL WHERE IdSeccion = 2.5");
    circuito(SEC_41, "CU3", IA, CA3C);
    Cls_Calc& c = *calc_;
    c.put_IEAR(0);
    c.CalcularSecciones();
    EXPECT_EQ(c.get_CodError(), 1002);
    EXPECT_EQ(c.get_DescripError(), "Ha ocurrido un error inesperado durante el cálculo: Desbordamiento.");
    EXPECT_EQ(c.get_LengthCollection(), 0);
}

TEST_F(CriteriosTest, DropWithoutRowsOrDatabase) {
    // No rows from the section reached upwards.
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    ASSERT_TRUE(Crit::preparar(c));
    Crit::setSEN(c, 1000);
    EXPECT_FALSE(Crit::caida(c));
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(),
              "No existen valores de caída de tensión/resistencia/reactancia para el cable indicado en la base de "
              "datos.");

    // The motor start reports the same.
    circuito(SEC_44, "CU3", IE, CA3C);
    calc_->put_MotorElectrico(SI);
    ASSERT_TRUE(Crit::preparar(*calc_));
    Crit::setSEN(*calc_, 1000);
    EXPECT_FALSE(Crit::arranque(*calc_));
    EXPECT_EQ(calc_->get_CodError(), 0);
    EXPECT_EQ(calc_->get_DescripError(),
              "No existen valores de caída de tensión/resistencia/reactancia para el cable indicado en la base de "
              "datos.");

    // A query that fails: the capacity has run, then the column is gone.
    circuito(SEC_44, "CU3", IE, CA3C);
    calc_->put_DebugFile(SI);
    ASSERT_TRUE(Crit::preparar(*calc_) && Crit::capacidad(*calc_));
    ejecutar("ALTER TABLE CORRIENTES_ADMISIBLES_NEW RENAME COLUMN CaidaTension TO Caida");
    EXPECT_FALSE(Crit::caida(*calc_));
    EXPECT_EQ(calc_->get_CodError(), 1001);
    EXPECT_EQ(calc_->get_DescripError(), "Ha ocurrido un error al acceder a la Base de Datos.");
    EXPECT_EQ(Crit::bloque(*calc_), subrayado("Calculando CAIDA DE TENSION", 2) + "No Calcula la Caída de Tensión\r\r");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
    EXPECT_EQ(leerArchivo("ErrorDll.txt").find("SELECT IdSeccion AS Seccion_Id,Resistencia,"), 0u);
}

// --- motor start ---------------------------------------------------------------------------

TEST_F(CriteriosTest, TheStartDropRaisesTheSectionAndNamesIt) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::int32_t instalacion;
        std::int32_t alimentacion;
        std::function<void(Cls_Calc&)> datos;
        float K;
        float seccion;
        std::int32_t codigo;
        std::string resultado;  // the criterion named after the start
    };
    // 6 x 10 A; start drops 2.5: 6.82, 4: 4.35, 6: 2.86, 10: 1.86 percent.
    // A section the start raises is named after it; one it keeps keeps the
    // capacity's label.
    const std::string kArranque = "Caída de Tensión en el arranque";
    auto motor = [](float duar) {
        return [duar](Cls_Calc& c) {
            c.put_MotorElectrico(SI), c.put_VIAR(6), c.put_I(10), c.put_IEAR(10), c.put_DUAR(duar);
        };
    };
    const Caso casos[] = {
        {"4.4", SEC_44, IE, CA3C, motor(3), 1.732f, 6, 0, kArranque},
        {"4.4 ya cumple", SEC_44, IE, CA3C, motor(7), 1.732f, 2.5f, 0, "Intensidad"},
        {"21.3 trifásica", SEC_213, IA, CA3C, motor(3), 1.732f, 6, 0, kArranque},
        {"21.3 bifilar no se verifica", SEC_213, IA, CA2C, motor(0), 0, 2.5f, 0, "Intensidad"},
        // service drops and cords check the start as the general row does
        {"4.3", SEC_43, IA, CA3C, motor(3), 1.732f, 6, 0, kArranque},
        {"4.14", SEC_414, IM, CA3C, motor(3), 1.732f, 6, 0, kArranque},
        // a d.c. cord: R alone, 2 x 60 x 100 x R / 3800: 10 (R 2) 6.32 %, 16 (R 1.25) 3.95 %
        {"4.14 continua", SEC_414, IM, CC2C, motor(5), 2.0f, 16, 0, kArranque},
        {"21.4 no se verifica", SEC_214, IA, CA3C, motor(0), 0, 2.5f, 0, "Intensidad"},
        {"sin motor", SEC_44, IE, CA3C, [](Cls_Calc& c) { c.put_VIAR(6), c.put_I(10), c.put_DUAR(0); }, 0, 2.5f, 0,
         "Intensidad"},
        // 4.6 on two conductors, 2 x 19 A: the start drop equals the tabulated drop
        {"igualdad", SEC_46, II, CA2C,
         [](Cls_Calc& c) { c.put_MotorElectrico(SI), c.put_VIAR(2), c.put_I(19), c.put_IEAR(19), c.put_DUAR(6); }, 1.0f,
         6, 0, kArranque},
        // no section starts the motor: the run fails and the label stays
        {"ninguna sección", SEC_44, IE, CA3C, motor(0.01f), 1.732f, 0, 7, "Intensidad"},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, k.tipo >= SEC_211 && k.tipo <= SEC_216 ? "MT3" : "CU3", k.instalacion, k.alimentacion);
        Cls_Calc& c = *calc_;
        k.datos(c);
        ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c) && Crit::caida(c)) << k.nombre;
        ASSERT_EQ(Crit::SEN(c), 2.5f) << k.nombre;
        EXPECT_EQ(Crit::arranque(c), k.codigo == 0) << k.nombre;
        EXPECT_EQ(c.get_CodError(), k.codigo) << k.nombre;
        EXPECT_FLOAT_EQ(Crit::constanteDUAC(c), k.K) << k.nombre;
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), k.resultado) << k.nombre;
        if (k.codigo == 0) {
            EXPECT_EQ(Crit::seccionResultado(c), k.seccion) << k.nombre;
        } else {
            EXPECT_EQ(c.get_DescripError(),
                      seccionInsuficiente("caída de tensión máxima esperada durante el transitorio de arranque",
                                          "1 conductor"));
        }
    }
}

TEST_F(CriteriosTest, TheStartTraceShowsEveryRowTested) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_MotorElectrico(SI), c.put_VIAR(6), c.put_I(10), c.put_IEAR(10), c.put_DUAR(5);
    ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c) && Crit::caida(c));
    ASSERT_TRUE(Crit::arranque(c));
    const std::string esperado =
        subrayado("Calculando MOTOR ELECTRICO", 2) +
        "Query DB       --> SELECT IdSeccion AS Seccion_Id,Resistencia,IIF(ISNULL(CaidaTension),0,CaidaTension) AS "
        "Caida_Tension,IIF(ISNULL(Reactancia),0,Reactancia) AS Reactancia,IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS "
        "Corriente_Admisible FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU3' AND IdInstalacion = 'IE' AND "
        "IdAlimentacion = 'CA3C' AND RIGHT(IdUtilizacion,1) = 'X' AND IdFormaAgr = 0 AND IdSeccion >= 2.5 ORDER BY "
        "IdSeccion\r"
        "Constante DUAC --> 1,732\r"
        "Calcula DUAC para SEN 2,5\r"
        "DUAC = 1,732 * IARR * LCON * (R * 0.30 + X * 0.95) / (10 * UA) --> IARR = 60 LCON = 100 R = 8 X = 0,1 "
        "UA = 380 DUAC = 6,823168\r"
        "?? DUAC <= DUAR --> DUAC = 6,823168 DUAR = 5 Resultado:  Sección 2,5 No cumple la condición\r"
        "Calcula DUAC para SEN 4\r"
        "DUAC = 1,732 * IARR * LCON * (R * 0.30 + X * 0.95) / (10 * UA) --> IARR = 60 LCON = 100 R = 5 X = 0,095 "
        "UA = 380 DUAC = 4,348915\r"
        "?? DUAC <= DUAR --> DUAC = 4,348915 DUAR = 5 Resultado:  OK Elige Sección --> 4 (SEN)\r";
    EXPECT_EQ(Crit::bloque(c), esperado);
    const std::string& texto = Crit::texto(c);
    EXPECT_EQ(texto.substr(texto.size() - esperado.size() - 1), esperado + "\r");

    // A skipped start writes no block.
    circuito(SEC_213, "MT3", IA, CA2C);
    calc_->put_DebugFile(SI);
    calc_->put_MotorElectrico(SI), calc_->put_VIAR(6), calc_->put_DUAR(0);
    ASSERT_TRUE(Crit::preparar(*calc_) && Crit::capacidad(*calc_) && Crit::caida(*calc_));
    ASSERT_TRUE(Crit::arranque(*calc_));
    EXPECT_EQ(Crit::texto(*calc_).find("MOTOR ELECTRICO"), std::string::npos);
}
