// Short-circuit withstand of the phase, the regulatory minimum section, and
// the criterion that names the section of a full run.
#include <functional>

#include "test_criterios_fixture.h"

// Exercises the later criteria that can raise a cable section: short circuit first, then the
// regulatory minimum, then all the criteria in one run. In the step tests circuito sets up calc_,
// the inputs are put on it, and the Crit helpers run the steps in order, since each step starts
// from the section the earlier ones left in SEN. The tests then compare SEN, the label from
// get_ResultadoSeccion, the error code and text, and the debug trace. Tables of cases share one
// loop, and each assertion prints the case name so a failing row can be found.
TEST_F(CriteriosTest, TheShortCircuitRaisesTheSection) {
    struct Caso {
        const char* nombre;
        const char* cable;
        std::function<void(Cls_Calc&)> datos;
        std::int16_t k;
        // Required section that the step computes and leaves in get_CortoCircuito. It stays the
        // total for the phase: with two conductors it is still 27.498066, and only the comparison
        // multiplies the candidate section by the conductor count.
        float secc;
        float seccion;
        std::string resultado;
    };
    // The table covers both sides of the comparison. At 27.5 mm2 one conductor skips 25 and takes
    // 35, while two conductors reject 10 (20 mm2 together) and take 16 (32 mm2). The equality row
    // shows that a section equal to the requirement is accepted. The last row needs no raise, so
    // the label of the earlier criterion survives.
    const Caso casos[] = {
        // 1000 x 10 x sqrt(0.1) / 115 = 27.5 mm2
        {"cobre PVC", "CU3", [](Cls_Calc& c) { c.put_ICC(10), c.put_TPRO(100); }, 115, 27.498066f, 35, "CortoCircuito"},
        // two conductors: 16 x 2 = 32 >= 27.5
        {"dos conductores", "CU3", [](Cls_Calc& c) { c.put_ICC(10), c.put_TPRO(100), c.put_NCSL(2); }, 115, 27.498066f,
         16, "CortoCircuito"},
        // 1000 x 2.875 x 1 / 115 = 25 exactly
        {"igualdad", "CU3", [](Cls_Calc& c) { c.put_ICC(2.875f), c.put_TPRO(1000); }, 115, 25, 25, "CortoCircuito"},
        // XLPE: 10000 x sqrt(0.1) / 143 = 22.1
        {"cobre XLPE", "MT3", [](Cls_Calc& c) { c.put_ICC(10), c.put_TPRO(100); }, 143, 22.11383f, 25, "CortoCircuito"},
        // no constant for aluminium: k = 1, 1000 x 0.01 = 10
        {"sin constante", "AL3", [](Cls_Calc& c) { c.put_ICC(0.01f), c.put_TPRO(1000); }, 1, 10, 10, "CortoCircuito"},
        // 500 x sqrt(0.1) / 115 = 1.37: the thermal section withstands it
        {"ya cumple", "CU3", [](Cls_Calc& c) { c.put_ICC(0.5f), c.put_TPRO(100); }, 115, 1.3749033f, 2.5f,
         "Intensidad"},
    };
    for (const Caso& k : casos) {
        circuito(SEC_44, k.cable, IE, CA3C);
        Cls_Calc& c = *calc_;
        k.datos(c);
        // The three steps run left to right and stop at the first failure. As an ASSERT it leaves
        // the whole test, so the remaining rows are not tried either.
        ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c) && Crit::caida(c)) << k.nombre;
        // Each row must enter the step at 2.5 mm2; otherwise a larger final section could not be
        // credited to the short circuit.
        ASSERT_EQ(Crit::SEN(c), 2.5f) << k.nombre;
        EXPECT_TRUE(Crit::corto(c)) << k.nombre;
        EXPECT_EQ(c.get_CodError(), 0) << k.nombre;
        EXPECT_EQ(Crit::factorK(c), k.k) << k.nombre;
        EXPECT_FLOAT_EQ(c.get_CortoCircuito(), k.secc) << k.nombre;
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.nombre;
        // This step carries its section into the result as well as into SEN, unlike the regulatory
        // minimum, which moves SEN alone.
        EXPECT_EQ(Crit::seccionResultado(c), k.seccion) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), k.resultado) << k.nombre;
    }
}

