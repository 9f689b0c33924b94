#include "BaseCables.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "Utilidades.h"
#include "filascondiciones.h"

namespace cables {

namespace {

// The tables the program reads, from the catalogue's schema built into the
// program as an empty database made from the script the shipped file is
// made from.
const std::vector<AccesoBD::Tabla>& tablasEsperadas() {
    static const std::vector<AccesoBD::Tabla> tablas = [] {
        QFile f(QStringLiteral(":/esquemas/Cables.db"));
        if (!f.open(QIODevice::ReadOnly)) return std::vector<AccesoBD::Tabla>{};
        const QByteArray image = f.readAll();
        return AccesoBD::Tablas_Imagen(std::string_view(image.constData(), static_cast<std::size_t>(image.size())))
            .value_or(std::vector<AccesoBD::Tabla>{});
    }();
    return tablas;
}

// The figures that a calculation reads as they are stored: a Null there
// would stop it ("Uso no válido de Null") with no word of the catalogue.
// Every other figure may be empty, as its readers give it a meaning: an
// admissible current, a reactance, a tabulated drop or a price reads as 0;
// a neutral section as no neutral of that row (the medium-voltage rows have
// none); an empty key keeps its row from every lookup (the zones' state
// number only orders their rows); the grouping questions' radio flag reads
// as no radio.
constexpr AccesoBD::RequiredFigure kReadAsStored[] = {
    // The cable: the supply voltage must not exceed its rating; its cores
    // decide the neutral and the resistivity factor.
    {"CABLES", "Cable_Tension"},
    {"CABLES", "Cable_Polos"},
    // Every walk of a circuit's rows reads the section; the drops, the
    // nearby sections and the energy comparison the resistance.
    {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion"},
    {"CORRIENTES_ADMISIBLES_NEW", "Resistencia"},
    // A four-core cable's neutral core starts the neutral's sizing at its
    // row's neutral section: low voltage on the four-wire supply, but for the
    // self-supporting bundles (K) and the service lines (M), whose neutral
    // is fixed, and the mobile appliances (J), which size none.
    {"CORRIENTES_ADMISIBLES_NEW", "Neutro",
     "IdAlimentacion = 'CA4C' AND IdUtilizacion LIKE 'B-%' AND substr(IdUtilizacion, -1) NOT IN ('K', 'M', 'J') "
     "AND IdCable IN (SELECT Cable_Id FROM CABLES WHERE Cable_Polos = 4)"},
    // The correction factors of the row a lookup finds.
    {"CORRECCION_POR_TEMPERATURA", "Factor_Ct"},
    {"CORRECCION_POR_TEMPERATURA_TERRENO", "Factor_Ctt"},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", "Agr_FactorCorreccion"},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_FactorCorreccion"},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_FactorCorreccion"},
    {"CORRECCION_POR_RESISTIVIDAD", "Factor_Crt"},
    {"CORRECCION_POR_PROFUNDIDAD", "Factor_Prof"},
    {"CORRECCION_POR_RADIACION_SOLAR", "Factor_RadSolar"},
    // The short circuit: the conductor's constant, the network's current
    // and the protection's clearing time.
    {"FACTOR_CORTO_CIRCUITO", "Factor_K"},
    {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC"},
    {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt"},
    // The overhead line: the zone's climatic states and the cable's weight
    // and diameter.
    {"ZONAS", "Temperatura"},
    {"ZONAS", "Velocidad_Viento"},
    {"ZONAS", "Espesor_Manguito"},
    {"TABLAS 51_52_53_CM", "Peso"},
    {"TABLAS 51_52_53_CM", "Diametro"},
};

using K = FigureKind;

// Every figure column of the schema by what it holds (data/cables/README.md
// gives the units and sources).
constexpr FigureColumn kFigureColumns[] = {
    {"CABLES", "Cable_Polos", K::Other},    // number of cores
    {"CABLES", "Cable_Tension", K::Other},  // rated voltage
    {"CORRIENTES_ADMISIBLES_NEW", "IdFormaAgr", K::Other},
    {"CORRIENTES_ADMISIBLES_NEW", "IdSeccion", K::Section},
    {"CORRIENTES_ADMISIBLES_NEW", "CorrienteAdm", K::Current},
    {"CORRIENTES_ADMISIBLES_NEW", "Resistencia", K::Resistance},
    {"CORRIENTES_ADMISIBLES_NEW", "Reactancia", K::Reactance},
    {"CORRIENTES_ADMISIBLES_NEW", "CaidaTension", K::Drop},
    {"CORRIENTES_ADMISIBLES_NEW", "Neutro", K::NeutralSection},
    {"CORRIENTES_ADMISIBLES_NEW", "PrXM", K::Price},
    // Read by nothing, but a section and a price all the same.
    {"cable_secciones", "seccion_id", K::Section},
    {"cable_secciones", "precio_por_metro", K::Price},
    // The grouping catalogue's keys and flags.
    {"Calculos_NEW", "IDCalculo", K::Other},
    {"AgrupamientosXCalculo", "IDCalculo", K::Other},
    {"PreguntasXAgrupamiento", "IDPregunta", K::Other},
    {"PreguntasXAgrupamiento", "preg_Radio", K::Other},
    {"PreguntasXAgrupamiento", "preg_Combo", K::Other},
    {"OpcionesXPregunta", "IDPregunta", K::Other},
    {"OpcionesXPregunta", "IDOpcion", K::Other},
    // The correction factors and their keys (counts, modes, a separation, a
    // resistivity, a depth, a voltage class, the value H).
    {"CORRECCION_POR_TEMPERATURA", "Temperatura", K::Temperature},
    {"CORRECCION_POR_TEMPERATURA", "Factor_Ct", K::Factor},
    {"CORRECCION_POR_TEMPERATURA_TERRENO", "Temperatura", K::Temperature},
    {"CORRECCION_POR_TEMPERATURA_TERRENO", "Factor_Ctt", K::Factor},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", "Agr_Circuitos", K::Other},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", "Agr_FactorCorreccion", K::Factor},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_CañosCircuitos", K::Other},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_Modo", K::Other},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_Separacion", K::Other},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2", "Agr_FactorCorreccion", K::Factor},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_Bandejas", K::Other},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_CablesTernas", K::Other},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", "Agr_FactorCorreccion", K::Factor},
    {"CORRECCION_POR_RESISTIVIDAD", "Resistividad_Termica", K::Other},
    {"CORRECCION_POR_RESISTIVIDAD", "Factor_Crt", K::Factor},
    {"CORRECCION_POR_PROFUNDIDAD", "Profundidad", K::Other},
    {"CORRECCION_POR_PROFUNDIDAD", "CapacidadKV", K::Other},
    {"CORRECCION_POR_PROFUNDIDAD", "Factor_Prof", K::Factor},
    {"CORRECCION_POR_RADIACION_SOLAR", "ValorH", K::Other},
    {"CORRECCION_POR_RADIACION_SOLAR", "Factor_RadSolar", K::Factor},
    // The short circuit: the conductor's constant k, the protection's rating
    // and the network's current (both currents), the clearing time.
    {"FACTOR_CORTO_CIRCUITO", "Factor_K", K::ConductorConstant},
    {"CORRIENTE_CORTO_CIRCUITO", "CapacidadProteccion", K::Current},
    {"CORRIENTE_CORTO_CIRCUITO", "Corriente_CC", K::WholeNumber},
    {"CORRIENTE_CORTO_CIRCUITO", "TiempoDespejeProt", K::WholeNumber},
    {"DISPOSICIONES", "IdDisposicion", K::Other},
    // The overhead line: a zone's climatic states and the bundle's section,
    // lighting cores, weight and diameter.
    {"ZONAS", "Estado", K::Other},
    {"ZONAS", "Temperatura", K::ClimateTemperature},
    {"ZONAS", "Velocidad_Viento", K::WindSpeed},
    {"ZONAS", "Espesor_Manguito", K::IceThickness},
    {"TABLAS 51_52_53_CM", "Seccion", K::Section},
    {"TABLAS 51_52_53_CM", "Cant_Cond_Alumbrado", K::Other},
    {"TABLAS 51_52_53_CM", "Peso", K::BundleWeight},
    {"TABLAS 51_52_53_CM", "Diametro", K::BundleDiameter},
};

