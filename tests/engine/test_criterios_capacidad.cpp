// Current-carrying capacity of the phase: every correction factor, the first
// section that carries the current, the grouping factor by rule and the
// grouping-only run.
#include <functional>

#include "test_criterios_fixture.h"

namespace {

// A circuit whose corrected capacities fall on halves: 28 A x 0.875 = 24.5 A
// and 34 A x 0.75 = 25.5 A (both exact in binary), and a 1.5 mm2 row without a
// current.
const char* const kFilasRedondeo = R"SQL(
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES ('PAR', 3, 1100, 'Cu', 'GPV');
INSERT INTO CORRIENTES_ADMISIBLES_NEW
  (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion, CorrienteAdm, Resistencia) VALUES
  ('PAR', 'IO', 'CA3C', 'B-X', 0, 1.5, NULL, 12.1),
  ('PAR', 'IO', 'CA3C', 'B-X', 0, 2.5, 28, 8.0),
  ('PAR', 'IO', 'CA3C', 'B-X', 0, 4, 34, 5.0);
INSERT INTO CORRECCION_POR_TEMPERATURA (Instalacion_Id, Aislacion, Temperatura, Factor_Ct) VALUES
  ('IO', 'PVC', 20, 0.875), ('IO', 'PVC', 25, 0.75);
)SQL";

// The six expected factors of one case, filled by position, so the order of the fields is the
// order of the numbers in every table row below. A 1 stands for a factor that does not reduce
// anything: {1, 0.93f, 0.8f, 0.9f, 1, 1} multiplies out to 0.6696, and a 30 A row then carries
// 20.09 A.
struct Factores {
    float FCTA, FCTT, FCAG, FCRT, FCP, FCR;
};

// Three medium-voltage cables in contact buried in ducts (30 degrees ground,
// 1.5 K.m/W, 1.2 m, up to 6.6 kV), one tube or three, carrying `iear` A.
std::function<void(Cls_Calc&)> enDuctos(E_ModoAgrupamientoAE04 tubos, float iear) {
    // Both arguments are captured by value because the returned function runs after enDuctos has
    // ended. It sets only the duct, ground, grouping and current inputs. The calculation number
    // and the cable must be set on the engine by the caller.
    return [tubos, iear](Cls_Calc& c) {
        c.put_TTER(30), c.put_RTER(150), c.put_ProfundidadEnterradoAgrupamiento(1.2f);
        c.put_CapacidadKVAgrupamiento(HASTA6_6), c.put_TipoAgrupamiento(AE_03), c.put_AgrCables(3);
        c.put_AgrModoAE_03(AE03_EN_CONTACTO), c.put_AgrModoAE_04(tubos), c.put_IEAR(iear);
    };
}

}  // namespace

