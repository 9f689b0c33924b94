// Buried circuits sized by the engine on the shipped Cables.db, and the
// buried capacities and soil factors of the catalogue against the reference
// figures (data/cables/reference).
//
// Every buried capacity of the catalogue is referred to 2.5 K.m/W: the
// low-voltage figures are the tabulated ones of IEC 60364-5-52, the
// medium-voltage ones are IEC 60502-2's (tabulated at 1.5 K.m/W) times their
// own soil factor at 2.5 K.m/W, rounded down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CableDatabase.h"
#include "Cls_Calc.h"
#include "Database.h"
#include "MotorCatalogo.h"
#include "ReferenceCsv.h"

namespace {

// One buried circuit, with its ground, soil, depth and voltage class.
struct Circuit : CircuitoCatalogo {
    std::int16_t tter = 20;
    std::int16_t rter = 250;
    float depth = 0;
    std::int32_t kv = 0;
};

class BuriedSizing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setEngineFolder(TARVIX_PROGRAM_DIR); }
    static void TearDownTestSuite() { setEngineFolder({}); }

    static Sizing size(const Circuit& k, const std::function<void(Cls_Calc&)>& extra = {}) {
        return dimensionar(k, [&](Cls_Calc& c) {
            c.put_TTER(k.tter);
            c.put_RTER(k.rter);
            c.put_ProfundidadEnterradoAgrupamiento(k.depth);
            c.put_CapacidadKVAgrupamiento(k.kv);
            if (extra) extra(c);
        });
    }
};

}  // namespace

// At the reference conditions of IEC 60364-5-52 (soil 2.5 K.m/W, ground 20 C,
// 0.7 m: the low-voltage buried calculations look up no depth) every factor is
// 1.00, so the section is the smallest whose tabulated capacity carries the
// current. Expected sections read in IEC 60364-5-52:2009 (columns D1 in ducts,
// D2 direct), at each boundary: the tabulated current itself and one ampere
// more.
TEST_F(BuriedSizing, LowVoltageAtTheReferenceConditionsTakesTheTabulatedSection) {
    struct Caso {
        Circuit k;
        float seccion;
        const char* fuente;
    };
    const std::vector<Caso> casos = {
        // Three-core Cu XLPE direct, B.52.5 D2: 35 mm2 129 A, 50 mm2 153 A, 70 mm2 188 A.
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 150}, 50, "B.52.5 D2 XLPE 3 loaded"},
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 129}, 35, "B.52.5 D2 XLPE 3 loaded"},
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 130}, 50, "B.52.5 D2 XLPE 3 loaded"},
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 153}, 50, "B.52.5 D2 XLPE 3 loaded"},
        {{SEC_44, "ORQ3C", II, CA3C, "I", 380, 154}, 70, "B.52.5 D2 XLPE 3 loaded"},
        // Three-core Cu PVC direct, B.52.4 D2: 35 mm2 110 A, 50 mm2 130 A.
        {{SEC_44, "KLDQ3C", IE, CA3C, "I", 380, 110}, 35, "B.52.4 D2 PVC 3 loaded"},
        {{SEC_44, "KLDQ3C", II, CA3C, "I", 380, 111}, 50, "B.52.4 D2 PVC 3 loaded"},
        // Two-core Cu XLPE direct, B.52.3 D2: 35 mm2 155 A, 50 mm2 183 A.
        {{SEC_44, "ORQ2C", IE, CA2C, "I", 220, 155}, 35, "B.52.3 D2 XLPE 2 loaded"},
        {{SEC_44, "ORQ2C", IE, CA2C, "I", 220, 156}, 50, "B.52.3 D2 XLPE 2 loaded"},
        // Three-core Cu PVC in ducts, B.52.4 D1: 50 mm2 116 A, 70 mm2 143 A.
        {{SEC_45, "KLDQ3C", IE, CA3C, "H", 380, 116}, 50, "B.52.4 D1 PVC 3 loaded"},
        {{SEC_45, "KLDQ3C", IE, CA3C, "H", 380, 117}, 70, "B.52.4 D1 PVC 3 loaded"},
        // Three-core Cu XLPE in ducts, B.52.5 D1: 70 mm2 167 A, 95 mm2 197 A.
        {{SEC_45, "ORQ3C", II, CA3C, "H", 380, 167}, 70, "B.52.5 D1 XLPE 3 loaded"},
        {{SEC_45, "ORQ3C", IE, CA3C, "H", 380, 168}, 95, "B.52.5 D1 XLPE 3 loaded"},
        // Two-core Cu PVC in ducts, B.52.2 D1: 25 mm2 99 A, 35 mm2 119 A.
        {{SEC_45, "KLDQ2C", IE, CC2C, "H", 220, 99}, 25, "B.52.2 D1 PVC 2 loaded"},
        {{SEC_45, "KLDQ2C", IE, CA2C, "H", 220, 100}, 35, "B.52.2 D1 PVC 2 loaded"},
        // Single-core Al XLPE direct, three loaded, B.52.5 D2: 95 mm2 172 A, 120 mm2 197 A.
        {{SEC_44, "ORQ1A", IE, CA3C, "I", 380, 172}, 95, "B.52.5 D2 XLPE Al 3 loaded"},
        {{SEC_44, "ORQ1A", IE, CA3C, "I", 380, 173}, 120, "B.52.5 D2 XLPE Al 3 loaded"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.k.cable) + " " + caso.k.letra + " " + std::to_string(caso.k.amperes) + " A (" +
                     caso.fuente + ")");
        const Sizing s = size(caso.k);
        EXPECT_EQ(s.code, 0) << s.error;
        EXPECT_EQ(s.criterion, "Intensidad");
        EXPECT_EQ(s.section, caso.seccion);
        EXPECT_TRUE(s.messages.empty());
    }
}

