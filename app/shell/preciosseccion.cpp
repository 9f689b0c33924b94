/*
 * Reads, compares and writes the price per metre of a cable section in the cable catalogue, and
 * converts between stored values and the text of a price box. Both readers go through readPrices,
 * which opens and closes its own connection and hands the rows to a callback. Write_Price
 * announces a change only after a row was really updated. Sections travel as QVariant, either text
 * or number, and bindSection keeps that type in the query.
 */
#include "preciosseccion.h"

#include <QLineEdit>
#include <cmath>

#include "AccesoBD.h"
#include "General.h"
#include "Mensajes.h"
#include "camposnumericos.h"
#include "notices.h"

namespace precios {

namespace {

// A missing section is bound as Null, and in SQL "= Null" matches no row, so such a query finds
// nothing.
tdb::Value bindSection(const QVariant& seccion) {
    if (!seccion.isValid() || seccion.isNull()) return tdb::Value();
    if (seccion.typeId() == QMetaType::QString) return AccesoBD::Valor(seccion.toString());
    return tdb::Value(seccion.toDouble());
}

// Runs `leer` on the distinct prices of every catalogue row of the cable and
// section, when they could be read (a failure is shown by the access
// procedures).
template <typename Leer>
void readPrices(const QString& strCable, const QVariant& seccion, Leer leer) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(cn, rs,
                              QStringLiteral("SELECT DISTINCT prxm ") +
                                  QStringLiteral("FROM corrientes_admisibles_new ") +
                                  QStringLiteral("WHERE IDSeccion = ? ") + QStringLiteral("AND IDCable = ?;"),
                              {bindSection(seccion), AccesoBD::Valor(strCable)});
    // When the read failed leer is not called, so the caller's result keeps its starting value.
    if (rs && rs->isOpen()) leer(*rs);
    AccesoBD::Cerrar_Conexion(cn, rs);
}

}  // namespace

double Obtener_Precio_Seccion(const QString& strCable, const QVariant& seccion) {
    // Stays 0 when the read fails, there is no row, or the price is Null or not finite; callers
    // cannot tell these from a stored 0.
    double precio = 0;
    readPrices(strCable, seccion, [&](tdb::Recordset& rs) {
        if (rs.eof()) return;
        const tdb::Value* v = rs.field("prxm");
        if (v && !v->isNull()) {
            const double d = v->toDouble();
            // "######0.00" and read back: rounded to two decimals.
            if (std::isfinite(d)) precio = General::Leer_Numero(General::Formatear(d, QStringLiteral("######0.00")));
        }
    });
    return precio;
}

std::optional<bool> Stored_Price_Reads(const QString& strCable, const QVariant& seccion, const QString& texto) {
    // Stays empty if the read fails; otherwise true only when there is at least one row and each
    // price reads as texto. Two different prices for the section therefore give false.
    std::optional<bool> igual;
    readPrices(strCable, seccion, [&](tdb::Recordset& rs) {
        igual = !rs.eof();
        for (; !rs.eof(); rs.moveNext())
            if (Value_Text(rs.field("prxm")) != texto) igual = false;
    });
    return igual;
}

bool Write_Price(const QString& strCable, const QVariant& seccion, double precio) {
    const QString sql = QStringLiteral("UPDATE corrientes_admisibles_new ca ") + QStringLiteral("SET ca.prxm = ? ") +
                        QStringLiteral("WHERE ca.idcable = ? ") + QStringLiteral("AND ca.idseccion = ?;");
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    bool escrito = false;
    if (cn && cn->isOpen()) {
        tdb::Error err;
        int cambios = 0;
        escrito = cn->execute(sql.toStdString(), {tdb::Value(precio), AccesoBD::Valor(strCable), bindSection(seccion)},
                              &err, &cambios);
        if (!escrito) AccesoBD::Informar_Error(err);
        // An UPDATE that matches no row still succeeds, so the count of changed rows is what shows
        // that nothing was written.
        if (escrito && cambios == 0) {
            // The row shown is no longer in the catalogue (changed by another
            // program since the list was read): nothing was written.
            escrito = false;
            msg::Mostrar(QStringLiteral("No se cambió el precio: la sección %1 del cable %2 no figura en la base de "
                                        "datos de cables: %3. Vuelva a abrir la lista para ver los cables que "
                                        "contiene.")
                             .arg(seccion.typeId() == QMetaType::QString ? seccion.toString()
                                                                         : General::Texto_Numero(seccion.toDouble()),
                                  strCable, QString::fromStdString(cn->path().string())),
                         msg::Icono::Critico, msg::kTituloAplicacion, msg::Botones::Aceptar);
        }
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    // Sent after the connection is closed, so watchers that read the prices again do so with the
    // write finished.
    if (escrito) notices::Announce(notices::Change::Prices);
    return escrito;
}

QVariant Engine_Section(float seccion) {
    // The null result is bound as Null by bindSection.
    if (!std::isfinite(seccion)) return QVariant();
    return QVariant(tdb::floatAsDecimal(seccion));
}

// Stored_Price_Reads compares with this text, so both sides must be formed by the same rules.
QString Value_Text(const tdb::Value* v) {
    if (!v || v->isNull()) return QString();
    if (v->isText()) return QString::fromStdString(v->toString());
    return General::Texto_Numero(v->toDouble());
}

QVariant Value_Data(const tdb::Value* v) {
    if (!v || v->isNull()) return QVariant();
    if (v->isText()) return QVariant(QString::fromStdString(v->toString()));
    return QVariant(v->toDouble());
}

// Leaves precio untouched when it returns false; zero is accepted, negative numbers are not.
bool Read_Price(const QString& texto, double& precio) {
    bool ok = false;
    const double d = General::Leer_Numero(texto, &ok);
    if (!ok || !std::isfinite(d) || d < 0) return false;
    precio = d;
    return true;
}

bool Price_Typed(const QString& caja, const QString& mostrado) {
    double tecleado = 0;
    double anterior = 0;
    const bool hayTecleado = Read_Price(caja, tecleado);
    const bool hayAnterior = Read_Price(mostrado, anterior);
    // Compares numbers, not spellings: two texts that both read as 12.5 are no change. If only one
    // reads as a price it is a change; if neither does, it is not.
    return hayTecleado != hayAnterior || (hayTecleado && tecleado != anterior);
}

void Set_Up_Price_Box(QLineEdit* campo) {
    if (!campo) return;
    General::Validar_Numero_Texto(campo, false, 4, 2);
    campos::Formato f;
    // Two decimals, as in the rounding of Obtener_Precio_Seccion.
    f.mascara = QStringLiteral("###0.00");
    f.vacioQuedaVacio = true;
    campos::Formatear_Al_Foco(campo, campo, std::move(f));
}

}  // namespace precios