// Runs the preparation and the capacity criterion alone, without the other criteria, for one
// circuit per case. Each case checks the six factors separately as well as the section, because
// two wrong factors could cancel in the product and still choose the right row.
TEST_F(CriteriosTest, EachCorrectionFactorByCalculationNumber) {
    // One circuit with its expected outcome. The first four values after the name go to circuito,
    // datos then adds the inputs under test, and seccion is the first row whose current,
    // multiplied by the factors, reaches the current of one conductor.
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        const char* cable;
        std::int32_t instalacion;
        std::int32_t alimentacion;
        std::function<void(Cls_Calc&)> datos;
        Factores f;
        float seccion;
    };
    // The currents are worked by hand from the fixture's rows. Where a comment gives two products,
    // the load lies between them, so a lost or doubled factor moves the choice to another section
    // instead of passing unnoticed.
    const Caso casos[] = {
        // 30 A x 0.8 x 0.9 x 0.93 = 20.09 ... 50 A -> 33.48, 70 A -> 46.87 >= 45.
        {"4.4 terreno, resistividad T, agrupamiento AE01",
         SEC_44,
         "CU3",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // Mode and separation are both keys of the grouping row: touching circuits are stored
             // with separation 0, and two of them give 0.8. With 45 A the rows of 30, 40 and 50 A
             // fall short (33.48 A for the last), and 70 A, section 10, is the first to pass.
             c.put_TTER(30), c.put_RTER(150), c.put_TipoAgrupamiento(AE_01), c.put_AgrCircuitos(2);
             c.put_AgrModoAE_01(AE01_EN_CONTACTO), c.put_AgrSeparacion(0), c.put_IEAR(45);
         },
         {1, 0.93f, 0.8f, 0.9f, 1, 1},
         10},
        // Single-core: the "U" row, 0.85. 50 A x 0.85 x 0.93 = 39.525 >= 39.5 A
        // (and < 40 A: see TheCorrectedCapacityIsNotRounded).
        {"4.4 unipolar",
         SEC_44,
         "CU1",
         IE,
         CA3C,
         [](Cls_Calc& c) { c.put_TTER(30), c.put_RTER(150), c.put_IEAR(39.5f); },
         {1, 0.93f, 1, 0.85f, 1, 1},
         6},
        // No ground-temperature row for 35: 1.0. 30 A x 0.9 = 27 A.
        {"4.4 sin fila de temperatura",
         SEC_44,
         "CU3",
         IE,
         CA3C,
         [](Cls_Calc& c) { c.put_TTER(35), c.put_RTER(150), c.put_IEAR(27); },
         {1, 1, 1, 0.9f, 1, 1},
         2.5f},
        // 50 A x 0.87 x 0.70 = 30.45 -> 30 A.
        {"4.6 ambiente y AI01",
         SEC_46,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(40), c.put_TipoAgrupamiento(AI_01), c.put_AgrCircuitos(3), c.put_IEAR(30); },
         {0.87f, 1, 0.7f, 1, 1, 1},
         6},
        // The ambient factor of the cable's own insulation: XLPE 0.91 at 40
        // degrees (PVC 0.87). 40 A x 0.91 = 36.4 >= 36 A (x 0.87 = 34.8).
        {"4.6 ambiente XLPE",
         SEC_46,
         "MT3",
         II,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(40), c.put_IEAR(36); },
         {0.91f, 1, 1, 1, 1, 1},
         4},
        // In the sun, three-phase: letter "O", 0.85. 40 A x 0.85 = 34 A.
        {"4.1 radiación solar O",
         SEC_41,
         "CU3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(30), c.put_SOL(SI), c.put_H(1000), c.put_IEAR(34); },
         {1, 1, 1, 1, 1, 0.85f},
         4},
        // In the sun, two conductors: letter "M", 0.90. 40 A x 0.9 = 36 A.
        {"4.3 radiación solar M",
         SEC_43,
         "CU3",
         IA,
         CA2C,
         [](Cls_Calc& c) { c.put_TAMB(30), c.put_SOL(SI), c.put_H(1000), c.put_IEAR(36); },
         {1, 1, 1, 1, 1, 0.9f},
         4},
        // In the shade the radiation H changes nothing: 30 A carries 30 A
        // (x 0.85 in the sun = 25.5 A).
        {"4.1 a la sombra",
         SEC_41,
         "CU3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(30), c.put_SOL(NO), c.put_H(1000), c.put_IEAR(30); },
         {1, 1, 1, 1, 1, 1},
         2.5f},
        {"4.3 a la sombra",
         SEC_43,
         "CU3",
         IA,
         CA2C,
         [](Cls_Calc& c) { c.put_TAMB(30), c.put_H(1000), c.put_IEAR(30); },
         {1, 1, 1, 1, 1, 1},
         2.5f},
        // The 45 degree row for 30 degrees; 90 A x 0.79 x 0.88 = 62.57 >= 60.
        {"21.1 ambiente + 15 y AA02",
         SEC_211,
         "MT3",
         IA,
         CA3C,
         [](Cls_Calc& c) {
             // Trays and cables per tray together select the 0.88 row. The same two inputs under
             // 21.3 have no rule and give 1.0, as GroupingFactorByRule shows, so the calculation
             // number matters as much as the counts.
             c.put_TAMB(30), c.put_TipoAgrupamiento(AA_04_2), c.put_AgrBandejas(2), c.put_AgrCables(3);
             c.put_IEAR(60);
         },
         {0.79f, 1, 0.88f, 1, 1, 1},
         16},
        // 1.15 - 0.01 = 1.14; 70 A x 1.14 = 79.8 >= 79.7 A.
        {"21.3 a 10 grados",
         SEC_213,
         "MT3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(10), c.put_IEAR(79.7f); },
         {1.14f, 1, 1, 1, 1, 1},
         10},
        // 70 A x 1.12 = 78.4 < 80; 90 A -> 100.8.
        {"21.3 a 15 grados",
         SEC_213,
         "MT3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(15), c.put_IEAR(80); },
         {1.12f, 1, 1, 1, 1, 1},
         16},
        {"21.4 sin temperatura",
         SEC_214,
         "MT3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(45), c.put_IEAR(70); },
         {1, 1, 1, 1, 1, 1},
         10},
        // 90 A x 0.85 x 0.9 x 0.96 x 0.95 = 62.79 >= 60; 70 A -> 48.84.
        {"21.5 terreno, resistividad, profundidad 6,6 kV, AE03",
         SEC_215,
         "MT3",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // The depth row is keyed by the voltage class too: 1.2 m gives 0.95 up to 6.6 kV here
             // and 0.97 up to 3.3 kV in the next case. All four factors of a directly buried cable
             // are below 1 at once, which shows that they multiply together.
             c.put_TTER(30), c.put_RTER(150), c.put_ProfundidadEnterradoAgrupamiento(1.2f);
             c.put_CapacidadKVAgrupamiento(HASTA6_6), c.put_TipoAgrupamiento(AE_03), c.put_AgrCables(3);
             c.put_AgrModoAE_03(AE03_EN_CONTACTO), c.put_IEAR(60);
         },
         {1, 0.96f, 0.85f, 0.9f, 0.95f, 1},
         16},
        {"21.5 profundidad 3,3 kV",
         SEC_215,
         "MT3",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // Only the depth and its class are given, so ground temperature, resistivity and
             // grouping must stay at 1 when their inputs are left alone.
             c.put_ProfundidadEnterradoAgrupamiento(1.2f), c.put_CapacidadKVAgrupamiento(HASTA3_3), c.put_IEAR(20);
         },
         {1, 1, 1, 1, 0.97f, 1},
         2.5f},
        // The depth 0.7 (not exact in binary) finds its row; no voltage class: "0".
        {"21.6 profundidad 0,7 sin clase de tensión",
         SEC_216,
         "MT3",
         IE,
         CA3C,
         [](Cls_Calc& c) { c.put_ProfundidadEnterradoAgrupamiento(0.7f), c.put_IEAR(20); },
         {1, 1, 1, 1, 1.02f, 1},
         2.5f},
        // In ducts the grouping factor is the ducts' own (AE04 row, 0.66 for
        // three circuits touching), not the 0.85 of direct burial. The duct
        // ratings are the standard's in-duct ratings: a three-core cable keeps
        // the grouping factor in one tube or three;
        // 0.96 x 0.66 x 0.9 x 0.95 = 0.5417: 90 A -> 48.76 < 60, 120 A -> 65.0.
        {"21.6 tripolar, un tubo",
         SEC_216,
         "MT3",
         IE,
         CA3C,
         enDuctos(AE04_UN_TUBO, 60),
         {1, 0.96f, 0.66f, 0.9f, 0.95f, 1},
         25},
        {"21.6 tripolar, tres tubos",
         SEC_216,
         "MT3",
         IE,
         CA3C,
         enDuctos(AE04_TRES_TUBOS, 60),
         {1, 0.96f, 0.66f, 0.9f, 0.95f, 1},
         25},
        // Single-core cables, PVC (0.93), "U" resistivity row (0.85): three
        // tubes keep 0.66, 0.93 x 0.66 x 0.85 x 0.95 = 0.4956: 90 A -> 44.6 <
        // 55, 120 A -> 59.5 >= 55; one tube 0.66 x 0.89 = 0.5874, product
        // 0.4411: 120 A -> 52.9 < 55, 145 A -> 64.0.
        {"21.6 unipolares, tres tubos",
         SEC_216,
         "CU1",
         IE,
         CA3C,
         enDuctos(AE04_TRES_TUBOS, 55),
         {1, 0.93f, 0.66f, 0.85f, 0.95f, 1},
         25},
        {"21.6 unipolares, un tubo",
         SEC_216,
         "CU1",
         IE,
         CA3C,
         enDuctos(AE04_UN_TUBO, 55),
         {1, 0.93f, static_cast<float>(0.66f * 0.89), 0.85f, 0.95f, 1},
         35},
        // Mobile appliances divide by one conductor: 40 A, not 40 / 3.
        {"4.14 un conductor",
         SEC_414,
         "CU3",
         IM,
         CA3C,
         [](Cls_Calc& c) { c.put_NCSL(3), c.put_IEAR(40); },
         {1, 1, 1, 1, 1, 1},
         4},
        // Three conductors per phase share 60 A: 20 A each.
        {"4.4 tres conductores",
         SEC_44,
         "CU3",
         IE,
         CA3C,
         [](Cls_Calc& c) { c.put_NCSL(3), c.put_IEAR(60); },
         {1, 1, 1, 1, 1, 1},
         2.5f},
        // 30 A x 0.93 x 0.85 = 23.72 >= 20.
        {"4.5 AE02 multipolar",
         SEC_45,
         "CU3",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // No current is set here. The comparison uses the 20 A the circuit already has before
             // this function runs, the same figure the trace prints as IEAR = 20 in
             // TraceLinesOfTheOtherFactors.
             c.put_TTER(30), c.put_TipoAgrupamiento(AE_02_1), c.put_AgrCañosCircuitos(2);
             c.put_AgrModoAE_02(AE02_EN_CONTACTO), c.put_AgrSeparacion(0);
         },
         {1, 0.93f, 0.85f, 1, 1, 1},
         2.5f},
        // Conduits 0.25 m apart do not heat each other: 1.00; 30 A >= 27 A.
        {"4.7 AI_02_2 unipolar con separación 0,25",
         SEC_47,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) {
             // The 27 A tell the two readings apart. Treated as touching, the conduits would take
             // 0.70, and 30 A x 0.7 = 21 A would push the choice up to section 4. 0.25 m is the
             // smallest separation that counts as spaced; 0.1 m is tested further down and gets
             // 0.70.
             c.put_TipoAgrupamiento(AI_02_2), c.put_AgrCañosCircuitos(2);
             c.put_AgrModoAE_02(AE02_SEPARACION_BORDES_INTERNOS), c.put_AgrSeparacion(0.25f), c.put_IEAR(27);
         },
         {1, 1, 1, 1, 1, 1},
         2.5f},
        // Touching conduits are bunched circuits (AI01, 3: 0.70):
        // 30 A x 0.7 = 21 < 27.5 A, 40 A x 0.7 = 28 >= 27.5 A.
        {"4.7 AI_02_1 caños en contacto",
         SEC_47,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) {
             // The number of conduits is used as the number of circuits when the AI01 row is read,
             // so three touching conduits get the same 0.70 as three bunched circuits under 4.6.
             c.put_TipoAgrupamiento(AI_02_1), c.put_AgrCañosCircuitos(3);
             c.put_AgrModoAE_02(AE02_EN_CONTACTO), c.put_AgrSeparacion(0), c.put_IEAR(27.5f);
         },
         {1, 1, 0.7f, 1, 1, 1},
         4},
        // Conduits in a building are in the room's air: its temperature by
        // the cable's insulation, and neither the ground's nor the soil's
        // even where they are given. PVC at 40 degrees 0.87, three touching
        // 0.70: 40 A x 0.87 x 0.7 = 24.36 < 30 A, 50 A x 0.609 = 30.45.
        {"4.7 ambiente PVC y AI01",
         SEC_47,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) {
             // The ground inputs are here to be ignored. Had either been applied, section 6 would
             // no longer do: 30.45 A x 0.93 = 28.3 A for the ground temperature, or x 0.9 = 27.4 A
             // for the resistivity, both below the 30 A asked for.
             c.put_TAMB(40), c.put_TTER(30), c.put_RTER(150), c.put_TipoAgrupamiento(AI_02_1);
             c.put_AgrCañosCircuitos(3), c.put_AgrModoAE_02(AE02_EN_CONTACTO), c.put_IEAR(30);
         },
         {0.87f, 1, 0.7f, 1, 1, 1},
         6},
        // XLPE at 40 degrees 0.91: 40 A x 0.91 = 36.4 >= 36 A (PVC's 0.87 34.8).
        {"4.7 ambiente XLPE",
         SEC_47,
         "MT3",
         II,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(40), c.put_TTER(30), c.put_IEAR(36); },
         {0.91f, 1, 1, 1, 1, 1},
         4},
    };
    // Each pass sets up its circuit first and applies datos last, so the inputs of a case override
    // whatever circuito has set.
    for (const Caso& k : casos) {
        circuito(k.tipo, k.cable, k.instalacion, k.alimentacion);
        // The reference is taken after circuito, and again in each pass, so that it refers to the
        // engine calc_ points to at that moment and not to that of an earlier case.
        Cls_Calc& c = *calc_;
        k.datos(c);
        // The preparation comes before the criterion, which works on what it leaves. It is an
        // ASSERT because the factors mean nothing after a failed preparation. It ends the whole
        // test, so the cases after the failing one do not run, while the EXPECT checks below let
        // the loop go on.
        ASSERT_TRUE(Crit::preparar(c)) << k.nombre << ": " << c.get_DescripError();
        EXPECT_TRUE(Crit::capacidad(c)) << k.nombre << ": " << c.get_DescripError();
        EXPECT_EQ(c.get_CodError(), 0) << k.nombre;
        // The factors are compared with the few units of float rounding that EXPECT_FLOAT_EQ
        // allows, since some of them are computed and not read as they stand: 1.15 - 0.01 for 10
        // degrees, 0.66 x 0.89 for three single-core cables in one tube.
        EXPECT_FLOAT_EQ(Crit::FCTA(c), k.f.FCTA) << k.nombre;
        EXPECT_FLOAT_EQ(Crit::FCTT(c), k.f.FCTT) << k.nombre;
        EXPECT_FLOAT_EQ(Crit::FCAG(c), k.f.FCAG) << k.nombre;
        EXPECT_FLOAT_EQ(Crit::FCRT(c), k.f.FCRT) << k.nombre;
        EXPECT_FLOAT_EQ(Crit::FCP(c), k.f.FCP) << k.nombre;
        EXPECT_FLOAT_EQ(Crit::FCR(c), k.f.FCR) << k.nombre;
        // The public getter must give exactly the factor the calculation used. Callers have only
        // this one, and the grouping-only run delivers its result through it.
        EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), Crit::FCAG(c)) << k.nombre;
        // Sections are picked from the catalogue rows and not computed, so they can be compared
        // exactly. The chosen section and the result agree here because no other criterion has run
        // that could ask for a larger one.
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.nombre;
        EXPECT_EQ(Crit::seccionResultado(c), k.seccion) << k.nombre;
        // The name of the criterion that decided the section. A larger section asked for by the
        // short circuit would show "CortoCircuito" here, as in the test of the grouping-only run
        // below.
        EXPECT_EQ(c.get_ResultadoSeccion(), "Intensidad") << k.nombre;
        EXPECT_TRUE(mensajes.empty()) << k.nombre;
    }
}