// The zone rows the mechanics cannot solve: state 3, the wind's, without
// wind (a speed single precision holds as 0) or colder than state 2. The
// engine reads a zone only when it has five rows, the n-th in ascending
// state number as state n; a zone of more or fewer is said when chosen.
// Rows of one number may come in either order: a row may take any place
// from `rank_from` (its rank) to `rank_to` (the rows up to its last peer),
// and is held to what each of them asks. The rows that may be state 2 are
// one number's rows; a row that may be state 3 and breaks it comes once:
// `calm` when it has no wind, and with the warmest row that may be state 2
// when it is colder than that one. One ordered pass over the zones, whatever
// their number.
const std::string& unsolvableZoneStates() {
    static const std::string calm = "v <= " + AccesoBD::sqlNumber(AccesoBD::kZeroInSingle);
    static const std::string mayBe2 = "rank_from <= 2 AND rank_to >= 2";
    static const std::string breaches =
        "WITH f AS (SELECT Zona_Id AS z, Estado AS s, +Temperatura AS t, +Velocidad_Viento AS v, RANK() OVER w AS "
        "rank_from, COUNT(*) OVER w AS rank_to, COUNT(*) OVER (w RANGE BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED "
        "FOLLOWING) AS n FROM ZONAS WHERE Zona_Id IS NOT NULL WINDOW w AS (PARTITION BY Zona_Id ORDER BY Estado)), "
        "g AS (SELECT *, MAX(CASE WHEN " +
        mayBe2 + " THEN t END) OVER y AS warmer_temperature, MAX(CASE WHEN " + mayBe2 +
        " THEN s END) OVER y AS warmer_state, MIN(CASE WHEN " + mayBe2 +
        " THEN rank_from END) OVER y AS warmer_rank_from, MIN(CASE WHEN " + mayBe2 +
        " THEN rank_to END) OVER y AS warmer_rank_to FROM f WHERE n = 5 AND rank_from <= 3 AND rank_to >= 2 WINDOW "
        "y AS (PARTITION BY z)) "
        "SELECT z AS zone, " +
        AccesoBD::storedValueColumns("z", "zone") + ", s AS state, t AS temperature, v AS wind, " + calm +
        " AS calm, rank_from, rank_to, warmer_state, warmer_temperature, warmer_rank_from, warmer_rank_to FROM g "
        "WHERE rank_from <= 3 AND rank_to >= 3 AND (" +
        calm + " OR t < warmer_temperature)";
    return breaches;
}

// The columns of a case of unsolvableZoneStates() that word it: all but the
// zone itself, which is read as storedValue() reads it.
constexpr const char* kZoneWords =
    "zone_type, zone_value, state, temperature, wind, calm, rank_from, rank_to, "
    "warmer_state, warmer_temperature, warmer_rank_from, warmer_rank_to";

// The bounds of a figure column by its kind.
constexpr AccesoBD::FigureBound boundOf(const FigureColumn& f) {
    using AccesoBD::LowerBound;
    const auto range = [&f](double least, double upper) {
        return AccesoBD::FigureBound{f.table, f.column, LowerBound::AtLeast, upper, least};
    };
    switch (f.kind) {
        case K::Section:
        case K::Resistance:
            return {f.table, f.column, LowerBound::Positive};
        case K::Current:
        case K::Reactance:
        case K::Drop:
        case K::NeutralSection:
        case K::Price:
        case K::Factor:
            return {f.table, f.column, LowerBound::NotNegative};
        case K::ConductorConstant:
            return {f.table, f.column, LowerBound::AtLeastOne, AccesoBD::kMaxWholeFigure};
        case K::WholeNumber:
            return {f.table, f.column, LowerBound::NotNegative, AccesoBD::kMaxWholeFigure};
        // The overhead line's figures: those of a bundle and a climate (none
        // of the shipped ones comes near: 514 to 1 297 kg/km, 30.8 to 40.1
        // mm, -20 to 50 degC, winds to 100 km/h, ice to 13 mm).
        case K::BundleWeight:
            return range(50, 15000);
        case K::BundleDiameter:
            return range(3, 400);
        case K::ClimateTemperature:
            return range(-60, 60);
        case K::WindSpeed:
            return {f.table, f.column, LowerBound::NotNegative, 250};
        case K::IceThickness:
            return {f.table, f.column, LowerBound::NotNegative, 100};
        case K::Temperature:
        case K::Other:
            break;
    }
    return {f.table, f.column, LowerBound::Magnitude};
}

// The bounds of the check, one per figure column.
const std::vector<AccesoBD::FigureBound>& figureBounds() {
    static const std::vector<AccesoBD::FigureBound> bounds = [] {
        std::vector<AccesoBD::FigureBound> out;
        for (const FigureColumn& f : kFigureColumns) out.push_back(boundOf(f));
        return out;
    }();
    return bounds;
}

