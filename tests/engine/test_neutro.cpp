// The neutral conductor: whether it is sized, its starting section, its
// thermal check against the neutral current with the third and ninth
// harmonics, its short-circuit check and the four-core recheck of the phase
// section. Each phase runs on its own on the fixture's catalogue.
#include <filesystem>

#include "test_neutro_fixture.h"

namespace {

const std::string kCR = "\r";

// "Calculando ..." with its underline and two returns.
std::string titulo(const std::string& texto) {
    std::string t = texto;
    Insp::SubrayarTitulo(t, 2);
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Whether the neutral is sized
// ---------------------------------------------------------------------------------------------

TEST_F(NeutroTest, NeutralIsSizedOnlyForFourWireSuppliesOfTheLowVoltageNumbers) {
    struct Caso {
        std::int32_t alimentacion;
        std::int32_t tipo;
        const char* cable;
        bool dimensiona;
    };
    const Caso casos[] = {
        {CA4C, SEC_41, "CU4", true},     {CA4C, SEC_42, "CU4", true},      {CA4C, SEC_44, "CU1", true},
        {CA4C, SEC_45, "CU1", true},     {CA4C, SEC_46, "CU4", true},      {CA4C, SEC_47, "CU4", true},
        {CA4C, SEC_49, "CU4", true},     {CA4C, SEC_410, "CU4", true},     {CA4C, SEC_411, "CU4", true},
        {CA4C, SEC_412, "CU4", true},    {CA4C, SEC_43, "AMDA4A", true},   {CA4C, SEC_43, "amda4c", true},
        {CA4C, SEC_43, "AMDA2C", false}, {CA4C, SEC_43, "AMDA4CX", false}, {CA4C, SEC_414, "CU4", false},
        {CA4C, SEC_211, "CU4", false},   {CA4C, SEC_216, "CU4", false},    {CA4C, 999, "CU4", false},
        {CA3C, SEC_44, "CU4", false},    {CA2C, SEC_41, "CU4", false},     {CC2C, SEC_42, "CU4", false},
    };
    for (const Caso& k : casos) {
        c().put_Alimentacion(k.alimentacion);
        c().put_TipoCalculo(k.tipo);
        c().put_Cable(k.cable);
        EXPECT_EQ(NF::NeutroSeDimensiona(c()), k.dimensiona) << k.tipo << " " << k.cable << " " << k.alimentacion;
    }
}

// ---------------------------------------------------------------------------------------------
// Starting section
// ---------------------------------------------------------------------------------------------

TEST_F(NeutroTest, StartingSectionByCalculationAndCableKind) {
    struct Caso {
        bool tetra;
        std::int32_t tipo;
        float sen;
        float senn;
    };
    const Caso casos[] = {
        // A separate neutral starts at the smallest section not below SEN / 2.
        {false, SEC_44, 25, 16},  // from 12.5
        {false, SEC_44, 35, 25},  // from 17.5
        {false, SEC_44, 16, 10},  // from 8
        {false, SEC_44, 10, 10},  // from 5: the smallest
        {false, SEC_44, 70, 35},
        // A four-core cable takes the neutral core of its own phase section.
        {true, SEC_44, 25, 16},
        {true, SEC_44, 50, 25},
        {true, SEC_44, 70, 35},
        {true, SEC_44, 10, 10},
        // Fixed by rule.
        {false, SEC_41, 25, 50},
        {true, SEC_41, 10, 50},
        {true, SEC_43, 35, 35},
    };
    for (const Caso& k : casos) {
        if (k.tetra)
            tetrapolar(k.tipo);
        else
            unipolar(k.tipo);
        NF::SEN(c()) = k.sen;
        EXPECT_TRUE(NF::SeccionInicialNeutro(c())) << k.tipo << " SEN " << k.sen;
        EXPECT_TRUE(NF::bolContinuar(c()));
        EXPECT_EQ(NF::SENN(c()), k.senn) << k.tipo << " SEN " << k.sen;
        EXPECT_EQ(c().get_CodError(), 0);
    }
}

TEST_F(NeutroTest, StartingSectionTrace) {
    c().put_DebugFile(1);
    unipolar();
    NF::SEN(c()) = 25;
    const std::string antes = NF::strTextoDebug(c());
    ASSERT_TRUE(NF::SeccionInicialNeutro(c()));
    EXPECT_EQ(NF::strTextoDebug(c()),
              antes + titulo("Calculando SECCION NEUTRO") +
                  "Query DB --> SELECT IdSeccion AS Seccion FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU1' AND "
                  "IdInstalacion = 'II' AND IdAlimentacion = 'CA4C' AND RIGHT(IdUtilizacion,1) = 'A' AND "
                  "IdFormaAgr = 0 AND IdSeccion >= 12.5 ORDER BY 1\r"
                  "SENN --> 16\r\r");
}

TEST_F(NeutroTest, StartingSectionByRuleWritesNoBlock) {
    c().put_DebugFile(1);
    unipolar(SEC_41);
    const std::string antes = NF::strTextoDebug(c());
    ASSERT_TRUE(NF::SeccionInicialNeutro(c()));
    EXPECT_EQ(NF::strTextoDebug(c()), antes);
    // The next stage's heading replaces the pending one.
    NF::INAR(c()) = 10;
    ASSERT_TRUE(NF::CapacidadTermicaNeutro(c()));
    const std::string encabezado = titulo("Calculando CAPACIDAD TERMICA NEUTRO");
    EXPECT_EQ(NF::strTextoDebug(c()).compare(antes.size(), encabezado.size(), encabezado), 0);
}

TEST_F(NeutroTest, StartingSectionFailures) {
    // The phase section is not a row of the circuit: no neutral section, and
    // the stop says so.
    tetrapolar();
    NF::SEN(c()) = 20;
    EXPECT_FALSE(NF::SeccionInicialNeutro(c()));
    EXPECT_EQ(c().get_CodError(), 1000);
    EXPECT_EQ(c().get_DescripError(), "Sección de neutro inexistente para el cable indicado en la base de datos.");

    // A four-core row without a neutral core cannot give the starting section.
    circuito(SEC_44, "CU4", IA, "N", true);
    NF::SEN(c()) = 35;
    EXPECT_THROW(NF::SeccionInicialNeutro(c()), RuntimeError);

    // The database cannot be read.
    unipolar();
    NF::SEN(c()) = 25;
    std::filesystem::remove(dir_ / "Cables.db");
    EXPECT_FALSE(NF::SeccionInicialNeutro(c()));
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
}

// ---------------------------------------------------------------------------------------------
// Thermal check
// ---------------------------------------------------------------------------------------------

TEST_F(NeutroTest, ThermalCheckWithHarmonics) {
    struct Caso {
        const char* nota;
        bool tetra;
        std::int32_t tipo;
        float i, i3, i9;
        std::int16_t ncsn;
        float fcta, fcag;
        float sennInicial;
        std::int16_t inar;   // hand-computed neutral current
        float senn;          // section chosen
        std::int16_t iaccn;  // corrected current of one neutral conductor
    };
    const Caso casos[] = {
        // sqrt((0.25 I)^2 + (3 I3 I/100)^2 + (3 I9 I/100)^2): the triplen
        // currents of the three phases add in the neutral.
        {"balance only: 25 A", false, SEC_44, 100, 0, 0, 1, 1, 1, 16, 25, 16, 68},
        {"625 + 14400 + 3600 -> 136.5", false, SEC_44, 100, 40, 20, 1, 1, 1, 16, 136, 70, 171},
        {"156.25 + 3600 + 900 -> 68.2: 68 A carries it", false, SEC_44, 50, 40, 20, 1, 1, 1, 16, 68, 16, 68},
        {"625 + 3600 + 900 -> 71.6; 0.9: 61, 80", false, SEC_44, 100, 20, 10, 1, 0.9f, 1, 16, 72, 25, 80},
        // 95.06 + 3422.25 -> 59.3, shared by two neutrals: 29.5 each.
        {"2 neutrals: 29 < 29.5", false, SEC_44, 39, 50, 0, 2, 1, 0.58f, 10, 59, 16, 39},
        {"2 neutrals: 30 >= 29.5", false, SEC_44, 39, 50, 0, 2, 1, 0.6f, 10, 59, 10, 30},
        {"82.5 < 83", false, SEC_44, 332, 0, 0, 1, 0.75f, 1, 16, 83, 50, 100},
        // Four-core: the current of the phase row of the neutral core's section.
        {"cores 16: 70 A; core 25: 92 A", true, SEC_44, 100, 20, 10, 1, 1, 1, 16, 72, 25, 92},
        {"136 A is beyond the 35 mm2 core", true, SEC_44, 100, 40, 20, 1, 1, 1, 16, 136, 0, 110},
        // Calculation 46 alike: the rows of 16 and 25 mm2 have a 16 mm2 core,
        // 70 A, whatever their own phase current (92 A for 25 mm2).
        {"46: cores 16: 70 A; core 25: 92 A", true, SEC_46, 100, 20, 10, 1, 1, 1, 16, 72, 25, 92},
        // Calculation 41: only section 50. 600.25 + 13829.76 + 3457.44 -> 133.7
        {"41: 134 A", false, SEC_41, 98, 40, 20, 1, 1, 1, 50, 134, 50, 134},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        c().put_I(k.i);
        c().put_I3AR(k.i3);
        c().put_I9AR(k.i9);
        c().put_NCSN(k.ncsn);
        if (k.tetra)
            tetrapolar(k.tipo);
        else
            unipolar(k.tipo);
        EXPECT_EQ(NF::INAR(c()), k.inar);
        NF::factores(c(), k.fcta, k.fcag, 1, 1, 1, 1);
        NF::SENN(c()) = k.sennInicial;
        // A neutral section of 0: no row carries the neutral current.
        EXPECT_EQ(NF::CapacidadTermicaNeutro(c()), k.senn != 0);
        EXPECT_EQ(NF::SENN(c()), k.senn);
        EXPECT_EQ(NF::IACCN(c()), k.iaccn);
        EXPECT_EQ(c().get_CodError(), k.senn != 0 ? 0 : 4);
    }
}

// The neutral's corrected capacity is compared as it is, never rounded to
// whole amperes. 384 A give a neutral current of 0.25 x 384 = 96 A; at 40
// degrees (PVC 0.87) the 35 mm2 conductor carries 110 x 0.87 = 95.7 A, which
// would read 96 A rounded: the neutral is 50 mm2, 134 x 0.87 = 116.58 A.
TEST_F(NeutroTest, TheNeutralsCorrectedCapacityIsNotRounded) {
    c().put_I(384);
    unipolar();
    ASSERT_EQ(NF::INAR(c()), 96);
    NF::factores(c(), 0.87f, 1, 1, 1, 1, 1);
    NF::SENN(c()) = 35;
    ASSERT_TRUE(NF::CapacidadTermicaNeutro(c()));
    EXPECT_EQ(NF::SENN(c()), 50);
    EXPECT_NEAR(NF::sngIACCN(c()), 116.58f, 1e-3f);
}

// A neutral current exactly on the corrected capacity is carried, although
// the single-precision product falls a hair below it (50 x 1.06 comes out
// 52.999996); a current above it is not. Single-core conductors from 10 mm2:
// 10 mm2 50 A, 16 mm2 68 A; PVC in air (B.52.14) 1.06 at 25 degrees, 1.17 at
// 15 degrees.
TEST_F(NeutroTest, ANeutralCurrentExactlyOnTheCapacityIsCarried) {
    struct Caso {
        const char* nota;
        float i;  // the neutral current is a quarter of it
        std::int16_t ncsn;
        float fcta;
        float senn;
    };
    const Caso casos[] = {
        {"53 A on 50 x 1.06 = 53 A", 212, 1, 1.06f, 10},
        {"54 A above 53 A: 68 x 1.06 = 72.08 A", 216, 1, 1.06f, 16},
        {"53 A on 50 x 1.0598 = 52.99 A, 0.01 A short", 212, 1, 1.0598f, 16},
        {"117 A on two: 58.5 A each on 50 x 1.17 = 58.5 A", 468, 2, 1.17f, 10},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        c().put_I(k.i);
        c().put_NCSN(k.ncsn);
        unipolar();
        NF::factores(c(), k.fcta, 1, 1, 1, 1, 1);
        NF::SENN(c()) = 10;
        EXPECT_TRUE(NF::CapacidadTermicaNeutro(c()));
        EXPECT_EQ(NF::SENN(c()), k.senn);
    }
}

TEST_F(NeutroTest, ThermalCheckFailures) {
    struct Caso {
        const char* nota;
        bool tetra;
        std::int32_t tipo;
        float i;
        std::int16_t ncsn;
        float sennInicial;
        std::int32_t codigo;
        std::string texto;
    };
    const std::string kTermica = "capacidad térmica necesaria";
    const Caso casos[] = {
        {"200 A above 171 A", false, SEC_44, 800, 1, 16, 4, textoSeccionInsuficienteNeutro(kTermica, 1, false)},
        {"four-core: 110 A at most", true, SEC_44, 800, 1, 16, 4, textoSeccionInsuficienteNeutro(kTermica, 1, true)},
        {"2 x 171 A below 400 A", false, SEC_44, 1600, 2, 16, 4, textoSeccionInsuficienteNeutro(kTermica, 2, false)},
        // The 50 mm2 carrier is no core of the cable: no four-core clause.
        {"41: 130 A below 200 A", true, SEC_41, 800, 1, 50, 4, textoSeccionInsuficienteNeutro(kTermica, 1, false)},
        {"no row from 95 mm2", false, SEC_44, 100, 1, 95, 1000,
         "Corriente admisible inexistente para el cable indicado en la base de datos."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        c().put_I(k.i);
        c().put_NCSN(k.ncsn);
        if (k.tetra)
            tetrapolar(k.tipo);
        else
            unipolar(k.tipo);
        NF::SENN(c()) = k.sennInicial;
        EXPECT_FALSE(NF::CapacidadTermicaNeutro(c()));
        EXPECT_FALSE(NF::bolContinuar(c()));
        EXPECT_EQ(c().get_CodError(), k.codigo);
        EXPECT_EQ(c().get_DescripError(), k.texto);
        if (k.tipo == SEC_41) {
            EXPECT_FALSE(NF::bolTetrapolar(c()));
        }
    }
}

TEST_F(NeutroTest, ThermalCheckTraceAndPendingFailureBlock) {
    c().put_DebugFile(1);
    c().put_I(100);
    c().put_I3AR(20);
    c().put_I9AR(10);  // INAR 72
    unipolar();
    NF::factores(c(), 0.9f, 1, 1, 1, 1, 1);
    NF::SENN(c()) = 16;
    const std::string antes = NF::strTextoDebug(c());
    ASSERT_TRUE(NF::CapacidadTermicaNeutro(c()));
    const std::string query =
        "SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible,IdSeccion AS Seccion FROM "
        "CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU1' AND IdInstalacion = 'II' AND IdAlimentacion = 'CA4C' AND "
        "RIGHT(IdUtilizacion,1) = 'A' AND IdFormaAgr = 0 AND IdSeccion >= 16 ORDER BY IdSeccion";
    const std::string factores =
        "IACCN = IACCN * FCTA * FCAG * RTER * TTER * FCP * FCR --> FCTA = 0,9 FCAG = 1 RTER = 1 TTER = 1 FCP = 1 "
        "FCR = 1 IACCN = ";
    // 16 mm2: 68 A x 0.9 = 61.2 < 72; 25 mm2: 89 A x 0.9 = 80.1 >= 72.
    EXPECT_EQ(NF::strTextoDebug(c()),
              antes + titulo("Calculando CAPACIDAD TERMICA NEUTRO") + "Query DB --> " + query + kCR + "IACCN --> 68\r" +
                  factores + "61,2\r" +
                  "?? IACCN >= (INAR / NSCN) --> IACCN = 61,2 INAR = 72 NSCN = 1 Resultado:  Sección 16 No cumple la "
                  "condición\r" +
                  "IACCN --> 89\r" + factores + "80,1\r" +
                  "?? IACCN >= (INAR / NSCN) --> IACCN = 80,1 INAR = 72 NSCN = 1 Resultado:  OK Elige Sección --> 25 "
                  "(SENN)\r\r");

    // A failure leaves its block pending, closed by the condition and the text.
    c().put_I(800);
    c().put_I3AR(0);
    c().put_I9AR(0);
    unipolar();
    NF::SENN(c()) = 70;
    const std::string antesFalla = NF::strTextoDebug(c());
    ASSERT_FALSE(NF::CapacidadTermicaNeutro(c()));
    EXPECT_EQ(NF::strTextoDebug(c()), antesFalla);
    const std::string texto = textoSeccionInsuficienteNeutro("capacidad térmica necesaria", 1, false);
    const std::string bloque = NF::strBloqueDebug(c());
    const std::string cola =
        "?? IACCN >= (INAR / NSCN) --> IACCN = 171,0 INAR = 200 NSCN = 1 Resultado:  Sección 70 No "
        "cumple la condición\r\rFinaliza el Cálculo al no haberse cumplido la condición "
        "\"IACCN >= (INAR / NSCN)\".\r\r" +
        texto.substr(0, texto.size() - 1) + kCR;
    ASSERT_GE(bloque.size(), cola.size());
    EXPECT_EQ(bloque.substr(bloque.size() - cola.size()), cola);
}

TEST_F(NeutroTest, FourCoreLookupTrace) {
    c().put_DebugFile(1);
    c().put_I(100);
    tetrapolar();
    NF::SENN(c()) = 25;
    ASSERT_TRUE(NF::CapacidadTermicaNeutro(c()));
    const std::string traza = NF::strTextoDebug(c());
    EXPECT_NE(traza.find("Query DB --> SELECT Neutro AS Seccion,IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS "
                         "Corriente_Admisible FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU4' AND "
                         "IdInstalacion = 'IE' AND IdAlimentacion = 'CA4C' AND RIGHT(IdUtilizacion,1) = 'I' AND "
                         "IdFormaAgr = 0 AND Neutro >= 25 ORDER BY Neutro,IdSeccion\r"),
              std::string::npos);
    EXPECT_NE(traza.find("Obtener IACCN - QueryDB --> SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS "
                         "Corriente_Admisible FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU4' AND "
                         "IdInstalacion = 'IE' AND IdAlimentacion = 'CA4C' AND RIGHT(IdUtilizacion,1) = 'I' AND "
                         "IdFormaAgr = 0 AND IdSeccion = 25\rIACCN --> 92\r"),
              std::string::npos);
}

TEST_F(NeutroTest, ThermalCheckDatabaseFailures) {
    // The main query cannot be read.
    unipolar();
    NF::SENN(c()) = 16;
    std::filesystem::remove(dir_ / "Cables.db");
    EXPECT_FALSE(NF::CapacidadTermicaNeutro(c()));
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);

    // The four-core current lookup fails on the 16 mm2 row: the failure keeps
    // its own code instead of becoming a thermal failure.
    restaurarBase();
    tablaConFalla(16,
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 10, 54, 2.19, 0.0906, 4.384, 10),"
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 16, 70, 1.376, 0.0861, 2.757, 10),"
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 25, 92, 0.8699, 0.0853, 1.748, 16)");
    mensajes.clear();
    c().put_I(100);
    tetrapolar();
    NF::SENN(c()) = 16;
    EXPECT_FALSE(NF::CapacidadTermicaNeutro(c()));
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
    EXPECT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(leerArchivo("ErrorDll.txt").substr(0, 47), "SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm)");
}

