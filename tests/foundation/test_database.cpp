#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Database.h"
#include "DiskFaults.h"
#include "TempFolder.h"
#include "TextFold.h"

namespace fs = std::filesystem;

namespace {

fs::path makeDb(const fs::path& folder, const std::string& sql) {
    auto file = folder / "fixture.db";
    tdb::Connection c;
    EXPECT_TRUE(c.create(file));
    tdb::Error err;
    EXPECT_TRUE(c.executeScript(sql, &err)) << err.text;
    return file;
}

const char* kFixture = R"(
CREATE TABLE CORRIENTES_ADMISIBLES_NEW (
  IdCable TEXT COLLATE NOCASE, IdUtilizacion TEXT, IdSeccion REAL, CorrienteAdm REAL, Reactancia REAL, PrXM REAL);
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES ('CU1', 'B-A', 1.5, 15.5, NULL, 0);
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES ('CU1', 'B-A', 2.5, 21, 0.08, NULL);
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES ('CU1', 'M-A', 4, 28, 0.0, 12.5);
INSERT INTO CORRIENTES_ADMISIBLES_NEW VALUES ('AL''X', 'B-C', 16, NULL, 0.1, 1);
)";

}  // namespace

TEST(Recordset, NullIsNotZeroAndFieldsIgnoreCase) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("SELECT IdSeccion, Reactancia, PrXM FROM CORRIENTES_ADMISIBLES_NEW ORDER BY IdSeccion", rs));
    ASSERT_EQ(rs.recordCount(), 4);
    ASSERT_FALSE(rs.eof());
    EXPECT_TRUE(rs.field("reactancia")->isNull());
    EXPECT_FALSE(rs.field("PRXM")->isNull());
    EXPECT_EQ(rs.field("prxm")->toDouble(-1), 0.0);
    EXPECT_EQ(rs.field("NoSuchColumn"), nullptr);
    EXPECT_TRUE(rs.get("NoSuchColumn").isNull());
    rs.moveNext();
    EXPECT_TRUE(rs.field("PrXM")->isNull());
    EXPECT_DOUBLE_EQ(rs.field("IDSECCION")->toDouble(), 2.5);
    EXPECT_EQ(rs.field("IdSeccion")->toString(), "2.5");
}

TEST(Recordset, WalksBothWays) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("SELECT IdSeccion FROM CORRIENTES_ADMISIBLES_NEW ORDER BY IdSeccion", rs));
    std::vector<double> forward, backward;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) forward.push_back(rs.get("IdSeccion").toDouble());
    EXPECT_TRUE(rs.eof());
    for (rs.moveLast(); !rs.bof(); rs.movePrevious()) backward.push_back(rs.get("IdSeccion").toDouble());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(forward, (std::vector<double>{1.5, 2.5, 4, 16}));
    EXPECT_EQ(backward, (std::vector<double>{16, 4, 2.5, 1.5}));
    // Moving past either end stays there.
    rs.moveNext();
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
}

TEST(Recordset, EmptyResultIsBothBofAndEof) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("SELECT * FROM CORRIENTES_ADMISIBLES_NEW WHERE IdSeccion > 1000", rs));
    EXPECT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.field("IdCable"), nullptr);
}

