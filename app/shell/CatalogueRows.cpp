#include "CatalogueRows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "filascondiciones.h"

namespace cables {

namespace {

using tdb::StorageClass;

// --- values as the catalogue stores them -----------------------------------------

// A value as the file stores it, or as a lookup asks for it.
struct Cell {
    StorageClass kind = StorageClass::Null;
    tdb::Value value;  // bytes as a text of those bytes
};

Cell text(std::string t) {
    return {StorageClass::Text, tdb::Value(std::move(t))};
}
Cell whole(std::int64_t n) {
    return {StorageClass::Integer, tdb::Value(n)};
}
Cell real(double x) {
    return {StorageClass::Real, tdb::Value(x)};
}
Cell cellOf(const tdb::Field& f) {
    switch (f.storageClass) {
        case StorageClass::Integer:
            return whole(f.integer);
        case StorageClass::Real:
            return real(f.real);
        case StorageClass::Null:
            return {};
        case StorageClass::Text:
        case StorageClass::Blob:
            break;
    }
    return {f.storageClass, tdb::Value(std::string(f.bytes))};
}

bool isNumber(const Cell& c) {
    return c.kind == StorageClass::Integer || c.kind == StorageClass::Real;
}
std::int64_t integerOf(const Cell& c) {
    return std::get<std::int64_t>(c.value.storage());
}
long double numberOf(const Cell& c) {
    return c.kind == StorageClass::Integer ? static_cast<long double>(integerOf(c))
                                           : static_cast<long double>(std::get<double>(c.value.storage()));
}
const std::string& bytesOf(const Cell& c) {
    return std::get<std::string>(c.value.storage());
}

// Two numbers compared as SQLite compares them: whole numbers exactly.
int compareNumbers(const Cell& a, const Cell& b) {
    if (a.kind == StorageClass::Integer && b.kind == StorageClass::Integer)
        return (integerOf(a) > integerOf(b)) - (integerOf(a) < integerOf(b));
    const long double x = numberOf(a), y = numberOf(b);
    return (x > y) - (x < y);
}

// The place of a value in SQLite's order: Null, numbers, texts, bytes.
int rankOf(StorageClass kind) {
    switch (kind) {
        case StorageClass::Null:
            return 0;
        case StorageClass::Integer:
        case StorageClass::Real:
            return 1;
        case StorageClass::Text:
            return 2;
        case StorageClass::Blob:
            break;
    }
    return 3;
}

// Two values in SQLite's order, texts and bytes by their bytes.
int compare(const Cell& a, const Cell& b) {
    const int ra = rankOf(a.kind), rb = rankOf(b.kind);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 0) return 0;
    if (ra == 1) return compareNumbers(a, b);
    const int c = bytesOf(a).compare(bytesOf(b));
    return (c > 0) - (c < 0);
}

// Whether a lookup finds value `a` where it asks for `b`, as the engine's
// statements compare a key of the catalogue: texts without regard to the
// case of A-Z alone (every key column is NOCASE), numbers by their value,
// bytes byte by byte; a Null is found by nothing, and a text is no number.
bool same(const Cell& a, const Cell& b) {
    if (a.kind == StorageClass::Null || b.kind == StorageClass::Null) return false;
    if (isNumber(a) && isNumber(b)) return compareNumbers(a, b) == 0;
    if (a.kind != b.kind) return false;
    if (a.kind == StorageClass::Blob) return bytesOf(a) == bytesOf(b);
    return AccesoBD::sameName(bytesOf(a), bytesOf(b));
}

// Appends to `key` what two values share exactly when same() finds one
// where the other is asked for, each value set apart by its length; false
// for a Null, which nothing finds.
bool appendKey(std::string& key, const Cell& c) {
    const auto appendBytes = [&key](char tag, std::string_view bytes, bool fold) {
        const auto size = static_cast<std::uint32_t>(bytes.size());
        key += tag;
        key.append(reinterpret_cast<const char*>(&size), sizeof size);
        if (!fold) {
            key += bytes;
            return;
        }
        for (char ch : bytes) key += AccesoBD::lowerAscii(ch);
    };
    std::int64_t n = 0;
    switch (c.kind) {
        case StorageClass::Null:
            return false;
        case StorageClass::Text:
            appendBytes('t', bytesOf(c), true);
            return true;
        case StorageClass::Blob:
            appendBytes('b', bytesOf(c), false);
            return true;
        case StorageClass::Integer:
            n = integerOf(c);
            break;
        case StorageClass::Real: {
            // A whole number held as a real is the same number held whole.
            const double x = std::get<double>(c.value.storage());
            if (!(x >= -9.2e18 && x <= 9.2e18 && static_cast<double>(static_cast<std::int64_t>(x)) == x)) {
                key += 'r';
                key.append(reinterpret_cast<const char*>(&x), sizeof x);
                return true;
            }
            n = static_cast<std::int64_t>(x);
            break;
        }
    }
    key += 'n';
    key.append(reinterpret_cast<const char*>(&n), sizeof n);
    return true;
}

std::string keyOf(std::initializer_list<const Cell*> cells) {
    std::string key;
    for (const Cell* c : cells)
        if (!appendKey(key, *c)) return {};
    return key;
}
std::string keyOf(const Cell& c) {
    return keyOf({&c});
}

bool truthy(const Cell& c) {
    return isNumber(c) && numberOf(c) != 0;
}

// A text read as SQLite's CAST (... AS REAL) reads it: the longest number
// at its start after spaces, else 0.
double realOf(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    const std::size_t start = i;
    const auto digits = [&t, &i] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool any = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any) return 0;
    std::size_t end = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits()) end = i;
    }
    return std::strtod(std::string(t.substr(start, end - start)).c_str(), nullptr);
}

