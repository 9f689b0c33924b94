// Database access: each failure is shown once, in Spanish, and swallowed; the
// caller finds no rows. The arrangement-code lookup on a small
// cable database.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"

namespace {

const char* kProyectos = R"sql(
CREATE TABLE Proyectos (ProyectoId INTEGER PRIMARY KEY AUTOINCREMENT, pro_Nombre TEXT);
INSERT INTO Proyectos (pro_Nombre) VALUES ('Planta norte'), ('O''Brien');
)sql";

const char* kCables = R"sql(
CREATE TABLE CORRIENTES_ADMISIBLES_NEW (
    IdCable TEXT COLLATE NOCASE, IdInstalacion TEXT, IdAlimentacion TEXT COLLATE NOCASE,
    IdUtilizacion TEXT COLLATE NOCASE, IdFormaAgr INTEGER, IdSeccion REAL);
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES
    ('VN2000', 'II', 'CA3C', 'B-B', 3, 2.5),
    ('VN2000', 'II', 'CA3C', 'B-B', 3, 4),
    ('VN2000', 'II', 'CA2C', 'B-B', 2, 2.5),
    ('VN2000', 'II', 'CA3C', 'B-E', 5, 2.5),
    ('X''1',   'II', 'CA3C', 'B-B', 7, 2.5),
    ('NULO',   'II', 'CA3C', 'B-B', NULL, 2.5),
    ('GRANDE', 'II', 'CA3C', 'B-B', 70000, 2.5),
    ('REAL',   'II', 'CA3C', 'B-B', 4.5, 2.5);
)sql";

void EsMensajeDeError(const msg::Mensaje& m) {
    EXPECT_EQ(m.icono, msg::Icono::Ninguno);
    EXPECT_EQ(m.botones, msg::Botones::Aceptar);
    // No title of its own: the program's name.
    EXPECT_EQ(m.titulo, QStringLiteral("MoltrenTarvix2"));
    EXPECT_FALSE(m.texto.isEmpty());
}

// A database that cannot be opened is said once: the statement and the
// closing of that connection add nothing, and the caller finds no rows in a
// closed recordset (a failure already shown, not an empty answer).
TEST(AccesoBD, AMissingDatabaseIsSaidOnceAndGivesNoRows) {
    testsupport::CarpetaTemporal tmp;
    for (const char* base : {"Proyectos.mdb", "Cables.mdb"}) {
        SCOPED_TRACE(base);
        msg::Grabador g;
        AccesoBD::Conexion cn;
        AccesoBD::Recordset rs;

        AccesoBD::Abrir_Conexion(cn, base);
        // The connection object is there, its failure shown: every statement
        // on it stays silent and finds nothing.
        ASSERT_TRUE(cn);
        EXPECT_FALSE(cn->isOpen());
        AccesoBD::Abrir_Recordset(cn, rs, "INSERT INTO Proyectos (pro_Nombre) VALUES ('x')");
        AccesoBD::Abrir_Recordset(cn, rs, "SELECT pro_Nombre FROM Proyectos");
        ASSERT_TRUE(rs);
        EXPECT_FALSE(rs->isOpen());
        EXPECT_TRUE(rs->bof());
        EXPECT_TRUE(rs->eof());
        EXPECT_EQ(rs->field("pro_Nombre"), nullptr);
        EXPECT_EQ(AccesoBD::Campo_Texto(rs, "pro_Nombre"), QString());
        AccesoBD::Cerrar_Conexion(cn, rs);

        const std::filesystem::path archivo = tdb::databasePath(base);
        ASSERT_EQ(g.textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, archivo)});
        EsMensajeDeError(g.mensajes[0]);
        EXPECT_FALSE(cn);
        EXPECT_FALSE(rs);
        EXPECT_FALSE(std::filesystem::exists(archivo));  // never created by accident
    }
}

