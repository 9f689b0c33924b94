// The result rows: up to two smaller sections, the chosen one and up to two
// larger ones, each with its five items, then the neutral row.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "test_neutro_fixture.h"

TEST_F(NeutroTest, NearbySectionsAtEveryPositionOfTheTable) {
    struct Caso {
        const char* nota;
        const char* cable;
        std::int32_t instalacion;
        const char* letra;
        float sen;
        std::vector<float> secciones;
        int ideal;  // row of the chosen section
    };
    const Caso casos[] = {
        {"middle", "CU4", IE, "I", 25, {10, 16, 25, 35, 50}, 3},
        {"smallest", "CU4", IE, "I", 10, {10, 16, 25}, 1},
        {"second smallest", "CU4", IE, "I", 16, {10, 16, 25, 35}, 2},
        {"second largest", "CU4", IE, "I", 50, {25, 35, 50, 70}, 3},
        {"largest", "CU4", IE, "I", 70, {35, 50, 70}, 3},
        {"a circuit with one section", "CU1", IA, "A", 50, {50}, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        circuito(SEC_44, k.cable, k.instalacion, k.letra, false);
        NF::SEN(c()) = k.sen;
        EXPECT_TRUE(NF::SeccionesCercanas(c()));
        EXPECT_TRUE(c().get_Resultado());
        EXPECT_EQ(c().get_CodError(), 0);
        const int n = static_cast<int>(k.secciones.size());
        ASSERT_EQ(c().get_LengthCollection(), n);
        // The neutral row is the element after the section rows.
        EXPECT_EQ(NF::objSecciones(c()).size(), static_cast<std::size_t>(n + 1));
        for (int r = 1; r <= n; ++r)
            EXPECT_EQ(c().get_ItemCollectionSecciones(static_cast<std::int16_t>(r), IT_SECCION_CE),
                      k.secciones[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(c().get_ItemCollectionSecciones(static_cast<std::int16_t>(n + 1), IT_SECCION_CE), 0);
        EXPECT_EQ(c().get_CodError(), 1000);
        EXPECT_EQ(c().get_SeccionIdeal(), k.sen);
        EXPECT_EQ(c().get_ItemCollectionSecciones(static_cast<std::int16_t>(k.ideal), IT_SECCION_CE), k.sen);
        EXPECT_EQ(NF::sngSeccionElegida(c()), k.sen);
    }
}

TEST_F(NeutroTest, ItemsOfTheSectionRows) {
    struct Caso {
        const char* nota;
        float iear, i;
        float fcta, fcag, fcrt;
        float item2;
        std::vector<float> item3;  // 10, 16, 25, 35, 50
    };
    const Caso casos[] = {
        {"no factors; I when IEAR is 0", 0, 40, 1, 1, 1, 40, {54, 70, 92, 110, 130}},
        {"IEAR when given", 45.5f, 40, 1, 1, 1, 45.5f, {54, 70, 92, 110, 130}},
        // 0.75 x 0.5 = 0.375: 20.25, 26.25, 34.5, 41.25, 48.75 (not rounded)
        {"two factors", 0, 40, 0.75f, 0.5f, 1, 40, {20.25f, 26.25f, 34.5f, 41.25f, 48.75f}},
        {"three factors", 0, 40, 0.75f, 0.5f, 0.5f, 40, {10.125f, 13.125f, 17.25f, 20.625f, 24.375f}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nota);
        c().put_IEAR(k.iear);
        c().put_I(k.i);
        ASSERT_TRUE(cercanasTetrapolar(25, k.fcta, k.fcag, k.fcrt));
        ASSERT_EQ(c().get_LengthCollection(), 5);
        for (std::int16_t r = 1; r <= 5; ++r) {
            EXPECT_EQ(c().get_ItemCollectionSecciones(r, IT_CORRIENTE_EFICAZ_INSTALACION), k.item2);
            EXPECT_EQ(c().get_ItemCollectionSecciones(r, IT_CORRIENTE_ADMISIBLE),
                      k.item3[static_cast<std::size_t>(r - 1)]);
            // No motor: no start drop.
            EXPECT_EQ(c().get_ItemCollectionSecciones(r, IT_CAIDA_TENSION_ARRANQUE), 0);
        }
    }

    // A factor that is no binary fraction: 92 x 0.94 = 86.48.
    ASSERT_TRUE(cercanasTetrapolar(25, 0.94f));
    EXPECT_NEAR(c().get_ItemCollectionSecciones(3, IT_CORRIENTE_ADMISIBLE), 86.48, 1e-4);
}

TEST_F(NeutroTest, UpstreamProtectionAgainstTheChosenRow) {
    struct Caso {
        std::int16_t prin;
        float fcta;
        bool protege;
    };
    const Caso casos[] = {
        {92, 1, false},                                       // equal: not below the admissible 92 A
        {91, 1, true},     {0, 1, true}, {69, 0.75f, false},  // 92 x 0.75 = 69
        {68, 0.75f, true},
    };
    for (const Caso& k : casos) {
        c().put_PRIN(k.prin);
        ASSERT_TRUE(cercanasTetrapolar(25, k.fcta));
        EXPECT_EQ(c().get_ProteccionAguasArriba(), k.protege) << k.prin << " " << k.fcta;
    }
}

TEST_F(NeutroTest, NeutralRow) {
    // Sized: section, current, corrected admissible current, 0, 0.
    unipolar();
    NF::SEN(c()) = 25;
    NF::bolNeutroDimensionado(c()) = true;
    NF::SENN(c()) = 16;
    NF::INAR(c()) = 81;
    // The corrected capacity as compared, not its whole amperes.
    NF::sngIACCN(c()) = 67.6f;
    NF::IACCN(c()) = 68;
    ASSERT_TRUE(NF::SeccionesCercanas(c()));
    EXPECT_TRUE(c().get_SeccionNeutro());
    const float sized[] = {16, 81, 67.6f, 0, 0};
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(c().get_ItemCollectionNeutro(v), sized[v - 1]) << v;
    EXPECT_EQ(NF::objSecciones(c()).back(), (std::vector<float>{16, 81, 67.6f, 0, 0}));

    // Not sized: five zeros.
    unipolar();
    NF::SEN(c()) = 25;
    NF::bolNeutroDimensionado(c()) = false;
    NF::SENN(c()) = 16;
    NF::INAR(c()) = 81;
    ASSERT_TRUE(NF::SeccionesCercanas(c()));
    EXPECT_FALSE(c().get_SeccionNeutro());
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(c().get_ItemCollectionNeutro(v), 0) << v;
    EXPECT_EQ(c().get_LengthCollection(), 5);
}

TEST_F(NeutroTest, NearbySectionsTrace) {
    c().put_DebugFile(1);
    c().put_I(40);
    c().put_PRIN(10);
    ASSERT_TRUE(cercanasTetrapolar(10, 0.75f));
    const std::string consulta =
        "SELECT TOP 2 IdSeccion AS Seccion_Id,Resistencia,IIF(ISNULL(CaidaTension),0,CaidaTension) AS "
        "Caida_Tension,IIF(ISNULL(Reactancia),0,Reactancia) AS Reactancia,IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) "
        "AS Corriente_Admisible FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU4' AND IdInstalacion = 'IE' AND "
        "IdAlimentacion = 'CA4C' AND RIGHT(IdUtilizacion,1) = 'I' AND IdFormaAgr = 0 AND IdSeccion ";
    std::string titulo = "CALCULA LAS SECCIONES CERCANAS";
    Insp::SubrayarTitulo(titulo, 2);
    const std::string bloque = NF::strBloqueDebug(c());
    // The block stays pending for the end of the method.
    ASSERT_EQ(bloque.compare(0, titulo.size(), titulo), 0);
    std::size_t p = titulo.size();
    // Each piece follows the one before; after "DU Para Sección" come the
    // lines of the drop itself, up to the next piece.
    auto sigue = [&](const std::string& linea, bool contiguo = true) {
        const std::size_t q = contiguo ? p : bloque.find(linea, p);
        ASSERT_NE(q, std::string::npos) << linea;
        ASSERT_EQ(bloque.compare(q, linea.size(), linea), 0) << bloque.substr(q, linea.size() + 40);
        p = q + linea.size();
    };
    sigue("Secciones Anteriores - QueryDB --> " + consulta + "< 10 ORDER BY IdSeccion DESC\r");
    sigue("Seccion Ideal - QueryDB --> " + consulta + "= 10 ORDER BY IdSeccion ASC\r");
    sigue(
        "Sección --> 10\rCorriente Eficaz Instalación --> 40\rCorriente Admisible --> 40,5\r"
        "IACC = (IACC * FCAT * FCAG * RTER * TTER * FCP * FCR) --> IACC = (54 * 0,75 * 1 * 1 * 1 * 1 * 1)\r"
        "Protección Aguas Arriba --> Verdadero\rDU Para Sección 10\r");
    sigue("Secciones Posteriores - QueryDB --> " + consulta + "> 10 ORDER BY IdSeccion ASC\r", false);
    sigue(
        "Sección --> 16\rCorriente Eficaz Instalación --> 40\rCorriente Admisible --> 52,5\r"
        "IACC = (IACC * FCAT * FCAG * RTER * TTER * FCP * FCR) --> IACC = (70 * 0,75 * 1 * 1 * 1 * 1 * 1)\r"
        "DU Para Sección 16\r");
}

TEST_F(NeutroTest, NearbySectionsFailures) {
    // No section of the circuit at all: nothing to show is no success.
    circuito(SEC_44, "CU4", IE, "Z", false);
    NF::SEN(c()) = 25;
    EXPECT_FALSE(NF::SeccionesCercanas(c()));
    EXPECT_FALSE(c().get_Resultado());
    EXPECT_EQ(c().get_CodError(), 1000);
    EXPECT_EQ(c().get_DescripError(), "Sección inexistente para el cable indicado en la base de datos.");
    EXPECT_EQ(c().get_LengthCollection(), 0);

    // The query of the larger sections fails on the 50 mm2 row: the rows
    // already stored stay, no neutral row follows them, and the failure is
    // reported.
    tablaConFalla(50,
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 10, 54, 2.19, 0.0906, 4.384, 10),"
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 16, 70, 1.376, 0.0861, 2.757, 16),"
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 25, 92, 0.8699, 0.0853, 1.748, 16),"
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 35, 110, 0.627, 0.0826, 1.265, 16),"
                  "('CU4', 'IE', 'CA4C', 'B-I', 0, 50, 130, 0.463, 0.0797, 0.9396, 25)");
    tetrapolar();
    NF::SEN(c()) = 25;
    NF::bolNeutroDimensionado(c()) = true;
    NF::SENN(c()) = 16;
    EXPECT_FALSE(NF::SeccionesCercanas(c()));
    EXPECT_FALSE(c().get_Resultado());
    EXPECT_EQ(c().get_CodError(), 1001);
    EXPECT_EQ(c().get_DescripError(), kErrorBD);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
    const auto& filas = NF::objSecciones(c());
    ASSERT_EQ(filas.size(), 3u);  // 10, 16, 25
    EXPECT_EQ(filas[2][0], 25);
    EXPECT_EQ(c().get_LengthCollection(), 2);
}