// --- what the screens offer --------------------------------------------------------

// Each use of a cable list (cable_utilizacion) with the installation codes
// that reach it and the letter the engine is sent (a tray, "B-C", may become
// "E" in the grouping dialog), and how its calculation corrects for the
// temperature: the ambient's (A), the ambient's 15 degrees higher in
// channels and galleries (A15), the ground's (G) or not at all (N).
struct Route {
    const char* utilisation;
    const char* installation;
    char letter;
    const char* temperature;
    bool mediumVoltage;
};
constexpr Route kRoutes[] = {
    {"B-K", "IA", 'K', "A", false}, {"B-M", "IA", 'M', "A", false},  {"B-I", "IE", 'I', "G", false},
    {"B-I", "II", 'I', "G", false}, {"B-H", "IE", 'H', "G", false},  {"B-H", "II", 'H', "G", false},
    {"B-A", "II", 'A', "A", false}, {"B-A", "IO", 'A', "A", false},  {"B-B", "II", 'B', "A", false},
    {"B-B", "IO", 'B', "A", false}, {"B-B", "IP", 'B', "A", false},  {"B-C", "II", 'C', "A", false},
    {"B-C", "IO", 'C', "A", false}, {"B-C", "II", 'E', "A", false},  {"B-C", "IO", 'E', "A", false},
    {"B-J", "IM", 'J', "A", false}, {"M-A", "IA", 'A', "A15", true}, {"M-B", "IA", 'B', "A", true},
    {"M-C", "IA", 'C', "A", true},  {"M-D", "IA", 'D', "N", true},   {"M-E", "IE", 'E', "G", true},
    {"M-F", "IE", 'F', "G", true},
};

// A circuit a screen offers: a cable on an installation, a supply and a
// laying, with the cable's insulation and cores.
struct Offered {
    const Cell* cable;
    std::string installation;
    const Cell* supply;
    char letter;
    std::string temperature;
    bool mediumVoltage;
    const Cell* insulation;
    const Cell* cores;
};

// The whole numbers of a screen's list, plus `add`.
std::vector<std::int64_t> wholesOf(const QStringList& entries, int add = 0) {
    std::vector<std::int64_t> out;
    for (const QString& entry : entries) out.push_back(entry.toInt() + add);
    return out;
}

// A question of the grouping dialog: the keys (keyOf) of its calculation and
// grouping code, its grouping code, its number, whether it is a radio, and
// its place among the code's questions (0 the first, by number).
struct Question {
    std::string calcKey;
    std::string codeKey;
    const Cell* code;
    const Cell* question;
    const Cell* radio;
    std::int64_t place;
};
// An answer to a question: its question's keys and place, the text, and
// the whole number it sends (none: null).
struct Answer {
    const std::string* calcKey;
    const std::string* codeKey;
    std::int64_t place;
    const Cell* answer;
    Cell whole;
};

// --- the tables read ----------------------------------------------------------------

enum Source {
    kCables,
    kFamilies,
    kConstants,
    kUses,
    kSupplies,
    kSupplyUses,
    kAmbient,
    kGround,
    kResistivity,
    kDepth,
    kSun,
    kNetwork,
    kCalculations,
    kGroupings,
    kGroupingsByCalculation,
    kQuestions,
    kOptions,
    kGrouped1,
    kGrouped2,
    kGrouped3,
    kBundles,
    kCurrents,
    kReads
};

struct SourceColumns {
    const char* table;
    std::vector<const char*> columns;
};