// A failed statement gives one message, said in Spanish with the file's name,
// never the database's own text.
TEST(AccesoBD, FailedStatementShowsOneMessageAndTheRecordsetStaysClosed) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kProyectos));
    ASSERT_TRUE(tmp.CrearBase("Cables.db", kCables));
    struct Caso {
        const char* base;
        QString texto;
    };
    for (const Caso& c :
         {Caso{"Proyectos.mdb", AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, tmp.path() / "Proyectos.db")},
          Caso{"Cables.mdb", AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, tmp.path() / "Cables.db")}}) {
        SCOPED_TRACE(c.base);
        msg::Grabador g;
        AccesoBD::Conexion cn;
        AccesoBD::Recordset rs;

        AccesoBD::Abrir_Conexion(cn, c.base);
        AccesoBD::Abrir_Recordset(cn, rs, "SELECT x FROM TablaQueNoExiste");
        ASSERT_TRUE(rs);
        EXPECT_FALSE(rs->isOpen());
        EXPECT_TRUE(rs->eof());
        AccesoBD::Cerrar_Conexion(cn, rs);

        ASSERT_EQ(g.mensajes.size(), 1u);
        EsMensajeDeError(g.mensajes[0]);
        EXPECT_EQ(g.mensajes[0].texto, c.texto);
        EXPECT_FALSE(cn);
        EXPECT_FALSE(rs);
    }
}

TEST(AccesoBD, UpdateLeavesAClosedRecordsetThatClosesWithoutError) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kProyectos));
    msg::Grabador g;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;

    AccesoBD::Abrir_Conexion(cn, "Proyectos.mdb");
    AccesoBD::Abrir_Recordset(cn, rs, "UPDATE Proyectos SET pro_Nombre = ? WHERE ProyectoId = ?",
                              {AccesoBD::Valor("Planta sur"), 1});
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->isOpen());
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_TRUE(g.mensajes.empty());

    AccesoBD::Abrir_Conexion(cn, "Proyectos.mdb");
    AccesoBD::Abrir_Recordset(cn, rs, "SELECT pro_Nombre FROM Proyectos WHERE ProyectoId = 1");
    EXPECT_EQ(AccesoBD::Campo_Texto(rs, "pro_Nombre"), "Planta sur");
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_TRUE(g.mensajes.empty());
}

TEST(AccesoBD, TypedTextGoesInAsABoundValue) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kProyectos));
    msg::Grabador g;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, "Proyectos.mdb");
    AccesoBD::Abrir_Recordset(cn, rs, "SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = ?",
                              {AccesoBD::Valor("O'Brien")});
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ(AccesoBD::Campo_Texto(rs, "ProyectoId"), "2");
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_TRUE(g.mensajes.empty());
}

TEST(AccesoBD, RecordsetWithoutConnectionIsShownNotCrashed) {
    msg::Grabador g;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Recordset(cn, rs, "SELECT 1");
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_EQ(g.mensajes.size(), 2u);
}

// No database marked damaged before or after the test, as in a new run.
class BaseDanada : public ::testing::Test {
protected:
    void SetUp() override { testsupport::OlvidarBasesDanadas(); }
    void TearDown() override { testsupport::OlvidarBasesDanadas(); }
};