TEST_F(NeutroTest, ThermalCheckRunTimeErrors) {
    // No neutral conductor to share the current.
    c().put_I(100);
    c().put_NCSN(0);
    unipolar();
    NF::SENN(c()) = 16;
    EXPECT_THROW(NF::CapacidadTermicaNeutro(c()), RuntimeError);
    // A corrected current beyond the 16-bit range.
    c().put_NCSN(1);
    unipolar();
    NF::factores(c(), 1000, 1, 1, 1, 1, 1);
    NF::SENN(c()) = 16;
    EXPECT_THROW(NF::CapacidadTermicaNeutro(c()), RuntimeError);
}

// ---------------------------------------------------------------------------------------------
// Neutral short circuit
// ---------------------------------------------------------------------------------------------

TEST_F(NeutroTest, ShortCircuitOfTheNeutral) {
    struct Caso {
        const char* nota;
        bool tetra;
        std::int32_t tipo;
        std::int16_t ncsn;
        float iccn;
        std::int16_t tpro;
        float sennInicial;
        double secc;  // 1000 ICCN sqrt(TPRO / 1000) / 115
        float senn;
    };
    const Caso casos[] = {
        {"13.75: 10 fails, 16 passes", false, SEC_44, 1, 5, 100, 10, 13.749033, 16},
        {"2 x 10 = 20 >= 13.75", false, SEC_44, 2, 5, 100, 10, 13.749033, 10},
        {"exactly 25 passes", false, SEC_44, 1, 5.75f, 250, 16, 25.0, 25},
        {"25.05 needs 35", false, SEC_44, 1, 5.75f, 251, 16, 25.04995, 35},
        {"41: exactly 50", false, SEC_41, 1, 5.75f, 1000, 50, 50.0, 50},
        {"four-core: the cores 16, 16, 16 fail, 25 passes", true, SEC_44, 1, 5.75f, 250, 16, 25.0, 25},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        c().put_NCSN(k.ncsn);
        c().put_ICCN(k.iccn);
        c().put_TPRO(k.tpro);
        if (k.tetra)
            tetrapolar(k.tipo);
        else
            unipolar(k.tipo);
        NF::Factor_K(c()) = 115;
        NF::SENN(c()) = k.sennInicial;
        EXPECT_TRUE(NF::CortoCircuitoLineaNeutro(c()));
        EXPECT_NEAR(NF::SECC(c()), k.secc, 1e-4);
        EXPECT_EQ(c().get_CortoCircuitoNeutro(), NF::SECC(c()));
        EXPECT_EQ(NF::SENN(c()), k.senn);
        EXPECT_EQ(c().get_CodError(), 0);
    }
}