// The columns read of each table; of the admissible currents, the circuit's
// key and its section.
const SourceColumns kSources[kReads] = {
    {"CABLES", {"Cable_Id", "Cable_Polos", "Conductor_Id", "Grupo_Id"}},
    {"CABLE_GRUPOS", {"Grupo_Id", "Aislacion_Id"}},
    {"FACTOR_CORTO_CIRCUITO", {"Conductor_Id", "Aislacion_Id"}},
    {"cable_utilizacion", {"cable_id", "utilizacion_id"}},
    {"cable_alimentacion", {"cable_id", "alimentacion_id"}},
    {"alimentaciones_por_utilizaciones", {"alimentacion_id", "utilizacion_id"}},
    {"CORRECCION_POR_TEMPERATURA", {"Instalacion_Id", "Aislacion", "Temperatura"}},
    {"CORRECCION_POR_TEMPERATURA_TERRENO", {"Aislacion", "Temperatura"}},
    {"CORRECCION_POR_RESISTIVIDAD", {"Resistividad_Termica", "Unipolar_Tripolar"}},
    {"CORRECCION_POR_PROFUNDIDAD", {"Profundidad", "CapacidadKV"}},
    {"CORRECCION_POR_RADIACION_SOLAR", {"ValorH", "TipoCable"}},
    {"CORRIENTE_CORTO_CIRCUITO", {"TipoCorriente", "TipoAlimentacion", "CapacidadProteccion"}},
    {"Calculos_NEW", {"IDCalculo", "cal_Numero"}},
    {"Agrupamientos_NEW", {"IDAgrupamiento"}},
    {"AgrupamientosXCalculo", {"IDCalculo", "IDAgrupamiento"}},
    {"PreguntasXAgrupamiento", {"IDAgrupamiento", "IDPregunta", "preg_Radio"}},
    {"OpcionesXPregunta", {"IDPregunta", "opc_Descripcion"}},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", {"Agr_Id", "Agr_Circuitos"}},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2",
     {"Agr_Id", "Agr_TipoCable", "Agr_CañosCircuitos", "Agr_Modo", "Agr_Separacion"}},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", {"Agr_Id", "Agr_Bandejas", "Agr_CablesTernas"}},
    {"TABLAS 51_52_53_CM", {"Seccion", "Cant_Cond_Alumbrado"}},
    {"CORRIENTES_ADMISIBLES_NEW",
     {"IdCable", "IdInstalacion", "IdAlimentacion", "IdUtilizacion", "IdFormaAgr", "IdSeccion"}},
};

using Rows = std::vector<std::vector<Cell>>;

// The keys of a table's rows on some of its columns, to look a row up by.
class Keys {
public:
    Keys(const Rows& rows, std::initializer_list<int> columns) {
        keys_.reserve(rows.size());
        std::string key;
        for (const std::vector<Cell>& row : rows) {
            key.clear();
            bool found = true;
            for (int column : columns) found = found && appendKey(key, row[static_cast<std::size_t>(column)]);
            if (found) keys_.insert(key);
        }
    }
    bool has(std::initializer_list<const Cell*> cells) const {
        const std::string key = keyOf(cells);
        return !key.empty() && keys_.contains(key);
    }

private:
    std::unordered_set<std::string> keys_;
};

// A section of an admissible current: a number, whole or not (the figure
// check hands over no row whose section is none).
struct Section {
    bool whole;
    std::int64_t integer;
    double real;
};
Section sectionOf(const tdb::Field& f) {
    return {f.storageClass == StorageClass::Integer, f.integer, f.real};
}
long double numberOf(const Section& s) {
    return s.whole ? static_cast<long double>(s.integer) : static_cast<long double>(s.real);
}
Cell cellOf(const Section& s) {
    return s.whole ? whole(s.integer) : real(s.real);
}

// The admissible currents of one circuit (a cable on an installation, a
// supply and a laying letter), arrangement 0: their sections in the file's
// order.
using Sections = std::vector<Section>;

// --- the rows looked up ---------------------------------------------------------------

class CatalogueRows final : public AccesoBD::RowsLookedUp {
public:
    Read readOf(const std::string& table) override {
        for (int at = 0; at < kReads; ++at) {
            const SourceColumns& read = kSources[at];
            if (table != read.table) continue;
            Read r;
            r.columns.assign(read.columns.begin(), read.columns.end());
            if (at == kCurrents)
                r.take = [this](const tdb::Row& row) { takeCurrent(row); };
            else
                r.take = [this, at, count = static_cast<int>(read.columns.size())](const tdb::Row& row) {
                    std::vector<Cell>& cells = rows_[at].emplace_back();
                    cells.reserve(static_cast<std::size_t>(count));
                    for (int i = 0; i < count; ++i) cells.push_back(cellOf(row.field(i)));
                };
            return r;
        }
        return {};
    }

    std::optional<AccesoBD::CheckFinding> firstMissing(const std::vector<AccesoBD::Tabla>& tables) const override;

private:
    // A row of the admissible currents: whether its cable has rows of its
    // installation, the cable's least section, and its circuit's sections.
    void takeCurrent(const tdb::Row& row);

    Rows rows_[kReads];
    std::unordered_set<std::string> cableInstallations_;
    std::unordered_map<std::string, std::optional<Section>> leastSections_;
    std::unordered_map<std::string, Sections> circuits_;
    // The last row's key (its texts) and where it went: consecutive rows of
    // one circuit, as the file keeps them, go there with no lookup.
    std::string lastKey_[4];
    Sections* lastCircuit_ = nullptr;
    std::optional<Section>* lastLeast_ = nullptr;
};

std::string circuitKey(const Cell& cable, const Cell& installation, const Cell& supply, char letter) {
    std::string key = keyOf({&cable, &installation, &supply});
    if (!key.empty()) key += letter;
    return key;
}