// The columns that name a row of each table holding figures, as its lookups
// find it (its key in the schema).
constexpr AccesoBD::RowKey kRowKeys[] = {
    {"CABLES", {"Cable_Id"}},
    {"CORRIENTES_ADMISIBLES_NEW",
     {"IdCable", "IdInstalacion", "IdAlimentacion", "IdUtilizacion", "IdFormaAgr", "IdSeccion"}},
    {"cable_secciones", {"cable_id", "seccion_id"}},
    {"Calculos_NEW", {"IDCalculo"}},
    {"AgrupamientosXCalculo", {"IDCalculo", "IDAgrupamiento"}},
    {"PreguntasXAgrupamiento", {"IDPregunta"}},
    {"OpcionesXPregunta", {"IDOpcion"}},
    {"CORRECCION_POR_TEMPERATURA", {"Instalacion_Id", "Aislacion", "Temperatura"}},
    {"CORRECCION_POR_TEMPERATURA_TERRENO", {"Aislacion", "Temperatura"}},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", {"Agr_Id", "Agr_Circuitos"}},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_2",
     {"Agr_Id", "Agr_TipoCable", "Agr_CañosCircuitos", "Agr_Modo", "Agr_Separacion"}},
    {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", {"Agr_Id", "Agr_Bandejas", "Agr_CablesTernas"}},
    {"CORRECCION_POR_RESISTIVIDAD", {"Resistividad_Termica", "Unipolar_Tripolar"}},
    {"CORRECCION_POR_PROFUNDIDAD", {"Profundidad", "CapacidadKV"}},
    {"CORRECCION_POR_RADIACION_SOLAR", {"ValorH", "TipoCable"}},
    {"FACTOR_CORTO_CIRCUITO", {"Conductor_Id", "Aislacion_Id"}},
    {"CORRIENTE_CORTO_CIRCUITO", {"TipoCorriente", "TipoAlimentacion", "CapacidadProteccion"}},
    {"DISPOSICIONES", {"IdDisposicion"}},
    {"ZONAS", {"Zona_Id", "Estado"}},
    {"TABLAS 51_52_53_CM", {"Seccion", "Cant_Cond_Alumbrado"}},
};

// --- the rows the calculations look up ---------------------------------------------

// The tables that a calculation, a screen's list, the grouping dialog or the
// price list reads, none of which can do without rows. Two are read by
// nothing the program reaches: cable_secciones, and DISPOSICIONES, read only
// for an arrangement other than 0, which no circuit of the lists has.
constexpr const char* kFilledTables[] = {
    "AgrupamientosXCalculo",
    "Agrupamientos_NEW",
    "CABLES",
    "CABLE_GRUPOS",
    "CORRECCION_POR_AGRUPAMIENTO_NEW_1",
    "CORRECCION_POR_AGRUPAMIENTO_NEW_2",
    "CORRECCION_POR_AGRUPAMIENTO_NEW_3",
    "CORRECCION_POR_PROFUNDIDAD",
    "CORRECCION_POR_RADIACION_SOLAR",
    "CORRECCION_POR_RESISTIVIDAD",
    "CORRECCION_POR_TEMPERATURA",
    "CORRECCION_POR_TEMPERATURA_TERRENO",
    "CORRIENTES_ADMISIBLES_NEW",
    "CORRIENTE_CORTO_CIRCUITO",
    "Calculos_NEW",
    "FACTOR_CORTO_CIRCUITO",
    "OpcionesXPregunta",
    "PreguntasXAgrupamiento",
    "TABLAS 51_52_53_CM",
    "ZONAS",
    "alimentaciones_por_utilizaciones",
    "cable_alimentacion",
    "cable_utilizacion",
    "capacidadpersonas",
    "evacuacion",
    "materialesconstruccion",
    "naturalezamateriales",
    "presenciaagua",
    "proyectoedificios",
};

// A VALUES list of the numbers of a screen's list, each with `tag`, and
// `add` added: "('A', 10), ('A', 15) ...".
std::string valuesOf(const QStringList& entries, const char* tag, int add = 0) {
    std::string out;
    for (const QString& entry : entries)
        out += (out.empty() ? "" : ", ") + std::string("('") + tag + "', " + std::to_string(entry.toInt() + add) + ")";
    return out;
}

// A VALUES list of the entries of a screen's list, each written by `value`
// and set after `prefix`: "(0, 100), (0, 150) ...".
template <typename Value>
std::string valuesOf(std::span<const char* const> entries, const char* prefix, Value value) {
    std::string out;
    for (const char* entry : entries) out += (out.empty() ? "" : ", ") + std::string(prefix) + value(entry) + ")";
    return out;
}

// An entry given in tenths ("08") as hundredths ("80"), as the catalogue
// keys the soil's resistivity; as the number ("0.8"); an entry as written.
std::string hundredths(const char* tenths) {
    return std::to_string(std::atoi(tenths) * 10);
}
std::string number(const char* tenths) {
    return std::string{tenths[0], '.', tenths[1]};
}
std::string asWritten(const char* entry) {
    return entry;
}

