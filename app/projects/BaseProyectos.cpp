#include "BaseProyectos.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "AccesoBD.h"
#include "Database.h"
#include "Mensajes.h"

namespace proy {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }
QString texto(const tdb::Value& v) { return QString::fromStdString(v.toString()); }
QString texto(const tdb::Value* v) { return v ? texto(*v) : QString(); }

// Shows a database failure the way every database step of the program does.
void reportar(const tdb::Error& e) {
    QString t = QString::fromStdString(e.text);
    if (t.isEmpty()) t = QStringLiteral("Error de acceso a la base de datos (código %1).").arg(e.code);
    AccesoBD::Mostrar_Error(t);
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
bool hayFilas(std::string_view sql, const tdb::Params& p) {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar(sql, p, rs)) return true;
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
            c.close();
            fs::remove(temporal, ec);
            return fallo(QString::fromStdString(e.text) + QLatin1Char('.'));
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

bool Existe_Proyecto(const QString& nombre) {
    return hayFilas("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = ?;", {utf8(nombre.trimmed())});
}

bool Existe_Calculo(int proyectoId, const QString& nombre) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?;",
                    {proyectoId, utf8(nombre.trimmed())});
}

bool Proyecto_Tiene_Calculos(int proyectoId) {
    return hayFilas("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?;", {proyectoId});
}

int Obtener_Calculo_Id(int proyectoId, const QString& nombre) {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?;",
                      {proyectoId, utf8(nombre.trimmed())}, rs))
        return 0;
    if (rs.recordCount() == 0) return 0;
    rs.moveFirst();
    return static_cast<int>(rs.get("CalculoId").toInt64());
}

std::optional<CalculoEncontrado> Buscar_Calculo(const QString& proyecto, const QString& calculo) {
    Conexion cx;
    tdb::Recordset rs;
    if (!cx.consultar("SELECT cxp.CalculoId, cxp.cal_Tipo, cxp.cal_Tension "
                      "FROM Proyectos pro, CalculosPorProyecto cxp "
                      "WHERE pro.ProyectoId = cxp.ProyectoId AND pro.pro_Nombre = ? AND cxp.cal_Nombre = ?;",
                      {utf8(proyecto), utf8(calculo)}, rs))
        return std::nullopt;
    if (rs.recordCount() == 0) return std::nullopt;
    rs.moveFirst();
    return CalculoEncontrado{static_cast<int>(rs.get("CalculoId").toInt64()), texto(rs.field("cal_Tipo")),
                             texto(rs.field("cal_Tension"))};
}

bool Calculo_Tiene_Datos(int calculoId) {
    return hayFilas("SELECT TOP 1 CalculoID FROM DatosPorCalculo WHERE CalculoId = ?;", {calculoId});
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
