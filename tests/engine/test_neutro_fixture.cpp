/*
 * Builds a small cable catalogue once per suite as a template file in the temp folder, then gives
 * each test its own engine folder holding a copy of it. The template path is shared through
 * g_plantilla, so the suite setup has to run before any test copies from it. Tests then feed one
 * circuit's inputs to the engine and run its opening steps, or swap the admissible-current table
 * for one that fails at a chosen section. Changes go to the copy, so restoring it brings back the
 * original rows.
 */
#include "test_neutro_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// The four-core neutral stays at 16 mm2 from 16 to 35 and then follows at 25 and 35, so phase and
// neutral sizes differ from 25 up. The overhead 35 mm2 row holds NULL in Neutro between two rows
// that have a value. The overhead CU1 has a single row, so no smaller or larger section exists
// beside it.
const char* const kFilasNeutro = R"SQL(
INSERT INTO CABLE_GRUPOS (Grupo_Id, grupo_descripcion, Aislacion_Id) VALUES
  ('GPV', 'Cables de cobre aislados en PVC', 'PVC');
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES
  ('CU1', 1, 1000, 'Cu', 'GPV'),
  ('CU4', 4, 1000, 'Cu', 'GPV');
INSERT INTO FACTOR_CORTO_CIRCUITO (Conductor_Id, Aislacion_Id, Factor_K) VALUES ('Cu', 'PVC', 115);
INSERT INTO CORRIENTES_ADMISIBLES_NEW
  (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion, CorrienteAdm, Resistencia,
   Reactancia, CaidaTension, Neutro) VALUES
  ('CU4', 'IE', 'CA4C', 'B-I', 0, 10, 54, 2.19, 0.0906, 4.384, 10),
  ('CU4', 'IE', 'CA4C', 'B-I', 0, 16, 70, 1.376, 0.0861, 2.757, 16),
  ('CU4', 'IE', 'CA4C', 'B-I', 0, 25, 92, 0.8699, 0.0853, 1.748, 16),
  ('CU4', 'IE', 'CA4C', 'B-I', 0, 35, 110, 0.627, 0.0826, 1.265, 16),
  ('CU4', 'IE', 'CA4C', 'B-I', 0, 50, 130, 0.463, 0.0797, 0.9396, 25),
  ('CU4', 'IE', 'CA4C', 'B-I', 0, 70, 162, 0.3207, 0.077, 0.6596, 35),
  ('CU4', 'IA', 'CA4C', 'B-N', 0, 25, 101, 0.8699, 0.0853, 1.748, 16),
  ('CU4', 'IA', 'CA4C', 'B-N', 0, 35, 125, 0.627, 0.0826, 1.265, NULL),
  ('CU4', 'IA', 'CA4C', 'B-N', 0, 50, 150, 0.463, 0.0797, 0.9396, 25),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 10, 50, 2.19, 0.0906, 4.384, 10),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 16, 68, 1.376, 0.114, 2.761, 16),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 25, 89, 0.8699, 0.113, 1.754, 16),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 35, 110, 0.627, 0.11, 1.273, 16),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 50, 134, 0.463, 0.106, 0.95, 25),
  ('CU1', 'II', 'CA4C', 'B-A', 0, 70, 171, 0.3207, 0.103, 0.6737, 35),
  ('CU1', 'IA', 'CA4C', 'B-A', 0, 50, 134, 0.463, 0.106, 0.95, 25);
)SQL";

const std::string kErrorBD = "Ha ocurrido un error al acceder a la Base de Datos.";

// The line break is a lone carriage return, and the tetrapolar clause goes between the advice on
// parallel conductors and the closing words. With conductores 1 the text reads "1 conductor", with
// 2 it reads "2 conductores".
std::string textoSeccionInsuficienteNeutro(const std::string& criterio, int conductores, bool tetrapolar) {
    return "Dentro de esta línea de cables la mayor sección disponible con " + std::to_string(conductores) +
           (conductores > 1 ? " conductores" : " conductor") + " para neutro no satisface la " + criterio +
           ".\rDeberá seleccionar un esquema con más conductores por línea en paralelo (este programa acepta hasta "
           "un máximo de 4 conductores paralelos)" +
           (tetrapolar ? ", la línea de conductores tetrapolares de fabricación especial con igual seccion de neutro "
                         "que de fases"
                       : "") +
           " u otra línea de cables o tensión de aplicación.";
}