TEST(Rewrite, JetWordsBecomeSqlite) {
    struct Case {
        const char* jet;
        const char* sqlite;
    };
    const Case cases[] = {
        {"SELECT TOP 1 Corriente_CC AS Resultado FROM T WHERE A = 'x' ORDER BY CapacidadProteccion",
         "SELECT Corriente_CC AS Resultado FROM T WHERE A = 'x' ORDER BY CapacidadProteccion LIMIT 1"},
        {"SELECT DISTINCT TOP 5 A.IdSeccion FROM T A ORDER BY A.IdSeccion;",
         "SELECT DISTINCT A.IdSeccion FROM T A ORDER BY A.IdSeccion LIMIT 5;"},
        {"SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS C FROM T", "SELECT IFNULL(CorrienteAdm,0) AS C FROM T"},
        {"SELECT IIF(ISNULL(A.PrXM),0,PrXM) AS P FROM T A", "SELECT IFNULL(PrXM,0) AS P FROM T A"},
        {"SELECT x FROM T WHERE RIGHT(IdUtilizacion,1) = 'A'", "SELECT x FROM T WHERE substr(IdUtilizacion,-1) = 'A'"},
        {"select x from t where right(a.IdUtilizacion,1) = 'A'",
         "select x from t where substr(a.IdUtilizacion,-1) = 'A'"},
        {"DELETE * FROM DatosPorCalculo WHERE CalculoId = 3", "DELETE FROM DatosPorCalculo WHERE CalculoId = 3"},
        {"UPDATE corrientes_admisibles_new ca SET ca.prxm = ? WHERE ca.idseccion = 2.5 AND ca.idcable = 'ca.X';",
         "UPDATE corrientes_admisibles_new SET prxm = ? WHERE idseccion = 2.5 AND idcable = 'ca.X';"},
        // Quoted text is never rewritten.
        {"SELECT 'TOP 3 RIGHT(x,1)' FROM T", "SELECT 'TOP 3 RIGHT(x,1)' FROM T"},
        {"UPDATE Proyectos SET pro_Nombre = ? WHERE ProyectoId = 1",
         "UPDATE Proyectos SET pro_Nombre = ? WHERE ProyectoId = 1"},
        // Jet words in any mix of case.
        {"SeLeCt ToP 2 Año FROM T", "SELECT Año FROM T LIMIT 2"},
        {"SELECT iIf(IsNull(a),0,a) FROM T", "SELECT IFNULL(a,0) FROM T"},
        {"DeLeTe * FrOm T", "DELETE FROM T"},
        {"uPdAtE T t SET t.a = 1 WHERE T.b = 2", "UPDATE T SET a = 1 WHERE b = 2"},
        // A word quoted in one place and written in another.
        {"SELECT x FROM T WHERE a = 'top' AND RIGHT(b,2) = 'ab'",
         "SELECT x FROM T WHERE a = 'top' AND substr(b,-2) = 'ab'"},
        {"SELECT x FROM T WHERE a = 'SELECT TOP 1 y' AND b = 'iif(isnull(c),0,c)' AND d = 'DELETE * FROM'",
         "SELECT x FROM T WHERE a = 'SELECT TOP 1 y' AND b = 'iif(isnull(c),0,c)' AND d = 'DELETE * FROM'"},
        // The words inside longer names are no Jet words.
        {"SELECT Tope, Copyright(a,1), StopTop FROM T WHERE Topes = 3 AND Deleted = 0",
         "SELECT Tope, Copyright(a,1), StopTop FROM T WHERE Topes = 3 AND Deleted = 0"},
        {"UPDATE Updates SET a = 1", "UPDATE Updates SET a = 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(tdb::rewriteJetSql(c.jet), c.sqlite) << c.jet;
}

TEST(Rewrite, RewrittenQueriesRunOnSqlite) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadWrite));
    tdb::Recordset rs;
    ASSERT_TRUE(
        c.query("SELECT TOP 2 IdSeccion AS Seccion_Id, IIF(ISNULL(Reactancia),0,Reactancia) AS Reactancia "
                "FROM CORRIENTES_ADMISIBLES_NEW WHERE RIGHT(IdUtilizacion,1) = 'A' ORDER BY IdSeccion",
                rs));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_FALSE(rs.get("Reactancia").isNull());
    EXPECT_EQ(rs.get("Reactancia").toDouble(-1), 0.0);
    int changes = 0;
    ASSERT_TRUE(
        c.execute("UPDATE corrientes_admisibles_new ca SET ca.prxm = ? WHERE ca.idseccion = ? AND ca.idcable = ?",
                  {tdb::Value(7.25), tdb::Value(tdb::floatAsDecimal(2.5f)), tdb::Value("cu1")}, nullptr, &changes));
    EXPECT_EQ(changes, 1);
    // A quote inside a bound value is just text.
    ASSERT_TRUE(c.query("SELECT IdSeccion FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ?", {tdb::Value("AL'X")}, rs));
    EXPECT_EQ(rs.recordCount(), 1);
    ASSERT_TRUE(
        c.query("SELECT IdSeccion FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = " + tdb::sqlQuote("AL'X"), rs));
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST(Connection, MissingFileIsAnErrorAndCreatesNothing) {
    TempFolder tmp;
    auto file = tmp.path() / "Proyectos.db";
    for (auto mode : {tdb::OpenMode::ReadOnly, tdb::OpenMode::ReadWrite}) {
        tdb::Connection c;
        tdb::Error err;
        EXPECT_FALSE(c.open(file, mode, &err));
        EXPECT_TRUE(err);
        EXPECT_FALSE(err.text.empty());
        EXPECT_FALSE(c.isOpen());
        EXPECT_FALSE(fs::exists(file));
        tdb::Recordset rs;
        EXPECT_FALSE(c.query("SELECT 1", rs, &err));
    }
}

