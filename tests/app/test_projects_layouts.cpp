// The projects file of the program's earlier layouts and of a newer one at
// start: an earlier file is always converted, in one transaction, with every
// row, identifier, counter and saved value, names that now count as one told
// apart and listed once; a journal left by a killed write is rolled back
// first; a conversion that cannot be done leaves the file as it was and says
// why once; a newer file is refused and never written.
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "DiskFaults.h"
#include "arranque.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "test_projects_comun.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tables of the first layout: names under the program's own collation FOLD.
const char* kTablasPrimeraForma = R"sql(
CREATE TABLE Proyectos (
    ProyectoId INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_Nombre TEXT NOT NULL COLLATE FOLD,
    pro_Fecha  TEXT
);
CREATE UNIQUE INDEX ix_Proyectos_Nombre ON Proyectos (pro_Nombre COLLATE FOLD);
CREATE TABLE CalculosPorProyecto (
    CalculoId   INTEGER PRIMARY KEY AUTOINCREMENT,
    ProyectoId  INTEGER NOT NULL,
    cal_Nombre  TEXT NOT NULL COLLATE FOLD,
    cal_Tipo    TEXT COLLATE NOCASE,
    cal_Tension TEXT COLLATE NOCASE,
    cal_Fecha   TEXT
);
CREATE UNIQUE INDEX ix_Calculos_Nombre ON CalculosPorProyecto (ProyectoId, cal_Nombre COLLATE FOLD);
CREATE INDEX ix_Calculos_Nombre_Todos ON CalculosPorProyecto (cal_Nombre COLLATE FOLD);
CREATE TABLE DatosPorCalculo (
    CalculoId    INTEGER NOT NULL,
    FormularioId TEXT NOT NULL COLLATE NOCASE,
    DatoId       TEXT NOT NULL COLLATE NOCASE,
    Valor        TEXT
);
CREATE INDEX ix_Datos_Calculo ON DatosPorCalculo (CalculoId, FormularioId);
CREATE TABLE Configuracion (con_Nombre TEXT, con_DirectorioLogo TEXT, con_ArchivoLogo TEXT);
)sql";

// Rows of an earlier store with names that need no change. Ids 2 and 5 are
// left after deletions up to 7 (the counters say 7 and 9), so that a kept
// counter shows.
const char* kFilasSinChoques = R"sql(
INSERT INTO Proyectos VALUES (2, 'Año', '01/02/2023'), (5, 'PLANTA Córdoba', '03/04/2024'), (7, 'Borrado', '');
DELETE FROM Proyectos WHERE ProyectoId = 7;
INSERT INTO CalculosPorProyecto VALUES (3, 2, 'Tablero', 'Completo', 'Baja', '01/02/2023'),
    (4, 5, 'Alimentador Ñandú', 'Completo', 'Media', '03/04/2024'), (9, 5, 'Borrado', ' ', 'Baja', '');
DELETE FROM CalculosPorProyecto WHERE CalculoId = 9;
INSERT INTO DatosPorCalculo VALUES (3, 'frmBTPantalla03', 'Option1', '2'), (3, 'frmBTPantalla04', 'Option1', '1'),
    (4, 'frmMTPantalla01', 'Option1', '1');
INSERT INTO Configuracion VALUES ('Estudio Pérez', '/logos', 'logo.png');
)sql";

// Rows of an earlier store whose names the first layout's FOLD kept apart
// (it folded A-Z and the Latin-1 accents only) and Unicode case folding counts
// as one: Ł/ł, Ó/ó and Ź/ź; Greek capitals and small letters; the micro sign
// U+00B5 and the Greek mu U+03BC; the capital sharp s U+1E9E and ß. "łódź (2)"
// is a name of its own already. Two calculations of project 1 differ in Ω/ω
// only; project 2 has one of the same name, which is no clash. The counters
// say 12 and 6 after deletions.
const char* kFilasConChoques = R"sql(
INSERT INTO Proyectos VALUES (1, 'ŁÓDŹ', '01/02/2023'), (2, 'łódź', '02/02/2023'), (3, 'łódź (2)', '03/02/2023'),
    (4, 'ΑΘΗΝΑ', '04/02/2023'), (5, 'αθηνα', '05/02/2023'), (6, '5 µF', '06/02/2023'), (7, '5 μF', '07/02/2023'),
    (8, 'STRAẞE', '08/02/2023'), (9, 'straße', '09/02/2023'), (10, 'Łódź', '10/02/2023'), (12, 'Borrado', '');
DELETE FROM Proyectos WHERE ProyectoId = 12;
INSERT INTO CalculosPorProyecto VALUES (1, 1, 'Tablero Ω', 'Completo', 'Baja', '01/03/2023'),
    (2, 1, 'TABLERO ω', 'Completo', 'Media', '02/03/2023'), (3, 2, 'TABLERO ω', 'Simplificado', 'Baja', '03/03/2023'),
    (4, 5, 'Barra', 'completo', 'media', '04/03/2023'), (6, 5, 'Borrado', ' ', 'baja', '');
DELETE FROM CalculosPorProyecto WHERE CalculoId = 6;
INSERT INTO DatosPorCalculo VALUES (1, 'frmBTPantalla03', 'Option1', '2'), (2, 'frmMTPantalla01', 'Option1', '1'),
    (3, 'frmBTPantalla16', 'Text1', '400'), (3, 'frmBTPantalla17', 'Text2', '45,6'), (4, 'frmMTPantalla02', 'Combo1', ' ');
INSERT INTO Configuracion VALUES ('Cooperativa Ñandú', NULL, NULL);
)sql";

// A save cut short: the rows of a calculation replaced by many new ones,
// enough to reach the file before the end. After the journal is rolled back
// none of them is left.
const char* kGuardadoInterrumpido = R"sql(
DELETE FROM DatosPorCalculo WHERE CalculoId = 1;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO DatosPorCalculo SELECT 1, 'frmBTPantalla16', 'Text' || i, printf('%0200d', i) FROM n;
UPDATE Proyectos SET pro_Fecha = 'perdida';
)sql";

// The rows of kFilasConChoques after the conversion, by hand: the lowest
// identifier of each name keeps it; "łódź" (2) finds "łódź (2)" taken and gets
// "(3)", "Łódź" (10), the third of that name, gets "(4)"; each name's folded
// form beside it (µ folds to μ, ẞ to ß).
const QStringList kProyectosConvertidos = {
    "1|ŁÓDŹ|01/02/2023|łódź",         "2|łódź (3)|02/02/2023|łódź (3)",   "3|łódź (2)|03/02/2023|łódź (2)",
    "4|ΑΘΗΝΑ|04/02/2023|αθηνα",       "5|αθηνα (2)|05/02/2023|αθηνα (2)", "6|5 µF|06/02/2023|5 μf",
    "7|5 μF (2)|07/02/2023|5 μf (2)", "8|STRAẞE|08/02/2023|straße",       "9|straße (2)|09/02/2023|straße (2)",
    "10|Łódź (4)|10/02/2023|łódź (4)"};
const QStringList kCalculosConvertidos = {
    "1|1|Tablero Ω|Completo|Baja|01/03/2023|tablero ω", "2|1|TABLERO ω (2)|Completo|Media|02/03/2023|tablero ω (2)",
    "3|2|TABLERO ω|Simplificado|Baja|03/03/2023|tablero ω", "4|5|Barra|completo|media|04/03/2023|barra"};
const QStringList kDatosConChoques = {"1|frmBTPantalla03|Option1|2", "2|frmMTPantalla01|Option1|1",
                                      "3|frmBTPantalla16|Text1|400", "3|frmBTPantalla17|Text2|45,6",
                                      "4|frmMTPantalla02|Combo1| "};

// The box after a conversion that renamed names, as it is recorded: the
// text, then the list of names, old and new.
QString AvisoRenombrados(const fs::path& base, const char* porque, const QStringList& lineas) {
    return QStringLiteral("La base de datos de proyectos se convirtió a la forma que usa esta versión del programa: ") +
           QString::fromStdString(base.string()) + QStringLiteral(".\n\n") + QString::fromUtf8(porque) +
           QStringLiteral(
               "\nPara que no se pierda ningún proyecto ni cálculo, se cambió el nombre de los siguientes. Los datos "
               "guardados de los cálculos no cambiaron.\n\n") +
           lineas.join('\n');
}
const char* kSeDistinguian =
    "Algunos nombres de proyectos o de cálculos se distinguían sólo por mayúsculas y minúsculas o por variantes de "
    "una misma letra, y ahora cuentan como un mismo nombre.";

// The box after names changed outside the program had to be numbered, as
// it is recorded: the text, with why in the words of the conversion's box,
// then the list of names, old and new.
QString AvisoRepetidos(const fs::path& base, const char* porque, const QStringList& lineas) {
    return QStringLiteral("En la base de datos de proyectos ") + QString::fromStdString(base.string()) +
           QStringLiteral(" se cambió fuera del programa el nombre de algunos proyectos o cálculos.\n\n") +
           QString::fromUtf8(porque) +
           QStringLiteral(
               "\nPara que no se pierda ningún proyecto ni cálculo, se agregó un número a los siguientes. Los datos "
               "guardados de los cálculos no cambiaron.\n\n") +
           lineas.join('\n');
}

// The box of a start that found names changed outside the program and could
// not record them: another program holds the file.
QString LockedWhileRenamedOutside(const fs::path& base) {
    return QStringLiteral("No se pudo poner al día la base de datos de proyectos: ") +
           QString::fromStdString(base.string()) +
           QStringLiteral(
               ". Fuera del programa se cambió el nombre de algunos proyectos o cálculos, y el programa no pudo "
               "registrar los nombres nuevos para buscarlos por ellos. Otro programa está usando el archivo; "
               "ciérrelo. El archivo no fue modificado. Los proyectos y cálculos guardados no estarán disponibles "
               "hasta que se pueda; se intentará de nuevo al volver a iniciar el programa.");
}

