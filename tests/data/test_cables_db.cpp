// Checks the shipped Cables.db (built from data/cables/) against what the
// screens send and what every reachable calculation number needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Database.h"
#include "ReferenceCsv.h"

#ifndef TARVIX_CABLES_DB
// TARVIX_PROGRAM_DIR must be a string literal, because the path is formed by joining two adjacent
// literals. A build that defines TARVIX_CABLES_DB itself replaces the whole path and then does not
// need TARVIX_PROGRAM_DIR.
#define TARVIX_CABLES_DB TARVIX_PROGRAM_DIR "/Cables.db"
#endif

namespace {

using tdb::Params;
using tdb::Recordset;
using tdb::Value;

// Bound as supply codes in the route test and in the short-circuit test, and accepted by the code
// check in CatalogueIsConsistent. A new supply has to be added in both places.
const std::vector<std::string> kSupplies = {"CA2C", "CA3C", "CA4C", "CC2C"};

// Fixture that holds one read-only connection for a whole suite. The helpers build on each other:
// q() runs the SQL, column() and scalar() reduce its rows, and count() is scalar() with a fallback
// of 0. The tests only read, so they do not depend on the order in which they run.
class CablesDb : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // GoogleTest calls this once per suite, so it runs again for the derived CablesDbRoutes.
        // Both suites use the same static db_, which works because the teardown of one suite runs
        // before the setup of the next.
        db_ = new tdb::Connection();
        tdb::Error err;
        // A fatal assertion here only returns from this function. The message carries the error
        // text of the connection, which tells a missing file from an unreadable one.
        ASSERT_TRUE(db_->open(TARVIX_CABLES_DB, tdb::OpenMode::ReadOnly, &err)) << err.text;
    }
    static void TearDownTestSuite() {
        delete db_;
        // Reset so that the next suite starts from a null pointer and not from a deleted
        // connection.
        db_ = nullptr;
    }

    // Runs a query (Jet dialect allowed) and returns its rows.
    static Recordset q(const std::string& sql, const Params& p = {}) {
        // A failing statement is recorded as a non-fatal failure with its SQL, and the test goes
        // on with whatever rs holds. Callers that index into the rows therefore check the row
        // count first.
        Recordset rs;
        tdb::Error err;
        EXPECT_TRUE(db_->query(sql, p, rs, &err)) << sql << "\n" << err.text;
        return rs;
    }
    // Takes the first column of each row as text and keeps the order of the query. Callers that
    // compare whole lists or pick the first element need an ORDER BY in their SQL.
    static std::vector<std::string> column(const std::string& sql, const Params& p = {}) {
        std::vector<std::string> out;
        Recordset rs = q(sql, p);
        for (const auto& row : rs.rows()) out.push_back(row.at(0).toString());
        return out;
    }
    // Returns the fallback both when there is no row and when the value is NULL. The default of -1
    // lies outside the figures tested here, so a missing row fails a comparison with 24 and also
    // one with a stored factor of 0.
    static double scalar(const std::string& sql, const Params& p = {}, double fallback = -1) {
        Recordset rs = q(sql, p);
        // The test for no rows has to come first, since the second half indexes row 0.
        if (rs.rows().empty() || rs.rows()[0].at(0).isNull()) return fallback;
        return rs.rows()[0][0].toDouble();
    }
    // The value passes through a double, which is exact for whole numbers far above the size of
    // these tables.
    static long count(const std::string& sql, const Params& p = {}) { return static_cast<long>(scalar(sql, p, 0)); }

    // Static because the suite-level setup and the static helpers use it without a fixture object.
    // A derived fixture shares this same pointer.
    static tdb::Connection* db_;
};
tdb::Connection* CablesDb::db_ = nullptr;

// --- routes of both wizards -------------------------------

struct Route {
    // Kept without its prefix: listed() puts "B-" or "M-" in front, while circuit() compares the
    // bare letter with the last character of the stored code.
    std::string letter;             // utilisation letter
    std::vector<std::string> inst;  // installation codes that reach it
    // The calculation number without its dot: 41 stands for 4.1, 414 for 4.14 and 211 for 21.1.
    // The grouping queries further down use the dotted text instead.
    int calc;                       // TipoCalculo
    // Chooses the "M-" prefix, the minimum cable voltage, the supplies that may be empty, and
    // whether the neutral checks run.
    bool mv;
};

// A letter alone does not identify a route: A leads to 4.6 in low voltage and to 21.1 in medium
// voltage. The two uses of a letter have no installation code in common, and circuit() relies on
// this because it filters by installation and bare letter.
const std::vector<Route> kRoutes = {
    {"K", {"IA"}, 41, false},       {"M", {"IA"}, 43, false},       {"I", {"IE", "II"}, 44, false},
    {"H", {"IE", "II"}, 45, false}, {"A", {"II", "IO"}, 46, false}, {"B", {"II", "IO", "IP"}, 47, false},
    {"C", {"II", "IO"}, 49, false}, {"E", {"II", "IO"}, 49, false}, {"J", {"IM"}, 414, false},
    {"A", {"IA"}, 211, true},       {"B", {"IA"}, 212, true},       {"C", {"IA"}, 213, true},
    {"D", {"IA"}, 214, true},       {"E", {"IE"}, 215, true},       {"F", {"IE"}, 216, true},
};

// Supplies that offer no cable on a route, by design (data/cables/README.md:
// IEC 60502-2 tabulates no two-loaded figure).
bool expectedEmpty(const Route& r, const std::string& supply) {
    // Medium voltage has cables for CA3C alone. The route test requires the other three listings
    // to be empty and does not just skip them, so a cable added there by mistake is reported.
    if (r.mv) return supply != "CA3C";
    return false;
}

// True for 4.1, 4.4 to 4.7 and 4.9. It is false for 4.3, 4.14 and the medium-voltage calculations,
// so 43 and 414 return false while 45 returns true.
bool regulatoryMinimum(int calc) {
    return calc == 41 || (calc >= 44 && calc <= 47) || calc == 49;
}

// Circuit rows as the engine's filter reads them (the common row filter).
struct Row {
    // The section is converted at once because it serves as sort order and lookup key. The other
    // columns stay as Value so that a NULL can be told from a stored zero.
    double sec;
    Value cur, res, reac, drop, neutro, price;
};

}  // namespace

