// Speed of the program's start-up checks of its two databases, the boxes
// they show recorded instead of shown:
//
//   VerificacionCatalogo       the check of the shipped Cables.db
//                              (Preparar_Base_Cables): pages, tables and
//                              columns, every figure stored as a number, and
//                              every row a calculation looks up
//   DamagedCatalogueZones/<n>  the same check of a catalogue whose ZONAS
//                              holds n zones of five states, the last zone
//                              with its state 3 colder than its state 2,
//                              and the sentence that names that zone
//   DamagedCatalogueLongText/<n>
//                              the same check of a catalogue whose first
//                              cable's rated voltage is a text of n MiB,
//                              and the sentence that quotes its start
//   DamagedCatalogueMissingRow the same check of a catalogue without the
//                              last row of its largest table (an admissible
//                              current, CORRIENTES_ADMISIBLES_NEW), and the
//                              sentence that names that row
//
// and of the projects store's start (Preparar_Base_Proyectos) on a file whose
// names repeat:
//
//   NombresCambiadosFuera/<n>  n projects renamed to one name outside the
//                              program (in the sqlite3 shell): every search
//                              key is brought up to date and n - 1 names are
//                              numbered " (2)" .. " (n)"
//   ConversionNombresIguales/<n>
//                              a file of the earlier layout with n projects
//                              of one name, converted: the same numbering
//
// Each run starts from a fresh copy of the file (not timed).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "BaseCables.h"
#include "BaseProyectos.h"
#include "Database.h"
#include "Mensajes.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for the run, as the program folder.
class Carpeta {
public:
    Carpeta() { tdb::setProgramFolder(fs::path(dir_.path().toStdString())); }
    ~Carpeta() { tdb::setProgramFolder({}); }
    fs::path Base() const { return tdb::databasePath(tdb::kProjectsDatabase); }
    fs::path Modelo() const { return fs::path(dir_.path().toStdString()) / "modelo.db"; }

private:
    QTemporaryDir dir_;
};

bool Sql(const fs::path& archivo, const std::string& sql) {
    tdb::Connection c;
    return c.open(archivo, tdb::OpenMode::ReadWrite) && c.executeScript(sql);
}

// `n` rows numbered 1 .. n for an INSERT ... SELECT.
std::string Filas(long n) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(n) + ") ";
}

// Runs the start on a fresh copy of `modelo` each time, and checks that the
// last project got the last number.
void Arrancar(benchmark::State& state, const Carpeta& carpeta) {
    msg::Grabador grabador;
    const std::string ultimo = "Obra (" + std::to_string(state.range(0)) + ")";
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(carpeta.Modelo(), carpeta.Base(), fs::copy_options::overwrite_existing);
        grabador.mensajes.clear();
        state.ResumeTiming();
        if (!proy::Preparar_Base_Proyectos()) state.SkipWithError("the start refused the store");
    }
    tdb::Connection c;
    tdb::Recordset rs;
    if (!c.open(carpeta.Base(), tdb::OpenMode::ReadOnly) ||
        !c.query("SELECT pro_Nombre FROM Proyectos ORDER BY ProyectoId DESC LIMIT 1", rs) || rs.recordCount() != 1 ||
        rs.get("pro_Nombre").toString() != ultimo)
        state.SkipWithError("the names were not numbered");
}

void NombresCambiadosFuera(benchmark::State& state) {
    Carpeta carpeta;
    if (!proy::Asegurar_Base_Proyectos() ||
        !Sql(carpeta.Base(), "BEGIN;" + Filas(state.range(0)) +
                                 "INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) "
                                 "SELECT 'Obra ' || i, 'obra ' || i, '01/02/2023' FROM n;"
                                 "UPDATE Proyectos SET pro_Nombre = 'Obra'; COMMIT;")) {
        state.SkipWithError("could not make the file");
        return;
    }
    fs::rename(carpeta.Base(), carpeta.Modelo());
    Arrancar(state, carpeta);
}
BENCHMARK(NombresCambiadosFuera)->Arg(1001)->Arg(5001)->Unit(benchmark::kMillisecond);