TEST_F(CriteriosTest, TheSimplifiedCalculationSkipsTheShortCircuit) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    // With the same ICC and TPRO the ordinary calculation needs 27.5 mm2 and ends at 35. Here the
    // required section stays 0, the label stays with the current, and the trace lacks even the
    // title of the step, so the criterion leaves no mark at all.
    c.put_CalculoSimplificado(SI);
    c.put_DebugFile(SI);
    c.put_ICC(10), c.put_TPRO(100);
    c.CalcularSecciones();
    EXPECT_EQ(c.get_CortoCircuito(), 0.0f);
    EXPECT_EQ(c.get_ResultadoSeccion(), "Intensidad");
    EXPECT_EQ(c.get_TextoFileDebug().find("CORTO CIRCUITO PARA LINEAS DE FASE"), std::string::npos);
}

TEST_F(CriteriosTest, TheShortCircuitTrace) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_ICC(10), c.put_TPRO(100);
    ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c) && Crit::caida(c));
    ASSERT_TRUE(Crit::corto(c));
    // Rejected candidates in the order they are tried. All six lie below 27.49807, so each writes
    // one comparison and one refusal; 35 is the first to pass and has its own line in the expected
    // block.
    std::string filas;
    for (const char* s : {"2,5", "4", "6", "10", "16", "25"})
        filas += std::string("Compara SECC para SEN ") + s + "\r?? SECC <= SEN * NSCL --> SECC = 27,49807 SEN = " + s +
                 " NSCL = 1 Resultado:  Sección " + s + " No cumple la condición\r";
    // The order of the lines is part of the check: candidate sections, Factor K, formula,
    // comparisons. The query starts at the section already reached, 2.5, so smaller ones are not
    // offered again. Numbers use a decimal comma in the messages but a point inside the SQL.
    const std::string esperado =
        subrayado("Calculando CORTO CIRCUITO PARA LINEAS DE FASE", 2) +
        "Query DB --> SELECT IdSeccion AS Seccion_Id FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU3' AND "
        "IdInstalacion = 'IE' AND IdAlimentacion = 'CA3C' AND RIGHT(IdUtilizacion,1) = 'X' AND IdFormaAgr = 0 AND "
        "IdSeccion >= 2.5 ORDER BY IdSeccion\r"
        "Query DB (Factor K) --> SELECT C.Factor_K FROM (CABLES A INNER JOIN CABLE_GRUPOS B ON A.Grupo_Id = "
        "B.Grupo_Id) INNER JOIN FACTOR_CORTO_CIRCUITO C ON (A.Conductor_Id = C.Conductor_Id) AND (B.Aislacion_Id = "
        "C.Aislacion_Id) WHERE A.Cable_Id = 'CU3'\r"
        "Factor K --> 115\r"
        "SECC = (1000 * ICC * RaizCuadrada(TPRO / 1000)) / Factor K -- > ICC = 10 TPRO = 100 SECC = 27,49807\r" +
        filas +
        "Compara SECC para SEN 35\r?? SECC <= SEN * NSCL --> SECC = 27,49807 SEN = 35 NSCL = 1 Resultado:  OK "
        "Elige Sección --> 35 (SEN)\r";
    EXPECT_EQ(Crit::bloque(c), esperado);
    const std::string& texto = Crit::texto(c);
    // The complete text must end with this block plus one more carriage return, which closes the
    // step with a blank line.
    EXPECT_EQ(texto.substr(texto.size() - esperado.size() - 1), esperado + "\r");

    // A number outside the calculation numbers says so and goes on.
    circuito(999, "CU3", IE, CA3C);
    calc_->put_DebugFile(SI);
    ASSERT_TRUE(Crit::preparar(*calc_) && Crit::capacidad(*calc_) && Crit::caida(*calc_));
    // Skipping counts as success: the step returns true so that the criteria after it can still
    // run.
    EXPECT_TRUE(Crit::corto(*calc_));
    const std::string omitido = subrayado("Calculando CORTO CIRCUITO PARA LINEAS DE FASE", 2) +
                                "No Calcula el Corto Circuito para la Línea de Fase\r\r";
    EXPECT_EQ(Crit::bloque(*calc_), omitido);
    EXPECT_EQ(Crit::texto(*calc_).substr(Crit::texto(*calc_).size() - omitido.size()), omitido);
}

