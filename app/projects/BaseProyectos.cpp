#include "BaseProyectos.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "AccesoBD.h"
#include "Database.h"
#include "Mensajes.h"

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
        AccesoBD::Abrir_Conexion(cn, QString::fromLatin1(kBaseProyectos));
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

bool Asegurar_Base_Proyectos(QString* error) {
    namespace fs = std::filesystem;
    const fs::path destino = tdb::databasePath(kBaseProyectos);
    std::error_code ec;
    if (fs::exists(destino, ec) || fs::is_symlink(destino, ec)) return true;

    auto fallo = [&](const QString& motivo) {
        if (error)
            *error = QStringLiteral("No se pudo crear la base de datos de proyectos \"%1\": %2")
                         .arg(QString::fromStdString(destino.string()), motivo);
        return false;
    };

    const fs::path esquema = tdb::programFolder() / kEsquemaProyectos;
    QFile f(QString::fromStdString(esquema.string()));
    if (!f.open(QIODevice::ReadOnly))
        return fallo(QStringLiteral("no se encuentra el archivo de esquema \"%1\".")
                         .arg(QString::fromStdString(esquema.string())));
    const std::string sql = f.readAll().toStdString();
    f.close();

    // Build the database under a temporary name and put it in place only once
    // it is complete, without replacing a file that appeared in the meantime.
    const fs::path temporal = fs::path(destino).concat(".nuevo");
    fs::remove(temporal, ec);
    {
        tdb::Connection c;
        tdb::Error e;
        if (!c.create(temporal, &e) || !c.executeScript(sql, &e)) {
            const bool creada = c.isOpen();
            c.close();
            fs::remove(temporal, ec);
            if (e.full())
                return fallo(
                    QStringLiteral("no queda espacio en el disco. Libere espacio y vuelva a iniciar el "
                                   "programa."));
            if (e.readOnly() || !creada)
                return fallo(
                    QStringLiteral("no se pudo crear el archivo en la carpeta del programa. Compruebe que "
                                   "la carpeta admita escritura y vuelva a iniciar el programa."));
            return fallo(QStringLiteral("el archivo de esquema \"%1\" no se pudo ejecutar; reinstale el programa.")
                             .arg(QString::fromStdString(esquema.string())));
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

// --- health of the store -------------------------------------------------------------

namespace {

QString nombreBase() {
    return QString::fromLatin1(kBaseProyectos);
}
QString texto(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Version of the store's layout kept in the file (PRAGMA user_version): 2
// since every name has its folded form in a column of its own.
constexpr int kVersionEsquema = 2;
// The columns the conversion of an earlier form adds: a file of that form is
// not judged by them.
const char* const kColumnasConvertidas[] = {"pro_NombreClave", "cal_NombreClave"};

// The tables of the shipped schema with their columns, read from the schema
// script itself. nullopt when the script cannot be read or run.
std::optional<std::vector<AccesoBD::Tabla>> tablasEsperadas() {
    QFile f(texto(tdb::programFolder() / kEsquemaProyectos));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return AccesoBD::Tablas_Esquema(f.readAll().toStdString());
}

// The file's layout version; nothing when it cannot be read now (the check
// judges a damaged file; a file another program holds is left for the next
// start).
std::optional<int> versionDe(const std::filesystem::path& ruta) {
    tdb::Connection c;
    tdb::Recordset rs;
    if (!c.open(ruta, tdb::OpenMode::ReadOnly) || !c.query("PRAGMA user_version", rs) || rs.recordCount() == 0)
        return std::nullopt;
    rs.moveFirst();
    return rs.field(0) ? static_cast<int>(rs.field(0)->toInt64()) : 0;
}

// The conversion of a file of an earlier form, in which the names were kept
// under a collation only this program knows (FOLD): the two tables of names
// are built anew in the current form, with every row and identifier, and the
// AUTOINCREMENT counters keep their values, so that no identifier is given
// again. One transaction: all of it or nothing.
constexpr const char* kConversion = R"sql(
DROP INDEX IF EXISTS ix_Proyectos_Nombre;
DROP INDEX IF EXISTS ix_Calculos_Nombre;
DROP INDEX IF EXISTS ix_Calculos_Nombre_Todos;
ALTER TABLE Proyectos RENAME TO Proyectos_Anterior;
ALTER TABLE CalculosPorProyecto RENAME TO CalculosPorProyecto_Anterior;
CREATE TABLE Proyectos (
    ProyectoId      INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_Nombre      TEXT NOT NULL COLLATE NOCASE,
    pro_Fecha       TEXT,
    pro_NombreClave TEXT NOT NULL
);
CREATE UNIQUE INDEX ix_Proyectos_Nombre ON Proyectos (pro_NombreClave);
CREATE TABLE CalculosPorProyecto (
    CalculoId       INTEGER PRIMARY KEY AUTOINCREMENT,
    ProyectoId      INTEGER NOT NULL,
    cal_Nombre      TEXT NOT NULL COLLATE NOCASE,
    cal_Tipo        TEXT COLLATE NOCASE,
    cal_Tension     TEXT COLLATE NOCASE,
    cal_Fecha       TEXT,
    cal_NombreClave TEXT NOT NULL
);
CREATE UNIQUE INDEX ix_Calculos_Nombre ON CalculosPorProyecto (ProyectoId, cal_NombreClave);
CREATE INDEX ix_Calculos_Nombre_Todos ON CalculosPorProyecto (cal_NombreClave);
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
PRAGMA user_version = 2;
)sql";

// Converts a file of an earlier form. A failure leaves the file as it was
// and returns the message for the user: the store cannot be used in this run,
// and the conversion is tried again at the next start.
std::optional<QString> convertir(const std::filesystem::path& ruta) {
    tdb::Error e;
    {
        tdb::Connection c;
        if (c.open(ruta, tdb::OpenMode::ReadWrite, &e)) {
            tdb::Transaction t(c, tdb::Transaction::Kind::Immediate, &e);
            if (t.active() && c.executeScript(kConversion, &e) && t.commit(&e)) return std::nullopt;
        }
    }
    QString causa;
    switch (AccesoBD::Clase_Error(e)) {
        case AccesoBD::Falla::Ocupada:
            causa = QStringLiteral("Otro programa está usando el archivo; ciérrelo.");
            break;
        case AccesoBD::Falla::SoloLectura:
            causa = QStringLiteral("El archivo o su carpeta están protegidos contra escritura; quite esa protección.");
            break;
        case AccesoBD::Falla::DiscoLleno:
            causa = QStringLiteral("No queda espacio en el disco; libere espacio.");
            break;
        default:
            causa = e.constraint() ? QStringLiteral(
                                         "Dos proyectos, o dos cálculos de un mismo proyecto, tienen nombres "
                                         "que sólo se distinguen por mayúsculas y minúsculas.")
                                   : QString();
            break;
    }
    return QStringLiteral(
               "No se pudo convertir la base de datos de proyectos a la forma que usa esta versión del "
               "programa: %1. %2%3El archivo no fue modificado. Los proyectos y cálculos guardados no "
               "estarán disponibles hasta que se convierta; se intentará de nuevo al volver a iniciar el "
               "programa.")
        .arg(texto(ruta), causa, causa.isEmpty() ? QString() : QStringLiteral(" "));
}

// The check of the store at start, given the schema's tables (none when the
// script cannot be read) and the file's layout version.
bool verificar(const std::filesystem::path& ruta, std::vector<AccesoBD::Tabla> tablas, int version, QString* motivo) {
    if (version < kVersionEsquema)
        for (AccesoBD::Tabla& t : tablas)
            std::erase_if(t.columnas, [](const std::string& c) {
                return std::find(std::begin(kColumnasConvertidas), std::end(kColumnasConvertidas), c) !=
                       std::end(kColumnasConvertidas);
            });
    const std::optional<AccesoBD::Falla> falla = AccesoBD::Revisar_Base(ruta, tablas);
    // A missing file is the creation's business, not a damage.
    if (!falla || *falla == AccesoBD::Falla::NoEncontrada) return true;
    if (motivo) *motivo = AccesoBD::Texto_Falla(*falla, ruta);
    return false;
}

}  // namespace

QString Mensaje_Base_Danada() {
    return AccesoBD::Texto_Falla(AccesoBD::Falla::Danada, tdb::databasePath(kBaseProyectos));
}

bool Preparar_Base_Proyectos() {
    AccesoBD::Olvidar_Base_Danada(nombreBase());
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ruta = tdb::databasePath(kBaseProyectos);
    if (!fs::exists(ruta, ec) && !fs::is_symlink(ruta, ec)) return Asegurar_Base_Proyectos_Con_Aviso();
    // The schema and the layout version are read once, for the check and
    // for what follows it.
    const std::optional<std::vector<AccesoBD::Tabla>> tablas = tablasEsperadas();
    const int version = versionDe(ruta).value_or(kVersionEsquema);
    QString motivo;
    if (!verificar(ruta, tablas.value_or(std::vector<AccesoBD::Tabla>{}), version, &motivo)) {
        AccesoBD::Marcar_Base_Danada(nombreBase(), motivo);
        msg::Mostrar(motivo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        return false;
    }
    // Without the schema the tables could not be judged: the file passed the
    // check of its pages, so the projects stay available, and the user is told
    // to put the installation right.
    if (!tablas) {
        const fs::path esquema = tdb::programFolder() / kEsquemaProyectos;
        msg::Mostrar(QStringLiteral("No se encuentra o no se puede leer el archivo de esquema de la base de datos de "
                                    "proyectos: %1. No se pudo comprobar que la base de datos de proyectos tenga "
                                    "todas sus tablas: %2. Los proyectos se pueden usar igualmente; vuelva a instalar "
                                    "el programa para reponer el archivo.")
                         .arg(texto(esquema), texto(ruta)),
                     msg::Icono::Exclamacion, msg::kTitulo, msg::Botones::Aceptar);
    }
    if (version < kVersionEsquema) {
        if (const std::optional<QString> fallo = convertir(ruta)) {
            AccesoBD::Marcar_Base_Danada(nombreBase(), *fallo);
            msg::Mostrar(*fallo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
            return false;
        }
    }
    return true;
}

bool Base_Proyectos_Disponible() {
    return !AccesoBD::Base_Danada(nombreBase());
}

bool Avisar_Sin_Proyectos() {
    if (Base_Proyectos_Disponible()) return false;
    msg::Mostrar(AccesoBD::Aviso_Base_Danada(nombreBase()), msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return true;
}

QString Fecha_Hoy() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// --- lists ---------------------------------------------------------------------

std::optional<std::vector<ProyectoFila>> Leer_Proyectos() {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT pro.ProyectoId, pro.pro_Nombre FROM Proyectos pro ORDER BY pro.pro_Nombre COLLATE FOLD;",
                      {}, rs))
        return std::nullopt;
    std::vector<ProyectoFila> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({static_cast<int>(rs.get("ProyectoId").toInt64()), texto(rs.field("pro_Nombre"))});
    return out;
}

std::optional<std::vector<CalculoFila>> Leer_Calculos(int proyectoId) {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT cpp.cal_Nombre, cpp.cal_Tipo, cpp.cal_Tension, cpp.cal_Fecha,"
                      "(SELECT COUNT(*) FROM DATOSPORCALCULO WHERE CPP.CALCULOID = DATOSPORCALCULO.CALCULOID) "
                      "AS CalculoGrabado FROM CalculosPorProyecto cpp WHERE cpp.ProyectoID = ? "
                      "ORDER BY cpp.cal_Nombre COLLATE FOLD;",
                      {proyectoId}, rs))
        return std::nullopt;
    std::vector<CalculoFila> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        CalculoFila f;
        f.nombre = texto(rs.field("cal_Nombre"));
        f.tipo = texto(rs.field("cal_Tipo"));
        f.tension = texto(rs.field("cal_Tension"));
        f.fecha = texto(rs.field("cal_Fecha"));
        f.grabado = rs.get("CalculoGrabado").toInt64();
        out.push_back(std::move(f));
    }
    return out;
}

// --- presence tests and lookups ------------------------------------------------

bool Existe_Proyecto(const QString& nombre, bool* fallo) {
    return hayFilas("SELECT ProyectoId FROM Proyectos WHERE pro_NombreClave = fold(?);", {utf8(nombre.trimmed())},
                    fallo);
}

bool Existe_Calculo(int proyectoId, const QString& nombre, bool* fallo) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_NombreClave = fold(?);",
                    {proyectoId, utf8(nombre.trimmed())}, fallo);
}

