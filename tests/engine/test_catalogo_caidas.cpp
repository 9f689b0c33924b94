// Voltage drops over the shipped catalogue, worked by hand from the
// catalogue's rows: a direct current goes out and back through the
// conductors' resistance (no reactance, no power factor), a single-phase
// current on the overhead bundle goes out and back too, conductors in
// parallel share both resistance and reactance, and a motor's start names the
// section it raises.
#include <string>

#include "EngineFixture.h"

namespace {

class CaidasCatalogoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(usarCatalogoEnviado());
    }
    Cls_Calc& c() { return *calc_; }

    // A circuit at 30 degrees (every factor 1) whose faults of 1 kA cleared
    // in 10 ms ask for less than 1 mm2: only the current and the drop size it.
    void circuito(std::int32_t tipo, const char* cable, std::int32_t alimentacion, std::int32_t instalacion,
                  const char* utilizacion, std::int32_t UA, float I, float LCON, float DUL) {
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(tipo);
        o.put_Cable(cable);
        o.put_Alimentacion(alimentacion);
        o.put_TipoInstalacion(instalacion);
        o.put_Utilizacion(utilizacion);
        o.put_UA(UA);
        o.put_FP(85);
        o.put_I(I);
        o.put_IEAR(I);
        o.put_TAMB(30);
        o.put_LCON(LCON);
        o.put_DUL(DUL);
        o.put_ICC(1);
        o.put_ICCN(1);
        o.put_TPRO(10);
    }

    // A motor starting at `viar` times the current whose start may drop
    // `duar` %.
    void motor(std::int16_t viar, float duar) {
        c().put_MotorElectrico(SI);
        c().put_VIAR(viar);
        c().put_DUAR(duar);
    }

    // The steady (or start) drop of the result row of `seccion` (-1 when
    // there is none).
    float caidaDe(float seccion, std::int32_t item = IT_CAIDA_TENSION_REGIMEN) {
        for (std::int16_t r = 1; r <= c().get_LengthCollection(); ++r)
            if (c().get_ItemCollectionSecciones(r, IT_SECCION_CE) == seccion)
                return c().get_ItemCollectionSecciones(r, item);
        return -1;
    }

    // The start drops of the rows of `anterior` and `seccion`.
    void arranques(float anterior, float arranqueAnterior, float seccion, float arranque) {
        EXPECT_NEAR(caidaDe(anterior, IT_CAIDA_TENSION_ARRANQUE), arranqueAnterior, 1e-4f);
        EXPECT_NEAR(caidaDe(seccion, IT_CAIDA_TENSION_ARRANQUE), arranque, 1e-4f);
    }
};

struct Esperado {
    float seccion;
    const char* criterio;
    float anterior, caidaAnterior;  // the next smaller section and its drop
    float caida;                    // the drop of the chosen section
};

void comprobar(Cls_Calc& o, const Esperado& e, float caidaAnterior, float caida) {
    ASSERT_EQ(o.get_DescripError(), "");
    EXPECT_TRUE(o.get_Resultado());
    EXPECT_EQ(o.get_SeccionIdeal(), e.seccion);
    EXPECT_EQ(o.get_ResultadoSeccion(), e.criterio);
    EXPECT_NEAR(caidaAnterior, e.caidaAnterior, 1e-4f);
    EXPECT_NEAR(caida, e.caida, 1e-4f);
}

}  // namespace

// 110 V d.c., 40 A, 19 m, Cu XLPE two-core on an unperforated tray (ORQ2C,
// method C: 4 mm2 45 A), a 3 % limit. DU = 2 x 40 x 19 x R / (10 x 110):
// 10 mm2 (R 2.333) 3.2238 %, 16 mm2 (R 1.466) 2.0257 %: 16 mm2. The power
// factor the disabled box holds (0, 85 or 100) plays no part: with R x 0.85
// + X x SEFI the circuit came out 10 mm2 at 2.80 %, and with 0 every drop
// was 0 and it stayed at 4 mm2.
TEST_F(CaidasCatalogoTest, DirectCurrentOnATrayDropsThroughTheResistanceAlone) {
    for (double fp : {0.0, 85.0, 100.0}) {
        SCOPED_TRACE(fp);
        circuito(SEC_49, "ORQ2C", CC2C, II, "C", 110, 40, 19, 3);
        c().put_FP(fp);
        c().CalcularSecciones();
        comprobar(c(), {16, "Caída de Tensión", 10, 3.223782f, 2.025745f}, caidaDe(10), caidaDe(16));
    }
}