TEST_F(CriteriosTest, ShortCircuitFailures) {
    // No rows from the section reached upwards.
    circuito(SEC_44, "CU3", IE, CA3C);
    // Valid short-circuit data, so the failure below can come only from the empty list of
    // sections.
    calc_->put_ICC(10), calc_->put_TPRO(100);
    ASSERT_TRUE(Crit::preparar(*calc_));
    // Sets the reached section by hand, above what the cable offers, instead of running capacidad
    // and caida. The query for sections from 1000 upwards then returns no rows.
    Crit::setSEN(*calc_, 1000);
    EXPECT_FALSE(Crit::corto(*calc_));
    EXPECT_EQ(calc_->get_CodError(), 1000);
    EXPECT_EQ(calc_->get_DescripError(), "Sección inexistente para el cable indicado en la base de datos.");
    // The sections are read before the required section is worked out, so this failure leaves it
    // at 0.
    EXPECT_EQ(calc_->get_CortoCircuito(), 0.0f);

    struct Caso {
        const char* nombre;
        const char* cable;
        std::function<void(Cls_Calc&)> datos;
        std::string sql;  // run on the database first
        std::int32_t codigo;
        std::string texto;
        // Tells how far the step got. When no section is large enough the requirement was already
        // computed and remains readable, 869.56525; the error rows stop before that and leave 0.
        float cortoCircuito;
    };
    // Code 3 means the calculation worked but found no section: even four conductors of 50 mm2
    // give 200, far below 869.6. Codes 1001 and 1002 are a database error and a runtime error. The
    // loop has no undo step for the sql, so order matters: the UPDATE touches only the XLPE
    // constant, which the CU3 rows do not use, and the DROP comes last.
    const Caso casos[] = {
        // 1000 x 100 / 115 = 869.6 mm2, beyond 50 mm2
        {"ninguna sección", "CU3", [](Cls_Calc& c) { c.put_ICC(100), c.put_TPRO(1000); }, "", 3,
         seccionInsuficiente("capacidad de corto circuito necesaria", "1 conductor"), 869.56525f},
        // Four conductors per phase, the most there can be: the advice is another line.
        {"ninguna sección con cuatro conductores", "CU3",
         [](Cls_Calc& c) { c.put_ICC(100), c.put_TPRO(1000), c.put_NCSL(4); }, "", 3,
         "Dentro de esta línea de cables la mayor sección disponible con 4 conductores por línea no satisface la "
         "capacidad de corto circuito necesaria.\rDeberá seleccionar otra línea de cables o tensión de aplicación.",
         869.56525f},
        {"tiempo negativo", "CU3", [](Cls_Calc& c) { c.put_ICC(10), c.put_TPRO(-100); }, "", 1002,
         "Ha ocurrido un error inesperado durante el cálculo: Llamada a procedimiento o argumento no válidos.", 0},
        {"constante cero", "MT3", [](Cls_Calc& c) { c.put_ICC(10), c.put_TPRO(100); },
         "UPDATE FACTOR_CORTO_CIRCUITO SET Factor_K = 0 WHERE Aislacion_Id = 'XLPE'", 1002,
         "Ha ocurrido un error inesperado durante el cálculo: División por cero.", 0},
        // the table of constants is gone
        {"consulta fallida", "CU3", [](Cls_Calc& c) { c.put_ICC(10), c.put_TPRO(100); },
         "DROP TABLE FACTOR_CORTO_CIRCUITO", 1001, "Ha ocurrido un error al acceder a la Base de Datos.", 0},
    };
    for (const Caso& k : casos) {
        if (!k.sql.empty()) ejecutar(k.sql);
        circuito(SEC_44, k.cable, IE, CA3C);
        Cls_Calc& c = *calc_;
        k.datos(c);
        // Goes through the full calculation rather than the single step, to check that a failure
        // inside the criterion reaches the public error, result and collection.
        c.CalcularSecciones();
        EXPECT_EQ(c.get_CodError(), k.codigo) << k.nombre;
        EXPECT_EQ(c.get_DescripError(), k.texto) << k.nombre;
        EXPECT_FLOAT_EQ(c.get_CortoCircuito(), k.cortoCircuito) << k.nombre;
        EXPECT_FALSE(c.get_Resultado()) << k.nombre;
        EXPECT_EQ(c.get_LengthCollection(), 0) << k.nombre;
        // Only the 1001 and 1002 failures raise a message; an insufficient section is reported
        // through the code and text alone. Expecting exactly one in successive rows requires the
        // list to be empty again before each run, and this loop does not clear it itself.
        EXPECT_EQ(mensajes.size(), k.codigo >= 1001 ? 1u : 0u) << k.nombre;
    }
}

