// The additional remarks under the candidate sections, by calculation number,
// supply, cable and mode.
#include "test_neutro_fixture.h"

namespace {

const std::string CR = "\r";
const std::string CRCR = "\r\r";
const std::string kIntro = "Para la determinación de las secciones admisibles el programa ha tenido en cuenta ";
const std::string kCorrientes = "las corrientes eficaces con su contenido armónico, ";
const std::string kCaidas = "las caídas de tensión en régimen y durante transitorios de arranque, ";
const std::string kUnaCaida = "la caída de tensión ";
const std::string kY = "y ";
const std::string kCorto = "la verificación al corto circuito según datos disponibles";
const std::string kSinCaida = ", pero no se calcula la caída de tensión";
const std::string kMinimas = " y las secciones mínimas impuestas por reglamentos según categoría de la línea.";
const std::string kConsideradas = "Las condiciones consideradas son:";
const std::string kInstalacion = "Las condiciones de instalación son:";
const std::string kSol41 =
    "Un solo cable expuesto al sol, radiación solar de 1000 W/m2, temperatura ambiente de 40\u00baC y de 90\u00baC "
    "en los conductores, sin viento y considerando cargas equilibradas.";
const std::string kAlumbrado =
    "Téngase en cuenta que Corvana ofrece alternativamente esta línea de cables con 1 ó 2 conductores adicionales "
    "de 25 mm2, para alimentación de alumbrado publico.";
const std::string kViento = "- Viento a velocidad de 0.6 m/s";
const std::string kPlano = "- Caída de tensión considerando 4 conductores en plano, distanciados 0.20m entre si.";
const std::string kSinParalelo =
    "El programa no contempla en este caso la utilización de conductores en paralelo (tanto para las fases como "
    "para el neutro) para la alimentación de cargas más importantes, dado que en tales casos la caída de tensión "
    "depende de la geometría de disposición de conductores adoptada, lo que implicaría analizar una importante "
    "cantidad de posibilidades.";
// The first temperature with the ordinal sign, the second with the degree sign.
const std::string kSol43 =
    "Cables expuestos al sol con una temperatura ambiente de 40\u00baC y de 90\u00b0C en los conductores.";
const std::string kNivelMar =
    "Temperatura ambiente de 40\u00baC, temperatura del conductor de 80\u00baC, cables expuestos al sol y a nivel "
    "del mar.";
const std::string kDosConductores =
    "El programa no contempla en este caso la verificación a la caída de tensión dado que los valores de la "
    "reactancia X de la tabla corresponden a la geometría de un conjunto de tres conductores y en éste caso son 2 "
    "conductores.";
const std::string kViento214 = "Radiación de 1000 W/m2, velocidad del viento de 2,2 km/h y carga equilibrada.";
const std::string kCategoriaII =
    "Por tratarse de un sistema de alimentación con neutro aislado de tierra corresponde utilizar conductores "
    "eléctricos con aislación Categoría II";
const std::string kCodigosII =
    "Estos conductores son aquellos cuyo código en esta secuencia termina en CII (para los de cobre) o AlI (para "
    "los de aluminio).";

// The first paragraph of a complete calculation with both drops.
const std::string kCompleto = kIntro + kCorrientes + kCaidas + kCorto;

}  // namespace