// The box after converting kFilasConChoques: the renamed names, by identifier.
// None was the very name of another: each differs from the one that kept it
// in letter case or in a variant of a letter (µ and μ).
QString AvisoRenombrados(const fs::path& base) {
    return AvisoRenombrados(
        base, kSeDistinguian,
        {"Proyecto \"łódź\" → \"łódź (3)\"", "Proyecto \"αθηνα\" → \"αθηνα (2)\"", "Proyecto \"5 μF\" → \"5 μF (2)\"",
         "Proyecto \"straße\" → \"straße (2)\"", "Proyecto \"Łódź\" → \"Łódź (4)\"",
         "Cálculo \"TABLERO ω\" del proyecto \"ŁÓDŹ\" → \"TABLERO ω (2)\""});
}

// The standard sqlite3 shell run on a file; its output without the final line end.
QString Shell(const fs::path& archivo, const QString& sql) {
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (programa.isEmpty()) {
        ADD_FAILURE() << "the sqlite3 shell is needed to open the store as a user would";
        return {};
    }
    QProcess p;
    p.start(programa, {QString::fromStdString(archivo.string()), sql});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// What a file's tables and indexes are made of: columns with their types,
// rules and collations, and every index with its columns.
QStringList Forma(const fs::path& archivo) {
    tdb::Connection c;
    tdb::Recordset rs;
    QStringList r;
    if (!c.open(archivo, tdb::OpenMode::ReadOnly) ||
        !c.query("SELECT m.type || ' ' || m.tbl_name || ' ' || m.name || ': ' || "
                 "ifnull((SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ') "
                 "FROM pragma_table_info(m.name) WHERE m.type = 'table'), '') || "
                 "ifnull((SELECT group_concat(ifnull(name, '-') || ' ' || coll || ' ' || key, ', ') "
                 "FROM pragma_index_xinfo(m.name) WHERE m.type = 'index'), '') || "
                 "ifnull((SELECT ' unique' FROM pragma_index_list(m.tbl_name) l WHERE l.name = m.name AND "
                 "l.\"unique\"), '') AS d "
                 "FROM sqlite_master m WHERE m.name NOT LIKE 'sqlite%' ORDER BY m.type, m.name",
                 rs))
        return {QStringLiteral("<no se pudo leer>")};
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) r << QString::fromStdString(rs.get("d").toString());
    return r;
}

class Capas : public pt::Almacen {
protected:
    void SetUp() override {
        pt::Almacen::SetUp();
        // The shape a new store has, before a test replaces it.
        nueva_ = Forma(Base());
        ASSERT_TRUE(nueva_.join(' ').contains(QStringLiteral("pro_NombreClave")));
        tdb::setBusyWait(std::chrono::milliseconds(150));
    }
    void TearDown() override {
        Liberar();
        pt::Almacen::TearDown();
    }
    void CerrarVentanas() override {
        delete FrmProyectosCalculos::Abierta();
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmMTProyectosCalculos::Abierta();
    }

    fs::path Diario() const { return fs::path(Base()).concat("-journal"); }

    // Replaces the store with one of an earlier layout (0 or 1) holding `filas`.
    void Anterior(int version, const char* filas) {
        fs::remove(Base());
        ASSERT_TRUE(testsupport::CrearBaseConPlegadoAntiguo(
            Base(),
            std::string(kTablasPrimeraForma) + filas + "PRAGMA user_version = " + std::to_string(version) + ";"));
    }

    // A new run on a new, empty store of the current layout.
    bool NuevaBaseActual() {
        OlvidarEstadoDeLaBase();
        fs::remove(Base());
        return testsupport::CrearBaseProyectos();
    }

    // Another program takes the store's write lock and keeps it.
    void Bloquear() {
        ASSERT_TRUE(otro_.open(Base(), tdb::OpenMode::ReadWrite));
        bloqueo_.emplace(otro_, tdb::Transaction::Kind::Immediate);
        ASSERT_TRUE(bloqueo_->active());
    }
    void Liberar() {
        bloqueo_.reset();
        otro_.close();
    }
    // The other program writes `sql` under the lock it holds and lets go.
    void EscribirYLiberar(const char* sql) {
        ASSERT_TRUE(bloqueo_.has_value());
        ASSERT_TRUE(otro_.executeScript(sql));
        ASSERT_TRUE(bloqueo_->commit());
        Liberar();
    }

    // Every row of a query, its columns joined with "|".
    QStringList Filas(const std::string& sql) const {
        QStringList r;
        tdb::Recordset rs = Consulta(sql);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (size_t i = 0; i < rs.columns().size(); ++i)
                f << QString::fromStdString(rs.field(static_cast<int>(i))->toString());
            r << f.join('|');
        }
        return r;
    }

    // The store holds kFilasConChoques converted, in the current layout, and
    // every project and calculation opens under its name.
    void EsperarConversionConChoques() {
        EXPECT_EQ(Contar("PRAGMA user_version"), 2);
        EXPECT_EQ(Forma(Base()), nueva_);
        EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre, pro_Fecha, pro_NombreClave FROM Proyectos ORDER BY 1"),
                  kProyectosConvertidos);
        EXPECT_EQ(Filas("SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha, cal_NombreClave "
                        "FROM CalculosPorProyecto ORDER BY 1"),
                  kCalculosConvertidos);
        EXPECT_EQ(Filas("SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo ORDER BY rowid"),
                  kDatosConChoques);
        EXPECT_EQ(Filas("SELECT ifnull(con_Nombre, '-'), ifnull(con_DirectorioLogo, '-'), "
                        "ifnull(con_ArchivoLogo, '-') FROM Configuracion"),
                  QStringList{"Cooperativa Ñandú|-|-"});
        EXPECT_EQ(Filas("SELECT name, seq FROM sqlite_sequence ORDER BY name"),
                  (QStringList{"CalculosPorProyecto|6", "Proyectos|12"}));
        EXPECT_FALSE(fs::exists(Diario()));
        EXPECT_EQ(Shell(Base(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

        // Each project lists, and each calculation is found by its project's
        // name and its own, as the browser reopens it.
        const auto lista = proy::Leer_Proyectos();
        ASSERT_TRUE(lista.has_value());
        EXPECT_EQ(lista->size(), 10u);
        struct Calculo {
            const char* proyecto;
            const char* calculo;
            int id;
        };
        for (const Calculo& c :
             {Calculo{"ŁÓDŹ", "Tablero Ω", 1}, Calculo{"łódź", "tablero Ω", 1}, Calculo{"ŁÓDŹ", "TABLERO ω (2)", 2},
              Calculo{"łódź (3)", "TABLERO ω", 3}, Calculo{"αθηνα (2)", "BARRA", 4}}) {
            const auto hallado = proy::Buscar_Calculo(QString::fromUtf8(c.proyecto), QString::fromUtf8(c.calculo));
            ASSERT_TRUE(hallado.has_value()) << c.proyecto << " / " << c.calculo;
            EXPECT_EQ(hallado->id, c.id) << c.proyecto << " / " << c.calculo;
        }
        // No identifier is given again: the counters went up to 12 and 6.
        ASSERT_TRUE(proy::Insertar_Proyecto(QStringLiteral("Nueva")));
        EXPECT_EQ(Contar("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = 'Nueva'"), 13);
        ASSERT_TRUE(proy::Insertar_Calculo(13, QStringLiteral("Nuevo"), QStringLiteral(" "), QStringLiteral("baja")));
        EXPECT_EQ(proy::Obtener_Calculo_Id(13, QStringLiteral("nuevo")), 7);
    }

    QStringList nueva_;

private:
    tdb::Connection otro_;
    std::optional<tdb::Transaction> bloqueo_;
};

}  // namespace