void CatalogueRows::takeCurrent(const tdb::Row& row) {
    // A row of the circuit before it (the four texts of its key alike, byte
    // for byte) goes where that one went.
    tdb::Field key[4];
    bool sameCircuit = lastLeast_ != nullptr;
    for (int i = 0; i < 4; ++i) {
        key[i] = row.field(i);
        sameCircuit = sameCircuit && key[i].storageClass == StorageClass::Text && key[i].bytes == lastKey_[i];
    }
    if (!sameCircuit) {
        for (int i = 0; i < 4; ++i)
            lastKey_[i] = key[i].storageClass == StorageClass::Text ? std::string(key[i].bytes) : std::string();
        const Cell cable = cellOf(key[0]), installation = cellOf(key[1]), supply = cellOf(key[2]);
        const std::string pair = keyOf({&cable, &installation});
        if (!pair.empty()) cableInstallations_.insert(pair);
        lastLeast_ = &leastSections_[keyOf(cable)];
        // The laying is the last letter of the use ("B-C": C), a text's.
        const std::string circuit = key[3].storageClass == StorageClass::Text && !key[3].bytes.empty()
                                        ? circuitKey(cable, installation, supply, key[3].bytes.back())
                                        : std::string();
        lastCircuit_ = circuit.empty() ? nullptr : &circuits_[circuit];
    }
    const tdb::Field arrangement = row.field(4), stored = row.field(5);
    if (stored.storageClass != StorageClass::Integer && stored.storageClass != StorageClass::Real) return;
    const Section section = sectionOf(stored);
    if (!*lastLeast_ || numberOf(section) < numberOf(**lastLeast_)) *lastLeast_ = section;
    const bool noArrangement = (arrangement.storageClass == StorageClass::Integer && arrangement.integer == 0) ||
                               (arrangement.storageClass == StorageClass::Real && arrangement.real == 0);
    if (lastCircuit_ && noArrangement) lastCircuit_->push_back(section);
}

// The rows missing of one table: the key of each, under `columns`.
struct Missing {
    const char* table;
    std::vector<const char*> columns;
    std::vector<std::vector<Cell>> keys;
};

