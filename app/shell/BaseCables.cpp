#include "BaseCables.h"

#include <QFile>

#include "AccesoBD.h"
#include "Mensajes.h"

namespace cables {

namespace {

// The tables the program reads, from the catalogue's schema built into the
// program (the shipped file is made from the same script).
const std::vector<AccesoBD::Tabla>& tablasEsperadas() {
    static const std::vector<AccesoBD::Tabla> tablas = [] {
        QFile f(QStringLiteral(":/esquemas/Cables.sql"));
        if (!f.open(QIODevice::ReadOnly)) return std::vector<AccesoBD::Tabla>{};
        return AccesoBD::Tablas_Esquema(f.readAll().toStdString()).value_or(std::vector<AccesoBD::Tabla>{});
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
// from `desde` (its rank) to `hasta` (the rows up to its last peer), and is
// held to what each of them asks.
const std::string& unsolvableZoneStates() {
    static const std::string condicion =
        "EXISTS (WITH f AS (SELECT Zona_Id AS z, +Temperatura AS t, +Velocidad_Viento AS v, RANK() OVER w AS desde, "
        "COUNT(*) OVER w AS hasta, COUNT(*) OVER (PARTITION BY Zona_Id) AS n FROM ZONAS WHERE Zona_Id IS NOT NULL "
        "WINDOW w AS (PARTITION BY Zona_Id ORDER BY Estado)) "
        "SELECT 1 FROM f AS e WHERE e.n = 5 AND e.desde <= 3 AND e.hasta >= 3 AND (e.v <= " +
        AccesoBD::sqlNumber(AccesoBD::kZeroInSingle) +
        " OR EXISTS (SELECT 1 FROM f AS d WHERE d.z = e.z AND d.desde <= 2 AND d.hasta >= 2 AND e.t < d.t)))";
    return condicion;
}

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

}  // namespace

std::span<const FigureColumn> Figure_Columns() {
    return kFigureColumns;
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
    // The zones' states must be ones the mechanics can solve.
    static const AccesoBD::RowRelation relations[] = {{"ZONAS", unsolvableZoneStates().c_str()}};
    const std::optional<AccesoBD::Falla> falla =
        AccesoBD::Revisar_Base(ruta, tablasEsperadas(), "CABLES", true, kReadAsStored, figureBounds(), relations);
    if (!falla) return true;
    if (motivo) *motivo = AccesoBD::Texto_Falla(*falla, ruta);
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
