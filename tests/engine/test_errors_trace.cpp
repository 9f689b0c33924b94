// Error state, messages of the engine, and the step-by-step trace.
#include "EngineFixture.h"

// These tests pin the engine's error state, its message texts and the exact characters of the
// trace it builds while calculating. Errors go out two ways: as a code and description kept on the
// calculator, or as a message passed to a notifier. With the trace switched on, a run collects
// headings and worked formulas in a text that can be read back, and also writes that text to a
// file in Windows-1252. Switches and file name are set before CalcularSecciones, because the run
// itself produces both copies.
TEST_F(EngineTest, AsignarErrorEndsEveryTextWithAPoint) {
    Cls_Calc& c = *calc_;
    Insp::AsignarError(c, 1000, Insp::MensajeDatoInexistente(c, 1));
    EXPECT_EQ(c.get_CodError(), 1000);
    EXPECT_EQ(c.get_DescripError(), "Cable inexistente en la base de datos.");
    Insp::AsignarError(c, 0, "");
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
}

// The title is changed in place: text, one CR, one equals sign per character, then as many CRs as
// retornos asks for. "OK" with 2 becomes OK, CR, ==, CR, CR. The accented title has 22 characters
// and gets 22 signs, so counting UTF-8 bytes would draw one too many. An empty title with 0 still
// yields the separating CR.
TEST_F(EngineTest, SubrayarTituloUnderlinesEachCharacter) {
    struct Caso {
        std::string texto;
        std::int16_t retornos;
        std::string esperado;
    };
    const Caso casos[] = {
        {"OK", 2, "OK\r==\r\r"},
        {"Corrección Temperatura", 1, "Corrección Temperatura\r======================\r"},
        {"FIN CALCULO SECCIONES", 2, "FIN CALCULO SECCIONES\r=====================\r\r"},
        {"", 0, "\r"},
    };
    for (const Caso& k : casos) {
        std::string t = k.texto;
        Insp::SubrayarTitulo(t, k.retornos);
        EXPECT_EQ(t, k.esperado);
    }
}

TEST_F(EngineTest, MostrarErrorQuotesTheTextUnderTheSystemTitle) {
    Insp::MostrarError(*calc_, "División por cero");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"División por cero\".");
    EXPECT_EQ(mensajes[0].title, "Corvana - Tarvix 2.0");
    EXPECT_EQ(mensajes[0].icon, EngineMessageIcon::Critical);
    // Showing a message leaves the error code at 0; the two channels are independent.
    EXPECT_EQ(calc_->get_CodError(), 0);
}

TEST_F(EngineTest, ANotifierThatThrowsIsIgnored) {
    // An int is thrown, not a std::exception, so only a catch-all handler keeps it from escaping
    // MostrarError.
    calc_->SetNotifier([](const std::string&, const std::string&, EngineMessageIcon) { throw 42; });
    EXPECT_NO_THROW(Insp::MostrarError(*calc_, "x"));
}

TEST_F(EngineTest, AValidationFailureLeavesTheFirstHeadingAloneInTheTraceFile) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_NombreFileDebug("Debug Baja Tensión.doc");
    c.CalcularSecciones();
    const std::string encabezado = "VALIDACION PARAMETROS\r=====================\r\r";
    // No calculation type was set, so the run stops in validation: neither the "OK" line nor the
    // closing heading follows.
    EXPECT_EQ(c.get_TextoFileDebug(), encabezado);
    // Windows-1252 bytes, the text and one CR LF; the name as given.
    EXPECT_EQ(leerArchivo("Debug Baja Tensión.doc"), encabezado + "\r\n");
    EXPECT_EQ(c.get_DescripError(), "No ha indicado el tipo de cálculo.");
}

TEST_F(EngineTest, WithTheTraceOffNothingIsKeptOrWritten) {
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.CalcularSecciones();
    EXPECT_EQ(c.get_TextoFileDebug(), "");
    c.CalcularSecciones(true);
    c.CalcularEficienciaEnergetica();
    c.CaculoMecanico();
    EXPECT_EQ(c.get_TextoFileDebug(), "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Paso a Paso.dbg"));
}