// One circuit alone, declared through the grouping dialog (one circuit,
// cables touching / ducts touching), keeps the tabulated figure too.
TEST_F(BuriedSizing, OneCircuitDeclaredAloneKeepsTheTabulatedSection) {
    const Sizing direct = size({SEC_44, "ORQ3C", IE, CA3C, "I", 380, 153}, [](Cls_Calc& c) {
        c.put_TipoAgrupamiento(AE_01), c.put_AgrCircuitos(1), c.put_AgrModoAE_01(AE01_EN_CONTACTO);
        c.put_AgrSeparacion(0);
    });
    EXPECT_EQ(direct.section, 50);  // B.52.5 D2: 153 A
    EXPECT_EQ(direct.criterion, "Intensidad");
    const Sizing ducts = size({SEC_45, "ORQ3C", IE, CA3C, "H", 380, 168}, [](Cls_Calc& c) {
        c.put_TipoAgrupamiento(AE_02_1), c.put_AgrCañosCircuitos(1), c.put_AgrModoAE_02(AE02_EN_CONTACTO);
        c.put_AgrSeparacion(0);
    });
    EXPECT_EQ(ducts.section, 95);  // B.52.5 D1: 70 mm2 167 A < 168 A
    EXPECT_EQ(ducts.criterion, "Intensidad");
}

// Away from the reference soil, the factors of IEC 60364-5-52 B.52.16 in
// ducts (D1) hold up to 2.5 K.m/W; direct burial and 3 K.m/W take the lower
// figure of the two columns (the row set is shared with the ducts).
TEST_F(BuriedSizing, LowVoltageAwayFromTheReferenceSoil) {
    struct Caso {
        Circuit k;
        float seccion;
    };
    const std::vector<Caso> casos = {
        // Ducts, 1.5 K.m/W: D1 1.10. B.52.5 D1 XLPE 3 loaded 70 mm2 167 A x 1.1 = 183.7.
        {{SEC_45, "ORQ3C", IE, CA3C, "H", 380, 183, 20, 150}, 70},
        {{SEC_45, "ORQ3C", IE, CA3C, "H", 380, 184, 20, 150}, 95},
        // Direct, 1.0 K.m/W: the row holds 1.18 (D1), not D2's 1.50. 50 mm2 153 A x 1.18 = 180.54.
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 180, 20, 100}, 50},
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 181, 20, 100}, 70},
        // Direct, 3.0 K.m/W: D2 0.90. 50 mm2 153 A x 0.9 = 137.7.
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 137, 20, 300}, 50},
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 138, 20, 300}, 70},
        // Ground 30 C, XLPE: B.52.15 0.93. 50 mm2 153 A x 0.93 = 142.29.
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 142, 30, 250}, 50},
        {{SEC_44, "ORQ3C", IE, CA3C, "I", 380, 143, 30, 250}, 70},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.k.letra) + " " + std::to_string(caso.k.amperes) + " A, " +
                     std::to_string(caso.k.rter) + ", " + std::to_string(caso.k.tter) + " C");
        const Sizing s = size(caso.k);
        EXPECT_EQ(s.code, 0) << s.error;
        EXPECT_EQ(s.criterion, "Intensidad");
        EXPECT_EQ(s.section, caso.seccion);
    }
}