// Adds the two lookups that the route test compares: listed() gives the cables a screen can offer,
// and circuit() gives the rows a calculation would then read for one of them.
class CablesDbRoutes : public CablesDb {
protected:
    static std::vector<Row> circuit(const std::string& cable, const std::string& inst, const std::string& supply,
                                    const std::string& letter) {
        // Stays empty when nothing matches, and the caller reports that as a failure.
        std::vector<Row> out;
        // The capacity statement with the columns the voltage-drop walk reads.
        Recordset rs =
            q("SELECT IdSeccion, CorrienteAdm, Resistencia, Reactancia, CaidaTension, Neutro, PrXM "
              "FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdInstalacion = ? AND "
              "IdAlimentacion = ? AND RIGHT(IdUtilizacion,1) = ? AND IdFormaAgr = 0 ORDER BY IdSeccion",
              {cable, inst, supply, letter});
        // The braces fill Row by position, so the SELECT list and the fields of Row must keep the
        // same order. Swapping two columns would still compile and would check the wrong values.
        for (const auto& v : rs.rows()) out.push_back({v[0].toDouble(), v[1], v[2], v[3], v[4], v[5], v[6]});
        return out;
    }
    // The cables a cable-choice screen offers for a route and supply: the
    // simplified listing, and for LV the complete listing without the class
    // filter (a superset of what any class choice offers), per installation.
    static std::set<std::string> listed(const Route& r, const std::string& supply) {
        // A set, because the simplified and the complete listing overlap and the same cable can
        // turn up under several installations.
        std::set<std::string> out;
        // For example "B-K" for the low-voltage letter K and "M-A" for the medium-voltage letter
        // A.
        const std::string ut = (r.mv ? "M-" : "B-") + r.letter;
        // Simplified LV and MV listing.
        for (auto& c : column("SELECT cab.cable_id FROM cables cab, cable_alimentacion ca, cable_grupos cg, "
                              "cable_utilizacion cu, alimentaciones_por_utilizaciones axu "
                              "WHERE cab.cable_id = ca.cable_id AND cab.grupo_id = cg.grupo_id "
                              "AND cab.cable_id = cu.cable_id AND axu.alimentacion_id = ca.alimentacion_id "
                              "AND axu.utilizacion_id = cu.utilizacion_id AND ca.alimentacion_id = ? "
                              "AND cu.utilizacion_id = ?",
                              {supply, ut}))
            out.insert(c);
        // Medium-voltage routes end with the simplified listing above. Only low-voltage routes add
        // the complete one.
        if (!r.mv) {
            // Complete LV listing without the six class filters, per installation.
            for (const auto& inst : r.inst) {
                // The IP variant leaves out cable_utilizacion, so it returns each cable that has
                // IP rows and the supply, whatever its utilisation. The other installations also
                // require the utilisation code.
                std::string sql =
                    inst == "IP"
                        ? "SELECT DISTINCT cab.cable_id FROM cables cab, cable_grupos cg, CORRIENTES_ADMISIBLES_NEW "
                          "can, "
                          "cable_alimentacion cal WHERE cab.grupo_id = cg.grupo_id AND can.idcable = cab.cable_id "
                          "AND can.idinstalacion = ? AND cal.cable_id = cab.cable_id AND cal.alimentacion_id = ?"
                        : "SELECT DISTINCT cab.cable_id FROM cables cab, cable_grupos cg, CORRIENTES_ADMISIBLES_NEW "
                          "can, "
                          "cable_alimentacion cal, cable_utilizacion cu WHERE cab.grupo_id = cg.grupo_id "
                          "AND can.idcable = cab.cable_id AND can.idinstalacion = ? AND cal.cable_id = cab.cable_id "
                          "AND cal.alimentacion_id = ? AND cu.cable_id = cab.cable_id AND cu.utilizacion_id = ?";
                // Letter E is reached from C through the grouping dialog: listed as C.
                const std::string ut2 = "B-" + std::string(r.letter == "E" ? "C" : r.letter);
                // The list must match the number of placeholders of the statement chosen above:
                // two for IP, three otherwise.
                const Params p = inst == "IP" ? Params{inst, supply} : Params{inst, supply, ut2};
                for (auto& c : column(sql, p)) out.insert(c);
            }
        }
        // The nested call passes letter C, so it cannot recurse again. It brings in the cables
        // that the simplified listing shows under B-C, which the query for B-E alone would miss.
        if (r.letter == "E" && !r.mv) {
            // The tray listing uses C; the dialog may switch to E.
            for (auto& c : listed(Route{"C", r.inst, 49, false}, supply)) out.insert(c);
        }
        return out;
    }
};