TEST_F(NeutroTest, TheUtilisationLetterIsShownAsSentAndMatchedInAnyCase) {
    struct Salida {
        std::int32_t codigo;
        float ideal;
        std::vector<float> secciones;
        std::string traza;
    };
    // The buried four-core circuit at 80 A (25 mm2), then its efficiency
    // comparison, which appends its statements to the trace.
    auto correr = [this](const std::string& letra) {
        nuevoMotor();
        tetrapolarSimplificado80A(SEC_44, letra);
        Cls_Calc& o = c();
        o.CalcularSecciones();
        Salida s{o.get_CodError(), o.get_SeccionIdeal(), {}, {}};
        for (std::int16_t r = 1; r <= o.get_LengthCollection(); ++r)
            s.secciones.push_back(o.get_ItemCollectionSecciones(r, IT_SECCION_CE));
        o.CalcularEficienciaEnergetica();
        s.traza = o.get_TextoFileDebug();
        return s;
    };
    const Salida mayuscula = correr("I");
    const Salida minuscula = correr("i");
    // The catalogue keeps its codes in upper case: the same rows either way.
    EXPECT_EQ(mayuscula.codigo, 0);
    EXPECT_EQ(mayuscula.ideal, 25);
    EXPECT_EQ(mayuscula.secciones, (std::vector<float>{10, 16, 25, 35, 50}));
    EXPECT_EQ(minuscula.codigo, mayuscula.codigo);
    EXPECT_EQ(minuscula.ideal, mayuscula.ideal);
    EXPECT_EQ(minuscula.secciones, mayuscula.secciones);
    // The trace shows the letter as the caller sent it, in the list of inputs
    // and in the statements of both methods.
    EXPECT_NE(minuscula.traza.find("Utilizacion  --> i\r"), std::string::npos);
    EXPECT_NE(minuscula.traza.find("RIGHT(IdUtilizacion,1) = 'i'"), std::string::npos);
    const std::size_t eficiencia = minuscula.traza.find("Búsqueda Secciones - QueryDB -->");
    ASSERT_NE(eficiencia, std::string::npos);
    EXPECT_NE(minuscula.traza.find("RIGHT(A.IdUtilizacion,1) = 'i'", eficiencia), std::string::npos);
    EXPECT_EQ(minuscula.traza.find("IdUtilizacion,1) = 'I'"), std::string::npos);
    EXPECT_NE(mayuscula.traza.find("RIGHT(IdUtilizacion,1) = 'I'"), std::string::npos);
}

