/*
 * Gives each engine test a throwaway folder holding its own Cables.db and a fresh engine that
 * works from it. SetUp makes the folder, points the engine at it, builds the base from the schema
 * plus the fixture rows, and only then creates the engine. Tests can then rebuild the base, run
 * SQL on it or swap in a copy of the shipped catalogue, while the engine's notifications collect
 * in mensajes.
 */
#include "EngineFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "TextUtil.h"

namespace fs = std::filesystem;

// Runs after the schema, in the same transaction. Arrangement 2 has a NULL description, so reading
// an empty field is covered too.
const char* const kFilasFixture = R"SQL(
INSERT INTO CABLE_GRUPOS (Grupo_Id, grupo_descripcion, Aislacion_Id) VALUES
  ('GPV', 'Cables de cobre aislados en PVC', 'PVC'),
  ('GMT', 'Cables de media tensión aislados en XLPE', 'XLPE');
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES
  ('CU1', 1, 1100, 'Cu', 'GPV'),
  ('CU3', 3, 1100, 'Cu', 'GPV'),
  ('CU4', 4, 1100, 'Cu', 'GPV'),
  ('MT3', 3, 13200, 'Cu', 'GMT');
INSERT INTO DISPOSICIONES (IdDisposicion, Descripcion) VALUES
  (1, 'Tres cables unipolares en trébol'),
  (2, NULL);
INSERT INTO CORRIENTE_CORTO_CIRCUITO
  (TipoCorriente, CapacidadProteccion, TipoAlimentacion, Corriente_CC, TiempoDespejeProt) VALUES
  ('T', 16, 'CA3C', 1.5, 10),
  ('T', 63, 'CA3C', 2.5, 10),
  ('T', 100, 'CA3C', 4.5, 20),
  ('T', 250, 'CA3C', 9, 20.5),
  ('M', 16, 'CA3C', 1, 10),
  ('M', 63, 'CA3C', 1.5, 10),
  ('M', 100, 'CA3C', 3.5, 20),
  ('T', 16, 'CA2C', 1, 10),
  ('T', 63, 'CA2C', 2, 10);
)SQL";

std::string cp1252(const std::string& utf8) {
    return txt::toWindows1252(utf8);
}

// Process id, counter and test name together keep parallel runs apart; remove_all clears what an
// earlier process with the same id may have left.
void EngineTest::SetUp() {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tarvix_engine_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    setEngineFolder(dir_);
    crearBase(kFilasFixture);
    nuevoMotor();
}

// The engine goes before its folder does. The error_code overload keeps a failed removal from
// throwing.
void EngineTest::TearDown() {
    calc_.reset();
    setEngineFolder({});
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// Call it before opening a transaction: SQLite does not change the synchronous setting inside one.
bool sinDurabilidad(tdb::Connection& con, tdb::Error* err) {
    return con.executeScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", err);
}

// Replaces any existing base. With conEsquema false, rowsSql runs on an empty database and must
// create whatever tables it needs.
void EngineTest::crearBase(const std::string& rowsSql, bool conEsquema) {
    fs::remove(dir_ / "Cables.db");
    std::ifstream in(fs::path(TARVIX_SOURCE_DIR) / "data" / "cables" / "schema.sql");
    ASSERT_TRUE(in) << "schema.sql";
    std::stringstream schema;
    schema << in.rdbuf();
    tdb::Connection con;
    tdb::Error err;
    ASSERT_TRUE(con.create(dir_ / "Cables.db", &err)) << err.text;
    ASSERT_TRUE(sinDurabilidad(con, &err)) << err.text;
    // One transaction: one write of the file instead of one per statement.
    tdb::Transaction t(con, tdb::Transaction::Kind::Immediate, &err);
    ASSERT_TRUE(t.active()) << err.text;
    if (conEsquema) {
        ASSERT_TRUE(con.executeScript(schema.str(), &err)) << err.text;
    }
    ASSERT_TRUE(con.executeScript(rowsSql, &err) && t.commit(&err)) << err.text;
}

void EngineTest::ejecutar(const std::string& sql) {
    tdb::Connection con;
    tdb::Error err;
    ASSERT_TRUE(con.open(dir_ / "Cables.db", tdb::OpenMode::ReadWrite, &err)) << err.text;
    ASSERT_TRUE(sinDurabilidad(con, &err)) << err.text;
    tdb::Transaction t(con, tdb::Transaction::Kind::Immediate, &err);
    ASSERT_TRUE(t.active() && con.executeScript(sql, &err) && t.commit(&err)) << err.text;
}

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string EngineTest::leerArchivo(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    if (!in) return {};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void EngineTest::nuevoMotor() {
    mensajes.clear();
    calc_ = std::make_unique<Cls_Calc>();
    calc_->SetDecimalSeparator(",");
    calc_->SetNotifier([this](const std::string& text, const std::string& title, EngineMessageIcon icon) {
        mensajes.push_back({text, title, icon});
    });
}

// CU4 comes from kFilasFixture, so a base built from other rows must supply it.
void EngineTest::circuitoCompleto() {
    Cls_Calc& c = *calc_;
    c.put_TipoCalculo(SEC_44);
    c.put_Cable("CU4");
    c.put_Alimentacion(CA4C);
    c.put_TipoInstalacion(IE);
    c.put_Utilizacion("A");
    c.put_UA(380);
    c.put_I(40);
    c.put_IEAR(40);
    c.put_FP(85);
}

void EngineTest::usarCatalogoEnviado() {
    // The old engine is destroyed before its base is overwritten. Working on a copy keeps later
    // ejecutar calls off the shipped file.
    calc_.reset();
    const std::filesystem::path enviado = std::filesystem::path(TARVIX_PROGRAM_DIR) / "Cables.db";
    ASSERT_TRUE(std::filesystem::exists(enviado)) << enviado;
    std::filesystem::copy_file(enviado, dir_ / "Cables.db", std::filesystem::copy_options::overwrite_existing);
    nuevoMotor();
}