TEST(Connection, DamagedFileAndBadSqlReportTheDatabaseText) {
    TempFolder tmp;
    auto file = tmp.path() / "Cables.db";
    {
        std::ofstream out(file);
        out << "this is not a database, just some text that fills the header page............................";
    }
    tdb::Connection c;
    tdb::Error err;
    EXPECT_FALSE(c.open(file, tdb::OpenMode::ReadOnly, &err));
    EXPECT_NE(err.text.find("not a database"), std::string::npos) << err.text;

    tdb::Connection ok;
    ASSERT_TRUE(ok.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    err = {};
    EXPECT_FALSE(ok.query("SELECT Nada FROM NoSuchTable", rs, &err));
    EXPECT_NE(err.text.find("NoSuchTable"), std::string::npos) << err.text;
    EXPECT_FALSE(rs.isOpen());
    // Writing through a read-only connection fails instead of changing the file.
    EXPECT_FALSE(ok.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW", {}, &err));
}

// A scan hands each row as it is stored, in place, until told to stop; a
// bad statement or bound value fails with the database's text.
TEST(Connection, AScanReadsEachValueAsStoredAndStopsWhenTold) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadOnlyOneThread));
    struct Read {
        tdb::StorageClass storageClass;
        std::int64_t integer;
        double real;
        std::string bytes;
    };
    std::vector<Read> read;
    const auto keep = [&read](const tdb::Row& row) {
        for (int i = 0; i < 4; ++i) {
            const tdb::Field f = row.field(i);
            read.push_back({f.storageClass, f.integer, f.real, std::string(f.bytes)});
        }
        return true;
    };
    // The fixture's row of 16 mm2: ('AL''X', 'B-C', 16, NULL, 0.1, 1).
    ASSERT_TRUE(c.scan("SELECT IdCable, CorrienteAdm, 7, x'00FF' FROM CORRIENTES_ADMISIBLES_NEW WHERE IdSeccion = ?",
                       {16}, keep));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].storageClass, tdb::StorageClass::Text);
    EXPECT_EQ(read[0].bytes, "AL'X");
    EXPECT_EQ(read[1].storageClass, tdb::StorageClass::Null);
    EXPECT_EQ(read[2].storageClass, tdb::StorageClass::Integer);
    EXPECT_EQ(read[2].integer, 7);
    EXPECT_EQ(read[3].storageClass, tdb::StorageClass::Blob);
    EXPECT_EQ(read[3].bytes, std::string("\x00\xFF", 2));

    // The fixture's smallest section is 1.5 mm2; the scan stops after it.
    int rows = 0;
    ASSERT_TRUE(
        c.scan("SELECT IdSeccion FROM CORRIENTES_ADMISIBLES_NEW ORDER BY IdSeccion", {}, [&rows](const tdb::Row& row) {
            EXPECT_EQ(row.field(0).storageClass, tdb::StorageClass::Real);
            EXPECT_EQ(row.field(0).real, 1.5);
            return ++rows < 1;
        }));
    EXPECT_EQ(rows, 1);

    tdb::Error err;
    EXPECT_FALSE(c.scan("SELECT Nada FROM NoSuchTable", {}, keep, &err));
    EXPECT_NE(err.text.find("NoSuchTable"), std::string::npos) << err.text;
    // The connection reads on after a failed statement.
    rows = 0;
    EXPECT_TRUE(c.scan("SELECT 1", {}, [&rows](const tdb::Row&) { return ++rows > 0; }));
    EXPECT_EQ(rows, 1);
}