bool Proyecto_Tiene_Calculos(int proyectoId, bool* fallo) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId}, fallo);
}

int Obtener_Calculo_Id(int proyectoId, const QString& nombre, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok =
        cx.consultar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_NombreClave = fold(?);",
                     {proyectoId, utf8(nombre.trimmed())}, rs);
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
        {utf8(proyecto), utf8(calculo)}, rs);
    if (fallo) *fallo = !ok;
    if (!ok) return std::nullopt;
    if (rs.recordCount() == 0) return std::nullopt;
    rs.moveFirst();
    return CalculoEncontrado{static_cast<int>(rs.get("CalculoId").toInt64()), texto(rs.field("cal_Tipo")),
                             texto(rs.field("cal_Tension"))};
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
    return cx.ejecutar("INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) VALUES (?1, fold(?1), ?2);",
                       {utf8(nombre.trimmed()), utf8(Fecha_Hoy())});
}

bool Cambiar_Nombre_Proyecto(int proyectoId, const QString& nombre) {
    Conexion cx;
    return cx.ejecutar(
        "UPDATE Proyectos pro SET pro.pro_Nombre = ?1, pro.pro_NombreClave = fold(?1) "
        "WHERE pro.ProyectoId = ?2;",
        {utf8(nombre.trimmed()), proyectoId});
}

