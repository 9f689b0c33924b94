#include "AccesoBD.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include "Mensajes.h"

namespace AccesoBD {

namespace {

QString textoError(const tdb::Error& e, const char* porDefecto) {
    if (e.text.empty() && !e) return QString::fromUtf8(porDefecto);
    return Descripcion_Error(e);
}

// Damaged databases by file name (Proyectos.db), with the text to show.
QHash<QString, QString>& danadas() {
    static QHash<QString, QString> d;
    return d;
}

// Connections refused because their database is damaged: their statement and
// closing stay silent, the refusal has been shown.
QSet<const tdb::Connection*>& rechazadas() {
    static QSet<const tdb::Connection*> r;
    return r;
}

QString archivo(const QString& strBaseDatos) {
    return QString::fromStdString(tdb::databaseFileName(strBaseDatos.trimmed().toStdString())).toLower();
}

}  // namespace

QString Descripcion_Error(const tdb::Error& error) {
    const int primario = error.code & 0xFF;
    if (primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
        return QStringLiteral("La base de datos está siendo usada por otro programa y no se pudo acceder a ella. "
                              "Inténtelo nuevamente en unos instantes.");
    if (error.text.empty())
        return QStringLiteral("Error de acceso a la base de datos (código %1).").arg(error.code);
    return QString::fromStdString(error.text);
}

void Marcar_Base_Danada(const QString& strBaseDatos, const QString& mensaje) {
    danadas().insert(archivo(strBaseDatos), mensaje);
}

bool Base_Danada(const QString& strBaseDatos) { return danadas().contains(archivo(strBaseDatos)); }

void Olvidar_Bases_Danadas() { danadas().clear(); }

void Abrir_Conexion(Conexion& objConexion, const QString& strBaseDatos) {
    objConexion = std::make_unique<tdb::Connection>();
    rechazadas().remove(objConexion.get());  // an address left by a connection never closed
    const auto danada = danadas().constFind(archivo(strBaseDatos));
    if (danada != danadas().constEnd()) {
        rechazadas().insert(objConexion.get());
        Mostrar_Error(*danada);
        return;
    }
    tdb::Error err;
    if (!objConexion->open(tdb::databasePath(strBaseDatos.toStdString()), tdb::OpenMode::ReadWrite, &err))
        Mostrar_Error(textoError(err, "No se pudo abrir la base de datos."));
}

void Abrir_Recordset(Conexion& objConexion, Recordset& objRecordset, const QString& strSQL,
                     const tdb::Params& parametros) {
    objRecordset = std::make_unique<tdb::Recordset>();
    if (objConexion && rechazadas().contains(objConexion.get())) return;
    if (!objConexion) {
        Mostrar_Error(QStringLiteral("La conexión con la base de datos no está abierta."));
        return;
    }
    tdb::Error err;
    if (!objConexion->query(strSQL.toStdString(), parametros, *objRecordset, &err)) {
        objRecordset->close();
        Mostrar_Error(textoError(err, "No se pudo ejecutar la consulta en la base de datos."));
    }
}

void Cerrar_Conexion(Conexion& objConexion, Recordset& objRecordset) {
    if (objConexion && rechazadas().remove(objConexion.get())) {
        objConexion.reset();
        objRecordset.reset();
        return;
    }
    if (!objConexion || !objConexion->isOpen()) {
        Mostrar_Error(QStringLiteral("La conexión con la base de datos no está abierta."));
        return;
    }
    objConexion->close();
    objConexion.reset();
    objRecordset.reset();
}

void Mostrar_Error(const QString& strMensaje) {
    msg::Mostrar(strMensaje, msg::Icono::Ninguno, msg::kTituloAplicacion, msg::Botones::Aceptar);
}

tdb::Value Valor(const QString& texto) { return tdb::Value(texto.toStdString()); }

QString Texto(const tdb::Value& valor) { return QString::fromStdString(valor.toString()); }

QString Campo_Texto(const Recordset& objRecordset, const char* columna) {
    if (!objRecordset) return {};
    const tdb::Value* v = objRecordset->field(columna);
    return v ? Texto(*v) : QString();
}

}  // namespace AccesoBD
