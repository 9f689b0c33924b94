// The frame of the section calculation: validation, the working-voltage check,
// the common row filter, the derived currents, database failures and the
// grouping-only run.
#include <fstream>
#include <functional>

#include "EngineFixture.h"

namespace {

// The whole description that goes with code 1001. It names no file or query, which is why the
// missing-database test looks for those in the message and in ErrorDll.txt.
const std::string kErrorBD = "Ha ocurrido un error al acceder a la Base de Datos.";

}  // namespace

// The rows build on one another: the engine is not renewed inside the loop, so each run has the
// inputs of the earlier rows plus one more, and the text names the first input still missing.
// Reordering the rows breaks the test.
TEST_F(EngineTest, MissingInputsAreReportedInTheirOrder) {
    struct Paso {
        std::function<void(Cls_Calc&)> dar;
        const char* falta;
    };
    // Here falta is what is still missing after dar has run, not what dar sets: the second row
    // gives the type of calculation and expects the complaint about the cable.
    const Paso pasos[] = {
        {[](Cls_Calc&) {}, "cálculo"},
        {[](Cls_Calc& c) { c.put_TipoCalculo(SEC_44); }, "cable"},
        {[](Cls_Calc& c) { c.put_Cable("CU4"); }, "alimentación"},
        {[](Cls_Calc& c) { c.put_Alimentacion(CA3C); }, "instalación"},
        {[](Cls_Calc& c) { c.put_TipoInstalacion(IE); }, "utilización"},
    };
    Cls_Calc& c = *calc_;
    for (const Paso& p : pasos) {
        p.dar(c);
        c.CalcularSecciones();
        EXPECT_EQ(c.get_CodError(), 1000);
        EXPECT_EQ(c.get_DescripError(), std::string("No ha indicado el tipo de ") + p.falta + ".");
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_LengthCollection(), 0);
    }
    // Each later input alone does not hide an earlier missing one.
    nuevoMotor();
    // Only the supply is left out while the two inputs checked after it are given. From here the
    // engine is reached through calc_, because c was bound before nuevoMotor().
    calc_->put_TipoCalculo(SEC_44);
    calc_->put_Cable("CU4");
    calc_->put_TipoInstalacion(IE);
    calc_->put_Utilizacion("A");
    calc_->CalcularSecciones();
    EXPECT_EQ(calc_->get_DescripError(), "No ha indicado el tipo de alimentación.");
    EXPECT_TRUE(mensajes.empty());
}

// A voltage equal to the cable's passes and one volt more fails with code 1: 1100 against 1101 for
// CU4, 13200 against 13201 for MT3. A cable that the catalogue does not hold ends earlier, with
// code 1000 and no comparison.
TEST_F(EngineTest, WorkingVoltageAgainstTheCablesRatedVoltage) {
    const std::string kTension =
        "La tensión de alimentación es mayor que la admisible para este tipo de cable.\r"
        "Por favor seleccione otro tipo de conductor para esta aplicación.";
    struct Caso {
        const char* cable;
        std::int32_t tipo;
        std::int32_t ua;
        std::int32_t codigo;  // -1: the check passed (later phases decide the outcome)
        std::string texto;
        // The tail of the trace line that the check writes. Empty means that the comparison must
        // not appear in the trace at all, as with an unknown cable.
        std::string lineaTraza;
    };
    // A cable of three blanks counts as given, so it gets the text for an unknown cable and not
    // "No ha indicado el tipo de cable.". The quote in O'HARA must lead to the same plain "not
    // found" and not to a database error.
    const Caso casos[] = {
        {"CU4", SEC_44, 380, -1, "", "UA = 380 Tensión del Cable 1100 Resultado: Verdadero"},
        {"CU4", SEC_44, 1100, -1, "", "UA = 1100 Tensión del Cable 1100 Resultado: Verdadero"},  // equal passes
        {"CU4", SEC_44, 1101, 1, kTension, "UA = 1101 Tensión del Cable 1100 Resultado: Falso"},
        {"MT3", SEC_211, 13200, -1, "", "UA = 13200 Tensión del Cable 13200 Resultado: Verdadero"},
        {"MT3", SEC_211, 13201, 1, kTension, "UA = 13201 Tensión del Cable 13200 Resultado: Falso"},
        {"cu4", SEC_44, 1101, 1, kTension,
         "UA = 1101 Tensión del Cable 1100 Resultado: Falso"},  // codes compared without regard to case
        {"   ", SEC_44, 380, 1000, "Cable inexistente en la base de datos.", ""},
        {"NOEXISTE", SEC_44, 380, 1000, "Cable inexistente en la base de datos.", ""},
        {"O'HARA", SEC_44, 380, 1000, "Cable inexistente en la base de datos.", ""},
    };
    for (const Caso& k : casos) {
        nuevoMotor();
        circuitoCompleto();
        Cls_Calc& c = *calc_;
        // The row's values go in after circuitoCompleto(), which fills in a cable of its own and
        // would overwrite them.
        c.put_Cable(k.cable);
        c.put_TipoCalculo(k.tipo);
        c.put_UA(k.ua);
        c.put_DebugFile(SI);
        c.CalcularSecciones();
        const std::string traza = c.get_TextoFileDebug();
        if (k.codigo >= 0) {
            EXPECT_EQ(c.get_CodError(), k.codigo) << k.cable << " " << k.ua;
            EXPECT_EQ(c.get_DescripError(), k.texto) << k.cable << " " << k.ua;
            EXPECT_FALSE(c.get_Resultado());
        } else {
            // Only code 1 is ruled out, since a later phase may still fail for other reasons. The
            // trace line ending in Verdadero, looked for below, is what shows that the check ran
            // and passed.
            EXPECT_NE(c.get_CodError(), 1) << k.cable << " " << k.ua;
        }
        if (!k.lineaTraza.empty())
            EXPECT_NE(traza.find("?? UA < Tensión del Cable --> " + k.lineaTraza), std::string::npos)
                << k.cable << " " << k.ua;
        else
            EXPECT_EQ(traza.find("?? UA < Tensión del Cable"), std::string::npos) << k.cable;
        EXPECT_TRUE(mensajes.empty()) << k.cable;
    }
}