// What the lookups of the calculations the screens allow are asked, shared
// by the queries of requiredRows() (the definitions of a WITH clause):
//
// routes: each use of a cable list (cable_utilizacion) with the installation
// codes that reach it and the letter the engine is sent (a tray, "B-C", may
// become "E" in the grouping dialog), and how its calculation corrects for
// the temperature: the ambient's (A), the ambient's 15 degrees higher in
// channels and galleries (A15), the ground's (G) or not at all (N).
//
// offered: the circuits the screens offer, with the cable's insulation and
// cores: every cable of a family whose supply (cable_alimentacion) and use a
// list shows, on each route of that use. A low-voltage list shows a cable for
// the pair of supply and use (alimentaciones_por_utilizaciones), or, in the
// complete calculation, where it has rows of the installation; one in a
// hazardous place (IP) wherever it has rows of IP; a medium-voltage list on
// the three-phase supplies (CA2C, CA3C) for the pair.
//
// temperatures: the ambient (A, A15) and ground (G) temperatures the screens
// offer.
//
// answers: the grouping dialog's questions and answers for each calculation
// and grouping it lists, each question at its place (0 the first, by
// number), and the whole number an answer sends (none for a text that is no
// whole number, which sends nothing new; "Mayor a 3", more than three cables
// of arrangement AA_04_6, sends 4).
const std::string& lookupsAsked() {
    static const std::string with =
        "routes(utilisation, installation, letter, temperature, mv) AS (VALUES "
        "('B-K', 'IA', 'K', 'A', 0), ('B-M', 'IA', 'M', 'A', 0), ('B-I', 'IE', 'I', 'G', 0), "
        "('B-I', 'II', 'I', 'G', 0), ('B-H', 'IE', 'H', 'G', 0), ('B-H', 'II', 'H', 'G', 0), "
        "('B-A', 'II', 'A', 'A', 0), ('B-A', 'IO', 'A', 'A', 0), ('B-B', 'II', 'B', 'A', 0), "
        "('B-B', 'IO', 'B', 'A', 0), ('B-B', 'IP', 'B', 'A', 0), ('B-C', 'II', 'C', 'A', 0), "
        "('B-C', 'IO', 'C', 'A', 0), ('B-C', 'II', 'E', 'A', 0), ('B-C', 'IO', 'E', 'A', 0), "
        "('B-J', 'IM', 'J', 'A', 0), ('M-A', 'IA', 'A', 'A15', 1), ('M-B', 'IA', 'B', 'A', 1), "
        "('M-C', 'IA', 'C', 'A', 1), ('M-D', 'IA', 'D', 'N', 1), ('M-E', 'IE', 'E', 'G', 1), "
        "('M-F', 'IE', 'F', 'G', 1)), "
        "offered(cable, installation, supply, letter, temperature, mv, insulation, cores) AS MATERIALIZED ("
        "SELECT c.Cable_Id, r.installation, a.alimentacion_id, r.letter, r.temperature, r.mv, g.Aislacion_Id, "
        "c.Cable_Polos FROM cable_utilizacion u CROSS JOIN routes r CROSS JOIN CABLES c CROSS JOIN CABLE_GRUPOS g "
        "CROSS JOIN cable_alimentacion a WHERE u.utilizacion_id = r.utilisation AND c.Cable_Id = u.cable_id AND "
        "c.Grupo_Id = g.Grupo_Id AND a.cable_id = c.Cable_Id AND (r.mv = 0 OR a.alimentacion_id IN ('CA2C', "
        "'CA3C')) AND (EXISTS (SELECT 1 FROM alimentaciones_por_utilizaciones p WHERE p.alimentacion_id = "
        "a.alimentacion_id AND p.utilizacion_id = u.utilizacion_id) OR (r.mv = 0 AND EXISTS (SELECT 1 FROM "
        "CORRIENTES_ADMISIBLES_NEW n WHERE n.IdCable = c.Cable_Id AND n.IdInstalacion = r.installation))) "
        "UNION ALL SELECT c.Cable_Id, 'IP', a.alimentacion_id, 'B', 'A', 0, g.Aislacion_Id, c.Cable_Polos FROM "
        "CABLES c CROSS JOIN CABLE_GRUPOS g CROSS JOIN cable_alimentacion a WHERE c.Grupo_Id = g.Grupo_Id AND "
        "a.cable_id = c.Cable_Id AND EXISTS (SELECT 1 FROM CORRIENTES_ADMISIBLES_NEW n WHERE n.IdCable = c.Cable_Id "
        "AND n.IdInstalacion = 'IP')), "
        "temperatures(kind, t) AS (VALUES " +
        valuesOf(condiciones::Temperaturas_Ambiente(), "A") + ", " +
        valuesOf(condiciones::Temperaturas_Ambiente(), "A15", 15) + ", " +
        valuesOf(condiciones::Temperaturas_Terreno(), "G") +
        "), "
        "questions(calc, code, question, radio, place) AS (SELECT cal.cal_Numero, axc.IDAgrupamiento, "
        "pxa.IDPregunta, pxa.preg_Radio, ROW_NUMBER() OVER (PARTITION BY cal.cal_Numero, axc.IDAgrupamiento ORDER BY "
        "pxa.IDPregunta) - 1 FROM (Calculos_NEW cal INNER JOIN AgrupamientosXCalculo axc ON cal.IDCalculo = "
        "axc.IDCalculo) INNER JOIN PreguntasXAgrupamiento pxa ON axc.IDAgrupamiento = pxa.IDAgrupamiento), "
        "answers(calc, code, place, radio, answer, whole) AS MATERIALIZED (SELECT q.calc, q.code, q.place, q.radio, "
        "o.opc_Descripcion, CASE WHEN o.opc_Descripcion = 'Mayor a 3' AND q.code = 'AA_04_6' THEN 4 WHEN "
        "o.opc_Descripcion <> '' AND o.opc_Descripcion NOT GLOB '*[^0-9]*' THEN CAST(o.opc_Descripcion AS INTEGER) "
        "END FROM questions q INNER JOIN OpcionesXPregunta o ON o.IDPregunta = q.question)";
    return with;
}