TEST_F(NeutroTest, RefusedNonNumbersNeverReachTheRowsOrTheTrace) {
    // A calculation number outside the eighteen skips the working-voltage
    // check: only the refusal of a value that is no number keeps it from
    // going through every criterion into the rows of a success.
    tetrapolarSimplificado80A(999);
    Cls_Calc& o = c();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(o.put_I(static_cast<float>(nan)));
    EXPECT_FALSE(o.put_IEAR(static_cast<float>(inf)));
    EXPECT_FALSE(o.put_FP(nan));
    EXPECT_FALSE(o.put_LCON(static_cast<float>(-inf)));
    EXPECT_FALSE(o.put_DUL(static_cast<float>(nan)));
    o.CalcularSecciones();
    // The calculation ran on the values kept. Without a rule of its own no
    // criterion sets a section: the rows are the two smallest above 0 and
    // carry the 80 A that was kept.
    EXPECT_EQ(o.get_DescripError(), "");
    EXPECT_TRUE(o.get_Resultado());
    EXPECT_EQ(o.get_SeccionIdeal(), 0);
    ASSERT_EQ(o.get_LengthCollection(), 2);
    EXPECT_EQ(o.get_ItemCollectionSecciones(1, IT_SECCION_CE), 10);
    EXPECT_EQ(o.get_ItemCollectionSecciones(2, IT_SECCION_CE), 16);
    for (std::int16_t r = 1; r <= o.get_LengthCollection(); ++r) {
        EXPECT_EQ(o.get_ItemCollectionSecciones(r, IT_CORRIENTE_EFICAZ_INSTALACION), 80);
        for (std::int32_t item = IT_SECCION_CE; item <= IT_CAIDA_TENSION_ARRANQUE; ++item)
            EXPECT_TRUE(std::isfinite(o.get_ItemCollectionSecciones(r, item))) << r << " " << item;
    }
    const std::string traza = o.get_TextoFileDebug();
    EXPECT_NE(traza.find("FP = 85 SEFI = 0,5267827"), std::string::npos);
    for (const char* palabra : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(traza.find(palabra), std::string::npos) << palabra;
}