// Walks route, supply, cable and installation in that order. For each offered cable it checks the
// master data and the short-circuit factor, then reads the circuit rows and checks them one by one
// and as a series. Most checks are non-fatal, so one run reports many gaps at once.
TEST_F(CablesDbRoutes, EveryOfferedCableHasTheRowsItsCalculationNeeds) {
    // Counts the circuits actually read. The check at the end stops the test from passing just
    // because the listings came back nearly empty.
    long circuits = 0;
    for (const auto& r : kRoutes) {
        bool anySupply = false;
        for (const auto& supply : kSupplies) {
            // Also evaluated for supplies that should offer nothing, since the emptiness itself is
            // checked.
            auto cables = listed(r, supply);
            if (expectedEmpty(r, supply)) {
                EXPECT_TRUE(cables.empty()) << r.letter << " " << supply;
                continue;
            }
            EXPECT_FALSE(cables.empty()) << "no cable for route " << (r.mv ? "M-" : "B-") << r.letter << " " << supply;
            // Summed up over the supplies of one route, so that a route without a single cable
            // gets its own message after the inner loop.
            anySupply = anySupply || !cables.empty();
            for (const auto& cable : cables) {
                // Adds cable, supply and letter to each failure in this pass of the loop, which is
                // why many messages below print only the section.
                SCOPED_TRACE(cable + " " + supply + " " + r.letter);
                Recordset c =
                    q("SELECT Cable_Polos, Cable_Tension, Conductor_Id, B.Aislacion_Id "
                      "FROM CABLES A INNER JOIN CABLE_GRUPOS B ON A.Grupo_Id = B.Grupo_Id "
                      "WHERE A.Cable_Id = ?",
                      {cable});
                // The inner join drops a cable whose family is missing, so the count falls to 0 in
                // that case too. The assertion is fatal because the reads below need a record.
                ASSERT_EQ(c.recordCount(), 1) << "cable or family missing";
                c.moveFirst();
                // Kept for the neutral checks below, which treat four-pole cables more strictly.
                const long polos = c.get("Cable_Polos").toInt64();
                EXPECT_GE(polos, 1);
                EXPECT_LE(polos, 4);
                // The limit depends on the route: at least 2300 for medium voltage and 380 for low
                // voltage.
                EXPECT_GE(c.get("Cable_Tension").toDouble(), r.mv ? 2300 : 380);
                EXPECT_FALSE(c.get("Aislacion_Id").isNull());
                // k of the adiabatic withstand: a whole number, not 0.
                double k = scalar(
                    "SELECT C.Factor_K FROM (CABLES A INNER JOIN CABLE_GRUPOS B ON A.Grupo_Id = "
                    "B.Grupo_Id) INNER JOIN FACTOR_CORTO_CIRCUITO C ON (A.Conductor_Id = "
                    "C.Conductor_Id) AND (B.Aislacion_Id = C.Aislacion_Id) WHERE A.Cable_Id = ?",
                    {cable});
                // scalar() returns -1 when no factor row joins the conductor with the insulation,
                // so this catches a missing pair as well as a zero.
                EXPECT_GT(k, 0);
                // A value such as 115 equals its floor and passes; 114.5 would not.
                EXPECT_EQ(k, std::floor(k));
                for (const auto& inst : r.inst) {
                    if (inst == "IP" && r.letter != "B") continue;
                    auto rows = circuit(cable, inst, supply, r.letter);
                    ++circuits;
                    // The failure is recorded and the next installation is still checked. Going on
                    // with no rows would also dereference the end of an empty set at the check of
                    // the largest section.
                    if (rows.empty()) {
                        ADD_FAILURE() << "no rows for " << inst;
                        continue;
                    }
                    // Collects the sections of this circuit. The checks that ask whether a certain
                    // section exists need the complete set, so they run after the loop.
                    std::set<double> secs;
                    // Both start at 0 so that the first row has a valid predecessor. They are
                    // declared per installation, because capacities of different installations do
                    // not form one series.
                    double prevCur = 0, prevNeutro = 0;
                    for (const auto& row : rows) {
                        secs.insert(row.sec);
                        EXPECT_GT(row.sec, 0);
                        // NULL is tested apart from the value so that the report shows whether the
                        // resistance is missing or not positive.
                        EXPECT_FALSE(row.res.isNull()) << row.sec;
                        EXPECT_GT(row.res.toDouble(), 0) << row.sec;
                        EXPECT_GT(row.cur.toDouble(), 0) << row.sec;
                        // Relies on circuit() ordering by section. Equal neighbours are accepted;
                        // only a drop fails.
                        EXPECT_GE(row.cur.toDouble(), prevCur) << "capacity decreases at " << row.sec;
                        prevCur = row.cur.toDouble();
                        EXPECT_FALSE(row.reac.isNull()) << row.sec;
                        // A missing price is allowed. A price that is present must stay below
                        // 10000.
                        if (!row.price.isNull()) {
                            EXPECT_LT(row.price.toDouble(), 10000.0);
                        }
                        if (!r.mv) {
                            EXPECT_FALSE(row.neutro.isNull()) << row.sec;  // efficiency reads it
                            if ((r.calc == 46 || r.calc == 42) && supply != "CC2C") {
                                EXPECT_GT(row.drop.toDouble(), 0) << row.sec;
                            }
                            // With this supply each row needs a neutral above 0. For four-pole
                            // cables outside 4.1 the neutral may also not shrink as the section
                            // grows.
                            if (supply == "CA4C") {
                                EXPECT_GT(row.neutro.toDouble(), 0) << row.sec;
                                if (polos == 4 && r.calc != 41) {
                                    EXPECT_GE(row.neutro.toDouble(), prevNeutro) << row.sec;
                                    // Updated only inside this branch, so the comparison runs over
                                    // the four-pole rows of one circuit.
                                    prevNeutro = row.neutro.toDouble();
                                }
                            }
                        }
                    }
                    // Each neutral must itself be a section of the same circuit. The lookup is an
                    // exact comparison of doubles, so a neutral of 25 needs a row whose section is
                    // stored as 25.
                    if (!r.mv && supply == "CA4C" && polos == 4 && r.calc != 41) {
                        for (const auto& row : rows) {
                            EXPECT_TRUE(secs.count(row.neutro.toDouble()))
                                << "neutral " << row.neutro.toDouble() << " of " << row.sec << " is no section";
                        }
                    }
                    // Only the presence of the 50 mm2 row is required here, and only for the CA4C
                    // supply.
                    if (r.calc == 41 && supply == "CA4C") {
                        EXPECT_TRUE(secs.count(50.0)) << "4.1 needs section 50";
                    }
                    // For these two codes the neutral must be at least as large as the phase
                    // section in each row. LiteralCodesOfTheParts checks separately that both
                    // codes have such rows.
                    if (r.calc == 43 && supply == "CA4C" && (cable == "AMDA4A" || cable == "AMDA4C")) {
                        for (const auto& row : rows) {
                            EXPECT_GE(row.neutro.toDouble(), row.sec);
                        }
                    }
                    // The last element of the ordered set is the largest section. Smaller ones
                    // such as 2.5 may exist, as long as the circuit also reaches 4 mm2.
                    if (regulatoryMinimum(r.calc)) {
                        EXPECT_GE(*secs.rbegin(), 4.0) << "no section >= 4 mm2";
                    }
                }
            }
        }
        // In medium voltage only CA3C can set the flag, so there this comes down to whether that
        // one supply has cables.
        EXPECT_TRUE(anySupply) << "route " << r.letter << " offers nothing";
    }
    EXPECT_GT(circuits, 300);
}

// Reads the whole capacity table in one ordered pass and compares neighbouring rows. Unlike the
// route test it does not depend on the listings, so it also covers rows that no listing leads to.
TEST_F(CablesDb, CapacitySeriesAreNonDecreasingInSection) {
    Recordset rs =
        q("SELECT IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion, CorrienteAdm "
          "FROM CORRIENTES_ADMISIBLES_NEW ORDER BY IdCable, IdInstalacion, IdAlimentacion, "
          "IdUtilizacion, IdFormaAgr, IdSeccion");
    // Fatal, because an almost empty table would let the loop below pass without checking much.
    ASSERT_GT(rs.recordCount(), 1000);
    std::string prevKey;
    double prev = 0;
    for (const auto& v : rs.rows()) {
        // The key holds the five columns that identify a series, without the section. The
        // separator keeps two different combinations from running together into the same text.
        std::string key = v[0].toString() + "|" + v[1].toString() + "|" + v[2].toString() + "|" + v[3].toString() +
                          "|" + v[4].toString();
        double cur = v[6].toDouble();
        EXPECT_GT(cur, 0) << key << " " << v[5].toString();
        // Compares only within a series. Capacities 24, 24, 32 pass and 24, 23 fails, while a
        // lower value right after a change of key simply starts the next series.
        if (key == prevKey) {
            EXPECT_GE(cur, prev) << key << " at " << v[5].toString();
        }
        // Must follow the comparison; set earlier, the key would match itself and the first row of
        // a series would be compared with the last row of the previous one.
        prevKey = key;
        prev = cur;
    }
}