// The rows each lookup of a calculation the screens allow needs, by the
// table that must hold them; each query (on the file's tables and those of
// lookupsAsked()) lists those the file lacks. The lookups compare as the
// engine's own statements do.
std::span<const AccesoBD::RequiredRows> requiredRows() {
    // Every cable's family.
    static constexpr const char* families =
        "SELECT DISTINCT c.Grupo_Id AS Grupo_Id FROM CABLES c WHERE NOT EXISTS (SELECT 1 FROM CABLE_GRUPOS g WHERE "
        "g.Grupo_Id = c.Grupo_Id)";
    // Every cable's k, by its conductor and its family's insulation.
    static constexpr const char* constants =
        "SELECT DISTINCT a.Conductor_Id AS Conductor_Id, b.Aislacion_Id AS Aislacion_Id FROM CABLES a INNER JOIN "
        "CABLE_GRUPOS b ON a.Grupo_Id = b.Grupo_Id WHERE NOT EXISTS (SELECT 1 FROM FACTOR_CORTO_CIRCUITO c WHERE "
        "a.Conductor_Id = c.Conductor_Id AND b.Aislacion_Id = c.Aislacion_Id)";
    // The admissible current of each section an offered circuit walks:
    // every circuit of a cable on one laying (a letter of low voltage: the
    // tray's E starts where its tables do; every medium-voltage laying, which
    // share one range) holds the sections the others of that laying hold, so
    // that no row is skipped; a circuit of a laying with none, the cable's
    // smallest section. The circuits' rows are counted first (one index
    // search each): only a circuit with fewer than the most of its laying
    // has its sections looked up one by one.
    static constexpr const char* currents =
        "WITH counted AS MATERIALIZED (SELECT o.cable, o.installation, o.supply, o.letter, o.mv, CASE WHEN o.mv THEN "
        "'-' ELSE o.letter END AS laying, (SELECT count(*) FROM CORRIENTES_ADMISIBLES_NEW n WHERE n.IdCable = "
        "o.cable AND n.IdInstalacion = o.installation AND n.IdAlimentacion = o.supply AND substr(n.IdUtilizacion, "
        "-1) = o.letter AND n.IdFormaAgr = 0) AS sections FROM offered o), "
        "short AS MATERIALIZED (SELECT * FROM (SELECT k.*, max(k.sections) OVER (PARTITION BY k.cable, k.laying) AS "
        "most FROM counted k) WHERE sections < most OR sections = 0), "
        "needed(cable, installation, supply, letter, mv, section) AS (SELECT DISTINCT d.cable, d.installation, "
        "d.supply, d.letter, d.mv, n.IdSeccion FROM short d INNER JOIN counted k ON k.cable = d.cable AND k.laying "
        "= d.laying INNER JOIN CORRIENTES_ADMISIBLES_NEW n ON n.IdCable = k.cable AND n.IdInstalacion = "
        "k.installation AND n.IdAlimentacion = k.supply AND substr(n.IdUtilizacion, -1) = k.letter AND "
        "n.IdFormaAgr = 0 UNION ALL SELECT d.cable, d.installation, d.supply, d.letter, d.mv, (SELECT "
        "min(IdSeccion) FROM CORRIENTES_ADMISIBLES_NEW m WHERE m.IdCable = d.cable) FROM short d WHERE d.most = 0) "
        "SELECT cable AS IdCable, installation AS IdInstalacion, supply AS IdAlimentacion, CASE WHEN mv THEN 'M-' "
        "ELSE 'B-' END || letter AS IdUtilizacion, 0 AS IdFormaAgr, section AS IdSeccion FROM needed d WHERE NOT "
        "EXISTS (SELECT 1 FROM CORRIENTES_ADMISIBLES_NEW n WHERE n.IdCable = d.cable AND n.IdInstalacion = "
        "d.installation AND n.IdAlimentacion = d.supply AND substr(n.IdUtilizacion, -1) = d.letter AND n.IdFormaAgr "
        "= 0 AND n.IdSeccion IS d.section)";
    // The ambient temperatures the screens offer, for each installation and
    // insulation of an offered circuit corrected by them (15 degrees higher
    // in channels and galleries).
    static constexpr const char* ambient =
        "SELECT DISTINCT p.installation AS Instalacion_Id, p.insulation AS Aislacion, t.t AS Temperatura FROM "
        "(SELECT DISTINCT installation, insulation, temperature FROM offered WHERE temperature IN ('A', 'A15')) p "
        "INNER JOIN temperatures t ON t.kind = p.temperature WHERE NOT EXISTS (SELECT 1 FROM "
        "CORRECCION_POR_TEMPERATURA a WHERE a.Aislacion = p.insulation AND a.Instalacion_Id = p.installation AND "
        "a.Temperatura = t.t)";
    // The ground temperatures the screens offer, for each insulation of a
    // buried circuit.
    static constexpr const char* ground =
        "SELECT DISTINCT o.insulation AS Aislacion, t.t AS Temperatura FROM (SELECT DISTINCT insulation, temperature "
        "FROM offered WHERE temperature = 'G') o INNER JOIN temperatures t ON t.kind = o.temperature WHERE NOT EXISTS "
        "(SELECT 1 FROM CORRECCION_POR_TEMPERATURA_TERRENO a WHERE a.Aislacion = o.insulation AND a.Temperatura = "
        "t.t)";
    // The soil's resistivities the screens offer (K.m/W x 100: 1.0 to 3.0 in
    // low voltage, 0.8 to 3.0 in medium), for a buried circuit of
    // single-core (U) or multicore (T) cables.
    static const std::string resistivities =
        "WITH resistivities(mv, r) AS (VALUES " + valuesOf(condiciones::kResistividadesBT, "(0, ", hundredths) + ", " +
        valuesOf(condiciones::kResistividadesMT, "(1, ", hundredths) +
        "), kinds AS (SELECT DISTINCT mv, CASE WHEN cores = 1 THEN 'U' ELSE 'T' END AS kind FROM offered WHERE "
        "temperature = 'G') SELECT DISTINCT r.r AS Resistividad_Termica, k.kind AS Unipolar_Tripolar FROM kinds k "
        "INNER JOIN resistivities r ON r.mv = k.mv WHERE NOT EXISTS (SELECT 1 FROM CORRECCION_POR_RESISTIVIDAD c "
        "WHERE c.Resistividad_Termica = r.r AND c.Unipolar_Tripolar = k.kind)";
    // The depths of medium-voltage cables buried directly (0.7 to 2.0 m), by
    // the voltage class (3.3 or 6.6 kV).
    static const std::string depths =
        "WITH depths(d) AS (VALUES " + valuesOf(condiciones::kProfundidades, "(", number) +
        "), classes(kv) AS (VALUES " + valuesOf(condiciones::kClasesKv, "(", asWritten) +
        ") SELECT d.d AS Profundidad, c.kv AS CapacidadKV FROM classes c, depths d WHERE EXISTS (SELECT 1 FROM "
        "offered WHERE mv = 1 AND letter = 'E') AND NOT EXISTS (SELECT 1 FROM CORRECCION_POR_PROFUNDIDAD t WHERE "
        "t.Profundidad = d.d AND t.CapacidadKV = c.kv)";
    // The sun on overhead low-voltage lines (bundles, K; service drops, M):
    // the values H offered, by the cable's kind on the supply (M on two
    // conductors, O on three or four).
    static const std::string radiation =
        "WITH h(h) AS (VALUES " + valuesOf(condiciones::kValoresH, "(", asWritten) +
        "), kinds AS (SELECT DISTINCT CASE WHEN supply IN ('CA2C', 'CC2C') "
        "THEN 'M' ELSE 'O' END AS kind FROM offered WHERE mv = 0 AND letter IN ('K', 'M')) SELECT h.h AS ValorH, "
        "k.kind AS TipoCable FROM kinds k, h WHERE NOT EXISTS (SELECT 1 FROM CORRECCION_POR_RADIACION_SOLAR c WHERE "
        "c.ValorH = h.h AND c.TipoCable = k.kind)";
    // The network's short circuit where the user does not know it: for
    // each supply, the three-phase (T) and single-phase (M) current at a
    // protection of up to 6300 A, the largest the screens take.
    static constexpr const char* network =
        "WITH kinds(kind) AS (VALUES ('T'), ('M')), supplies(supply) AS (VALUES ('CA2C'), ('CA3C'), ('CA4C'), "
        "('CC2C')) SELECT k.kind AS TipoCorriente, s.supply AS TipoAlimentacion, 6300 AS CapacidadProteccion FROM "
        "kinds k, supplies s WHERE NOT EXISTS (SELECT 1 FROM CORRIENTE_CORTO_CIRCUITO c WHERE c.TipoCorriente = "
        "k.kind AND c.TipoAlimentacion = s.supply AND c.CapacidadProteccion >= 6300)";
    // The calculations the grouping dialog serves, and the groupings they
    // list.
    static constexpr const char* calculations =
        "WITH calcs(calc) AS (VALUES ('4.4'), ('4.5'), ('4.6'), ('4.7'), ('4.9'), ('21.1'), ('21.2'), ('21.5'), "
        "('21.6')) SELECT calc AS cal_Numero FROM calcs c WHERE NOT EXISTS (SELECT 1 FROM Calculos_NEW n WHERE "
        "n.cal_Numero = c.calc)";
    static constexpr const char* groupings =
        "SELECT DISTINCT x.IDAgrupamiento AS IDAgrupamiento FROM AgrupamientosXCalculo x WHERE NOT EXISTS (SELECT 1 "
        "FROM Agrupamientos_NEW a WHERE x.IDAgrupamiento = a.IDAgrupamiento)";
    // Circuits bunched (4.6) and conduits touching (4.7) take the row of
    // their number or the next larger; trays (4.9) the row of their number,
    // for method C (AI02) and E (AI03).
    static constexpr const char* circuits =
        "WITH codes(calc, id, at_least) AS (VALUES ('4.6', 'AI01', 1), ('4.7', 'AI01', 1), ('4.9', 'AI02', 0), "
        "('4.9', 'AI03', 0)) SELECT DISTINCT c.id AS Agr_Id, a.whole AS Agr_Circuitos FROM codes c INNER JOIN "
        "answers a ON a.calc = c.calc AND a.place = 0 WHERE a.whole IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
        "CORRECCION_POR_AGRUPAMIENTO_NEW_1 t WHERE t.Agr_Id = c.id AND (t.Agr_Circuitos = a.whole OR (c.at_least AND "
        "t.Agr_Circuitos > a.whole)))";
    // Buried low-voltage circuits (4.4, AE01) and ducts (4.5, AE02): each
    // number under each laying of a radio of the dialog (the last, the
    // separation, with each separation offered; the others at 0);
    // medium-voltage buried cables (21.5, AE03) and ducts (21.6, AE04), each
    // number of cables under each laying (0 where none is chosen), which is
    // all they match.
    static constexpr const char* buried =
        "WITH codes(calc, id, cable_kind, last_mode) AS (VALUES ('4.4', 'AE01', 'I', 3), ('4.5', 'AE02', 'T', 2)), "
        "modes(calc, mode, separation) AS (SELECT q.calc, q.place, CASE WHEN q.place = c.last_mode THEN "
        "CAST(replace(a.answer, ',', '.') AS REAL) ELSE 0 END FROM questions q INNER JOIN codes c ON c.calc = q.calc "
        "LEFT JOIN answers a ON a.calc = q.calc AND a.code = q.code AND a.place = q.place AND q.place = c.last_mode "
        "WHERE q.radio AND q.place BETWEEN 1 AND c.last_mode), "
        "lv AS (SELECT DISTINCT c.id, c.cable_kind, n.whole, m.mode, m.separation FROM codes c INNER JOIN answers n "
        "ON n.calc = c.calc AND n.place = 0 INNER JOIN modes m ON m.calc = c.calc WHERE n.whole IS NOT NULL AND "
        "m.separation IS NOT NULL), "
        "mv(calc, id) AS (VALUES ('21.5', 'AE03'), ('21.6', 'AE04')), laid(mode) AS (VALUES (0), (1), (2)), "
        "mvneeded AS (SELECT DISTINCT c.id, n.whole, l.mode FROM mv c INNER JOIN answers n ON n.calc = c.calc AND "
        "n.place = 0, laid l WHERE n.whole IS NOT NULL) "
        "SELECT id AS Agr_Id, cable_kind AS Agr_TipoCable, whole AS \"Agr_CañosCircuitos\", mode AS Agr_Modo, "
        "separation AS Agr_Separacion FROM lv l WHERE NOT EXISTS (SELECT 1 FROM CORRECCION_POR_AGRUPAMIENTO_NEW_2 t "
        "WHERE t.Agr_Id = l.id AND t.Agr_TipoCable = l.cable_kind AND t.\"Agr_CañosCircuitos\" = l.whole AND "
        "t.Agr_Modo = l.mode AND t.Agr_Separacion = l.separation) "
        "UNION ALL SELECT id, NULL, whole, mode, NULL FROM mvneeded m WHERE NOT EXISTS (SELECT 1 FROM "
        "CORRECCION_POR_AGRUPAMIENTO_NEW_2 t WHERE t.Agr_Id = m.id AND t.\"Agr_CañosCircuitos\" = m.whole AND "
        "t.Agr_Modo = m.mode)";
    // Medium-voltage cables in air (21.1, 21.2): each number of trays by
    // each number of cables of arrangements AA_04_1, _2, _4 and _6, each
    // number of cables of _3 and _5 (on no tray).
    static constexpr const char* trays =
        "WITH codes(code, id, by_trays) AS (VALUES ('AA_04_1', 'AA01', 1), ('AA_04_2', 'AA02', 1), ('AA_04_3', "
        "'AA03', 0), ('AA_04_4', 'AA04', 1), ('AA_04_5', 'AA05', 0), ('AA_04_6', 'AA06', 1)), "
        "needed AS (SELECT DISTINCT c.id, CASE WHEN c.by_trays THEN t.whole ELSE 0 END AS trays, n.whole AS cables "
        "FROM codes c INNER JOIN answers n ON n.code = c.code AND n.calc IN ('21.1', '21.2') AND n.place = "
        "c.by_trays LEFT JOIN answers t ON c.by_trays AND t.code = c.code AND t.calc = n.calc AND t.place = 0 WHERE "
        "n.whole IS NOT NULL AND (NOT c.by_trays OR t.whole IS NOT NULL)) "
        "SELECT id AS Agr_Id, trays AS Agr_Bandejas, cables AS Agr_CablesTernas FROM needed n WHERE NOT EXISTS "
        "(SELECT 1 FROM CORRECCION_POR_AGRUPAMIENTO_NEW_3 t WHERE t.Agr_Id = n.id AND t.Agr_Bandejas = n.trays AND "
        "t.Agr_CablesTernas = n.cables)";
    // The overhead bundle's weight and diameter: each section (25 to 95
    // mm2) with 0, 1 or 2 lighting cores the mechanics screen offers.
    static constexpr const char* bundles =
        "WITH s(s) AS (VALUES (25), (35), (50), (70), (95)), l(l) AS (VALUES (0), (1), (2)) SELECT s.s AS Seccion, "
        "l.l AS Cant_Cond_Alumbrado FROM s, l WHERE NOT EXISTS (SELECT 1 FROM [TABLAS 51_52_53_CM] t WHERE "
        "t.Seccion = s.s AND t.Cant_Cond_Alumbrado = l.l)";
    static const AccesoBD::RequiredRows rows[] = {
        {"CABLE_GRUPOS", {"Grupo_Id"}, families},
        {"FACTOR_CORTO_CIRCUITO", {"Conductor_Id", "Aislacion_Id"}, constants},
        {"CORRIENTES_ADMISIBLES_NEW",
         {"IdCable", "IdInstalacion", "IdAlimentacion", "IdUtilizacion", "IdFormaAgr", "IdSeccion"},
         currents},
        {"CORRECCION_POR_TEMPERATURA", {"Instalacion_Id", "Aislacion", "Temperatura"}, ambient},
        {"CORRECCION_POR_TEMPERATURA_TERRENO", {"Aislacion", "Temperatura"}, ground},
        {"CORRECCION_POR_RESISTIVIDAD", {"Resistividad_Termica", "Unipolar_Tripolar"}, resistivities.c_str()},
        {"CORRECCION_POR_PROFUNDIDAD", {"Profundidad", "CapacidadKV"}, depths.c_str()},
        {"CORRECCION_POR_RADIACION_SOLAR", {"ValorH", "TipoCable"}, radiation.c_str()},
        {"CORRIENTE_CORTO_CIRCUITO", {"TipoCorriente", "TipoAlimentacion", "CapacidadProteccion"}, network},
        {"Calculos_NEW", {"cal_Numero"}, calculations},
        {"Agrupamientos_NEW", {"IDAgrupamiento"}, groupings},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_1", {"Agr_Id", "Agr_Circuitos"}, circuits},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_2",
         {"Agr_Id", "Agr_TipoCable", "Agr_CañosCircuitos", "Agr_Modo", "Agr_Separacion"},
         buried},
        {"CORRECCION_POR_AGRUPAMIENTO_NEW_3", {"Agr_Id", "Agr_Bandejas", "Agr_CablesTernas"}, trays},
        {"TABLAS 51_52_53_CM", {"Seccion", "Cant_Cond_Alumbrado"}, bundles},
    };
    return rows;
}