// The corrected capacity is compared as it is: a row carries a current up to
// its corrected figure and not a tenth of an ampere more.
TEST_F(CriteriosTest, TheCorrectedCapacityIsNotRounded) {
    // Adds the cable PAR before a circuit names it. Its products are exact in binary, so the case
    // of equality tests the comparison itself. With a factor such as 0.87 the float error could
    // fall on either side of the limit.
    ejecutar(kFilasRedondeo);
    struct Caso {
        // The ambient temperature chooses the factor: 20 degrees reads 0.875 and 25 degrees reads
        // 0.75.
        std::int16_t tamb;
        float iear;
        float seccion;  // 0: no section
    };
    // The currents sit on and just beside the corrected capacities. The query turns a missing
    // current into 0, and 0 x 0.75 >= 0 holds, which is why a load of 0 A takes the 1.5 row and a
    // load of 0.1 A moves on to 2.5.
    const Caso casos[] = {
        {20, 24, 2.5f},     // 28 x 0.875 = 24.5 >= 24
        {20, 24.5f, 2.5f},  // equality chooses the row
        {20, 24.6f, 4},     // 24.5 < 24.6; 34 x 0.875 = 29.75
        {25, 25.5f, 4},     // 34 x 0.75 = 25.5, the last row
        {25, 26, 0},        // 25.5 < 26 (never counted as 26 A)
        {25, 0, 1.5f},      // a row without a current carries only 0 A
        {25, 0.1f, 2.5f},   // 28 x 0.75 = 21
    };
    for (const Caso& k : casos) {
        circuito(SEC_46, "PAR", IO, CA3C);
        Cls_Calc& c = *calc_;
        c.put_TAMB(k.tamb);
        c.put_IEAR(k.iear);
        ASSERT_TRUE(Crit::preparar(c));
        // When no row carries the current, the criterion returns false, sets code 2 and leaves the
        // section at 0. All three are checked together, so a failure cannot leave the last row
        // tested behind as if it had been chosen.
        EXPECT_EQ(Crit::capacidad(c), k.seccion > 0) << k.iear;
        EXPECT_EQ(c.get_CodError(), k.seccion > 0 ? 0 : 2) << k.iear;
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.iear;
    }

    // A capacity beyond any whole-ampere range is a capacity like another:
    // 40000 A x 0.875 = 35000 A carries 30000 A.
    ejecutar("UPDATE CORRIENTES_ADMISIBLES_NEW SET CorrienteAdm = 40000 WHERE IdCable = 'PAR' AND IdSeccion = 2.5");
    // Both the table's 40000 A and the corrected 35000 A lie above 32767, the largest signed
    // 16-bit integer, so the row is found only if neither figure is forced into that range. The
    // circuit is set up again so that the calculation reads the changed row.
    circuito(SEC_46, "PAR", IO, CA3C);
    Cls_Calc& c = *calc_;
    c.put_TAMB(20);
    c.put_IEAR(30000);
    ASSERT_TRUE(Crit::preparar(c));
    EXPECT_TRUE(Crit::capacidad(c));
    EXPECT_EQ(Crit::SEN(c), 2.5f);
    EXPECT_TRUE(mensajes.empty());
}