// Most queries here count offending rows, so the expected result is 0 and a failure shows how many
// rows break the rule.
TEST_F(CablesDb, CatalogueIsConsistent) {
    // Referential integrity and one price per (cable, section).
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable NOT IN (SELECT Cable_Id FROM CABLES)"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CABLES WHERE Grupo_Id NOT IN (SELECT Grupo_Id FROM CABLE_GRUPOS)"), 0);
    // Tables that refer to a cable by its code. Each code in them must exist in CABLES.
    for (const char* t : {"cable_alimentacion", "cable_utilizacion", "capacidadpersonas", "evacuacion",
                          "naturalezamateriales", "materialesconstruccion", "proyectoedificios", "presenciaagua"}) {
        // rfind with position 0 works as a test for the prefix: cable_utilizacion has the column
        // cable_id, while evacuacion has idcable.
        std::string col = std::string(t).rfind("cable_", 0) == 0 ? "cable_id" : "idcable";
        // The table and column names are joined into the text because SQL parameters can stand
        // only for values, not for names.
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM " + std::string(t) + " WHERE " + col + " NOT IN (SELECT Cable_Id FROM CABLES)"),
            0)
            << t;
    }
    // COUNT(DISTINCT) ignores NULL, so IFNULL turns a missing price into -1 first. A section
    // priced at 12.5 in one row and NULL in another then counts as two prices and is reported;
    // without it the pair would count as one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT IdCable, IdSeccion FROM CORRIENTES_ADMISIBLES_NEW "
                    "GROUP BY IdCable, IdSeccion HAVING COUNT(DISTINCT IFNULL(PrXM, -1)) > 1)"),
              0);
    // The circuit filters ask for IdFormaAgr = 0, so a row with another value would exist in the
    // table and not be found by them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CORRIENTES_ADMISIBLES_NEW WHERE IdFormaAgr <> 0"), 0);
    // Codes in upper case as the program sends them; no quote or path separator in cable codes.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CORRIENTES_ADMISIBLES_NEW WHERE IdInstalacion NOT IN "
                    "('IA','IE','II','IM','IO','IP') COLLATE BINARY OR IdAlimentacion NOT IN "
                    "('CA2C','CA3C','CA4C','CC2C') COLLATE BINARY OR substr(IdUtilizacion,-1) <> "
                    "upper(substr(IdUtilizacion,-1))"),
              0);
    // The doubled apostrophe is the SQL form of a single one, and the pair of backslashes in the
    // C++ literal reaches SQL as one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CABLES WHERE Cable_Id LIKE '%''%' OR Cable_Id LIKE '%/%' "
                    "OR Cable_Id LIKE '%\\%' ESCAPE '|'"),
              0);
    // Every grouping code offered also exists (the slot query is an inner join).
    EXPECT_EQ(count("SELECT COUNT(*) FROM AgrupamientosXCalculo WHERE IDAgrupamiento NOT IN "
                    "(SELECT IDAgrupamiento FROM Agrupamientos_NEW)"),
              0);
}

TEST_F(CablesDb, LiteralCodesOfTheParts) {
    // Codes that the engine and the screens test literally.
    for (const char* c : {"AMDA4A", "AMDA4C"}) {
        // scalar() gives -1 for an unknown code, so this proves that the cable exists as well as
        // that it has four poles.
        EXPECT_EQ(scalar("SELECT Cable_Polos FROM CABLES WHERE Cable_Id = ?", {c}), 4) << c;
        // Asks for at least one row with a neutral not below the phase section. A NULL neutral
        // makes the comparison unknown and is not counted.
        EXPECT_GT(count("SELECT COUNT(*) FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdInstalacion = 'IA' "
                        "AND IdAlimentacion = 'CA4C' AND RIGHT(IdUtilizacion,1) = 'M' AND Neutro >= IdSeccion",
                        {c}),
                  0)
            << c;
    }
    EXPECT_GT(count("SELECT COUNT(*) FROM CABLES WHERE Grupo_Id = 'PRE'"), 0);
    // Both conditions must hold for the same cable: a family description starting with "pree" in
    // any letter case, and a cable code starting with PEE.
    EXPECT_GT(count("SELECT COUNT(*) FROM CABLES A JOIN CABLE_GRUPOS B ON A.Grupo_Id = B.Grupo_Id "
                    "WHERE lower(substr(B.grupo_descripcion,1,4)) = 'pree' AND A.Cable_Id LIKE 'PEE%'"),
              0);
    // The binary collation makes the comparison exact in letter case, so a code stored as "vnl"
    // would not satisfy "VNL".
    for (const char* p : {"VNL", "NMB", "GMX", "HDK", "KLD", "AMD"})
        EXPECT_GT(count("SELECT COUNT(*) FROM CABLES WHERE substr(Cable_Id,1,3) = ? COLLATE BINARY", {p}), 0) << p;
    // MV categories: I (advice fires on "CI"/"AI") and II ("CII"/"AII", labelled Cat2).
    for (const char* e : {"CI", "AI"})
        EXPECT_GT(count("SELECT COUNT(*) FROM CABLES WHERE substr(Cable_Id,-2) = ? COLLATE BINARY", {e}), 0) << e;
    // The two groups do not overlap. A code ending in CII has "II" as its last two letters, so it
    // is not counted by the queries for "CI" and "AI" above.
    for (const char* e : {"CII", "AII"})
        EXPECT_GT(count("SELECT COUNT(*) FROM CABLES WHERE substr(Cable_Id,-3) = ? COLLATE BINARY", {e}), 0) << e;
    // No LV code ends in I (it would be labelled Cat1).
    EXPECT_EQ(count("SELECT COUNT(*) FROM CABLES WHERE Cable_Tension <= 1000 AND upper(substr(Cable_Id,-1)) = 'I'"), 0);
}

