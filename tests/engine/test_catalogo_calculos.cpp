// Whole section calculations over the shipped catalogue, checked against the
// standards' own figures computed by hand: a four-core cable whose neutral
// carries triplen harmonics (IEC 60364-5-52 Annex E), medium-voltage cables in
// buried ducts (IEC 60502-2 in-duct ratings) and a cable its upstream
// protection does not protect against overload (IEC 60364-4-43, 433.1).
#include <functional>
#include <string>

#include "EngineFixture.h"

namespace {

class CatalogoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(usarCatalogoEnviado());
    }
    Cls_Calc& c() { return *calc_; }

    // A three-phase circuit with neutral on a perforated tray (method E),
    // 380 V, 10 m, 30 degrees (factor 1), faults of 1 kA cleared in 10 ms
    // (0.7 mm2 with k = 143): only the current sizes it.
    void enBandeja(const char* cable, std::int32_t alimentacion, float I, float i3, float i9, float iear) {
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_49);
        o.put_Cable(cable);
        o.put_Alimentacion(alimentacion);
        o.put_TipoInstalacion(II);
        o.put_Utilizacion("E");
        o.put_UA(380);
        o.put_FP(85);
        o.put_I(I);
        o.put_I3AR(i3);
        o.put_I9AR(i9);
        o.put_IEAR(iear);
        o.put_TAMB(30);
        o.put_LCON(10);
        o.put_DUL(5);
        o.put_ICC(1);
        o.put_ICCN(1);
        o.put_TPRO(10);
    }

    // A 33 kV or 13.2 kV three-phase line in buried ducts (calculation 21.6):
    // 2.5 K.m/W and 20 degrees (both factors 1), no depth factor (the ducts'
    // ratings are at their own depth), 100 m, faults of 10 kA in 100 ms
    // (34 mm2 of aluminium at k = 94).
    void enDuctos(const char* cable, float corriente, std::int16_t cables, std::int32_t modoTubos) {
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_216);
        o.put_Cable(cable);
        o.put_Alimentacion(CA3C);
        o.put_TipoInstalacion(IE);
        o.put_Utilizacion("F");
        o.put_UA(13200);
        o.put_FP(90);
        o.put_I(corriente);
        o.put_IEAR(corriente);
        o.put_TTER(20);
        o.put_RTER(250);
        o.put_LCON(100);
        o.put_DUL(5);
        o.put_ICC(10);
        o.put_ICCN(10);
        o.put_TPRO(100);
        o.put_TipoAgrupamiento(AE_03);
        o.put_AgrCables(cables);
        o.put_AgrModoAE_03(AE03_EN_CONTACTO);
        o.put_AgrModoAE_04(modoTubos);
    }

    // The row of the chosen section.
    std::int16_t filaIdeal() {
        for (std::int16_t r = 1; r <= c().get_LengthCollection(); ++r)
            if (c().get_ItemCollectionSecciones(r, IT_SECCION_CE) == c().get_SeccionIdeal()) return r;
        return 0;
    }
    float corrienteIdeal() { return c().get_ItemCollectionSecciones(filaIdeal(), IT_CORRIENTE_ADMISIBLE); }

    // KLDQ3C in conduit (method B2), three-phase 380 V, 10 m, behind a
    // protection of `prin` A that clears 6 kA in 50 ms: `ncsl` conductors a
    // phase share `corriente` A at `tamb` degrees (inputs only).
    void enTuboTrasProteccion(float corriente, std::int16_t ncsl, std::int16_t tamb, std::int16_t prin) {
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_46);
        o.put_Cable("KLDQ3C");
        o.put_Alimentacion(CA3C);
        o.put_TipoInstalacion(II);
        o.put_Utilizacion("A");
        o.put_UA(380);
        o.put_FP(85);
        o.put_I(corriente);
        o.put_IEAR(corriente);
        o.put_NCSL(ncsl);
        o.put_TAMB(tamb);
        o.put_LCON(10);
        o.put_DUL(5);
        o.put_ICC(6);
        o.put_ICCN(6);
        o.put_TPRO(50);
        o.put_PRIN(prin);
    }
};

const std::string kIntroduccion = "Para la determinación de las secciones admisibles";

}  // namespace