// The bytes of a database file open as that database, read only; bytes that
// are no database do not open.
TEST(Connection, AnImageOpensAsTheDatabaseItsBytesHold) {
    TempFolder tmp;
    const fs::path file = makeDb(tmp.path(), kFixture);
    std::ifstream in(file, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tdb::Connection c;
    tdb::Error err;
    ASSERT_TRUE(c.openImage(image, &err)) << err.text;
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("SELECT count(*) AS n FROM CORRIENTES_ADMISIBLES_NEW", rs));
    rs.moveFirst();
    EXPECT_EQ(rs.get("n").toInt64(), 4);  // the fixture's four rows
    EXPECT_FALSE(c.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW", {}, &err));

    const std::string text(8192, 'x');
    tdb::Connection bad;
    EXPECT_FALSE(bad.openImage(text, &err));
    EXPECT_FALSE(bad.isOpen());
}

TEST(Connection, ReaderSeesWritesOfAnotherConnection) {
    TempFolder tmp;
    auto file = makeDb(tmp.path(), kFixture);
    tdb::Connection reader, writer;
    ASSERT_TRUE(reader.open(file, tdb::OpenMode::ReadOnly));
    ASSERT_TRUE(writer.open(file, tdb::OpenMode::ReadWrite));
    const char* q = "SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdSeccion = 4";
    tdb::Recordset rs;
    ASSERT_TRUE(reader.query(q, rs));
    EXPECT_DOUBLE_EQ(rs.get("PrXM").toDouble(), 12.5);
    ASSERT_TRUE(writer.execute("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 99 WHERE IdSeccion = 4"));
    ASSERT_TRUE(reader.query(q, rs));  // same prepared statement, new contents
    EXPECT_DOUBLE_EQ(rs.get("PrXM").toDouble(), 99);
}

namespace {

long long rowsOf(tdb::Connection& c) {
    tdb::Recordset rs;
    EXPECT_TRUE(c.query("SELECT count(*) AS n FROM CORRIENTES_ADMISIBLES_NEW", rs));
    return rs.get("n").toInt64(-1);
}

}  // namespace

// A transaction's changes stay only when it is committed: rolled back on
// request, and when the guard goes out of scope without a commit (an early
// return), whatever kind of transaction it is. The fixture has 4 rows.
TEST(Transaction, KeepsItsChangesOnlyWhenCommitted) {
    enum class End { Commit, Rollback, ScopeLeft };
    struct Case {
        tdb::Transaction::Kind kind;
        End end;
        long long rows;  // after DELETE of the 'CU1' rows (3 of them)
    };
    using K = tdb::Transaction::Kind;
    for (const Case& k :
         {Case{K::Deferred, End::Commit, 1}, Case{K::Immediate, End::Commit, 1}, Case{K::Exclusive, End::Commit, 1},
          Case{K::Immediate, End::Rollback, 4}, Case{K::Deferred, End::ScopeLeft, 4},
          Case{K::Immediate, End::ScopeLeft, 4}, Case{K::Exclusive, End::ScopeLeft, 4}}) {
        SCOPED_TRACE(static_cast<int>(k.kind) * 10 + static_cast<int>(k.end));
        TempFolder tmp;
        tdb::Connection c;
        ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadWrite));
        {
            tdb::Error err;
            tdb::Transaction t(c, k.kind, &err);
            ASSERT_TRUE(t.active()) << err.text;
            ASSERT_TRUE(c.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'cu1'"));
            EXPECT_EQ(rowsOf(c), 1);  // its own changes are seen inside
            if (k.end == End::Commit) {
                EXPECT_TRUE(t.commit(&err)) << err.text;
            } else if (k.end == End::Rollback) {
                EXPECT_TRUE(t.rollback(&err)) << err.text;
            }
            EXPECT_EQ(t.active(), k.end == End::ScopeLeft);
        }
        EXPECT_EQ(rowsOf(c), k.rows);
        // Another connection sees the same file, and can write it: no lock is left.
        tdb::Connection d;
        ASSERT_TRUE(d.open(c.path(), tdb::OpenMode::ReadWrite));
        EXPECT_EQ(rowsOf(d), k.rows);
        EXPECT_TRUE(d.execute("INSERT INTO CORRIENTES_ADMISIBLES_NEW (IdCable) VALUES ('X')"));
    }
}

// Every member of the library's classes is reachable from outside it: a
// connection moved into another object (move construction and assignment)
// keeps its file and statements, and tells the last row it inserted.
TEST(Connection, MovesAndTellsTheLastInsertedRow) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(), kFixture), tdb::OpenMode::ReadWrite));
    const std::uint64_t id = c.id();
    tdb::Connection moved(std::move(c));
    EXPECT_EQ(moved.id(), id);
    EXPECT_FALSE(c.isOpen());  // NOLINT(bugprone-use-after-move): a moved-from connection is closed
    EXPECT_NE(c.id(), id);
    ASSERT_TRUE(moved.execute("INSERT INTO CORRIENTES_ADMISIBLES_NEW (IdCable) VALUES ('Y')"));
    // The fixture's four rows have rowids 1 to 4.
    EXPECT_EQ(moved.lastInsertRowId(), 5);
    tdb::Connection assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.id(), id);
    EXPECT_EQ(assigned.lastInsertRowId(), 5);
    ASSERT_TRUE(assigned.execute("INSERT INTO CORRIENTES_ADMISIBLES_NEW (IdCable) VALUES ('Z')"));
    EXPECT_EQ(assigned.lastInsertRowId(), 6);
    EXPECT_EQ(rowsOf(assigned), 6);
}

TEST(SqlText, NumbersUseAPointAndTheShortestForm) {
    EXPECT_EQ(tdb::sqlNumber(0.7f), "0.7");
    EXPECT_EQ(tdb::sqlNumber(2.5f), "2.5");
    EXPECT_EQ(tdb::sqlNumber(25.0f), "25");
    EXPECT_EQ(tdb::sqlNumber(0.1f), "0.1");
    EXPECT_EQ(tdb::sqlNumber(1.2), "1.2");
    EXPECT_EQ(tdb::sqlNumber(-0.0), "0");
    EXPECT_EQ(tdb::sqlNumber(6300LL), "6300");
    EXPECT_EQ(tdb::floatAsDecimal(0.7f), 0.7);
    EXPECT_EQ(tdb::floatAsDecimal(1.2f), 1.2);
    EXPECT_EQ(tdb::sqlQuote("O'Brien"), "'O''Brien'");
    EXPECT_EQ(tdb::sqlQuote(""), "''");
}