// A store of an earlier layout is converted at start, in one transaction: the
// same rows under the same ids, each name with its folded form beside it,
// the counters kept, and the tables and indexes of a new store. Names still
// compare without regard to case but with their accents, and the standard
// shell checks and reads the file.
TEST_F(Capas, AStoreOfAnEarlierLayoutIsConvertedAtStartWithItsRows) {
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        Anterior(version, kFilasSinChoques);
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_TRUE(proy::Base_Proyectos_Disponible());
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
        EXPECT_EQ(Contar("PRAGMA user_version"), 2);
        EXPECT_EQ(Forma(Base()), nueva_);

        EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre, pro_Fecha, pro_NombreClave FROM Proyectos ORDER BY 1"),
                  (QStringList{"2|Año|01/02/2023|año", "5|PLANTA Córdoba|03/04/2024|planta córdoba"}));
        EXPECT_EQ(Filas("SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha, cal_NombreClave "
                        "FROM CalculosPorProyecto ORDER BY 1"),
                  (QStringList{"3|2|Tablero|Completo|Baja|01/02/2023|tablero",
                               "4|5|Alimentador Ñandú|Completo|Media|03/04/2024|alimentador ñandú"}));
        EXPECT_EQ(
            Filas("SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo ORDER BY rowid"),
            (QStringList{"3|frmBTPantalla03|Option1|2", "3|frmBTPantalla04|Option1|1", "4|frmMTPantalla01|Option1|1"}));
        EXPECT_EQ(Filas("SELECT con_Nombre, con_DirectorioLogo, con_ArchivoLogo FROM Configuracion"),
                  QStringList{"Estudio Pérez|/logos|logo.png"});

        // Found without regard to case, apart by their accents, unique.
        EXPECT_TRUE(proy::Existe_Proyecto(QStringLiteral("AÑO")));
        EXPECT_FALSE(proy::Existe_Proyecto(QStringLiteral("Ano")));
        EXPECT_EQ(proy::Obtener_Calculo_Id(5, QStringLiteral("alimentador ÑANDÚ")), 4);
        const auto hallado = proy::Buscar_Calculo(QStringLiteral("planta córdoba"), QStringLiteral("TABLERO"));
        EXPECT_FALSE(hallado.has_value());
        EXPECT_EQ(proy::Buscar_Calculo(QStringLiteral("año"), QStringLiteral("tablero"))->id, 3);
        g.mensajes.clear();
        EXPECT_FALSE(proy::Insertar_Proyecto(QStringLiteral("PLANTA CÓRDOBA")));
        EXPECT_EQ(Textos().size(), 1);
        // No identifier is given again: the counters went up to 7 and 9.
        ASSERT_TRUE(proy::Insertar_Proyecto(QStringLiteral("Ano")));
        EXPECT_EQ(Contar("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = 'Ano'"), 8);
        ASSERT_TRUE(proy::Insertar_Calculo(8, QStringLiteral("Nuevo"), QStringLiteral(" "), QStringLiteral("Baja")));
        EXPECT_EQ(proy::Obtener_Calculo_Id(8, QStringLiteral("nuevo")), 10);
        // Listed in the user's alphabetical order.
        const auto lista = proy::Leer_Proyectos();
        ASSERT_TRUE(lista.has_value());
        QStringList nombres;
        for (const auto& p : *lista) nombres << p.nombre;
        EXPECT_EQ(nombres, (QStringList{"Ano", "Año", "PLANTA Córdoba"}));

        EXPECT_EQ(Shell(Base(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(Shell(Base(), QStringLiteral("SELECT pro_Nombre FROM Proyectos WHERE pro_NombreClave = 'año'")),
                  QStringLiteral("Año"));
        // A second start finds the current layout and changes nothing.
        const std::string convertida = Bytes(Base());
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_TRUE(Bytes(Base()) == convertida);
    }
}

// Names that an earlier layout kept apart and the current folding counts as
// one never stop the conversion: the first of each keeps its name, the others
// get a number that makes them unique, and one box lists them. A journal left
// by a write that was killed is rolled back before the layout is read, so the
// conversion starts from the rows as they were before that write.
TEST_F(Capas, NamesThatNowCountAsOneAreToldApartAndListedOnce) {
    struct Caso {
        int version;
        bool interrumpida;  // a save was killed half way: its journal is beside the file
    };
    for (const Caso& caso : {Caso{0, false}, Caso{1, false}, Caso{0, true}, Caso{1, true}}) {
        SCOPED_TRACE(std::to_string(caso.version) + (caso.interrumpida ? " con diario" : ""));
        OlvidarEstadoDeLaBase();
        Anterior(caso.version, kFilasConChoques);
        if (caso.interrumpida) {
            const std::string antes = Bytes(Base());
            ASSERT_TRUE(testsupport::DejarEscrituraInterrumpida(Base(), kGuardadoInterrumpido));
            ASSERT_TRUE(fs::exists(Diario()));
            ASSERT_TRUE(Bytes(Base()) != antes);  // part of the killed write is in the file
        }
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_TRUE(proy::Base_Proyectos_Disponible());
        ASSERT_EQ(Textos(), QStringList{AvisoRenombrados(Base())});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Exclamacion);
        EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
        g.mensajes.clear();
        EsperarConversionConChoques();
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();

        // The next start finds nothing to do and says nothing.
        const std::string convertida = Bytes(Base());
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_TRUE(Textos().isEmpty());
        EXPECT_TRUE(Bytes(Base()) == convertida);
    }
}

// The box says why the names were changed: names that were the very same
// (a file of the second layout whose name indexes were lost may hold them),
// names that differed only in letter case or a variant of a letter, or both.
TEST_F(Capas, TheBoxOfRenamedNamesSaysWhyTheyWereRenamed) {
    struct Caso {
        const char* nombre;
        const char* filas;
        const char* porque;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"iguales",
         "DROP INDEX ix_Proyectos_Nombre; DROP INDEX ix_Calculos_Nombre;"
         "INSERT INTO Proyectos VALUES (1, 'Obra', '01/02/2023'), (2, 'Obra', '02/02/2023');"
         "INSERT INTO CalculosPorProyecto VALUES (1, 1, 'Tablero', ' ', 'baja', ''), (2, 1, 'Tablero', ' ', 'baja', "
         "'');",
         "Algunos nombres de proyectos o de cálculos eran iguales.",
         {"Proyecto \"Obra\" → \"Obra (2)\"", "Cálculo \"Tablero\" del proyecto \"Obra\" → \"Tablero (2)\""}},
        // Id 2 is the very name of id 1; id 3 differs in letter case, and
        // finds " (2)" taken.
        {"iguales y parecidos",
         "DROP INDEX ix_Proyectos_Nombre;"
         "INSERT INTO Proyectos VALUES (1, 'Obra', ''), (2, 'Obra', ''), (3, 'OBRA', '');",
         "Algunos nombres de proyectos o de cálculos eran iguales, y otros se distinguían sólo por mayúsculas y "
         "minúsculas o por variantes de una misma letra, y ahora cuentan como un mismo nombre.",
         {"Proyecto \"Obra\" → \"Obra (2)\"", "Proyecto \"OBRA\" → \"OBRA (3)\""}},
        {"parecidos",
         "INSERT INTO Proyectos VALUES (1, '5 µF', ''), (2, '5 μF', '');",
         kSeDistinguian,
         {"Proyecto \"5 μF\" → \"5 μF (2)\""}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        OlvidarEstadoDeLaBase();
        Anterior(1, caso.filas);
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        ASSERT_EQ(Textos(), QStringList{AvisoRenombrados(Base(), caso.porque, caso.lineas)});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Exclamacion);
        EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
        EXPECT_EQ(g.mensajes[0].botones, msg::Botones::Aceptar);
    }
}

