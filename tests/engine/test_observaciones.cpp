// The additional remarks under the candidate sections, by calculation number,
// supply, cable and mode.
#include "test_neutro_fixture.h"

namespace {

const std::string CR = "\r";
const std::string CRCR = "\r\r";
const std::string kIntro = "Para la determinación de las secciones admisibles el programa ha tenido en cuenta ";
// The opening sentences, each written out whole. A complete calculation
// without a motor that checks its drop: with the regulatory minimum section
// (low-voltage installations), without it (service drops, cords, medium
// voltage).
const std::string kFraseCompleta =
    kIntro +
    "las corrientes eficaces con su contenido armónico, la caída de tensión en régimen, la verificación al corto "
    "circuito según datos disponibles y las secciones mínimas impuestas por reglamentos según categoría de la "
    "línea.";
const std::string kFraseSinMinimas = kIntro +
                                     "las corrientes eficaces con su contenido armónico, la caída de tensión en "
                                     "régimen y la verificación al corto circuito según datos disponibles.";
// The overhead line on two conductors checks no drop.
const std::string kFraseSinCaida =
    kIntro +
    "las corrientes eficaces con su contenido armónico y la verificación al corto circuito según datos "
    "disponibles.";
const std::string kFrase214 =
    kIntro +
    "las corrientes eficaces con su contenido armónico y la verificación al corto circuito según datos "
    "disponibles, pero no se calcula la caída de tensión.";
// A simplified calculation checks no short circuit.
const std::string kFraseSimplificada =
    kIntro +
    "la corriente de carga sin contenido armónico, la caída de tensión en régimen y las secciones "
    "mínimas impuestas por reglamentos según categoría de la línea.";
// A simplified service drop: no short circuit, and no regulatory minimum.
const std::string kFraseSimplificada43 =
    kIntro + "la corriente de carga sin contenido armónico y la caída de tensión en régimen.";
const std::string kConsideradas = "Las condiciones consideradas son:";
const std::string kInstalacion = "Las condiciones de instalación son:";
// The bundle's lighting conductors are those of the catalogue's bundle rows.
const std::string kAlumbrado =
    "Téngase en cuenta que Corvana ofrece alternativamente esta línea de cables con 1 ó 2 conductores adicionales "
    "de 16 mm2, para alimentación de alumbrado publico.";
const std::string kViento = "- Viento a velocidad de 0.6 m/s";
const std::string kPlano = "- Caída de tensión considerando 4 conductores en plano, distanciados 0.20m entre si.";
const std::string kSinParalelo =
    "El programa no contempla en este caso la utilización de conductores en paralelo (tanto para las fases como "
    "para el neutro) para la alimentación de cargas más importantes, dado que en tales casos la caída de tensión "
    "depende de la geometría de disposición de conductores adoptada, lo que implicaría analizar una importante "
    "cantidad de posibilidades.";
const std::string kDosConductores =
    "El programa no contempla en este caso la verificación a la caída de tensión dado que los valores de la "
    "reactancia X de la tabla corresponden a la geometría de un conjunto de tres conductores y en éste caso son 2 "
    "conductores.";
const std::string kCategoriaII =
    "Por tratarse de un sistema de alimentación con neutro aislado de tierra corresponde utilizar conductores "
    "eléctricos con aislación Categoría II";
const std::string kCodigosII =
    "Estos conductores son aquellos cuyo código en esta secuencia termina en CII (para los de cobre) o AlI (para "
    "los de aluminio).";

// The conditions sentences of the overhead calculations, for the ratings as
// the fixture's factors leave them below: 30 degC (no temperature factor),
// 90 degC in the conductors of the cross-linked cables, in the shade.
const std::string kUnSoloCable30 =
    "Un solo cable al aire y a la sombra, temperatura ambiente de 30\u00baC y de 90\u00baC en los conductores y "
    "considerando cargas equilibradas.";
const std::string kAcometida30 =
    "Cables al aire y a la sombra con una temperatura ambiente de 30\u00baC y de 90\u00baC en los conductores.";
const std::string kLineaAerea30 =
    "Temperatura ambiente de 30\u00baC, temperatura del conductor de 90\u00baC, cables al aire y a la sombra.";
const std::string kCanierias30 =
    "Cables en cañerías embutidas o a la vista, con una temperatura ambiente de 30\u00baC y de 90\u00baC en los "
    "conductores.";
const std::string kAisladores30 =
    "Cables al aire y a la sombra, temperatura ambiente de 30\u00baC, 90\u00baC en los conductores y carga "
    "equilibrada.";

// The cables of the remarks with the insulation of their family: the
// bundle, the service drops, a power cable and medium-voltage cables (all
// XLPE, 90 degC in service).
const char* const kCablesAereos = R"SQL(
INSERT INTO CABLE_GRUPOS (Grupo_Id, grupo_descripcion, Aislacion_Id) VALUES
  ('PRE', 'Preensamblado', 'XLPE'), ('OAH', 'Acometidas', 'XLPE'), ('OQU', 'Potencia', 'XLPE'),
  ('ZEF', 'Media tensión', 'XLPE');
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES
  ('PEE3X', 4, 1000, 'Al', 'PRE'), ('AMDA4C', 4, 1000, 'Cu', 'OAH'), ('AMDA4A', 4, 1000, 'Al', 'OAH'),
  ('ORQ3C', 3, 1000, 'Cu', 'OQU'), ('ZF13CI', 1, 13200, 'Cu', 'ZEF'), ('ZF6CI', 1, 6600, 'Cu', 'ZEF');
)SQL";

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
         kFraseCompleta + CRCR + kConsideradas + CRCR + kUnSoloCable30 + CRCR + kAlumbrado},
        {SEC_42, false, CA3C, "GMX3", 380, NTT,
         kFraseCompleta + CRCR + CRCR + kConsideradas + CRCR + kViento + CR + kPlano + CRCR + kSinParalelo},
        {SEC_44, false, CA4C, "CU4", 380, NTT, kFraseCompleta + CRCR},
        {SEC_412, false, CA3C, "CU4", 380, NTT, kFraseCompleta + CRCR},
        // Conduits in a building name the air they are in (the cross-linked
        // cable's 90 degC; 30 degC, the ratings' own, with no factor).
        {SEC_47, false, CA3C, "ORQ3C", 380, NTT, kFraseCompleta + CRCR + kConsideradas + CR + kCanierias30},
        {SEC_214, false, CA3C, "ZF13CI", 13200, NTT, kFrase214 + CRCR + kConsideradas + CR + kAisladores30},
        {SEC_213, false, CA3C, "ZF13CI", 13200, NTT, kFraseSinMinimas + CRCR + kConsideradas + CR + kLineaAerea30},
        {SEC_213, false, CA2C, "ZF13CI", 13200, NTT,
         kFraseSinCaida + CRCR + kConsideradas + CR + kLineaAerea30 + CRCR + kDosConductores},
        {SEC_213, false, CC2C, "ZF13CI", 13200, NTT,
         kFraseSinCaida + CRCR + kConsideradas + CR + kLineaAerea30 + CRCR + kDosConductores},
        // Overhead four-core lines, the prefix in any letter case.
        {SEC_43, false, CA4C, "amda4c", 380, NTT, kFraseSinMinimas + CR + kConsideradas + CRCR + kUnSoloCable30},
        {SEC_43, false, CA3C, "ORQ3C", 380, NTT, kFraseSinMinimas + CR + kInstalacion + CRCR + kAcometida30},
        // Simplified: the same opening sentence, naming the steady drop that
        // decided the section, then the same conditions.
        {SEC_43, true, CA3C, "ORQ3C", 380, NTT, kFraseSimplificada43 + CR + kInstalacion + CRCR + kAcometida30},
        {SEC_43, true, CA4C, "AMDA4A", 380, NTT, kFraseSimplificada43 + CR + kConsideradas + CRCR + kUnSoloCable30},
        // Two-wire supplies of a KLD cable under 4.10 have no remark at all.
        {SEC_410, false, CA2C, "KLDQ2C", 220, NTT, ""},
        {SEC_410, false, CC2C, "kldq2c", 220, NTT, ""},
        {SEC_410, false, CA3C, "KLDQ3C", 380, NTT, kFraseCompleta + CRCR},
        {SEC_410, false, CA2C, "ORQ2C", 220, NTT, kFraseCompleta + CRCR},
        // Category II advice: isolated neutral above 5 kV with a code ending in CI or AI.
        {SEC_211, false, CA3C, "ZF6ci", 6600, NIT, kFraseSinMinimas + CRCR + CRCR + kCategoriaII + CR + kCodigosII},
        {SEC_215, false, CA3C, "OM6AI", 13200, NIT, kFraseSinMinimas + CRCR + CRCR + kCategoriaII + CR + kCodigosII},
        {SEC_211, false, CA3C, "ZF6CI", 6600, NTT, kFraseSinMinimas + CRCR},
        {SEC_211, false, CA3C, "ZF6CI", 5000, NIT, kFraseSinMinimas + CRCR},
        {SEC_212, false, CA3C, "ZF6CII", 6600, NIT, kFraseSinMinimas + CRCR},
        {SEC_213, false, CA3C, "ZF6CI", 6600, NIT, kFraseSinMinimas + CRCR + kConsideradas + CR + kLineaAerea30},
        // Cords take no regulatory minimum section and name none.
        {SEC_414, false, CC2C, "CU1", 110, NTT, kFraseSinMinimas},
        {SEC_414, false, CA3C, "CU1", 380, NTT, kFraseSinMinimas},
        // A number without rules checked nothing and names nothing.
        {999, false, CA3C, "CU1", 380, NTT, ""},
        // A simplified calculation names no short circuit.
        {SEC_44, true, CA4C, "CU4", 380, NTT, kFraseSimplificada + CRCR},
        {SEC_41, true, CA4C, "PEE3X", 380, NTT,
         kFraseSimplificada + CRCR + kConsideradas + CRCR + kUnSoloCable30 + CRCR + kAlumbrado},
    };
    ejecutar(kCablesAereos);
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