void ConversionNombresIguales(benchmark::State& state) {
    Carpeta carpeta;
    tdb::Connection c;
    if (!c.create(carpeta.Modelo()) ||
        !c.executeScript(R"sql(
BEGIN;
CREATE TABLE Proyectos (
    ProyectoId INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_Nombre TEXT NOT NULL COLLATE FOLD,
    pro_Fecha  TEXT
);
CREATE TABLE CalculosPorProyecto (
    CalculoId   INTEGER PRIMARY KEY AUTOINCREMENT,
    ProyectoId  INTEGER NOT NULL,
    cal_Nombre  TEXT NOT NULL COLLATE FOLD,
    cal_Tipo    TEXT COLLATE NOCASE,
    cal_Tension TEXT COLLATE NOCASE,
    cal_Fecha   TEXT
);
CREATE TABLE DatosPorCalculo (
    CalculoId    INTEGER NOT NULL,
    FormularioId TEXT NOT NULL COLLATE NOCASE,
    DatoId       TEXT NOT NULL COLLATE NOCASE,
    Valor        TEXT
);
CREATE INDEX ix_Datos_Calculo ON DatosPorCalculo (CalculoId, FormularioId);
CREATE TABLE Configuracion (con_Nombre TEXT, con_DirectorioLogo TEXT, con_ArchivoLogo TEXT);
PRAGMA user_version = 1;
)sql" + Filas(state.range(0)) +
                         "INSERT INTO Proyectos (pro_Nombre, pro_Fecha) SELECT 'Obra', '01/02/2023' FROM n; COMMIT;")) {
        state.SkipWithError("could not make the file");
        return;
    }
    c.close();
    Arrancar(state, carpeta);
}
BENCHMARK(ConversionNombresIguales)->Arg(1001)->Arg(5001)->Unit(benchmark::kMillisecond);

void VerificacionCatalogo(benchmark::State& state) {
    tdb::setProgramFolder(TARVIX_PROGRAM_DIR);
    msg::Grabador grabador;
    for (auto _ : state)
        if (!cables::Preparar_Base_Cables()) state.SkipWithError("the shipped catalogue was refused");
    tdb::setProgramFolder({});
}
BENCHMARK(VerificacionCatalogo)->Unit(benchmark::kMillisecond);

// The start check of a copy of the shipped catalogue damaged by `damage`
// (SQL), each iteration naming what it finds; the benchmark fails unless
// the one box it says holds `named`.
void checkDamaged(benchmark::State& state, const std::string& damage, const QString& named) {
    QTemporaryDir folder;
    tdb::setProgramFolder(fs::path(folder.path().toStdString()));
    const fs::path file = tdb::databasePath(tdb::kCablesDatabase);
    fs::copy_file(fs::path(TARVIX_PROGRAM_DIR) / "Cables.db", file);
    if (!Sql(file, damage)) {
        state.SkipWithError("could not make the file");
        tdb::setProgramFolder({});
        return;
    }
    msg::Grabador grabador;
    for (auto _ : state) {
        grabador.mensajes.clear();
        if (cables::Preparar_Base_Cables()) state.SkipWithError("the damaged catalogue was taken");
    }
    if (grabador.mensajes.size() != 1 || !grabador.mensajes[0].texto.contains(named))
        state.SkipWithError("the box did not name the damage");
    tdb::setProgramFolder({});
}

void DamagedCatalogueZones(benchmark::State& state) {
    const long zones = state.range(0);
    // Zones Z00001 .. Zn of zone A's five states; in the last one, state 3
    // (10 degC) is colder than state 2 (raised to 20 degC).
    checkDamaged(state,
                 "BEGIN; CREATE TEMP TABLE a AS SELECT * FROM ZONAS WHERE Zona_Id = 'A'; DELETE FROM ZONAS;" +
                     Filas(zones) +
                     "INSERT INTO ZONAS (Zona_Id, Estado, Temperatura, Velocidad_Viento, Espesor_Manguito) "
                     "SELECT printf('Z%05d', i), Estado, Temperatura, Velocidad_Viento, Espesor_Manguito FROM n, a;"
                     "UPDATE ZONAS SET Temperatura = 20 WHERE Zona_Id = printf('Z%05d', " +
                     std::to_string(zones) + ") AND Estado = 2; COMMIT;",
                 QStringLiteral("zona Z%1").arg(zones, 5, 10, QLatin1Char('0')));
}
BENCHMARK(DamagedCatalogueZones)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void DamagedCatalogueLongText(benchmark::State& state) {
    const long characters = state.range(0) * 1024 * 1024;
    checkDamaged(state,
                 "UPDATE CABLES SET Cable_Tension = replace(hex(zeroblob(" + std::to_string(characters / 2) +
                     ")), '00', 'ab') WHERE rowid = (SELECT min(rowid) FROM CABLES);",
                 QStringLiteral("(%1 caracteres)").arg(characters));
}
BENCHMARK(DamagedCatalogueLongText)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

void DamagedCatalogueMissingRow(benchmark::State& state) {
    checkDamaged(state,
                 "DELETE FROM CORRIENTES_ADMISIBLES_NEW WHERE rowid = (SELECT max(rowid) FROM "
                 "CORRIENTES_ADMISIBLES_NEW);",
                 QStringLiteral("falta la fila de IdCable OU33CI"));
}
BENCHMARK(DamagedCatalogueMissingRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