// Compares the whole block of the criterion character by character: headings, statements, factors
// and one pair of lines for each row tested. Changing a space, the order of the lookups or the
// decimal comma in the engine breaks this test.
TEST_F(CriteriosTest, TheCapacityTraceListsTheFactorsAndEveryRowTested) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    // The trace is switched on before the preparation and the criterion run, because the text is
    // gathered while they work and read back afterwards.
    c.put_DebugFile(SI);
    // These are the inputs of the first case of EachCorrectionFactorByCalculationNumber, so the
    // trace must show the same factors, 0.93, 0.8 and 0.9, and end at the same section 10.
    c.put_TTER(30), c.put_RTER(150), c.put_TipoAgrupamiento(AE_01), c.put_AgrCircuitos(2);
    c.put_AgrModoAE_01(AE01_EN_CONTACTO), c.put_AgrSeparacion(0), c.put_IEAR(45);
    ASSERT_TRUE(Crit::preparar(c));
    ASSERT_TRUE(Crit::capacidad(c));
    // The condition of the query on the admissible currents. Only the last character of
    // IdUtilizacion is compared, so a row stored as 'B-X' belongs to the use 'X'.
    const std::string filtro =
        " WHERE IdCable = 'CU3' AND IdInstalacion = 'IE' AND IdAlimentacion = 'CA3C' AND "
        "RIGHT(IdUtilizacion,1) = 'X' AND IdFormaAgr = 0 ";
    // The order of the text is the order of the work: the query of the currents, then ground
    // temperature, grouping, resistivity and solar radiation, then the rows by rising section. The
    // list stops at the first row that passes, so nothing follows section 10. Numbers are shown
    // with a decimal comma, and the capacities rounded to a tenth, though the comparison uses the
    // unrounded figure.
    const std::string esperado =
        subrayado("Calculando CAPACIDAD TERMICA DE CONDUCTORES DE FASE", 2) +
        "Query DB --> SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible,IdSeccion AS Seccion_Id "
        "FROM CORRIENTES_ADMISIBLES_NEW" +
        filtro + "ORDER BY IdSeccion\r" + subrayado("Corrección Temperatura Terreno", 1) + "TTER --> 30\r" +
        "Query DB --> SELECT A.Factor_Ctt AS FactorCt FROM (CORRECCION_POR_TEMPERATURA_TERRENO A INNER JOIN "
        "CABLE_GRUPOS B ON A.Aislacion = B.Aislacion_Id) INNER JOIN CABLES C ON B.Grupo_Id = C.Grupo_Id "
        "WHERE C.Cable_Id = 'CU3' AND A.Temperatura = 30\r"
        "Valor Corrección --> 0,93\r" +
        subrayado("Corrección por Agrupamiento", 1) +
        "Query DB --> SELECT Agr_FactorCorreccion AS Factor_Ca FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 "
        "WHERE Agr_Id = 'AE01' AND Agr_TipoCable = 'I' AND Agr_CañosCircuitos = 2 AND Agr_Modo = 1 AND "
        "Agr_Separacion = 0\r"
        "Valor Corrección --> 0,8\r" +
        subrayado("Corrección por Resistividad Terreno", 1) + "RTER             --> 150\r" +
        "Query DB         --> SELECT Factor_Crt FROM CORRECCION_POR_RESISTIVIDAD WHERE Resistividad_Termica = 150 "
        "AND Unipolar_Tripolar = 'T'\r"
        "Valor Corrección --> 0,9\r" +
        subrayado("Sin Corrección por Radiación Solar", 1) +
        // 0.93 x 0.8 x 0.9 = 0.6696: 30 A -> 20.09, 40 A -> 26.78, 50 A -> 33.48,
        // 70 A -> 46.87, shown to a tenth
        "IACCT = IACSC * FCTT * FCAG * FCRT --> FCTT = 0,93  FCAG = 0,8  FCRT = 0,9 \r"
        "Calcula IACCT para IACSN = 30 --> 30 * 0,93  * 0,8  * 0,9  IACCT = 20,1\r"
        "?? IACCT >= (IEAR / NSCL) --> IACCT = 20,1 IEAR = 45 NSCL = 1 (IEAR / NSCL) = 45 Resultado:  Sección 2,5 No "
        "cumple la condición\r"
        "Calcula IACCT para IACSN = 40 --> 40 * 0,93  * 0,8  * 0,9  IACCT = 26,8\r"
        "?? IACCT >= (IEAR / NSCL) --> IACCT = 26,8 IEAR = 45 NSCL = 1 (IEAR / NSCL) = 45 Resultado:  Sección 4 No "
        "cumple la condición\r"
        "Calcula IACCT para IACSN = 50 --> 50 * 0,93  * 0,8  * 0,9  IACCT = 33,5\r"
        "?? IACCT >= (IEAR / NSCL) --> IACCT = 33,5 IEAR = 45 NSCL = 1 (IEAR / NSCL) = 45 Resultado:  Sección 6 No "
        "cumple la condición\r"
        "Calcula IACCT para IACSN = 70 --> 70 * 0,93  * 0,8  * 0,9  IACCT = 46,9\r"
        "?? IACCT >= (IEAR / NSCL) --> IACCT = 46,9 IEAR = 45 NSCL = 1 (IEAR / NSCL) = 45 Resultado:  OK Elige "
        "Sección --> 10 (SEN)\r";
    // The block of this criterion on its own must match from its first character to its last.
    EXPECT_EQ(Crit::bloque(c), esperado);
    const std::string& texto = Crit::texto(c);
    // Guards the subtraction in the next check. Sizes are unsigned, so a text shorter than the
    // block would wrap round to a huge position and substr would throw instead of reporting a
    // plain failure.
    ASSERT_GE(texto.size(), esperado.size() + 1);
    // In the full text the block comes last, followed by one more "\r" that separates it from
    // whatever is written next.
    EXPECT_EQ(texto.substr(texto.size() - esperado.size() - 1), esperado + "\r");
}