// Cu XLPE four-core cable on a perforated tray, method E of IEC 60364-5-52
// (B.52.12, multicore, three loaded conductors): 6 mm2 54 A, 10 mm2 75 A,
// 16 mm2 100 A; the neutral core equals the phase up to 16 mm2.
//
// 50 A with 25 % third harmonic: the phases carry 50 x sqrt(1 + 0.25^2) =
// 51.54 A, the neutral sqrt((0.25 x 50)^2 + (3 x 25 x 50 / 100)^2) = 39.5 ->
// 40 A. Annex E (Table E.52.1), 15-33 %: size on the phase current with 0.86.
// 6 mm2: 54 x 0.86 = 46.44 < 51.54; 10 mm2: 75 x 0.86 = 64.5 >= 51.54, and its
// 10 mm2 core carries 64.5 >= 40: 10 mm2 (the full 54 A of 6 mm2 would have
// carried 51.54 A).
//
// 48 A with 35 %: phases 48 x sqrt(1 + 0.35^2) = 50.86 A, neutral
// sqrt(12^2 + 50.4^2) = 51.8 -> 52 A. Annex E, 33-45 %: size on the neutral
// current with 0.86: the 6 mm2 core carries 46.44 < 52, the 10 mm2 core 64.5 >= 52:
// 10 mm2 (the full 54 A of 6 mm2 would have carried both).
TEST_F(CatalogoTest, FourCoreCableWithTriplenHarmonicsIsDeratedAsAnnexE) {
    struct Caso {
        const char* nombre;
        float I, i3, iear;
        std::int16_t inar;
    };
    const Caso casos[] = {{"50 A, 25 %", 50, 25, 51.54f, 40}, {"48 A, 35 %", 48, 35, 50.86f, 52}};
    for (bool simplificado : {false, true}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(k.nombre) + (simplificado ? " simplificado" : " completo"));
            enBandeja("ORQ4C", CA4C, k.I, k.i3, 0, k.iear);
            c().put_CalculoSimplificado(simplificado ? 1 : 0);
            c().CalcularSecciones();
            ASSERT_EQ(c().get_DescripError(), "");
            EXPECT_EQ(c().get_SeccionIdeal(), 10);
            // The phase current sets the section; its own core carries the
            // neutral current.
            EXPECT_EQ(c().get_ResultadoSeccion(), "Intensidad");
            EXPECT_FALSE(c().get_NeutroMayor());
            EXPECT_FLOAT_EQ(c().get_CorreccionPorArmonicas(), 0.86f);
            // Every capacity of the cable carries the factor: the rows
            // (75 x 0.86 = 64.5 A for 10 mm2, 100 x 0.86 = 86 A for 16 mm2)
            // and the neutral core (64.5 A).
            EXPECT_FLOAT_EQ(corrienteIdeal(), 64.5f);
            EXPECT_FLOAT_EQ(c().get_ItemCollectionSecciones(filaIdeal() + 1, IT_CORRIENTE_ADMISIBLE), 86.0f);
            EXPECT_EQ(c().get_ItemCollectionNeutro(IT_SECCION_CE), 10);
            EXPECT_EQ(c().get_ItemCollectionNeutro(IT_CORRIENTE_EFICAZ_INSTALACION), k.inar);
            EXPECT_FLOAT_EQ(c().get_ItemCollectionNeutro(IT_CORRIENTE_ADMISIBLE), 64.5f);
            // The remarks open by saying so.
            const std::string obs = c().get_ObservacionesAdicionales();
            EXPECT_EQ(obs.rfind("La corriente admisible del cable tetrapolar se ha multiplicado por 0,86 porque su "
                                "neutro transporta las corrientes de tercera y novena armónica de las tres fases (" +
                                    std::to_string(static_cast<int>(k.i3)) + " % de la corriente de fase",
                                0),
                      0u)
                << obs;
            EXPECT_NE(obs.find("tres conductores cargados.\r\r" + kIntroduccion), std::string::npos) << obs;
        }
    }
}

// A 55 kW motor at 400 V (cos 0.85, efficiency 91 %): I = 55000 /
// (1.732 x 400 x 0.85 x 0.91) = 102.63 A; with 30 % third harmonic the
// phases carry 102.63 x sqrt(1 + 0.3^2) = 107.15 A and the neutral
// sqrt((0.25 x 102.63)^2 + (0.9 x 102.63)^2) = 95.87 -> 96 A. Cu XLPE
// four-core on a perforated tray (method E: 25 mm2 127 A, 35 mm2 158 A,
// 50 mm2 192 A, 70 mm2 246 A) with three other circuits (0.77), at 40
// degrees (XLPE 0.91), Annex E 0.86: 0.602602 in all.
//   phases: 35 mm2 95.21 A < 107.15, 50 mm2 115.70 A: 50 mm2 (70 mm2 148.24 A);
//   its 25 mm2 core carries 127 x 0.6026 = 76.53 A, the 35 mm2 core 95.21 A,
//   the 50 mm2 core 115.70 A >= 96 A: the neutral is 50 mm2, first found in
//   4 x 95.
// The drops stay low over 85 m: 50 mm2 (R 0.4935, X 0.0751)
// (0.4935 x 0.85 + 0.0751 x 0.5268) x 1.732 x 102.63 x 85 / 4000 = 1.73 %,
// the start of 6 x 102.63 A 4.97 %. Faults of 10 kA in 20 ms: 9.9 mm2.
TEST_F(CatalogoTest, TheNeutralCoreThatRaisesTheSectionIsNamed) {
    nuevoMotor();
    Cls_Calc& o = c();
    o.put_TipoCalculo(SEC_49);
    o.put_Cable("ORQ4C");
    o.put_Alimentacion(CA4C);
    o.put_TipoInstalacion(II);
    o.put_Utilizacion("E");
    o.put_UA(400);
    o.put_FP(85);
    o.put_I(102.63f);
    o.put_I3AR(30);
    o.put_IEAR(107.15f);
    o.put_TAMB(40);
    o.put_TipoAgrupamiento(AI_04);  // single layer on perforated trays
    o.put_AgrCircuitos(4);
    o.put_LCON(85);
    o.put_DUL(3);
    o.put_MotorElectrico(SI);
    o.put_VIAR(6);
    o.put_DUAR(15);
    o.put_ICC(10);
    o.put_ICCN(10);
    o.put_TPRO(20);
    o.CalcularSecciones();
    ASSERT_EQ(o.get_DescripError(), "");
    EXPECT_EQ(o.get_SeccionIdeal(), 95);
    EXPECT_TRUE(o.get_NeutroMayor());
    EXPECT_EQ(o.get_ResultadoSeccion(), "Intensidad en el neutro");
    // The 50 and 70 mm2 rows carry the phase current.
    ASSERT_EQ(o.get_LengthCollection(), 5);  // 50, 70, 95, 120, 150
    EXPECT_EQ(o.get_ItemCollectionSecciones(1, IT_SECCION_CE), 50);
    EXPECT_NEAR(o.get_ItemCollectionSecciones(1, IT_CORRIENTE_ADMISIBLE), 115.70f, 0.01f);
    EXPECT_NEAR(o.get_ItemCollectionSecciones(2, IT_CORRIENTE_ADMISIBLE), 148.24f, 0.01f);
    EXPECT_EQ(o.get_ItemCollectionNeutro(IT_SECCION_CE), 50);
    EXPECT_EQ(o.get_ItemCollectionNeutro(IT_CORRIENTE_EFICAZ_INSTALACION), 96);
    EXPECT_NEAR(o.get_ItemCollectionNeutro(IT_CORRIENTE_ADMISIBLE), 115.70f, 0.01f);
    EXPECT_EQ(o.get_ObservacionesAdicionales().rfind(
                  "La sección se ha elevado de 50 mm2 a 95 mm2 por la intensidad en el neutro: el neutro transporta "
                  "96 A, que el conductor neutro de 25 mm2 de la sección de 50 mm2 no admite; hace falta un conductor "
                  "neutro de al menos 50 mm2 (admite 116 A), y la sección de 95 mm2 es la primera cuyo neutro lo "
                  "alcanza.\r\rLa corriente admisible del cable tetrapolar se ha multiplicado por 0,86 porque su "
                  "neutro transporta las corrientes de tercera y novena armónica de las tres fases (30 % de la "
                  "corriente de fase",
                  0),
              0u)
        << o.get_ObservacionesAdicionales();
}