TEST_F(EngineTest, TheTraceFileHoldsHeadingsQueryLinesAndTheEnd) {
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.put_Disposicion(1);
    c.put_DebugFile(SI);
    c.put_VIAR(6);
    c.put_I(12.5f);
    c.CalcularSecciones();
    const std::string traza = c.get_TextoFileDebug();

    // The values can be checked by hand. IARR is 12.5 * 6 = 75. With both harmonic terms at 0,
    // INAR is 0.25 * 12.5 = 3.125, shown as the whole number 3. SEFI is the root of 1 - 0.85^2 =
    // 0.2775, which is 0.5267827 to seven digits.
    const std::string esperadoInicio =
        "VALIDACION PARAMETROS\r=====================\r\r"
        "OK\r\r"
        "Cálculo      --> Cálculo 4.4\r"
        "Cable        --> CU4\r"
        "Alimentación --> CA4C\r"
        "Instalación  --> Instalación Subterránea\r"
        "Agrupamiento --> \r"
        "Utilizacion  --> A\r"
        "Disposicion  --> Tres cables unipolares en trébol\r\r"
        "IARR = I * VIAR --> I = 12,5 VIAR = 6 IARR = 75\r"
        "Cálculo INAR\r"
        "INAR = RaízCuadrada(((0.25 * I) ^ 2) + ((3 * I3AR * I / 100) ^ 2) + ((3 * I9AR * I / 100) ^ 2)) --> "
        "I = 12,5 I3AR = 0 I9AR = 0 INAR = 3\r"
        "Cálculo SEFI\r"
        "SEFI = RaízCuadrada(1 - (FP / 100) ^ 2) --> FP = 85 SEFI = 0,5267827\r\r\r"
        "Calculando TENSION DE TRABAJO\r=============================\r\r"
        "Query DB                  --> SELECT Cable_Tension,Cable_Polos FROM CABLES WHERE Cable_Id = 'CU4'\r"
        "Cable Polos               --> 4\r"
        "?? UA < Tensión del Cable --> UA = 380 Tensión del Cable 1100 Resultado: Verdadero\r\r";
    EXPECT_EQ(traza.substr(0, esperadoInicio.size()), esperadoInicio);
    const std::string fin = "FIN CALCULO SECCIONES\r=====================\r\r\r";
    // Needed before the subtraction below: on a shorter trace the unsigned difference would wrap
    // and substr would throw.
    ASSERT_GE(traza.size(), fin.size());
    EXPECT_EQ(traza.substr(traza.size() - fin.size()), fin);

    // The file: the same text, one byte per accented letter, a final CR LF.
    const std::string archivo = leerArchivo("Paso a Paso.dbg");
    EXPECT_EQ(archivo, cp1252(traza) + "\r\n");
    // E1 is the single Windows-1252 byte for á; UTF-8 would need two. The escape ends at the l
    // because that is not a hex digit.
    EXPECT_NE(archivo.find("C\xE1lculo 4.4"), std::string::npos);
}

TEST_F(EngineTest, AGroupingOnlyRunNeitherResetsNorWritesTheTrace) {
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    // No circuit is loaded, so this run fails validation, yet it still leaves a heading in memory
    // and on disk to compare against.
    c.CalcularSecciones();
    const std::string antes = c.get_TextoFileDebug();
    const std::string archivo = leerArchivo("Paso a Paso.dbg");
    c.CalcularSecciones(true);
    EXPECT_EQ(c.get_TextoFileDebug(), antes);
    EXPECT_EQ(leerArchivo("Paso a Paso.dbg"), archivo);
}

TEST_F(EngineTest, ATraceFileThatCannotBeWrittenIsReportedAndTheCalculationGoesOn) {
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.put_DebugFile(SI);
    // The name is a folder of the engine's folder: the file cannot be opened.
    std::filesystem::create_directory(dir_ / "traza.dbg");
    c.put_NombreFileDebug("traza.dbg");
    c.CalcularSecciones();
    ASSERT_EQ(mensajes.size(), 2u);  // the write at the start and the one at the end
    EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"Error de acceso a la ruta o el archivo\".");
    // The text in memory survives even though neither write succeeded.
    EXPECT_FALSE(c.get_TextoFileDebug().empty());
}

TEST_F(EngineTest, TraceNumbersUseTheHostsDecimalSeparator) {
    Cls_Calc& c = *calc_;
    // 0.1f widened to a double is about 0.10000000149, so a float must be cut to seven digits to
    // read 0,1.
    EXPECT_EQ(Insp::numberText(c, 0.1f), "0,1");
    c.SetDecimalSeparator(".");
    EXPECT_EQ(Insp::numberText(c, 0.1f), "0.1");
}

TEST_F(EngineTest, TraceNumbersKeepAtMostFifteenOrSevenDigits) {
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.put_DebugFile(SI);
    // FP is a double: 100 / 3 shows 15 digits. SEFI is a single:
    // sqrt(1 - (1/3)^2) = sqrt(8/9) = 0.94280904158..., stored as a float within
    // 3E-08 of it, so 7 digits read 0.9428090 (the last 0 dropped).
    c.put_FP(100.0 / 3.0);
    c.CalcularSecciones();
    const std::string traza = c.get_TextoFileDebug();
    EXPECT_NE(traza.find("--> FP = 33,3333333333333 SEFI = 0,942809\r"), std::string::npos);
    // The nearest double to 100 / 3 prints as 33.33333333333334 with 16 digits, and the fourteenth
    // decimal must not show up.
    EXPECT_EQ(traza.find("33,33333333333333"), std::string::npos);  // no 16th digit anywhere
}