// The cable does not exist and 100000 V is far above the rated voltages in the test above, so
// either part of the check would fail if it ran. Calculation number 999 makes the engine skip
// both.
TEST_F(EngineTest, ANumberWithoutARuleSkipsTheWorkingVoltageCheck) {
    circuitoCompleto();
    Cls_Calc& c = *calc_;
    c.put_Cable("NOEXISTE");
    c.put_TipoCalculo(999);
    c.put_UA(100000);
    c.put_DebugFile(SI);
    c.CalcularSecciones();
    EXPECT_NE(c.get_CodError(), 1);
    EXPECT_NE(c.get_DescripError(), "Cable inexistente en la base de datos.");
    // The cable query is absent from the trace, so it was never sent. The cable kind is set by
    // that same query and therefore stays empty.
    EXPECT_EQ(c.get_TextoFileDebug().find("Query DB                  --> SELECT Cable_Tension"), std::string::npos);
    EXPECT_EQ(Insp::strTipoCable(c), "");
}

// The kind and the four-pole flag are separate results: CU3 and CU4 are both "T", but only CU4
// sets the flag. The last row uses CU1 again with number 999, where no query runs and the kind
// stays empty instead of "U".
TEST_F(EngineTest, TheCableQuerySetsTheCableKind) {
    struct Caso {
        const char* cable;
        std::int32_t tipo;
        const char* tipoCable;
        bool tetrapolar;
    };
    const Caso casos[] = {
        {"CU1", SEC_44, "U", false}, {"CU3", SEC_44, "T", false}, {"CU4", SEC_44, "T", true}, {"CU1", 999, "", false}};
    for (const Caso& k : casos) {
        nuevoMotor();
        circuitoCompleto();
        calc_->put_Alimentacion(CA3C);  // no neutral to size
        calc_->put_Cable(k.cable);
        calc_->put_TipoCalculo(k.tipo);
        calc_->CalcularSecciones();
        EXPECT_EQ(Insp::strTipoCable(*calc_), k.tipoCable) << k.cable;
        EXPECT_EQ(Insp::bolTetrapolar(*calc_), k.tetrapolar) << k.cable;
    }
}

