#include "BaseProyectos.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include "AccesoBD.h"
#include "Database.h"
#include "Mensajes.h"
#include "TextFold.h"
#include "arranque.h"
#include "notices.h"

namespace proy {

namespace {

std::string utf8(const QString& s) {
    return s.toStdString();
}
QString texto(const tdb::Value& v) {
    return QString::fromStdString(v.toString());
}
QString texto(const tdb::Value* v) {
    return v ? texto(*v) : QString();
}

// A name in its composed form (Unicode NFC: "o" followed by a combining
// acute accent is "ó"), as the store looks names up and keeps them, so that
// two names that read the same are one name whichever form each was typed,
// pasted or stored in.
std::string composedName(const QString& name) {
    return utf8(name.normalized(QString::NormalizationForm_C));
}

// The same without the blanks around it.
std::string boundName(const QString& name) {
    return composedName(name.trimmed());
}

// A stored name in its composed form, or nothing when it is composed as it
// stands. A name whose letters all lie below U+0300 (ASCII, the Latin-1 and
// the Latin Extended letters) is: only a combining mark, or a letter beyond
// those, changes in the composition, and all of those begin with a byte of
// 0xCC or above. Such a name costs one look at its bytes. Bytes that are not
// UTF-8 are not text to compose: the name stays as it is.
std::optional<std::string> composedIfChanged(std::string_view name) {
    if (std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; }))
        return std::nullopt;
    const QString read = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QString composed = read.normalized(QString::NormalizationForm_C);
    if (composed == read || read.toUtf8() != QByteArrayView(name.data(), static_cast<qsizetype>(name.size())))
        return std::nullopt;
    return composed.toStdString();
}

// The search key of a stored name: its composed form folded, as the SQL
// function fold() folds the composed names the program binds.
std::string searchKey(std::string_view name) {
    const std::optional<std::string> composed = composedIfChanged(name);
    return tdb::foldText(composed ? std::string_view(*composed) : name);
}

// Two stored names that read the same: equal once composed.
bool readTheSame(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const std::optional<std::string> ca = composedIfChanged(a);
    const std::optional<std::string> cb = composedIfChanged(b);
    return (ca ? std::string_view(*ca) : a) == (cb ? std::string_view(*cb) : b);
}

// Shows a database failure the way every database step of the program does
// (a damaged file is not opened again).
void reportar(const tdb::Error& e) {
    AccesoBD::Informar_Error(e);
}

// A connection to the store for one operation, closed when it goes out of
// scope. A failure to open is shown at once.
// The statements run on the connection itself, so that a failed write is
// known and a transaction can be rolled back.
struct Conexion {
    AccesoBD::Conexion cn;
    tdb::Connection& c;
    bool abierta = false;

    Conexion() : c(abrir(cn)) { abierta = c.isOpen(); }
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;
    // A connection that did not open (the failure has been shown, or the
    // damaged store refused) is given back silently.
    ~Conexion() {
        if (!abierta) AccesoBD::Descartar_Conexion(cn);
    }

    static tdb::Connection& abrir(AccesoBD::Conexion& cn) {
        AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
        return *cn;
    }

    bool consultar(std::string_view sql, const tdb::Params& p, tdb::Recordset& rs) {
        if (!abierta) return false;
        tdb::Error e;
        if (c.query(sql, p, rs, &e)) return true;
        reportar(e);
        return false;
    }

    bool ejecutar(std::string_view sql, const tdb::Params& p, int* cambios = nullptr) {
        if (!abierta) return false;
        tdb::Error e;
        if (c.execute(sql, p, &e, cambios)) return true;
        reportar(e);
        return false;
    }
};

// Runs several statements in one transaction: all of them or none. A
// failure is shown once.
template <typename Pasos>
bool enTransaccion(Conexion& cx, Pasos pasos) {
    if (!cx.abierta) return false;
    tdb::Error e;
    tdb::Transaction t(cx.c, tdb::Transaction::Kind::Immediate, &e);
    if (!t.active()) {
        reportar(e);
        return false;
    }
    // A failed step has been shown; the transaction is rolled back as `t` goes.
    if (!pasos()) return false;
    if (!t.commit(&e)) {
        reportar(e);
        return false;
    }
    return true;
}

// A change that reached the store is announced to the windows that list it.
bool announced(bool hecho) {
    if (hecho) notices::Announce(notices::Change::Projects);
    return hecho;
}

// The first calculation of a result with CalculoId, cal_Tipo and cal_Tension.
CalculoEncontrado firstCalculation(tdb::Recordset& rs) {
    rs.moveFirst();
    return CalculoEncontrado{static_cast<int>(rs.get("CalculoId").toInt64()), texto(rs.field("cal_Tipo")),
                             texto(rs.field("cal_Tension"))};
}

// A presence test: true when a row comes back, true as well when the query
// cannot run.
bool hayFilas(std::string_view sql, const tdb::Params& p, bool* fallo = nullptr) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok = cx.consultar(sql, p, rs);
    if (fallo) *fallo = !ok;
    if (!ok) return true;
    return rs.recordCount() > 0;
}

// Sort key of a saved key as the store orders text: without regard to case,
// with the underscore below the letters and digits.
std::string claveOrden(const QString& dato) {
    std::string k = utf8(dato.toLower());
    for (char& ch : k)
        if (ch == '_') ch = '\x01';
    return k;
}

std::vector<DatoGuardado> leerDatos(Conexion& cx, int calculoId, const QString& formulario, bool* ok) {
    std::vector<DatoGuardado> out;
    tdb::Recordset rs;
    *ok = cx.consultar(
        "SELECT DatoId, Valor FROM DatosPorCalculo WHERE CalculoId = ? AND FormularioId = ? ORDER BY rowid;",
        {calculoId, utf8(formulario)}, rs);
    if (!*ok) return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back({texto(rs.field("DatoId")), texto(rs.field("Valor"))});
    return out;
}

}  // namespace

// --- creation of the store ---------------------------------------------------

