#include "BaseCables.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "AccesoBD.h"
#include "CatalogueRows.h"
#include "Mensajes.h"
#include "Utilidades.h"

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
        return AccesoBD::tablesOfImage(std::string_view(image.constData(), static_cast<std::size_t>(image.size())))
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

// What the catalogue is checked against.
const AccesoBD::FigureRules& figureRules() {
    // The zones' states must be ones the mechanics can solve. The first
    // case named: in order of zone, a state 3 without wind before one
    // colder than state 2; of two such rows of one number, the one with
    // the least wind, or the colder.
    static const AccesoBD::RowRelation relations[] = {{"ZONAS", unsolvableZoneStates().c_str(),
                                                       "zone, calm DESC, CASE WHEN calm THEN wind ELSE temperature END",
                                                       kZoneWords}};
    static const AccesoBD::FigureRules rules{figureBounds(), kReadAsStored, relations,
                                             kRowKeys,       kFilledTables, Rows_Looked_Up};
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
