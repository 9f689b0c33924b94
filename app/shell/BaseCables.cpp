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
constexpr AccesoBD::CifraObligada kLeidasTalCual[] = {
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

}  // namespace

bool Verificar_Base_Cables(QString* motivo) {
    const std::filesystem::path ruta = tdb::databasePath(tdb::kCablesDatabase);
    // A catalogue whose tables are there but hold no cable is as useless as
    // an empty file.
    // Every figure must be a number within the engine's single precision,
    // and those read as stored must be there: a text, an infinity (or a
    // figure the engine would hold as one) or a Null where one belongs would
    // stop every calculation that reads it.
    const std::optional<AccesoBD::Falla> falla =
        AccesoBD::Revisar_Base(ruta, tablasEsperadas(), "CABLES", true, kLeidasTalCual);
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