// --- regulatory minimum ------------------------------------------------------------------

TEST_F(CriteriosTest, TheMinimumSectionByLineCategory) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        const char* cable;
        std::int32_t instalacion;
        std::int32_t asignacion;
        float iear;
        float minima;  // the minimum the step used; -1 when the step is skipped
        float seccion;
        std::string resultado;
    };
    // A main line (LLP) requires 4 mm2, the LLS and LLC categories 2.5, and a category of 0 or 7
    // gives a minimum of 0 that any section meets. The label changes only when the step raises the
    // section: at 20 A the main line goes from 2.5 to 4 and is renamed, at 35 A it already has 4
    // and keeps "Intensidad". The last four calculation numbers skip the check even for LLP.
    const Caso casos[] = {
        {"línea principal", SEC_44, "CU3", IE, LLP, 20, 4, 4, "Reglamento AEA"},
        {"línea seccional", SEC_44, "CU3", IE, LLS, 20, 2.5f, 2.5f, "Intensidad"},
        {"línea de circuito", SEC_44, "CU3", IE, LLC, 20, 2.5f, 2.5f, "Intensidad"},
        {"sin categoría", SEC_44, "CU3", IE, 0, 20, 0, 2.5f, "Intensidad"},
        {"otra categoría", SEC_44, "CU3", IE, 7, 20, 0, 2.5f, "Intensidad"},
        // the capacity reaches 4 mm2 itself (40 A >= 35 A): equality passes, the label stays
        {"4 mm2 en línea principal", SEC_44, "CU3", IE, LLP, 35, 4, 4, "Intensidad"},
        {"4.6 línea principal", SEC_46, "CU3", II, LLP, 20, 4, 4, "Reglamento AEA"},
        {"4.1 línea principal", SEC_41, "CU3", IA, LLP, 20, 4, 4, "Reglamento AEA"},
        {"4.3 no se verifica", SEC_43, "CU3", IA, LLP, 20, -1, 2.5f, "Intensidad"},
        {"4.14 no se verifica", SEC_414, "CU3", IM, LLP, 20, -1, 2.5f, "Intensidad"},
        {"21.1 no se verifica", SEC_211, "MT3", IA, LLP, 20, -1, 2.5f, "Intensidad"},
        {"21.5 no se verifica", SEC_215, "MT3", IE, LLP, 20, -1, 2.5f, "Intensidad"},
    };
    for (const Caso& k : casos) {
        circuito(k.tipo, k.cable, k.instalacion, CA3C);
        Cls_Calc& c = *calc_;
        c.put_AsignacionLinea(k.asignacion);
        c.put_IEAR(k.iear);
        c.put_TAMB(30);  // 1.0 for the overhead rows
        ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c) && Crit::caida(c) && Crit::corto(c) && Crit::arranque(c))
            << k.nombre;
        // Read before the step runs, because the last check compares against it.
        const float antes = Crit::seccionResultado(c);
        // True is also expected from the rows that skip the check, so a skipped minimum does not
        // stop the run.
        EXPECT_TRUE(Crit::minima(c)) << k.nombre;
        EXPECT_EQ(c.get_CodError(), 0) << k.nombre;
        // A skipped step keeps the working value it started with.
        EXPECT_EQ(Crit::seccionMinima(c), k.minima < 0 ? 2.5f : k.minima) << k.nombre;
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), k.resultado) << k.nombre;
        // The last criterion does not carry its section further.
        EXPECT_EQ(Crit::seccionResultado(c), antes) << k.nombre;
    }
}