// Covers the headings, statements and formulas the full trace above does not reach. It looks for
// fragments instead of whole blocks, so a case states only the lines that matter to it.
TEST_F(CriteriosTest, TraceLinesOfTheOtherFactors) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        const char* cable;
        std::int32_t instalacion;
        std::int32_t alimentacion;
        std::function<void(Cls_Calc&)> datos;
        // Fragments the block must contain. Each is looked for separately, so their order among
        // themselves is not checked. Lines that must follow one another directly are joined into a
        // single string.
        std::vector<std::string> lineas;
    };
    // None of these cases sets a current, so the circuit's own 20 A apply. A factor whose lookup
    // finds no row still appears in the formula with the value 1, as FCR does for the radiation of
    // 500, whereas a line in the shade drops FCR from the formula altogether.
    const Caso casos[] = {
        {"ambiente 21.1",
         SEC_211,
         "MT3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(30); },
         {subrayado("Corrección Temperatura", 1) + "TAMB --> 30 + 15º = 45\r",
          "Query DB --> SELECT A.Factor_Ct AS FactorCt FROM (CORRECCION_POR_TEMPERATURA A INNER JOIN CABLE_GRUPOS "
          "B ON A.Aislacion = B.Aislacion_Id) INNER JOIN CABLES C ON B.Grupo_Id = C.Grupo_Id WHERE C.Cable_Id = "
          "'MT3' AND A.Instalacion_Id = 'IA' AND A.Temperatura = 45\rValor Corrección --> 0,79\r",
          subrayado("Sin Corrección por Agrupamiento", 1) + subrayado("Sin Corrección por Resistividad", 1),
          // 30 A x 0.79 = 23.7
          "IACCT = IACSC * FCTA --> FCTA = 0,79\r", "Calcula IACCT para IACSN = 30 --> 30 * 0,79 IACCT = 23,7\r",
          "?? IACCT >= (IEAR / NSCL) --> IACCT = 23,7 IEAR = 20 "}},
        {"sin temperatura 21.4, sin datos de radiación",
         SEC_214,
         "MT3",
         IA,
         CA3C,
         [](Cls_Calc&) {},
         {subrayado("Sin Corrección por Temperatura", 1) + subrayado("Sin Corrección por Agrupamiento", 1),
          "IACCT = IACSC *  -->\r", "Calcula IACCT para IACSN = 30 --> 30 IACCT = 30,0\r"}},
        {"radiación 4.1 sin fila",
         SEC_41,
         "CU3",
         IA,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(30), c.put_SOL(SI), c.put_H(500); },
         {subrayado("Corrección por Radiación Solar", 1) + "H --> 500\r" +
              "Query DB         --> SELECT Factor_RadSolar FROM CORRECCION_POR_RADIACION_SOLAR WHERE ValorH = 500 "
              "AND TipoCable = 'O'\rNo se obtuvieron Datos\r",
          "IACCT = IACSC * FCTA * FCR --> FCTA = 1 FCR = 1 \r"}},
        // A line in the shade looks up no radiation and says why.
        {"radiación 4.3 a la sombra",
         SEC_43,
         "CU3",
         IA,
         CA2C,
         [](Cls_Calc& c) { c.put_TAMB(30), c.put_SOL(NO), c.put_H(1000); },
         {subrayado("Sin Corrección por Agrupamiento", 1) + subrayado("Sin Corrección por Resistividad", 1) +
          subrayado("Sin Corrección por Radiación Solar", 1) + "SOL --> Falso\r" +
          "IACCT = IACSC * FCTA --> FCTA = 1\r"}},
        // Touching conduits in a building read the bunched circuits' row;
        // spaced ones need no reduction and no query.
        {"caños en contacto 4.7",
         SEC_47,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) {
             // The statement asks for three circuits or more in rising order, so the first row it
             // returns is the nearest one at or above the count. Two conduits would therefore read
             // the same 0.70.
             c.put_TipoAgrupamiento(AI_02_1), c.put_AgrCañosCircuitos(3), c.put_AgrModoAE_02(AE02_EN_CONTACTO);
         },
         {subrayado("Corrección por Agrupamiento", 1) +
          "Query DB --> SELECT Agr_FactorCorreccion AS Factor_Ca FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE "
          "Agr_Id = 'AI01' AND Agr_Circuitos >= 3 ORDER BY Agr_Circuitos\rValor Corrección --> 0,7\r"}},
        {"caños separados 4.7",
         SEC_47,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) {
             // The separation of 0.5 m settles the factor without the table, so the trace gives
             // the reason where a statement would otherwise stand. The heading is still that of an
             // applied correction, not the "Sin Corrección" one.
             c.put_TipoAgrupamiento(AI_02_2), c.put_AgrCañosCircuitos(3);
             c.put_AgrModoAE_02(AE02_SEPARACION_BORDES_INTERNOS), c.put_AgrSeparacion(0.5f);
         },
         {subrayado("Corrección por Agrupamiento", 1) +
          "Caños separados 0,5 m (más de dos diámetros): sin reducción --> FCAG = 1\r" +
          subrayado("Sin Corrección por Resistividad", 1)}},
        // Their temperature is the room's air, by the cable's insulation.
        {"aire 4.7",
         SEC_47,
         "CU3",
         II,
         CA3C,
         [](Cls_Calc& c) { c.put_TAMB(40), c.put_TTER(30), c.put_RTER(150); },
         {subrayado("Corrección Temperatura", 1) + "TAMB --> 40\r" +
              "Query DB --> SELECT A.Factor_Ct AS FactorCt FROM (CORRECCION_POR_TEMPERATURA A INNER JOIN "
              "CABLE_GRUPOS B ON A.Aislacion = B.Aislacion_Id) INNER JOIN CABLES C ON B.Grupo_Id = C.Grupo_Id "
              "WHERE C.Cable_Id = 'CU3' AND A.Instalacion_Id = 'II' AND A.Temperatura = 40\r"
              "Valor Corrección --> 0,87\r",
          subrayado("Sin Corrección por Resistividad", 1),
          // 30 A x 0.87 = 26.1
          "IACCT = IACSC * FCTA --> FCTA = 0,87\r", "Calcula IACCT para IACSN = 30 --> 30 * 0,87 IACCT = 26,1\r"}},
        {"profundidad 21.6 un tubo",
         SEC_216,
         "MT3",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // The resistivity is left unset on purpose: the trace then shows RTER as 0, and FCRT
             // stays in the formula as 1. In the depth statement 1.2 and 6.6 keep the decimal
             // point that SQL needs, while the results beside them are printed with a comma.
             c.put_TTER(30), c.put_ProfundidadEnterradoAgrupamiento(1.2f), c.put_CapacidadKVAgrupamiento(HASTA6_6);
             c.put_TipoAgrupamiento(AE_03), c.put_AgrCables(3), c.put_AgrModoAE_03(AE03_EN_CONTACTO);
             c.put_AgrModoAE_04(AE04_UN_TUBO);
         },
         {"FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = 'AE04' AND Agr_CañosCircuitos = 3 AND Agr_Modo = 1\r"
          "Valor Corrección --> 0,66\rSubCorreccion para Líneas con un Cable Tripolar ó Tres Cables Unipolares en el "
          "interior de un Tubo --> 0,66 * 1.00 = 0,66\r",
          subrayado("Corrección por Profundidad", 1) + "CAPACIDAD KV     --> 6.6\r" +
              "Query DB         --> SELECT Factor_Prof FROM CORRECCION_POR_PROFUNDIDAD WHERE Profundidad = 1.2 AND "
              "CapacidadKV = 6.6\rValor Corrección --> 0,95\r",
          "RTER             --> 0\r",
          "IACCT = IACSC * FCTT * FCAG * FCRT * FCP --> FCTT = 0,96  FCAG = 0,66  FCRT = 1  FCP = 0,95 \r"}},
        {"21.6 tres tubos",
         SEC_216,
         "MT3",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // A three-core cable keeps 0.66 with three tubes as it does with one. Only the
             // sentence that names the arrangement changes, and the line still shows the
             // multiplication by 1.00.
             c.put_TipoAgrupamiento(AE_03), c.put_AgrCables(3), c.put_AgrModoAE_03(AE03_EN_CONTACTO);
             c.put_AgrModoAE_04(AE04_TRES_TUBOS);
         },
         {"SubCorreccion para Líneas con Tres Cables Unipolares, Uno en cada Tubo--> 0,66 * 1.00 = 0,66\r"}},
        {"21.6 unipolares, un tubo",
         SEC_216,
         "CU1",
         IE,
         CA3C,
         [](Cls_Calc& c) {
             // The one arrangement here with a real reduction: single-core cables sharing a tube,
             // 0.66 x 0.89 = 0.5874. The sentence is the same as for the three-core cable in one
             // tube; the figure after it tells them apart.
             c.put_TipoAgrupamiento(AE_03), c.put_AgrCables(3), c.put_AgrModoAE_03(AE03_EN_CONTACTO);
             c.put_AgrModoAE_04(AE04_UN_TUBO);
         },
         {"SubCorreccion para Líneas con un Cable Tripolar ó Tres Cables Unipolares en el interior de un Tubo --> "
          "0,66 * 0.89 = 0,5874\r"}},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, k.cable, k.instalacion, k.alimentacion);
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        k.datos(c);
        // Both steps must succeed before the block is searched. A run cut short would leave a
        // partial block, and each missing fragment would then be reported as if the wording were
        // wrong.
        ASSERT_TRUE(Crit::preparar(c)) << k.nombre;
        ASSERT_TRUE(Crit::capacidad(c)) << k.nombre;
        // A missing fragment is printed together with the whole block, so the difference can be
        // found from the test's output alone.
        for (const std::string& linea : k.lineas)
            EXPECT_NE(Crit::bloque(c).find(linea), std::string::npos) << k.nombre << "\n"
                                                                      << linea << "\n--\n"
                                                                      << Crit::bloque(c);
    }
}

// Uses the complete CalcularSecciones instead of the single criterion, because the final error
// code, its text, the cleared results and the message to the user are what a caller sees after the
// run has ended.
TEST_F(CriteriosTest, CapacityFailures) {
    ejecutar(kFilasRedondeo);
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        const char* cable;
        std::int32_t instalacion;
        std::function<void(Cls_Calc&)> datos;
        // 2 means that rows were read but none carries the current, 1000 that the circuit has no
        // rows at all, and 1002 an unexpected run-time error, here the division of the current by
        // zero conductors.
        std::int32_t codigo;
        std::string texto;
    };
    // The expected texts are written out in full because they reach the user. The advice about the
    // insulation belongs to a factor of 0 only; a load that is simply too large gets the shorter
    // text.
    const Caso casos[] = {
        {"ninguna sección", SEC_44, "CU3", IE, [](Cls_Calc& c) { c.put_IEAR(1000); }, 2,
         seccionInsuficiente("capacidad térmica necesaria", "1 conductor")},
        // 4.14 divides by one conductor but names NCSL.
        {"4.14 nombra NCSL", SEC_414, "CU3", IM, [](Cls_Calc& c) { c.put_IEAR(1000), c.put_NCSL(3); }, 2,
         seccionInsuficiente("capacidad térmica necesaria", "3 conductores")},
        // The ground at 70 degC leaves the PVC insulation no capacity (factor 0).
        {"terreno a la temperatura máxima", SEC_44, "CU3", IE,
         [this](Cls_Calc& c) {
             // The function captures this because ejecutar belongs to the fixture. The row is
             // inserted after the circuit is set up and before the calculation reads it. A stored
             // factor of 0 is not the same as a missing row: a missing one counts as 1.0, while 0
             // makes every capacity 0 A and no section can pass.
             ejecutar(
                 "INSERT INTO CORRECCION_POR_TEMPERATURA_TERRENO (Aislacion, Temperatura, Factor_Ctt) VALUES "
                 "('PVC', 70, 0)");
             c.put_TTER(70);
         },
         2,
         "Dentro de esta línea de cables la mayor sección disponible con 1 conductor por línea no satisface la "
         "capacidad térmica necesaria.\rLa temperatura de 70\u00baC alcanza la máxima admisible de la aislación de "
         "estos cables, por lo que ningún conductor puede llevar corriente: deberá seleccionar cables de otra "
         "aislación."},
        {"circuito sin filas", SEC_44, "CU3", IE, [](Cls_Calc& c) { c.put_Utilizacion("Z"); }, 1000,
         "Corriente admisible inexistente para el cable indicado en la base de datos."},
        {"NCSL 0", SEC_44, "CU3", IE, [](Cls_Calc& c) { c.put_NCSL(0); }, 1002,
         "Ha ocurrido un error inesperado durante el cálculo: División por cero."},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, k.cable, k.instalacion, CA3C);
        Cls_Calc& c = *calc_;
        // The changes of the case come after circuito and replace its values, for instance the use
        // "Z", for which the catalogue has no currents.
        k.datos(c);
        c.CalcularSecciones();
        EXPECT_EQ(c.get_CodError(), k.codigo) << k.nombre;
        EXPECT_EQ(c.get_DescripError(), k.texto) << k.nombre;
        // A failed run must leave nothing that looks like a result: no success flag, no name of a
        // deciding criterion and an empty collection.
        EXPECT_FALSE(c.get_Resultado()) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), "") << k.nombre;
        EXPECT_EQ(c.get_LengthCollection(), 0) << k.nombre;
        // Only an unexpected error shows a message.
        EXPECT_EQ(mensajes.size(), k.codigo == 1002 ? 1u : 0u) << k.nombre;
    }
}