TEST_F(NeutroTest, RemarksByCalculation) {
    struct Caso {
        std::int32_t tipo;
        bool simplificado;
        std::int32_t alimentacion;
        const char* cable;
        std::int32_t ua;
        std::int32_t sistema;
        std::string texto;
    };
    const Caso casos[] = {
        {SEC_41, false, CA4C, "PEE3X", 380, NTT,
         kCompleto + "." + CRCR + kConsideradas + CRCR + kSol41 + CRCR + kAlumbrado},
        {SEC_42, false, CA3C, "GMX3", 380, NTT,
         kCompleto + kMinimas + CRCR + CRCR + kConsideradas + CRCR + kViento + CR + kPlano + CRCR + kSinParalelo},
        {SEC_44, false, CA4C, "CU4", 380, NTT, kCompleto + kMinimas + CRCR},
        {SEC_412, false, CA3C, "CU4", 380, NTT, kCompleto + kMinimas + CRCR},
        {SEC_214, false, CA3C, "ZF13CI", 13200, NTT,
         kIntro + kCorrientes + kY + kCorto + kSinCaida + "." + CRCR + kConsideradas + CR + kViento214},
        {SEC_213, false, CA3C, "ZF13CI", 13200, NTT, kCompleto + "." + CRCR + kConsideradas + CR + kNivelMar},
        {SEC_213, false, CA2C, "ZF13CI", 13200, NTT,
         kIntro + kCorrientes + kY + kCorto + "." + CRCR + kConsideradas + CR + kNivelMar + CRCR + kDosConductores},
        {SEC_213, false, CC2C, "ZF13CI", 13200, NTT,
         kIntro + kCorrientes + kY + kCorto + "." + CRCR + kConsideradas + CR + kNivelMar + CRCR + kDosConductores},
        // Overhead four-core lines, the prefix in any letter case.
        {SEC_43, false, CA4C, "amda4c", 380, NTT,
         kIntro + kCorrientes + kUnaCaida + kY + kCorto + "." + CR + kConsideradas + CRCR + kSol41},
        {SEC_43, false, CA3C, "ORQ3C", 380, NTT,
         kIntro + kCorrientes + kY + kCorto + "." + CR + kInstalacion + CRCR + kSol43},
        {SEC_43, true, CA3C, "ORQ3C", 380, NTT, kInstalacion + CRCR + kSol43},
        {SEC_43, true, CA4C, "AMDA4A", 380, NTT, kConsideradas + CRCR + kSol41},
        // Two-wire supplies of a KLD cable under 4.10 have no remark at all.
        {SEC_410, false, CA2C, "KLDQ2C", 220, NTT, ""},
        {SEC_410, false, CC2C, "kldq2c", 220, NTT, ""},
        {SEC_410, false, CA3C, "KLDQ3C", 380, NTT, kCompleto + kMinimas + CRCR},
        {SEC_410, false, CA2C, "ORQ2C", 220, NTT, kCompleto + kMinimas + CRCR},
        // Category II advice: isolated neutral above 5 kV with a code ending in CI or AI.
        {SEC_211, false, CA3C, "ZF6ci", 6600, NIT, kCompleto + kMinimas + CRCR + CRCR + kCategoriaII + CR + kCodigosII},
        {SEC_215, false, CA3C, "OM6AI", 13200, NIT,
         kCompleto + kMinimas + CRCR + CRCR + kCategoriaII + CR + kCodigosII},
        {SEC_211, false, CA3C, "ZF6CI", 6600, NTT, kCompleto + kMinimas + CRCR},
        {SEC_211, false, CA3C, "ZF6CI", 5000, NIT, kCompleto + kMinimas + CRCR},
        {SEC_212, false, CA3C, "ZF6CII", 6600, NIT, kCompleto + kMinimas + CRCR},
        {SEC_213, false, CA3C, "ZF6CI", 6600, NIT, kCompleto + "." + CRCR + kConsideradas + CR + kNivelMar},
        // Cords check both drops: their remark reads as the general one.
        {SEC_414, false, CC2C, "CU1", 110, NTT, kCompleto + kMinimas + CRCR},
        {SEC_414, true, CA2C, "CU1", 220, NTT, kIntro + kMinimas + CRCR},
        // Numbers outside the list keep the first words alone.
        {999, false, CA3C, "CU1", 380, NTT, kIntro},
        // A simplified calculation leaves the criteria out.
        {SEC_44, true, CA4C, "CU4", 380, NTT, kIntro + kMinimas + CRCR},
        {SEC_41, true, CA4C, "PEE3X", 380, NTT,
         kIntro + "." + CRCR + kConsideradas + CRCR + kSol41 + CRCR + kAlumbrado},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.tipo) + " " + k.cable + (k.simplificado ? " simplificado" : ""));
        c().put_TipoCalculo(k.tipo);
        c().put_CalculoSimplificado(k.simplificado);
        c().put_Alimentacion(k.alimentacion);
        c().put_Cable(k.cable);
        c().put_UA(k.ua);
        c().put_SistemaNeutro(k.sistema);
        NF::ComponerObservaciones(c());
        EXPECT_EQ(c().get_ObservacionesAdicionales(), k.texto);
    }
}

