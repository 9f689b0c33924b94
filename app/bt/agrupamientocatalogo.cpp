/*
 * Runs the catalogue queries of the grouping dialogs and holds the small rules their restore
 * relies on. Each query opens its own connection to the cable database, copies what it needs into
 * plain values and closes the connection before returning, so callers hold no database objects.
 * Control goes from the calculation number to its arrangements, then to the questions of one
 * arrangement, then to the answers of one question. A saved answer is a position in a list, so the
 * order given to the answers here also decides what a saved row means.
 */
#include "agrupamientocatalogo.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <algorithm>
#include <cmath>

#include "AccesoBD.h"
#include "Utilidades.h"
#include "filascondiciones.h"

namespace agrupamiento {

namespace {

// The join of a calculation number with its arrangements, as every query of
// the dialogs starts.
const QString kCalculosAgrupamientos =
    QStringLiteral("(Calculos_NEW cal INNER JOIN AgrupamientosXCalculo axc ON cal.IDCalculo = axc.IDCalculo) ");

}  // namespace

bool Hay_Agrupamientos(const QString& numeroCalculo) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(cn, rs,
                              QStringLiteral("SELECT axc.IDAgrupamiento FROM ") + kCalculosAgrupamientos +
                                  QStringLiteral("WHERE cal.cal_Numero = ?;"),
                              {AccesoBD::Valor(numeroCalculo)});
    // Must be worked out before the close below, while the recordset can still be asked. A
    // recordset without rows is at its beginning and its end at once; one just opened on rows is
    // at neither.
    const bool hay = !rs || !rs->isOpen() || (!rs->bof() && !rs->eof());
    AccesoBD::Cerrar_Conexion(cn, rs);
    return hay;
}

// The inner join with Agrupamientos_NEW drops an arrangement that has no row there, so this list
// can be empty although Hay_Agrupamientos, which does not join that table, answered true.
std::vector<Agrupamiento> Leer_Agrupamientos(const QString& numeroCalculo, int maximo) {
    std::vector<Agrupamiento> filas;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT cal.cal_Numero, axc.IDAgrupamiento, agr.agr_Descripcion, agr.agr_Imagen ") +
            QStringLiteral("FROM ") + kCalculosAgrupamientos +
            QStringLiteral("INNER JOIN Agrupamientos_NEW agr ON axc.IDAgrupamiento = agr.IDAgrupamiento ") +
            QStringLiteral("WHERE cal.cal_Numero = ? ") +
            QStringLiteral("ORDER BY cal.cal_Numero, axc.IDAgrupamiento;"),
        {AccesoBD::Valor(numeroCalculo)});
    if (rs && rs->isOpen()) {
        // The limit is tested before each row is copied: with a `maximo` of 6 a seventh row is
        // left out without notice, and 0 gives an empty list.
        for (; !rs->eof() && static_cast<int>(filas.size()) < maximo; rs->moveNext()) {
            // Null is kept apart from an empty text: the first becomes nullopt, the second an
            // empty file name.
            const tdb::Value imagen = rs->get("agr_Imagen");
            filas.push_back({AccesoBD::Campo_Texto(rs, "cal_Numero"), AccesoBD::Campo_Texto(rs, "IDAgrupamiento"),
                             AccesoBD::Campo_Texto(rs, "agr_Descripcion"),
                             imagen.isNull() ? std::nullopt : std::optional<QString>(AccesoBD::Texto(imagen))});
        }
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    return filas;
}

// The rows come in the order of IDPregunta, so a question's place in the result is fixed by its id
// and not by how the table is stored.
std::vector<Pregunta> Leer_Preguntas(const QString& numeroCalculo, const QString& codigo, int maximo) {
    std::vector<Pregunta> filas;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT cal.cal_Numero, axc.IDAgrupamiento, pxa.IDPregunta, pxa.preg_Descripcion, "
                       "pxa.preg_Radio, pxa.preg_Combo ") +
            QStringLiteral("FROM ") + kCalculosAgrupamientos +
            QStringLiteral("INNER JOIN PreguntasXAgrupamiento pxa ON axc.IDAgrupamiento = pxa.IDAgrupamiento ") +
            QStringLiteral("WHERE cal.cal_Numero = ? AND axc.IDAgrupamiento = ? ") +
            QStringLiteral("ORDER BY cal.cal_Numero, axc.IDAgrupamiento, pxa.IDPregunta;"),
        {AccesoBD::Valor(numeroCalculo), AccesoBD::Valor(codigo)});
    // A query that did not open gives an empty list, which the caller cannot tell from an
    // arrangement without questions.
    if (rs && rs->isOpen()) {
        for (; !rs->eof() && static_cast<int>(filas.size()) < maximo; rs->moveNext()) {
            const tdb::Value* id = rs->field("IDPregunta");
            const tdb::Value* radio = rs->field("preg_Radio");
            // A missing or Null id becomes 0 and a missing or Null radio mark becomes false. Any
            // number other than 0 sets the mark, so both 1 and -1 count as true.
            filas.push_back({id && !id->isNull() ? id->toInt64() : 0, AccesoBD::Campo_Texto(rs, "preg_Descripcion"),
                             radio && !radio->isNull() && radio->toInt64() != 0});
        }
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
    return filas;
}