TEST_F(NeutroTest, ShortCircuitOfTheNeutralFailures) {
    const std::string kCorto = "capacidad necesaria al corto circuito";
    struct Caso {
        const char* nota;
        bool tetra;
        std::int32_t tipo;
        std::int16_t ncsn;
        float iccn;
        float sennInicial;
        std::int32_t codigo;
        std::string texto;
        float cortoCircuitoNeutro;
    };
    const Caso casos[] = {
        {"434.8 above 70", false, SEC_44, 1, 50, 16, 5, textoSeccionInsuficienteNeutro(kCorto, 1, false), 434.78262f},
        {"four-core, 2 x 35 below 434.8", true, SEC_44, 2, 50, 16, 5, textoSeccionInsuficienteNeutro(kCorto, 2, true),
         434.78262f},
        {"41: 52.2 above 50", false, SEC_41, 1, 6, 50, 5, textoSeccionInsuficienteNeutro(kCorto, 1, false), 52.173912f},
        {"no candidate from 95", false, SEC_44, 1, 5, 95, 1000,
         "Sección de neutro inexistente para el cable indicado en la base de datos.", 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        c().put_NCSN(k.ncsn);
        c().put_ICCN(k.iccn);
        c().put_TPRO(1000);
        if (k.tetra)
            tetrapolar(k.tipo);
        else
            unipolar(k.tipo);
        NF::Factor_K(c()) = 115;
        NF::SENN(c()) = k.sennInicial;
        EXPECT_FALSE(NF::CortoCircuitoLineaNeutro(c()));
        EXPECT_EQ(c().get_CodError(), k.codigo);
        EXPECT_EQ(c().get_DescripError(), k.texto);
        EXPECT_FLOAT_EQ(c().get_CortoCircuitoNeutro(), k.cortoCircuitoNeutro);
    }

    // Run-time errors: k = 0, a negative clearing time.
    unipolar();
    NF::Factor_K(c()) = 0;
    NF::SENN(c()) = 16;
    EXPECT_THROW(NF::CortoCircuitoLineaNeutro(c()), RuntimeError);
    c().put_TPRO(-10);
    unipolar();
    NF::Factor_K(c()) = 115;
    NF::SENN(c()) = 16;
    EXPECT_THROW(NF::CortoCircuitoLineaNeutro(c()), RuntimeError);

    // The database cannot be read.
    c().put_TPRO(100);
    unipolar();
    NF::SENN(c()) = 16;
    std::filesystem::remove(dir_ / "Cables.db");
    EXPECT_FALSE(NF::CortoCircuitoLineaNeutro(c()));
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
}

TEST_F(NeutroTest, ShortCircuitOfTheNeutralTrace) {
    c().put_DebugFile(1);
    c().put_ICCN(5);
    c().put_TPRO(100);
    unipolar();
    NF::Factor_K(c()) = 115;
    NF::SENN(c()) = 10;
    const std::string antes = NF::strTextoDebug(c());
    ASSERT_TRUE(NF::CortoCircuitoLineaNeutro(c()));
    EXPECT_EQ(NF::strTextoDebug(c()),
              antes + titulo("Calculando CORTOCIRCUITO PARA LINEA DE NEUTRO") +
                  " QueryDB --> SELECT IdSeccion AS Seccion FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU1' AND "
                  "IdInstalacion = 'II' AND IdAlimentacion = 'CA4C' AND RIGHT(IdUtilizacion,1) = 'A' AND "
                  "IdFormaAgr = 0 AND IdSeccion >= 10 ORDER BY 1\r"
                  "SECC = (1000 * ICCN * RaizCuadrada(TPRO / 1000)) / Factor K --> ICCN = 5 TPRO = 100 Factor K  115 "
                  "SECC = 13,74903\r"
                  "Compara SECC para SENN 10\r"
                  "?? SECC <= SENN * NSCN --> SECC = 13,74903 SENn = 10 NSCN = 1 Resultado:  Sección 10 No cumple la "
                  "condición\r"
                  "Compara SECC para SENN 16\r"
                  "?? SECC <= SENN * NSCN --> SECC = 13,74903 SENn = 16 NSCN = 1 Resultado:  OK Elige Sección --> 16 "
                  "(SENN)\r\r");
}

// ---------------------------------------------------------------------------------------------
// Four-core recheck
// ---------------------------------------------------------------------------------------------

TEST_F(NeutroTest, FourCoreRecheckRaisesThePhaseSection) {
    struct Caso {
        const char* letra;
        std::int32_t instalacion;
        float sen;
        float senn;
        float senFinal;
        bool neutroMayor;
        float sennTermica = 0;  // what the neutral current asked for; 0: SENN itself
        std::string resultado = "";
    };
    const std::string kIntensidad = "Intensidad en el neutro";
    const std::string kCorto = "CortoCircuito en el neutro";
    const Caso casos[] = {
        {"I", IE, 25, 16, 25, false},                 // its own core is enough
        {"I", IE, 25, 25, 50, true, 0, kIntensidad},  // cores of 35 and 25 are 16
        {"I", IE, 25, 35, 70, true, 0, kIntensidad},
        {"I", IE, 16, 25, 50, true, 0, kIntensidad},
        {"I", IE, 10, 10, 10, false},
        {"I", IE, 25, 50, 25, false},                 // no core reaches 50: SEN stays, no error
        {"N", IA, 35, 25, 50, true, 0, kIntensidad},  // a row without a neutral core never passes
        {"N", IA, 25, 16, 25, false},
        // The current asked for 16 mm2 of neutral, the single-phase fault for
        // more: the core of the phase section fails the fault.
        {"I", IE, 25, 25, 50, true, 16, kCorto},
        {"I", IE, 16, 35, 70, true, 25, kCorto},
        // The fault asked for more, but the core already reaches it: no change.
        {"I", IE, 25, 16, 25, false, 10},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.letra) + " SEN " + std::to_string(k.sen) + " SENN " + std::to_string(k.senn) +
                     " térmica " + std::to_string(k.sennTermica));
        Insp::ReiniciarResultados(c(), false, Cls_Calc::Reinicio::Secciones);
        circuito(SEC_44, "CU4", k.instalacion, k.letra, true);
        NF::SEN(c()) = k.sen;
        NF::SENN(c()) = k.senn;
        NF::SENNTermica(c()) = k.sennTermica == 0 ? k.senn : k.sennTermica;
        EXPECT_TRUE(NF::RecalculoTetrapolar(c()));
        EXPECT_EQ(NF::SEN(c()), k.senFinal);
        EXPECT_EQ(c().get_NeutroMayor(), k.neutroMayor);
        // A raised section names what the neutral core failed; otherwise the
        // phase stages' criterion stands (none here).
        EXPECT_EQ(c().get_ResultadoSeccion(), k.resultado);
        EXPECT_EQ(c().get_CodError(), 0);
    }
}