const std::string& Esquema_Proyectos() {
    static const std::string sql = [] {
        QFile f(QStringLiteral(":/esquemas/Proyectos.sql"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }();
    return sql;
}

bool Asegurar_Base_Proyectos(QString* error) {
    namespace fs = std::filesystem;
    const fs::path destino = tdb::databasePath(tdb::kProjectsDatabase);
    std::error_code ec;
    if (fs::exists(destino, ec) || fs::is_symlink(destino, ec)) return true;

    auto fallo = [&](const QString& motivo) {
        if (error)
            *error = QStringLiteral("No se pudo crear la base de datos de proyectos \"%1\": %2")
                         .arg(QString::fromStdString(destino.string()), motivo);
        return false;
    };

    // Build the database under a temporary name and put it in place only once
    // it is complete, without replacing a file that appeared in the meantime.
    // What has that name is a file left by a creation cut short, to be
    // replaced; a folder of that name is the user's and stays.
    const fs::path temporal = fs::path(destino).concat(".nuevo");
    if (fs::is_directory(fs::symlink_status(temporal, ec)))
        return fallo(
            QStringLiteral("en la carpeta del programa hay una carpeta llamada \"%1\", el nombre con que el "
                           "programa prepara el archivo nuevo. Quite esa carpeta o cámbiele el nombre y vuelva a "
                           "iniciar el programa.")
                .arg(QString::fromStdString(temporal.filename().string())));
    fs::remove(temporal, ec);
    {
        tdb::Connection c;
        tdb::Error e;
        bool creada = c.create(temporal, &e);
        const bool abierta = creada;
        if (creada) {
            tdb::Transaction t(c, tdb::Transaction::Kind::Immediate, &e);
            creada = t.active() && c.executeScript(Esquema_Proyectos(), &e) && t.commit(&e);
        }
        if (!creada) {
            c.close();
            fs::remove(temporal, ec);
            if (e.full())
                return fallo(
                    QStringLiteral("no queda espacio en el disco. Libere espacio y vuelva a iniciar el "
                                   "programa."));
            if (e.readOnly() || !abierta)
                return fallo(
                    QStringLiteral("no se pudo crear el archivo en la carpeta del programa. Compruebe que "
                                   "la carpeta admita escritura y vuelva a iniciar el programa."));
            return fallo(
                QStringLiteral("no se pudo escribir el archivo. Compruebe el disco y vuelva a iniciar el programa."));
        }
        c.close();
    }
    fs::create_hard_link(temporal, destino, ec);
    if (ec) {
        // Folders that do not allow links: move it, still never over a file.
        std::error_code ec2;
        if (!fs::exists(destino, ec2)) fs::rename(temporal, destino, ec);
    }
    std::error_code ec3;
    fs::remove(temporal, ec3);
    if (!fs::exists(destino, ec3)) return fallo(QString::fromStdString(ec.message()) + QLatin1Char('.'));
    return true;
}

bool Asegurar_Base_Proyectos_Con_Aviso() {
    QString error;
    if (Asegurar_Base_Proyectos(&error)) return true;
    msg::Mostrar(error, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return false;
}

// --- layouts of the store and their conversion ----------------------------------------

namespace {

QString texto(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The layouts the store's file has had, numbered in the file itself (PRAGMA
// user_version; a file of the first layout has none, which reads 0):
//   0  the names kept under a collation of the program's own (FOLD) that
//      folded the letter case of A-Z and the accents of the Latin-1 letters;
//   1  the same tables, FOLD folding letter case only (Unicode case folding:
//      accents and the ñ count), its indexes rebuilt;
//   2  each name's folded form in a column of its own, with the unique index
//      on it; the name columns under SQLite's own NOCASE, so that any SQLite
//      tool opens the file.
// A file of an earlier layout is brought to the current one at start, one
// step per layout, all in one transaction. No layout has a negative number:
// a file that has one is damaged.
constexpr int kVersionEsquema = 2;

// The columns the conversion of an earlier layout adds: a file of that layout
// is not judged by them.
const char* const kColumnasConvertidas[] = {"pro_NombreClave", "cal_NombreClave"};

// The tables of the schema with their columns.
const std::vector<AccesoBD::Tabla>& tablasEsperadas() {
    static const std::vector<AccesoBD::Tabla> tablas =
        AccesoBD::Tablas_Esquema(Esquema_Proyectos()).value_or(std::vector<AccesoBD::Tabla>{});
    return tablas;
}

std::optional<int> leerVersion(tdb::Connection& c, tdb::Error* e) {
    tdb::Recordset rs;
    if (!c.query("PRAGMA user_version", rs, e) || rs.recordCount() == 0) return std::nullopt;
    rs.moveFirst();
    return rs.field(0) ? static_cast<int>(rs.field(0)->toInt64()) : 0;
}

// The file's layout, read through a connection for reading and writing, as
// the program uses the file: a journal left by a write that never ended
// (the program killed during a save or a conversion) is rolled back first,
// which a connection only for reading cannot do. Nothing when the file
// cannot be read now; `e` then says why.
std::optional<int> versionDe(const std::filesystem::path& ruta, tdb::Error* e) {
    tdb::Connection c;
    if (!c.open(ruta, tdb::OpenMode::ReadWrite, e)) return std::nullopt;
    return leerVersion(c, e);
}

// A name of a project or a calculation that the start had to change.
struct ChangedName {
    bool calculation = false;
    QString project;  // for a calculation, the name of its project
    QString before;
    QString after;
    bool same = false;     // `before` read the very same as the name that kept it
    bool outside = false;  // changed outside the program: its key was another name's
};

// The two tables of names. Names are unique within a group: projects among
// all projects, calculations within their project. Each table is read as
// (id, grupo, nombre) in the order of the identifiers, with the search key
// as `clave` in the current layout, and changed by a statement that sets the
// name (?1) of the row ?2, or in the current layout the name (?1) and the key
// (?2) of the row ?3.
struct TablaNombres {
    bool calculo;
    const char* filas;
    const char* filasAnteriores;
    const char* cambio;
    const char* cambioAnterior;
};
constexpr TablaNombres kTablasNombres[] = {
    {false,
     "SELECT ProyectoId AS id, 0 AS grupo, pro_Nombre AS nombre, pro_NombreClave AS clave FROM Proyectos "
     "ORDER BY ProyectoId",
     "SELECT ProyectoId AS id, 0 AS grupo, pro_Nombre AS nombre FROM Proyectos ORDER BY ProyectoId",
     "UPDATE Proyectos SET pro_Nombre = ?1, pro_NombreClave = ?2 WHERE ProyectoId = ?3",
     "UPDATE Proyectos SET pro_Nombre = ?1 WHERE ProyectoId = ?2"},
    {true,
     "SELECT CalculoId AS id, ProyectoId AS grupo, cal_Nombre AS nombre, cal_NombreClave AS clave "
     "FROM CalculosPorProyecto ORDER BY CalculoId",
     "SELECT CalculoId AS id, ProyectoId AS grupo, cal_Nombre AS nombre FROM CalculosPorProyecto ORDER BY CalculoId",
     "UPDATE CalculosPorProyecto SET cal_Nombre = ?1, cal_NombreClave = ?2 WHERE CalculoId = ?3",
     "UPDATE CalculosPorProyecto SET cal_Nombre = ?1 WHERE CalculoId = ?2"},
};

// A name as read from its table.
struct StoredName {
    std::int64_t id = 0;
    std::int64_t group = 0;
    std::string name;
    std::string key;  // by which it counts: searchKey(name), the key it must have, or its folded form
    // The name stands as it is, whatever the rows before it are called: the
    // program already knows it under its search key.
    bool fixed = false;
    bool keyUpToDate = false;  // the stored key is `key`
};

// How the names of a table count as one: folded as they stand (as the
// collation FOLD of layout 1's indexes compares them), or composed and
// folded (the search key of the current layout).
enum class Comparison { Folded, Composed };

// The rows of a table of names, each with the key by which its name counts
// (`comparison`); with `conClave`, the stored keys are read too. A row is
// fixed whose stored key is its name's: the composed name folded, or, for a
// name stored decomposed, the name folded as it stands, the key the program
// gave such a name before it composed names.
std::vector<StoredName> leerNombres(tdb::Recordset& rs, bool conClave, Comparison comparison = Comparison::Composed) {
    std::vector<StoredName> filas;
    filas.reserve(static_cast<std::size_t>(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        StoredName f;
        f.id = rs.get("id").toInt64();
        f.group = rs.get("grupo").toInt64();
        f.name = rs.get("nombre").toString();
        const std::optional<std::string> composed =
            comparison == Comparison::Composed ? composedIfChanged(f.name) : std::nullopt;
        f.key = tdb::foldText(composed ? std::string_view(*composed) : std::string_view(f.name));
        if (conClave) {
            const std::string stored = rs.get("clave").toString();
            f.keyUpToDate = stored == f.key;
            f.fixed = f.keyUpToDate || (composed && stored == tdb::foldText(f.name));
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

// The name a row keeps or gets.
struct NombreAsignado {
    std::string nombre;
    // The row that keeps the name this one had (folded alike): this very row
    // when it keeps its own.
    std::size_t titular = 0;
};

// Tells apart the names of a table that count as one (their search keys), the
// same way for the conversion of an earlier layout and for the names changed
// outside the program. A fixed name stays, unless a fixed name created
// before it reads the same (the two forms of one accented name, which the
// program told apart before it composed names); of the others, the first of
// each name (the one created first: the rows come in the order of their
// identifiers) keeps it unless a fixed name holds it, and each later one gets
// " (2)", " (3)" ..., the first number that no name kept or given before has.
// One pass: the numbers of each name go on from where they stopped, so 5 001
// equal names try 5 001 numbers, not 12 million (Nombres_Numerados_Probados).
long long g_numerosProbados = 0;
std::vector<NombreAsignado> numerarRepetidos(const std::vector<StoredName>& filas,
                                             Comparison comparison = Comparison::Composed) {
    using Clave = std::pair<std::int64_t, std::string>;  // group, folded name
    // Every name taken, with the row that holds it. The fixed names first,
    // then the first of each other name, before any number is given: a name
    // that is unique keeps it, even when it looks like a number given to
    // another ("Obra (2)" beside two rows "Obra").
    std::map<Clave, std::size_t> tomados;
    std::vector<NombreAsignado> out(filas.size());
    for (const bool fijos : {true, false})
        for (std::size_t i = 0; i < filas.size(); ++i) {
            if (filas[i].fixed != fijos) continue;
            const auto [titular, libre] = tomados.emplace(Clave{filas[i].group, filas[i].key}, i);
            out[i].titular = titular->second;
            if (libre) out[i].nombre = filas[i].name;
        }
    std::map<Clave, int> siguiente;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (out[i].titular == i) continue;
        int& n = siguiente.try_emplace(Clave{filas[i].group, filas[i].key}, 2).first->second;
        for (;; ++n) {
            ++g_numerosProbados;
            std::string candidato = filas[i].name + " (" + std::to_string(n) + ")";
            std::string key = comparison == Comparison::Composed ? searchKey(candidato) : tdb::foldText(candidato);
            if (tomados.emplace(Clave{filas[i].group, std::move(key)}, i).second) {
                out[i].nombre = std::move(candidato);
                ++n;
                break;
            }
        }
    }
    return out;
}

// Names that the file's earlier layout kept apart and the layout a step
// builds counts as one (`comparison`) are told apart (numerarRepetidos);
// `cambiados` receives each change. Run with the name indexes dropped.
bool distinguirNombresIguales(tdb::Connection& c, std::vector<ChangedName>& cambiados, tdb::Error* e,
                              Comparison comparison) {
    std::map<std::int64_t, QString> proyectos;  // each project's name as it is now
    for (const TablaNombres& tabla : kTablasNombres) {
        tdb::Recordset rs;
        if (!c.query(tabla.filasAnteriores, rs, e)) return false;
        const std::vector<StoredName> filas = leerNombres(rs, false, comparison);
        const std::vector<NombreAsignado> nombres = numerarRepetidos(filas, comparison);
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const StoredName& f = filas[i];
            const std::string& nombre = nombres[i].nombre;
            if (!tabla.calculo) proyectos[f.id] = QString::fromStdString(nombre);
            if (nombre == f.name) continue;
            if (!c.execute(tabla.cambioAnterior, {nombre, f.id}, e)) return false;
            cambiados.push_back({tabla.calculo, tabla.calculo ? proyectos[f.group] : QString(),
                                 QString::fromStdString(f.name), QString::fromStdString(nombre),
                                 readTheSame(f.name, filas[nombres[i].titular].name)});
        }
    }
    return true;
}
constexpr const char* kSinIndicesDeNombres = R"sql(
DROP INDEX IF EXISTS ix_Proyectos_Nombre;
DROP INDEX IF EXISTS ix_Calculos_Nombre;
DROP INDEX IF EXISTS ix_Calculos_Nombre_Todos;
)sql";

// The search key of every name stored decomposed, which fold() in SQL folds
// as it stands: its composed form folded (searchKey). Run with the key
// indexes dropped.
bool composeKeys(tdb::Connection& c, tdb::Error* e) {
    for (const TablaNombres& table : kTablasNombres) {
        tdb::Recordset rs;
        if (!c.query(table.filas, rs, e)) return false;
        for (const StoredName& f : leerNombres(rs, true))
            if (!f.keyUpToDate && !c.execute(table.cambio, {f.name, f.key, f.id}, e)) return false;
    }
    return true;
}

// 0 -> 1: FOLD now folds letter case only, so names the first layout told
// apart by an accent outside Latin-1 or a letter of another script may now be
// one name: they are told apart, and the indexes are built again under the
// new folding.
bool aVersion1(tdb::Connection& c, std::vector<ChangedName>& cambiados, tdb::Error* e) {
    return c.executeScript(kSinIndicesDeNombres, e) && distinguirNombresIguales(c, cambiados, e, Comparison::Folded) &&
           c.executeScript(R"sql(
CREATE UNIQUE INDEX ix_Proyectos_Nombre ON Proyectos (pro_Nombre COLLATE FOLD);
CREATE UNIQUE INDEX ix_Calculos_Nombre ON CalculosPorProyecto (ProyectoId, cal_Nombre COLLATE FOLD);
CREATE INDEX ix_Calculos_Nombre_Todos ON CalculosPorProyecto (cal_Nombre COLLATE FOLD);
)sql",
                           e);
}

// 1 -> 2: the two tables of names are built anew with the search key in a
// column of its own, every row under its identifier, and the AUTOINCREMENT
// counters keep their values, so that no identifier is given again. Names
// that have one key (that fold alike, as a file whose indexes were not
// rebuilt may hold, or read the same, one stored composed and one
// decomposed) are told apart first, and the unique indexes are built on the
// keys once each is the name's. The tables are written out here as layout 2
// has them, not taken from the current schema: each step builds its own layout, which
// the later steps then convert, so a later layout changes the schema and
// adds a step but never edits this one.
bool aVersion2(tdb::Connection& c, std::vector<ChangedName>& cambiados, tdb::Error* e) {
    return c.executeScript(kSinIndicesDeNombres, e) &&
           distinguirNombresIguales(c, cambiados, e, Comparison::Composed) &&
           c.executeScript(R"sql(
ALTER TABLE Proyectos RENAME TO Proyectos_Anterior;
ALTER TABLE CalculosPorProyecto RENAME TO CalculosPorProyecto_Anterior;
CREATE TABLE Proyectos (
    ProyectoId      INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_Nombre      TEXT NOT NULL COLLATE NOCASE,
    pro_Fecha       TEXT,
    pro_NombreClave TEXT NOT NULL
);
CREATE TABLE CalculosPorProyecto (
    CalculoId       INTEGER PRIMARY KEY AUTOINCREMENT,
    ProyectoId      INTEGER NOT NULL,
    cal_Nombre      TEXT NOT NULL COLLATE NOCASE,
    cal_Tipo        TEXT COLLATE NOCASE,
    cal_Tension     TEXT COLLATE NOCASE,
    cal_Fecha       TEXT,
    cal_NombreClave TEXT NOT NULL
);
INSERT INTO Proyectos (ProyectoId, pro_Nombre, pro_Fecha, pro_NombreClave)
    SELECT ProyectoId, pro_Nombre, pro_Fecha, fold(pro_Nombre) FROM Proyectos_Anterior ORDER BY ProyectoId;
INSERT INTO CalculosPorProyecto (CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha, cal_NombreClave)
    SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha, fold(cal_Nombre)
    FROM CalculosPorProyecto_Anterior ORDER BY CalculoId;
DELETE FROM sqlite_sequence WHERE name IN ('Proyectos', 'CalculosPorProyecto');
INSERT INTO sqlite_sequence (name, seq)
    SELECT 'Proyectos', max(ifnull((SELECT max(seq) FROM sqlite_sequence WHERE name = 'Proyectos_Anterior'), 0),
                            ifnull((SELECT max(ProyectoId) FROM Proyectos), 0));
INSERT INTO sqlite_sequence (name, seq)
    SELECT 'CalculosPorProyecto',
           max(ifnull((SELECT max(seq) FROM sqlite_sequence WHERE name = 'CalculosPorProyecto_Anterior'), 0),
               ifnull((SELECT max(CalculoId) FROM CalculosPorProyecto), 0));
DROP TABLE Proyectos_Anterior;
DROP TABLE CalculosPorProyecto_Anterior;
)sql",
                           e) &&
           composeKeys(c, e) &&
           c.executeScript(R"sql(
CREATE UNIQUE INDEX ix_Proyectos_Nombre ON Proyectos (pro_NombreClave);
CREATE UNIQUE INDEX ix_Calculos_Nombre ON CalculosPorProyecto (ProyectoId, cal_NombreClave);
CREATE INDEX ix_Calculos_Nombre_Todos ON CalculosPorProyecto (cal_NombreClave);
)sql",
                           e);
}

// One step per layout: the step to layout `hasta` converts a file of layout
// hasta - 1. A new layout adds its step at the end.
struct Paso {
    int hasta;
    bool (*convertir)(tdb::Connection&, std::vector<ChangedName>&, tdb::Error*);
};
constexpr Paso kPasos[] = {{1, &aVersion1}, {2, &aVersion2}};
static_assert(std::size(kPasos) == kVersionEsquema && kPasos[std::size(kPasos) - 1].hasta == kVersionEsquema);

// What the user can do about a failure to open or to convert the file.
QString causa(const tdb::Error& e) {
    switch (AccesoBD::Clase_Error(e)) {
        case AccesoBD::Falla::Ocupada:
            return QStringLiteral("Otro programa está usando el archivo; ciérrelo.");
        case AccesoBD::Falla::SoloLectura:
            return QStringLiteral("El archivo o su carpeta están protegidos contra escritura; quite esa protección.");
        case AccesoBD::Falla::DiscoLleno:
            return QStringLiteral("No queda espacio en el disco; libere espacio.");
        default:
            return QString();
    }
}
QString conCausa(const tdb::Error& e) {
    const QString c = causa(e);
    return c.isEmpty() ? QString() : c + QLatin1Char(' ');
}

// The words of a change the start makes to the file (a conversion, the keys
// of names changed outside the program) for the message when it fails.
struct CambioDeArranque {
    QString accion;       // what could not be done to the file, after "No se pudo "
    QString sinTerminar;  // the sentence of a write that could not be finished
    QString sinHacer;     // what was not done, a sentence and its space (or nothing)
    QString otraVez;      // what the next start does again ("se convertirá")
    QString hastaQue;     // until when the projects are unavailable ("se convierta")
};

// The message when a change the start makes to the file fails: the file is
// as it was, or its journal waits for the next start to put it back; either
// way the projects are not available in this run and the next start tries
// again.
QString mensajeSinGrabar(const std::filesystem::path& ruta, const tdb::Error& e, const CambioDeArranque& cambio) {
    const QString inicio =
        QStringLiteral("No se pudo ") + cambio.accion + QStringLiteral(": ") + texto(ruta) + QStringLiteral(". ");
    if (AccesoBD::Clase_Error(e) == AccesoBD::Falla::GrabacionSinTerminar)
        return inicio + cambio.sinTerminar + QLatin1Char(' ') + AccesoBD::Texto_Diario_Retenido(ruta) +
               QStringLiteral(" Entonces ") + cambio.otraVez +
               QStringLiteral(
                   " de nuevo; hasta ese momento, los proyectos y cálculos guardados no estarán "
                   "disponibles.");
    return inicio + cambio.sinHacer + conCausa(e) +
           QStringLiteral(
               "El archivo no fue modificado. Los proyectos y cálculos guardados no estarán disponibles "
               "hasta que ") +
           cambio.hastaQue + QStringLiteral("; se intentará de nuevo al volver a iniciar el programa.");
}

// Brings a file of an earlier layout to the current one, step by step in one
// transaction; `cambiados` receives the names it had to change. A failure
// leaves the file as it was and returns the message for the user: the store
// cannot be used in this run, and the conversion is tried again at the next
// start.
std::optional<QString> convertir(const std::filesystem::path& ruta, std::vector<ChangedName>& cambiados) {
    tdb::Error e;
    {
        tdb::Connection c;
        if (c.open(ruta, tdb::OpenMode::ReadWrite, &e)) {
            tdb::Transaction t(c, tdb::Transaction::Kind::Immediate, &e);
            // Read again under the write lock: the steps start from what the
            // file is now. A newer version of the program may have converted
            // it since it was first read: such a file is not touched.
            const std::optional<int> version = t.active() ? leerVersion(c, &e) : std::nullopt;
            if (version && *version > kVersionEsquema) {
                cambiados.clear();
                return Mensaje_Base_Mas_Nueva();
            }
            if (version && *version < 0) {
                cambiados.clear();
                return Mensaje_Base_Danada();
            }
            bool sinFalla = version.has_value();
            const int desde = version.value_or(kVersionEsquema);
            for (const Paso& paso : kPasos) {
                if (!sinFalla || desde >= paso.hasta) continue;
                sinFalla = paso.convertir(c, cambiados, &e) &&
                           c.executeScript("PRAGMA user_version = " + std::to_string(paso.hasta), &e);
            }
            if (sinFalla && t.commit(&e)) return std::nullopt;
        }
    }
    cambiados.clear();
    return mensajeSinGrabar(ruta, e,
                            {.accion = QStringLiteral("convertir la base de datos de proyectos a la forma que usa "
                                                      "esta versión del programa"),
                             .sinTerminar = QStringLiteral("La conversión no se pudo terminar de grabar."),
                             .sinHacer = QString(),
                             .otraVez = QStringLiteral("se convertirá"),
                             .hastaQue = QStringLiteral("se convierta")});
}

// Why names had to change, for the boxes that list them: names that were
// the very same, names that differed only in letter case or a variant of a
// letter ("5 µF" and "5 μF"), or both.
QString porqueCambiaron(const std::vector<ChangedName>& cambiados) {
    bool iguales = false;
    bool parecidos = false;
    for (const ChangedName& n : cambiados) (n.same ? iguales : parecidos) = true;
    return !iguales
               ? QStringLiteral(
                     "Algunos nombres de proyectos o de cálculos se distinguían sólo por mayúsculas y minúsculas o "
                     "por variantes de una misma letra, y ahora cuentan como un mismo nombre.")
           : !parecidos
               ? QStringLiteral("Algunos nombres de proyectos o de cálculos eran iguales.")
               : QStringLiteral(
                     "Algunos nombres de proyectos o de cálculos eran iguales, y otros se distinguían sólo por "
                     "mayúsculas y minúsculas o por variantes de una misma letra, y ahora cuentan como un mismo "
                     "nombre.");
}

// Each changed name, old and new, as the boxes list them.
QStringList lineasCambiados(const std::vector<ChangedName>& cambiados) {
    QStringList lineas;
    for (const ChangedName& n : cambiados)
        lineas << (n.calculation
                       ? QStringLiteral("Cálculo \"%1\" del proyecto \"%2\" → \"%3\"").arg(n.before, n.project, n.after)
                       : QStringLiteral("Proyecto \"%1\" → \"%2\"").arg(n.before, n.after));
    return lineas;
}

// The box after a conversion that had to change names: why, and each one,
// old and new, in a list.
void avisarNombresCambiados(const std::filesystem::path& ruta, const std::vector<ChangedName>& cambiados) {
    arranque::Mostrar_Lista(
        QStringLiteral("La base de datos de proyectos se convirtió a la forma que usa esta versión del programa: "
                       "%1.\n\n%2\nPara que no se pierda ningún proyecto ni cálculo, se cambió el nombre de los "
                       "siguientes. Los datos guardados de los cálculos no cambiaron.")
            .arg(texto(ruta), porqueCambiaron(cambiados)),
        lineasCambiados(cambiados));
}

// --- names changed outside the program ---

// A name changed outside the program (in the standard sqlite3 shell, say)
// keeps the search key of its old name: listed under the new name, it would
// not be found by it. A name that an earlier version of the program stored
// with its accents written apart from their letters (decomposed) has the key
// of that form, not of the composed one the program now looks up.

// How names stored decomposed by an earlier version are said at start,
// after "algunos nombres de proyectos o cálculos".
const QString kAccentsApart = QStringLiteral("se guardaron con los acentos escritos aparte de sus letras");

// A row whose key is not its name's, with the name it keeps or gets.
struct StaleKey {
    std::int64_t id = 0;
    std::int64_t group = 0;
    std::string name;
    std::string newName;
    bool same = false;     // the name that kept it reads the very same
    bool outside = false;  // changed outside the program: its key is no form of its name's
};

// The rows of a table of names whose key is not the search key, and those
// whose name must change to stay unique. A name the program knows under its
// key stays; the others keep theirs unless it is taken, and then get " (2)",
// " (3)" ... (numerarRepetidos).
std::optional<std::vector<StaleKey>> clavesONombresACambiar(tdb::Connection& c, const TablaNombres& tabla,
                                                            tdb::Error* e) {
    tdb::Recordset rs;
    if (!c.query(tabla.filas, rs, e)) return std::nullopt;
    const std::vector<StoredName> filas = leerNombres(rs, true);
    const std::vector<NombreAsignado> nombres = numerarRepetidos(filas);
    std::vector<StaleKey> viejas;
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (!filas[i].keyUpToDate || nombres[i].nombre != filas[i].name)
            viejas.push_back({filas[i].id, filas[i].group, filas[i].name, nombres[i].nombre,
                              readTheSame(filas[i].name, filas[nombres[i].titular].name), !filas[i].fixed});
    return viejas;
}

// Gives every name changed outside the program the key of its name, in one
// transaction; `repetidos` receives the names that had to change to stay
// unique. Nothing is written when every key is right. A failure leaves the
// file as it was and returns the message for the user: the store cannot be
// used in this run, and the next start tries again.
std::optional<QString> ponerClavesAlDia(const std::filesystem::path& ruta, std::vector<ChangedName>& repetidos) {
    tdb::Error e;
    bool outside = false;  // a name was changed outside the program, not only stored decomposed
    bool leido = false;    // every table of names was read
    if (tdb::Connection c; c.open(ruta, tdb::OpenMode::ReadWrite, &e)) {
        // Looked at first without the write lock: a sound file is only read.
        leido = true;
        bool alDia = true;
        for (const TablaNombres& tabla : kTablasNombres) {
            const auto viejas = clavesONombresACambiar(c, tabla, &e);
            leido = leido && viejas.has_value();
            alDia = alDia && leido && viejas->empty();
            if (leido)
                outside =
                    outside || std::any_of(viejas->begin(), viejas->end(), [](const StaleKey& f) { return f.outside; });
        }
        if (alDia) return std::nullopt;
        tdb::Transaction t(c, tdb::Transaction::Kind::Immediate, &e);
        bool sinFalla = leido && t.active();
        for (const TablaNombres& tabla : kTablasNombres) {
            // Read again under the lock.
            const auto viejas = sinFalla ? clavesONombresACambiar(c, tabla, &e) : std::nullopt;
            if (!viejas) {
                sinFalla = false;
                break;
            }
            // The old keys go first, so that two names that took each
            // other's never meet on the way.
            for (const StaleKey& f : *viejas)
                sinFalla = sinFalla && c.execute(tabla.cambio, {f.name, "\x01" + std::to_string(f.id), f.id}, &e);
            for (const StaleKey& f : *viejas) {
                sinFalla = sinFalla && c.execute(tabla.cambio, {f.newName, searchKey(f.newName), f.id}, &e);
                if (!sinFalla || f.newName == f.name) continue;
                // A calculation is listed with its project's name as it is now.
                QString proyecto;
                if (tabla.calculo) {
                    tdb::Recordset rs;
                    sinFalla = c.query("SELECT pro_Nombre FROM Proyectos WHERE ProyectoId = ?", {f.group}, rs, &e);
                    rs.moveFirst();
                    if (sinFalla && !rs.eof()) proyecto = texto(rs.field("pro_Nombre"));
                }
                repetidos.push_back({tabla.calculo, proyecto, QString::fromStdString(f.name),
                                     QString::fromStdString(f.newName), f.same, f.outside});
            }
        }
        if (sinFalla && t.commit(&e)) return std::nullopt;
    }
    repetidos.clear();
    // What could not be read, or not even opened, is said as a change made
    // outside.
    if (!leido) outside = true;
    const QString cause =
        outside ? QStringLiteral("Fuera del programa se cambió el nombre de algunos proyectos o cálculos, y ")
                : QStringLiteral("Algunos nombres de proyectos o cálculos ") + kAccentsApart + QStringLiteral(", y ");
    const QString names = outside ? QStringLiteral("los nombres nuevos") : QStringLiteral("esos nombres");
    return mensajeSinGrabar(ruta, e,
                            {.accion = QStringLiteral("poner al día la base de datos de proyectos"),
                             .sinTerminar = cause + QStringLiteral("el registro de ") + names +
                                            QStringLiteral(" para buscarlos por ellos no se pudo terminar de grabar."),
                             .sinHacer = cause + QStringLiteral("el programa no pudo registrar ") + names +
                                         QStringLiteral(" para buscarlos por ellos. "),
                             .otraVez = QStringLiteral("se registrarán"),
                             .hastaQue = QStringLiteral("se pueda")});
}

// The box after names changed outside the program, or stored decomposed,
// had to be told apart from others: how they came to be, why, and each one,
// old and new, in a list.
void avisarNombresRepetidos(const std::filesystem::path& ruta, const std::vector<ChangedName>& repetidos) {
    const bool outside =
        std::any_of(repetidos.begin(), repetidos.end(), [](const ChangedName& n) { return n.outside; });
    const QString how = outside
                            ? QStringLiteral("se cambió fuera del programa el nombre de algunos proyectos o cálculos.")
                            : QStringLiteral("algunos nombres de proyectos o cálculos ") + kAccentsApart + u'.';
    arranque::Mostrar_Lista(
        QStringLiteral("En la base de datos de proyectos %1 %2\n\n%3\nPara que no se pierda ningún proyecto ni "
                       "cálculo, se agregó un número a los siguientes. Los datos guardados de los cálculos no "
                       "cambiaron.")
            .arg(texto(ruta), how, porqueCambiaron(repetidos)),
        lineasCambiados(repetidos));
}

// The damage check of the file at start, for a file of layout `version`.
// False when it is damaged, or a folder has its name; `motivo` then receives
// the message for the user. A file another program holds is not judged.
bool verificar(const std::filesystem::path& ruta, int version, QString* motivo) {
    std::vector<AccesoBD::Tabla> tablas = tablasEsperadas();
    if (version < kVersionEsquema)
        for (AccesoBD::Tabla& t : tablas)
            std::erase_if(t.columnas, [](const std::string& c) {
                return std::find(std::begin(kColumnasConvertidas), std::end(kColumnasConvertidas), c) !=
                       std::end(kColumnasConvertidas);
            });
    const std::optional<AccesoBD::Falla> falla = AccesoBD::Revisar_Base(ruta, tablas);
    // A missing file is the creation's business, not a damage.
    if (!falla || *falla == AccesoBD::Falla::NoEncontrada) return true;
    *motivo = AccesoBD::Texto_Falla(*falla, ruta);
    return false;
}

// The message when the file's layout cannot be read at start.
QString mensajeSinVersion(const std::filesystem::path& ruta, const tdb::Error& e) {
    // What is wrong with the file or beside it is said with what to do.
    switch (const AccesoBD::Falla falla = AccesoBD::Clase_Error(e)) {
        case AccesoBD::Falla::Danada:
        case AccesoBD::Falla::NoEsArchivo:
        case AccesoBD::Falla::Especial:
        case AccesoBD::Falla::EnlaceRoto:
        case AccesoBD::Falla::EnlaceCircular:
        case AccesoBD::Falla::DiarioProtegido:
        case AccesoBD::Falla::DiarioSoloLectura:
        case AccesoBD::Falla::DiarioCarpeta:
            return AccesoBD::Texto_Falla(falla, ruta);
        default:
            break;
    }
    return QStringLiteral(
               "No se pudo abrir la base de datos de proyectos: %1. %2No se perdió ningún dato guardado, pero "
               "los proyectos y cálculos no estarán disponibles hasta que se vuelva a iniciar el programa.")
        .arg(texto(ruta), conCausa(e));
}

}  // namespace

QString Mensaje_Base_Danada() {
    return AccesoBD::Texto_Falla(AccesoBD::Falla::Danada, tdb::databasePath(tdb::kProjectsDatabase));
}

QString Mensaje_Base_Mas_Nueva() {
    return QStringLiteral(
               "La base de datos de proyectos fue creada por una versión más nueva del programa: %1. Esta "
               "versión no puede usarla y no modificó el archivo. Los proyectos y cálculos guardados no estarán "
               "disponibles mientras use esta versión; ábralos con la versión más nueva del programa.")
        .arg(texto(tdb::databasePath(tdb::kProjectsDatabase)));
}

bool Preparar_Base_Proyectos() {
    AccesoBD::Olvidar_Base_Danada(AccesoBD::Base_Proyectos());
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ruta = tdb::databasePath(tdb::kProjectsDatabase);
    // The store is closed for the run: said once, and its windows refuse to
    // open with the same words.
    auto cerrada = [](const QString& motivo) {
        AccesoBD::Marcar_Base_Danada(AccesoBD::Base_Proyectos(), motivo);
        msg::Mostrar(motivo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        return false;
    };
    if (!fs::exists(ruta, ec) && !fs::is_symlink(ruta, ec)) {
        // A store that cannot be made is closed as well: the windows repeat
        // why, not that the file is missing.
        QString error;
        return Asegurar_Base_Proyectos(&error) || cerrada(error);
    }
    // A layout that cannot be read is never taken for the current one: the
    // file might need a conversion.
    tdb::Error e;
    const std::optional<int> version = versionDe(ruta, &e);
    if (!version) return cerrada(mensajeSinVersion(ruta, e));
    // No version of the program ever wrote a negative layout number.
    if (*version < 0) return cerrada(Mensaje_Base_Danada());
    if (*version > kVersionEsquema) return cerrada(Mensaje_Base_Mas_Nueva());
    QString motivo;
    if (!verificar(ruta, *version, &motivo)) return cerrada(motivo);
    if (*version < kVersionEsquema) {
        std::vector<ChangedName> cambiados;
        if (const std::optional<QString> fallo = convertir(ruta, cambiados)) return cerrada(*fallo);
        if (!cambiados.empty()) avisarNombresCambiados(ruta, cambiados);
    }
    std::vector<ChangedName> repetidos;
    if (const std::optional<QString> fallo = ponerClavesAlDia(ruta, repetidos)) return cerrada(*fallo);
    if (!repetidos.empty()) avisarNombresRepetidos(ruta, repetidos);
    return true;
}

long long Nombres_Numerados_Probados() {
    return g_numerosProbados;
}

bool Base_Proyectos_Disponible() {
    return AccesoBD::Base_Disponible(AccesoBD::Base_Proyectos());
}

bool Avisar_Sin_Proyectos() {
    if (Base_Proyectos_Disponible()) return false;
    msg::Mostrar(AccesoBD::Aviso_Base_Danada(AccesoBD::Base_Proyectos()), msg::Icono::Critico, msg::kTitulo,
                 msg::Botones::Aceptar);
    return true;
}

QString Fecha_Hoy() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// --- lists ---------------------------------------------------------------------

namespace {

// The rows of a reading in the order the lists show their names: each name
// as it is drawn, on one line (a stored tab or line break a space), in the
// order of the store's collation (FOLD), folded once here: an ORDER BY folds
// both names again at every comparison, and no index of the file holds that
// order. Sorted by reference, the keys staying where they are: moving their
// texts at every swap would cost more than comparing them. Names that fold
// alike so (drawn the same, or one changed outside the program since the
// start) stand in the order of their identifiers, the order they were made.
std::vector<const std::vector<tdb::Value>*> inNameOrder(const tdb::Recordset& rs, const char* nombre, const char* id) {
    const int columnaId = rs.columnIndex(id);
    const int columnaNombre = rs.columnIndex(nombre);
    struct Leida {
        tdb::FoldedOrderKey clave;
        std::int64_t id;
        const std::vector<tdb::Value>* fila;
    };
    std::vector<Leida> leidas;
    leidas.reserve(rs.rows().size());
    for (const std::vector<tdb::Value>& fila : rs.rows()) {
        const tdb::Value& valor = fila[columnaNombre];
        const std::string* textoNombre = std::get_if<std::string>(&valor.storage());
        leidas.push_back(
            {tdb::foldedOrderKey(textoNombre ? *textoNombre : valor.toString()), fila[columnaId].toInt64(), &fila});
    }
    std::vector<const Leida*> orden;
    orden.reserve(leidas.size());
    for (const Leida& l : leidas) orden.push_back(&l);
    std::sort(orden.begin(), orden.end(), [](const Leida* a, const Leida* b) {
        if (const auto c = a->clave <=> b->clave; c != 0) return c < 0;
        return a->id < b->id;
    });
    std::vector<const std::vector<tdb::Value>*> out;
    out.reserve(orden.size());
    for (const Leida* l : orden) out.push_back(l->fila);
    return out;
}

}  // namespace

std::optional<std::vector<ProyectoFila>> Leer_Proyectos() {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT pro.ProyectoId, pro.pro_Nombre FROM Proyectos pro;", {}, rs)) return std::nullopt;
    const int columnaId = rs.columnIndex("ProyectoId");
    const int columnaNombre = rs.columnIndex("pro_Nombre");
    std::vector<ProyectoFila> out;
    out.reserve(rs.rows().size());
    for (const std::vector<tdb::Value>* fila : inNameOrder(rs, "pro_Nombre", "ProyectoId"))
        out.push_back({static_cast<int>((*fila)[columnaId].toInt64()), texto((*fila)[columnaNombre])});
    return out;
}

std::optional<std::vector<CalculoFila>> Leer_Calculos(int proyectoId) {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT cpp.CalculoId, cpp.cal_Nombre, cpp.cal_Tipo, cpp.cal_Tension, cpp.cal_Fecha,"
                      "(SELECT COUNT(*) FROM DATOSPORCALCULO WHERE CPP.CALCULOID = DATOSPORCALCULO.CALCULOID) "
                      "AS CalculoGrabado FROM CalculosPorProyecto cpp WHERE cpp.ProyectoID = ?;",
                      {proyectoId}, rs))
        return std::nullopt;
    const int id = rs.columnIndex("CalculoId");
    const int nombre = rs.columnIndex("cal_Nombre");
    const int tipo = rs.columnIndex("cal_Tipo");
    const int tension = rs.columnIndex("cal_Tension");
    const int fecha = rs.columnIndex("cal_Fecha");
    const int grabado = rs.columnIndex("CalculoGrabado");
    std::vector<CalculoFila> out;
    out.reserve(rs.rows().size());
    for (const std::vector<tdb::Value>* fila : inNameOrder(rs, "cal_Nombre", "CalculoId")) {
        const std::vector<tdb::Value>& f = *fila;
        out.push_back({texto(f[nombre]), texto(f[tipo]), texto(f[tension]), texto(f[fecha]), f[grabado].toInt64(),
                       static_cast<int>(f[id].toInt64())});
    }
    return out;
}

// --- presence tests and lookups ------------------------------------------------

bool Existe_Proyecto(const QString& nombre, bool* fallo) {
    return hayFilas("SELECT ProyectoId FROM Proyectos WHERE pro_NombreClave = fold(?);", {boundName(nombre)}, fallo);
}

bool Existe_Calculo(int proyectoId, const QString& nombre, bool* fallo) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_NombreClave = fold(?);",
                    {proyectoId, boundName(nombre)}, fallo);
}

