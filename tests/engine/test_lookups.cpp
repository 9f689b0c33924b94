// Codes, labels and failure texts made from the stored inputs.
#include "EngineFixture.h"

// Codes that start with 4 put the point after the first digit, so 410 reads 4.10. The rest put it
// after the second character: 211 reads 21.1 and 999 reads 99.9.
TEST_F(EngineTest, TextoTipoCalculoSplitsAfterTheFirstDigitOnlyForFour) {
    // A code too short for its split still gets the point, with nothing after it: 0 gives "0.", 4
    // gives "4." and -5 gives "-5.", the sign counting as a character.
    const std::pair<std::int32_t, const char*> casos[] = {
        {41, "Cálculo 4.1"},   {49, "Cálculo 4.9"}, {410, "Cálculo 4.10"}, {414, "Cálculo 4.14"}, {211, "Cálculo 21.1"},
        {216, "Cálculo 21.6"}, {0, "Cálculo 0."},   {999, "Cálculo 99.9"}, {4, "Cálculo 4."},     {-5, "Cálculo -5."},
    };
    for (const auto& [tipo, texto] : casos) {
        // A fresh object per row, so no input set for one code can reach the label of the next.
        Cls_Calc c;
        c.put_TipoCalculo(tipo);
        EXPECT_EQ(Insp::TextoTipoCalculo(c), texto) << tipo;
    }
}

// The tables end at different values: installations at 6, supplies at 4, capacities at 2. Past its
// end a code is empty, but the installation description keeps its prefix "Instalación " with the
// trailing space; only 0 empties it. The capacity differs again, with "0" for 0.
TEST_F(EngineTest, CodeTables) {
    // valor goes into the three inputs at once, so one row checks four independent lookups and an
    // empty column means that its table has no such entry.
    struct Caso {
        std::int32_t valor;
        const char *instalacion, *descripcion, *alimentacion, *kv;
    };
    const Caso casos[] = {
        {0, "", "", "", "0"},
        {1, "IA", "Instalación Aerea", "CA2C", "3.3"},
        {2, "IE", "Instalación Subterránea", "CA3C", "6.6"},
        {3, "II", "Instalación en Inmuebles", "CA4C", ""},
        {4, "IM", "Instalación Aparatos Móviles", "CC2C", ""},
        {5, "IO", "Instalación en Montantes", "", ""},
        {6, "IP", "Instalación con Peligro y/o Propagación de Incendios", "", ""},
        {7, "", "Instalación ", "", ""},
        {-1, "", "Instalación ", "", ""},
    };
    for (const Caso& k : casos) {
        Cls_Calc c;
        c.put_TipoInstalacion(k.valor);
        c.put_Alimentacion(k.valor);
        c.put_CapacidadKVAgrupamiento(k.valor);
        EXPECT_EQ(Insp::CodigoInstalacion(c), k.instalacion) << k.valor;
        EXPECT_EQ(Insp::DescripcionInstalacion(c), k.descripcion) << k.valor;
        EXPECT_EQ(Insp::CodigoAlimentacion(c), k.alimentacion) << k.valor;
        EXPECT_EQ(Insp::TextoCapacidadKV(c), k.kv) << k.valor;
    }
}

// The code inside the text does not follow the constant: AA_04_1 reads AA01, AI_02_1 reads AE02/T
// and AI_06 reads AI04. A text therefore can't be built from the constant's name. Some constants,
// such as AA_01, have no description and give the same empty text as 0.
TEST_F(EngineTest, GroupingDescriptions) {
    const std::pair<std::int32_t, const char*> casos[] = {
        {AA_04_1, "AA01 - Aereo - En Canales o Galerías sobre bandejas continuas"},
        {AA_04_4, "AA04 - Aereo - En Canales o Galerías en contacto entre sí y co la pared"},
        {AE_01, "AE01/I - Subterráneo - Tendido directamente enterrado"},
        {AI_02_1,
         "AE02/T - Inmuebles - Cables multiconductores dentro de cañería embutida o a la vista un cable "
         "multipolar por caño"},
        {AI_06,
         "AI04 - Inmuebles - Cables unipolares al aire libre sobre bandeja perforada o tipo escalera sin "
         "contacto mutuo"},
        {AA_01, ""},
        {AA_07, ""},
        {AM_01, ""},
        {0, ""},
    };
    for (const auto& [valor, texto] : casos) {
        Cls_Calc c;
        c.put_TipoAgrupamiento(valor);
        EXPECT_EQ(Insp::DescripcionAgrupamiento(c), texto) << valor;
    }
}