// 50 A with 50 % third harmonic: above 45 % Annex E sizes on the neutral
// current at the full rating (factor 1.00). Phases 50 x sqrt(1.25) = 55.9 A:
// 6 mm2 54 < 55.9, 10 mm2 75. Neutral sqrt(12.5^2 + 75^2) = 76.03 -> 76 A: the
// 10 mm2 core carries 75 < 76, the 16 mm2 core 100: the cable rises to
// 4 x 16 mm2 for its neutral.
TEST_F(CatalogoTest, AboveFortyFivePercentTheNeutralGovernsWithoutFactor) {
    enBandeja("ORQ4C", CA4C, 50, 50, 0, 55.9f);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_FLOAT_EQ(c().get_CorreccionPorArmonicas(), 1.0f);
    EXPECT_EQ(c().get_SeccionIdeal(), 16);
    EXPECT_TRUE(c().get_NeutroMayor());
    EXPECT_EQ(c().get_ItemCollectionNeutro(IT_SECCION_CE), 16);
    EXPECT_EQ(c().get_ItemCollectionNeutro(IT_CORRIENTE_EFICAZ_INSTALACION), 76);
    EXPECT_EQ(c().get_ItemCollectionNeutro(IT_CORRIENTE_ADMISIBLE), 100);
    EXPECT_FLOAT_EQ(corrienteIdeal(), 100.0f);
    EXPECT_EQ(c().get_ObservacionesAdicionales().find("tetrapolar"), std::string::npos);
}

// The band of Table E.52.1 on the triplen content t = sqrt(I3AR^2 + I9AR^2):
// 0.86 for 15 < t <= 45, otherwise 1.00. A 10 A circuit (2 x 10 mm2 would do)
// chooses 1.5 mm2 (23 A; 23 x 0.86 = 19.78 A), whose row shows the factor.
TEST_F(CatalogoTest, TriplenBandEdges) {
    struct Caso {
        float i3, i9;
        float factor;
    };
    const Caso casos[] = {
        {15, 0, 1.0f},   {15.1f, 0, 0.86f}, {45, 0, 0.86f}, {45.1f, 0, 1.0f}, {9, 12, 1.0f},  // sqrt(81 + 144) = 15
        {27, 36, 0.86f},                                                                      // sqrt(729 + 1296) = 45
        {12, 10, 0.86f},  // sqrt(144 + 100) = 15.6: the ninth harmonic counts
        {0, 0, 1.0f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.i3) + " / " + std::to_string(k.i9));
        enBandeja("ORQ4C", CA4C, 10, k.i3, k.i9, 10);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_FLOAT_EQ(c().get_CorreccionPorArmonicas(), k.factor);
        EXPECT_EQ(c().get_SeccionIdeal(), 1.5f);
        EXPECT_FLOAT_EQ(corrienteIdeal(), static_cast<float>(23.0 * static_cast<double>(k.factor)));
    }
}