TEST_F(CriteriosTest, TheMinimumSectionTraceAndFailures) {
    circuito(SEC_44, "CU3", IE, CA3C);
    Cls_Calc& c = *calc_;
    c.put_DebugFile(SI);
    c.put_AsignacionLinea(LLP);
    ASSERT_TRUE(Crit::preparar(c) && Crit::capacidad(c) && Crit::caida(c) && Crit::corto(c) && Crit::arranque(c));
    ASSERT_TRUE(Crit::minima(c));
    // The candidates start at 2.5, the section reached so far. It fails against 4, the next one
    // equals the minimum and passes, and the search stops there.
    const std::string esperado =
        subrayado("Calculando SECCION MINIMA REGLAMENTARIA", 2) +
        "Query DB --> SELECT IdSeccion AS Seccion_Id FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU3' AND "
        "IdInstalacion = 'IE' AND IdAlimentacion = 'CA3C' AND RIGHT(IdUtilizacion,1) = 'X' AND IdFormaAgr = 0 AND "
        "IdSeccion >= 2.5 ORDER BY IdSeccion\r"
        "Sección Mínima Línea Principal --> 4\r"
        "?? SENN 2,5 >= 4 Resultado:  Sección 2,5 No cumple la condición\r"
        "?? SENN 4 >= 4 Resultado:  OK Elige Sección --> 4 (SEN)\r";
    EXPECT_EQ(Crit::bloque(c), esperado);
    const std::string& texto = Crit::texto(c);
    EXPECT_EQ(texto.substr(texto.size() - esperado.size() - 1), esperado + "\r");

    // A cable made only up to 2.5 mm2 on a main line.
    circuito(SEC_44, "CHICO", IE, CA3C);
    calc_->put_AsignacionLinea(LLP);
    // A current low enough for 2.5 mm2, so the cable gets through the earlier criteria and fails
    // only at the minimum of 4.
    calc_->put_IEAR(10);
    calc_->put_DebugFile(SI);
    calc_->CalcularSecciones();
    // This failure leaves the error code at 0. Only the description, the false result and the
    // empty collection reveal it, so a caller that checks the code alone would take the run for a
    // success.
    EXPECT_EQ(calc_->get_CodError(), 0);
    EXPECT_EQ(calc_->get_DescripError(),
              "No se ha encontrado una sección mínima reglamentaria para el tipo de cable elegido según los valores "
              "ingresados.");
    EXPECT_FALSE(calc_->get_Resultado());
    EXPECT_EQ(calc_->get_LengthCollection(), 0);
    // The failed block closes the trace.
    const std::string cola = " Sección 2,5 No cumple la condición\r\r" + subrayado("FIN CALCULO SECCIONES", 2) + "\r";
    const std::string traza = calc_->get_TextoFileDebug();
    EXPECT_EQ(traza.substr(traza.size() - cola.size()), cola);

    // No rows from the section reached upwards.
    circuito(SEC_44, "CU3", IE, CA3C);
    calc_->put_AsignacionLinea(LLP);
    ASSERT_TRUE(Crit::preparar(*calc_));
    Crit::setSEN(*calc_, 1000);
    EXPECT_FALSE(Crit::minima(*calc_));
    // The same description comes with code 1000 from the short-circuit step, but here the code
    // stays 0.
    EXPECT_EQ(calc_->get_CodError(), 0);
    EXPECT_EQ(calc_->get_DescripError(), "Sección inexistente para el cable indicado en la base de datos.");
}