// Loops over the values the screens can send and looks each combination up in its factor table.
// Insulations and installations are read from the catalogue, so a new cable family widens the
// check without a change here.
TEST_F(CablesDb, EveryKeyValueAScreenSendsHasItsFactorRow) {
    // Exactly one row is required, so a duplicate fails just like a missing row.
    auto has = [&](const std::string& sql, const Params& p) { return count(sql, p) == 1; };
    // Ambient, by installation and the insulation of every cable that has
    // rows there: LV 10..80; IA up to 95 (calculation 21.1 adds 15).
    const Recordset pares =
        q("SELECT DISTINCT A.IdInstalacion, B.Aislacion_Id FROM CORRIENTES_ADMISIBLES_NEW A JOIN CABLES C ON "
          "A.IdCable = C.Cable_Id JOIN CABLE_GRUPOS B ON C.Grupo_Id = B.Grupo_Id WHERE A.IdInstalacion <> 'IE'");
    // Gathers the installations met in the loop, to be compared with the expected set afterwards.
    std::set<std::string> instalaciones;
    for (const auto& v : pares.rows()) {
        const std::string inst = v[0].toString(), aislacion = v[1].toString();
        instalaciones.insert(inst);
        // Steps of 5 give 15 temperatures from 10 to 80 and 18 from 10 to 95 for IA.
        for (int t = 10; t <= (inst == "IA" ? 95 : 80); t += 5)
            EXPECT_TRUE(
                has("SELECT COUNT(*) FROM CORRECCION_POR_TEMPERATURA WHERE Instalacion_Id = ? AND "
                    "Aislacion = ? AND Temperatura = ?",
                    {inst, aislacion, t}))
                << inst << " " << aislacion << " " << t;
    }
    // An installation without cables would contribute no pair, and its temperatures would go
    // unchecked with no message. Comparing the whole set exposes that, and also an unexpected new
    // code.
    EXPECT_EQ(instalaciones, (std::set<std::string>{"IA", "II", "IM", "IO", "IP"}));
    // Both insulations are laid indoors.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT Aislacion) FROM CORRECCION_POR_TEMPERATURA WHERE Instalacion_Id = 'II'"), 2);
    // Ground temperature: every insulation of a family used buried.
    auto insulations = column(
        "SELECT DISTINCT B.Aislacion_Id FROM CORRIENTES_ADMISIBLES_NEW A JOIN CABLES C ON "
        "A.IdCable = C.Cable_Id JOIN CABLE_GRUPOS B ON C.Grupo_Id = B.Grupo_Id WHERE "
        "substr(A.IdUtilizacion,-1) IN ('I','H') AND A.IdUtilizacion LIKE 'B-%' OR "
        "A.IdUtilizacion IN ('M-E','M-F')");
    // With no insulation found, the loop below would pass without a single lookup.
    ASSERT_FALSE(insulations.empty());
    // The list goes from 10 straight to 20 and only then in steps of 5, so 15 is not required for
    // the ground table, unlike for ambient air.
    for (const auto& ins : insulations)
        for (int t : {10, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80})
            EXPECT_TRUE(
                has("SELECT COUNT(*) FROM CORRECCION_POR_TEMPERATURA_TERRENO WHERE Aislacion = ? AND Temperatura = ?",
                    {ins, t}))
                << ins << " " << t;
    for (int rho : {80, 100, 120, 150, 200, 250, 300})
        for (const char* ut : {"U", "T"})
            EXPECT_TRUE(
                has("SELECT COUNT(*) FROM CORRECCION_POR_RESISTIVIDAD WHERE Resistividad_Termica = ? AND "
                    "Unipolar_Tripolar = ?",
                    {rho, ut}))
                << rho << ut;
    // Depth and voltage class are written into the statement as text.
    for (const char* d : {"0.7", "1", "1.2", "1.5", "2"})
        for (const char* kv : {"3.3", "6.6"})
            EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM CORRECCION_POR_PROFUNDIDAD WHERE Profundidad = ") + d +
                            " AND CapacidadKV = " + kv),
                      1)
                << d << " " << kv;
    // Each of the three heights is needed for both cable types, which makes six rows.
    for (int h : {500, 1000, 1500})
        for (const char* tc : {"M", "O"})
            EXPECT_TRUE(
                has("SELECT COUNT(*) FROM CORRECCION_POR_RADIACION_SOLAR WHERE ValorH = ? AND TipoCable = ?", {h, tc}));
    // Network short circuit: every supply, both current types, up to 6300 A, both columns filled.
    for (const char* t : {"T", "M"})
        for (const auto& s : kSupplies) {
            // MAX over no rows yields one row holding NULL, which scalar() turns into -1. A
            // missing combination of current type and supply therefore fails here too.
            EXPECT_GE(scalar("SELECT MAX(CapacidadProteccion) FROM CORRIENTE_CORTO_CIRCUITO WHERE TipoCorriente = ? "
                             "AND TipoAlimentacion = ?",
                             {t, s}),
                      6300)
                << t << s;
            // Counts rows with a gap in either column or with a current that is not positive.
            EXPECT_EQ(
                count("SELECT COUNT(*) FROM CORRIENTE_CORTO_CIRCUITO WHERE TipoCorriente = ? AND TipoAlimentacion "
                      "= ? AND (Corriente_CC IS NULL OR TiempoDespejeProt IS NULL OR Corriente_CC <= 0)",
                      {t, s}),
                0);
        }
    // Zones: five states each, wind in state 3, temperature 3 >= temperature 2.
    for (const char* z : {"A", "B", "C", "D", "E"}) {
        Recordset rs =
            q("SELECT Estado, Temperatura, Velocidad_Viento FROM ZONAS WHERE Zona_Id = ? ORDER BY Estado", {z});
        // Fatal, because the checks below index the third row directly.
        ASSERT_EQ(rs.recordCount(), 5) << z;
        // The rows are ordered by state, so index 2 is the third state and index 1 the second.
        EXPECT_GT(rs.rows()[2][2].toDouble(), 0) << z;
        EXPECT_GE(rs.rows()[2][1].toDouble(), rs.rows()[1][1].toDouble()) << z;
    }
    // Five sections with 0, 1 or 2 lighting conductors: fifteen combinations, each with exactly
    // one row of weight and diameter.
    for (int s : {25, 35, 50, 70, 95})
        for (int n : {0, 1, 2}) {
            // The table name contains spaces, so it stands in square brackets as in the Jet
            // dialect.
            Recordset rs =
                q("SELECT Peso, Diametro FROM [TABLAS 51_52_53_CM] WHERE Seccion = ? AND Cant_Cond_Alumbrado = ?",
                  {s, n});
            ASSERT_EQ(rs.recordCount(), 1) << s << " " << n;
            EXPECT_GT(rs.rows()[0][0].toDouble(), 0);
            EXPECT_GT(rs.rows()[0][1].toDouble(), 0);
        }
}