// Checks how the trace closes when the capacity criterion stops the calculation, once because
// there are no rows and once because the largest section falls short.
TEST_F(CriteriosTest, CapacityTraceWhenTheCalculationEnds) {
    struct Caso {
        std::function<void(Cls_Calc&)> datos;
        std::string fin;
    };
    // In the second case the trace repeats the text of the error without its last character and
    // ends it with "\r", hence the substr that takes one character off.
    const Caso casos[] = {
        {[](Cls_Calc& c) { c.put_Utilizacion("Z"); },
         subrayado("Sin Corrección por Radiación Solar", 1) +
             "\rFinaliza el Cálculo al no encontrar datos de corrientes admisibles en la base de datos.\r"},
        {[](Cls_Calc& c) { c.put_IEAR(1000); },
         " Sección 50 No cumple la condición\r\r"
         "Finaliza el Cálculo al no haberse cumplido la condición \"IACCT >= (IEAR / NSCL)\".\r\r" +
             seccionInsuficiente("capacidad térmica necesaria", "1 conductor")
                 .substr(0, seccionInsuficiente("capacidad térmica necesaria", "1 conductor").size() - 1) +
             "\r"},
    };
    for (const Caso& k : casos) {
        circuito(SEC_44, "CU3", IE, CA3C);
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        k.datos(c);
        // The full run is needed here, since it is CalcularSecciones that writes the closing
        // heading after the criterion has failed.
        c.CalcularSecciones();
        // The end of the run appends the failed block, then the closing heading.
        const std::string cola = k.fin + "\r" + subrayado("FIN CALCULO SECCIONES", 2) + "\r";
        // Only the end of the text is compared. What comes before it, the headings and the rows
        // tested, is covered by the trace tests above.
        const std::string& texto = c.get_TextoFileDebug();
        // Without this check a short text would make the unsigned subtraction wrap round, and
        // substr would throw.
        ASSERT_GE(texto.size(), cola.size());
        EXPECT_EQ(texto.substr(texto.size() - cola.size()), cola);
    }
}