// The box of renamed names is never taller than the screen, however many
// names it lists: the list scrolls inside it, read-only and selectable, and
// Aceptar stays in view. 1 000 lines of at least 10 px each need 10 000 px,
// far more than any screen; 3 lines fit whole.
TEST(CajaDeNombres, NeverTallerThanTheScreenTheListScrollsTheButtonStays) {
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    for (int nombres : {3, 1000}) {
        SCOPED_TRACE(nombres);
        QStringList lineas;
        for (int i = 1; i <= nombres; ++i) lineas << QStringLiteral("Proyecto \"Obra %1\" → \"OBRA %1 (2)\"").arg(i);
        arranque::CajaLista caja(QStringLiteral("La base de datos de proyectos se convirtió.\n\nSe cambió el "
                                                "nombre de los siguientes."),
                                 lineas);
        caja.show();
        QCoreApplication::processEvents();
        EXPECT_LE(caja.frameGeometry().height(), disponible.height());
        EXPECT_LE(caja.frameGeometry().width(), disponible.width());
        EXPECT_EQ(caja.windowTitle(), msg::kTitulo);

        QPushButton* aceptar = caja.defaultButton();
        ASSERT_NE(aceptar, nullptr);
        EXPECT_EQ(aceptar->text(), QStringLiteral("Aceptar"));
        EXPECT_TRUE(aceptar->isVisible());
        EXPECT_TRUE(caja.rect().contains(QRect(aceptar->mapTo(&caja, QPoint(0, 0)), aceptar->size())));

        QPlainTextEdit* lista = caja.Lista();
        ASSERT_NE(lista, nullptr);
        EXPECT_TRUE(lista->isVisible());
        EXPECT_TRUE(lista->isReadOnly());
        EXPECT_TRUE(lista->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        EXPECT_EQ(lista->toPlainText(), lineas.join('\n'));
        // Three lines show whole; a thousand scroll.
        EXPECT_EQ(lista->verticalScrollBar()->maximum() > 0, nombres == 1000);
        EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
        caja.close();
    }
}

// A save of the current layout killed half way is rolled back at the next
// start, silently: the calculation has its rows as they were before it.
TEST_F(Capas, AKilledSaveIsRolledBackAtTheNextStart) {
    const int p = NuevoProyecto("Obra");
    const int c = NuevoCalculo(p, "Tablero", "Completo", "Baja");
    ASSERT_EQ(c, 1);
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "2"}, {"frmBTPantalla16", "Text1", "400"}});
    ASSERT_TRUE(testsupport::DejarEscrituraInterrumpida(Base(), kGuardadoInterrumpido));
    ASSERT_TRUE(fs::exists(Diario()));
    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    EXPECT_FALSE(fs::exists(Diario()));
    EXPECT_EQ(Filas("SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo ORDER BY rowid"),
              (QStringList{"1|frmBTPantalla03|Option1|2", "1|frmBTPantalla16|Text1|400"}));
    EXPECT_EQ(Filas("SELECT pro_Nombre, pro_Fecha FROM Proyectos"), QStringList{"Obra|01/02/2023"});
    EXPECT_EQ(Shell(Base(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// A conversion that cannot be done leaves the file as it was (and a journal
// waiting beside it), says why once in Spanish, and the store is not used in
// the run: its windows refuse with the same words. The next start, with the
// cause gone, converts it.
TEST_F(Capas, AConversionThatCannotBeDoneLeavesTheFileAsItWasAndSaysSo) {
    using tdb::testing::DiskFault;
    using tdb::testing::DiskFaultKind;
    const QString archivo = QString::fromStdString(Base().string());
    const QString noConvertida =
        QStringLiteral(
            "No se pudo convertir la base de datos de proyectos a la forma que usa esta versión del "
            "programa: ") +
        archivo +
        QStringLiteral(
            ". %1 El archivo no fue modificado. Los proyectos y cálculos guardados no estarán "
            "disponibles hasta que se convierta; se intentará de nuevo al volver a iniciar el "
            "programa.");
    const QString noAbierta =
        QStringLiteral("No se pudo abrir la base de datos de proyectos: ") + archivo +
        QStringLiteral(
            ". %1 No se perdió ningún dato guardado, pero los proyectos y cálculos no estarán disponibles "
            "hasta que se vuelva a iniciar el programa.");
    const QString ocupado = QStringLiteral("Otro programa está usando el archivo; ciérrelo.");
    const QString protegido =
        QStringLiteral("El archivo o su carpeta están protegidos contra escritura; quite esa protección.");
    const QString lleno = QStringLiteral("No queda espacio en el disco; libere espacio.");
    struct Caso {
        const char* nombre;
        std::optional<DiskFaultKind> disco;
        bool bloqueado;     // another program is writing the file
        bool interrumpida;  // a journal of a killed write waits beside the file
        QString texto;
    };
    const Caso casos[] = {
        {"otro programa escribe", std::nullopt, true, false, noConvertida.arg(ocupado)},
        {"disco lleno", DiskFaultKind::Full, false, false, noConvertida.arg(lleno)},
        {"protegido contra escritura", DiskFaultKind::WriteProtected, false, false, noConvertida.arg(protegido)},
        // The journal cannot be rolled back, so the layout cannot be read.
        {"protegido, con un diario pendiente", DiskFaultKind::WriteProtected, false, true, noAbierta.arg(protegido)},
        {"disco lleno, con un diario pendiente", DiskFaultKind::Full, false, true, noAbierta.arg(lleno)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        OlvidarEstadoDeLaBase();
        tdb::setBusyWait(std::chrono::milliseconds(150));
        Anterior(0, kFilasConChoques);
        if (caso.interrumpida) {
            ASSERT_TRUE(testsupport::DejarEscrituraInterrumpida(Base(), kGuardadoInterrumpido));
        }
        if (caso.bloqueado) Bloquear();
        const std::string antes = Bytes(Base());
        const std::string diarioAntes = caso.interrumpida ? Bytes(Diario()) : std::string();
        std::optional<DiskFault> disco;
        if (caso.disco) disco.emplace(*caso.disco);
        tdb::startUserAction();
        g.mensajes.clear();
        EXPECT_FALSE(proy::Preparar_Base_Proyectos());
        disco.reset();
        Liberar();

        ASSERT_EQ(Textos(), QStringList{caso.texto});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        if (caso.interrumpida && caso.disco == DiskFaultKind::Full) {
            // The roll-back began by cutting off the pages the killed write
            // had added, which needs no space, and stopped at the first page
            // to write back: the file is what it was, cut short, and the
            // journal that finishes the roll-back is kept.
            const std::string ahora = Bytes(Base());
            EXPECT_LE(ahora.size(), antes.size());
            EXPECT_TRUE(antes.compare(0, ahora.size(), ahora) == 0);
        } else {
            EXPECT_TRUE(Bytes(Base()) == antes);
        }
        EXPECT_EQ(fs::exists(Diario()), caso.interrumpida);
        EXPECT_TRUE((caso.interrumpida ? Bytes(Diario()) : std::string()) == diarioAntes);
        EXPECT_FALSE(proy::Base_Proyectos_Disponible());
        g.mensajes.clear();
        EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(Textos(), QStringList(2, caso.texto));

        // With the cause gone, the next start converts it.
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_EQ(Textos(), QStringList{AvisoRenombrados(Base())});
        g.mensajes.clear();
        EsperarConversionConChoques();
    }
}

// A file made by a newer version of the program is refused: one box naming
// it, nothing written, and the project windows refuse with the same words.
TEST_F(Capas, AFileOfANewerLayoutIsRefusedAndNeverWritten) {
    const QString texto =
        QStringLiteral("La base de datos de proyectos fue creada por una versión más nueva del programa: ") +
        QString::fromStdString(Base().string()) +
        QStringLiteral(
            ". Esta versión no puede usarla y no modificó el archivo. Los proyectos y cálculos guardados no "
            "estarán disponibles mientras use esta versión; ábralos con la versión más nueva del "
            "programa.");
    ASSERT_EQ(proy::Mensaje_Base_Mas_Nueva(), texto);
    struct Caso {
        const char* nombre;
        const char* cambio;  // what the newer version made of the current layout
    };
    for (const Caso& caso :
         {Caso{"una columna y una tabla más",
               "ALTER TABLE Proyectos ADD COLUMN pro_Cliente TEXT;"
               "CREATE TABLE Clientes (ClienteId INTEGER PRIMARY KEY, cli_Nombre TEXT);"
               "PRAGMA user_version = 3;"},
          Caso{"sin la tabla de la configuración", "DROP TABLE Configuracion; PRAGMA user_version = 40;"}}) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(NuevaBaseActual());
        const int p = NuevoProyecto("Obra");
        Guardar_Filas(NuevoCalculo(p, "Tablero"), {{"frmBTPantalla03", "Option1", "2"}});
        {
            tdb::Connection c;
            ASSERT_TRUE(c.open(Base(), tdb::OpenMode::ReadWrite) && c.executeScript(caso.cambio));
        }
        const std::string antes = Bytes(Base());
        const auto fecha = fs::last_write_time(Base());
        g.mensajes.clear();

        EXPECT_FALSE(proy::Preparar_Base_Proyectos());
        ASSERT_EQ(Textos(), QStringList{texto});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_FALSE(proy::Base_Proyectos_Disponible());
        g.mensajes.clear();
        EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(FrmMTProyectosCalculos::Mostrar(), nullptr);
        EXPECT_FALSE(proy::Leer_Proyectos().has_value());
        EXPECT_EQ(Textos(), QStringList(3, texto));
        EXPECT_TRUE(Bytes(Base()) == antes);
        EXPECT_EQ(fs::last_write_time(Base()), fecha);
    }
}

// A newer version of the program may convert the file while this one waits
// for the write lock it converts under (the layout was read before, without
// that lock): what the file is once the lock is taken counts. The file is
// refused as a newer one and nothing is written.
TEST_F(Capas, AFileMadeNewerWhileTheConversionWaitsForTheLockIsRefused) {
    Anterior(0, kFilasConChoques);
    const QStringList nombres = Filas("SELECT ProyectoId, pro_Nombre FROM Proyectos ORDER BY 1");
    ASSERT_EQ(nombres.size(), 10);
    // Long enough never to end while the other program holds the lock.
    tdb::setBusyWait(std::chrono::minutes(10));
    Bloquear();
    g.mensajes.clear();
    std::atomic<bool> terminado{false};
    bool disponible = true;
    std::jthread inicio([&] {
        disponible = proy::Preparar_Base_Proyectos();
        terminado = true;
    });
    // Whatever happens below, the lock goes before the start is waited for.
    const auto soltar = qScopeGuard([this] { Liberar(); });
    // The start reads layout 0 and checks the file, which another program's
    // lock allows, then waits for the lock to convert it.
    while (!terminado && tdb::busyWaitsStarted() == 0) std::this_thread::yield();
    ASSERT_FALSE(terminado) << "the start did not wait for the write lock";
    EscribirYLiberar("ALTER TABLE Proyectos ADD COLUMN pro_Cliente TEXT; PRAGMA user_version = 3;");
    inicio.join();

    EXPECT_FALSE(disponible);
    ASSERT_EQ(Textos(), QStringList{proy::Mensaje_Base_Mas_Nueva()});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_FALSE(proy::Base_Proyectos_Disponible());
    // The file is as the newer version left it: its layout, its column, the
    // names unchanged.
    EXPECT_EQ(Contar("PRAGMA user_version"), 3);
    EXPECT_TRUE(Forma(Base()).join(' ').contains(QStringLiteral("pro_Cliente")));
    EXPECT_FALSE(Forma(Base()).join(' ').contains(QStringLiteral("pro_NombreClave")));
    EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre FROM Proyectos ORDER BY 1"), nombres);
    EXPECT_FALSE(fs::exists(Diario()));
}

// The store as the program writes it opens, checks and reads in the standard
// sqlite3 shell, which knows no collation of the program's own.
TEST_F(Capas, TheStandardShellChecksAndReadsTheProgramsStore) {
    ASSERT_TRUE(proy::Insertar_Proyecto(QStringLiteral("Obra Ñandú")));
    const auto lista = proy::Leer_Proyectos();
    ASSERT_TRUE(lista && lista->size() == 1u);
    ASSERT_TRUE(proy::Insertar_Calculo(lista->front().id, QStringLiteral("Tablero"), QStringLiteral(" "),
                                       QStringLiteral("Baja")));
    ASSERT_TRUE(proy::Cambiar_Nombre_Proyecto(lista->front().id, QStringLiteral("OBRA ÑANDÚ NORTE")));
    EXPECT_EQ(Shell(Base(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(Shell(Base(), QStringLiteral("SELECT pro_Nombre || '|' || pro_NombreClave FROM Proyectos")),
              QStringLiteral("OBRA ÑANDÚ NORTE|obra ñandú norte"));
    EXPECT_EQ(Shell(Base(), QStringLiteral("SELECT cal_Nombre FROM CalculosPorProyecto WHERE cal_Nombre = 'TABLERO'")),
              QStringLiteral("Tablero"));
    EXPECT_TRUE(g.mensajes.empty());
}

// The schema is part of the program: a schema file left in the program folder
// by an older installation, even a broken one, is neither read nor needed.
// The store is made, and judged at start, by the program's own.
TEST_F(Capas, TheSchemaIsThePrograms) {
    std::ofstream(tmp.path() / "Proyectos.sql") << "CREATE TABLE (;";
    fs::remove(Base());
    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    EXPECT_EQ(Forma(Base()), nueva_);
    EXPECT_EQ(Contar("PRAGMA user_version"), 2);
    ASSERT_TRUE(proy::Insertar_Proyecto(QStringLiteral("Obra")));
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    // A store without a column of the program's schema is found damaged.
    ASSERT_TRUE(Sql("ALTER TABLE DatosPorCalculo DROP COLUMN Valor"));
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    EXPECT_EQ(Textos(), QStringList{proy::Mensaje_Base_Danada()});
}

// A project or calculation renamed in the standard sqlite3 shell keeps the
// search key of its old name. The next start gives every such name the key
// of its new name (all in one transaction, silently) and the program finds
// it by that name, in any letter case; a second start changes nothing.
TEST_F(Capas, NamesChangedInTheShellAreFoundByTheirNewNamesAfterTheStart) {
    const int obra = NuevoProyecto("Obra");
    const int alfa = NuevoProyecto("Alfa");
    const int beta = NuevoProyecto("Beta");
    const int tablero = NuevoCalculo(obra, "Tablero");
    // A rename, and two projects that take each other's name.
    Shell(Base(), QStringLiteral("UPDATE Proyectos SET pro_Nombre = 'Planta Ñandú' WHERE pro_Nombre = 'Obra';"
                                 "UPDATE CalculosPorProyecto SET cal_Nombre = 'Acometida' WHERE cal_Nombre = 'Tablero';"
                                 "UPDATE Proyectos SET pro_Nombre = CASE pro_Nombre WHEN 'Alfa' THEN 'Beta' "
                                 "ELSE 'Alfa' END WHERE pro_Nombre IN ('Alfa', 'Beta');"));
    ASSERT_FALSE(proy::Buscar_Calculo(QStringLiteral("Planta Ñandú"), QStringLiteral("Acometida")).has_value());
    g.mensajes.clear();

    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    // The keys are the names folded: "Planta Ñandú" -> "planta ñandú".
    EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre, pro_NombreClave FROM Proyectos ORDER BY 1"),
              (QStringList{QStringLiteral("%1|Planta Ñandú|planta ñandú").arg(obra),
                           QStringLiteral("%1|Beta|beta").arg(alfa), QStringLiteral("%1|Alfa|alfa").arg(beta)}));
    EXPECT_EQ(Filas("SELECT CalculoId, cal_Nombre, cal_NombreClave FROM CalculosPorProyecto"),
              QStringList{QStringLiteral("%1|Acometida|acometida").arg(tablero)});
    const auto hallado = proy::Buscar_Calculo(QStringLiteral("PLANTA ÑANDÚ"), QStringLiteral("acometida"));
    ASSERT_TRUE(hallado.has_value());
    EXPECT_EQ(hallado->id, tablero);
    EXPECT_EQ(proy::Obtener_Calculo_Id(obra, QStringLiteral("ACOMETIDA")), tablero);
    EXPECT_FALSE(proy::Existe_Proyecto(QStringLiteral("Obra")));
    EXPECT_FALSE(proy::Existe_Calculo(obra, QStringLiteral("Tablero")));
    EXPECT_TRUE(proy::Existe_Proyecto(QStringLiteral("alfa")));
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();

    const std::string alDia = Bytes(Base());
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Bytes(Base()) == alDia);
    EXPECT_TRUE(Textos().isEmpty());
}

// A name changed in the shell to one that another project (or another
// calculation of its project) already has would break the uniqueness the
// program relies on: the renamed one gets " (2)", " (3)" ... and one box
// lists it. The name that was there keeps it.
TEST_F(Capas, ANameChangedInTheShellToATakenOneIsToldApartAndListed) {
    const int alfa = NuevoProyecto("Alfa");
    const int gamma = NuevoProyecto("Gamma");
    NuevoProyecto("ALFA (2)");
    const int uno = NuevoCalculo(alfa, "Uno");
    const int dos = NuevoCalculo(alfa, "Dos");
    // "Gamma" becomes "alfa": "alfa" and "alfa (2)" are taken, so "alfa (3)".
    Shell(Base(), QStringLiteral("UPDATE Proyectos SET pro_Nombre = 'alfa' WHERE pro_Nombre = 'Gamma';"
                                 "UPDATE CalculosPorProyecto SET cal_Nombre = 'UNO' WHERE cal_Nombre = 'Dos';"));
    g.mensajes.clear();

    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    ASSERT_EQ(Textos(), QStringList{AvisoRepetidos(Base(), kSeDistinguian,
                                                   {"Proyecto \"alfa\" → \"alfa (3)\"",
                                                    "Cálculo \"UNO\" del proyecto \"Alfa\" → \"UNO (2)\""})});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Exclamacion);
    EXPECT_EQ(Filas("SELECT pro_Nombre, pro_NombreClave FROM Proyectos ORDER BY ProyectoId"),
              (QStringList{"Alfa|alfa", "alfa (3)|alfa (3)", "ALFA (2)|alfa (2)"}));
    EXPECT_EQ(Filas("SELECT cal_Nombre, cal_NombreClave FROM CalculosPorProyecto ORDER BY CalculoId"),
              (QStringList{"Uno|uno", "UNO (2)|uno (2)"}));
    EXPECT_EQ(proy::Obtener_Calculo_Id(alfa, QStringLiteral("uno (2)")), dos);
    EXPECT_EQ(proy::Obtener_Calculo_Id(alfa, QStringLiteral("uno")), uno);
    EXPECT_EQ(Contar("SELECT ProyectoId FROM Proyectos WHERE pro_NombreClave = 'alfa (3)'"), gamma);
}

// The start's box of names changed outside the program says why they were
// numbered as the conversion's box does: a name made the very same as
// another's, one that differs from it only in letter case or in a variant
// of a letter ("5 µF", micro sign, and "5 μF", Greek mu), or both kinds.
TEST_F(Capas, TheStartsBoxOfNamesChangedOutsideSaysWhyAsTheConversionDoes) {
    struct Caso {
        const char* nombre;
        const char* cambio;  // in the sqlite3 shell, on Alfa, Beta, Gamma and Alfa's "Uno", "Dos"
        const char* porque;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"iguales",
         "UPDATE Proyectos SET pro_Nombre = 'Alfa' WHERE pro_Nombre = 'Gamma';"
         "UPDATE CalculosPorProyecto SET cal_Nombre = 'Uno' WHERE cal_Nombre = 'Dos';",
         "Algunos nombres de proyectos o de cálculos eran iguales.",
         {"Proyecto \"Alfa\" → \"Alfa (2)\"", "Cálculo \"Uno\" del proyecto \"Alfa\" → \"Uno (2)\""}},
        {"variantes de una letra",
         "UPDATE Proyectos SET pro_Nombre = '5 µF' WHERE pro_Nombre = 'Beta';"
         "UPDATE Proyectos SET pro_Nombre = '5 μF' WHERE pro_Nombre = 'Gamma';",
         kSeDistinguian,
         {"Proyecto \"5 μF\" → \"5 μF (2)\""}},
        {"iguales y en mayúsculas",
         "UPDATE Proyectos SET pro_Nombre = 'Alfa' WHERE pro_Nombre = 'Beta';"
         "UPDATE Proyectos SET pro_Nombre = 'ALFA' WHERE pro_Nombre = 'Gamma';",
         "Algunos nombres de proyectos o de cálculos eran iguales, y otros se distinguían sólo por mayúsculas y "
         "minúsculas o por variantes de una misma letra, y ahora cuentan como un mismo nombre.",
         {"Proyecto \"Alfa\" → \"Alfa (2)\"", "Proyecto \"ALFA\" → \"ALFA (3)\""}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(NuevaBaseActual());
        const int alfa = NuevoProyecto("Alfa");
        NuevoProyecto("Beta");
        NuevoProyecto("Gamma");
        NuevoCalculo(alfa, "Uno");
        NuevoCalculo(alfa, "Dos");
        Shell(Base(), QString::fromUtf8(caso.cambio));
        g.mensajes.clear();

        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        ASSERT_EQ(Textos(), QStringList{AvisoRepetidos(Base(), caso.porque, caso.lineas)});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Exclamacion);
        EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
    }
}

// Keys that cannot be put right now (another program holds the file) leave
// the file as it was: one box says why, the store is closed for the run, and
// the next start puts them right.
TEST_F(Capas, KeysThatCannotBePutRightLeaveTheFileAsItWas) {
    const int obra = NuevoProyecto("Obra");
    Shell(Base(), QStringLiteral("UPDATE Proyectos SET pro_Nombre = 'Planta' WHERE pro_Nombre = 'Obra';"));
    const std::string antes = Bytes(Base());
    Bloquear();
    tdb::startUserAction();
    g.mensajes.clear();
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    Liberar();
    const QString texto = LockedWhileRenamedOutside(Base());
    ASSERT_EQ(Textos(), QStringList{texto});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_FALSE(proy::Base_Proyectos_Disponible());
    EXPECT_TRUE(Bytes(Base()) == antes);

    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(Filas("SELECT ProyectoId, pro_NombreClave FROM Proyectos"),
              QStringList{QStringLiteral("%1|planta").arg(obra)});
}

// Names the start cannot read to bring their keys up to date (another
// program took the file while the conversion's box was shown) are said as
// names changed outside the program, never as names stored with their
// accents apart, which nothing read showed; the next start finds nothing to
// do.
TEST_F(Capas, NamesThatCannotBeReadAreSaidAsChangedOutside) {
    Anterior(1, kFilasConChoques);
    tdb::Connection other;
    std::optional<tdb::Transaction> lock;
    const msg::Presentador recorder = msg::InstalarPresentador({});
    msg::InstalarPresentador([&](const msg::Mensaje& m) {
        if (!lock) {
            EXPECT_TRUE(other.open(Base(), tdb::OpenMode::ReadWrite));
            lock.emplace(other, tdb::Transaction::Kind::Exclusive);
            EXPECT_TRUE(lock->active());
        }
        return recorder(m);
    });
    const auto restore = qScopeGuard([&] { msg::InstalarPresentador(recorder); });
    tdb::startUserAction();
    g.mensajes.clear();
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    const QString texto = LockedWhileRenamedOutside(Base());
    EXPECT_EQ(Textos(), (QStringList{AvisoRenombrados(Base()), texto}));
    lock.reset();
    other.close();

    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
}

// Names that count as one are numbered by one rule, whether a conversion of
// an earlier layout finds them or the start finds them changed outside the
// program: the one created first (lowest identifier) keeps its name, each
// later one gets the first of " (2)", " (3)" ... that no name has, and a name
// that is unique keeps it even when it reads like a number given to another.
// Calculations count within their project.
TEST_F(Capas, RepeatedNamesAreNumberedAlikeByTheConversionAndByTheStart) {
    struct Nombre {
        int id;
        int proyecto;  // for a calculation
        const char* nombre;
    };
    struct Caso {
        const char* nombre;
        std::vector<Nombre> proyectos;
        std::vector<Nombre> calculos;
        QStringList esperados;  // "P<id> <name>" then "C<id> <name>", by identifier
    };
    const Caso casos[] = {
        {"cinco iguales",
         {{1, 0, "Obra"}, {2, 0, "obra"}, {3, 0, "OBRA"}, {4, 0, "Obra"}, {5, 0, "obra"}},
         {},
         {"P1 Obra", "P2 obra (2)", "P3 OBRA (3)", "P4 Obra (4)", "P5 obra (5)"}},
        // "obra (2)" is a name of its own: the second "Obra" gets " (3)".
        {"un nombre propio que parece numerado",
         {{1, 0, "Obra"}, {2, 0, "OBRA"}, {3, 0, "obra (2)"}},
         {},
         {"P1 Obra", "P2 OBRA (3)", "P3 obra (2)"}},
        // The order of creation counts, not the alphabet.
        {"el creado primero",
         {{4, 0, "zeta"}, {7, 0, "Alfa"}, {9, 0, "ZETA"}, {12, 0, "alfa"}},
         {},
         {"P4 zeta", "P7 Alfa", "P9 ZETA (2)", "P12 alfa (2)"}},
        {"cálculos dentro de su proyecto",
         {{1, 0, "Norte"}, {2, 0, "Sur"}},
         {{1, 1, "Tablero"}, {2, 2, "tablero"}, {3, 1, "TABLERO"}, {4, 1, "Tablero (2)"}, {5, 2, "Tablero"}},
         {"P1 Norte", "P2 Sur", "C1 Tablero", "C2 tablero", "C3 TABLERO (3)", "C4 Tablero (2)", "C5 Tablero (2)"}},
    };
    // A file of the earlier layout without its name indexes (one whose
    // indexes were lost may hold equal names), or a file of the current
    // layout whose names were all changed in the shell: the search keys are
    // still those of other names.
    enum class Via { Conversion, CambioFuera };
    for (const Caso& caso : casos) {
        for (const Via via : {Via::Conversion, Via::CambioFuera}) {
            SCOPED_TRACE(std::string(caso.nombre) + (via == Via::Conversion ? ", conversión" : ", cambio fuera"));
            OlvidarEstadoDeLaBase();
            std::string filas;
            for (const Nombre& p : caso.proyectos)
                filas += "INSERT INTO Proyectos VALUES (" + std::to_string(p.id) + ", " + tdb::sqlQuote(p.nombre) +
                         ", ''" + (via == Via::Conversion ? "" : ", 'clave vieja " + std::to_string(p.id) + "'") + ");";
            for (const Nombre& c : caso.calculos)
                filas += "INSERT INTO CalculosPorProyecto VALUES (" + std::to_string(c.id) + ", " +
                         std::to_string(c.proyecto) + ", " + tdb::sqlQuote(c.nombre) + ", ' ', 'baja', ''" +
                         (via == Via::Conversion ? "" : ", 'clave vieja " + std::to_string(c.id) + "'") + ");";
            if (via == Via::Conversion) {
                Anterior(1, ("DROP INDEX ix_Proyectos_Nombre; DROP INDEX ix_Calculos_Nombre;" + filas).c_str());
            } else {
                fs::remove(Base());
                ASSERT_TRUE(testsupport::CrearBaseProyectos());
                tdb::Connection c;
                ASSERT_TRUE(c.open(Base(), tdb::OpenMode::ReadWrite) && c.executeScript(filas));
            }
            g.mensajes.clear();

            EXPECT_TRUE(proy::Preparar_Base_Proyectos());
            EXPECT_EQ(Textos().size(), 1);  // the box that lists the numbered names
            QStringList nombres =
                Filas("SELECT 'P' || ProyectoId || ' ' || pro_Nombre FROM Proyectos ORDER BY ProyectoId");
            nombres << Filas(
                "SELECT 'C' || CalculoId || ' ' || cal_Nombre FROM CalculosPorProyecto ORDER BY CalculoId");
            EXPECT_EQ(nombres, caso.esperados);
            // Every name is found by itself.
            EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos WHERE pro_NombreClave <> lower(pro_Nombre)"), 0);
            EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE cal_NombreClave <> lower(cal_Nombre)"), 0);
        }
    }
}

// Names that read the same are one name, however their accents are written:
// with the accented letter (composed) or with the letter followed by a
// combining accent (decomposed), as an earlier version stored a name pasted
// so. At start, in a file of an earlier layout or in one of the current
// layout whose keys an earlier version made from each name as it stood, the
// names of one group that read the same are numbered as names that fold
// alike are: the one created first keeps its name, whichever its form, the
// later one gets " (2)" or the first number free, and one box lists them.
// Every name is then found by either form, and by its search key, its
// composed form folded. Nothing else changes: a decomposed name that reads
// as no other keeps its letters as stored, and every row, date, saved value
// and counter stays.
TEST_F(Capas, NamesThatReadTheSameAreOneNameAfterTheStart) {
    // P1 "Tensión Sur" and P2 the same decomposed, which finds " (2)" taken
    // by P6; P3 "CAÑADA" decomposed and P4 "cañada" composed, made after it;
    // P5 "Ñandú" decomposed, alone. Two calculations of P1 read "Línea 1"; P3
    // has one of that name too, which is no clash.
    struct Row {
        int id;
        int project;  // for a calculation
        const char* name;
        const char* words;  // the date of a project; the type, level and date of a calculation
    };
    const Row projects[] = {
        {1, 0, "Tensi\u00f3n Sur", "'01/02/2023'"},  {2, 0, "Tensio\u0301n Sur", "'02/02/2023'"},
        {3, 0, "CAN\u0303ADA", "'03/02/2023'"},      {4, 0, "ca\u00f1ada", "'04/02/2023'"},
        {5, 0, "N\u0303andu\u0301", "'05/02/2023'"}, {6, 0, "tensi\u00f3n sur (2)", "'06/02/2023'"}};
    const Row calculations[] = {{1, 1, "L\u00ednea 1", "'Completo', 'Baja', '01/03/2023'"},
                                {2, 1, "Li\u0301nea 1", "'Completo', 'Media', '02/03/2023'"},
                                {3, 3, "Li\u0301nea 1", "'Simplificado', 'Baja', '03/03/2023'"}};
    const std::string others =
        "INSERT INTO DatosPorCalculo VALUES (1, 'frmBTPantalla03', 'Option1', '2'), "
        "(2, 'frmMTPantalla01', 'Option1', '1'), (3, 'frmBTPantalla16', 'Text1', '400');"
        "INSERT INTO Configuracion VALUES ('Cooperativa Ñandú', NULL, NULL);";
    // The store after the start, by hand: each key the composed name folded.
    const QStringList projectRows = {
        "1|Tensi\u00f3n Sur|01/02/2023|tensi\u00f3n sur", "2|Tensio\u0301n Sur (3)|02/02/2023|tensi\u00f3n sur (3)",
        "3|CAN\u0303ADA|03/02/2023|ca\u00f1ada",          "4|ca\u00f1ada (2)|04/02/2023|ca\u00f1ada (2)",
        "5|N\u0303andu\u0301|05/02/2023|\u00f1and\u00fa", "6|tensi\u00f3n sur (2)|06/02/2023|tensi\u00f3n sur (2)"};
    const QStringList calculationRows = {"1|1|L\u00ednea 1|Completo|Baja|01/03/2023|l\u00ednea 1",
                                         "2|1|Li\u0301nea 1 (2)|Completo|Media|02/03/2023|l\u00ednea 1 (2)",
                                         "3|3|Li\u0301nea 1|Simplificado|Baja|03/03/2023|l\u00ednea 1"};
    const QStringList savedRows = {"1|frmBTPantalla03|Option1|2", "2|frmMTPantalla01|Option1|1",
                                   "3|frmBTPantalla16|Text1|400"};
    // P2 and C2 read the very same as the names that kept theirs; P4 differs
    // from P3 in letter case as well.
    const char* why =
        "Algunos nombres de proyectos o de cálculos eran iguales, y otros se distinguían sólo por mayúsculas y "
        "minúsculas o por variantes de una misma letra, y ahora cuentan como un mismo nombre.";
    const QStringList lines = {"Proyecto \"Tensio\u0301n Sur\" → \"Tensio\u0301n Sur (3)\"",
                               "Proyecto \"ca\u00f1ada\" → \"ca\u00f1ada (2)\"",
                               "Cálculo \"Li\u0301nea 1\" del proyecto \"Tensi\u00f3n Sur\" → \"Li\u0301nea 1 (2)\""};
    enum class Via { Layout0, Layout1, EarlierKeys };
    for (const Via via : {Via::Layout0, Via::Layout1, Via::EarlierKeys}) {
        SCOPED_TRACE(via == Via::EarlierKeys ? "claves de una versión anterior"
                     : via == Via::Layout0   ? "conversión desde la forma 0"
                                             : "conversión desde la forma 1");
        OlvidarEstadoDeLaBase();
        if (via == Via::EarlierKeys) {
            // Written by bound statements, with the keys an earlier version
            // made: each name folded as it stood.
            ASSERT_TRUE(NuevaBaseActual());
            for (const Row& p : projects)
                ASSERT_TRUE(
                    Sql("INSERT INTO Proyectos (ProyectoId, pro_Nombre, pro_NombreClave, pro_Fecha) "
                        "VALUES (?1, ?2, fold(?2), " +
                            std::string(p.words) + ")",
                        {p.id, p.name}));
            for (const Row& c : calculations)
                ASSERT_TRUE(
                    Sql("INSERT INTO CalculosPorProyecto (CalculoId, ProyectoId, cal_Nombre, cal_NombreClave, "
                        "cal_Tipo, cal_Tension, cal_Fecha) VALUES (?1, ?2, ?3, fold(?3), " +
                            std::string(c.words) + ")",
                        {c.id, c.project, c.name}));
            tdb::Connection c;
            ASSERT_TRUE(c.open(Base(), tdb::OpenMode::ReadWrite) && c.executeScript(others));
        } else {
            std::string script;
            for (const Row& p : projects)
                script += "INSERT INTO Proyectos VALUES (" + std::to_string(p.id) + ", " + tdb::sqlQuote(p.name) +
                          ", " + p.words + ");";
            for (const Row& c : calculations)
                script += "INSERT INTO CalculosPorProyecto VALUES (" + std::to_string(c.id) + ", " +
                          std::to_string(c.project) + ", " + tdb::sqlQuote(c.name) + ", " + c.words + ");";
            Anterior(via == Via::Layout0 ? 0 : 1, (script + others).c_str());
        }
        g.mensajes.clear();

        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        const QString said =
            via == Via::EarlierKeys
                ? QStringLiteral("En la base de datos de proyectos ") + QString::fromStdString(Base().string()) +
                      QStringLiteral(
                          " algunos nombres de proyectos o cálculos se guardaron con los acentos escritos "
                          "aparte de sus letras.\n\n") +
                      QString::fromUtf8(why) +
                      QStringLiteral(
                          "\nPara que no se pierda ningún proyecto ni cálculo, se agregó un número a los "
                          "siguientes. Los datos guardados de los cálculos no cambiaron.\n\n") +
                      lines.join('\n')
                : AvisoRenombrados(Base(), why, lines);
        ASSERT_EQ(Textos(), QStringList{said});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Exclamacion);
        EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre, pro_Fecha, pro_NombreClave FROM Proyectos ORDER BY 1"),
                  projectRows);
        EXPECT_EQ(Filas("SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha, cal_NombreClave "
                        "FROM CalculosPorProyecto ORDER BY 1"),
                  calculationRows);
        EXPECT_EQ(Filas("SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo ORDER BY rowid"),
                  savedRows);
        EXPECT_EQ(Filas("SELECT ifnull(con_Nombre, '-'), ifnull(con_DirectorioLogo, '-'), "
                        "ifnull(con_ArchivoLogo, '-') FROM Configuracion"),
                  QStringList{"Cooperativa Ñandú|-|-"});
        EXPECT_EQ(Filas("SELECT name, seq FROM sqlite_sequence ORDER BY name"),
                  (QStringList{"CalculosPorProyecto|3", "Proyectos|6"}));
        EXPECT_EQ(Forma(Base()), nueva_);

        // Each is found by either form of its name, whatever the letter case.
        g.mensajes.clear();
        struct Lookup {
            QString project;
            QString calculation;
            int id;
        };
        for (const Lookup& c :
             {Lookup{"TENSIO\u0301N SUR", "l\u00ednea 1", 1}, Lookup{"tensio\u0301n sur (3)", "LI\u0301NEA 1", 0},
              Lookup{"Ca\u00f1ada", "Li\u0301nea 1", 3}, Lookup{"CAN\u0303ADA", "L\u00cdNEA 1", 3}}) {
            const auto found = proy::Buscar_Calculo(c.project, c.calculation);
            EXPECT_EQ(found ? found->id : 0, c.id) << c.project.toStdString() << " / " << c.calculation.toStdString();
        }
        EXPECT_EQ(proy::Obtener_Calculo_Id(1, QStringLiteral("L\u00ednea 1 (2)")), 2);
        EXPECT_TRUE(proy::Existe_Proyecto(QStringLiteral("\u00d1and\u00fa")));
        EXPECT_TRUE(proy::Existe_Proyecto(QStringLiteral("N\u0303andu\u0301")));
        EXPECT_TRUE(proy::Existe_Calculo(3, QStringLiteral("l\u00ednea 1")));
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();

        // The next start finds nothing to do and says nothing.
        const std::string upToDate = Bytes(Base());
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_TRUE(Textos().isEmpty());
        EXPECT_TRUE(Bytes(Base()) == upToDate);
    }
}