TEST_F(NeutroTest, FourCoreRecheckTraceAndFailure) {
    c().put_DebugFile(1);
    circuito(SEC_44, "CU4", IA, "N", true);
    NF::SEN(c()) = 25;
    NF::SENN(c()) = 25;
    const std::string antes = NF::strTextoDebug(c());
    ASSERT_TRUE(NF::RecalculoTetrapolar(c()));
    EXPECT_EQ(NF::strTextoDebug(c()),
              antes + titulo("CABLE TETRAPOLAR - RECALCULO DE SEN") +
                  "QuerDB --> SELECT IdSeccion AS Seccion_Id,Neutro AS Seccion_Neutro FROM CORRIENTES_ADMISIBLES_NEW "
                  "WHERE IdCable = 'CU4' AND IdInstalacion = 'IA' AND IdAlimentacion = 'CA4C' AND "
                  "RIGHT(IdUtilizacion,1) = 'N' AND IdFormaAgr = 0 AND IdSeccion >= 25 ORDER BY IdSeccion\r"
                  "?? Compara 16 >= 25 (SENN) Resultado:  Sección 25 No cumple la condición\r"
                  "?? Compara  >= 25 (SENN) Resultado:  Sección 35 No cumple la condición\r"
                  "?? Compara 25 >= 25 (SENN) Resultado:  OK Elige Sección --> 50 (SEN)\r"
                  "Neutro Mayor --> SEN (50) <> Seno Anterior (25) --> Neutro Mayor = Verdadero\r\r");

    // The database cannot be read: no change, code 1001.
    Insp::ReiniciarResultados(c(), false, Cls_Calc::Reinicio::Secciones);
    tetrapolar();
    NF::SEN(c()) = 25;
    NF::SENN(c()) = 25;
    std::filesystem::remove(dir_ / "Cables.db");
    EXPECT_FALSE(NF::RecalculoTetrapolar(c()));
    EXPECT_EQ(NF::SEN(c()), 25);
    EXPECT_FALSE(c().get_NeutroMayor());
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
}