// No fourth loaded conductor in the sheath, no factor, at 30 %: a three-core
// cable (its neutral, if any, runs apart), a single-core cable, and a
// four-core cable on a supply without neutral. 10 A on 1.5 mm2 keeps the full
// rating of its column: ORQ3C method E 23 A, ORQ1C in conduit (B1) 17.5 A
// rounded by the catalogue, ORQ4C method E 23 A.
TEST_F(CatalogoTest, NoFactorWithoutALoadedNeutralCore) {
    struct Caso {
        const char* cable;
        std::int32_t alimentacion;
        const char* utilizacion;
    };
    const Caso casos[] = {{"ORQ3C", CA3C, "E"}, {"ORQ1C", CA4C, "A"}, {"ORQ4C", CA3C, "E"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.cable);
        enBandeja(k.cable, k.alimentacion, 10, 30, 0, 10);
        c().put_Utilizacion(k.utilizacion);
        c().put_DebugFile(SI);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_FLOAT_EQ(c().get_CorreccionPorArmonicas(), 1.0f);
        // The row's current is the tabulated one (all other factors 1).
        tdb::Connection con;
        ASSERT_TRUE(con.open(dir_ / "Cables.db", tdb::OpenMode::ReadOnly));
        tdb::Recordset rs;
        ASSERT_TRUE(con.query("SELECT CorrienteAdm FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = '" +
                                  std::string(k.cable) + "' AND IdInstalacion = 'II' AND IdAlimentacion = '" +
                                  (k.alimentacion == CA3C ? "CA3C" : "CA4C") + "' AND IdUtilizacion = 'B-" +
                                  k.utilizacion + "' AND IdSeccion = " + std::to_string(c().get_SeccionIdeal()),
                              rs));
        ASSERT_EQ(rs.recordCount(), 1);
        rs.moveFirst();
        EXPECT_FLOAT_EQ(corrienteIdeal(), static_cast<float>(rs.get("CorrienteAdm").toDouble()));
        EXPECT_EQ(Insp::strTextoDebug(c()).find("FCNA"), std::string::npos);
    }
}

// The trace names the factor and why.
TEST_F(CatalogoTest, TraceNamesTheHarmonicFactor) {
    enBandeja("ORQ4C", CA4C, 50, 25, 0, 51.54f);
    c().put_DebugFile(SI);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    const std::string traza = Insp::strTextoDebug(c());
    for (const std::string& linea :
         {std::string("Corrección por Armónicas en el Neutro\r=====================================\r"),
          std::string("ATN = RaízCuadrada((I3AR ^ 2) + (I9AR ^ 2)) --> I3AR = 25 I9AR = 0 ATN = 25\r"),
          std::string("FCNA = 0,86 --> Cable Tetrapolar con armónicas triples entre 15% y 45%: el neutro es un "
                      "cuarto conductor cargado dentro del cable\r"),
          std::string("IACCT = IACSC * FCTA * FCNA --> FCTA = 1 FCNA = 0,86 \r"),
          std::string("Calcula IACCT para IACSN = 54 --> 54 * 1 * 0,86  IACCT = 46,4\r"),
          std::string("IACCN = IACCN * FCTA * FCAG * RTER * TTER * FCP * FCR * FCNA --> FCTA = 1 FCAG = 1 RTER = 1 "
                      "TTER = 1 FCP = 1 FCR = 1 FCNA = 0,86 IACCN = 64,5\r"),
          std::string("IACC = (IACC * FCAT * FCAG * RTER * TTER * FCP * FCR * FCNA) --> IACC = (75 * 1 * 1 * 1 * 1 * "
                      "1 * 1 * 0,86)\r")})
        EXPECT_NE(traza.find(linea), std::string::npos) << linea << "\n--\n" << traza;
}

// IEC 60502-2 rates single-core cables in ducts as three single-way ducts
// (Annex B, B.3, Al): 120 mm2 201 A, 150 mm2 221 A, 185 mm2 251 A, the ratings
// the catalogue holds at 2.5 K.m/W and 20 degrees. One circuit (grouping 1.00):
//   three tubes, 1.00: 120 mm2, 201 >= 200 A;
//   one tube, 0.89: 120 -> 178.9, 150 -> 196.7 < 200, 185 -> 223.4:
//   185 mm2, a larger section, never a smaller one.
// A three-core cable is rated one cable in its duct (B.6 in duct, BR33CI:
// 120 mm2 221 A, 95 mm2 194 A): 120 mm2 whatever the answer.
// A count without a grouping row (13 circuits) gets no factor at all.
TEST_F(CatalogoTest, MediumVoltageDuctsKeepTheInDuctRating) {
    struct Caso {
        const char* nombre;
        const char* cable;
        std::int16_t cables;
        std::int32_t modo;
        float seccion, corriente, agrupamiento;
    };
    const Caso casos[] = {
        {"unipolares, tres tubos", "OM33AI", 1, AE04_TRES_TUBOS, 120, 201, 1.0f},
        {"unipolares, un tubo", "OM33AI", 1, AE04_UN_TUBO, 185, static_cast<float>(251 * 0.89f), 0.89f},
        {"tripolar, tres tubos", "BR33CI", 1, AE04_TRES_TUBOS, 120, 221, 1.0f},
        {"tripolar, un tubo", "BR33CI", 1, AE04_UN_TUBO, 120, 221, 1.0f},
        {"sin fila de agrupamiento", "OM33AI", 13, AE04_UN_TUBO, 120, 201, 1.0f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        enDuctos(k.cable, 200, k.cables, k.modo);
        c().put_UA(33000);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_SeccionIdeal(), k.seccion);
        EXPECT_FLOAT_EQ(corrienteIdeal(), k.corriente);
        EXPECT_FLOAT_EQ(c().get_CorreccionPorAgrupamiento(), k.agrupamiento);
    }
}