// Medium voltage, hand-computed from IEC 60502-2 B.2 (Cu single-core XLPE,
// trefoil) and the soil factors B.14 / B.15 at 2.5 K.m/W.
TEST_F(BuriedSizing, MediumVoltageBuriedCircuits) {
    struct Caso {
        Circuit k;
        float seccion;
    };
    const std::vector<Caso> casos = {
        // 21.6, ducts, 1.5 K.m/W (IEC 60502-2's reference), ground 20 C; the
        // screen sends no depth for ducts (factor 1.00, the 0.8 m of the ratings).
        // 185 mm2: 387 A x 0.83 = 321.21 -> 321 (stored); x 1.10 = 353.1.
        // 240 mm2: 447 A x 0.83 = 371.01 -> 371 (stored); x 1.10 = 408.1.
        // 300 mm2: 504 A x 0.83 = 418.32 -> 418 (stored); x 1.10 = 459.8.
        {{SEC_216, "ZF13CI", IE, CA3C, "F", 13200, 353, 20, 150}, 185},
        // 380 A: the standard gives 185 mm2 (387 A); one size above.
        {{SEC_216, "ZF13CI", IE, CA3C, "F", 13200, 380, 20, 150}, 240},
        {{SEC_216, "ZF13CI", IE, CA3C, "F", 13200, 408, 20, 150}, 240},
        {{SEC_216, "ZF13CI", IE, CA3C, "F", 13200, 409, 20, 150}, 300},
        // 21.5, direct, 2.5 K.m/W, 20 C, 0.7 m (B.12: 1.01, the lowest interpolated column).
        // 240 mm2: 469 A x 0.80 = 375.2 -> 375 (stored); x 1.01 = 378.75.
        // 300 mm2: 526 A x 0.80 = 420.8 -> 420 (stored); x 1.01 = 424.2.
        {{SEC_215, "ZF13CI", IE, CA3C, "E", 13200, 378, 20, 250, 0.7f, HASTA6_6}, 240},
        {{SEC_215, "ZF13CI", IE, CA3C, "E", 13200, 379, 20, 250, 0.7f, HASTA6_6}, 300},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.k.letra) + " " + std::to_string(caso.k.amperes) + " A");
        const Sizing s = size(caso.k);
        EXPECT_EQ(s.code, 0) << s.error;
        EXPECT_EQ(s.criterion, "Intensidad");
        EXPECT_EQ(s.section, caso.seccion);
        EXPECT_TRUE(s.messages.empty());
    }
}

// --- the catalogue against the reference figures ----------------------------

namespace {

class BuriedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = new tdb::Connection();
        tdb::Error err;
        ASSERT_TRUE(db_->open(TARVIX_PROGRAM_DIR "/Cables.db", tdb::OpenMode::ReadOnly, &err)) << err.text;
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    static tdb::Recordset q(const std::string& sql, const tdb::Params& p = {}) {
        tdb::Recordset rs;
        tdb::Error err;
        EXPECT_TRUE(db_->query(sql, p, rs, &err)) << sql << "\n" << err.text;
        return rs;
    }
    // Factor_Crt by resistivity key, for "U" or "T".
    static std::map<int, double> soilRows(const std::string& kind) {
        std::map<int, double> out;
        const tdb::Recordset rs =
            q("SELECT Resistividad_Termica, Factor_Crt FROM CORRECCION_POR_RESISTIVIDAD WHERE Unipolar_Tripolar = ?",
              {kind});
        for (const auto& v : rs.rows()) out[static_cast<int>(v[0].toInt64())] = v[1].toDouble();
        return out;
    }
    static tdb::Connection* db_;
};
tdb::Connection* BuriedCatalogue::db_ = nullptr;

double number(const refcsv::Row& r, const std::string& col) {
    return std::stod(r.at(col));
}

}  // namespace