// What the catalogue is checked against.
const AccesoBD::FigureRules& figureRules() {
    // The zones' states must be ones the mechanics can solve. The first
    // case named: in order of zone, a state 3 without wind before one
    // colder than state 2; of two such rows of one number, the one with
    // the least wind, or the colder.
    static const AccesoBD::RowRelation relations[] = {{"ZONAS", unsolvableZoneStates().c_str(),
                                                       "zone, calm DESC, CASE WHEN calm THEN wind ELSE temperature END",
                                                       kZoneWords}};
    static const AccesoBD::FigureRules rules{figureBounds(), kReadAsStored,         relations, kRowKeys, kFilledTables,
                                             requiredRows(), lookupsAsked().c_str()};
    return rules;
}

// --- the words of what is found wrong ---------------------------------------------

// A number as the program writes its numbers (General::Texto_Numero), with
// every digit it needs to read back as the number stored; an infinity in
// words.
QString numberWords(double v) {
    if (std::isinf(v)) return v > 0 ? QStringLiteral("infinito") : QStringLiteral("menos infinito");
    return General::Texto_Numero(v, General::Digits::RoundTrip);
}

// A number stored as a whole number or as a real.
QString numberWords(const tdb::Value& v) {
    if (v.isInteger()) return QString::number(static_cast<qlonglong>(v.toInt64()));
    return numberWords(v.toDouble());
}