// The filter has two forms that must stay in step: text() with the values written in, for people,
// and sql() with a ? for each text value, for the database. The params follow the order of the ?
// marks, four of each here. The number given by put_Disposicion is written into both forms and is
// not bound.
TEST_F(EngineTest, TheCommonRowFilterShowsItsValuesAndBindsTheTexts) {
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.put_Utilizacion("a");
    c.put_Disposicion(1);
    c.CalcularSecciones();
    const SqlQuery& f = Insp::strCondicionComun(c);
    // The letter shows as it was sent and is bound in the catalogue's upper case.
    EXPECT_EQ(f.text(),
              " WHERE IdCable = 'CU4' AND IdInstalacion = 'IE' AND IdAlimentacion = 'CA4C' AND "
              "RIGHT(IdUtilizacion,1) = 'a' AND IdFormaAgr = 1 ");
    EXPECT_EQ(f.sql(),
              " WHERE IdCable = ? AND IdInstalacion = ? AND IdAlimentacion = ? AND RIGHT(IdUtilizacion,1) = ? AND "
              "IdFormaAgr = 1 ");
    EXPECT_EQ(f.params(), (tdb::Params{"CU4", "IE", "CA4C", "A"}));

    // A quote inside a code is doubled in the shown text and reaches the
    // database as a value.
    nuevoMotor();
    circuitoCompleto();
    calc_->put_Cable("O'HARA");
    calc_->CalcularSecciones();
    // The 28 characters end on the A of AND, so the comparison covers the doubled quote, the
    // closing quote and the start of the next condition.
    EXPECT_EQ(Insp::strCondicionComun(*calc_).text().substr(0, 28), " WHERE IdCable = 'O''HARA' A");
}

// Each row checks three values worked out from the inputs. A run may still end with another error
// code, because only 1002, the unexpected run-time error, would mean that the formulas themselves
// broke off.
TEST_F(EngineTest, DerivedCurrentsOfTheRun) {
    struct Caso {
        float i, i3, i9;
        std::int16_t viar;
        double fp;
        // IARR is VIAR times I: 6 times 100 gives 600, and a VIAR of 0 gives 0.
        float iarr;
        // The root is rounded to a whole number, and an exact half goes to the even neighbour: 2.5
        // gives 2 but 7.5 gives 8. Rounding halves upwards would break the fourth row.
        std::int16_t inar;
        // The sine that belongs to FP, a percentage: for 80 it is the root of 1 - 0.64, which is
        // 0.6. FP 0 is a case apart and gives 0, where the formula would give 1.
        float sefi;
    };
    // INAR = sqrt((0.25 I)^2 + (3 I3 I / 100)^2 + (3 I9 I / 100)^2): the triplen
    // currents of the three phases add in the neutral.
    const Caso casos[] = {
        {100, 0, 0, 0, 85, 0, 25, 0.5267827f},
        {100, 40, 20, 6, 0, 600, 136, 0},        // 625 + 14400 + 3600 = 18625, root 136.47
        {39, 50, 0, 1, 85, 39, 59, 0.5267827f},  // 95.06 + 3422.25 = 3517.31, root 59.31
        {10, 0, 0, 7, 100, 70, 2, 0},            // 2.5 A halves to 2
        {30, 0, 0, 1, 80, 30, 8, 0.6f},          // 7.5 A halves to 8
        {10, 10, 0, 1, 80, 10, 4, 0.6f},         // 6.25 + 9 = 15.25, root 3.905
    };
    for (const Caso& k : casos) {
        nuevoMotor();
        circuitoCompleto();
        Cls_Calc& c = *calc_;
        c.put_I(k.i);
        c.put_I3AR(k.i3);
        c.put_I9AR(k.i9);
        c.put_VIAR(k.viar);
        c.put_FP(k.fp);
        c.CalcularSecciones();
        EXPECT_NE(c.get_CodError(), 1002) << k.i;
        EXPECT_EQ(Insp::IARR(c), k.iarr) << k.i;
        EXPECT_EQ(Insp::INAR(c), k.inar) << k.i;
        EXPECT_NEAR(Insp::SEFI(c), k.sefi, 1e-6) << k.i;
    }
}