// Every low-voltage buried row holds the tabulated figure of IEC 60364-5-52
// unchanged (B.52.2-B.52.5, D2 direct, D1 in ducts), and the factors of the
// reference conditions are 1.00.
TEST_F(BuriedCatalogue, LowVoltageBuriedRowsAreTheTabulatedFigures) {
    std::map<std::string, double> cells;  // method|insulation|conductor|loaded|section
    for (const auto& r : refcsv::read("lv/capacity_iec60364_5_52.csv")) {
        if (r.at("amps").empty() || (r.at("method") != "D1" && r.at("method") != "D2")) continue;
        cells[r.at("method") + "|" + r.at("insulation") + "|" + r.at("conductor") + "|" + r.at("loaded_conductors") +
              "|" + std::to_string(number(r, "section_mm2"))] = number(r, "amps");
    }
    ASSERT_FALSE(cells.empty());
    tdb::Recordset rs =
        q("SELECT A.IdUtilizacion, A.IdAlimentacion, A.IdSeccion, A.CorrienteAdm, B.Conductor_Id, C.Aislacion_Id, "
          "A.IdCable FROM CORRIENTES_ADMISIBLES_NEW A JOIN CABLES B ON A.IdCable = B.Cable_Id JOIN CABLE_GRUPOS C ON "
          "B.Grupo_Id = C.Grupo_Id WHERE A.IdUtilizacion IN ('B-I', 'B-H')");
    ASSERT_GT(rs.recordCount(), 500);
    std::set<std::string> insulations;
    for (const auto& v : rs.rows()) {
        const std::string method = v[0].toString() == "B-I" ? "D2" : "D1";
        const std::string supply = v[1].toString();
        const std::string loaded = (supply == "CA2C" || supply == "CC2C") ? "2" : "3";
        const std::string key = method + "|" + v[5].toString() + "|" + v[4].toString() + "|" + loaded + "|" +
                                std::to_string(v[2].toDouble());
        insulations.insert(v[5].toString());
        auto it = cells.find(key);
        if (it == cells.end()) {
            ADD_FAILURE() << v[6].toString() << " " << key << ": no tabulated figure";
            continue;
        }
        EXPECT_EQ(v[3].toDouble(), it->second) << v[6].toString() << " " << key;
    }
    // Ground 20 C and soil 2.5 K.m/W: 1.00 (B.52.15, B.52.16).
    for (const auto& ins : insulations)
        EXPECT_EQ(q("SELECT Factor_Ctt FROM CORRECCION_POR_TEMPERATURA_TERRENO WHERE Aislacion = ? AND "
                    "Temperatura = 20",
                    {ins})
                      .rows()
                      .at(0)
                      .at(0)
                      .toDouble(),
                  1.0)
            << ins;
    EXPECT_EQ(soilRows("U").at(250), 1.0);
    EXPECT_EQ(soilRows("T").at(250), 1.0);
}

// No soil row gives a low-voltage buried circuit more than B.52.16 gives,
// direct or in ducts, and better soil never carries less.
TEST_F(BuriedCatalogue, SoilRowsNeverExceedTheLowVoltageFactors) {
    std::map<int, double> lowest;  // key -> min(D1, D2)
    for (const auto& r : refcsv::read("lv/factor_soil_resistivity.csv")) {
        const int key = static_cast<int>(std::lround(number(r, "resistivity_kmw") * 100));
        const double f = number(r, "factor");
        lowest[key] = lowest.count(key) ? std::min(lowest[key], f) : f;
    }
    for (const char* kind : {"U", "T"}) {
        const auto rows = soilRows(kind);
        for (int key : {100, 150, 200, 250, 300}) {
            ASSERT_TRUE(rows.count(key)) << kind << key;
            EXPECT_LE(rows.at(key), lowest.at(key) + 1e-12) << kind << key;
        }
        // In ducts (D1) the rows are B.52.16 itself up to the reference soil.
        EXPECT_EQ(rows.at(100), 1.18) << kind;
        EXPECT_EQ(rows.at(150), 1.10) << kind;
        EXPECT_EQ(rows.at(200), 1.05) << kind;
        double previous = 1e9;
        for (const auto& [key, f] : rows) {
            EXPECT_LE(f, previous) << kind << " " << key;
            previous = f;
        }
    }
}