// The grouping catalogue: every answer the dialogs can send, under every mode,
// finds its factor row.
TEST_F(CablesDb, EveryGroupingAnswerHasItsFactorRow) {
    // One row of a grouping dialog: its key, whether it is a radio choice, and the answers in its
    // list. The list may be empty, which the mode rows below use to mean that no separation is
    // asked.
    struct Q {
        long id;
        bool radio;
        std::vector<std::string> answers;
    };
    // Returns the dialog rows of one grouping within one calculation, ordered by question key. The
    // position carries meaning: index 0 asks for a number, and for the buried groupings the index
    // of a later row is the laying mode.
    auto questions = [&](const std::string& calc, const std::string& code) {
        std::vector<Q> out;
        Recordset rs =
            q("SELECT P.IDPregunta, P.preg_Radio FROM Calculos_NEW C JOIN AgrupamientosXCalculo X ON "
              "C.IDCalculo = X.IDCalculo JOIN PreguntasXAgrupamiento P ON X.IDAgrupamiento = "
              "P.IDAgrupamiento WHERE C.cal_Numero = ? AND X.IDAgrupamiento = ? ORDER BY P.IDPregunta",
              {calc, code});
        for (const auto& v : rs.rows()) {
            Q qq{v[0].toInt64(), v[1].toInt64(0) != 0, {}};
            // The descriptions are sorted as text, so "10" comes before "2". Callers that need
            // numeric order have to sort again.
            qq.answers = column(
                "SELECT opc_Descripcion FROM OpcionesXPregunta WHERE IDPregunta = ? ORDER BY "
                "opc_Descripcion",
                {qq.id});
            out.push_back(qq);
        }
        return out;
    };
    // Turns the text of an answer into the number stored in the factor tables. "Mayor a 3" becomes
    // 4, and "0,25" becomes "0.25" and then 0.25.
    auto toNum = [](const std::string& s) {
        if (s == "Mayor a 3") return 4.0;
        std::string t = s;
        std::replace(t.begin(), t.end(), ',', '.');
        // Throws if the text does not start with a number, so any new wording in a list needs its
        // own case above.
        return std::stod(t);
    };
    // Counts the rows for one full combination of identifier, cable type, count, mode and
    // separation. The separation is compared for equality, so the answer's text and the table must
    // hold the same decimal.
    auto factor2 = [&](const std::string& id, const std::string& tipo, int n, int mode, double sep) {
        return count(
            "SELECT COUNT(*) FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = ? AND Agr_TipoCable = ? AND "
            "\"Agr_CañosCircuitos\" = ? AND Agr_Modo = ? AND Agr_Separacion = ?",
            {id, tipo, n, mode, sep});
    };
    // Counts the lookups over all groupings. It guards the loops below, which would otherwise pass
    // on empty answer lists.
    long checked = 0;
    // Takes the dotted calculation number and returns its grouping codes in sorted order, so
    // callers can compare whole lists.
    auto codes = [&](const std::string& calc) {
        return column(
            "SELECT X.IDAgrupamiento FROM Calculos_NEW C JOIN AgrupamientosXCalculo X ON C.IDCalculo = "
            "X.IDCalculo WHERE C.cal_Numero = ? ORDER BY X.IDAgrupamiento",
            {calc});
    };
    // No groupings where none apply.
    for (const char* calc : {"4.1", "4.3", "4.14", "21.3", "21.4"}) {
        EXPECT_TRUE(codes(calc).empty()) << calc;
    }
    ASSERT_EQ(codes("4.9").size(), 1u);
    ASSERT_EQ(codes("21.1").size(), 6u);

    // LV buried groupings with laying modes (AE01 / AE02 'T').
    for (auto [calc, code, id, tipo] : std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"4.4", "AE_01", "AE01", "I"}, {"4.5", "AE_02_1", "AE02", "T"}}) {
        // Exactly one grouping is expected for this calculation, and it must be the code named
        // above.
        ASSERT_EQ(codes(calc), std::vector<std::string>{code});
        auto qs = questions(calc, code);
        // One row for the count and at least one for a mode; with fewer, the loop over the modes
        // would have nothing to check.
        ASSERT_GE(qs.size(), 2u);
        ASSERT_FALSE(qs[0].radio) << "row 0 sends the count, not a mode";
        ASSERT_FALSE(qs[0].answers.empty());
        for (const auto& a : qs[0].answers) {
            int n = std::stoi(a);
            // The row index doubles as the stored mode, so rows 1 to 3 look up modes 1 to 3.
            for (size_t row = 1; row < qs.size() && row < 4; ++row) {
                ASSERT_TRUE(qs[row].radio) << code << " row " << row;
                // A mode without a list of separations is stored with separation 0. For three
                // circuits in mode 1 of AE01 that is the row whose factor, 0.65, is checked in
                // FiguresMatchTheReferenceFigures.
                if (qs[row].answers.empty()) {
                    EXPECT_EQ(factor2(id, tipo, n, static_cast<int>(row), 0.0), 1) << code << " " << n << " " << row;
                    ++checked;
                } else {
                    // A mode with a list needs one row for each separation it offers, for each
                    // count.
                    for (const auto& s : qs[row].answers) {
                        EXPECT_EQ(factor2(id, tipo, n, static_cast<int>(row), toNum(s)), 1) << code << n << " " << s;
                        ++checked;
                    }
                }
            }
        }
    }
    // LV counts only: 4.6 -> AI01; 4.9 slot 0 -> AI02 (C), slot 1 -> AI03 (E).
    for (auto [calc, ids] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"4.6", {"AI01"}}, {"4.9", {"AI02", "AI03"}}}) {
        auto c = codes(calc);
        ASSERT_EQ(c.size(), 1u) << calc;
        auto qs = questions(calc, c[0]);
        ASSERT_FALSE(qs.empty());
        // For 4.9 each count is looked up under both AI02 and AI03, because the same answer list
        // serves letters C and E.
        for (const auto& a : qs[0].answers)
            for (const auto& id : ids) {
                EXPECT_EQ(
                    count(
                        "SELECT COUNT(*) FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE Agr_Id = ? AND Agr_Circuitos = ?",
                        {id, std::stoi(a)}),
                    1)
                    << id << " " << a;
                ++checked;
            }
    }
    // 4.7, conduits touching -> AI01 (spaced conduits need no row: 1.00).
    // Calculations saved with the list keep the answer's position, so the
    // list offers every count from 1 to 20; a count without its own row of
    // B.52.17 takes the next larger one (10, 11 -> 12; 13-15 -> 16; 17-19 -> 20).
    {
        auto c = codes("4.7");
        ASSERT_EQ(c.size(), 1u);
        auto qs = questions("4.7", c[0]);
        ASSERT_FALSE(qs.empty());
        std::vector<int> counts;
        for (const auto& a : qs[0].answers) counts.push_back(std::stoi(a));
        // The answers arrive in text order, so they must be sorted as numbers before the
        // comparison.
        std::sort(counts.begin(), counts.end());
        std::vector<int> oneToTwenty(20);
        std::iota(oneToTwenty.begin(), oneToTwenty.end(), 1);
        // Equality of the two lists catches a missing count, a repeated one and any count above
        // 20.
        EXPECT_EQ(counts, oneToTwenty);
        for (int n : counts) {
            // At least one and not exactly one, because for a small count many rows lie at or
            // above it. A count of 13 has no row of its own and passes through the row for 16.
            EXPECT_GE(count("SELECT COUNT(*) FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE Agr_Id = 'AI01' AND "
                            "Agr_Circuitos >= ?",
                            {n}),
                      1)
                << "AI01 has a row at or above " << n;
            ++checked;
        }
    }
    // MV in air: AA_04_n -> AAnn, trays x cables (trays 0 where the arrangement asks cables only).
    for (const auto& code : codes("21.1")) {
        // Both calculations must offer the same groupings. The factor lookups below are then made
        // once, through 21.1.
        EXPECT_EQ(codes("21.2"), codes("21.1"));
        // Only the last character is taken, so AA_04_2 becomes AA02. This holds for single-digit
        // suffixes.
        std::string id = "AA0" + code.substr(code.size() - 1);
        auto qs = questions("21.1", code);
        ASSERT_FALSE(qs.empty());
        bool cablesOnly = code == "AA_04_3" || code == "AA_04_5";
        ASSERT_EQ(qs.size(), cablesOnly ? 1u : 2u) << code;
        // Arrangements without a tray question look up tray count 0. For the others, row 0 lists
        // the trays and row 1 the cables.
        std::vector<std::string> trays = cablesOnly ? std::vector<std::string>{"0"} : qs[0].answers;
        const auto& cables = cablesOnly ? qs[0].answers : qs[1].answers;
        for (const auto& t : trays)
            for (const auto& c : cables) {
                // The answer "Mayor a 3" becomes 4 here, so the table needs a row for 4 cables.
                // Two trays with that answer under AA02 lead to the row whose factor is 0.77.
                EXPECT_EQ(count("SELECT COUNT(*) FROM CORRECCION_POR_AGRUPAMIENTO_NEW_3 WHERE Agr_Id = ? AND "
                                "Agr_Bandejas = ? AND Agr_CablesTernas = ?",
                                {id, std::stoi(t), static_cast<int>(toNum(c))}),
                          1)
                    << id << " " << t << "x" << c;
                ++checked;
            }
    }
    // MV buried: AE_03 -> AE03 rows (rows 1, 2 -> modes 1, 2) and AE_04 -> AE04
    // rows (row 0 -> one tube, no AE03 mode: 0).
    for (auto [calc, code, id] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"21.5", "AE_03", "AE03"}, {"21.6", "AE_04", "AE04"}}) {
        ASSERT_EQ(codes(calc), std::vector<std::string>{code});
        auto qs = questions(calc, code);
        // One row for the count and two more for modes 1 and 2.
        ASSERT_EQ(qs.size(), 3u);
        for (const auto& a : qs[0].answers)
            for (int mode : {0, 1, 2}) {
                // The separation is not part of this condition, so for these identifiers there
                // must be one row per count and mode in total.
                EXPECT_EQ(count("SELECT COUNT(*) FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = ? AND "
                                "\"Agr_CañosCircuitos\" = ? AND Agr_Modo = ?",
                                {id, std::stoi(a), mode}),
                          1)
                    << code << " " << a << " mode " << mode;
                ++checked;
            }
    }
    EXPECT_GT(checked, 200);
}