// Both methods append their trace line to the string they receive, but only when it already holds
// text. An empty string means that no block was started: the result is returned and the string
// stays empty.
TEST_F(EngineTest, NeutralCurrentAndSineWriteTheirLineOnlyIntoAStartedBlock) {
    Cls_Calc& c = *calc_;
    c.put_I(100);
    c.put_I3AR(40);
    c.put_I9AR(20);
    c.put_FP(0);
    std::string bloque;
    EXPECT_EQ(Insp::CalcularINAR(c, bloque), 136);
    EXPECT_EQ(Insp::CalcularSEFI(c, bloque), 0.0f);
    EXPECT_EQ(bloque, "");
    bloque = "Cálculo INAR\r";
    Insp::CalcularINAR(c, bloque);
    EXPECT_EQ(bloque,
              "Cálculo INAR\rINAR = RaízCuadrada(((0.25 * I) ^ 2) + ((3 * I3AR * I / 100) ^ 2) + "
              "((3 * I9AR * I / 100) ^ 2)) --> I = 100 I3AR = 40 I9AR = 20 INAR = 136\r");
    bloque = "Cálculo SEFI\r";
    Insp::CalcularSEFI(c, bloque);
    EXPECT_EQ(bloque, "Cálculo SEFI\r");  // FP 0: no line
    // FP 100 gives the same sine as FP 0, but here it comes from the formula, so the line is
    // written.
    c.put_FP(100);
    EXPECT_EQ(Insp::CalcularSEFI(c, bloque), 0.0f);
    EXPECT_EQ(bloque, "Cálculo SEFI\rSEFI = RaízCuadrada(1 - (FP / 100) ^ 2) --> FP = 100 SEFI = 0\r");
}

// Each case makes one calculation impossible. FP 120 asks for the root of 1 - 1.44, a negative
// number; I = 200000 gives at least 0.25 times 200000 = 50000 for INAR, above the 32767 of 16
// bits; 3e38 times 10 passes the largest single, about 3.4e38.
TEST_F(EngineTest, AnUnexpectedRunTimeErrorFailsTheMethod) {
    struct Caso {
        const char* nombre;
        std::function<void(Cls_Calc&)> dar;
        std::string descripcion;
    };
    const Caso casos[] = {
        {"FP sobre 100", [](Cls_Calc& c) { c.put_FP(120); }, "Llamada a procedimiento o argumento no válidos"},
        {"INAR fuera de 16 bits", [](Cls_Calc& c) { c.put_I(200000); }, "Desbordamiento"},
        {"IARR fuera de single",
         [](Cls_Calc& c) {
             c.put_I(3e38f);
             c.put_VIAR(10);
         },
         "Desbordamiento"},
    };
    for (const Caso& k : casos) {
        nuevoMotor();
        circuitoCompleto();
        Cls_Calc& c = *calc_;
        c.put_DebugFile(SI);
        k.dar(c);
        c.CalcularSecciones();
        EXPECT_EQ(c.get_CodError(), 1002) << k.nombre;
        EXPECT_EQ(c.get_DescripError(), "Ha ocurrido un error inesperado durante el cálculo: " + k.descripcion + ".")
            << k.nombre;
        EXPECT_FALSE(c.get_Resultado());
        EXPECT_EQ(c.get_LengthCollection(), 0);
        // An ASSERT, because the next line reads the first message and would run past the end of
        // an empty list.
        ASSERT_EQ(mensajes.size(), 1u) << k.nombre;
        EXPECT_EQ(mensajes[0].text, "Ha ocurrido el siguiente Error:\r\"" + k.descripcion + "\".");
        // The trace is closed and written as after any failure.
        const std::string fin = "FIN CALCULO SECCIONES\r=====================\r\r\r\r\n";
        const std::string archivo = leerArchivo("Paso a Paso.dbg");
        // Without this stop, a file shorter than the expected ending would make the unsigned
        // subtraction below wrap round to a huge position.
        ASSERT_GE(archivo.size(), fin.size());
        EXPECT_EQ(archivo.substr(archivo.size() - fin.size()), fin) << k.nombre;
    }
}

TEST_F(EngineTest, AMissingDatabaseFailsWithCode1001AndLogsTheQuery) {
    // The engine already exists when the file goes, so the failure has to come from the run, at
    // its first query.
    std::filesystem::remove(dir_ / "Cables.db");
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.CalcularSecciones();
    EXPECT_EQ(c.get_CodError(), 1001);
    EXPECT_EQ(c.get_DescripError(), kErrorBD);
    EXPECT_FALSE(c.get_Resultado());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
    EXPECT_EQ(mensajes[0].icon, EngineMessageIcon::Information);
    EXPECT_NE(mensajes[0].text.find("Cables.db"), std::string::npos);
    // The log holds the query with its value written in, not the form with ? marks, and ends it
    // with CR LF.
    EXPECT_EQ(leerArchivo("ErrorDll.txt"), "SELECT Cable_Tension,Cable_Polos FROM CABLES WHERE Cable_Id = 'CU4'\r\n");
}