namespace {

namespace fs = std::filesystem;

// The fixture's database, built once: building it from the schema costs far
// more than copying the file.
fs::path g_plantilla;

}  // namespace

void NeutroTest::SetUpTestSuite() {
    // The process id keeps test processes running at the same time from sharing one template.
    g_plantilla = fs::temp_directory_path() / ("tarvix_neutro_" + std::to_string(::getpid()) + ".db");
    fs::remove(g_plantilla);
    // If the schema cannot be read, its text stays empty, the rows find no tables and ok ends
    // false.
    std::ifstream in(fs::path(TARVIX_SOURCE_DIR) / "data" / "cables" / "schema.sql");
    std::stringstream schema;
    schema << in.rdbuf();
    tdb::Connection con;
    tdb::Error err;
    bool ok = con.create(g_plantilla, &err) && sinDurabilidad(con, &err);
    if (ok) {
        // Schema and rows share one transaction, and the commit is reached only when both scripts
        // succeeded.
        tdb::Transaction t(con, tdb::Transaction::Kind::Immediate, &err);
        ok = t.active() && con.executeScript(schema.str(), &err) && con.executeScript(kFilasNeutro, &err) &&
             t.commit(&err);
    }
    if (!ok) std::fprintf(stderr, "fixture database: %s\n", err.text.c_str());
}

void NeutroTest::TearDownTestSuite() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    fs::remove(g_plantilla, ec);
}

void NeutroTest::SetUp() {
    // Static because the framework makes a new fixture object for each test; it also separates
    // repeated runs of the same test.
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tarvix_neutro_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Folder and database are in place before the engine object is made.
    setEngineFolder(dir_);
    restaurarBase();
    nuevoMotor();
}

void NeutroTest::restaurarBase() {
    ASSERT_TRUE(fs::exists(g_plantilla));
    // Overwriting lets a test call this again after it has altered its copy.
    fs::copy_file(g_plantilla, dir_ / "Cables.db", fs::copy_options::overwrite_existing);
}

void NeutroTest::circuito(std::int32_t tipo, const std::string& cable, std::int32_t instalacion,
                          const std::string& letra, bool tetrapolar) {
    Cls_Calc& o = *calc_;
    o.put_TipoCalculo(tipo);
    o.put_Cable(cable);
    o.put_Alimentacion(CA4C);
    o.put_TipoInstalacion(instalacion);
    o.put_Utilizacion(letra);
    o.put_UA(380);
    o.put_LCON(50);
    o.put_FP(85);
    // Runs after the inputs, since the row filter and INAR are derived from them. The tetrapolar
    // flag follows, so the value given here is the one the phases find.
    NF::iniciar(o);
    NF::bolTetrapolar(o) = tetrapolar;
}

// The current in each tuple goes into Corriente, and CorrienteAdm is computed from it: with
// seccionFallida 25, a 16 mm2 row returns its current while a 25 mm2 row raises the error. PrXM is
// not in the insert list and stays NULL.
void NeutroTest::tablaConFalla(float seccionFallida, const std::string& filas) {
    // A virtual column is evaluated only for the rows a query reads: json() of
    // a text that is no JSON fails the statement at that row. Added after the
    // rows, so that inserting them does not evaluate it.
    ejecutar(
        "DROP TABLE CORRIENTES_ADMISIBLES_NEW;"
        "CREATE TABLE CORRIENTES_ADMISIBLES_NEW ("
        " IdCable TEXT COLLATE NOCASE, IdInstalacion TEXT COLLATE NOCASE, IdAlimentacion TEXT COLLATE NOCASE,"
        " IdUtilizacion TEXT COLLATE NOCASE, IdFormaAgr INTEGER, IdSeccion REAL, Corriente REAL,"
        " Resistencia REAL, Reactancia REAL, CaidaTension REAL, Neutro REAL, PrXM REAL);"
        "INSERT INTO CORRIENTES_ADMISIBLES_NEW (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion,"
        " IdFormaAgr, IdSeccion, Corriente, Resistencia, Reactancia, CaidaTension, Neutro) VALUES " +
        filas +
        ";"
        "ALTER TABLE CORRIENTES_ADMISIBLES_NEW ADD COLUMN CorrienteAdm REAL GENERATED ALWAYS AS"
        " (CASE WHEN IdSeccion = " +
        tdb::sqlNumber(seccionFallida) + " THEN json('x') ELSE Corriente END) VIRTUAL;");
}