// The message is a sentence on the largest section, a CR and the advice. The count picks
// "conductor" or "conductores", and the neutral flag turns "por línea" into "para neutro". The
// advice is joined from the pieces below, which carry their own leading comma or space.
TEST_F(EngineTest, MensajeSeccionInsuficienteWording) {
    const std::string consejo =
        "Deberá seleccionar un esquema con más conductores por línea en paralelo (este programa acepta hasta un "
        "máximo de 4 conductores paralelos)";
    const std::string tetra =
        ", la línea de conductores tetrapolares de fabricación especial con igual seccion de neutro que de fases";
    const std::string cierre = " u otra línea de cables o tensión de aplicación";
    struct Caso {
        std::string criterio;
        std::int16_t n;
        bool tetrapolar, neutro;
        std::string esperado;
    };
    // At four conductors per phase the advice loses its first half, so the closing piece starts at
    // "otra línea" without the " u " that joined it. The same count for a neutral keeps both
    // halves, with the four-pole clause between them.
    const Caso casos[] = {
        {"capacidad térmica necesaria", 1, false, false,
         "Dentro de esta línea de cables la mayor sección disponible con 1 conductor por línea no satisface la "
         "capacidad térmica necesaria.\r" +
             consejo + cierre},
        {"capacidad térmica necesaria", 2, false, false,
         "Dentro de esta línea de cables la mayor sección disponible con 2 conductores por línea no satisface la "
         "capacidad térmica necesaria.\r" +
             consejo + cierre},
        // Four conductors per phase already: no more parallel conductors to advise.
        {"caída de tensión maxima esperada", 4, false, false,
         "Dentro de esta línea de cables la mayor sección disponible con 4 conductores por línea no satisface la "
         "caída de tensión maxima esperada.\rDeberá seleccionar otra línea de cables o tensión de aplicación"},
        // The neutral's advice stays whole.
        {"capacidad necesaria al corto circuito", 4, true, true,
         "Dentro de esta línea de cables la mayor sección disponible con 4 conductores para neutro no satisface "
         "la capacidad necesaria al corto circuito.\r" +
             consejo + tetra + cierre},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(Insp::MensajeSeccionInsuficiente(*calc_, k.criterio, k.n, k.tetrapolar, k.neutro), k.esperado);

    // With AsignarError's final point, as the caller reads it.
    Insp::AsignarError(*calc_, 6,
                       Insp::MensajeSeccionInsuficiente(*calc_, "caída de tensión maxima esperada", 1, false, false));
    // The tail is counted in bytes: "aplicación." has 11 characters, but its ó takes two bytes in
    // UTF-8, which makes 12.
    EXPECT_EQ(calc_->get_DescripError().substr(calc_->get_DescripError().size() - 12), "aplicación.");
}

// A temperature factor of 0 leaves the insulation no capacity: the advice
// names the temperature whose row gave it, whatever the conductors in
// parallel; the neutral's advice and the other factors keep the usual one.
TEST_F(EngineTest, MensajeSeccionInsuficienteWithoutCapacityByTemperature) {
    // The opening sentence is the same with or without a temperature factor of 0; only the advice
    // after the CR changes.
    const std::string primera =
        "Dentro de esta línea de cables la mayor sección disponible con 2 conductores por línea no satisface la "
        "capacidad térmica necesaria.\r";
    // The degree sign is written as an escape of exactly four hexadecimal digits, so the C behind
    // it stays text.
    auto temperatura = [](const char* grados) {
        return std::string("La temperatura de ") + grados +
               "\u00baC alcanza la máxima admisible de la aislación de estos cables, por lo que ningún conductor "
               "puede llevar corriente: deberá seleccionar cables de otra aislación";
    };
    const std::string usual =
        "Deberá seleccionar un esquema con más conductores por línea en paralelo (este programa acepta hasta un "
        "máximo de 4 conductores paralelos) u otra línea de cables o tensión de aplicación";
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        float fcta, fctt;
        std::string consejo;
    };
    // With TAMB 70 and TTER 65, the three possible temperatures are 70, 85 (70 + 15) and 65. Since
    // they all differ, the text itself shows which input was used. The calculation type decides
    // which of the two factors counts, and a low factor such as 0.41 is not treated as 0.
    const Caso casos[] = {
        // in the air: TAMB
        {"aire", SEC_49, 0, 1, temperatura("70")},
        // channels and galleries: the row 15 degrees above TAMB
        {"galerías", SEC_211, 0, 1, temperatura("85")},
        // buried: TTER
        {"terreno", SEC_44, 1, 0, temperatura("65")},
        // a zero of the other temperature is no factor of this calculation
        {"terreno en el aire", SEC_49, 1, 0, usual},
        {"aire enterrado", SEC_44, 0, 1, usual},
        {"factor bajo", SEC_49, 0.41f, 1, usual},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        nuevoMotor();
        // Bound after nuevoMotor(), so the reference follows calc_ if that call puts another
        // object there.
        Cls_Calc& c = *calc_;
        c.put_TipoCalculo(k.tipo);
        c.put_TAMB(70);
        c.put_TTER(65);
        Insp::setFactoresTemperatura(c, k.fcta, k.fctt);
        EXPECT_EQ(Insp::MensajeSeccionInsuficiente(c, "capacidad térmica necesaria", 2, false, false),
                  primera + k.consejo);
    }
    // The neutral keeps its advice; four conductors per phase give way to the temperature.
    Insp::setFactoresTemperatura(*calc_, 0, 1);
    // Runs on the object of the last case, SEC_49 with TAMB 70, which is why the text names 70.
    // Without the zero factor, four conductors would get the short advice "otra línea de cables".
    EXPECT_EQ(Insp::MensajeSeccionInsuficiente(*calc_, "capacidad térmica necesaria", 4, false, false),
              "Dentro de esta línea de cables la mayor sección disponible con 4 conductores por línea no satisface "
              "la capacidad térmica necesaria.\r" +
                  temperatura("70"));
    // The air factor is still 0 here; the neutral flag alone brings the usual advice back.
    EXPECT_EQ(Insp::MensajeSeccionInsuficiente(*calc_, "capacidad térmica necesaria", 1, false, true),
              "Dentro de esta línea de cables la mayor sección disponible con 1 conductor para neutro no satisface "
              "la capacidad térmica necesaria.\r" +
                  usual);
}