// The grouping dialog's own run gives the factor the calculation will use:
// two circuits in single-way ducts touching (IEC 60502-2 B.21: 0.78),
// single-core in one tube 0.78 x 0.89 = 0.6942, in three tubes 0.78, a
// three-core cable 0.78.
TEST_F(CatalogoTest, GroupingOnlyRunKnowsTheCableKind) {
    struct Caso {
        const char* cable;
        std::int32_t modo;
        float factor;
    };
    const Caso casos[] = {{"OM33AI", AE04_UN_TUBO, static_cast<float>(0.78f * 0.89)},
                          {"OM33AI", AE04_TRES_TUBOS, 0.78f},
                          {"BR33CI", AE04_UN_TUBO, 0.78f},
                          {"BR13CI", AE04_TRES_TUBOS, 0.78f}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.cable) + " " + std::to_string(k.modo));
        enDuctos(k.cable, 200, 2, k.modo);
        c().CalcularSecciones(true);
        EXPECT_FLOAT_EQ(c().get_CorreccionPorAgrupamiento(), k.factor);
        EXPECT_EQ(c().get_DescripError(), "");
        EXPECT_TRUE(mensajes.empty());
    }
}

TEST_F(CatalogoTest, DuctTraceLinesCarryTheNewFigures) {
    struct Caso {
        const char* cable;
        std::int32_t modo;
        std::string linea;
    };
    const Caso casos[] = {
        {"OM33AI", AE04_UN_TUBO,
         "SubCorreccion para Líneas con un Cable Tripolar ó Tres Cables Unipolares en el interior de un Tubo --> "
         "0,78 * 0.89 = 0,6942\r"},
        {"OM33AI", AE04_TRES_TUBOS,
         "SubCorreccion para Líneas con Tres Cables Unipolares, Uno en cada Tubo--> 0,78 * 1.00 = 0,78\r"},
        {"BR33CI", AE04_UN_TUBO,
         "SubCorreccion para Líneas con un Cable Tripolar ó Tres Cables Unipolares en el interior de un Tubo --> "
         "0,78 * 1.00 = 0,78\r"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.linea);
        enDuctos(k.cable, 100, 2, k.modo);
        c().put_UA(33000);
        c().put_DebugFile(SI);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_NE(Insp::strTextoDebug(c()).find(k.linea), std::string::npos) << Insp::strTextoDebug(c());
    }
}

// IEC 60364-4-43 (433.1): In <= Iz.
//
// Low voltage: a three-phase circuit of 30 A in conduit (KLDQ3C, PVC, B2:
// 6 mm2 34 A, 10 mm2 46 A, 16 mm2 62 A) at 40 degrees (0.87): 6 mm2 carries
// 34 x 0.87 = 29.58 < 30 A, 10 mm2 40.02 A, but faults of 6 kA cleared in 50 ms ask for
// 1000 x 6 x sqrt(0.05) / 115 = 11.7 mm2: 16 mm2, Iz = 62 x 0.87 = 53.94 A.
// Behind 63 A the cable is not protected against overload.
//
// Medium voltage: 200 A at 13.2 kV in a three-core armoured cable buried
// direct (OU13CI, 95 mm2 210 A) at 25 degrees (0.96), 1.0 K.m/W (1.18), 1 m
// deep (0.97): 70 mm2 178 x 1.0988 = 195.6 < 200, 95 mm2
// Iz = 210 x 1.0988 = 230.75 A. Behind 250 A it is not protected.
TEST_F(CatalogoTest, ProtectionAboveTheAdmissibleCurrentOpensTheRemarks) {
    auto bajaTension = [&](std::int16_t prin) { enTuboTrasProteccion(30, 1, 40, prin); };
    auto mediaTension = [&](std::int16_t prin) {
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_215);
        o.put_Cable("OU13CI");
        o.put_Alimentacion(CA3C);
        o.put_TipoInstalacion(IE);
        o.put_Utilizacion("E");
        o.put_UA(13200);
        o.put_FP(90);
        o.put_I(200);
        o.put_IEAR(200);
        o.put_TTER(25);
        o.put_RTER(100);
        o.put_ProfundidadEnterradoAgrupamiento(1.0f);
        o.put_CapacidadKVAgrupamiento(HASTA6_6);
        o.put_LCON(100);
        o.put_DUL(5);
        o.put_ICC(5);
        o.put_ICCN(5);
        o.put_TPRO(100);
        o.put_PRIN(prin);
    };
    const std::string advertencia63 =
        "La capacidad de la protección aguas arriba (63 A) es mayor que la corriente admisible corregida de la "
        "sección obtenida (53,94 A): el conductor no queda protegido contra sobrecargas, ya que la corriente nominal "
        "de la protección no debe superar la corriente admisible del conductor (In ≤ Iz). Corresponde utilizar una "
        "protección de menor capacidad o una sección mayor.";
    const std::string advertencia250 =
        "La capacidad de la protección aguas arriba (250 A) es mayor que la corriente admisible corregida de la "
        "sección obtenida (230,75 A): el conductor no queda protegido contra sobrecargas, ya que la corriente "
        "nominal de la protección no debe superar la corriente admisible del conductor (In ≤ Iz). Corresponde "
        "utilizar una protección de menor capacidad o una sección mayor.";
    struct Caso {
        const char* nombre;
        std::function<void(std::int16_t)> circuito;
        std::int16_t prin;
        float seccion, iz;
        std::string advertencia;
    };
    const Caso casos[] = {
        {"BT detrás de 63 A", bajaTension, 63, 16, 53.94f, advertencia63},
        // 53 A <= 53.94 A; 54 A is above it.
        {"BT detrás de 53 A", bajaTension, 53, 16, 53.94f, ""},
        {"BT sin protección", bajaTension, 0, 16, 53.94f, ""},
        {"MT detrás de 250 A", mediaTension, 250, 95, 230.75f, advertencia250},
        {"MT detrás de 230 A", mediaTension, 230, 95, 230.75f, ""},
        {"MT sin protección", mediaTension, 0, 95, 230.75f, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        k.circuito(k.prin);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        // The section is not changed by the warning.
        EXPECT_EQ(c().get_SeccionIdeal(), k.seccion);
        EXPECT_NEAR(corrienteIdeal(), k.iz, 0.005);
        EXPECT_EQ(c().get_AdvertenciaProteccion(), k.advertencia);
        const std::string obs = c().get_ObservacionesAdicionales();
        if (k.advertencia.empty()) {
            EXPECT_EQ(obs.rfind(kIntroduccion, 0), 0u) << obs;
        } else {
            EXPECT_EQ(obs.rfind(k.advertencia + "\r\r" + kIntroduccion, 0), 0u) << obs;
        }
    }
}