bool Proyecto_Tiene_Calculos(int proyectoId, bool* fallo) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId}, fallo);
}

int Obtener_Calculo_Id(int proyectoId, const QString& nombre, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok =
        cx.consultar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_NombreClave = fold(?);",
                     {proyectoId, boundName(nombre)}, rs);
    if (fallo) *fallo = !ok;
    if (!ok) return 0;
    if (rs.recordCount() == 0) return 0;
    rs.moveFirst();
    return static_cast<int>(rs.get("CalculoId").toInt64());
}

std::optional<CalculoEncontrado> Buscar_Calculo(const QString& proyecto, const QString& calculo, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok = cx.consultar(
        "SELECT cxp.CalculoId, cxp.cal_Tipo, cxp.cal_Tension "
        "FROM Proyectos pro, CalculosPorProyecto cxp "
        "WHERE pro.ProyectoId = cxp.ProyectoId AND pro.pro_NombreClave = fold(?) "
        "AND cxp.cal_NombreClave = fold(?);",
        {composedName(proyecto), composedName(calculo)}, rs);
    if (fallo) *fallo = !ok;
    if (!ok) return std::nullopt;
    if (rs.recordCount() == 0) return std::nullopt;
    return firstCalculation(rs);
}

std::optional<ProyectoFila> Project_By_Id(int proyectoId, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok =
        cx.consultar("SELECT ProyectoId, pro_Nombre FROM Proyectos WHERE ProyectoId = ?;", {proyectoId}, rs);
    if (fallo) *fallo = !ok;
    if (!ok || rs.recordCount() == 0) return std::nullopt;
    rs.moveFirst();
    return ProyectoFila{static_cast<int>(rs.get("ProyectoId").toInt64()), texto(rs.field("pro_Nombre"))};
}