// A motor on a service drop has its start checked too: the criteria name
// both drops, whatever the cable; without a motor the wording stays.
TEST_F(NeutroTest, RemarksOfAServiceDropFeedingAMotorNameBothDrops) {
    struct Caso {
        const char* cable;
        bool motor;
        std::string criterios;  // the first paragraph, up to its "."
    };
    const Caso casos[] = {
        {"AMDA4C", true, kCompleto + "."},
        {"ORQ3C", true, kCompleto + "."},
        {"AMDA4C", false, kIntro + kCorrientes + kUnaCaida + kY + kCorto + "."},
        {"ORQ3C", false, kIntro + kCorrientes + kY + kCorto + "."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.cable) + (k.motor ? " motor" : ""));
        c().put_TipoCalculo(SEC_43);
        c().put_CalculoSimplificado(false);
        c().put_Alimentacion(CA3C);
        c().put_Cable(k.cable);
        c().put_UA(380);
        c().put_MotorElectrico(k.motor);
        NF::ComponerObservaciones(c());
        const std::string texto = c().get_ObservacionesAdicionales();
        EXPECT_EQ(texto.substr(0, texto.find('\r')), k.criterios);
    }
}

TEST_F(NeutroTest, RemarksOnlyAfterTheRows) {
    // The grouping-only run writes no remark.
    unipolar();
    c().CalcularSecciones(true);
    EXPECT_EQ(c().get_ObservacionesAdicionales(), "");

    // A stop before the rows leaves the remark empty: here the neutral of a
    // four-core cable whose phase section is no row of the circuit.
    c().put_TipoCalculo(SEC_44);
    c().put_Cable("CU4");
    c().put_Alimentacion(CA4C);
    c().put_TipoInstalacion(IE);
    c().put_Utilizacion("Z");
    c().put_UA(380);
    c().CalcularSecciones();
    EXPECT_NE(c().get_CodError(), 0);
    EXPECT_EQ(c().get_ObservacionesAdicionales(), "");
}

TEST_F(NeutroTest, NoRemarksAfterAFailedRowStage) {
    // The buried four-core circuit at 80 A: 25 mm2 (92 A), its 16 mm2 core
    // carries the 20 A neutral; the rows are 10 to 70 around 25.
    auto correr = [this] {
        nuevoMotor();
        tetrapolarSimplificado80A(SEC_44);
        c().CalcularSecciones();
    };
    correr();
    ASSERT_EQ(c().get_DescripError(), "");
    ASSERT_EQ(c().get_SeccionIdeal(), 25);
    EXPECT_NE(c().get_ObservacionesAdicionales(), "");

    // The same catalogue whose resistance of the 10 mm2 row cannot be read:
    // only the query of the sections below 25 reads it.
    ejecutar(
        "ALTER TABLE CORRIENTES_ADMISIBLES_NEW RENAME COLUMN Resistencia TO ResistenciaTabla;"
        "ALTER TABLE CORRIENTES_ADMISIBLES_NEW ADD COLUMN Resistencia REAL GENERATED ALWAYS AS"
        " (CASE WHEN IdSeccion = 10 THEN json('x') ELSE ResistenciaTabla END) VIRTUAL;");
    correr();
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
    EXPECT_FALSE(c().get_Resultado());
    EXPECT_EQ(c().get_ObservacionesAdicionales(), "");
    // The method still ends its trace.
    const std::string fin = "FIN CALCULO SECCIONES\r=====================\r\r\r";
    const std::string traza = c().get_TextoFileDebug();
    ASSERT_GE(traza.size(), fin.size());
    EXPECT_EQ(traza.substr(traza.size() - fin.size()), fin);
    EXPECT_NE(traza.find("Secciones Anteriores - QueryDB --> "), std::string::npos);
}
