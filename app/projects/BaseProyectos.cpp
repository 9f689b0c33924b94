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

std::string utf8(const QString& s) { return s.toStdString(); }
QString texto(const tdb::Value& v) { return QString::fromStdString(v.toString()); }
QString texto(const tdb::Value* v) { return v ? texto(*v) : QString(); }

// Shows a database failure the way every database step of the program does
// (a damaged file is not opened again).
void reportar(const tdb::Error& e) { AccesoBD::Informar_Error(e); }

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

// Runs several statements in one transaction: all of them or none.
template <typename Pasos>
bool enTransaccion(Conexion& cx, Pasos pasos) {
    if (!cx.abierta) return false;
    tdb::Error e;
    if (!cx.c.begin(&e)) {
        reportar(e);
        return false;
    }
    if (!pasos()) {
        cx.c.rollback();
        return false;
    }
    if (!cx.c.commit(&e)) {
        reportar(e);
        cx.c.rollback();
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
                return fallo(QStringLiteral("no queda espacio en el disco. Libere espacio y vuelva a iniciar el "
                                            "programa."));
            if (e.readOnly() || !creada)
                return fallo(QStringLiteral("no se pudo crear el archivo en la carpeta del programa. Compruebe que "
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

QString nombreBase() { return QString::fromLatin1(kBaseProyectos); }

// The tables of the shipped schema with their columns, read from the schema
// script itself (built into a database in memory). Empty when the script
// cannot be read or run: the tables are then not judged.
std::vector<std::pair<std::string, std::vector<std::string>>> tablasEsperadas() {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    QFile f(QString::fromStdString((tdb::programFolder() / kEsquemaProyectos).string()));
    if (!f.open(QIODevice::ReadOnly)) return out;
    tdb::Connection c;
    tdb::Recordset tablas;
    if (!c.create(":memory:") || !c.executeScript(f.readAll().toStdString()) ||
        !c.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name",
                 tablas))
        return out;
    for (tablas.moveFirst(); !tablas.eof(); tablas.moveNext()) {
        const std::string tabla = tablas.get("name").toString();
        tdb::Recordset columnas;
        if (!c.query("SELECT name FROM pragma_table_info(?)", {tabla}, columnas)) return {};
        std::vector<std::string> nombres;
        for (columnas.moveFirst(); !columnas.eof(); columnas.moveNext())
            nombres.push_back(columnas.get("name").toString());
        out.emplace_back(tabla, std::move(nombres));
    }
    return out;
}

// Version of the store's layout kept in the file (PRAGMA user_version): 1
// since names compare by letter case only.
constexpr int kVersionEsquema = 1;

// Rebuilds the indexes on names with the program's current comparison, once
// per file. A failure leaves the file as it was (the store works all the
// same, and the rebuild is tried again at the next start) and is shown: two
// names that now count as the same name, or the file busy or protected.
// A file that cannot even be read now (locked by another program) is left
// for the next start without a word, as the check does.
void actualizarIndices(const std::filesystem::path& ruta) {
    tdb::Connection c;
    tdb::Recordset rs;
    if (!c.open(ruta, tdb::OpenMode::ReadWrite) || !c.query("PRAGMA user_version", rs) || rs.recordCount() == 0)
        return;
    rs.moveFirst();
    if (rs.field(0) && rs.field(0)->toInt64() >= kVersionEsquema) return;
    tdb::Error e;
    if (c.begin(&e) &&
        c.executeScript("REINDEX FOLD; PRAGMA user_version = " + std::to_string(kVersionEsquema) + ";", &e) &&
        c.commit(&e))
        return;
    c.rollback();
    const QString archivo = QString::fromStdString(ruta.string());
    const QString texto =
        e.constraint()
            ? QStringLiteral("No se pudieron actualizar los índices de nombres de la base de datos de proyectos: %1. "
                             "Dos proyectos, o dos cálculos de un mismo proyecto, tienen nombres que sólo se "
                             "distinguen por mayúsculas y minúsculas; cambie el nombre de uno de ellos. El archivo no "
                             "fue modificado y los proyectos se pueden usar.")
                  .arg(archivo)
            : AccesoBD::Descripcion_Error(e);
    msg::Mostrar(texto, msg::Icono::Exclamacion, msg::kTitulo, msg::Botones::Aceptar);
}

}  // namespace

bool Verificar_Base_Proyectos(QString* motivo) {
    const std::filesystem::path ruta = tdb::databasePath(kBaseProyectos);
    // Only a damaged file or a folder in its place is judged; a file another
    // program holds cannot be checked now and is taken as sound.
    auto juzgar = [&](const tdb::Error& e) {
        if (!e.damaged() && !e.notAFile()) return true;
        if (motivo) *motivo = AccesoBD::Descripcion_Error(e);
        return false;
    };
    auto danada = [&] {
        if (motivo) *motivo = Mensaje_Base_Danada();
        return false;
    };
    tdb::Connection c;
    tdb::Error e;
    if (!c.open(ruta, tdb::OpenMode::ReadOnly, &e)) return juzgar(e);
    tdb::Recordset rs;
    if (!c.query("PRAGMA quick_check", rs, &e)) return juzgar(e);
    rs.moveFirst();
    if (rs.eof() || rs.field(0) == nullptr || rs.field(0)->toString() != "ok") return danada();
    for (const auto& [tabla, columnas] : tablasEsperadas()) {
        if (!c.query("SELECT name FROM pragma_table_info(?)", {tabla}, rs, &e)) return juzgar(e);
        for (const std::string& columna : columnas) {
            bool hallada = false;
            for (rs.moveFirst(); !rs.eof() && !hallada; rs.moveNext())
                hallada = QString::fromStdString(rs.get("name").toString())
                              .compare(QString::fromStdString(columna), Qt::CaseInsensitive) == 0;
            if (!hallada) return danada();
        }
    }
    return true;
}

QString Mensaje_Base_Danada() {
    return AccesoBD::Texto_Falla(AccesoBD::Falla::Danada, tdb::databasePath(kBaseProyectos));
}

bool Preparar_Base_Proyectos() {
    AccesoBD::Olvidar_Bases_Danadas();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ruta = tdb::databasePath(kBaseProyectos);
    if (!fs::exists(ruta, ec) && !fs::is_symlink(ruta, ec)) return Asegurar_Base_Proyectos_Con_Aviso();
    QString motivo;
    if (!Verificar_Base_Proyectos(&motivo)) {
        AccesoBD::Marcar_Base_Danada(nombreBase(), motivo);
        msg::Mostrar(motivo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
        return false;
    }
    actualizarIndices(ruta);
    return true;
}

bool Base_Proyectos_Disponible() { return !AccesoBD::Base_Danada(nombreBase()); }

bool Avisar_Sin_Proyectos() {
    if (Base_Proyectos_Disponible()) return false;
    msg::Mostrar(AccesoBD::Aviso_Base_Danada(nombreBase()), msg::Icono::Critico, msg::kTitulo,
                 msg::Botones::Aceptar);
    return true;
}

QString Fecha_Hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// --- lists ---------------------------------------------------------------------

std::optional<std::vector<ProyectoFila>> Leer_Proyectos() {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT pro.ProyectoId, pro.pro_Nombre FROM Proyectos pro ORDER BY pro.pro_Nombre;", {}, rs))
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
                      "ORDER BY cpp.cal_Nombre;",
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
    return hayFilas("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = ?;", {utf8(nombre.trimmed())}, fallo);
}

bool Existe_Calculo(int proyectoId, const QString& nombre, bool* fallo) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?;",
                    {proyectoId, utf8(nombre.trimmed())}, fallo);
}

bool Proyecto_Tiene_Calculos(int proyectoId, bool* fallo) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId}, fallo);
}