// Keys of names stored decomposed that cannot be put right now (another
// program holds the file) leave the file as it was: one box says why, in
// the words of those names (none was changed outside the program), and the
// next start puts them right.
TEST_F(Capas, KeysOfDecomposedNamesThatCannotBePutRightAreSaidSo) {
    // Its key the name folded as it stands: "can" U+0303 "ada".
    const int project = NuevoProyecto("Can\u0303ada");
    const std::string before = Bytes(Base());
    Bloquear();
    tdb::startUserAction();
    g.mensajes.clear();
    EXPECT_FALSE(proy::Preparar_Base_Proyectos());
    Liberar();
    const QString text =
        QStringLiteral("No se pudo poner al día la base de datos de proyectos: ") +
        QString::fromStdString(Base().string()) +
        QStringLiteral(
            ". Algunos nombres de proyectos o cálculos se guardaron con los acentos escritos aparte de sus letras, y "
            "el programa no pudo registrar esos nombres para buscarlos por ellos. Otro programa está usando el "
            "archivo; ciérrelo. El archivo no fue modificado. Los proyectos y cálculos guardados no estarán "
            "disponibles hasta que se pueda; se intentará de nuevo al volver a iniciar el programa.");
    ASSERT_EQ(Textos(), QStringList{text});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_TRUE(Bytes(Base()) == before);

    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre, pro_NombreClave FROM Proyectos"),
              QStringList{QStringLiteral("%1|Can\u0303ada|ca\u00f1ada").arg(project)});
}