std::optional<int> Project_Of_Calculation(int calculoId, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok = cx.consultar("SELECT ProyectoId FROM CalculosPorProyecto WHERE CalculoId = ?;", {calculoId}, rs);
    if (fallo) *fallo = !ok;
    if (!ok || rs.recordCount() == 0) return std::nullopt;
    rs.moveFirst();
    return static_cast<int>(rs.get("ProyectoId").toInt64());
}

std::optional<CalculoEncontrado> Calculation_By_Id(int calculoId, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok = cx.consultar(
        "SELECT CalculoId, cal_Tipo, cal_Tension FROM CalculosPorProyecto WHERE CalculoId = ?;", {calculoId}, rs);
    if (fallo) *fallo = !ok;
    if (!ok || rs.recordCount() == 0) return std::nullopt;
    return firstCalculation(rs);
}

bool Calculo_Tiene_Datos(int calculoId, bool* fallo) {
    return hayFilas("SELECT TOP 1 CalculoID FROM DatosPorCalculo WHERE CalculoId = ?;", {calculoId}, fallo);
}

std::optional<std::vector<QString>> Formularios_Con_Datos(int calculoId) {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT DISTINCT FormularioId FROM DatosPorCalculo WHERE CalculoId = ?;", {calculoId}, rs))
        return std::nullopt;
    std::vector<QString> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(texto(rs.field("FormularioId")));
    return out;
}