// In = Iz passes: a circuit whose Iz is whole. KLDQ3C 16 mm2 at 30 degrees
// (factor 1): Iz = 62 A, sized by the same short circuit.
TEST_F(CatalogoTest, ProtectionEqualToTheAdmissibleCurrentPasses) {
    for (std::int16_t prin : {62, 63}) {
        SCOPED_TRACE(prin);
        enTuboTrasProteccion(30, 1, 30, prin);
        Cls_Calc& o = c();
        o.CalcularSecciones();
        ASSERT_EQ(o.get_DescripError(), "");
        EXPECT_EQ(o.get_SeccionIdeal(), 16);
        EXPECT_FLOAT_EQ(corrienteIdeal(), 62);
        EXPECT_EQ(o.get_AdvertenciaProteccion().empty(), prin == 62);
        // The strict comparison of the upstream-protection flag is unchanged.
        EXPECT_FALSE(o.get_ProteccionAguasArriba());
    }
}

// In = Iz passes on a capacity that is a product of factors, as a load equal
// to it does. Single-phase 220 V, 50 A, in ducts in the ground (4.5) with the
// Cu PVC two-core KLDQ2C (method D1: 6 mm2 46 A, 10 mm2 60 A), 2.5 K.m/W
// (factor 1), 10 m, faults of 1 kA in 10 ms. At 15 degrees ground (PVC 1.05)
// 6 mm2 carries 48.3 A < 50, 10 mm2 Iz = 60 x 1.05 = 63 A, which single
// precision holds as 62.999996: a 63 A protection protects it, a 64 A one
// does not. At 20 degrees (factor 1) with the 10 mm2 row's capacity made
// 62.99 A, the 63 A protection is 0.01 A above Iz and is warned.
TEST_F(CatalogoTest, ProtectionEqualToACorrectedCapacityPasses) {
    auto enDuctos = [&](std::int16_t tter, std::int16_t prin) {
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_45);
        o.put_Cable("KLDQ2C");
        o.put_Alimentacion(CA2C);
        o.put_TipoInstalacion(IE);
        o.put_Utilizacion("H");
        o.put_UA(220);
        o.put_FP(85);
        o.put_I(50);
        o.put_IEAR(50);
        o.put_TTER(tter);
        o.put_RTER(250);
        o.put_LCON(10);
        o.put_DUL(5);
        o.put_ICC(1);
        o.put_ICCN(1);
        o.put_TPRO(10);
        o.put_PRIN(prin);
    };
    struct Caso {
        std::int16_t tter, prin;
        float iz;
        const char* izTexto;  // Iz in the warning; nullptr: no warning
    };
    const Caso casos[] = {
        {15, 63, 63, nullptr},
        {15, 64, 63, "(63,00 A)"},
        {20, 62, 62.99f, nullptr},
        {20, 63, 62.99f, "(62,99 A)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.tter) + " degrees, " + std::to_string(k.prin) + " A");
        if (k.tter == 20)
            ejecutar(
                "UPDATE CORRIENTES_ADMISIBLES_NEW SET CorrienteAdm = 62.99 WHERE IdCable = 'KLDQ2C' AND "
                "IdInstalacion = 'IE' AND IdAlimentacion = 'CA2C' AND IdUtilizacion = 'B-H' AND IdSeccion = 10");
        enDuctos(k.tter, k.prin);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_SeccionIdeal(), 10);
        EXPECT_NEAR(corrienteIdeal(), k.iz, 1e-5);
        const std::string advertencia = c().get_AdvertenciaProteccion();
        if (!k.izTexto) {
            EXPECT_EQ(advertencia, "");
        } else {
            EXPECT_NE(advertencia.find("(" + std::to_string(k.prin) + " A)"), std::string::npos) << advertencia;
            EXPECT_NE(advertencia.find(k.izTexto), std::string::npos) << advertencia;
        }
    }
}

