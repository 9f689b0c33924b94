#include "AccesoBD.h"

#include "Mensajes.h"

namespace AccesoBD {

namespace {

QString textoError(const tdb::Error& e, const char* porDefecto) {
    return e.text.empty() ? QString::fromUtf8(porDefecto) : QString::fromStdString(e.text);
}

}  // namespace

void Abrir_Conexion(Conexion& objConexion, const QString& strBaseDatos) {
    objConexion = std::make_unique<tdb::Connection>();
    tdb::Error err;
    if (!objConexion->open(tdb::databasePath(strBaseDatos.toStdString()), tdb::OpenMode::ReadWrite, &err))
        Mostrar_Error(textoError(err, "No se pudo abrir la base de datos."));
}

void Abrir_Recordset(Conexion& objConexion, Recordset& objRecordset, const QString& strSQL,
                     const tdb::Params& parametros) {
    objRecordset = std::make_unique<tdb::Recordset>();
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
