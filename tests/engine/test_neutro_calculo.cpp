// Whole section calculations on the fixture's catalogue: the phase criteria
// choose the section, then the neutral, the result rows and the remarks.
#include <functional>

#include "TextUtil.h"
#include "test_neutro_fixture.h"

namespace {

// A complete calculation without a motor: no start drop to name.
const std::string kCompleto44 =
    "Para la determinación de las secciones admisibles el programa ha tenido en cuenta las corrientes eficaces con "
    "su contenido armónico, la caída de tensión en régimen, la verificación al corto circuito según datos "
    "disponibles y las secciones mínimas impuestas por reglamentos según categoría de la línea.\r\r";

}  // namespace

// The four-core cable's neutral carries sqrt(20^2 + 10^2) = 22.36 % of the
// phase current in triplen harmonics: IEC 60364-5-52 Annex E derates the
// cable by 0.86 (Table E.52.1, 15-33 %, the phase current governing), since
// the ratings count three loaded conductors and the neutral is a fourth.
const std::string kArmonicas224 =
    "La corriente admisible del cable tetrapolar se ha multiplicado por 0,86 porque su neutro transporta las "
    "corrientes de tercera y novena armónica de las tres fases (22,36 % de la corriente de fase, entre el 15 % y "
    "el 45 %): es un cuarto conductor cargado que se calienta dentro del mismo cable, y las corrientes admisibles "
    "de las tablas corresponden a tres conductores cargados.";

// The phases of that circuit take 35 mm2, whose 16 mm2 core carries
// 70 x 0.86 = 60 A < 72 A; the 25 mm2 core carries 92 x 0.86 = 79 A, and
// 4 x 50 is the first cable with a 25 mm2 core.
const std::string kNeutro35a50 =
    "La sección se ha elevado de 35 mm2 a 50 mm2 por la intensidad en el neutro: el neutro transporta 72 A, que el "
    "conductor neutro de 16 mm2 de la sección de 35 mm2 no admite; hace falta un conductor neutro de al menos "
    "25 mm2 (admite 79 A), y la sección de 50 mm2 es la primera cuyo neutro lo alcanza.";

class CalculoNeutroTest : public NeutroTest {
protected:
    // Four-core cable buried directly (KLDQ4C figures), 100 A with 20 % third
    // and 10 % ninth harmonics (INAR = sqrt(25^2 + 60^2 + 30^2) = 71.6 -> 72),
    // a design current of 80 A, faults of 5.75 kA cleared in 250 ms (25 mm2
    // with k = 115).
    void tetrapolarConArmonicos() {
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_44);
        o.put_Cable("CU4");
        o.put_Alimentacion(CA4C);
        o.put_TipoInstalacion(IE);
        o.put_Utilizacion("I");
        o.put_UA(380);
        o.put_FP(85);
        o.put_I(100);
        o.put_I3AR(20);
        o.put_I9AR(10);
        o.put_IEAR(80);
        o.put_LCON(10);
        o.put_DUL(5);
        o.put_PRIN(100);
        o.put_ICC(5.75f);
        o.put_ICCN(5.75f);
        o.put_TPRO(250);
    }
};