// Parallel conductors share the current: the circuit's Iz is one
// conductor's times the conductors of a phase. Two KLDQ3C conductors per phase
// at 40 degrees for 59 A: 29.5 A each on 6 mm2 (34 x 0.87 = 29.58 >= 29.5), and
// the fault's 11.7 mm2 spread over 2 x 6 = 12 mm2: Iz = 2 x 29.58 = 59.16 A.
// A protection of 59 A passes, 60 A does not. 60 A asks 30 A of each
// conductor, more than 29.58: 2 x 10 mm2 (46 x 0.87 = 40.02 A each).
TEST_F(CatalogoTest, ParallelConductorsAddTheirAdmissibleCurrents) {
    enTuboTrasProteccion(60, 2, 40, 0);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_EQ(c().get_SeccionIdeal(), 10);
    EXPECT_NEAR(corrienteIdeal(), 40.02, 0.005);
    for (std::int16_t prin : {59, 60}) {
        SCOPED_TRACE(prin);
        enTuboTrasProteccion(59, 2, 40, prin);
        Cls_Calc& o = c();
        o.CalcularSecciones();
        ASSERT_EQ(o.get_DescripError(), "");
        EXPECT_EQ(o.get_SeccionIdeal(), 6);
        EXPECT_NEAR(corrienteIdeal(), 29.58, 0.005);
        EXPECT_EQ(o.get_AdvertenciaProteccion().empty(), prin == 59);
        if (prin == 60) {
            EXPECT_NE(o.get_AdvertenciaProteccion().find("(60 A)"), std::string::npos);
            EXPECT_NE(o.get_AdvertenciaProteccion().find("(59,16 A)"), std::string::npos);
        }
    }
}

// A four-core cable's neutral core is rated as a phase conductor of its own
// section, in conduit (calculation 4.6) as on a tray. Cu XLPE four-core in
// conduit, IEC 60364-5-52 B.52.5 method B2, three loaded conductors: 10 mm2
// 60 A, 16 mm2 80 A, 25 mm2 105 A, 35 mm2 128 A, 50 mm2 154 A, 70 mm2 194 A,
// 95 mm2 233 A; the catalogue's cores: 16 for 16 to 35 mm2, 25 for 50, 35 for
// 70, 50 for 95. At 30 degrees (factor 1).
//
// 60 A with 50 % third harmonic: the neutral carries sqrt(15^2 + 90^2) =
// 91.24 -> 91 A; above 45 % no Annex E factor. On the phase current
// 60 x sqrt(1.25) = 67.08 A the phases take 16 mm2 (80 A); sized on the
// neutral current, 91 A, 25 mm2 (105 A). Either way the 16 mm2 core carries
// 80 A < 91 and the 25 mm2 core 105 A >= 91: the cable rises to the first
// section whose core is 25 mm2, 3 x 50 + 25.
//
// 100 A with 40 %: phases 100 x sqrt(1.16) = 107.70 A, neutral
// sqrt(25^2 + 120^2) = 122.58 -> 123 A; Annex E 0.86. The phases: 25 mm2
// 105 x 0.86 = 90.3 A, 35 mm2 128 x 0.86 = 110.08 A >= 107.70. The cores:
// 16 mm2 68.8 A, 25 mm2 90.3 A, 35 mm2 110.08 A, all below 123 A; 50 mm2
// 154 x 0.86 = 132.44 A: the cable rises to 3 x 95 + 50.
TEST_F(CatalogoTest, AFourCoreCablesNeutralCoreIsRatedByItsOwnSectionInConduit) {
    struct Caso {
        const char* nombre;
        float I, i3, iear;
        std::int16_t inar;
        float fase, neutro, capacidadNeutro;
        std::string observacion;
    };
    const Caso casos[] = {
        {"60 A, 50 %, fases por su corriente", 60, 50, 67.08f, 91, 50, 25, 105,
         "La sección se ha elevado de 16 mm2 a 50 mm2 por la intensidad en el neutro: el neutro transporta 91 A, "
         "que el conductor neutro de 16 mm2 de la sección de 16 mm2 no admite; hace falta un conductor neutro de "
         "al menos 25 mm2 (admite 105 A), y la sección de 50 mm2 es la primera cuyo neutro lo alcanza."},
        {"60 A, 50 %, fases por la corriente del neutro", 60, 50, 91, 91, 50, 25, 105,
         "La sección se ha elevado de 25 mm2 a 50 mm2 por la intensidad en el neutro: el neutro transporta 91 A, "
         "que el conductor neutro de 16 mm2 de la sección de 25 mm2 no admite; hace falta un conductor neutro de "
         "al menos 25 mm2 (admite 105 A), y la sección de 50 mm2 es la primera cuyo neutro lo alcanza."},
        {"100 A, 40 %", 100, 40, 107.70f, 123, 95, 50, 132.44f,
         "La sección se ha elevado de 35 mm2 a 95 mm2 por la intensidad en el neutro: el neutro transporta 123 A, "
         "que el conductor neutro de 16 mm2 de la sección de 35 mm2 no admite; hace falta un conductor neutro de "
         "al menos 50 mm2 (admite 132 A), y la sección de 95 mm2 es la primera cuyo neutro lo alcanza."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        enBandeja("ORQ4C", CA4C, k.I, k.i3, 0, k.iear);
        c().put_TipoCalculo(SEC_46);
        c().put_Utilizacion("A");
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_SeccionIdeal(), k.fase);
        EXPECT_TRUE(c().get_NeutroMayor());
        EXPECT_EQ(c().get_ResultadoSeccion(), "Intensidad en el neutro");
        EXPECT_EQ(c().get_ItemCollectionNeutro(IT_SECCION_CE), k.neutro);
        EXPECT_EQ(c().get_ItemCollectionNeutro(IT_CORRIENTE_EFICAZ_INSTALACION), k.inar);
        EXPECT_NEAR(c().get_ItemCollectionNeutro(IT_CORRIENTE_ADMISIBLE), k.capacidadNeutro, 0.005);
        const std::string obs = c().get_ObservacionesAdicionales();
        EXPECT_EQ(obs.rfind(k.observacion, 0), 0u) << obs;
    }
}