// --- the criteria together ---------------------------------------------------------------

TEST_F(CriteriosTest, AFullRunNamesTheCriterionThatLastRaisedTheSection) {
    struct Caso {
        const char* nombre;
        // Has to be a std::function because the motor rows store lambdas with captures, which a
        // plain function pointer cannot hold.
        std::function<void(Cls_Calc&)> datos;
        std::string resultado;
        float seccion;
    };
    // A motor with its start and steady limits and the line's category.
    auto motor = [](float duar, float dul, std::int32_t linea) {
        // Captures by copy because the limits are parameters of the outer lambda, which has
        // already returned when the test loop calls this one.
        return [=](Cls_Calc& c) {
            c.put_MotorElectrico(SI), c.put_VIAR(6), c.put_I(10), c.put_IEAR(10), c.put_DUAR(duar);
            // A steady limit of 100 % keeps that criterion from raising anything, and a category
            // of 0 does the same for the minimum, so a row can isolate the step it is about.
            c.put_DUL(dul), c.put_AsignacionLinea(linea);
        };
    };
    // In the first rows 45 A is more than the 40 A of 4 mm2, giving 6; a 3 % drop limit also gives
    // 6; adding the short circuit to that drop goes on to 35 and takes over the label. The motor
    // rows then play start, steady drop and minimum against each other.
    const Caso casos[] = {
        {"intensidad", [](Cls_Calc& c) { c.put_IEAR(45); }, "Intensidad", 6},
        {"caída de tensión", [](Cls_Calc& c) { c.put_DUL(3); }, "Caída de Tensión", 6},
        {"corto circuito después de la caída", [](Cls_Calc& c) { c.put_DUL(3), c.put_ICC(10), c.put_TPRO(100); },
         "CortoCircuito", 35},
        {"reglamento", [](Cls_Calc& c) { c.put_AsignacionLinea(LLP); }, "Reglamento AEA", 4},
        // A motor of 10 A starting at 6 x 10 A: start drops 2.5: 6.82, 4: 4.35,
        // 6: 2.86 %; its steady drops 2.5: 3.12, 4: 1.96 %.
        // The start raises 2.5 to 6 and is named; the minimum (4) keeps 6.
        {"arranque", motor(3, 100, LLP), "Caída de Tensión en el arranque", 6},
        // The start raises 2.5 to 4, which the minimum of 4 mm2 accepts as it is.
        {"arranque hasta la mínima", motor(5, 100, LLP), "Caída de Tensión en el arranque", 4},
        // The steady drop (3 %) raises 2.5 to 4, where the start (4.35 % <= 7)
        // passes: the steady drop keeps its name.
        {"arranque que no eleva", motor(7, 3, 0), "Caída de Tensión", 4},
        // The start passes on 2.5 (6.82 % <= 7); the minimum raises it to 4
        // and is named.
        {"reglamento después del arranque", motor(7, 100, LLP), "Reglamento AEA", 4},
    };
    for (const Caso& k : casos) {
        circuito(SEC_44, "CU3", IE, CA3C);
        Cls_Calc& c = *calc_;
        k.datos(c);
        // Runs all the criteria in one call, which leaves SEN readable afterwards. The description
        // is printed on failure to show which criterion stopped the run.
        ASSERT_TRUE(Crit::criterios(c)) << k.nombre << ": " << c.get_DescripError();
        EXPECT_EQ(Crit::SEN(c), k.seccion) << k.nombre;
        EXPECT_EQ(c.get_ResultadoSeccion(), k.resultado) << k.nombre;

        // The same inputs through the method itself.
        circuito(SEC_44, "CU3", IE, CA3C);
        // The inputs are applied again because circuito has just set the circuit up afresh. Both
        // routes must give the same label, so the criteria helper cannot drift away from what
        // CalcularSecciones reports.
        k.datos(*calc_);
        calc_->CalcularSecciones();
        EXPECT_EQ(calc_->get_ResultadoSeccion(), k.resultado) << k.nombre;
    }
}