// Bytes, from the hexadecimal text of the first ones: the first 16 in
// pairs, then "…" when there are more.
QString bytesWords(const AccesoBD::StoredValue& v) {
    const QString hex = QString::fromStdString(v.value.toString());
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < hex.size() && pairs.size() < AccesoBD::kQuotedBytes; i += 2) pairs << hex.mid(i, 2);
    return pairs.join(QLatin1Char(' ')) + (v.length > AccesoBD::kQuotedBytes ? QStringLiteral(" …") : QString());
}

// A character of a stored text as the box shows it: one that would act
// rather than show (a control character, a line or paragraph separator, a
// format character such as a direction mark, embedding, override or
// isolate, or a zero-width one) is shown by a visible mark, its code point:
// "<U+000A>", "<U+202E>". (The control pictures, "␊", are in none of the
// fonts a desktop is sure to have.)
QString visibleCharacter(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return QStringLiteral("<U+%1>").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
        default:
            return QString::fromUcs4(&c, 1);
    }
}

// A stored text as the box quotes it, between quotes when `quoted`: its
// first 40 characters (code points: a surrogate pair is never cut), each
// shown as visibleCharacter() shows it, fewer where their marks would make
// the quote longer than 64 places, so that it fits a line of the box; when
// it has more, "…" and how many it has: "abc…" (1048576 caracteres).
QString textWords(const AccesoBD::StoredValue& v, bool quoted) {
    constexpr qsizetype kPlaces = 64;
    const std::string bytes = v.value.toString();
    const QList<uint> characters = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUcs4();
    QString out;
    qsizetype shown = 0;
    qsizetype places = 0;
    for (; shown < std::min<qsizetype>(characters.size(), AccesoBD::kQuotedCharacters); ++shown) {
        const QString c = visibleCharacter(characters[shown]);
        // A mark takes its length; a character shown as itself one place,
        // also when it is a surrogate pair.
        const qsizetype taken = c.size() > 2 ? c.size() : 1;
        if (places + taken > kPlaces) break;
        places += taken;
        out += c;
    }
    const std::int64_t length = std::max<std::int64_t>(v.length, characters.size());
    const QString quote = quoted ? QStringLiteral("\"") : QString();
    if (length <= shown) return quote + out + quote;
    return quote + out + QStringLiteral("…") + quote + QStringLiteral(" (%1 caracteres)").arg(length);
}

// A value as stored, as a row's key shows it: a text (between quotes when
// `quoted`), a number, bytes, or empty.
QString valueWords(const AccesoBD::StoredValue& v, bool quoted = true) {
    if (v.type == "text") return textWords(v, quoted);
    if (v.type == "blob") return QStringLiteral("los bytes ") + bytesWords(v);
    if (v.type == "null" || v.value.isNull()) return QStringLiteral("vacío");
    return numberWords(v.value);
}

// "y" before a word, "e" before one that starts with the sound i.
QString andBefore(const QString& word) {
    const bool i = word.startsWith(QLatin1Char('I'), Qt::CaseInsensitive) ||
                   (word.startsWith(QLatin1String("hi"), Qt::CaseInsensitive) &&
                    !word.startsWith(QLatin1String("hie"), Qt::CaseInsensitive));
    return i ? QStringLiteral(" e ") : QStringLiteral(" y ");
}

// The row named by its key: "la fila de Zona_Id "A" y Estado 3". A row
// that is missing is named by the values a lookup asks for, its texts
// unquoted ("la fila de Instalacion_Id IA, Aislacion XLPE y Temperatura
// 40"), without the columns the lookup does not match (left empty).
QString rowWords(std::vector<std::pair<std::string, AccesoBD::StoredValue>> key, bool missing = false) {
    if (missing) std::erase_if(key, [](const auto& column) { return column.second.value.isNull(); });
    if (key.empty()) return QStringLiteral("una fila");
    QString out = QStringLiteral("la fila de ");
    for (std::size_t i = 0; i < key.size(); ++i) {
        const QString column = QString::fromStdString(key[i].first);
        if (i > 0) out += i + 1 == key.size() ? andBefore(column) : QStringLiteral(", ");
        out += column + QLatin1Char(' ') + valueWords(key[i].second, !missing);
    }
    return out;
}

// What a column admits: "admite de 50 a 15000".
QString rangeWords(const AccesoBD::FigureBound& b) {
    const QString upper = numberWords(b.upper);
    if (b.lower == AccesoBD::LowerBound::Positive) return QStringLiteral("admite más de 0 y hasta ") + upper;
    return QStringLiteral("admite de ") + numberWords(AccesoBD::lowestFigure(b)) + QStringLiteral(" a ") + upper;
}

// A figure the engine's single precision holds as 0 although it is not.
bool zeroInSingle(const tdb::Value& v) {
    const double x = v.toDouble();
    return x != 0 && std::fabs(x) <= AccesoBD::kZeroInSingle;
}

// What a refused figure holds: "vale -2,2", "tiene el texto "abc", que no es
// un número" ... A figure held to be above 0 that the engine's single
// precision holds as 0 says so.
QString figureWords(const AccesoBD::StoredValue& v, const AccesoBD::FigureBound& bound) {
    const bool empty = v.length == 0;
    if (v.type == "text")
        return (empty ? QStringLiteral("tiene un texto vacío") : QStringLiteral("tiene el texto ") + valueWords(v)) +
               QStringLiteral(", que no es un número");
    if (v.type == "blob")
        return empty ? QStringLiteral("tiene un valor binario vacío, que no es un número")
                     : QStringLiteral("tiene los bytes ") + bytesWords(v) + QStringLiteral(", que no son un número");
    return QStringLiteral("vale ") + numberWords(v.value) +
           (bound.lower == AccesoBD::LowerBound::Positive && zeroInSingle(v.value)
                ? QStringLiteral(", que para el cálculo es 0")
                : QString());
}