// The conditions sentence names what the ratings took: the ambient whose
// factor corrected them (30 degC, the ratings' own, where none did), the
// highest conductor temperature of the cable's insulation, and the sun with
// its radiation only when the sun was answered Sí and its factor applied.
TEST_F(NeutroTest, RemarksStateTheConditionsTheRatingsTook) {
    ejecutar(kCablesAereos);
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        const char* cable;
        std::int16_t tamb;
        float fcta;
        bool sol;
        float h;
        float fcr;
        std::string condiciones;  // the last sentence of the remark
    };
    const Caso casos[] = {
        {"haz a la sombra a 45", SEC_41, "PEE3X", 45, 0.87f, false, 500, 1,
         "Un solo cable al aire y a la sombra, temperatura ambiente de 45\u00baC y de 90\u00baC en los conductores "
         "y considerando cargas equilibradas."},
        {"haz al sol", SEC_41, "PEE3X", 45, 0.87f, true, 1000, 0.82f,
         "Un solo cable expuesto al sol (radiación solar de 1000 W/m2), temperatura ambiente de 45\u00baC y de "
         "90\u00baC en los conductores y considerando cargas equilibradas."},
        // Sun answered Sí but H without a row: no factor, no sun.
        {"sol sin fila", SEC_41, "PEE3X", 40, 0.91f, true, 700, 1,
         "Un solo cable al aire y a la sombra, temperatura ambiente de 40\u00baC y de 90\u00baC en los conductores "
         "y considerando cargas equilibradas."},
        // 33 degC has no row: the ratings stay those of 30 degC.
        {"ambiente sin fila", SEC_41, "PEE3X", 33, 1, false, 500, 1,
         "Un solo cable al aire y a la sombra, temperatura ambiente de 30\u00baC y de 90\u00baC en los conductores "
         "y considerando cargas equilibradas."},
        {"acometida AMD al sol", SEC_43, "AMDA4C", 35, 0.96f, true, 1500, 0.71f,
         "Un solo cable expuesto al sol (radiación solar de 1500 W/m2), temperatura ambiente de 35\u00baC y de "
         "90\u00baC en los conductores y considerando cargas equilibradas."},
        {"acometida al sol", SEC_43, "ORQ3C", 40, 0.91f, true, 500, 0.91f,
         "Cables expuestos al sol (radiación solar de 500 W/m2) con una temperatura ambiente de 40\u00baC y de "
         "90\u00baC en los conductores."},
        {"acometida a la sombra", SEC_43, "ORQ3C", 20, 1.08f, false, 500, 1,
         "Cables al aire y a la sombra con una temperatura ambiente de 20\u00baC y de 90\u00baC en los "
         "conductores."},
        // A PVC cable: 70 degC in its conductors.
        {"acometida de PVC", SEC_43, "CU4", 40, 0.87f, false, 500, 1,
         "Cables al aire y a la sombra con una temperatura ambiente de 40\u00baC y de 70\u00baC en los "
         "conductores."},
        // 10 degC: the overhead lines take a hundredth less than the row.
        {"línea aérea a 10", SEC_213, "ZF13CI", 10, 1.14f, false, 500, 1,
         "Temperatura ambiente de 10\u00baC, temperatura del conductor de 90\u00baC, cables al aire y a la sombra."},
        // Conduits in a building: the room's air, 70 degC in a PVC cable.
        {"cañerías de PVC", SEC_47, "CU4", 40, 0.87f, false, 500, 1,
         "Cables en cañerías embutidas o a la vista, con una temperatura ambiente de 40\u00baC y de 70\u00baC en "
         "los conductores."},
        {"cañerías de XLPE", SEC_47, "ORQ3C", 50, 0.82f, false, 500, 1,
         "Cables en cañerías embutidas o a la vista, con una temperatura ambiente de 50\u00baC y de 90\u00baC en "
         "los conductores."},
        // The lines on insulators take no temperature factor: 30 degC whatever the ambient given.
        {"aisladores", SEC_214, "ZF13CI", 40, 1, false, 500, 1,
         "Cables al aire y a la sombra, temperatura ambiente de 30\u00baC, 90\u00baC en los conductores y carga "
         "equilibrada."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        nuevoMotor();
        c().put_TipoCalculo(k.tipo);
        c().put_Alimentacion(CA3C);
        c().put_Cable(k.cable);
        c().put_UA(k.tipo == SEC_213 || k.tipo == SEC_214 ? 13200 : 380);
        c().put_TAMB(k.tamb);
        c().put_SOL(k.sol ? SI : NO);
        c().put_H(k.h);
        NF::factores(c(), k.fcta, 1, 1, 1, 1, k.fcr);
        NF::ComponerObservaciones(c());
        const std::string texto = c().get_ObservacionesAdicionales();
        // The bundle's remark ends with the lighting advice.
        const std::string fin = k.tipo == SEC_41 ? k.condiciones + CRCR + kAlumbrado : k.condiciones;
        ASSERT_GE(texto.size(), fin.size()) << texto;
        EXPECT_EQ(texto.substr(texto.size() - fin.size()), fin);
        // No sentence names a wind.
        EXPECT_EQ(texto.find("viento"), std::string::npos);
        EXPECT_EQ(texto.find("Viento"), std::string::npos);
    }
}