TEST_F(CalculoNeutroTest, FourCoreCableRaisedByItsNeutral) {
    tetrapolarConArmonicos();
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_TRUE(c().get_Resultado());
    // Every capacity x 0.86. 80 A: 25 mm2 92 x 0.86 = 79.12 < 80, 35 mm2
    // 110 x 0.86 = 94.6: 35 mm2. Its 16 mm2 core carries
    // 70 x 0.86 = 60.2 < 72 A, a 25 mm2 core 79.12: the neutral is 25 mm2
    // and the cable 4 x 50 mm2, whose core is 25 mm2.
    EXPECT_EQ(c().get_SeccionIdeal(), 50);
    EXPECT_TRUE(c().get_NeutroMayor());
    EXPECT_EQ(c().get_ResultadoSeccion(), "Intensidad en el neutro");
    EXPECT_FLOAT_EQ(c().get_CortoCircuito(), 25);
    EXPECT_FLOAT_EQ(c().get_CortoCircuitoNeutro(), 25);
    EXPECT_FLOAT_EQ(c().get_CorreccionPorArmonicas(), 0.86f);
    EXPECT_TRUE(c().get_ProteccionAguasArriba());  // 100 A < 111.8 A
    EXPECT_EQ(c().get_AdvertenciaProteccion(), "");
    EXPECT_EQ(c().get_ObservacionesAdicionales(), kNeutro35a50 + "\r\r" + kArmonicas224 + "\r\r" + kCompleto44);

    // Neutral row: 25 mm2, 72 A, 79.12 A (the 4 x 25 row's current x 0.86).
    EXPECT_TRUE(c().get_SeccionNeutro());
    EXPECT_EQ(c().get_ItemCollectionNeutro(1), 25);
    EXPECT_EQ(c().get_ItemCollectionNeutro(2), 72);
    EXPECT_FLOAT_EQ(c().get_ItemCollectionNeutro(3), 79.12f);

    struct Fila {
        float seccion, corriente, du;
    };
    // DU = (R 0.85 + X 0.5268) x 1.732 x 100 A x 10 m / (10 x 380 V);
    // currents 92, 110, 130, 162 A x 0.86.
    const Fila filas[] = {
        {25, 79.12f, 0.35750f}, {35, 94.6f, 0.26275f}, {50, 111.8f, 0.19851f}, {70, 139.32f, 0.14273f}};
    ASSERT_EQ(c().get_LengthCollection(), 4);
    for (std::int16_t r = 1; r <= 4; ++r) {
        const Fila& f = filas[r - 1];
        EXPECT_EQ(c().get_ItemCollectionSecciones(r, IT_SECCION_CE), f.seccion);
        EXPECT_EQ(c().get_ItemCollectionSecciones(r, IT_CORRIENTE_EFICAZ_INSTALACION), 80);
        EXPECT_FLOAT_EQ(c().get_ItemCollectionSecciones(r, IT_CORRIENTE_ADMISIBLE), f.corriente);
        EXPECT_NEAR(c().get_ItemCollectionSecciones(r, IT_CAIDA_TENSION_REGIMEN), f.du, 1e-4);
        EXPECT_EQ(c().get_ItemCollectionSecciones(r, IT_CAIDA_TENSION_ARRANQUE), 0);
    }
}

// The same circuit, simplified, feeding a motor that starts at 6 x 100 A
// with 50 % admissible: the start is checked (600 A over 10 m drops about
// 1 % on 25 mm2, raising nothing), the short circuit is not, and the remark
// names exactly that.
TEST_F(CalculoNeutroTest, SimplifiedRemarkNamesTheMotorsStartAndNoShortCircuit) {
    tetrapolarConArmonicos();
    c().put_CalculoSimplificado(1);
    c().put_MotorElectrico(1);
    c().put_VIAR(6);
    c().put_DUAR(50);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_EQ(c().get_SeccionIdeal(), 50);
    EXPECT_GT(c().get_ItemCollectionSecciones(1, IT_CAIDA_TENSION_ARRANQUE), 0.0f);
    EXPECT_EQ(c().get_CortoCircuito(), 0);
    EXPECT_EQ(c().get_ObservacionesAdicionales(),
              kNeutro35a50 + "\r\r" + kArmonicas224 +
                  "\r\rPara la determinación de las secciones admisibles el programa ha tenido en cuenta la "
                  "corriente de carga sin contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque y las secciones mínimas impuestas por reglamentos según categoría de "
                  "la línea.\r\r");
}

TEST_F(CalculoNeutroTest, SimplifiedCalculationAlsoRaisesAFourCoreCableByItsNeutral) {
    // The simplified calculation checks no short circuit, but a four-core
    // cable's neutral is still its own core, derated with the cable: 25 mm2 of
    // neutral (60 A < 72 A on the 16 mm2 core) asks for 4 x 50 mm2 as in the
    // full calculation.
    tetrapolarConArmonicos();
    c().put_CalculoSimplificado(1);
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_TRUE(c().get_Resultado());
    EXPECT_EQ(c().get_SeccionIdeal(), 50);
    EXPECT_TRUE(c().get_NeutroMayor());
    EXPECT_EQ(c().get_CortoCircuito(), 0);
    EXPECT_EQ(c().get_CortoCircuitoNeutro(), 0);
    ASSERT_EQ(c().get_LengthCollection(), 4);  // 25, 35, 50, 70
    EXPECT_EQ(c().get_ItemCollectionSecciones(3, IT_SECCION_CE), 50);
    EXPECT_EQ(c().get_ItemCollectionNeutro(1), 25);
    EXPECT_EQ(c().get_ItemCollectionNeutro(2), 72);
    EXPECT_FLOAT_EQ(c().get_ItemCollectionNeutro(3), 79.12f);
    EXPECT_EQ(c().get_ResultadoSeccion(), "Intensidad en el neutro");
    EXPECT_EQ(c().get_ObservacionesAdicionales(),
              kNeutro35a50 + "\r\r" + kArmonicas224 +
                  "\r\rPara la determinación de las secciones admisibles el programa ha tenido en cuenta la "
                  "corriente de carga sin contenido armónico, la caída de tensión en régimen y las secciones "
                  "mínimas impuestas por reglamentos según categoría de la línea.\r\r");
}