// A handful of figures against the reference figures (data/cables/reference)
// and the worked examples of their sources.
TEST_F(CablesDb, FiguresMatchTheReferenceFigures) {
    // Matches the full utilisation code, unlike circuit(), which compares only the last letter. A
    // cell that does not exist gives -1 and so fails against any rating.
    auto cur = [&](const char* cable, const char* inst, const char* sup, const char* ut, double s) {
        return scalar(
            "SELECT CorrienteAdm FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdInstalacion = ? AND "
            "IdAlimentacion = ? AND IdUtilizacion = ? AND IdSeccion = ?",
            {cable, inst, sup, ut, s});
    };
    // IEC 60364-5-52 (lv/capacity_iec60364_5_52.csv)
    EXPECT_EQ(cur("KLDQ1C", "II", "CA2C", "B-A", 2.5), 24);  // B.52.2 B1 PVC Cu 2 loaded
    EXPECT_EQ(cur("KLDQ3C", "IO", "CA3C", "B-B", 25), 80);   // B.52.4 B2 PVC Cu 3 loaded
    EXPECT_EQ(cur("KLDQ3C", "II", "CA3C", "B-C", 16), 76);   // B.52.4 C (WE-IEC-1)
    EXPECT_EQ(cur("KLDQ3C", "II", "CA3C", "B-E", 35), 126);  // B.52.10 E (handbook example 2)
    EXPECT_EQ(cur("ORQ3C", "IE", "CA3C", "B-I", 50), 153);   // B.52.5 D2 XLPE (WE-IS-2)
    EXPECT_EQ(cur("ORQ4A", "II", "CA4C", "B-E", 120), 263);  // B.52.13 E XLPE Al (WE-IEC-2)
    // IEC 60502-2 (mv/capacity_iec60502_2.csv)
    // Buried MV ratings referred to 2.5 K.m/W: x B.14 (direct) at 2.5 K.m/W, 0.80 for 240 mm2, rounded down.
    EXPECT_EQ(cur("ZF13CI", "IE", "CA3C", "M-E", 240), 375);  // B.2 Cu trefoil direct 469 A -> 375.2
    // The product 293.6 is cut to 293, not rounded up to 294, so the stored rating does not exceed
    // the derived one.
    EXPECT_EQ(cur("OM13AI", "IE", "CA3C", "M-E", 240), 293);  // B.3 Al trefoil direct 367 A -> 293.6
    EXPECT_EQ(cur("BR13CI", "IE", "CA3C", "M-F", 95), 194);   // B.6 unarmoured in duct 231 A x B.15 0.84 -> 194.04
    EXPECT_EQ(cur("BR13CI", "IA", "CA3C", "M-B", 95), 304);   // B.6 unarmoured in air (example 2)
    // Self-supporting bundle (overhead/abc_cables.csv): the three-phase rating, also for
    // two-conductor supplies.
    for (const char* sup : {"CA2C", "CA3C", "CA4C", "CC2C"}) EXPECT_EQ(cur("PEE3X", "IA", sup, "B-K", 50), 168) << sup;
    // Resistance at 70 C from IEC 60228: 0.727 x 1.1965
    EXPECT_NEAR(scalar("SELECT Resistencia FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'KLDQ3C' AND IdSeccion = 25 "
                       "LIMIT 1"),
                0.727 * 1.1965, 1e-3);
    // Factors
    // Ambient air by installation and insulation, IEC 60364-5-52 B.52.14.
    const auto ambiente = [&](const char* inst, const char* aislacion, int t) {
        return scalar(
            "SELECT Factor_Ct FROM CORRECCION_POR_TEMPERATURA WHERE Instalacion_Id = ? AND Aislacion = ? AND "
            "Temperatura = ?",
            {inst, aislacion, t});
    };
    // The comparison is exact. It works because the stored decimal and the literal convert to the
    // same double; a factor computed when the table is built would have to be rounded to two
    // decimals first.
    EXPECT_EQ(ambiente("II", "PVC", 40), 0.87);   // B.52.14 PVC
    EXPECT_EQ(ambiente("II", "XLPE", 40), 0.91);  // B.52.14 XLPE
    EXPECT_EQ(ambiente("IO", "XLPE", 50), 0.82);  // B.52.14 XLPE (PVC 0.71)
    EXPECT_EQ(ambiente("IP", "PVC", 20), 1.12);   // B.52.14 PVC (XLPE 1.08)
    EXPECT_EQ(ambiente("IM", "XLPE", 70), 0.58);  // B.52.14 XLPE
    EXPECT_EQ(ambiente("II", "PVC", 65), 0.35);   // beyond B.52.14: sqrt((70 - 65) / 40) = 0.354
    // The formula of the line above gives sqrt((70 - 70) / 40) = 0. As scalar() returns -1 for a
    // missing row, this also proves that the row is there.
    EXPECT_EQ(ambiente("II", "PVC", 70), 0);      // a PVC cable cannot run at 70 C
    EXPECT_EQ(ambiente("IA", "XLPE", 45), 0.87);  // B.52.14 XLPE (WE-IEC-2)
    EXPECT_EQ(scalar("SELECT Factor_Ctt FROM CORRECCION_POR_TEMPERATURA_TERRENO WHERE Aislacion = 'XLPE' AND "
                     "Temperatura = 30"),
              0.93);  // B.52.15 / B.11 (WE-IS-2)
    EXPECT_EQ(scalar("SELECT Agr_FactorCorreccion FROM CORRECCION_POR_AGRUPAMIENTO_NEW_1 WHERE Agr_Id = 'AI01' AND "
                     "Agr_Circuitos = 7"),
              0.54);  // B.52.17 item 1 (handbook example 1)
    EXPECT_EQ(scalar("SELECT Agr_FactorCorreccion FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = 'AE01' AND "
                     "\"Agr_CañosCircuitos\" = 3 AND Agr_Modo = 1 AND Agr_Separacion = 0"),
              0.65);  // B.52.18 touching (WE-IS-2)
    // No separation is given because EveryGroupingAnswerHasItsFactorRow requires a single row for
    // this identifier, count and mode.
    EXPECT_EQ(scalar("SELECT Agr_FactorCorreccion FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = 'AE03' AND "
                     "\"Agr_CañosCircuitos\" = 2 AND Agr_Modo = 1"),
              0.73);  // IEC 60502-2 B.19 (MV example 1)
    // IEC 60502-2 B.21, single-core circuits in single-way ducts, touching.
    for (auto [n, f] : std::vector<std::pair<int, double>>{{1, 1.0}, {2, 0.78}, {4, 0.59}, {12, 0.40}})
        for (int modo : {0, 1, 2})
            EXPECT_EQ(scalar("SELECT Agr_FactorCorreccion FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 WHERE Agr_Id = "
                             "'AE04' AND \"Agr_CañosCircuitos\" = ? AND Agr_Modo = ?",
                             {n, modo}),
                      f)
                << n << " " << modo;
    EXPECT_EQ(scalar("SELECT Agr_FactorCorreccion FROM CORRECCION_POR_AGRUPAMIENTO_NEW_3 WHERE Agr_Id = 'AA02' AND "
                     "Agr_Bandejas = 2 AND Agr_CablesTernas = 4"),
              0.77);  // B.52.20 perforated touching (MV example 2)
    EXPECT_EQ(scalar("SELECT Factor_K FROM FACTOR_CORTO_CIRCUITO WHERE Conductor_Id = 'Cu' AND Aislacion_Id = 'PVC'"),
              115);
    EXPECT_EQ(scalar("SELECT Factor_K FROM FACTOR_CORTO_CIRCUITO WHERE Conductor_Id = 'Al' AND Aislacion_Id = 'XLPE'"),
              94);
}