// The insulation cannot be read: no remark, no result.
TEST_F(NeutroTest, RemarksAfterAFailedInsulationRead) {
    ejecutar("DROP TABLE CABLE_GRUPOS");
    c().put_TipoCalculo(SEC_43);
    c().put_Alimentacion(CA3C);
    c().put_Cable("CU4");
    NF::ComponerObservaciones(c());
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
    EXPECT_FALSE(c().get_Resultado());
    EXPECT_EQ(c().get_ObservacionesAdicionales(), "");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
}

// The opening sentence names the checks that ran, in their order, joined by
// commas and the last by "y": the currents always; the steady drop where it
// is checked, both drops where a motor's start is checked too; the short
// circuit in a complete calculation; the regulatory minimum section of the
// low-voltage installations. Each sentence is written out whole.
TEST_F(NeutroTest, RemarksOpeningSentenceNamesTheChecksThatRan) {
    struct Caso {
        std::int32_t tipo;
        bool simplificado;
        std::int32_t alimentacion;
        const char* cable;
        bool motor;
        std::string frase;  // the remark up to its first line break
    };
    const Caso casos[] = {
        // A building installation: every check.
        {SEC_44, false, CA4C, "CU4", false,
         kIntro + "las corrientes eficaces con su contenido armónico, la caída de tensión en régimen, la "
                  "verificación al corto circuito según datos disponibles y las secciones mínimas impuestas por "
                  "reglamentos según categoría de la línea."},
        {SEC_44, false, CA4C, "CU4", true,
         kIntro + "las corrientes eficaces con su contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque, la verificación al corto circuito según datos disponibles y las "
                  "secciones mínimas impuestas por reglamentos según categoría de la línea."},
        {SEC_44, true, CA4C, "CU4", false,
         kIntro + "la corriente de carga sin contenido armónico, la caída de tensión en régimen y las "
                  "secciones mínimas impuestas por reglamentos según categoría de la línea."},
        {SEC_44, true, CA4C, "CU4", true,
         kIntro + "la corriente de carga sin contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque y las secciones mínimas impuestas por reglamentos según categoría de "
                  "la línea."},
        // The bundle takes the minimum section of its line too.
        {SEC_41, true, CA4C, "PEE3X", false,
         kIntro + "la corriente de carga sin contenido armónico, la caída de tensión en régimen y las "
                  "secciones mínimas impuestas por reglamentos según categoría de la línea."},
        {SEC_41, false, CA4C, "PEE3X", true,
         kIntro + "las corrientes eficaces con su contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque, la verificación al corto circuito según datos disponibles y las "
                  "secciones mínimas impuestas por reglamentos según categoría de la línea."},
        // Cords: no minimum section.
        {SEC_414, false, CA2C, "CU1", false,
         kIntro + "las corrientes eficaces con su contenido armónico, la caída de tensión en régimen y la "
                  "verificación al corto circuito según datos disponibles."},
        {SEC_414, true, CA2C, "CU1", false,
         kIntro + "la corriente de carga sin contenido armónico y la caída de tensión en régimen."},
        {SEC_414, true, CA3C, "CU1", true,
         kIntro + "la corriente de carga sin contenido armónico y las caídas de tensión en régimen y durante "
                  "transitorios de arranque."},
        // Service drops, of any cable.
        {SEC_43, false, CA4C, "AMDA4C", true,
         kIntro + "las corrientes eficaces con su contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque y la verificación al corto circuito según datos disponibles."},
        {SEC_43, false, CA3C, "ORQ3C", false,
         kIntro + "las corrientes eficaces con su contenido armónico, la caída de tensión en régimen y la "
                  "verificación al corto circuito según datos disponibles."},
        {SEC_43, true, CA4C, "AMDA4C", true,
         kIntro + "la corriente de carga sin contenido armónico y las caídas de tensión en régimen y durante "
                  "transitorios de arranque."},
        // Lines on insulators check no drop, a motor or not.
        {SEC_214, false, CA3C, "ZF13CI", false,
         kIntro + "las corrientes eficaces con su contenido armónico y la verificación al corto circuito según "
                  "datos disponibles, pero no se calcula la caída de tensión."},
        {SEC_214, false, CA3C, "ZF13CI", true,
         kIntro + "las corrientes eficaces con su contenido armónico y la verificación al corto circuito según "
                  "datos disponibles, pero no se calcula la caída de tensión."},
        {SEC_214, true, CA3C, "ZF13CI", false,
         kIntro + "la corriente de carga sin contenido armónico, pero no se calcula la caída de tensión."},
        // Overhead lines check their drops on three-phase without neutral only.
        {SEC_213, false, CA3C, "ZF13CI", true,
         kIntro + "las corrientes eficaces con su contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque y la verificación al corto circuito según datos disponibles."},
        {SEC_213, false, CA4C, "ZF13CI", true,
         kIntro + "las corrientes eficaces con su contenido armónico y la verificación al corto circuito según "
                  "datos disponibles."},
        {SEC_213, true, CA2C, "ZF13CI", false, kIntro + "la corriente de carga sin contenido armónico."},
        // Medium-voltage cables: no minimum section.
        {SEC_211, false, CA3C, "ZF6CI", true,
         kIntro + "las corrientes eficaces con su contenido armónico, las caídas de tensión en régimen y durante "
                  "transitorios de arranque y la verificación al corto circuito según datos disponibles."},
    };
    ejecutar(kCablesAereos);
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.tipo) + " " + std::to_string(k.alimentacion) +
                     (k.simplificado ? " simplificado" : "") + (k.motor ? " motor" : ""));
        c().put_TipoCalculo(k.tipo);
        c().put_CalculoSimplificado(k.simplificado);
        c().put_Alimentacion(k.alimentacion);
        c().put_Cable(k.cable);
        c().put_UA(380);
        c().put_MotorElectrico(k.motor);
        NF::ComponerObservaciones(c());
        const std::string texto = c().get_ObservacionesAdicionales();
        EXPECT_EQ(texto.substr(0, texto.find('\r')), k.frase);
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