// The query delivers text order, Ordenar_Respuestas may turn it into value order, and only then
// are the texts converted for display. No row limit applies here.
QStringList Leer_Respuestas(const QString& numeroCalculo, const QString& codigo, qint64 idPregunta) {
    QStringList respuestas;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral(
            "SELECT cal.cal_Numero, axc.IDAgrupamiento, pxa.IDPregunta, oxp.IDOpcion, oxp.opc_Descripcion ") +
            QStringLiteral("FROM (") + kCalculosAgrupamientos +
            QStringLiteral("INNER JOIN PreguntasXAgrupamiento pxa ON axc.IDAgrupamiento = pxa.IDAgrupamiento) ") +
            QStringLiteral("INNER JOIN OpcionesXPregunta oxp ON pxa.IDPregunta = oxp.IDPregunta ") +
            QStringLiteral("WHERE cal.cal_Numero = ? AND axc.IDAgrupamiento = ? AND oxp.IDPregunta = ? ") +
            QStringLiteral("ORDER BY oxp.opc_Descripcion, cal.cal_Numero, axc.IDAgrupamiento, pxa.IDPregunta, "
                           "oxp.IDOpcion;"),
        {AccesoBD::Valor(numeroCalculo), AccesoBD::Valor(codigo), tdb::Value(static_cast<std::int64_t>(idPregunta))});
    if (rs && rs->isOpen())
        for (; !rs->eof(); rs->moveNext()) respuestas << AccesoBD::Campo_Texto(rs, "opc_Descripcion");
    AccesoBD::Cerrar_Conexion(cn, rs);
    Ordenar_Respuestas(respuestas);
    // Shown as the lists show numbers; the hand-over reads either sign.
    return condiciones::Textos_Respuestas(respuestas);
}

void Ordenar_Respuestas(QStringList& respuestas) {
    // Counts and separations are listed by their value (2 before 10) when
    // every answer is a number; a single answer that is not keeps the text
    // order for the whole list.
    std::vector<std::pair<double, QString>> valores;
    // Text order puts "10" before "2" and "2.5"; ordering by value gives "2", "2.5", "10".
    valores.reserve(static_cast<size_t>(respuestas.size()));
    for (const QString& r : respuestas) {
        const std::optional<double> v = General::Numero_Guardado(r);
        // Nothing has been written to `respuestas` yet, so leaving here keeps the whole list as it
        // came.
        if (!v) return;
        valores.emplace_back(*v, r);
    }
    // Equal values keep their text order.
    std::stable_sort(valores.begin(), valores.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // One pair was stored per answer, so both lists have the same length. The original texts go
    // back, not the numbers rewritten.
    for (qsizetype i = 0; i < respuestas.size(); ++i) respuestas[i] = valores[static_cast<size_t>(i)].second;
}

void Quitar_Eleccion(QButtonGroup* grupo) {
    if (!grupo) return;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared and restored afterwards.
    grupo->setExclusive(false);
    for (QAbstractButton* b : grupo->buttons()) b->setChecked(false);
    grupo->setExclusive(true);
}

std::optional<int> Indice_Guardado(const QString& valor, int entradas) {
    // A list index is written as a whole number; "1.5" names no entry.
    const std::optional<double> v = General::Numero_Guardado(valor);
    // The empty case is tested first because the other tests read the value. With 4 entries "3"
    // gives 3, while "4" and "-1" give nothing; with 0 entries every value is refused. The range
    // is checked before the conversion to int, which would be undefined for a number too large for
    // it.
    if (!v || *v != std::floor(*v) || *v < 0 || *v >= entradas) return std::nullopt;
    return static_cast<int>(*v);
}

void Ordenar_Restauracion(std::vector<std::pair<QString, QString>>& filas) {
    // A lower rank is restored earlier. The slot has to lead because
    // DialogoAgrupamiento::Aplicar_Dato discards an answer whose list is not asked at that moment.
    const auto orden = [](const QString& dato) {
        if (dato == QLatin1String("Option1")) return 0;
        if (dato == QLatin1String("Combo4")) return 1;
        if (dato == QLatin1String("Combo3")) return 2;
        if (dato == QLatin1String("Combo2")) return 3;
        if (dato == QLatin1String("Combo1")) return 4;
        if (dato == QLatin1String("_Option2")) return 5;
        return 6;
    };
    // Rows Combo1, _Option2, Option1, Combo3 rank 4, 5, 0, 2 and come out as Option1, Combo3,
    // Combo1, _Option2. Rows of equal rank, such as unknown names, keep the order they arrived in.
    std::stable_sort(filas.begin(), filas.end(),
                     [&](const auto& a, const auto& b) { return orden(a.first) < orden(b.first); });
}

}  // namespace agrupamiento