// Names that fold alike as they stand but read apart once composed never
// stop a conversion. "Α" and "α", each followed by a combining psili, fold
// alike as they stand, which the second layout's index (its collation FOLD)
// forbids; composed they are two letters the folding keeps apart ("Ἀ" and
// "ἀ"), as the current layout's keys do. Converted from the first layout,
// the later of the two is numbered on the way, as the second layout needs;
// from a file of the second layout whose indexes were lost, both keep their
// names. Either way the conversion ends and every name is found by itself.
TEST_F(Capas, NamesThatFoldAlikeButReadApartNeverStopTheConversion) {
    const std::string rows =
        "INSERT INTO Proyectos VALUES (1, '\u0391\u0313\u03b8\u03b7\u03bd\u03b1', ''), "
        "(2, '\u03b1\u0313\u03b8\u03b7\u03bd\u03b1', '');";
    struct Case {
        int layout;
        QStringList projects;  // id, name and key
        QStringList said;
    };
    const Case cases[] = {
        {0,
         {"1|\u0391\u0313\u03b8\u03b7\u03bd\u03b1|\u1f08\u03b8\u03b7\u03bd\u03b1",
          "2|\u03b1\u0313\u03b8\u03b7\u03bd\u03b1 (2)|\u1f00\u03b8\u03b7\u03bd\u03b1 (2)"},
         {AvisoRenombrados(
             Base(), kSeDistinguian,
             {"Proyecto \"\u03b1\u0313\u03b8\u03b7\u03bd\u03b1\" → \"\u03b1\u0313\u03b8\u03b7\u03bd\u03b1 "
              "(2)\""})}},
        {1,
         {"1|\u0391\u0313\u03b8\u03b7\u03bd\u03b1|\u1f08\u03b8\u03b7\u03bd\u03b1",
          "2|\u03b1\u0313\u03b8\u03b7\u03bd\u03b1|\u1f00\u03b8\u03b7\u03bd\u03b1"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        OlvidarEstadoDeLaBase();
        Anterior(c.layout, (c.layout == 0 ? rows : "DROP INDEX ix_Proyectos_Nombre;" + rows).c_str());
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_EQ(Textos(), c.said);
        EXPECT_EQ(Contar("PRAGMA user_version"), 2);
        EXPECT_EQ(Filas("SELECT ProyectoId, pro_Nombre, pro_NombreClave FROM Proyectos ORDER BY 1"), c.projects);
        for (int id : {1, 2}) {
            const QString name = QString::fromStdString(
                Consulta("SELECT pro_Nombre FROM Proyectos WHERE ProyectoId = ?", {id}).rows().at(0).at(0).toString());
            bool failed = true;
            EXPECT_TRUE(proy::Existe_Proyecto(name, &failed)) << id;
            EXPECT_FALSE(failed);
        }
    }
}

// A name holding bytes that are not UTF-8 (written in the sqlite3 shell) is
// no text to compose: it keeps the key of its bytes folded, so two such
// names that differ in those bytes stay two names, and a start changes
// nothing and says nothing.
TEST_F(Capas, NamesThatAreNotTextKeepTheirKeys) {
    for (const char* name : {"Obra \xff"
                             "e\u0301",
                             "Obra \xfe"
                             "e\u0301"})
        ASSERT_TRUE(
            Sql("INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) VALUES (?1, fold(?1), '')", {name}));
    const std::string before = Bytes(Base());
    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(Bytes(Base()) == before);
}

// Composing a name joins an accent written apart to its letter and nothing
// else: the ordinal sign, a superscript, a fraction and the micro sign stay
// what they are ("Nº 3 – 2,5 mm² ½ µF" is not "No 3 – 2,5 mm2 1⁄2 μF"). A
// start leaves such names and their keys as they are, says nothing, and each
// is found by its name.
TEST_F(Capas, SignsThatLookLikeLettersKeepTheNamesKey) {
    const std::string name = "N\u00ba 3 \u2013 2,5 mm\u00b2 \u00bd \u00b5F";
    const int project = NuevoProyecto(name);
    NuevoCalculo(project, name);
    const std::string before = Bytes(Base());
    g.mensajes.clear();
    EXPECT_TRUE(proy::Preparar_Base_Proyectos());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(Bytes(Base()) == before);
    // The key by hand: the name with its letters small, the micro sign as
    // the Greek mu.
    const QString key = QStringLiteral("n\u00ba 3 \u2013 2,5 mm\u00b2 \u00bd \u03bcf");
    EXPECT_EQ(Filas("SELECT pro_NombreClave FROM Proyectos"), QStringList{key});
    EXPECT_EQ(Filas("SELECT cal_NombreClave FROM CalculosPorProyecto"), QStringList{key});
    EXPECT_TRUE(proy::Existe_Proyecto(QString::fromStdString(name)));
    EXPECT_TRUE(proy::Existe_Calculo(project, QString::fromStdString(name)));
    EXPECT_FALSE(proy::Existe_Proyecto(QStringLiteral("No 3 \u2013 2,5 mm2 1\u20442 \u03bcF")));
    EXPECT_FALSE(proy::Existe_Calculo(project, QStringLiteral("No 3 \u2013 2,5 mm2 1\u20442 \u03bcF")));
}

// Many equal names are numbered in one pass: each name's numbers go on from
// where they stopped, so that the 400th "Obra" tries " (400)" alone, not
// " (2)" .. " (400)" again. 400 names then try about 400 numbers, not 80 000.
// The start reads the names twice (to see whether anything is to be done,
// then again under the write lock), the conversion once.
TEST_F(Capas, ManyEqualNamesAreNumberedInOnePass) {
    constexpr long long n = 400;
    const std::string filas =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(n) + ") ";
    enum class Via { Conversion, CambioFuera };
    for (const Via via : {Via::Conversion, Via::CambioFuera}) {
        SCOPED_TRACE(via == Via::Conversion ? "conversión" : "cambio fuera");
        OlvidarEstadoDeLaBase();
        if (via == Via::Conversion) {
            Anterior(1, ("DROP INDEX ix_Proyectos_Nombre;" + filas +
                         "INSERT INTO Proyectos (pro_Nombre, pro_Fecha) SELECT 'Obra', '' FROM n;")
                            .c_str());
        } else {
            fs::remove(Base());
            ASSERT_TRUE(testsupport::CrearBaseProyectos());
            tdb::Connection c;
            ASSERT_TRUE(c.open(Base(), tdb::OpenMode::ReadWrite) &&
                        c.executeScript(filas + "INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) "
                                                "SELECT 'Obra', 'clave vieja ' || i, '' FROM n;"));
        }
        g.mensajes.clear();
        const long long antes = proy::Nombres_Numerados_Probados();

        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        const long long probados = proy::Nombres_Numerados_Probados() - antes;
        const long long lecturas = via == Via::Conversion ? 1 : 2;
        EXPECT_GE(probados, lecturas * (n - 1));
        EXPECT_LE(probados, lecturas * n);
        EXPECT_EQ(Contar("SELECT COUNT(DISTINCT pro_NombreClave) FROM Proyectos"), n);
        EXPECT_EQ(Filas("SELECT pro_Nombre FROM Proyectos ORDER BY ProyectoId DESC LIMIT 2"),
                  (QStringList{QStringLiteral("Obra (400)"), QStringLiteral("Obra (399)")}));
    }
}

// A layout number below zero was never written by any version of the
// program: the file is damaged. One box says so, the file is not touched,
// and the project windows refuse with the same words.
TEST_F(Capas, ANegativeLayoutNumberIsADamagedFileLeftUntouched) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int version;
    };
    const Caso casos[] = {
        {"forma actual, -1",
         [this] {
             const int p = NuevoProyecto("Obra");
             Guardar_Filas(NuevoCalculo(p, "Tablero"), {{"frmBTPantalla03", "Option1", "2"}});
         },
         -1},
        {"primera forma, -1", [this] { Anterior(0, kFilasSinChoques); }, -1},
        {"forma actual, el menor número", [this] { NuevoProyecto("Obra"); }, -2147483647 - 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(NuevaBaseActual());
        caso.preparar();
        {
            tdb::Connection c;
            ASSERT_TRUE(c.open(Base(), tdb::OpenMode::ReadWrite) &&
                        c.executeScript("PRAGMA user_version = " + std::to_string(caso.version)));
        }
        const std::string antes = Bytes(Base());
        const auto fecha = fs::last_write_time(Base());
        g.mensajes.clear();

        EXPECT_FALSE(proy::Preparar_Base_Proyectos());
        const QString texto = QStringLiteral("La base de datos de proyectos está dañada: ") +
                              QString::fromStdString(Base().string()) +
                              QStringLiteral(
                                  ". Los proyectos y cálculos guardados no estarán disponibles hasta que el archivo "
                                  "se repare o se reemplace por una copia de seguridad. El archivo no fue modificado.");
        ASSERT_EQ(Textos(), QStringList{texto});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_FALSE(proy::Base_Proyectos_Disponible());
        g.mensajes.clear();
        EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(Textos(), QStringList(2, texto));
        EXPECT_TRUE(Bytes(Base()) == antes);
        EXPECT_EQ(fs::last_write_time(Base()), fecha);
        EXPECT_EQ(Contar("PRAGMA user_version"), caso.version);
    }
}

// A start killed as it began to write leaves an empty journal; the folder is
// then write-protected. The conversion, or the start's update of names
// changed outside the program, is written into the file, but its journal
// cannot be removed: the file alone holds the write, and only the journal
// brings back what was there. One box names the journal, says the write
// could not be finished and that the journal must stay beside the file until
// the folder can be written; the store is closed for the run. With the folder
// writable, the next start puts the file back and does the work again.
TEST_F(Capas, AStartWriteWhoseJournalTheFolderKeepsSaysSoAndTheNextStartPutsTheFileBack) {
    const QString archivo = QString::fromStdString(Base().string());
    const QString retenido = QStringLiteral(
        "Lo grabado ya está en el archivo, pero la carpeta está protegida contra escritura y no se pudo quitar el "
        "archivo \"Proyectos.db-journal\", que está junto a la base de datos y guarda lo que había antes de esa "
        "grabación. No borre \"Proyectos.db-journal\", no lo mueva ni lo copie aparte, y no copie la base de datos "
        "sin él: debe quedar junto a ella hasta que la carpeta admita escritura. Quite esa protección de la carpeta y "
        "vuelva a iniciar el programa: la base de datos quedará como estaba antes de esa grabación.");
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString texto;
        // What the file alone holds once the write ended, and what it holds
        // again after the next start put it back.
        const char* consulta;
        QString escrito;
        QString anterior;
        QStringList avisoDespues;  // what the next start says
        const char* buscado;       // a name found after it
    };
    const Caso casos[] = {
        {"conversión", [this] { Anterior(0, kFilasConChoques); },
         QStringLiteral("No se pudo convertir la base de datos de proyectos a la forma que usa esta versión del "
                        "programa: ") +
             archivo + QStringLiteral(". La conversión no se pudo terminar de grabar. ") + retenido +
             QStringLiteral(" Entonces se convertirá de nuevo; hasta ese momento, los proyectos y cálculos guardados "
                            "no estarán disponibles."),
         "SELECT (SELECT user_version FROM pragma_user_version) || ' ' || group_concat(pro_Nombre, ',') FROM "
         "(SELECT pro_Nombre FROM Proyectos WHERE ProyectoId <= 3 ORDER BY ProyectoId)",
         QStringLiteral("2 ŁÓDŹ,łódź (3),łódź (2)"), QStringLiteral("0 ŁÓDŹ,łódź,łódź (2)"),
         QStringList{AvisoRenombrados(Base())}, "ŁÓDŹ (3)"},
        {"nombres cambiados fuera del programa",
         [this] {
             NuevoProyecto("Obra");
             ASSERT_TRUE(Sql("UPDATE Proyectos SET pro_Nombre = 'Planta'"));
         },
         QStringLiteral("No se pudo poner al día la base de datos de proyectos: ") + archivo +
             QStringLiteral(
                 ". Fuera del programa se cambió el nombre de algunos proyectos o cálculos, y el registro de los "
                 "nombres nuevos para buscarlos por ellos no se pudo terminar de grabar. ") +
             retenido +
             QStringLiteral(" Entonces se registrarán de nuevo; hasta ese momento, los proyectos y cálculos "
                            "guardados no estarán disponibles."),
         "SELECT pro_Nombre || ' ' || pro_NombreClave FROM Proyectos", QStringLiteral("Planta planta"),
         QStringLiteral("Planta obra"), QStringList{}, "PLANTA"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(NuevaBaseActual());
        caso.preparar();
        std::ofstream(Diario()).close();  // killed before it wrote a byte of its journal
        std::optional<testsupport::SinEscritura> proteccion(tmp.path());
        if (!proteccion->Protegido()) GTEST_SKIP() << "this system cannot write-protect a folder for this process";
        g.mensajes.clear();

        EXPECT_FALSE(proy::Preparar_Base_Proyectos());
        ASSERT_EQ(Textos(), QStringList{caso.texto});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_FALSE(proy::Base_Proyectos_Disponible());
        g.mensajes.clear();
        EXPECT_EQ(FrmProyectosCalculos::Mostrar(), nullptr);
        EXPECT_EQ(Textos(), QStringList{caso.texto});
        // The journal waits beside the file, which alone holds the write: a
        // copy of the file without it reads the write.
        ASSERT_TRUE(fs::is_regular_file(Diario()));
        EXPECT_GT(fs::file_size(Diario()), 0u);
        QTemporaryDir aparte;
        const fs::path copia = fs::path(aparte.path().toStdString()) / "Proyectos.db";
        fs::copy_file(Base(), copia);
        {
            tdb::Connection c;
            tdb::Recordset rs;
            ASSERT_TRUE(c.open(copia, tdb::OpenMode::ReadOnly) && c.query(caso.consulta, rs));
            rs.moveFirst();
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(QString::fromStdString(rs.field(0)->toString()), caso.escrito);
        }

        // The folder writable again: the next start puts the file back as it
        // was before that write (the store's own read shows it), then does
        // the work again.
        proteccion.reset();
        OlvidarEstadoDeLaBase();
        {
            tdb::Connection c;
            tdb::Recordset rs;
            ASSERT_TRUE(c.open(Base(), tdb::OpenMode::ReadWrite) && c.query(caso.consulta, rs));
            rs.moveFirst();
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(QString::fromStdString(rs.field(0)->toString()), caso.anterior);
        }
        EXPECT_FALSE(fs::exists(Diario()));
        g.mensajes.clear();
        EXPECT_TRUE(proy::Preparar_Base_Proyectos());
        EXPECT_EQ(Textos(), caso.avisoDespues);
        EXPECT_EQ(Contar("PRAGMA user_version"), 2);
        EXPECT_TRUE(proy::Existe_Proyecto(QString::fromUtf8(caso.buscado)));
        EXPECT_FALSE(fs::exists(Diario()));
    }
}