std::vector<DatoGuardado> Leer_Datos_Formulario(int calculoId, const QString& formulario) {
    Conexion cx;
    bool ok = false;
    return leerDatos(cx, calculoId, formulario, &ok);
}

std::vector<DatoGuardado> Leer_Datos_Agrupamiento(int calculoId, const QString& formulario) {
    auto filas = Leer_Datos_Formulario(calculoId, formulario);
    std::stable_sort(filas.begin(), filas.end(), [](const DatoGuardado& a, const DatoGuardado& b) {
        return claveOrden(a.dato) > claveOrden(b.dato);
    });
    return filas;
}

// --- changes ---------------------------------------------------------------------

bool Insertar_Proyecto(const QString& nombre) {
    Conexion cx;
    return announced(
        cx.ejecutar("INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) VALUES (?1, fold(?1), ?2);",
                    {boundName(nombre), utf8(Fecha_Hoy())}));
}

bool Cambiar_Nombre_Proyecto(int proyectoId, const QString& nombre) {
    Conexion cx;
    return announced(
        cx.ejecutar("UPDATE Proyectos pro SET pro.pro_Nombre = ?1, pro.pro_NombreClave = fold(?1) "
                    "WHERE pro.ProyectoId = ?2;",
                    {boundName(nombre), proyectoId}));
}