// A zone's state by its number, "sin número" when it has none.
QString stateWords(const tdb::Value& state) {
    return state.isNull() ? QStringLiteral("sin número") : numberWords(state);
}

// The first zone the mechanics cannot solve, from its case (see
// unsolvableZoneStates()). Where the rows' numbers are not their places
// (a zone numbered 1, 3, 4, 5, 6, or two rows of one number), the sentence
// says which places the calculation gives them.
QString zoneWords(const tdb::Recordset& breach) {
    const auto at = [&breach](const char* column) { return breach.get(column); };
    const auto placed = [&at](const char* state, const char* from, const char* to, double place) {
        return at(state).toDouble(-1) == place && at(from).toDouble() == place && at(to).toDouble() == place;
    };
    const bool calm = at("calm").toInt64() != 0;
    const bool asNumbered = placed("state", "rank_from", "rank_to", 3) &&
                            (calm || placed("warmer_state", "warmer_rank_from", "warmer_rank_to", 2));
    const bool maybe = at("rank_from") != at("rank_to") || (!calm && at("warmer_rank_from") != at("warmer_rank_to"));
    const AccesoBD::StoredValue zoneId = AccesoBD::storedValue(breach, "zone");
    const QString zone =
        QStringLiteral("de la zona ") + (zoneId.type == "text"   ? textWords(zoneId, false)
                                         : zoneId.type == "blob" ? QStringLiteral("con los bytes ") + bytesWords(zoneId)
                                                                 : numberWords(zoneId.value));
    const QString state = stateWords(at("state"));
    QString out = QStringLiteral("En la tabla ZONAS, ");
    if (calm) {
        out += QStringLiteral("el estado ") + state + QLatin1Char(' ') + zone +
               (asNumbered ? QStringLiteral(", el del viento,") : QString()) +
               QStringLiteral(" no tiene viento: su Velocidad_Viento vale ") + numberWords(at("wind")) +
               (zeroInSingle(at("wind")) ? QStringLiteral(", que para el cálculo es 0") : QString());
        if (!asNumbered)
            out += maybe ? QStringLiteral(", y el cálculo puede tomarlo como estado 3, el del viento,")
                         : QStringLiteral(", y el cálculo lo toma como estado 3, el del viento,");
    } else {
        const QString warmer = stateWords(at("warmer_state"));
        out += QStringLiteral("la temperatura del estado ") + state + QLatin1Char(' ') + zone + QStringLiteral(" (") +
               numberWords(at("temperature")) + QStringLiteral(") es menor que la ") +
               (at("warmer_state") == at("state") ? QStringLiteral("de otro estado ") : QStringLiteral("del estado ")) +
               warmer + QStringLiteral(" (") + numberWords(at("warmer_temperature")) + QLatin1Char(')');
        if (!asNumbered)
            out += maybe ? QStringLiteral(", y el cálculo puede tomarlos como estados 3 y 2")
                         : QStringLiteral(", y el cálculo los toma como estados 3 y 2");
    }
    if (!asNumbered) out += QStringLiteral(" por el orden de la columna Estado");
    return out + QLatin1Char('.');
}

// The sentence that names what the check found wrong first; empty when it
// cannot be named.
QString findingSentence(const AccesoBD::CheckFinding& f) {
    using Kind = AccesoBD::CheckFinding::Kind;
    const QString table = QString::fromStdString(f.table);
    const QString column = QString::fromStdString(f.column);
    switch (f.kind) {
        case Kind::Unknown:
            break;
        case Kind::Unreadable:
            return QStringLiteral(
                "El archivo mismo está dañado o no es una base de datos: no se pudo leer ninguna cifra.");
        case Kind::NoTables:
            return QStringLiteral("El archivo no tiene ninguna tabla.");
        case Kind::MissingTable:
            return QStringLiteral("Falta la tabla ") + table + QLatin1Char('.');
        case Kind::MissingColumn:
            return QStringLiteral("Falta la columna ") + column + QStringLiteral(" en la tabla ") + table +
                   QLatin1Char('.');
        case Kind::NoRows:
            return QStringLiteral("La tabla ") + table +
                   (table == QLatin1String("CABLES") ? QStringLiteral(" no tiene ningún cable.")
                                                     : QStringLiteral(" no tiene ninguna fila."));
        case Kind::MissingRow:
            return QStringLiteral("En la tabla ") + table + QStringLiteral(" falta ") + rowWords(f.key, true) +
                   QLatin1Char('.');
        case Kind::BadFigure:
        case Kind::MissingFigure:
            return QStringLiteral("En la tabla ") + table + QStringLiteral(", la columna ") + column +
                   QStringLiteral(" de ") + rowWords(f.key) + QLatin1Char(' ') +
                   (f.kind == Kind::MissingFigure ? QStringLiteral("está vacía y debe tener una cifra")
                                                  : figureWords(f.value, f.bound)) +
                   QStringLiteral("; ") + rangeWords(f.bound) + QLatin1Char('.');
        case Kind::BrokenRelation:
            return zoneWords(f.breach);
    }
    return {};
}

}  // namespace

std::span<const FigureColumn> Figure_Columns() {
    return kFigureColumns;
}

std::span<const AccesoBD::RowKey> Row_Keys() {
    return kRowKeys;
}

bool Verificar_Base_Cables(QString* motivo) {
    const std::filesystem::path ruta = tdb::databasePath(tdb::kCablesDatabase);
    // A catalogue whose tables are there but hold no cable is as useless as
    // an empty file.
    // Every figure must be a number a cable can have, and those read as
    // stored must be there: a text, an infinity or a Null where one belongs
    // would stop every calculation that reads it; a figure of 1e38 would
    // overflow it; a resistance of 0 or a negative one gives drops of 0 or
    // below, plainly wrong, with no word.
    AccesoBD::CheckFinding finding;
    const std::optional<AccesoBD::Falla> falla =
        AccesoBD::Revisar_Base(ruta, tablasEsperadas(), "CABLES", &figureRules(), motivo ? &finding : nullptr);
    if (!falla) return true;
    if (motivo)
        *motivo = AccesoBD::Texto_Falla(*falla, ruta, {},
                                        *falla == AccesoBD::Falla::Danada ? findingSentence(finding) : QString());
    return false;
}

bool Preparar_Base_Cables() {
    // A mark left by an earlier check of the catalogue, never the projects'.
    AccesoBD::Olvidar_Base_Danada(AccesoBD::Base_Cables());
    QString motivo;
    if (Verificar_Base_Cables(&motivo)) return true;
    AccesoBD::Marcar_Base_Danada(AccesoBD::Base_Cables(), motivo);
    msg::Mostrar(motivo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return false;
}

bool Avisar_Sin_Cables() {
    return AccesoBD::Avisar_Base_No_Disponible(AccesoBD::Base_Cables());
}

}  // namespace cables