// ---------------------------------------------------------------------------------------------
// The neutral stages in a row, as the calculation runs them
// ---------------------------------------------------------------------------------------------

TEST_F(NeutroTest, FourCoreNeutralRaisedByItsChecksRaisesThePhaseSection) {
    c().put_I(100);
    c().put_I3AR(20);
    c().put_I9AR(10);  // INAR 72
    c().put_ICCN(5.75f);
    c().put_TPRO(250);  // SECC 25 with k 115
    tetrapolar();
    NF::Factor_K(c()) = 115;
    NF::SEN(c()) = 25;
    ASSERT_TRUE(NF::SeccionInicialNeutro(c()));
    EXPECT_EQ(NF::SENN(c()), 16);  // the core of 4 x 25
    ASSERT_TRUE(NF::CapacidadTermicaNeutro(c()));
    EXPECT_EQ(NF::SENN(c()), 25);  // a 16 mm2 core carries 70 A < 72 A
    EXPECT_EQ(NF::IACCN(c()), 92);
    ASSERT_TRUE(NF::CortoCircuitoLineaNeutro(c()));
    EXPECT_EQ(NF::SENN(c()), 25);
    EXPECT_FLOAT_EQ(c().get_CortoCircuitoNeutro(), 25);
    ASSERT_TRUE(NF::RecalculoTetrapolar(c()));
    EXPECT_EQ(NF::SEN(c()), 50);  // 4 x 50 is the first with a 25 mm2 core
    EXPECT_TRUE(c().get_NeutroMayor());

    NF::bolNeutroDimensionado(c()) = true;
    ASSERT_TRUE(NF::SeccionesCercanas(c()));
    EXPECT_FLOAT_EQ(c().get_SeccionIdeal(), 50);
    ASSERT_EQ(c().get_LengthCollection(), 4);  // 25, 35, 50, 70
    EXPECT_EQ(c().get_ItemCollectionSecciones(3, IT_SECCION_CE), 50);
    EXPECT_TRUE(c().get_SeccionNeutro());
    EXPECT_EQ(c().get_ItemCollectionNeutro(1), 25);
    EXPECT_EQ(c().get_ItemCollectionNeutro(2), 72);
    EXPECT_EQ(c().get_ItemCollectionNeutro(3), 92);
}