TEST_F(EngineTest, TheErrorFileKeepsOnlyTheLastFailedQuery) {
    // The file opens as a database but has no CABLES table, so here it is the statement that fails
    // and not the opening.
    crearBase("CREATE TABLE X (a INTEGER);", false);  // a database without the engine's tables
    Cls_Calc& c = *calc_;
    circuitoCompleto();
    c.put_Cable("CU4");
    c.CalcularSecciones();
    // This name tests two things in the log at once: the quote is doubled, and the ñ is written as
    // one Windows-1252 byte instead of two UTF-8 bytes.
    c.put_Cable("Niño's");
    c.CalcularSecciones();
    EXPECT_EQ(c.get_CodError(), 1001);
    EXPECT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(leerArchivo("ErrorDll.txt"),
              cp1252("SELECT Cable_Tension,Cable_Polos FROM CABLES WHERE Cable_Id = 'Niño''s'") + "\r\n");
    EXPECT_EQ(leerArchivo("ErrorDll.txt").find("CU4"), std::string::npos);
}

TEST_F(EngineTest, ADamagedDatabaseFailsLikeAMissingOne) {
    {
        // The inner block closes the stream, so the text is on disk before the engine opens the
        // file.
        std::ofstream out(dir_ / "Cables.db", std::ios::binary | std::ios::trunc);
        out << "esto no es una base de datos, solo texto que ocupa el lugar del archivo";
    }
    circuitoCompleto();
    calc_->CalcularSecciones();
    EXPECT_EQ(calc_->get_CodError(), 1001);
    EXPECT_EQ(mensajes.size(), 1u);
}

// An empty statement counts as success but leaves the recordset closed, so a true result alone
// does not mean that there are rows to read. The second call, with the file removed, shows that
// the database is not even tried.
TEST_F(EngineTest, AnEmptyStatementOpensNothing) {
    tdb::Recordset rs;
    EXPECT_TRUE(Insp::AbrirRecordset(*calc_, rs, SqlQuery()));
    EXPECT_FALSE(rs.isOpen());
    std::filesystem::remove(dir_ / "Cables.db");
    EXPECT_TRUE(Insp::AbrirRecordset(*calc_, rs, SqlQuery()));
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(leerArchivo("ErrorDll.txt"), "");
}

TEST_F(EngineTest, AGroupingOnlyRunNeedsNoInputAndClearsEarlierRows) {
    Cls_Calc& c = *calc_;
    auto& filas = Insp::objSecciones(c);
    // The rows and the ideal section are planted directly, as if an earlier run had left them, so
    // that the zeros expected below can only come from clearing.
    filas = {{25, 40, 101, 1.2f, 0}, {16, 81, 76, 0, 0}};
    Insp::setSeccionIdeal(c, 25);
    c.CalcularSecciones(true);
    EXPECT_EQ(c.get_CodError(), 0);
    EXPECT_EQ(c.get_DescripError(), "");
    // Resultado is false although the code is 0: after a grouping-only run, false does not mean an
    // error.
    EXPECT_FALSE(c.get_Resultado());
    EXPECT_EQ(c.get_CorreccionPorAgrupamiento(), 1.0f);
    EXPECT_EQ(c.get_LengthCollection(), 0);
    EXPECT_EQ(c.get_SeccionIdeal(), 0.0f);
    EXPECT_EQ(Insp::sngSeccionElegida(c), 0.0f);
    EXPECT_EQ(c.get_ObservacionesAdicionales(), "");
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(EngineTest, TheEngineCanBeCreatedWhileTheDatabaseIsOpenElsewhere) {
    tdb::Connection otra;
    ASSERT_TRUE(otra.open(dir_ / "Cables.db", tdb::OpenMode::ReadWrite));
    tdb::Transaction escritura(otra);
    ASSERT_TRUE(escritura.active());
    // The update is there to make the transaction a writing one. 1100 is the value CU4 already
    // has, so the trace line expected below is the usual one.
    ASSERT_TRUE(otra.execute("UPDATE CABLES SET Cable_Tension = 1100 WHERE Cable_Id = 'CU4'"));
    // A writer holds its transaction open; readers still see the committed file.
    circuitoCompleto();
    calc_->put_DebugFile(SI);
    calc_->CalcularSecciones();
    EXPECT_NE(calc_->get_CodError(), 1001);
    EXPECT_NE(calc_->get_TextoFileDebug().find("Tensión del Cable 1100 Resultado: Verdadero"), std::string::npos);
    // The commit comes after the run, so the write transaction was open throughout. Its success
    // also shows that the engine kept no read lock that would hold the writer back.
    ASSERT_TRUE(escritura.commit());
}