TEST(SqlText, SinglesMatchStoredDecimals) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(),
                              "CREATE TABLE P (Profundidad REAL, F REAL);"
                              "INSERT INTO P VALUES (0.7, 1.0), (1.2, 0.97);"),
                       tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    // The widened single misses the stored 0.7; its decimal text hits it.
    ASSERT_TRUE(c.query("SELECT F FROM P WHERE Profundidad = ?", {tdb::Value(static_cast<double>(0.7f))}, rs));
    EXPECT_EQ(rs.recordCount(), 0);
    ASSERT_TRUE(c.query("SELECT F FROM P WHERE Profundidad = ?", {tdb::Value(tdb::floatAsDecimal(0.7f))}, rs));
    EXPECT_EQ(rs.recordCount(), 1);
    ASSERT_TRUE(c.query("SELECT F FROM P WHERE Profundidad = " + tdb::sqlNumber(1.2f), rs));
    EXPECT_EQ(rs.recordCount(), 1);
}

namespace {

// The test points the program folder elsewhere; afterwards it is the default
// again, the folder of the running executable.
class ProgramFolder : public ::testing::Test {
protected:
    void TearDown() override { tdb::setProgramFolder({}); }
};

}  // namespace

TEST_F(ProgramFolder, LogicalNamesMapToFiles) {
    EXPECT_EQ(tdb::databaseFileName("Cables.mdb"), "Cables.db");
    EXPECT_EQ(tdb::databaseFileName("CABLES.MDB"), "Cables.db");
    EXPECT_EQ(tdb::databaseFileName("Proyectos.mdb"), "Proyectos.db");
    tdb::setProgramFolder("/opt/prog");
    EXPECT_EQ(tdb::databasePath("Proyectos.mdb"), fs::path("/opt/prog/Proyectos.db"));
}

// Names compare without regard to letter case only: accents and the ñ keep
// two names apart. Expected foldings from the Unicode case-folding table.
TEST(Fold, LetterCaseFoldsAwayAccentsStay) {
    struct Caso {
        const char* a;
        const char* b;
        bool iguales;
    };
    const Caso casos[] = {
        {"AÑO", "año", true},
        {"Año", "Ano", false},
        {"AÑO", "ANO", false},
        {"Éxito", "éxito", true},
        {"ÉXITO", "exito", false},
        {"Ñandú Über", "ñANDÚ üBER", true},
        {"Cálculo 1", "CALCULO 1", false},
        {"ŁÓDŹ", "łódź", true},                      // Latin Extended-A pairs
        {"ΣΟΦΊΑ", "σοφία", true},                    // Greek, accented capital
        {"ПРОЕКТ", "проект", true},                  // Cyrillic
        {"Ｔａｂｌｅｒｏ", "ＴＡＢＬＥＲＯ", true},  // full-width
        {"STRASSE", "straße", false},                // simple folding: ß is one letter
        {"Tablero  B", "tablero B", false},
        {"", "", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tdb::foldText(c.a) == tdb::foldText(c.b), c.iguales) << c.a << " / " << c.b;
        EXPECT_EQ(tdb::compareFolded(c.a, c.b) == 0, c.iguales) << c.a << " / " << c.b;
    }
    EXPECT_EQ(tdb::foldText("ÉXITO Ñandú"), "éxito ñandú");
    // Bytes that are no UTF-8 are kept, never dropped or merged.
    EXPECT_EQ(tdb::foldText("A\xff"
                            "B"),
              "a\xff"
              "b");
    EXPECT_EQ(tdb::foldText("\xc3"), "\xc3");
}

TEST(Fold, TheCollationDecidesUniqueNamesAndAlphabeticalOrder) {
    TempFolder tmp;
    tdb::Connection c;
    ASSERT_TRUE(c.open(makeDb(tmp.path(),
                              "CREATE TABLE N (Nombre TEXT COLLATE FOLD);"
                              "CREATE UNIQUE INDEX ix ON N (Nombre COLLATE FOLD);"),
                       tdb::OpenMode::ReadWrite));
    for (const char* n : {"Bosque", "Año", "alamo", "Ano", "Álamo", "Éxito", "zona"})
        EXPECT_TRUE(c.execute("INSERT INTO N VALUES (?)", {n})) << n;
    // Differing only in letter case is the same name.
    tdb::Error err;
    for (const char* n : {"AÑO", "ÁLAMO", "éxito", "BOSQUE"})
        EXPECT_FALSE(c.execute("INSERT INTO N VALUES (?)", {n}, &err)) << n;
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("SELECT Nombre FROM N WHERE Nombre = ?", {"año"}, rs));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.get("Nombre").toString(), "Año");
    ASSERT_TRUE(c.query("SELECT Nombre FROM N WHERE Nombre = ?", {"ANO"}, rs));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.get("Nombre").toString(), "Ano");
    // An accented letter sorts beside its base letter, not after the z.
    ASSERT_TRUE(c.query("SELECT Nombre FROM N ORDER BY Nombre", rs));
    std::vector<std::string> orden;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) orden.push_back(rs.get("Nombre").toString());
    EXPECT_EQ(orden, (std::vector<std::string>{"alamo", "Álamo", "Ano", "Año", "Bosque", "Éxito", "zona"}));
    ASSERT_TRUE(c.query("SELECT Nombre FROM N WHERE fold(Nombre) = fold(?)", {"ÉXITO"}, rs));
    EXPECT_EQ(rs.recordCount(), 1);
}