// A calculation number with no rules is not an error. Every criterion lets it through, so the
// outcome is success with all results at zero, even though inputs for a motor and a short circuit
// are given.
TEST_F(CriteriosTest, ANumberOutsideTheCalculationNumbersPassesWithoutASection) {
    circuito(999, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    c.put_MotorElectrico(SI);
    c.put_AsignacionLinea(LLP);
    // With a known number these same two values produce a short-circuit section, as the
    // grouping-only test below shows with 4.4. Here they must have no effect.
    c.put_ICC(10), c.put_TPRO(100);
    // True means only that no criterion failed. The section is still 0, so a caller cannot take
    // the return value as proof that a section was found.
    EXPECT_TRUE(Crit::criterios(c));
    EXPECT_EQ(Crit::SEN(c), 0.0f);
    EXPECT_EQ(c.get_ResultadoSeccion(), "");
    EXPECT_EQ(c.get_CortoCircuito(), 0.0f);
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(Crit::constanteDU(c), 0.0f);
    EXPECT_EQ(Crit::constanteDUAC(c), 0.0f);
}

// --- grouping ------------------------------------------------------------------------------

TEST_F(CriteriosTest, GroupingFactorByRule) {
    // The kind of grouping and the calculation number choose the rule together, and datos supplies
    // the keys of the row. The same kind can have a rule under one number and none under another,
    // as AI_03 does under 4.9 and 4.6.
    struct Caso {
        const char* nombre;
        std::int32_t agrupamiento;
        std::int32_t tipo;
        std::function<void(Cls_Calc&)> datos;
        // 1.0 is expected both when the pair has no rule and when the rule finds no row. The
        // factor alone does not tell the two apart, so the name of the case says which one is
        // meant.
        float factor;
    };
    // The same three circuits serve several rules. The expected factors differ (0.70, 0.73, 0.79,
    // 0.82), so a rule that read another rule's row would show.
    auto circuitos3 = [](Cls_Calc& c) { c.put_AgrCircuitos(3); };
    // The separation is not set and the row for touching circuits is still found, so it starts at
    // 0 in a new engine. A case below sets it to 0.25 with the same mode and finds no row.
    auto ae01 = [](Cls_Calc& c) { c.put_AgrCircuitos(2), c.put_AgrModoAE_01(AE01_EN_CONTACTO); };
    auto ae02t = [](Cls_Calc& c) { c.put_AgrCañosCircuitos(2), c.put_AgrModoAE_02(AE02_EN_CONTACTO); };
    // Used for two numbers on purpose. In the ground under 4.5 this spacing still costs a factor
    // of 0.90, while in a building under 4.7 it gives 1.0.
    auto ae02u = [](Cls_Calc& c) {
        c.put_AgrCañosCircuitos(2), c.put_AgrModoAE_02(AE02_SEPARACION_BORDES_INTERNOS), c.put_AgrSeparacion(0.25f);
    };
    // Three touching cables, read as an AE03 row under 21.5 (0.85) and as an AE04 row under 21.6
    // (0.66). Some cases below call this function through a reference; that holds because they run
    // in the loop of this same test, while it still exists.
    auto ae03 = [](Cls_Calc& c) { c.put_AgrCables(3), c.put_AgrModoAE_03(AE03_EN_CONTACTO); };
    // The names of the cases also record where the kind of grouping differs from the row that is
    // read: AI_03 reads AI02, for example, and both AI_05 and AI_06 read AI_04. Renaming kinds or
    // rows to make them match would break these lookups.
    const Caso casos[] = {
        {"AI_01 4.6", AI_01, SEC_46, circuitos3, 0.70f},
        {"AI_03 4.9 lee AI02", AI_03, SEC_49, circuitos3, 0.73f},
        {"AI_03 4.10", AI_03, SEC_410, circuitos3, 0.73f},
        {"AI_03 4.6 sin regla", AI_03, SEC_46, circuitos3, 1.0f},
        {"AI_04 4.9 lee AI03", AI_04, SEC_49, circuitos3, 0.79f},
        {"AI_05 4.11 lee AI_04", AI_05, SEC_411, circuitos3, 0.82f},
        {"AI_06 4.12 lee AI_04", AI_06, SEC_412, circuitos3, 0.82f},
        {"AI_05 4.12 sin regla", AI_05, SEC_412, circuitos3, 1.0f},
        // The fixture's only AI01 row is that of 3 circuits: 2 take it, the
        // next larger; 4 find none larger and keep 1.0.
        {"AI_01 la fila siguiente", AI_01, SEC_46, [](Cls_Calc& c) { c.put_AgrCircuitos(2); }, 0.70f},
        {"AI_01 sin fila", AI_01, SEC_46, [](Cls_Calc& c) { c.put_AgrCircuitos(4); }, 1.0f},
        {"AE_01 4.4 contacto", AE_01, SEC_44, ae01, 0.80f},
        {"AE_01 4.4 separación 0,25", AE_01, SEC_44,
         [](Cls_Calc& c) {
             // Spacing the two circuits 0.25 m apart raises the factor from the 0.80 of touching
             // ones to 0.86. Mode and separation must change together to reach this row.
             c.put_AgrCircuitos(2), c.put_AgrModoAE_01(AE01_SEPARACION_BORDES_INTERNOS), c.put_AgrSeparacion(0.25f);
         },
         0.86f},
        // Every key takes part: a separation left from another mode misses.
        {"AE_01 contacto con separación", AE_01, SEC_44,
         [](Cls_Calc& c) { c.put_AgrCircuitos(2), c.put_AgrModoAE_01(AE01_EN_CONTACTO), c.put_AgrSeparacion(0.25f); },
         1.0f},
        {"AE_01 4.5 sin regla", AE_01, SEC_45, ae01, 1.0f},
        {"AE_02_1 4.5", AE_02_1, SEC_45, ae02t, 0.85f},
        {"AE_02_2 4.5", AE_02_2, SEC_45, ae02u, 0.90f},
        // Conduits in a building: touching (or with no clearance of 0.25 m
        // and more) they are bunched circuits, AI01 by their number;
        // spaced 0.25 m and more, 1.00.
        {"AI_02_1 4.7 en contacto lee AI01", AI_02_1, SEC_47,
         [](Cls_Calc& c) { c.put_AgrCañosCircuitos(3), c.put_AgrModoAE_02(AE02_EN_CONTACTO); }, 0.70f},
        {"AI_02_1 4.7 sin modo, en contacto", AI_02_1, SEC_47, [](Cls_Calc& c) { c.put_AgrCañosCircuitos(3); }, 0.70f},
        {"AI_02_2 4.7 la fila siguiente", AI_02_2, SEC_47, [](Cls_Calc& c) { c.put_AgrCañosCircuitos(2); }, 0.70f},
        {"AI_02_2 4.7 a menos de 0,25, en contacto", AI_02_2, SEC_47,
         [](Cls_Calc& c) {
             // The mode says spaced, but 0.1 m is below the limit of 0.25 m, so the conduits count
             // as touching. The mode alone does not earn the factor of 1.0.
             c.put_AgrCañosCircuitos(3), c.put_AgrModoAE_02(AE02_SEPARACION_BORDES_INTERNOS);
             c.put_AgrSeparacion(0.1f);
         },
         0.70f},
        {"AI_02_2 4.7 separados 0,25", AI_02_2, SEC_47, ae02u, 1.0f},
        {"AI_02_1 4.7 separados 1", AI_02_1, SEC_47,
         [](Cls_Calc& c) {
             // The counterpart of the case before it: AI_02_1 gets 1.0 as well once the conduits
             // are spaced, so under 4.7 the mode and the distance decide, not which of the two
             // kinds was chosen.
             c.put_AgrCañosCircuitos(3), c.put_AgrModoAE_02(AE02_SEPARACION_BORDES_INTERNOS);
             c.put_AgrSeparacion(1);
         },
         1.0f},
        {"AI_02_1 4.5 sin regla", AI_02_1, SEC_45, ae02t, 1.0f},
        // Direct in the ground AE03; in single-way ducts AE04, keyed alike.
        {"AE_03 21.5", AE_03, SEC_215, ae03, 0.85f},
        {"AE_03 21.6 sin modo de tubos", AE_03, SEC_216, ae03, 0.66f},
        // No cable named: single-core, 0.66 x 0.89 in one tube; the in-duct
        // rating unreduced in three tubes and for a three-core cable.
        {"AE_03 21.6 un tubo", AE_03, SEC_216, [&](Cls_Calc& c) { ae03(c), c.put_AgrModoAE_04(AE04_UN_TUBO); },
         static_cast<float>(0.66f * 0.89)},
        {"AE_03 21.6 tres tubos", AE_03, SEC_216, [&](Cls_Calc& c) { ae03(c), c.put_AgrModoAE_04(AE04_TRES_TUBOS); },
         0.66f},
        {"AE_03 21.6 unipolar un tubo", AE_03, SEC_216,
         [&](Cls_Calc& c) { ae03(c), c.put_Cable("CU1"), c.put_AgrModoAE_04(AE04_UN_TUBO); },
         static_cast<float>(0.66f * 0.89)},
        {"AE_03 21.6 tripolar un tubo", AE_03, SEC_216,
         [&](Cls_Calc& c) { ae03(c), c.put_Cable("MT3"), c.put_AgrModoAE_04(AE04_UN_TUBO); }, 0.66f},
        {"AE_03 21.6 sin fila no aplica 0,89", AE_03, SEC_216,
         [](Cls_Calc& c) {
             // There is no row for four cables. The 0.89 of a shared tube is applied only to a
             // factor that was found, so the result is 1.0 and not 0.89.
             c.put_AgrCables(4), c.put_AgrModoAE_03(AE03_EN_CONTACTO), c.put_AgrModoAE_04(AE04_UN_TUBO);
         },
         1.0f},
        {"AE_04 sin regla", AE_04, SEC_216, [&](Cls_Calc& c) { ae03(c), c.put_AgrModoAE_04(AE04_UN_TUBO); }, 1.0f},
        {"AA_04_2 21.1", AA_04_2, SEC_211, [](Cls_Calc& c) { c.put_AgrBandejas(2), c.put_AgrCables(3); }, 0.88f},
        {"AA_04_6 21.2", AA_04_6, SEC_212, [](Cls_Calc& c) { c.put_AgrBandejas(1), c.put_AgrCables(4); }, 0.75f},
        {"AA_04_2 21.3 sin regla", AA_04_2, SEC_213, [](Cls_Calc& c) { c.put_AgrBandejas(2), c.put_AgrCables(3); },
         1.0f},
        {"AA_01 sin regla", AA_01, SEC_211, [](Cls_Calc& c) { c.put_AgrBandejas(2), c.put_AgrCables(3); }, 1.0f},
        {"sin datos", 0, 0, [](Cls_Calc&) {}, 1.0f},
    };
    for (const Caso& k : casos) {
        // The grouping-only run looks at nothing but the grouping inputs.
        nuevoMotor();
        // circuito is not called, so the engine has no installation, supply or current, and no
        // cable except where a case names one. The run must manage without them.
        Cls_Calc& c = *calc_;
        c.put_TipoAgrupamiento(k.agrupamiento);
        c.put_TipoCalculo(k.tipo);
        k.datos(c);
        // With true the run looks up the grouping factor and stops there, without choosing a
        // section.
        c.CalcularSecciones(true);
        EXPECT_FLOAT_EQ(c.get_CorreccionPorAgrupamiento(), k.factor) << k.nombre;
        // A pair without a rule and a key without a row are ordinary outcomes: the code stays 0
        // and the text empty, even with kind and number both 0.
        EXPECT_EQ(c.get_CodError(), 0) << k.nombre;
        EXPECT_EQ(c.get_DescripError(), "") << k.nombre;
        // The result flag stays false after a successful grouping-only run because no section was
        // calculated. A caller has to tell success from failure by the error code.
        EXPECT_FALSE(c.get_Resultado()) << k.nombre;
        EXPECT_TRUE(mensajes.empty()) << k.nombre;
    }
}

// Two runs on the same engine: the first fills the results, and the second, for grouping only,
// must not leave any of them standing beside the new factor.
TEST_F(CriteriosTest, AGroupingOnlyRunClearsTheResultsOfAnEarlierCalculation) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    // A short circuit is added so that the first run leaves more to clear than a section chosen by
    // current: the short-circuit figure and the name of another criterion.
    c.put_ICC(10), c.put_TPRO(100);
    c.put_TipoAgrupamiento(AE_01), c.put_AgrCircuitos(2), c.put_AgrModoAE_01(AE01_EN_CONTACTO);
    c.CalcularSecciones();
    // These are ASSERTs because the second half proves something only if there were results to
    // clear. If the first run had left them empty, the later checks would pass without testing
    // anything.
    ASSERT_EQ(c.get_ResultadoSeccion(), "CortoCircuito") << c.get_DescripError();
    ASSERT_GT(c.get_CortoCircuito(), 0.0f);
    ASSERT_FLOAT_EQ(c.get_CorreccionPorAgrupamiento(), 0.8f);

    c.put_AgrCircuitos(3);  // no row: 1.0
    // The engine is kept and not created again, since clearing the earlier results is the point of
    // the test. The changed number of circuits also shows that the old 0.8 is not kept when the
    // new lookup finds no row.
    c.CalcularSecciones(true);
    EXPECT_EQ(c.get_ResultadoSeccion(), "");
    EXPECT_EQ(c.get_CortoCircuito(), 0.0f);
    EXPECT_EQ(c.get_SeccionIdeal(), 0.0f);
    EXPECT_EQ(c.get_LengthCollection(), 0);
    EXPECT_FALSE(c.get_Resultado());
    EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
}