// A database found damaged at start-up is never opened again: one message
// with the program's text for the whole open-query-close, and no file access.
TEST_F(BaseDanada, ADamagedDatabaseIsRefusedWithOneMessage) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kProyectos));
    ASSERT_TRUE(tmp.CrearBase("Cables.db", kCables));
    msg::Grabador g;
    const QString texto = QStringLiteral("La base de datos de proyectos está dañada.");
    AccesoBD::Marcar_Base_Danada(QStringLiteral("Proyectos.mdb"), texto);
    EXPECT_TRUE(AccesoBD::Base_Danada(QStringLiteral("PROYECTOS.MDB")));
    EXPECT_FALSE(AccesoBD::Base_Danada(QStringLiteral("Cables.mdb")));
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, "Proyectos.mdb");
    AccesoBD::Abrir_Recordset(cn, rs, "SELECT pro_Nombre FROM Proyectos");
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    AccesoBD::Abrir_Recordset(cn, rs, "DELETE FROM Proyectos");
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_FALSE(cn);
    ASSERT_EQ(g.textos(), QStringList{texto});
    EsMensajeDeError(g.mensajes[0]);
    // The cable database is not concerned.
    g.mensajes.clear();
    AccesoBD::Abrir_Conexion(cn, "Cables.mdb");
    AccesoBD::Abrir_Recordset(cn, rs, "SELECT COUNT(*) AS n FROM CORRIENTES_ADMISIBLES_NEW");
    EXPECT_EQ(AccesoBD::Campo_Texto(rs, "n"), QStringLiteral("8"));
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_TRUE(g.mensajes.empty());
    // Each mark is forgotten by its own database only: the projects' start
    // leaves the catalogue's mark, and the other way round.
    const QString cables = QStringLiteral("El catálogo está dañado.");
    AccesoBD::Marcar_Base_Danada(QStringLiteral("Cables.mdb"), cables);
    AccesoBD::Olvidar_Base_Danada(QStringLiteral("Proyectos.mdb"));
    EXPECT_FALSE(AccesoBD::Base_Danada(QStringLiteral("Proyectos.mdb")));
    EXPECT_EQ(AccesoBD::Aviso_Base_Danada(QStringLiteral("Cables.mdb")), cables);
    AccesoBD::Abrir_Conexion(cn, "Proyectos.mdb");
    AccesoBD::Abrir_Recordset(cn, rs, "SELECT COUNT(*) AS n FROM Proyectos");
    EXPECT_EQ(AccesoBD::Campo_Texto(rs, "n"), QStringLiteral("2"));
    AccesoBD::Cerrar_Conexion(cn, rs);
    EXPECT_TRUE(g.mensajes.empty());
    AccesoBD::Marcar_Base_Danada(QStringLiteral("Proyectos.mdb"), texto);
    AccesoBD::Olvidar_Base_Danada(QStringLiteral("cables.MDB"));
    EXPECT_FALSE(AccesoBD::Base_Danada(QStringLiteral("Cables.mdb")));
    EXPECT_EQ(AccesoBD::Aviso_Base_Danada(QStringLiteral("Proyectos.mdb")), texto);
}

// Every kind of failure is said in Spanish, names the file and says what to
// do; the damaged file's text is the one the start-up check shows.
TEST(AccesoBD, EveryKindOfFailureIsSaidInSpanishWithTheFileAndWhatToDo) {
    using F = AccesoBD::Falla;
    const std::filesystem::path proyectos = "/prog/Proyectos.db";
    const std::filesystem::path cables = "/prog/Cables.db";
    struct Caso {
        F falla;
        const char* empieza;   // the start of the projects database's text
        const char* queHacer;  // what the user can do
    };
    const Caso casos[] = {
        {F::Ocupada, "La base de datos de proyectos está siendo usada por otro programa y no se pudo acceder a ella: ",
         "Inténtelo nuevamente en unos instantes."},
        {F::Danada, "La base de datos de proyectos está dañada: ", "se repare o se reemplace"},
        {F::NoEsArchivo, "La base de datos de proyectos está dañada: ", "quite la carpeta o cámbiele el nombre"},
        {F::SoloLectura, "La base de datos de proyectos no se puede modificar: ", "quite esa protección"},
        {F::DiscoLleno,
         "No queda espacio en el disco para modificar la base de datos de proyectos: ", "Libere espacio en el disco"},
        {F::NoEncontrada, "No se encuentra la base de datos de proyectos: ", "Vuelva a iniciar el programa"},
        {F::Otra, "No se pudo acceder a la base de datos de proyectos: ", "copia de seguridad"},
        {F::DiarioProtegido, "La base de datos de proyectos no se puede abrir: ",
         "Quite esa protección de la carpeta y vuelva a iniciar el programa"},
        {F::DiarioSoloLectura, "La base de datos de proyectos no se puede abrir: ",
         "Quite la protección contra escritura de \"Proyectos.db-journal\" y vuelva a iniciar el programa"},
        {F::DiarioCarpeta,
         "La base de datos de proyectos no se puede abrir: ", "Quite esa carpeta o cámbiele el nombre"},
    };
    for (const Caso& c : casos) {
        const QString texto = AccesoBD::Texto_Falla(c.falla, proyectos, "database is locked");
        SCOPED_TRACE(texto.toStdString());
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(c.empieza) + QStringLiteral("/prog/Proyectos.db. ")));
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.queHacer)));
        EXPECT_FALSE(texto.contains(QStringLiteral("database")));
        // The cable database is named as such.
        const QString deCables = AccesoBD::Texto_Falla(c.falla, cables);
        EXPECT_TRUE(deCables.contains(QStringLiteral("/prog/Cables.db"))) << deCables.toStdString();
        EXPECT_TRUE(deCables.contains(QStringLiteral("base de datos de cables"))) << deCables.toStdString();
    }
    EXPECT_EQ(AccesoBD::Texto_Falla(F::Danada, proyectos).right(29), QStringLiteral("El archivo no fue modificado."));
}