// Names in the order users read them: accents folded first (an accented
// letter beside its base letter), then letter case folded, each compared
// byte by byte in UTF-8 (so digits by character, the micro sign as the
// Greek mu, a blank before any letter). Sorting by each name's key once
// gives the order that comparing the names two by two gives.
TEST(Fold, KeysMadeOnceSortAsTheNamesCompare) {
    const std::vector<std::string> orden = {
        "",      " ",   "5 mF",  "5 µF",   "5 νF",    "alamo",  "Álamo", "Ano",    "Año",
        "ANO 2", "Anz", "éxito", "obra 1", "Obra 10", "OBRA 9", "Zeta",  "\u200b",
    };
    for (size_t i = 0; i < orden.size(); ++i)
        for (size_t j = 0; j < orden.size(); ++j) {
            const auto porClave = tdb::foldedOrderKey(orden[i]) <=> tdb::foldedOrderKey(orden[j]);
            const int porNombre = tdb::compareFolded(orden[i], orden[j]);
            const int esperado = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(porNombre, esperado) << orden[i] << " / " << orden[j];
            EXPECT_EQ(porClave < 0 ? -1 : (porClave > 0 ? 1 : 0), esperado) << orden[i] << " / " << orden[j];
        }
    // The micro sign and the Greek mu, capital or small, make one key.
    EXPECT_EQ(tdb::foldedOrderKey("5 µF"), tdb::foldedOrderKey("5 ΜF"));
    EXPECT_EQ(tdb::foldedOrderKey("5 µF"), tdb::foldedOrderKey("5 μf"));
}

// Texts longer than the few letters above, which the folds take a block of
// bytes at a time where they can: every letter is folded wherever it falls,
// a tab or line break is kept, and bytes that are no UTF-8 stay.
TEST(Fold, LongTextsFoldLetterByLetter) {
    struct Case {
        std::string text;
        std::string folded;          // foldText, by hand
        std::string accentsDropped;  // the order key's first text, by hand
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 @[`{ abcdefghijklmnopqrstuvwxyz",
         "abcdefghijklmnopqrstuvwxyz 0123456789 @[`{ abcdefghijklmnopqrstuvwxyz",
         "abcdefghijklmnopqrstuvwxyz 0123456789 @[`{ abcdefghijklmnopqrstuvwxyz"},
        // An accent and a letter of another script after the first blocks.
        {"CIRCUITO DE ALUMBRADO EXTERIOR ÑANDÚ Ω SECTOR NORTE", "circuito de alumbrado exterior ñandú ω sector norte",
         "circuito de alumbrado exterior nandu ω sector norte"},
        // A tab inside a block and a CR LF across two, kept by the fold.
        {"Tablero\tGENERAL del sector B\r\nPlanta Baja", "tablero\tgeneral del sector b\r\nplanta baja",
         "tablero general del sector b planta baja"},
        // A byte that is no UTF-8 in the second block.
        {"TABLERO GENERAL DEL\xff SECTOR NORTE", "tablero general del\xff sector norte",
         "tablero general del\xff sector norte"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tdb::foldText(c.text), c.folded) << c.text;
        EXPECT_EQ(tdb::foldedOrderKey(c.text).accentFree, c.accentsDropped) << c.text;
    }
}

// The lists order a name by the line they draw for it: each tab or line
// break a space, a CR LF pair one space (LF CR two), so a stored break sorts
// where the space shown for it does. Only the order: the folded text that
// decides whether two names are one keeps the break, and a name with a break
// and the same name with a space stay two names.
TEST(Fold, ANameIsOrderedByTheLineTheListsShow) {
    const std::string nel = "\u0085", lineSeparator = "\u2028", paragraphSeparator = "\u2029";
    const std::pair<std::string, std::string> asShown[] = {
        {"Obra\tcuatro", "Obra cuatro"},
        {"Obra\ndos", "Obra dos"},
        {"Obra\r\ntres", "Obra tres"},
        {"Obra\n\rtres", "Obra  tres"},
        {"Obra\r\rtres", "Obra  tres"},
        {"Obra\vocho\f", "Obra ocho "},
        {"Obra" + nel + "seis", "Obra seis"},
        {"Obra" + lineSeparator + "cinco", "Obra cinco"},
        {"OBRA" + paragraphSeparator + "\u00c1lamo", "obra \u00e1lamo"},
        {"\r\nAlimentador principal del tablero\tgeneral", " alimentador principal del tablero general"},
    };
    for (const auto& [stored, shown] : asShown) {
        EXPECT_EQ(tdb::foldedOrderKey(stored), tdb::foldedOrderKey(shown)) << stored;
        EXPECT_NE(tdb::foldText(stored), tdb::foldText(shown)) << stored;
        EXPECT_NE(tdb::compareFolded(stored, shown), 0) << stored;
    }
    // Sorted by their keys, as shown: "Obra Álamo", "Obra cinco", "Obra
    // cuatro", "Obra dos", "Obra normal", "Obra seis", "Obra tres".
    std::vector<std::string> names = {"Obra" + lineSeparator + "cinco",
                                      "Obra normal",
                                      "Obra\r\ntres",
                                      "Obra\tcuatro",
                                      "Obra\ndos",
                                      "Obra" + nel + "seis",
                                      "Obra\f\u00c1lamo"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return tdb::foldedOrderKey(a) < tdb::foldedOrderKey(b);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Obra\f\u00c1lamo", "Obra" + lineSeparator + "cinco", "Obra\tcuatro",
                                               "Obra\ndos", "Obra normal", "Obra" + nel + "seis", "Obra\r\ntres"}));
}