// The texts come without a final point; NearbySectionsFailures reads the one of kind 4 from
// DescripError with the point added.
TEST_F(EngineTest, MensajeDatoInexistenteByKind) {
    const std::pair<std::int16_t, const char*> casos[] = {
        {1, "Cable inexistente en la base de datos"},
        {2, "Corriente admisible inexistente para el cable indicado en la base de datos"},
        {3, "No existen valores de caída de tensión/resistencia/reactancia para el cable indicado en la base de datos"},
        {4, "Sección inexistente para el cable indicado en la base de datos"},
        {5, "Sección de neutro inexistente para el cable indicado en la base de datos"},
    };
    for (const auto& [tipo, texto] : casos) EXPECT_EQ(Insp::MensajeDatoInexistente(*calc_, tipo), texto);
    // Kind 0 builds its text from the third argument, the name of the input that was not given;
    // the other kinds need none.
    EXPECT_EQ(Insp::MensajeDatoInexistente(*calc_, 0, "cable"), "No ha indicado el tipo de cable");
}

// The letter is the character with code 64 + zone: 1 gives A and 5 gives E. The same rule gives
// the "@" that MissingMechanicalData expects for zone 0.
TEST_F(EngineTest, ZoneLetterAndBooleans) {
    const std::pair<std::int32_t, const char*> zonas[] = {{a, "A"}, {B, "B"}, {C, "C"}, {D, "D"}, {E, "E"}};
    for (const auto& [zona, letra] : zonas) {
        Cls_Calc c;
        c.put_ZONA(zona);
        EXPECT_EQ(Insp::LetraZona(c), letra);
    }
    EXPECT_EQ(Insp::TextoVerdaderoFalso(true), "Verdadero");
    EXPECT_EQ(Insp::TextoVerdaderoFalso(false), "Falso");
}