// The same capacity cells read from the reference figures kept with the
// catalogue (data/cables/reference); a missing file is a failure.
TEST_F(CablesDb, FiguresMatchTheReferenceFiles) {
    // Reads the cell in the same way as the previous test, so both tests address the database
    // identically and differ only in where the expected figure comes from.
    auto cur = [&](const char* cable, const char* inst, const char* sup, const char* ut, double s) {
        return scalar(
            "SELECT CorrienteAdm FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdInstalacion = ? AND "
            "IdAlimentacion = ? AND IdUtilizacion = ? AND IdSeccion = ?",
            {cable, inst, sup, ut, s});
    };
    std::map<std::string, double> cells;
    for (const refcsv::Row& r : refcsv::read("lv/capacity_iec60364_5_52.csv")) {
        std::string key;
        // Joins the seven columns with commas in this fixed order, giving keys such as
        // "B.52.2,B1,PVC,Cu,2,2.5,-". The texts are used as the file writes them, so the literals
        // below must match character for character.
        for (const char* column :
             {"table", "method", "insulation", "conductor", "loaded_conductors", "section_mm2", "arrangement"})
            key += (key.empty() ? "" : ",") + r.at(column);
        // Should a key occur twice in the file, the later row would replace the earlier one.
        cells[key] = std::stod(r.at("amps"));
    }
    // Indexing the map with an unknown key inserts 0, while cur() gives -1 for a missing cell. A
    // gap on either side, or on both, therefore makes the comparison fail.
    EXPECT_EQ(cells["B.52.2,B1,PVC,Cu,2,2.5,-"], cur("KLDQ1C", "II", "CA2C", "B-A", 2.5));
    EXPECT_EQ(cells["B.52.4,B2,PVC,Cu,3,25,-"], cur("KLDQ3C", "IO", "CA3C", "B-B", 25));
    EXPECT_EQ(cells["B.52.5,D2,XLPE,Cu,3,50,-"], cur("ORQ3C", "IE", "CA3C", "B-I", 50));
    // The four-wire supply is compared with the figure for three loaded conductors, so the neutral
    // is not counted as loaded.
    EXPECT_EQ(cells["B.52.13,E,XLPE,Al,3,120,multicore"], cur("ORQ4A", "II", "CA4C", "B-E", 120));
    EXPECT_EQ(cells["B.52.12,F,XLPE,Cu,3,240,trefoil"], cur("ORQ1C", "II", "CA3C", "B-E", 240));
}

// The engine's circuit filter, after the access layer's rewrite, uses the index
// (the NOCASE columns and the BINARY substr() expression agree with it).
TEST_F(CablesDb, CircuitFilterUsesTheIndex) {
    // Two shapes of the filter: one on the capacity table alone and one joined with CABLES. They
    // carry literal values in place of parameters, and the plan must name the same index in both
    // cases.
    for (const char* sql :
         {"EXPLAIN QUERY PLAN SELECT IIF(ISNULL(CorrienteAdm),0,CorrienteAdm) AS Corriente_Admisible, IdSeccion AS "
          "Seccion_Id FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = 'KLDQ3C' AND IdInstalacion = 'II' AND "
          "IdAlimentacion = 'CA3C' AND RIGHT(IdUtilizacion,1) = 'A' AND IdFormaAgr = 0 AND IdSeccion >= 2.5 ORDER BY "
          "IdSeccion",
          "EXPLAIN QUERY PLAN SELECT A.IdSeccion AS Seccion_Id, A.Neutro AS Seccion_Neutro, Resistencia, B.Grupo_Id "
          "FROM CORRIENTES_ADMISIBLES_NEW A INNER JOIN CABLES B ON A.IdCable = B.Cable_Id WHERE IdCable = 'KLDQ3C' "
          "AND IdInstalacion = 'II' AND IdAlimentacion = 'CA3C' AND RIGHT(IdUtilizacion,1) = 'A' AND "
          "IdFormaAgr = 0 AND A.IdSeccion >= 4 ORDER BY A.IdSeccion"}) {
        // Goes through the same query call as the other tests, so the Jet functions are rewritten
        // before SQLite plans the statement.
        Recordset rs = q(sql);
        std::string plan;
        // The last column of EXPLAIN QUERY PLAN holds the readable description of each step.
        for (const auto& row : rs.rows()) plan += row.back().toString() + "\n";
        EXPECT_NE(plan.find("CORRIENTES_ADMISIBLES_NEW_circuito"), std::string::npos) << plan;
        // SQLite prints <expr> for an index term that is an expression and not a plain column.
        // Finding it with =? shows that the last letter of the utilisation is matched inside the
        // index and not filtered row by row afterwards.
        EXPECT_NE(plan.find("<expr>=?"), std::string::npos) << plan;
        // SQLite reports a temporary B-tree when it has to sort the rows itself. Its absence shows
        // that the index already delivers them in order of section.
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
    }
}