// Medium-voltage buried capacities at every resistivity a screen can send are
// never above what IEC 60502-2 gives (the rating times its own soil factor),
// and at the standard's 1.5 K.m/W the section is at most one size above the
// standard's in ducts, two direct in ground (data/cables/README.md: with one
// row set, 0.80 x 1.10 = 0.88 is below what the closest neighbouring sections
// need).
TEST_F(BuriedCatalogue, MediumVoltageBuriedCapacitiesStayWithinTheStandard) {
    // IEC 60502-2 ratings by table key, and soil factors by table, section, K.m/W x 100.
    std::map<std::string, std::map<double, double>> ratings;
    for (const auto& r : refcsv::read("mv/capacity_iec60502_2.csv"))
        ratings[r.at("iec_table") + "|" + r.at("conductor") + "|" + r.at("armour") + "|" + r.at("installation") + "|" +
                r.at("formation")][number(r, "section_mm2")] = number(r, "current_A");
    std::map<std::string, std::map<double, std::map<int, double>>> soil;
    for (const auto& r : refcsv::read("mv/correction_factors_iec60502_2.csv")) {
        if (r.at("factor") != "soil_resistivity") continue;
        const std::string table = r.at("iec_table").substr(0, r.at("iec_table").find(' '));
        soil[table][number(r, "key_value")][static_cast<int>(std::lround(number(r, "key2_value") * 100))] =
            number(r, "factor_value");
    }
    ASSERT_FALSE(soil["B.14"].empty());
    ASSERT_FALSE(soil["B.15"].empty());

    // The families of the catalogue and their IEC 60502-2 columns (data/cables/README.md).
    struct Family {
        const char* grupo;
        const char* direct;
        const char* ducts;
    };
    const std::vector<Family> families = {
        {"ZEF", "B.2|Cu|none|buried_direct|trefoil", "B.2|Cu|none|buried_single_way_ducts|trefoil_ducts"},
        {"OMT", "B.3|Al|none|buried_direct|trefoil", "B.3|Al|none|buried_single_way_ducts|trefoil_ducts"},
        {"BRI", "B.6|Cu|unarmoured|buried_direct|three_core", "B.6|Cu|unarmoured|buried_duct|three_core"},
        {"OMU", "B.6|Cu|armoured|buried_direct|three_core", "B.6|Cu|armoured|buried_duct|three_core"},
    };
    long checked = 0;
    for (const Family& fam : families) {
        for (const bool direct : {true, false}) {
            const auto& column = ratings[direct ? fam.direct : fam.ducts];
            ASSERT_FALSE(column.empty()) << fam.grupo;
            const std::string table = direct ? "B.14" : "B.15";
            tdb::Recordset rs =
                q("SELECT A.IdCable, A.IdSeccion, A.CorrienteAdm, B.Cable_Polos FROM CORRIENTES_ADMISIBLES_NEW A "
                  "JOIN CABLES B ON A.IdCable = B.Cable_Id WHERE B.Grupo_Id = ? AND A.IdUtilizacion = ? "
                  "ORDER BY A.IdCable, A.IdSeccion",
                  {fam.grupo, direct ? "M-E" : "M-F"});
            ASSERT_GT(rs.recordCount(), 0) << fam.grupo;
            std::map<std::string, std::map<double, double>> byCable;
            std::map<std::string, std::string> kindOf;
            for (const auto& v : rs.rows()) {
                const double sec = v[1].toDouble();
                const double stored = v[2].toDouble();
                const auto rows = soilRows(v[3].toInt64() == 1 ? "U" : "T");
                ASSERT_TRUE(column.count(sec)) << v[0].toString() << " " << sec;
                ASSERT_TRUE(soil[table].count(sec)) << table << " " << sec;
                for (const auto& [key, f] : rows) {
                    ASSERT_TRUE(soil[table][sec].count(key)) << table << " " << sec << " " << key;
                    EXPECT_LE(stored * f, column.at(sec) * soil[table][sec][key] + 1e-9)
                        << v[0].toString() << " " << sec << " mm2 at " << key;
                    ++checked;
                }
                byCable[v[0].toString()][sec] = stored;
                kindOf[v[0].toString()] = v[3].toInt64() == 1 ? "U" : "T";
            }
            // At 1.5 K.m/W: the section the engine takes (factor and whole-ampere
            // rounding as it applies them) against the standard's, every current.
            for (const auto& [cable, stored] : byCable) {
                const float f150 = static_cast<float>(soilRows(kindOf[cable]).at(150));
                std::vector<double> secs, ours, theirs;
                for (const auto& [sec, amps] : stored) {
                    secs.push_back(sec);
                    ours.push_back(std::nearbyint(static_cast<float>(amps) * f150));
                    theirs.push_back(column.at(sec));
                }
                auto index = [](const std::vector<double>& caps, double amperes) {
                    return static_cast<long>(
                        std::find_if(caps.begin(), caps.end(), [&](double c) { return c >= amperes; }) - caps.begin());
                };
                long worst = 0;
                for (int amperes = 1; amperes <= static_cast<int>(theirs.back()); ++amperes)
                    worst = std::max(worst, index(ours, amperes) - index(theirs, amperes));
                EXPECT_LE(worst, direct ? 2 : 1) << cable;
            }
        }
    }
    EXPECT_GT(checked, 500);
}