// The kind of a failure comes from the database layer's answers and, where
// those do not tell the cause, from what is at the file's name and beside it.
TEST(AccesoBD, TheKindOfAFailureIsTheOneTheDatabaseGivesOrTheDiskShows) {
    namespace fs = std::filesystem;
    struct Caso {
        const char* nombre;
        const char* base;
        std::function<void(const fs::path& archivo)> preparar;
        AccesoBD::Falla falla;
        const char* nombra;  // what the text names
    };
    const auto enlace = [](const char* destino) {
        return [destino](const fs::path& archivo) { fs::create_symlink(destino, archivo); };
    };
    const Caso casos[] = {
        {"nada", "Proyectos.mdb", [](const fs::path&) {}, AccesoBD::Falla::NoEncontrada, "No se encuentra"},
        {"una carpeta", "Cables.mdb", [](const fs::path& a) { fs::create_directory(a); }, AccesoBD::Falla::NoEsArchivo,
         "lo tiene una carpeta"},
        {"un enlace a /dev/null", "Cables.mdb", enlace("/dev/null"), AccesoBD::Falla::Especial,
         "es un enlace a \"/dev/null\", que no es un archivo ni una carpeta"},
        {"un enlace a un archivo que no existe", "Proyectos.mdb", enlace("otro/Proyectos.db"),
         AccesoBD::Falla::EnlaceRoto, "es un enlace a \"otro/Proyectos.db\", que no existe"},
        {"un enlace a sí mismo", "Proyectos.mdb", enlace("Proyectos.db"), AccesoBD::Falla::EnlaceCircular,
         "lleva otra vez a sí mismo"},
        {"una carpeta con el nombre del diario", "Proyectos.mdb",
         [](const fs::path& a) {
             {
                 tdb::Connection c;
                 ASSERT_TRUE(c.create(a) && c.executeScript(kProyectos));
             }
             fs::create_directory(AccesoBD::Diario(a));
         },
         AccesoBD::Falla::DiarioCarpeta, "una carpeta llamada \"Proyectos.db-journal\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        testsupport::CarpetaTemporal tmp;
        const fs::path archivo = tdb::databasePath(c.base);
        c.preparar(archivo);
        tdb::Connection conexion;
        tdb::Error e;
        ASSERT_FALSE(conexion.open(archivo, tdb::OpenMode::ReadWrite, &e));
        EXPECT_EQ(AccesoBD::Clase_Error(e), c.falla);
        const QString texto = AccesoBD::Descripcion_Error(e);
        EXPECT_EQ(texto, AccesoBD::Texto_Falla(c.falla, archivo));
        EXPECT_TRUE(texto.contains(QString::fromStdString(archivo.string()))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.nombra))) << texto.toStdString();
        if (c.falla != AccesoBD::Falla::NoEsArchivo) {
            EXPECT_FALSE(texto.contains(QStringLiteral("lo tiene una carpeta"))) << texto.toStdString();
        }
    }
}