// A load exactly on a corrected capacity is carried by it, although the
// product of single-precision factors falls a hair below the figure
// (192 x 0.96 comes out 184.31999); a hundredth of an ampere more is not.
// Cu XLPE three-core cable on a perforated tray, IEC 60364-5-52 B.52.12
// method E, multicore: 35 mm2 158 A, 50 mm2 192 A, 70 mm2 246 A; XLPE in air
// (B.52.14): 25 degrees 1.04, 35 degrees 0.96.
//   35 degrees: 50 mm2 192 x 0.96 = 184.32 A; 70 mm2 246 x 0.96 = 236.16 A.
//   25 degrees: 35 mm2 158 x 1.04 = 164.32 A; 50 mm2 192 x 1.04 = 199.68 A.
//   Two cables a phase at 30 degrees, the two multicore cables side by side
//   on the tray (B.52.17 item 4, two circuits: 0.88): 50 mm2 carries
//   2 x 192 x 0.88 = 337.92 A, 70 mm2 2 x 246 x 0.88 = 432.96 A.
TEST_F(CatalogoTest, ALoadExactlyOnTheCorrectedCapacityIsCarried) {
    struct Caso {
        const char* nombre;
        std::int16_t tamb, conductores;
        float iear;
        float seccion, capacidad;  // the section chosen and its capacity, one conductor's
    };
    const Caso casos[] = {
        {"35 grados, 184,32 A", 35, 1, 184.32f, 50, 184.32f},   // 192 x 0.96
        {"35 grados, 184,33 A", 35, 1, 184.33f, 70, 236.16f},   // 246 x 0.96
        {"25 grados, 164,32 A", 25, 1, 164.32f, 35, 164.32f},   // 158 x 1.04
        {"25 grados, 164,33 A", 25, 1, 164.33f, 50, 199.68f},   // 192 x 1.04
        {"2 por fase, 337,92 A", 30, 2, 337.92f, 50, 168.96f},  // 192 x 0.88 each
        {"2 por fase, 337,93 A", 30, 2, 337.93f, 70, 216.48f},  // 246 x 0.88 each
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        enBandeja("ORQ3C", CA3C, k.iear, 0, 0, k.iear);
        c().put_TAMB(k.tamb);
        c().put_NCSL(k.conductores);
        if (k.conductores > 1) {
            c().put_TipoAgrupamiento(AI_04);  // single layer on perforated trays
            c().put_AgrCircuitos(k.conductores);
        }
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_ResultadoSeccion(), "Intensidad");
        EXPECT_EQ(c().get_SeccionIdeal(), k.seccion);
        EXPECT_NEAR(corrienteIdeal(), k.capacidad, 0.005);
    }
}

// Al XLPE four-core cable (ORQ4A, k = 94) on a perforated tray, 400 V, 50 A,
// 10 m, faults of 10 kA phase to phase and 6 kA phase to neutral cleared in
// 5 s. The phases: 1000 x 10 x sqrt(5) / 94 = 237.88 mm2, 240 mm2 (neutral
// core 120 mm2). The neutral current (12.5 A, no harmonics) is carried by
// that 120 mm2 core, but the single-phase fault asks for
// 1000 x 6 x sqrt(5) / 94 = 142.73 mm2: the 150 mm2 core, first found in
// 4 x 300 mm2. What the core of 240 mm2 fails is the fault withstand.
TEST_F(CatalogoTest, TheNeutralsFaultThatRaisesTheSectionIsNamed) {
    nuevoMotor();
    Cls_Calc& o = c();
    o.put_TipoCalculo(SEC_49);
    o.put_Cable("ORQ4A");
    o.put_Alimentacion(CA4C);
    o.put_TipoInstalacion(II);
    o.put_Utilizacion("E");
    o.put_UA(400);
    o.put_FP(85);
    o.put_I(50);
    o.put_IEAR(50);
    o.put_TAMB(30);
    o.put_LCON(10);
    o.put_DUL(5);
    o.put_ICC(10);
    o.put_ICCN(6);
    o.put_TPRO(5000);
    o.CalcularSecciones();
    ASSERT_EQ(o.get_DescripError(), "");
    EXPECT_EQ(o.get_SeccionIdeal(), 300);
    EXPECT_TRUE(o.get_NeutroMayor());
    EXPECT_EQ(o.get_ResultadoSeccion(), "CortoCircuito en el neutro");
    EXPECT_NEAR(o.get_CortoCircuito(), 237.8796f, 1e-3f);
    EXPECT_NEAR(o.get_CortoCircuitoNeutro(), 142.7277f, 1e-3f);
    EXPECT_EQ(o.get_ItemCollectionNeutro(IT_SECCION_CE), 150);
    EXPECT_EQ(o.get_ObservacionesAdicionales().rfind(
                  "La sección se ha elevado de 240 mm2 a 300 mm2 por el cortocircuito en el neutro: la corriente de "
                  "cortocircuito monofásico de 6 kA durante 5000 ms pide 142,73 mm2 de neutro, que el conductor "
                  "neutro de 120 mm2 de la sección de 240 mm2 no alcanza; hace falta un conductor neutro de al menos "
                  "150 mm2, y la sección de 300 mm2 es la primera cuyo neutro lo alcanza.\r\r" +
                      kIntroduccion,
                  0),
              0u)
        << o.get_ObservacionesAdicionales();
}