int Obtener_Calculo_Id(int proyectoId, const QString& nombre, bool* fallo) {
    Conexion cx;
    tdb::Recordset rs;
    const bool ok = cx.consultar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?;",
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
    const bool ok = cx.consultar("SELECT cxp.CalculoId, cxp.cal_Tipo, cxp.cal_Tension "
                                 "FROM Proyectos pro, CalculosPorProyecto cxp "
                                 "WHERE pro.ProyectoId = cxp.ProyectoId AND pro.pro_Nombre = ? AND cxp.cal_Nombre = ?;",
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
    return cx.ejecutar("INSERT INTO Proyectos (pro_Nombre, pro_Fecha) VALUES (?, ?);",
                       {utf8(nombre.trimmed()), utf8(Fecha_Hoy())});
}

bool Cambiar_Nombre_Proyecto(int proyectoId, const QString& nombre) {
    Conexion cx;
    return cx.ejecutar("UPDATE Proyectos pro SET pro.pro_Nombre = ? WHERE pro.ProyectoId = ?;",
                       {utf8(nombre.trimmed()), proyectoId});
}

bool Borrar_Proyecto(int proyectoId) {
    Conexion cx;
    return enTransaccion(cx, [&] {
        return cx.ejecutar("DELETE FROM DatosPorCalculo WHERE CalculoId IN "
                           "(SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?);",
                           {proyectoId}) &&
               cx.ejecutar("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId}) &&
               cx.ejecutar("DELETE FROM Proyectos WHERE ProyectoId = ?;", {proyectoId});
    });
}

bool Insertar_Calculo(int proyectoId, const QString& nombre, const QString& tipo, const QString& tension) {
    Conexion cx;
    return cx.ejecutar(
        "INSERT INTO CalculosPorProyecto (ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha) "
        "VALUES (?, ?, ?, ?, ?);",
        {proyectoId, utf8(nombre.trimmed()), utf8(tipo), utf8(tension), utf8(Fecha_Hoy())});
}

bool Cambiar_Nombre_Calculo(int proyectoId, const QString& nombreActual, const QString& nombreNuevo) {
    Conexion cx;
    return cx.ejecutar("UPDATE CalculosPorProyecto SET cal_Nombre = ? WHERE ProyectoId = ? AND cal_Nombre = ?;",
                       {utf8(nombreNuevo.trimmed()), proyectoId, utf8(nombreActual.trimmed())});
}

bool Borrar_Calculo(int proyectoId, const QString& nombre) {
    Conexion cx;
    const std::string n = utf8(nombre.trimmed());
    return enTransaccion(cx, [&] {
        return cx.ejecutar("DELETE FROM DatosPorCalculo WHERE CalculoId IN (SELECT CalculoId FROM "
                           "CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?);",
                           {proyectoId, n}) &&
               cx.ejecutar("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?;",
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