bool Borrar_Proyecto(int proyectoId) {
    Conexion cx;
    return announced(enTransaccion(cx, [&] {
        return cx.ejecutar(
                   "DELETE FROM DatosPorCalculo WHERE CalculoId IN "
                   "(SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?);",
                   {proyectoId}) &&
               cx.ejecutar("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId}) &&
               cx.ejecutar("DELETE FROM Proyectos WHERE ProyectoId = ?;", {proyectoId});
    }));
}

QString Project_Gone_Text() {
    return QStringLiteral("No se encuentra el proyecto seleccionado en la base de datos.");
}

bool Insertar_Calculo(int proyectoId, const QString& nombre, const QString& tipo, const QString& tension) {
    Conexion cx;
    // Made only while its project is there, in the one statement: a
    // calculation of no project would be listed nowhere.
    int cambios = 0;
    if (!cx.ejecutar(
            "INSERT INTO CalculosPorProyecto "
            "(ProyectoId, cal_Nombre, cal_NombreClave, cal_Tipo, cal_Tension, cal_Fecha) "
            "SELECT ?1, ?2, fold(?2), ?3, ?4, ?5 WHERE EXISTS (SELECT 1 FROM Proyectos WHERE ProyectoId = ?1);",
            {proyectoId, boundName(nombre), utf8(tipo), utf8(tension), utf8(Fecha_Hoy())}, &cambios))
        return false;
    if (cambios == 0) {
        msg::Mostrar(Project_Gone_Text(), msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        return false;
    }
    return announced(true);
}

bool Cambiar_Nombre_Calculo(int calculoId, const QString& nombreNuevo) {
    Conexion cx;
    return announced(
        cx.ejecutar("UPDATE CalculosPorProyecto SET cal_Nombre = ?1, cal_NombreClave = fold(?1) WHERE CalculoId = ?2;",
                    {boundName(nombreNuevo), calculoId}));
}

bool Borrar_Calculo(int calculoId) {
    Conexion cx;
    return announced(enTransaccion(cx, [&] {
        return cx.ejecutar("DELETE FROM DatosPorCalculo WHERE CalculoId = ?;", {calculoId}) &&
               cx.ejecutar("DELETE FROM CalculosPorProyecto WHERE CalculoId = ?;", {calculoId});
    }));
}

ResultadoGrabacion Grabar_Calculo(int calculoId, const QString& tipo, const QString& tension,
                                  const std::vector<BloqueDatos>& bloques) {
    Conexion cx;
    if (!cx.abierta) return ResultadoGrabacion::Fallido;
    bool inexistente = false;
    const bool ok = enTransaccion(cx, [&] {
        // Blocks copied from the reopened calculation are read first: when it is
        // the calculation being saved, its rows are about to be replaced.
        std::vector<std::vector<DatoGuardado>> copias(bloques.size());
        for (size_t i = 0; i < bloques.size(); ++i) {
            if (!bloques[i].copiar) continue;
            bool leido = false;
            copias[i] = leerDatos(cx, bloques[i].copiarDe, bloques[i].formulario, &leido);
            if (!leido) return false;
        }
        int cambios = 0;
        if (!cx.ejecutar("UPDATE CalculosPorProyecto SET cal_fecha = ?, cal_Tipo = ?, Cal_Tension = ? "
                         "WHERE CalculoId = ?;",
                         {utf8(Fecha_Hoy()), utf8(tipo.trimmed()), utf8(tension.trimmed()), calculoId}, &cambios))
            return false;
        if (cambios == 0) {
            inexistente = true;
            return false;
        }
        if (!cx.ejecutar("DELETE * FROM DatosPorCalculo WHERE CalculoId = ?;", {calculoId})) return false;
        for (size_t i = 0; i < bloques.size(); ++i) {
            const auto& filas = bloques[i].copiar ? copias[i] : bloques[i].datos;
            for (const auto& d : filas) {
                if (!cx.ejecutar("INSERT INTO DatosPorCalculo (CalculoID, FormularioID, DatoID, Valor) "
                                 "VALUES (?, ?, ?, ?);",
                                 {calculoId, utf8(bloques[i].formulario), utf8(d.dato), utf8(d.valor)}))
                    return false;
            }
        }
        return true;
    });
    if (announced(ok)) return ResultadoGrabacion::Grabado;
    return inexistente ? ResultadoGrabacion::CalculoInexistente : ResultadoGrabacion::Fallido;
}

}  // namespace proy