std::optional<AccesoBD::CheckFinding> CatalogueRows::firstMissing(const std::vector<AccesoBD::Tabla>& tables) const {
    const Rows& cables = rows_[kCables];
    const Rows& families = rows_[kFamilies];
    std::deque<Missing> missing;
    const auto relation = [&missing](Source source, std::vector<const char*> columns = {}) -> Missing& {
        return missing.emplace_back(
            Missing{kSources[source].table, columns.empty() ? kSources[source].columns : std::move(columns), {}});
    };
    // The rows of the small tables by the key they are joined on.
    using Index = std::unordered_map<std::string, std::vector<const std::vector<Cell>*>>;
    const auto indexOf = [](const Rows& rows, int column) {
        Index index;
        for (const std::vector<Cell>& row : rows)
            if (std::string key = keyOf(row[static_cast<std::size_t>(column)]); !key.empty())
                index[std::move(key)].push_back(&row);
        return index;
    };
    const auto rowsOf = [](const Index& index, const Cell& value) -> const std::vector<const std::vector<Cell>*>& {
        static const std::vector<const std::vector<Cell>*> none;
        const auto found = index.find(keyOf(value));
        return found == index.end() ? none : found->second;
    };
    const Index cablesById = indexOf(cables, 0), familiesById = indexOf(families, 0),
                suppliesByCable = indexOf(rows_[kSupplies], 0);

    // Every cable's family.
    Missing& noFamily = relation(kFamilies, {"Grupo_Id"});
    for (const std::vector<Cell>& cable : cables)
        if (rowsOf(familiesById, cable[3]).empty()) noFamily.keys.push_back({cable[3]});

    // Every cable's k, by its conductor and its family's insulation.
    Missing& noConstant = relation(kConstants);
    const Keys constants(rows_[kConstants], {0, 1});
    for (const std::vector<Cell>& cable : cables)
        for (const std::vector<Cell>* family : rowsOf(familiesById, cable[3]))
            if (!constants.has({&cable[2], &(*family)[1]})) noConstant.keys.push_back({cable[2], (*family)[1]});

    // The circuits the screens offer: every cable of a family whose supply
    // (cable_alimentacion) and use a list shows, on each route of that use.
    // A low-voltage list shows a cable for the pair of supply and use
    // (alimentaciones_por_utilizaciones), or, in the complete calculation,
    // where it has rows of the installation; one in a hazardous place (IP)
    // wherever it has rows of IP; a medium-voltage list on the three-phase
    // supplies (CA2C, CA3C) for the pair.
    const Keys supplyUses(rows_[kSupplyUses], {0, 1});
    const auto hasRows = [this](const Cell& cable, const char* installation) {
        const Cell where = text(installation);
        const std::string key = keyOf({&cable, &where});
        return !key.empty() && cableInstallations_.contains(key);
    };
    const Cell twoWires = text("CA2C"), threeWires = text("CA3C");
    std::vector<Offered> offered;
    const auto offer = [&](const std::vector<Cell>& cable, const Route& route, const std::vector<Cell>* use) {
        for (const std::vector<Cell>* family : rowsOf(familiesById, cable[3]))
            for (const std::vector<Cell>* supply : rowsOf(suppliesByCable, cable[0])) {
                const Cell& fed = (*supply)[1];
                if (route.mediumVoltage && !same(fed, twoWires) && !same(fed, threeWires)) continue;
                if (use && !supplyUses.has({&fed, &(*use)[1]}) &&
                    (route.mediumVoltage || !hasRows(cable[0], route.installation)))
                    continue;
                offered.push_back({&cable[0], route.installation, &fed, route.letter, route.temperature,
                                   route.mediumVoltage, &(*family)[1], &cable[1]});
            }
    };
    std::vector<std::string> routeKeys;
    for (const Route& route : kRoutes) routeKeys.push_back(keyOf(text(route.utilisation)));
    for (const std::vector<Cell>& use : rows_[kUses]) {
        const std::string useKey = keyOf(use[1]);
        for (std::size_t r = 0; r < routeKeys.size(); ++r)
            if (!useKey.empty() && useKey == routeKeys[r])
                for (const std::vector<Cell>* cable : rowsOf(cablesById, use[0])) offer(*cable, kRoutes[r], &use);
    }
    static constexpr Route kHazardous{"", "IP", 'B', "A", false};
    for (const std::vector<Cell>& cable : cables)
        if (hasRows(cable[0], "IP")) offer(cable, kHazardous, nullptr);

    // The admissible current of each section an offered circuit walks: every
    // circuit of a cable on one laying (a letter of low voltage: the tray's E
    // starts where its tables do; every medium-voltage laying, which share
    // one range) holds the sections the others of that laying hold, so that
    // no row is skipped; a circuit of a laying with none, the cable's
    // smallest section. Only a circuit with fewer sections than the most of
    // its laying has its sections looked up one by one.
    Missing& noCurrent = relation(kCurrents);
    {
        const Sections none;
        std::vector<const Sections*> sectionsOf;
        std::unordered_map<std::string, std::vector<std::size_t>> layings;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const Offered& o = offered[i];
            const Cell where = text(o.installation);
            const auto found = circuits_.find(circuitKey(*o.cable, where, *o.supply, o.letter));
            sectionsOf.push_back(found == circuits_.end() ? &none : &found->second);
            layings[keyOf(*o.cable) + '\0' + (o.mediumVoltage ? '-' : o.letter)].push_back(i);
        }
        for (const auto& [laying, circuits] : layings) {
            std::size_t most = 0;
            for (std::size_t i : circuits) most = std::max(most, sectionsOf[i]->size());
            // The sections of the laying, each once (a whole number and the
            // same number held as a real are one), found when one is short.
            std::vector<Section> laid;
            std::set<long double> laidNumbers;
            for (std::size_t i : circuits) {
                const Sections& own = *sectionsOf[i];
                if (own.size() == most && most > 0) continue;
                const Offered& o = offered[i];
                const std::string use = std::string(o.mediumVoltage ? "M-" : "B-") + o.letter;
                const auto lacking = [&](const Cell& section) {
                    noCurrent.keys.push_back({*o.cable, text(o.installation), *o.supply, text(use), whole(0), section});
                };
                if (most == 0) {
                    // A cable with no row at all has no least section: its
                    // row is asked for with none.
                    const auto least = leastSections_.find(keyOf(*o.cable));
                    lacking(least == leastSections_.end() || !least->second ? Cell{} : cellOf(*least->second));
                    continue;
                }
                if (laid.empty())
                    for (std::size_t other : circuits)
                        for (const Section& section : *sectionsOf[other])
                            if (laidNumbers.insert(numberOf(section)).second) laid.push_back(section);
                std::set<long double> held;
                for (const Section& section : own) held.insert(numberOf(section));
                for (const Section& section : laid)
                    if (!held.contains(numberOf(section))) lacking(cellOf(section));
            }
        }
    }

    // The ambient temperatures the screens offer, for each installation and
    // insulation of an offered circuit corrected by them (15 degrees higher
    // in channels and galleries); the ground temperatures, for each
    // insulation of a buried circuit.
    const std::vector<std::int64_t> ambient = wholesOf(condiciones::Temperaturas_Ambiente());
    const std::vector<std::int64_t> ambientHigher = wholesOf(condiciones::Temperaturas_Ambiente(), 15);
    const std::vector<std::int64_t> ground = wholesOf(condiciones::Temperaturas_Terreno());
    Missing& noAmbient = relation(kAmbient);
    Missing& noGround = relation(kGround);
    {
        const Keys ambientRows(rows_[kAmbient], {0, 1, 2});
        const Keys groundRows(rows_[kGround], {0, 1});
        std::unordered_set<std::string> seen;
        for (const Offered& o : offered) {
            if (!seen.insert(o.installation + '\0' + keyOf(*o.insulation) + '\0' + o.temperature).second) continue;
            const Cell where = text(o.installation);
            if (o.temperature == "G") {
                for (std::int64_t t : ground) {
                    const Cell degrees = whole(t);
                    if (!groundRows.has({o.insulation, &degrees})) noGround.keys.push_back({*o.insulation, degrees});
                }
                continue;
            }
            if (o.temperature == "N") continue;
            for (std::int64_t t : o.temperature == "A15" ? ambientHigher : ambient) {
                const Cell degrees = whole(t);
                if (!ambientRows.has({&where, o.insulation, &degrees}))
                    noAmbient.keys.push_back({where, *o.insulation, degrees});
            }
        }
    }

    // The soil's resistivities the screens offer (K.m/W x 100: 1.0 to 3.0 in
    // low voltage, 0.8 to 3.0 in medium), for a buried circuit of
    // single-core (U) or multicore (T) cables.
    Missing& noResistivity = relation(kResistivity);
    {
        const Keys resistivities(rows_[kResistivity], {0, 1});
        const Cell one = whole(1);
        std::unordered_set<std::string> seen;
        for (const Offered& o : offered) {
            if (o.temperature != "G") continue;
            const Cell kind = text(same(*o.cores, one) ? "U" : "T");
            if (!seen.insert(bytesOf(kind) + (o.mediumVoltage ? "1" : "0")).second) continue;
            const auto& offeredValues = o.mediumVoltage ? std::span<const char* const>(condiciones::kResistividadesMT)
                                                        : std::span<const char* const>(condiciones::kResistividadesBT);
            for (const char* tenths : offeredValues) {
                const Cell r = whole(std::atoi(tenths) * 10);
                if (!resistivities.has({&r, &kind})) noResistivity.keys.push_back({r, kind});
            }
        }
    }

    // The depths of medium-voltage cables buried directly (0.7 to 2.0 m), by
    // the voltage class (3.3 or 6.6 kV).
    Missing& noDepth = relation(kDepth);
    if (std::any_of(offered.begin(), offered.end(),
                    [](const Offered& o) { return o.mediumVoltage && o.letter == 'E'; })) {
        const Keys depths(rows_[kDepth], {0, 1});
        for (const char* kv : condiciones::kClasesKv)
            for (const char* tenths : condiciones::kProfundidades) {
                const Cell depth = real(std::strtod((std::string{tenths[0], '.', tenths[1]}).c_str(), nullptr));
                const Cell voltage = real(std::strtod(kv, nullptr));
                if (!depths.has({&depth, &voltage})) noDepth.keys.push_back({depth, voltage});
            }
    }

    // The sun on overhead low-voltage lines (bundles, K; service drops, M):
    // the values H offered, by the cable's kind on the supply (M on two
    // conductors, O on three or four).
    Missing& noSun = relation(kSun);
    {
        const Keys sun(rows_[kSun], {0, 1});
        const Cell twoWiresDirect = text("CC2C");
        std::unordered_set<std::string> seen;
        for (const Offered& o : offered) {
            if (o.mediumVoltage || (o.letter != 'K' && o.letter != 'M')) continue;
            const Cell kind = text(same(*o.supply, twoWires) || same(*o.supply, twoWiresDirect) ? "M" : "O");
            if (!seen.insert(bytesOf(kind)).second) continue;
            for (const char* h : condiciones::kValoresH) {
                const Cell value = whole(std::atoi(h));
                if (!sun.has({&value, &kind})) noSun.keys.push_back({value, kind});
            }
        }
    }

    // The network's short circuit where the user does not know it: for
    // each supply, the three-phase (T) and single-phase (M) current at a
    // protection of up to 6300 A, the largest the screens take.
    Missing& noNetwork = relation(kNetwork);
    for (const char* kind : {"T", "M"})
        for (const char* supply : {"CA2C", "CA3C", "CA4C", "CC2C"}) {
            const Cell k = text(kind), s = text(supply), largest = whole(6300);
            const bool found = std::any_of(rows_[kNetwork].begin(), rows_[kNetwork].end(), [&](const auto& row) {
                return same(row[0], k) && same(row[1], s) && row[2].kind != StorageClass::Null &&
                       compare(row[2], largest) >= 0;
            });
            if (!found) noNetwork.keys.push_back({k, s, largest});
        }

    // The calculations the grouping dialog serves, and the groupings they
    // list.
    Missing& noCalculation = relation(kCalculations, {"cal_Numero"});
    for (const char* calc : {"4.4", "4.5", "4.6", "4.7", "4.9", "21.1", "21.2", "21.5", "21.6"}) {
        const Cell c = text(calc);
        if (std::none_of(rows_[kCalculations].begin(), rows_[kCalculations].end(),
                         [&](const auto& row) { return same(row[1], c); }))
            noCalculation.keys.push_back({c});
    }
    Missing& noGrouping = relation(kGroupings);
    {
        const Keys groupings(rows_[kGroupings], {0});
        for (const std::vector<Cell>& listed : rows_[kGroupingsByCalculation])
            if (!groupings.has({&listed[1]})) noGrouping.keys.push_back({listed[1]});
    }

    // The grouping dialog's questions for each calculation and grouping it
    // lists, each at its place (0 the first, by number), and their answers
    // with the whole number each sends (none for a text that is no whole
    // number, which sends nothing new; "Mayor a 3", more than three cables
    // of arrangement AA_04_6, sends 4).
    std::vector<Question> questions;
    const Index listedByCalculation = indexOf(rows_[kGroupingsByCalculation], 0),
                questionsByGrouping = indexOf(rows_[kQuestions], 0);
    for (const std::vector<Cell>& calculation : rows_[kCalculations])
        for (const std::vector<Cell>* listed : rowsOf(listedByCalculation, calculation[0]))
            for (const std::vector<Cell>* question : rowsOf(questionsByGrouping, (*listed)[1]))
                questions.push_back(
                    {keyOf(calculation[1]), keyOf((*listed)[1]), &(*listed)[1], &(*question)[1], &(*question)[2], 0});
    // Each question's place among those of its calculation and grouping.
    std::sort(questions.begin(), questions.end(), [](const Question& a, const Question& b) {
        if (a.calcKey != b.calcKey) return a.calcKey < b.calcKey;
        if (a.codeKey != b.codeKey) return a.codeKey < b.codeKey;
        return compare(*a.question, *b.question) < 0;
    });
    for (std::size_t i = 1; i < questions.size(); ++i)
        if (questions[i].calcKey == questions[i - 1].calcKey && questions[i].codeKey == questions[i - 1].codeKey)
            questions[i].place = questions[i - 1].place + 1;
    const Index optionsByQuestion = indexOf(rows_[kOptions], 0);
    const Cell moreThanThree = text("Mayor a 3"), sixth = text("AA_04_6");
    std::vector<Answer> answers;
    for (const Question& q : questions)
        for (const std::vector<Cell>* option : rowsOf(optionsByQuestion, *q.question)) {
            const Cell& said = (*option)[1];
            Cell number;
            if (said.kind == StorageClass::Text && bytesOf(said) == bytesOf(moreThanThree) && same(*q.code, sixth)) {
                number = whole(4);
            } else if ((said.kind == StorageClass::Text || said.kind == StorageClass::Blob) && !bytesOf(said).empty() &&
                       std::all_of(bytesOf(said).begin(), bytesOf(said).end(),
                                   [](char ch) { return ch >= '0' && ch <= '9'; })) {
                // Digits alone, read as CAST (... AS INTEGER) reads them: too
                // many for 64 bits give the largest.
                std::int64_t n = 0;
                for (char ch : bytesOf(said)) n = n > (LLONG_MAX - (ch - '0')) / 10 ? LLONG_MAX : n * 10 + (ch - '0');
                number = whole(n);
            } else if (said.kind == StorageClass::Integer && integerOf(said) >= 0) {
                number = said;
            }
            answers.push_back({&q.calcKey, &q.codeKey, q.place, &said, number});
        }
    // The answers of a question: by its calculation, grouping and place.
    const auto placeKey = [](const std::string& calc, const std::string& code, std::int64_t place) {
        return calc + code + std::string(reinterpret_cast<const char*>(&place), sizeof place);
    };
    std::unordered_map<std::string, std::vector<const Answer*>> answersAt;
    for (const Answer& a : answers) answersAt[placeKey(*a.calcKey, *a.codeKey, a.place)].push_back(&a);
    const auto answersTo = [&](const std::string& calc, const std::string& code,
                               std::int64_t place) -> const std::vector<const Answer*>& {
        static const std::vector<const Answer*> none;
        const auto found = answersAt.find(placeKey(calc, code, place));
        return found == answersAt.end() ? none : found->second;
    };
    // The answers of a calculation at a place that send a number.
    const auto answersOf = [&answers](const char* calc, std::int64_t place) {
        std::vector<const Answer*> out;
        const std::string key = keyOf(text(calc));
        for (const Answer& a : answers)
            if (*a.calcKey == key && a.place == place && a.whole.kind != StorageClass::Null) out.push_back(&a);
        return out;
    };

    // Circuits bunched (4.6) and conduits touching (4.7) take the row of
    // their number or the next larger; trays (4.9) the row of their number,
    // for method C (AI02) and E (AI03).
    Missing& noCircuits = relation(kGrouped1);
    {
        struct Code {
            const char* calc;
            const char* id;
            bool atLeast;
        };
        for (const Code& code : {Code{"4.6", "AI01", true}, Code{"4.7", "AI01", true}, Code{"4.9", "AI02", false},
                                 Code{"4.9", "AI03", false}}) {
            const Cell id = text(code.id);
            for (const Answer* a : answersOf(code.calc, 0)) {
                const bool found = std::any_of(rows_[kGrouped1].begin(), rows_[kGrouped1].end(), [&](const auto& row) {
                    return same(row[0], id) &&
                           (same(row[1], a->whole) ||
                            (code.atLeast && row[1].kind != StorageClass::Null && compare(row[1], a->whole) > 0));
                });
                if (!found) noCircuits.keys.push_back({id, a->whole});
            }
        }
    }

    // Buried low-voltage circuits (4.4, AE01) and ducts (4.5, AE02): each
    // number under each laying of a radio of the dialog (the last, the
    // separation, with each separation offered; the others at 0);
    // medium-voltage buried cables (21.5, AE03) and ducts (21.6, AE04), each
    // number of cables under each laying (0 where none is chosen), which is
    // all they match.
    Missing& noBuried = relation(kGrouped2);
    {
        const Keys buried(rows_[kGrouped2], {0, 1, 2, 3, 4});
        const Keys buriedByLaying(rows_[kGrouped2], {0, 2, 3});
        struct Code {
            const char* calc;
            const char* id;
            const char* cableKind;
            std::int64_t lastMode;
        };
        for (const Code& code : {Code{"4.4", "AE01", "I", 3}, Code{"4.5", "AE02", "T", 2}}) {
            const Cell id = text(code.id), kind = text(code.cableKind);
            const std::string calc = keyOf(text(code.calc));
            // The layings: each radio question at places 1 to the last; the
            // last with each separation its answers give.
            std::vector<std::pair<std::int64_t, Cell>> modes;
            for (const Question& q : questions) {
                if (q.calcKey != calc || !truthy(*q.radio) || q.place < 1 || q.place > code.lastMode) continue;
                if (q.place != code.lastMode) {
                    modes.emplace_back(q.place, whole(0));
                    continue;
                }
                for (const Answer* a : answersTo(q.calcKey, q.codeKey, q.place)) {
                    if (q.codeKey.empty() || a->answer->kind == StorageClass::Null) continue;
                    std::string said = a->answer->kind == StorageClass::Text || a->answer->kind == StorageClass::Blob
                                           ? bytesOf(*a->answer)
                                           : a->answer->value.toString();
                    std::replace(said.begin(), said.end(), ',', '.');
                    modes.emplace_back(q.place, real(realOf(said)));
                }
            }
            for (const Answer* n : answersOf(code.calc, 0))
                for (const auto& [mode, separation] : modes) {
                    const Cell m = whole(mode);
                    if (!buried.has({&id, &kind, &n->whole, &m, &separation}))
                        noBuried.keys.push_back({id, kind, n->whole, m, separation});
                }
        }
        for (const auto& [calc, code] : {std::pair{"21.5", "AE03"}, std::pair{"21.6", "AE04"}}) {
            const Cell id = text(code);
            for (const Answer* n : answersOf(calc, 0))
                for (std::int64_t laid = 0; laid <= 2; ++laid) {
                    const Cell m = whole(laid);
                    if (!buriedByLaying.has({&id, &n->whole, &m}))
                        noBuried.keys.push_back({id, Cell{}, n->whole, m, Cell{}});
                }
        }
    }

    // Medium-voltage cables in air (21.1, 21.2): each number of trays by
    // each number of cables of arrangements AA_04_1, _2, _4 and _6, each
    // number of cables of _3 and _5 (on no tray).
    Missing& noTrays = relation(kGrouped3);
    {
        const Keys trays(rows_[kGrouped3], {0, 1, 2});
        struct Code {
            const char* code;
            const char* id;
            bool byTrays;
        };
        const std::string calcs[] = {keyOf(text("21.1")), keyOf(text("21.2"))};
        for (const Code& code :
             {Code{"AA_04_1", "AA01", true}, Code{"AA_04_2", "AA02", true}, Code{"AA_04_3", "AA03", false},
              Code{"AA_04_4", "AA04", true}, Code{"AA_04_5", "AA05", false}, Code{"AA_04_6", "AA06", true}}) {
            const Cell id = text(code.id);
            const std::string c = keyOf(text(code.code));
            for (const Answer& n : answers) {
                if (*n.codeKey != c || n.place != (code.byTrays ? 1 : 0) || n.whole.kind == StorageClass::Null ||
                    (*n.calcKey != calcs[0] && *n.calcKey != calcs[1]))
                    continue;
                std::vector<Cell> counts;
                if (!code.byTrays)
                    counts.push_back(whole(0));
                else
                    for (const Answer* t : answersTo(*n.calcKey, c, 0))
                        if (t->whole.kind != StorageClass::Null) counts.push_back(t->whole);
                for (const Cell& count : counts)
                    if (!trays.has({&id, &count, &n.whole})) noTrays.keys.push_back({id, count, n.whole});
            }
        }
    }

    // The overhead bundle's weight and diameter: each section (25 to 95
    // mm2) with 0, 1 or 2 lighting cores the mechanics screen offers.
    Missing& noBundle = relation(kBundles);
    {
        const Keys bundles(rows_[kBundles], {0, 1});
        for (std::int64_t section : {25, 35, 50, 70, 95})
            for (std::int64_t lighting = 0; lighting <= 2; ++lighting) {
                const Cell s = whole(section), l = whole(lighting);
                if (!bundles.has({&s, &l})) noBundle.keys.push_back({s, l});
            }
    }

    // The first table, in the schema's order, that lacks a row; its first
    // missing row in the order of the key.
    static const char* const kTypes[] = {"null", "integer", "real", "text", "blob"};
    for (const AccesoBD::Tabla& table : tables)
        for (const Missing& m : missing) {
            if (m.keys.empty() || table.nombre != m.table) continue;
            const auto first = std::min_element(m.keys.begin(), m.keys.end(), [](const auto& a, const auto& b) {
                for (std::size_t i = 0; i < a.size(); ++i)
                    if (const int c = compare(a[i], b[i])) return c < 0;
                return false;
            });
            AccesoBD::CheckFinding finding;
            finding.kind = AccesoBD::CheckFinding::Kind::MissingRow;
            finding.table = m.table;
            for (std::size_t i = 0; i < m.columns.size(); ++i) {
                const Cell& cell = (*first)[i];
                finding.key.emplace_back(m.columns[i],
                                         AccesoBD::storedValueOf(kTypes[static_cast<int>(cell.kind)], cell.value));
            }
            return finding;
        }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AccesoBD::RowsLookedUp> Rows_Looked_Up() {
    return std::make_unique<CatalogueRows>();
}

}  // namespace cables