// A write-protected folder is named only where it stops the database: a
// statement that fails for a reason of its own (a table that is not there)
// is not called a write protection, while a change, which needs its journal
// in that folder, is.
TEST(AccesoBD, AWriteProtectedFolderIsNamedOnlyWhereItIsTheCause) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kProyectos));
    const std::filesystem::path archivo = tmp.path() / "Proyectos.db";
    testsupport::SinEscritura proteccion(tmp.path());
    if (!proteccion.Protegido()) GTEST_SKIP() << "this system cannot write-protect a folder for this process";
    struct Caso {
        const char* sql;
        AccesoBD::Falla falla;
    };
    for (const Caso& c : {Caso{"SELECT x FROM TablaQueNoExiste", AccesoBD::Falla::Otra},
                          Caso{"INSERT INTO Proyectos (pro_Nombre) VALUES ('Sur')", AccesoBD::Falla::SoloLectura}}) {
        SCOPED_TRACE(c.sql);
        tdb::Connection conexion;
        tdb::Error e;
        ASSERT_TRUE(conexion.open(archivo, tdb::OpenMode::ReadWrite, &e));
        ASSERT_FALSE(conexion.execute(c.sql, {}, &e));
        EXPECT_EQ(AccesoBD::Clase_Error(e), c.falla);

        msg::Grabador g;
        AccesoBD::Conexion cn;
        AccesoBD::Recordset rs;
        AccesoBD::Abrir_Conexion(cn, "Proyectos.mdb");
        AccesoBD::Abrir_Recordset(cn, rs, c.sql);
        AccesoBD::Cerrar_Conexion(cn, rs);
        EXPECT_EQ(g.textos(), QStringList{AccesoBD::Texto_Falla(c.falla, archivo)});
        EXPECT_EQ(g.textos().value(0).contains(QStringLiteral("protegid")), c.falla == AccesoBD::Falla::SoloLectura);
    }
}

// The supply is read from the low-voltage calculation values, which the
// tests set and leave as a new run has them.
class FormaAgrupamiento : public ::testing::Test {
protected:
    void TearDown() override { Calculos::BT() = Calculos::ValoresBT{}; }
};

TEST_F(FormaAgrupamiento, CodeForCableSupplyAndUtilisation) {
    testsupport::CarpetaTemporal tmp;
    ASSERT_TRUE(tmp.CrearBase("Cables.db", kCables));
    msg::Grabador g;
    struct Caso {
        const char* cable;
        const char* alimentacion;
        const char* utilizacion;
        int codigo;
    };
    const Caso casos[] = {
        {"VN2000", "CA3C", "B-B", 3}, {"vn2000", "CA3C", "B-B", 3},  // codes compare without regard to case
        {"VN2000", "CA2C", "B-B", 2},                                // the supply comes from the calculation values
        {"VN2000", "CA3C", "B-E", 5}, {"VN2000", "CC2C", "B-B", 0},  // no row
        {"VN2000", "CA3C", "B-Z", 0}, {"X'1", "CA3C", "B-B", 7},     // a quote inside a code
        {"NULO", "CA3C", "B-B", 0},                                  // Null code
        {"GRANDE", "CA3C", "B-B", 0},                                // outside 16 bits
        {"REAL", "CA3C", "B-B", 4},                                  // halves to even
    };
    for (const auto& c : casos) {
        Calculos::BT().strAlimentacionBT = c.alimentacion;
        EXPECT_EQ(General::Obtener_Forma_Agrupamiento(c.cable, c.utilizacion), c.codigo)
            << c.cable << " " << c.alimentacion << " " << c.utilizacion;
    }
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(FormaAgrupamiento, MissingCableDatabaseGivesZeroAfterOneMessage) {
    testsupport::CarpetaTemporal tmp;
    msg::Grabador g;
    Calculos::BT().strAlimentacionBT = "CA3C";
    EXPECT_EQ(General::Obtener_Forma_Agrupamiento("VN2000", "B-B"), 0);
    EXPECT_EQ(g.textos(), QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, tmp.path() / "Cables.db")});
}

}  // namespace