// 220 V d.c., 25 A, 22 m, Cu PVC two-core in conduit (KLDQ2C, method A:
// 2.5 mm2 23 A, 4 mm2 30 A), a 3 % limit. The catalogue's 5.516 ohm/km is
// already the resistance at 70 degrees: DU = 2 x 25 x 22 x 5.516 / 2200 =
// 2.758 %, so 4 mm2 holds (a further rise of 1.195 gave 3.30 % and 6 mm2).
TEST_F(CaidasCatalogoTest, DirectCurrentOnTheTabulatedCalculationTakesTheResistanceAsItIs) {
    circuito(SEC_46, "KLDQ2C", CC2C, II, "A", 220, 25, 22, 3);
    c().CalcularSecciones();
    // 6 mm2: 2 x 25 x 22 x 3.685 / 2200 = 1.8425 %.
    comprobar(c(), {4, "Intensidad", 6, 1.8425f, 2.758f}, caidaDe(6), caidaDe(4));
}

// The overhead bundle PEE3X (4.1), the conductor brought to temperature by
// TY = 90 - 40 (1 - (IEAR / IACSN)^2) and RY = R (228 + TY) / 288.
//
// Single-phase 230 V, 60 A, cos 0.90 (sine 0.43589), 60 m, a 4 % limit:
//   25 mm2 (R 1.394, 112 A): TY 61.48, RY 1.40116;
//     DU = (1.40116 x 0.9 + 0.08 x 0.43589) x 2 x 60 x 60 / 2300 = 4.0568 % > 4
//     (with the three-phase 1.732 it read 3.51 % and passed);
//   35 mm2 (R 1.008, 138 A): TY 57.56, RY 0.99947; DU = 2.9250 %: 35 mm2.
// 110 V d.c., 40 A, 55 m, a 5 % limit: DU = 2 x 40 x 55 x RY / 1100:
//   25 mm2: TY 55.10, RY 1.37029, 5.4812 % > 5 (it read 4.18 % with
//     1.732 x (RY x 0.85 + X x SEFI));
//   35 mm2: TY 53.36, RY 0.98476, 3.9390 %: 35 mm2.
TEST_F(CaidasCatalogoTest, TheOverheadBundleOnTwoConductors) {
    struct Caso {
        const char* nombre;
        std::int32_t alimentacion;
        std::int32_t UA;
        float I, LCON, DUL;
        double fp;
        Esperado e;
    };
    const Caso casos[] = {
        {"monofásica", CA2C, 230, 60, 60, 4, 90, {35, "Caída de Tensión", 25, 4.056783f, 2.925046f}},
        {"continua", CC2C, 110, 40, 55, 5, 85, {35, "Caída de Tensión", 25, 5.481170f, 3.939049f}},
        {"continua con FP 0", CC2C, 110, 40, 55, 5, 0, {35, "Caída de Tensión", 25, 5.481170f, 3.939049f}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        circuito(SEC_41, "PEE3X", k.alimentacion, IA, "K", k.UA, k.I, k.LCON, k.DUL);
        c().put_FP(k.fp);
        c().CalcularSecciones();
        comprobar(c(), k.e, caidaDe(25), caidaDe(35));
    }
}

// A d.c. motor of 40 A starting at 3 x 40 = 120 A on the tray circuit above,
// a 5 % start limit: the start meets the resistance alone,
// DUAC = 2 x 120 x 19 x R / 1100: 16 mm2 (R 1.466) 6.0772 % > 5, 25 mm2
// (R 0.927) 3.8428 %: 25 mm2. (R x 0.30 + X x 0.95) gave 2.14 % on 16 mm2.
// The steady drop raised 4 mm2 to 16 mm2 and the start raised it last, to
// 25 mm2: the criterion is the start's.
TEST_F(CaidasCatalogoTest, ADirectCurrentMotorStartsThroughTheResistanceAlone) {
    circuito(SEC_49, "ORQ2C", CC2C, II, "C", 110, 40, 19, 3);
    motor(3, 5);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_EQ(c().get_SeccionIdeal(), 25);
    EXPECT_EQ(c().get_ResultadoSeccion(), "Caída de Tensión en el arranque");
    arranques(16, 6.077236f, 25, 3.842836f);
}

// Conductors in parallel on a perforated tray (4.9, method E), three-phase,
// cos 0.85 (sine 0.5267827). The n conductors of a phase share its current,
// so the phase takes the catalogue row's R / n and X / n (IEC 60364-5-52,
// Annex G). DU = (R/n x 0.85 + X/n x 0.5267827) x 1.732 x I x L / (10 x UA);
// the start, (R/n x 0.30 + X/n x 0.95) x 1.732 x IARR x L / (10 x UA).
//
// Cu XLPE single-core in trefoil (ORQ1C), R and X by section: 35: 0.6682,
// 0.110; 50: 0.4935, 0.106; 70: 0.3417, 0.103; 95: 0.2461, 0.098; 120:
// 0.1951, 0.097; 150: 0.1581, 0.097; 185: 0.1264, 0.096; 240: 0.09614, 0.092;
// capacities 50: 207 A, 120: 383 A, 150: 444 A, 185: 510 A.
// Cu XLPE three-core (ORQ3C): 16: 1.466, 0.0805; 25: 0.927, 0.0808; 35:
// 0.6682, 0.0786; 50: 0.4935, 0.0751; 70: 0.3417, 0.0741; 95: 0.2461, 0.0725;
// capacities 16: 100 A, 50: 192 A, 70: 246 A.
//
// a) 400 V, 700 A, 2 single-core per phase, two circuits side by side
//    (0.88), 200 m, 5 %: 350 A a conductor, 120 mm2 337 A, 150 mm2 391 A.
//    1.732 x 700 x 200 / 4000 = 60.62:
//    150: (0.07905 x 0.85 + 0.0485 x 0.5267827) x 60.62 = 5.6220 % > 5;
//    185: (0.0632 x 0.85 + 0.048 x 0.5267827) x 60.62 = 4.7893 %: 2 x 185 mm2
//    (the reactance of the 370 mm2 row, 0.09, gave 6.13 %, and 2 x 300 mm2).
// b) 400 V, 1000 A, 3 single-core per phase, 150 m, 3 %: 333.3 A a
//    conductor, 120 mm2. 1.732 x 1000 x 150 / 4000 = 64.95:
//    185: (0.04213333 x 0.85 + 0.032 x 0.5267827) x 64.95 = 3.4209 % > 3;
//    240: (0.03204666 x 0.85 + 0.03066667 x 0.5267827) x 64.95 = 2.8185 %:
//    3 x 240 mm2 (with 0.09 for 720 mm2 not even 3 x 630 mm2 gave 3 %).
// c) 400 V, 400 A, 2 three-core cables, 150 m, 3.5 %: 200 A a cable, 70 mm2.
//    1.732 x 400 x 150 / 4000 = 25.98:
//    70: (0.17085 x 0.85 + 0.03705 x 0.5267827) x 25.98 = 4.2799 % > 3.5;
//    95: (0.12305 x 0.85 + 0.03625 x 0.5267827) x 25.98 = 3.2134 %: 2 x 95 mm2
//    (with 0.072 for 190 mm2: 3.70 %, and 2 x 120 mm2).
// d) A motor of 200 A on 2 three-core cables, start 6 x 200 = 1200 A, 100 m,
//    5 % / 8 %: 100 A a cable, 16 mm2. 1.732 x 200 x 100 / 4000 = 8.66:
//    16: (0.733 x 0.85 + 0.04025 x 0.5267827) x 8.66 = 5.5792 % > 5;
//    25: (0.4635 x 0.85 + 0.0404 x 0.5267827) x 8.66 = 3.5961 %.
//    Start, 1.732 x 1200 x 100 / 4000 = 51.96:
//    25: (0.4635 x 0.30 + 0.0404 x 0.95) x 51.96 = 9.2193 % > 8;
//    35: (0.3341 x 0.30 + 0.0393 x 0.95) x 51.96 = 7.1479 %: 2 x 35 mm2, by
//    the start (with 0.0741 for 70 mm2: 8.87 %, and 2 x 50 mm2).
// e) A motor of 600 A on 3 single-core per phase, start 6 x 600 = 3600 A,
//    50 m, 5 % / 5 %: 200 A a conductor, 50 mm2 (207 A), whose steady drop
//    (0.1645 x 0.85 + 0.03533333 x 0.5267827) x 12.99 = 2.0581 % passes.
//    Start, 1.732 x 3600 x 50 / 4000 = 77.94:
//    70: (0.1139 x 0.30 + 0.03433333 x 0.95) x 77.94 = 5.2054 % > 5;
//    95: (0.08203333 x 0.30 + 0.03266666 x 0.95) x 77.94 = 4.3368 %:
//    3 x 95 mm2, by the start (with 0.092 for 285 mm2: 8.73 %).
TEST_F(CaidasCatalogoTest, ParallelConductorsDivideTheReactanceAsTheResistance) {
    struct Caso {
        const char* nombre;
        const char* cable;
        float I, LCON, DUL;
        std::int16_t conductores;
        std::int16_t circuitos;  // side by side on the tray
        float viar, duar;        // 0: no motor
        Esperado e;
        float arranqueAnterior = 0, arranque = 0;  // start drops of the two rows
    };
    const Caso casos[] = {
        {"a) 2 unipolares", "ORQ1C", 700, 200, 5, 2, 2, 0, 0, {185, "Caída de Tensión", 150, 5.621987f, 4.789318f}},
        {"b) 3 unipolares", "ORQ1C", 1000, 150, 3, 3, 1, 0, 0, {240, "Caída de Tensión", 185, 3.420941f, 2.818462f}},
        {"c) 2 tripolares", "ORQ3C", 400, 150, 3.5f, 2, 1, 0, 0, {95, "Caída de Tensión", 70, 4.279940f, 3.213424f}},
        {"d) 2 tripolares, arranque",
         "ORQ3C",
         200,
         100,
         5,
         2,
         1,
         6,
         8,
         {35, "Caída de Tensión en el arranque", 25, 3.596126f, 2.638594f},
         9.219262f,
         7.147877f},
        {"e) 3 unipolares, arranque",
         "ORQ1C",
         600,
         50,
         5,
         3,
         1,
         6,
         5,
         {95, "Caída de Tensión en el arranque", 70, 1.492567f, 1.129306f},
         5.205353f,
         4.336841f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        circuito(SEC_49, k.cable, CA3C, II, "E", 400, k.I, k.LCON, k.DUL);
        c().put_NCSL(k.conductores);
        if (k.circuitos > 1) {
            c().put_TipoAgrupamiento(AI_04);  // single layer on a perforated tray
            c().put_AgrCircuitos(k.circuitos);
        }
        if (k.viar > 0) motor(k.viar, k.duar);
        c().CalcularSecciones();
        comprobar(c(), k.e, caidaDe(k.e.anterior), caidaDe(k.e.seccion));
        if (k.viar > 0) arranques(k.e.anterior, k.arranqueAnterior, k.e.seccion, k.arranque);
    }
    // The grouping of a): 510 A x 0.88 on the chosen row.
    circuito(SEC_49, "ORQ1C", CA3C, II, "E", 400, 700, 200, 5);
    c().put_NCSL(2);
    c().put_TipoAgrupamiento(AI_04);
    c().put_AgrCircuitos(2);
    c().CalcularSecciones();
    EXPECT_FLOAT_EQ(c().get_CorreccionPorAgrupamiento(), 0.88f);
    EXPECT_NEAR(c().get_ItemCollectionSecciones(3, IT_CORRIENTE_ADMISIBLE), 448.8f, 1e-3f);
}

// A 6.6 kV motor of 120 A on a Cu XLPE three-core cable in a gallery (21.1,
// BR6CI), cos 0.85, 1.5 km, starting at 5 x 120 = 600 A; faults of 1 kA in
// 10 ms. The gallery is rated 15 degrees above the 30 given (45 degrees,
// 0.87): 16 mm2 carries 109 x 0.87 = 95 A, 25 mm2 142 x 0.87 = 124 A.
// Rows 25: R 0.9271, X 0.135; 35: 0.6683, 0.131.
//   steady, 1.732 x 120 x 1500 / 66000 = 4.723636:
//     25: (0.9271 x 0.85 + 0.135 x 0.5267827) x 4.723636 = 4.0583 %;
//     35: (0.6683 x 0.85 + 0.131 x 0.5267827) x 4.723636 = 3.0093 %;
//   start, 1.732 x 600 x 1500 / 66000 = 23.61818:
//     25: (0.9271 x 0.30 + 0.135 x 0.95) x 23.61818 = 9.5980 %;
//     35: (0.6683 x 0.30 + 0.131 x 0.95) x 23.61818 = 7.6745 %.
// With 5 % / 8 % the current and the steady drop keep 25 mm2 and the start
// raises it to 35 mm2: the criterion is the start's. With 10 % the start
// passes on 25 mm2 and the current's criterion stays.
TEST_F(CaidasCatalogoTest, AMotorWhoseStartSetsTheSectionIsNamedAfterIt) {
    struct Caso {
        float duar;
        float seccion;
        const char* criterio;
    };
    const Caso casos[] = {
        {8, 35, "Caída de Tensión en el arranque"},
        {10, 25, "Intensidad"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.duar);
        circuito(SEC_211, "BR6CI", CA3C, IA, "A", 6600, 120, 1500, 5);
        motor(5, k.duar);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_SeccionIdeal(), k.seccion);
        EXPECT_EQ(c().get_ResultadoSeccion(), k.criterio);
        EXPECT_NEAR(caidaDe(25, IT_CORRIENTE_ADMISIBLE), 123.54f, 1e-3f);
        EXPECT_NEAR(caidaDe(25), 4.058315f, 1e-4f);
        EXPECT_NEAR(caidaDe(35), 3.009256f, 1e-4f);
        arranques(25, 9.597957f, 35, 7.674492f);
    }
}

// The tabulated drop of 4.6 (conduits in a building) is the loop impedance of
// one conductor carrying the whole phase current; n conductors in parallel
// each carry 1 / n of it, so the phase takes the row's figure / n, steady and
// at start. Cu XLPE single-core (ORQ1C), method A, three-phase 400 V, 700 A,
// 100 m, a 5 % limit; DU = DUTSE / n x 0.866 x 700 x 100 / 4000
// = DUTSE / n x 15.155. Rows (capacity, DUTSE): 70: 222 A, 0.7138;
// 95: 269 A, 0.5298; 120: 312 A, 0.4358; 150: 342 A, 0.371;
// 185: 384 A, 0.3174; 240: 450 A, 0.2661; 300: 514 A, 0.2364.
// a) 3 per phase, 233.3 A a conductor: 95 mm2 carries it, and
//    0.5298 / 3 x 15.155 = 2.6764 % passes (whole: 8.03 %, and 3 x 185 mm2
//    at 4.81 % "por Caída de Tensión"). 70 mm2: 0.7138 / 3 x 15.155 = 3.6059 %.
// b) 2 per phase, 350 A a conductor: 185 mm2, 0.3174 / 2 x 15.155 = 2.4051 %
//    (whole 4.81 %); 150 mm2: 0.371 / 2 x 15.155 = 2.8113 %.
// c) 1 per phase, a 4.5 % limit over 100 m at 300 A (the 120 mm2 row carries it):
//    DUTSE x 0.866 x 300 x 100 / 4000 = DUTSE x 6.495: 120: 2.8305 %, 95:
//    0.5298 x 6.495 = 3.4411 %; unchanged.
// d) b) with a motor starting at 3 x 700 = 2100 A and a 6 % start limit:
//    DUAC = DUTSE / 2 x 0.866 x 2100 x 100 / 4000 = DUTSE / 2 x 45.465:
//    185: 7.2153 %, 240: 6.0491 % > 6, 300: 5.3740 %: 2 x 300 mm2 by the start
//    (whole, 14.43 % on 185 mm2 and no row would start it); steady, 240:
//    0.2661 / 2 x 15.155 = 2.0164 %, 300: 0.2364 / 2 x 15.155 = 1.7913 %.
TEST_F(CaidasCatalogoTest, ParallelConductorsShareTheTabulatedDrop) {
    struct Caso {
        const char* nombre;
        float I, DUL;
        std::int16_t conductores;
        float viar, duar;  // 0: no motor
        Esperado e;
        float arranqueAnterior = 0, arranque = 0;
    };
    const Caso casos[] = {
        {"a) 3 por fase", 700, 5, 3, 0, 0, {95, "Intensidad", 70, 3.605880f, 2.676373f}},
        {"b) 2 por fase", 700, 5, 2, 0, 0, {185, "Intensidad", 150, 2.811252f, 2.405099f}},
        {"c) 1 por fase", 300, 4.5f, 1, 0, 0, {120, "Intensidad", 95, 3.441051f, 2.830521f}},
        {"d) 2 por fase, arranque",
         700,
         5,
         2,
         3,
         6,
         {300, "Caída de Tensión en el arranque", 240, 2.016373f, 1.791321f},
         6.049118f,
         5.373963f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        circuito(SEC_46, "ORQ1C", CA3C, II, "A", 400, k.I, 100, k.DUL);
        c().put_NCSL(k.conductores);
        if (k.viar > 0) motor(k.viar, k.duar);
        c().CalcularSecciones();
        comprobar(c(), k.e, caidaDe(k.e.anterior), caidaDe(k.e.seccion));
        if (k.viar > 0) arranques(k.e.anterior, k.arranqueAnterior, k.e.seccion, k.arranque);
    }
}

// The overhead bundle (PEE3X, 4.1) starts its motor at the start's power
// factor, as every other circuit does: DUAC = 1.732 x IARR x L x (RY x 0.30
// + X x 0.95) / (10 x UA), RY as for the steady drop (from the whole IEAR).
// A 50 A motor starting at 6 x 50 = 300 A, 400 V, 250 m, a 10 % steady
// limit; 1.732 x 300 x 250 / 4000 = 32.475; X 0.08:
//   25 mm2 (112 A): TY = 90 - 40 (1 - (50/112)^2) = 57.972, RY = 1.394 x
//     285.972 / 288 = 1.384184; steady (1.384184 x 0.85 + 0.08 x 0.5267827)
//     x 1.732 x 50 x 250 / 4000 = 6.5962 %; start (0.415255 + 0.076) x
//     32.475 = 15.9535 %;
//   35 mm2 (138 A): TY 55.251, RY 0.991378, start 12.1266 %;
//   50 mm2 (168 A): TY 53.543, RY 0.727711, start (0.218313 + 0.076) x
//     32.475 = 9.5578 %.
// With a 12 % start limit 50 mm2 (it was 95 mm2 with the running 0.85 /
// 0.527, 11.32 % there and 21.46 % on 50 mm2); with 10 % still 50 mm2
// (it was "no section", code 7).
TEST_F(CaidasCatalogoTest, TheBundleStartsAtTheStartsPowerFactor) {
    for (float duar : {12.0f, 10.0f}) {
        SCOPED_TRACE(duar);
        circuito(SEC_41, "PEE3X", CA3C, IA, "K", 400, 50, 250, 10);
        motor(6, duar);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_CodError(), 0);
        EXPECT_EQ(c().get_SeccionIdeal(), 50);
        EXPECT_EQ(c().get_ResultadoSeccion(), "Caída de Tensión en el arranque");
        arranques(35, 12.12660f, 50, 9.557821f);
        EXPECT_NEAR(caidaDe(25), 6.596207f, 1e-4f);
    }
}

// Two bundles per phase share the current: each conductor's temperature
// comes from its own 150 A, not from the whole 300 A. PEE3X rows (R ohm/km at
// 60 degrees, X 0.08, capacity): 50 mm2 0.7444 168 A, 70 mm2 0.5145 213 A,
// 95 mm2 0.3716 258 A. Three-phase 380 V, 300 A, cos 0.85 (sine 0.5267827),
// 145 m, a 5 % limit; 150 A a bundle needs 50 mm2 (168 A). A phase of two
// bundles takes R / 2 and X / 2 = 0.04, and
//   TY = 90 - 40 (1 - (150 / IACSN)^2), RY = R / 2 x (228 + TY) / 288,
//   DU = (RY x 0.85 + 0.04 x 0.5267827) x 1.732 x 300 x 145 / 3800
//      = (RY x 0.85 + 0.02107131) x 19.826842:
//   50 mm2: TY 81.8878, RY 0.3722 x 309.8878 / 288 = 0.400487, DU 7.1671 %;
//   70 mm2: TY 69.8373, RY 0.25725 x 297.8373 / 288 = 0.266037, DU 4.9013 %;
//   95 mm2: TY 63.5208, RY 0.1858 x 291.5208 / 288 = 0.188071, DU 3.5873 %.
// 70 mm2 meets 5 %. (From the whole 300 A, TY was 129.35 degrees on 70 mm2,
// RY 0.319195 and DU 5.7971 %: 95 mm2.) A motor starting at 3 x 300 = 900 A
// on the same RY: DUAC = (RY x 0.30 + 0.04 x 0.95) x 1.732 x 900 x 145 / 3800
// = (RY x 0.30 + 0.038) x 59.480526: 50 mm2 9.4066 %, 70 mm2 7.0075 %
// (7.9560 % from the whole current).
TEST_F(CaidasCatalogoTest, EachBundleOfAPhaseWarmsWithItsOwnShare) {
    for (bool conMotor : {false, true}) {
        SCOPED_TRACE(conMotor ? "con motor" : "sin motor");
        circuito(SEC_41, "PEE3X", CA3C, IA, "K", 380, 300, 145, 5);
        c().put_NCSL(2);
        if (conMotor) motor(3, 10);
        c().CalcularSecciones();
        comprobar(c(), {70, "Caída de Tensión", 50, 7.167111f, 4.901252f}, caidaDe(50), caidaDe(70));
        EXPECT_NEAR(caidaDe(95), 3.587311f, 1e-4f);
        if (conMotor) arranques(50, 9.406607f, 70, 7.007470f);
    }
}

// Cords of mobile appliances (4.14) check the drop on every supply with the
// general constants: DU = K x I x L x (R x cos + X x sin) / (10 x UA),
// K 2 on two conductors. Cu EPR two-core cord (HDK2), 230 V, 16 A, 80 m,
// cos 0.90 (sine 0.4358899), a 3 % limit; 2 x 16 x 80 / 2300 = 1.113043:
//   1.5 mm2 (24 A, R 16.96, X 0.107): (15.264 + 0.04664) x 1.113043 = 17.0414 %;
//   6 mm2 (R 4.208, X 0.087): (3.7872 + 0.037922) x 1.113043 = 4.2575 %;
//   10 mm2 (R 2.435, X 0.084): (2.1915 + 0.036615) x 1.113043 = 2.4800 %: 10 mm2
//   (the cord stayed 1.5 mm2 with every row at 0 %).
// A d.c. cord of 16 A at 110 V, 20 m, 3 %: 2 x 16 x 20 x R / 1100 = 0.581818 x R:
//   4 mm2 (R 6.312) 3.6725 %, 6 mm2 (R 4.208) 2.4483 %: 6 mm2.
TEST_F(CaidasCatalogoTest, CordsCheckTheDropOnEverySupply) {
    struct Caso {
        const char* nombre;
        std::int32_t alimentacion;
        std::int32_t UA;
        float LCON;
        double fp;
        Esperado e;
    };
    const Caso casos[] = {
        {"monofásica", CA2C, 230, 80, 90, {10, "Caída de Tensión", 6, 4.257528f, 2.479989f}},
        {"continua", CC2C, 110, 20, 85, {6, "Caída de Tensión", 4, 3.672436f, 2.448291f}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        circuito(SEC_414, "HDK2", k.alimentacion, IM, "J", k.UA, 16, k.LCON, 3);
        c().put_FP(k.fp);
        c().CalcularSecciones();
        comprobar(c(), k.e, caidaDe(k.e.anterior), caidaDe(k.e.seccion));
    }
    // The 1.5 mm2 row, shown with a limit it meets.
    circuito(SEC_414, "HDK2", CA2C, IM, "J", 230, 16, 80, 20);
    c().put_FP(90);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_EQ(c().get_SeccionIdeal(), 1.5f);
    EXPECT_NEAR(caidaDe(1.5f), 17.04141f, 1e-4f);
}

// A motor on a service drop (4.3) or a cord (4.14) has its start checked with
// the general row: DUAC = K x IARR x L x (R x 0.30 + X x 0.95) / (10 x UA).
// a) Cu four-core service drop (AMDA4C), 400 V, 30 A starting at 8 x 30 =
//    240 A, 80 m, 5 % steady and 5 % start; 1.732 x 30 x 80 / 4000 = 1.0392,
//    1.732 x 240 x 80 / 4000 = 8.3136:
//      4 mm2 (42 A): steady (5.878 x 0.85 + 0.093 x 0.5267827) x 1.0392 = 5.2431 % > 5;
//      6 mm2: steady 3.5164 %, start (3.927 x 0.30 + 0.087 x 0.95) x 8.3136 = 10.4814 %;
//      10 mm2: start (0.6999 + 0.0798) x 8.3136 = 6.4821 %;
//      16 mm2: start (0.4398 + 0.076475) x 8.3136 = 4.2921 %: 16 mm2 by the start
//    (it stayed 6 mm2 with a start of "0 %").
// b) Cu EPR three-core cord (HDK3), 400 V, 20 A starting at 6 x 20 = 120 A,
//    30 m, 5 % / 5 %; 1.732 x 120 x 30 / 4000 = 1.5588; rows (capacity, R, X)
//    1.5: 22 A, 16.96, 0.107; 2.5: 10.18, 0.102; 4: 6.312, 0.093:
//      1.5 mm2 carries 20 A; steady (16.96 x 0.85 + 0.107 x 0.5267827) x
//      1.732 x 20 x 30 / 4000 = 3.7599 %; start (5.088 + 0.10165) x 1.5588
//      = 8.0896 % > 5;
//      2.5 mm2: start (3.054 + 0.0969) x 1.5588 = 4.9116 %: 2.5 mm2 by the start;
//    with a 4 % start limit: 4 mm2, (1.8936 + 0.08835) x 1.5588 = 3.0895 %.
TEST_F(CaidasCatalogoTest, MotorsOnServiceDropsAndCordsCheckTheirStart) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        const char* cable;
        std::int32_t instalacion;
        const char* utilizacion;
        float I, LCON, viar, duar;
        float seccion;
        const char* criterio;
        float anterior, arranqueAnterior, arranque;
    };
    const Caso casos[] = {
        {"a) acometida", SEC_43, "AMDA4C", IA, "M", 30, 80, 8, 5, 16, "Caída de Tensión en el arranque", 10, 6.482114f,
         4.292104f},
        {"b) cordón", SEC_414, "HDK3", IM, "J", 20, 30, 6, 5, 2.5f, "Caída de Tensión en el arranque", 1.5f, 8.089626f,
         4.911623f},
        {"b) cordón, 4 %", SEC_414, "HDK3", IM, "J", 20, 30, 6, 4, 4, "Caída de Tensión en el arranque", 2.5f,
         4.911623f, 3.089464f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        circuito(k.tipo, k.cable, CA3C, k.instalacion, k.utilizacion, 400, k.I, k.LCON, 5);
        motor(k.viar, k.duar);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_SeccionIdeal(), k.seccion);
        EXPECT_EQ(c().get_ResultadoSeccion(), k.criterio);
        arranques(k.anterior, k.arranqueAnterior, k.seccion, k.arranque);
    }
    // The service drop's steady row of 6 mm2 and the 4 mm2 row that failed.
    circuito(SEC_43, "AMDA4C", CA3C, IA, "M", 400, 30, 80, 5);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_EQ(c().get_SeccionIdeal(), 6);
    EXPECT_EQ(c().get_ResultadoSeccion(), "Caída de Tensión");
    EXPECT_NEAR(caidaDe(4), 5.243066f, 1e-4f);
    EXPECT_NEAR(caidaDe(6), 3.516424f, 1e-4f);
}