// 64 + 300 = 364 is past 255, the last single-byte code. The error does not leave the function: it
// is shown as a critical message and the letter comes back empty.
TEST_F(EngineTest, AZoneWithoutACharacterIsARunTimeError) {
    calc_->put_ZONA(300);
    EXPECT_EQ(Insp::LetraZona(*calc_), "");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icon, EngineMessageIcon::Critical);
}

// An unknown arrangement and one whose name is Null both give an empty text; only the message
// count tells them apart.
TEST_F(EngineTest, ArrangementNamesComeFromTheDatabase) {
    struct Caso {
        std::int16_t disposicion;
        std::string esperado;
        std::size_t mensajes;
    };
    const Caso casos[] = {
        {0, "Ninguna", 0},
        {1, "Tres cables unipolares en trébol", 0},
        {99, "", 0},  // not in the table
        {2, "", 1},   // a Null name: a run-time error, shown
    };
    for (const Caso& k : casos) {
        // The messages pile up across calls, so the list is emptied to make the count belong to
        // this case alone.
        mensajes.clear();
        calc_->put_Disposicion(k.disposicion);
        EXPECT_EQ(Insp::DescripcionDisposicion(*calc_), k.esperado) << k.disposicion;
        EXPECT_EQ(mensajes.size(), k.mensajes) << k.disposicion;
    }
    // A failed query: the database message, an empty name, no error code.
    std::filesystem::remove(dir_ / "Cables.db");
    mensajes.clear();
    calc_->put_Disposicion(1);
    // The same object answered from this database just before. The lookup must fail now, so it
    // can't rely on a connection or a name kept from those calls.
    EXPECT_EQ(Insp::DescripcionDisposicion(*calc_), "");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, "Corvana - Acceso Base de Datos");
    EXPECT_EQ(leerArchivo("ErrorDll.txt"), "SELECT Descripcion FROM DISPOSICIONES WHERE IdDisposicion = 1\r\n");
    // A label that can't be read does not fail the calculation, unlike a table that CaculoMecanico
    // can't read, which sets 1001.
    EXPECT_EQ(calc_->get_CodError(), 0);
}

// A cable database that cannot be opened is told apart as the database layer
// tells it: no file of that name, or a folder in its place.
TEST_F(EngineTest, ACableDatabaseThatCannotBeOpenedIsNamedByWhatIsWrong) {
    const std::filesystem::path file = dir_ / "Cables.db";
    struct Caso {
        const char* nombre;
        bool carpeta;  // a folder takes the file's name
        std::string texto;
    };
    // Both texts quote the full path, so they are built from the fixture's folder.
    const Caso casos[] = {
        {"no file", false, "No se encuentra el archivo de base de datos '" + file.string() + "'."},
        {"a folder", true, "'" + file.string() + "' no es un archivo de base de datos."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // remove_all takes a file, a folder or nothing at all, so the cases can run in any order.
        // The file has to go first: create_directory fails where a regular file holds the name.
        std::filesystem::remove_all(file);
        if (k.carpeta) std::filesystem::create_directory(file);
        mensajes.clear();
        calc_->put_Disposicion(1);
        EXPECT_EQ(Insp::DescripcionDisposicion(*calc_), "");
        // Stops the test here if no message came, since the next line reads the first element.
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, k.texto);
    }
}