bool Borrar_Proyecto(int proyectoId) {
    Conexion cx;
    return enTransaccion(cx, [&] {
        return cx.ejecutar(
                   "DELETE FROM DatosPorCalculo WHERE CalculoId IN "
                   "(SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?);",
                   {proyectoId}) &&
               cx.ejecutar("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId}) &&
               cx.ejecutar("DELETE FROM Proyectos WHERE ProyectoId = ?;", {proyectoId});
    });
}

bool Insertar_Calculo(int proyectoId, const QString& nombre, const QString& tipo, const QString& tension) {
    Conexion cx;
    return cx.ejecutar(
        "INSERT INTO CalculosPorProyecto (ProyectoId, cal_Nombre, cal_NombreClave, cal_Tipo, cal_Tension, cal_Fecha) "
        "VALUES (?1, ?2, fold(?2), ?3, ?4, ?5);",
        {proyectoId, utf8(nombre.trimmed()), utf8(tipo), utf8(tension), utf8(Fecha_Hoy())});
}

bool Cambiar_Nombre_Calculo(int proyectoId, const QString& nombreActual, const QString& nombreNuevo) {
    Conexion cx;
    return cx.ejecutar(
        "UPDATE CalculosPorProyecto SET cal_Nombre = ?1, cal_NombreClave = fold(?1) "
        "WHERE ProyectoId = ?2 AND cal_NombreClave = fold(?3);",
        {utf8(nombreNuevo.trimmed()), proyectoId, utf8(nombreActual.trimmed())});
}

bool Borrar_Calculo(int proyectoId, const QString& nombre) {
    Conexion cx;
    const std::string n = utf8(nombre.trimmed());
    return enTransaccion(cx, [&] {
        return cx.ejecutar(
                   "DELETE FROM DatosPorCalculo WHERE CalculoId IN (SELECT CalculoId FROM "
                   "CalculosPorProyecto WHERE ProyectoId = ? AND cal_NombreClave = fold(?));",
                   {proyectoId, n}) &&
               cx.ejecutar("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_NombreClave = fold(?);",
                           {proyectoId, n});
    });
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
    if (ok) return ResultadoGrabacion::Grabado;
    return inexistente ? ResultadoGrabacion::CalculoInexistente : ResultadoGrabacion::Fallido;
}

}  // namespace proy