// --- a file locked by another connection ---------------------------------------

namespace {

// A file whose lock another connection takes: an exclusive transaction keeps
// readers out as well as writers, an immediate one only other writers.
struct Bloqueo {
    TempFolder tmp;
    fs::path file = makeDb(tmp.path(), kFixture);
    tdb::Connection otro;
    std::optional<tdb::Transaction> transaccion;
    Bloqueo() { EXPECT_TRUE(otro.open(file, tdb::OpenMode::ReadWrite)); }
    void tomar(tdb::Transaction::Kind kind) {
        transaccion.emplace(otro, kind);
        EXPECT_TRUE(transaccion->active());
        EXPECT_TRUE(otro.execute("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 1"));
    }
};

// Every test starts and ends as a new process does: no user action counted,
// the default wait.
class Busy : public ::testing::Test {
protected:
    void SetUp() override { tdb::resetBusyWaits(); }
    void TearDown() override { tdb::resetBusyWaits(); }
};

}  // namespace

TEST_F(Busy, WithoutUserActionsEveryStatementWaitsOnItsOwn) {
    tdb::setBusyWait(std::chrono::milliseconds(60));
    Bloqueo b;
    tdb::Connection c;
    ASSERT_TRUE(c.open(b.file, tdb::OpenMode::ReadWrite));
    b.tomar(tdb::Transaction::Kind::Exclusive);
    tdb::Recordset rs;
    tdb::Error err;
    EXPECT_FALSE(c.query("SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW", rs, &err));
    EXPECT_FALSE(c.query("SELECT IdCable FROM CORRIENTES_ADMISIBLES_NEW", rs, &err));
    EXPECT_TRUE(err.busy()) << err.text;
    EXPECT_EQ(tdb::busyWaitsStarted(), 2);
}

TEST_F(Busy, OneUserActionWaitsOnceWhateverItsStatements) {
    tdb::setBusyWait(std::chrono::milliseconds(100));
    Bloqueo b;
    tdb::Connection c, d;
    ASSERT_TRUE(c.open(b.file, tdb::OpenMode::ReadWrite));
    ASSERT_TRUE(d.open(b.file, tdb::OpenMode::ReadWrite));
    b.tomar(tdb::Transaction::Kind::Exclusive);
    tdb::startUserAction();
    tdb::Recordset rs;
    tdb::Error err;
    EXPECT_FALSE(c.query("SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW", rs, &err));
    EXPECT_FALSE(c.query("SELECT IdCable FROM CORRIENTES_ADMISIBLES_NEW", rs, &err));
    EXPECT_FALSE(d.execute("UPDATE CORRIENTES_ADMISIBLES_NEW SET PrXM = 2", {}, &err));
    EXPECT_TRUE(err.busy()) << err.text;
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);

    // The next action may wait again; once the lock has gone, statements run.
    tdb::startUserAction();
    EXPECT_EQ(tdb::busyWaitsStarted(), 0);
    ASSERT_TRUE(b.transaccion->rollback());
    ASSERT_TRUE(c.query("SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdSeccion = 4", rs, &err)) << err.text;
    EXPECT_DOUBLE_EQ(rs.get("PrXM").toDouble(), 12.5);  // the other connection's change was rolled back
    EXPECT_EQ(tdb::busyWaitsStarted(), 0);
}