// 39 A with 50 % third harmonic: the neutral carries
// sqrt((0.25 * 39)^2 + (3 * 50 * 39 / 100)^2) = sqrt(95.06 + 3422.25) = 59.3 A,
// more than the phase. The phases need 10 mm2 (54 A for 44 A); the 10 mm2
// core of 4 x 10 carries 54 A < 59 A, the 16 mm2 core 70 A, so the neutral is
// 16 mm2 and the cable 4 x 16 mm2. Faults of 1 kA cleared in 100 ms ask for
// 2.75 mm2 only. Both modes give the same cable.
TEST_F(CalculoNeutroTest, ThirdHarmonicNeutralRaisesAFourCoreCableInBothModes) {
    for (int simplificado : {0, 1}) {
        SCOPED_TRACE(simplificado);
        nuevoMotor();
        Cls_Calc& o = c();
        o.put_TipoCalculo(SEC_44);
        o.put_Cable("CU4");
        o.put_Alimentacion(CA4C);
        o.put_TipoInstalacion(IE);
        o.put_Utilizacion("I");
        o.put_UA(380);
        o.put_FP(85);
        o.put_I(39);
        o.put_I3AR(50);
        o.put_I9AR(0);
        o.put_IEAR(44);  // 39 * sqrt(1 + 0.5^2) = 43.6
        o.put_LCON(10);
        o.put_DUL(5);
        o.put_PRIN(50);
        o.put_ICC(1);
        o.put_ICCN(1);
        o.put_TPRO(100);
        o.put_CalculoSimplificado(simplificado);
        o.CalcularSecciones();
        ASSERT_EQ(o.get_DescripError(), "");
        EXPECT_TRUE(o.get_Resultado());
        EXPECT_EQ(o.get_SeccionIdeal(), 16);
        EXPECT_TRUE(o.get_NeutroMayor());
        EXPECT_EQ(o.get_ResultadoSeccion(), "Intensidad en el neutro");
        EXPECT_EQ(o.get_ObservacionesAdicionales().rfind(
                      "La sección se ha elevado de 10 mm2 a 16 mm2 por la intensidad en el neutro: el neutro "
                      "transporta 59 A, que el conductor neutro de 10 mm2 de la sección de 10 mm2 no admite; hace "
                      "falta un conductor neutro de al menos 16 mm2 (admite 70 A), y la sección de 16 mm2 es la "
                      "primera cuyo neutro lo alcanza.\r\rPara la determinación",
                      0),
                  0u)
            << o.get_ObservacionesAdicionales();
        EXPECT_TRUE(o.get_SeccionNeutro());
        EXPECT_EQ(o.get_ItemCollectionNeutro(1), 16);
        EXPECT_EQ(o.get_ItemCollectionNeutro(2), 59);
        EXPECT_EQ(o.get_ItemCollectionNeutro(3), 70);
    }
}