// A table that cannot be read is not the same as a row that is not there. A missing row gives a
// quiet 1.0; a failed statement gives code 1001, one message and an entry in the log file.
TEST_F(CriteriosTest, AGroupingQueryThatFailsIsReported) {
    ejecutar("DROP TABLE CORRECCION_POR_AGRUPAMIENTO_NEW_1");
    // The full calculation and the grouping-only run have to report the failure alike, although
    // they reach the lookup by different paths.
    for (bool soloAgrupamiento : {true, false}) {
        circuito(SEC_46, "CU3", II, CA3C);
        Cls_Calc& c = *calc_;
        c.put_TipoAgrupamiento(AI_01), c.put_AgrCircuitos(3);
        c.CalcularSecciones(soloAgrupamiento);
        EXPECT_EQ(c.get_CodError(), 1001) << soloAgrupamiento;
        EXPECT_EQ(c.get_DescripError(), "Ha ocurrido un error al acceder a la Base de Datos.");
        // The factor is back at its neutral 1.0, so a caller that ignores the error code does not
        // multiply by a value left half computed.
        EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
        EXPECT_EQ(c.get_ResultadoSeccion(), "");
        // Exactly one message in each pass. The count is checked with ASSERT because the next line
        // reads the first element, which would be out of range in an empty list.
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
        // The log holds the failed statement as it was sent, closed by "\r\n", and nothing else.
        // The same text is expected in both passes, so the second failure must not be added below
        // the first.
        EXPECT_EQ(leerArchivo("ErrorDll.txt"),
                  "SELECT Agr_FactorCorreccion AS Factor_Ca FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE Agr_Id = "
                  "'AI01' AND Agr_Circuitos >= 3 ORDER BY Agr_Circuitos\r\n");
    }
}

// Three single-core cables in one buried tube: the grouping-only run reads
// the cable's number of cores itself. When it cannot read the catalogue the
// run ends as every other failed read does (code 1001, the statement logged),
// never with the factor of a guessed construction (0.85 x 0.89).
TEST_F(CriteriosTest, ACableQueryThatFailsInTheGroupingOnlyRunIsReported) {
    ejecutar("DROP TABLE CABLES");
    nuevoMotor();
    Cls_Calc& c = *calc_;
    // Only the number, the cable and the duct inputs are set. Being single-core, the cable would
    // take 0.66 x 0.89 = 0.5874 in one tube if the catalogue could be read.
    c.put_TipoCalculo(SEC_216), c.put_Cable("CU1");
    // enDuctos returns a function, which is called at once on this engine. Its 55 A play no part
    // in a grouping-only run.
    enDuctos(AE04_UN_TUBO, 55)(c);
    c.CalcularSecciones(true);
    EXPECT_EQ(c.get_CodError(), 1001);
    EXPECT_EQ(c.get_DescripError(), "Ha ocurrido un error al acceder a la Base de Datos.");
    // The grouping table itself is still there, so its 0.66 could have been read. The result must
    // nevertheless be 1.0, because without the number of cores the factor cannot be completed.
    EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
    EXPECT_FALSE(c.get_Resultado());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
    // The statement in the log shows which read failed: the number of cores of this cable, not the
    // grouping row.
    EXPECT_EQ(leerArchivo("ErrorDll.txt"), "SELECT Cable_Polos FROM CABLES WHERE Cable_Id = 'CU1'\r\n");
}

// A cable without its number of cores is no single-core cable: both runs
// that read it end with the run-time error of a Null, the full run at the
// working voltage and the grouping-only run at the buried-duct factor.
TEST_F(CriteriosTest, ACableWithoutItsNumberOfCoresEndsEitherRunAsARunTimeError) {
    // The catalogue's own table refuses the Null: a copy without the rule.
    ejecutar(
        "CREATE TABLE CABLES_COPIA AS SELECT * FROM CABLES; DROP TABLE CABLES; "
        "CREATE TABLE CABLES (Cable_Id TEXT COLLATE NOCASE PRIMARY KEY, Cable_Polos INTEGER, Cable_Tension NUMERIC, "
        "Conductor_Id TEXT COLLATE NOCASE, Grupo_Id TEXT COLLATE NOCASE); "
        "INSERT INTO CABLES SELECT * FROM CABLES_COPIA; UPDATE CABLES SET Cable_Polos = NULL WHERE Cable_Id = 'CU1';");
    // The table is replaced once, before the loop, so both kinds of run meet the same cable
    // without its number of cores.
    for (bool soloAgrupamiento : {true, false}) {
        circuito(SEC_216, "CU1", IE, CA3C);
        Cls_Calc& c = *calc_;
        enDuctos(AE04_UN_TUBO, 55)(c);
        c.CalcularSecciones(soloAgrupamiento);
        // Not the 1001 of a failed read: the statement succeeds and returns a row, and the error
        // arises only when the Null is used as a number.
        EXPECT_EQ(c.get_CodError(), kErrorInesperado) << soloAgrupamiento;
        EXPECT_EQ(c.get_DescripError(), "Ha ocurrido un error inesperado durante el cálculo: Uso no válido de Null.")
            << soloAgrupamiento;
        // Checked for both runs: even where the grouping lookup is what fails, no partial factor
        // such as the plain 0.66 may remain.
        EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f) << soloAgrupamiento;
        EXPECT_EQ(c.get_ResultadoSeccion(), "") << soloAgrupamiento;
        EXPECT_FALSE(c.get_Resultado()) << soloAgrupamiento;
        ASSERT_EQ(mensajes.size(), 1u) << soloAgrupamiento;
        // The message must carry the critical icon, as an unexpected error and not as advice about
        // the input.
        EXPECT_EQ(mensajes[0].icon, EngineMessageIcon::Critical) << soloAgrupamiento;
    }
}

TEST_F(CriteriosTest, AFactorQueryThatFailsEndsTheCalculation) {
    // The later lookup first: the earlier one still has its table then.
    const char* tablas[] = {"CORRECCION_POR_RESISTIVIDAD", "CORRECCION_POR_TEMPERATURA_TERRENO"};
    // The tables are not restored between passes, so in the second one both are gone. The ground
    // temperature is looked up first, and its failure must end the run there, with a single
    // message and not one for each missing table.
    for (const char* tabla : tablas) {
        ejecutar(std::string("DROP TABLE ") + tabla);
        circuito(SEC_44, "CU3", IE, CA3C);
        Cls_Calc& c = *calc_;
        // No ground temperature or resistivity is set by these cases. The lookups run all the
        // same, so a missing table ends the calculation even for a circuit that asks for no
        // correction.
        c.CalcularSecciones();
        EXPECT_EQ(c.get_CodError(), 1001) << tabla;
        EXPECT_EQ(c.get_DescripError(), "Ha ocurrido un error al acceder a la Base de Datos.") << tabla;
        EXPECT_EQ(c.get_ResultadoSeccion(), "") << tabla;
        EXPECT_EQ(mensajes.size(), 1u) << tabla;
    }
}