TEST_F(Busy, AWriterWaitsForAnotherWritersTransactionReadersDoNot) {
    tdb::setBusyWait(std::chrono::milliseconds(100));
    Bloqueo b;
    tdb::Connection c;
    ASSERT_TRUE(c.open(b.file, tdb::OpenMode::ReadWrite));
    b.tomar(tdb::Transaction::Kind::Immediate);
    tdb::startUserAction();
    tdb::Recordset rs;
    tdb::Error err;
    ASSERT_TRUE(c.query("SELECT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdSeccion = 4", rs, &err));
    EXPECT_DOUBLE_EQ(rs.get("PrXM").toDouble(), 12.5);  // the committed value
    EXPECT_EQ(tdb::busyWaitsStarted(), 0);
    EXPECT_FALSE(tdb::Transaction(c, tdb::Transaction::Kind::Immediate, &err).active());
    EXPECT_TRUE(err.busy()) << err.text;
    EXPECT_FALSE(c.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW", {}, &err));
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);
}

// A commit that cannot be done leaves the transaction open, and the guard
// rolls it back as it goes: nothing half written. A guard that never began
// commits nothing.
TEST_F(Busy, ACommitThatFailsIsRolledBackByTheGuard) {
    TempFolder tmp;
    const fs::path file = makeDb(tmp.path(), kFixture);
    tdb::setBusyWait(std::chrono::milliseconds(50));
    tdb::Connection c, lector;
    ASSERT_TRUE(c.open(file, tdb::OpenMode::ReadWrite));
    ASSERT_TRUE(lector.open(file, tdb::OpenMode::ReadOnly));
    {
        tdb::Transaction t(c);
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(c.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW"));
        // A reader in the middle of its own transaction keeps the file's
        // shared lock: the commit cannot write the file.
        tdb::Transaction lectura(lector, tdb::Transaction::Kind::Deferred);
        ASSERT_EQ(rowsOf(lector), 4);
        tdb::Error err;
        EXPECT_FALSE(t.commit(&err));
        EXPECT_TRUE(err.busy()) << err.text;
        EXPECT_TRUE(t.active());
    }
    EXPECT_EQ(rowsOf(c), 4);
    EXPECT_EQ(rowsOf(lector), 4);

    tdb::Connection cerrada;
    tdb::Error err;
    tdb::Transaction nunca(cerrada, tdb::Transaction::Kind::Immediate, &err);
    EXPECT_FALSE(nunca.active());
    EXPECT_FALSE(nunca.commit(&err));
    EXPECT_TRUE(nunca.rollback());
}

// A rollback that fails leaves the transaction open and the guard active:
// the changes are still undone, by a later rollback() or by the guard as it
// goes, and the connection can begin its next transaction. The fixture has
// 4 rows, 3 of them of cable 'CU1'.
TEST(Transaction, ARollbackThatFailsLeavesItOpenToUndoLater) {
    enum class Then { RollBackAgain, LeaveScope };
    for (Then then : {Then::RollBackAgain, Then::LeaveScope}) {
        SCOPED_TRACE(then == Then::RollBackAgain ? "rolled back again" : "scope left");
        TempFolder tmp;
        const fs::path file = makeDb(tmp.path(), kFixture);
        tdb::Connection otra;
        ASSERT_TRUE(otra.open(file, tdb::OpenMode::ReadOnly));
        std::optional<tdb::testing::RefusedRollback> refused(std::in_place);
        tdb::Connection c;
        ASSERT_TRUE(c.open(file, tdb::OpenMode::ReadWrite));
        {
            tdb::Transaction t(c);
            ASSERT_TRUE(t.active());
            ASSERT_TRUE(c.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'CU1'"));
            tdb::Error err;
            EXPECT_FALSE(t.rollback(&err));
            EXPECT_TRUE(err) << "a failed rollback says why";
            EXPECT_TRUE(t.active());
            EXPECT_EQ(rowsOf(c), 1);     // the changes are still there, inside the transaction
            EXPECT_EQ(rowsOf(otra), 4);  // and still not committed
            refused.reset();
            if (then == Then::RollBackAgain) {
                EXPECT_TRUE(t.rollback(&err)) << err.text;
                EXPECT_FALSE(t.active());
            }
        }
        EXPECT_EQ(rowsOf(c), 4);
        // Nothing is left open: a new transaction begins and commits.
        tdb::Error err;
        tdb::Transaction next(c, tdb::Transaction::Kind::Immediate, &err);
        ASSERT_TRUE(next.active()) << err.text;
        EXPECT_TRUE(c.execute("DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'AL''X'"));
        EXPECT_TRUE(next.commit(&err)) << err.text;
        EXPECT_EQ(rowsOf(otra), 3);
    }
}