// The criterion and the remark name what the neutral core failed: its current
// or the single-phase fault. A single-phase fault of
// 8 kA cleared in 250 ms asks for 1000 x 8 x sqrt(0.25) / 115 = 34.78 mm2 of
// neutral, more than the 25 mm2 the 72 A ask for: the 35 mm2 core, first
// found in 4 x 70. Two neutral conductors share 200 A with 20 % and 10 %
// (INAR sqrt(50^2 + 120^2 + 60^2) = 143.2 -> 143, 71.5 A each): the 16 mm2
// core carries 60 A, the 25 mm2 core 79 A; the phases, two conductors of
// 80 A, take 35 mm2 (95 A), and 4 x 50 is the first with a 25 mm2 core.
// Without triplen harmonics the neutral sets nothing and the criterion stays.
TEST_F(CalculoNeutroTest, TheCriterionAndTheRemarkNameWhatTheNeutralCoreFailed) {
    struct Caso {
        const char* nombre;
        std::function<void(Cls_Calc&)> datos;
        float seccion;
        std::string criterio, parrafo;
    };
    const Caso casos[] = {
        {"cortocircuito del neutro", [](Cls_Calc& o) { o.put_ICCN(8); }, 70, "CortoCircuito en el neutro",
         "La sección se ha elevado de 35 mm2 a 70 mm2 por el cortocircuito en el neutro: la corriente de cortocircuito "
         "monofásico de 8 kA durante 250 ms pide 34,78 mm2 de neutro, que el conductor neutro de 16 mm2 de la "
         "sección de 35 mm2 no alcanza; hace falta un conductor neutro de al menos 35 mm2, y la sección de 70 mm2 es "
         "la primera cuyo neutro lo alcanza."},
        {"dos conductores de neutro", [](Cls_Calc& o) { o.put_I(200), o.put_IEAR(160), o.put_NCSL(2), o.put_NCSN(2); },
         50, "Intensidad en el neutro",
         "La sección se ha elevado de 35 mm2 a 50 mm2 por la intensidad en el neutro: el neutro transporta 143 A "
         "(71,5 A en cada uno de sus 2 conductores), que el conductor neutro de 16 mm2 de la sección de 35 mm2 no "
         "admite; hace falta un conductor neutro de al menos 25 mm2 (admite 79 A), y la sección de 50 mm2 es la "
         "primera cuyo neutro lo alcanza."},
        // 80 A on 25 mm2 (92 A); the 25 A neutral and a fault of 1 kA
        // (4.35 mm2) fit its 16 mm2 core.
        {"sin armónicas", [](Cls_Calc& o) { o.put_I3AR(0), o.put_I9AR(0), o.put_ICCN(1); }, 25, "Intensidad", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        nuevoMotor();
        tetrapolarConArmonicos();
        k.datos(c());
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        EXPECT_EQ(c().get_SeccionIdeal(), k.seccion);
        EXPECT_EQ(c().get_ResultadoSeccion(), k.criterio);
        const std::string obs = c().get_ObservacionesAdicionales();
        if (k.parrafo.empty()) {
            EXPECT_EQ(obs.find("intensidad en el neutro"), std::string::npos) << obs;
        } else {
            EXPECT_EQ(obs.rfind(k.parrafo + "\r\r", 0), 0u) << obs;
        }
    }
}

// The triplen content is written with its own decimals, at most two, and
// never rounded down onto the 15 % the band leaves out.
TEST_F(CalculoNeutroTest, TheDeratingRemarkWritesTheTriplenContentWithItsDecimals) {
    struct Caso {
        float i3, i9;
        const char* texto;
    };
    const Caso casos[] = {
        {15.01f, 0, "(15,01 % de la corriente de fase"},
        {15.004f, 0, "(15,004 % de la corriente de fase"},  // 15,00 would read as outside the band
        {20, 10, "(22,36 % de la corriente de fase"},       // sqrt(400 + 100) = 22.3607
        {30, 0, "(30 % de la corriente de fase"},
        {44.996f, 0, "(45 % de la corriente de fase"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        nuevoMotor();
        tetrapolarConArmonicos();
        // 50 A: at most sqrt(12.5^2 + 67.5^2) = 69 A in the neutral.
        c().put_I(50);
        c().put_IEAR(40);
        c().put_I3AR(k.i3);
        c().put_I9AR(k.i9);
        c().CalcularSecciones();
        ASSERT_EQ(c().get_DescripError(), "");
        ASSERT_FLOAT_EQ(c().get_CorreccionPorArmonicas(), 0.86f);
        EXPECT_NE(c().get_ObservacionesAdicionales().find(k.texto), std::string::npos)
            << c().get_ObservacionesAdicionales();
    }
}

TEST_F(CalculoNeutroTest, NeutralFailuresEndTheCalculation) {
    struct Caso {
        const char* nota;
        float i, i3, i9;
        float iccn;
        std::int16_t ncsn;
        std::int32_t codigo;
        std::string texto;
    };
    const Caso casos[] = {
        {"200 A in the neutral", 800, 0, 0, 5.75f, 1, 4,
         textoSeccionInsuficienteNeutro("capacidad térmica necesaria", 1, true)},
        {"217 mm2 for the fault", 100, 20, 10, 50, 1, 5,
         textoSeccionInsuficienteNeutro("capacidad necesaria al corto circuito", 1, true)},
        {"136 A in the neutral", 100, 40, 20, 5.75f, 1, 4,
         textoSeccionInsuficienteNeutro("capacidad térmica necesaria", 1, true)},
        {"no neutral conductor", 100, 20, 10, 5.75f, 0, 1002,
         "Ha ocurrido un error inesperado durante el cálculo: División por cero."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        nuevoMotor();
        tetrapolarConArmonicos();
        c().put_I(k.i);
        c().put_I3AR(k.i3);
        c().put_I9AR(k.i9);
        c().put_ICCN(k.iccn);
        c().put_NCSN(k.ncsn);
        c().CalcularSecciones();
        EXPECT_EQ(c().get_CodError(), k.codigo);
        EXPECT_EQ(c().get_DescripError(), k.texto);
        EXPECT_FALSE(c().get_Resultado());
        EXPECT_EQ(c().get_LengthCollection(), 0);
        EXPECT_FALSE(c().get_SeccionNeutro());
        EXPECT_EQ(c().get_ObservacionesAdicionales(), "");
    }
}

TEST_F(CalculoNeutroTest, CircuitWithoutNeutralHasAZeroNeutralRow) {
    // 4.14 sizes no neutral.
    Cls_Calc& o = c();
    o.put_TipoCalculo(SEC_414);
    o.put_Cable("CU1");
    o.put_Alimentacion(CA4C);
    o.put_TipoInstalacion(II);
    o.put_Utilizacion("A");
    o.put_UA(380);
    o.put_FP(85);
    o.put_I(40);
    o.put_IEAR(60);
    o.put_ICC(1);
    o.put_TPRO(100);
    o.CalcularSecciones();
    ASSERT_EQ(o.get_DescripError(), "");
    EXPECT_EQ(o.get_SeccionIdeal(), 16);     // 60 A: 50 A at 10, 68 A at 16
    EXPECT_EQ(o.get_LengthCollection(), 4);  // 10, 16, 25, 35
    EXPECT_FALSE(o.get_SeccionNeutro());
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(o.get_ItemCollectionNeutro(v), 0);
    // Cords check the steady drop like the general calculations, and say so;
    // without a motor no start drop; they take no regulatory minimum section
    // and do not name one.
    EXPECT_EQ(o.get_ObservacionesAdicionales(),
              "Para la determinación de las secciones admisibles el programa ha tenido en cuenta las corrientes "
              "eficaces con su contenido armónico, la caída de tensión en régimen y la verificación al corto "
              "circuito según datos disponibles.");
}

TEST_F(CalculoNeutroTest, TraceEndsWithTheNearbySectionsAndTheClosingHeading) {
    tetrapolarConArmonicos();
    c().put_DebugFile(1);
    c().put_NombreFileDebug("traza.dbg");
    c().CalcularSecciones();
    ASSERT_TRUE(c().get_Resultado());
    const std::string traza = c().get_TextoFileDebug();
    for (const char* titulo : {"Calculando SECCION NEUTRO", "Calculando CAPACIDAD TERMICA NEUTRO",
                               "Calculando CORTOCIRCUITO PARA LINEA DE NEUTRO", "CABLE TETRAPOLAR - RECALCULO DE SEN",
                               "CALCULA LAS SECCIONES CERCANAS"}) {
        std::string t = titulo;
        Insp::SubrayarTitulo(t, 2);
        EXPECT_NE(traza.find(t), std::string::npos) << titulo;
    }
    EXPECT_NE(traza.find("Neutro Mayor --> SEN (50) <> Seno Anterior (35) --> Neutro Mayor = Verdadero\r"),
              std::string::npos);
    const std::string fin = "\rFIN CALCULO SECCIONES\r=====================\r\r\r";
    ASSERT_GE(traza.size(), fin.size());
    EXPECT_EQ(traza.substr(traza.size() - fin.size()), fin);
    EXPECT_EQ(leerArchivo("traza.dbg"), txt::toWindows1252(traza) + "\r\n");
}

TEST_F(CalculoNeutroTest, ACatalogueChangeBetweenTwoCalculationsIsSeen) {
    tetrapolarConArmonicos();
    c().CalcularSecciones();
    ASSERT_EQ(c().get_SeccionIdeal(), 50);
    // The same circuit again reads the same rows.
    c().CalcularSecciones();
    EXPECT_EQ(c().get_SeccionIdeal(), 50);
    // Another connection gives 4 x 35 a 25 mm2 core: the neutral no longer
    // raises the phase section.
    ejecutar(
        "UPDATE CORRIENTES_ADMISIBLES_NEW SET Neutro = 25 WHERE IdCable = 'CU4' AND IdInstalacion = 'IE' "
        "AND IdSeccion = 35");
    c().CalcularSecciones();
    ASSERT_EQ(c().get_DescripError(), "");
    EXPECT_EQ(c().get_SeccionIdeal(), 35);
    EXPECT_FALSE(c().get_NeutroMayor());
    EXPECT_EQ(c().get_ItemCollectionNeutro(1), 25);
}
