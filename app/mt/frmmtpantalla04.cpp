/*
 * Fits the inherited cable grid to medium voltage: a query picks the cables for the supply and
 * utilisation chosen earlier, and the grid's current row is the choice. Confirmar may ask about
 * that row, and Tomar_Datos then copies its code to the calculation and the engine and composes
 * the description that later screens show. The methods that need the grid look it up by its object
 * name, mfgCables, and treat a missing grid or row as no choice.
 */
#include "frmmtpantalla04.h"

#include <QTableWidget>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"

namespace {

const QString kNombre = QStringLiteral("frmMTPantalla04");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmMTPantalla04; });

}  // namespace

FrmMTPantalla04::FrmMTPantalla04()
    : FrmBTPantalla14({kNombre, Nivel::MT, Tipo::Paso, QStringLiteral("Selección del tipo de cable"),
                       /*guardarAlSalir=*/true},
                      QStringLiteral("Seleccione un cable en la grilla para mostrar las \r\n"
                                     "especificaciones técnicas y/o comerciales del mismo.\r\n")) {
    (void)registrada;
}

void FrmMTPantalla04::Consulta_Cables(QString& sql, tdb::Params& p) const {
    const auto& c = Calculos::MT();
    // A cable is listed only when it is tied to both the supply and the utilisation and that pair
    // itself stands in alimentaciones_por_utilizaciones. These are inner joins, so a cable without
    // a group drops out too.
    sql = QStringLiteral(
              "SELECT cab.Cable_Id, cab.Cable_Polos, cg.grupo_descripcion, cab.Conductor_Id, "
              "cab.Cable_Tension, cg.grupo_descripcion_larga ") +
          QStringLiteral(
              "FROM CABLES cab, cable_alimentacion ca, CABLE_GRUPOS cg, cable_utilizacion cu, "
              "alimentaciones_por_utilizaciones axu ") +
          QStringLiteral("WHERE cab.Cable_Id = ca.cable_id ") + QStringLiteral("AND cab.Grupo_Id = cg.Grupo_Id ") +
          QStringLiteral("AND cab.Cable_Id = cu.cable_id ") +
          QStringLiteral("AND axu.alimentacion_id = ca.alimentacion_id ") +
          QStringLiteral("AND axu.utilizacion_id = cu.utilizacion_id ") +
          QStringLiteral("AND ca.alimentacion_id = ? ") + QStringLiteral("AND cu.utilizacion_id = ? ") +
          QStringLiteral(
              "ORDER BY cg.grupo_descripcion, cab.Cable_Tension, cab.Conductor_Id, cab.Cable_Id, "
              "cab.Cable_Polos;");
    // The values follow the order of the two question marks: supply first, then the utilisation
    // with its prefix, so a letter B is looked up as M-B.
    p = {AccesoBD::Valor(c.strAlimentacionMT), AccesoBD::Valor(QStringLiteral("M-") + c.strUtilizacionMT)};
}

QString FrmMTPantalla04::Celda_Actual(int columna) const {
    const auto* g = findChild<QTableWidget*>(QStringLiteral("mfgCables"));
    const int fila = g ? g->currentRow() : -1;
    const QTableWidgetItem* it = fila >= 0 ? g->item(fila, columna) : nullptr;
    // A cell never filled has no item in a table widget, so it reads as empty text, just like a
    // missing row.
    return it ? it->text() : QString();
}

bool FrmMTPantalla04::Confirmar() {
    const auto* g = findChild<QTableWidget*>(QStringLiteral("mfgCables"));
    const int fila = g ? g->currentRow() : -1;
    const QTableWidgetItem* it = fila >= 0 ? g->item(fila, ColFases) : nullptr;
    const int fases = it ? it->data(kRolValor).toInt() : 0;
    // CA2C with 3 phases goes on to the question; CA2C with 2, or CA3C with 3, passes at once. A
    // missing cell counts as 0 and passes as well.
    if (Calculos::MT().strAlimentacionMT != QLatin1String("CA2C") || fases <= 2) return true;
    const msg::Respuesta r = msg::Mostrar(
        QStringLiteral("Ha elegido utilizar un cable tripolar para corriente monofásica.") + u'\r' +
            QStringLiteral("En principio no tiene sentido usar cables tripolares para corriente monofásica (aunque en "
                           "teoría se podría hacer) y por lo tanto los resultados del Cálculo pueden no ser los "
                           "previstos.") +
            u'\r' + QStringLiteral("Continúa ?"),
        msg::Icono::Pregunta, QStringLiteral("Corvana >> Selección Cable"), msg::Botones::SiNo, msg::Respuesta::No);
    return r == msg::Respuesta::Si;
}

void FrmMTPantalla04::Tomar_Datos() {
    const auto* g = findChild<QTableWidget*>(QStringLiteral("mfgCables"));
    const int fila = g ? g->currentRow() : -1;
    // Without a current row the cable stored earlier stays as it is.
    if (fila < 0) return;
    auto& c = Calculos::MT();
    // The code comes from the value held under kRolValor, while the description below is joined
    // from the texts on show.
    const QTableWidgetItem* codigo = g->item(fila, ColDesignacion);
    c.strCableMT = codigo ? codigo->data(kRolValor).toString() : QString();
    if (_Cls_Calc* m = Motor()) m->put_Cable(c.strCableMT.toStdString());
    General::MT().strDescripcionCableMT =
        Celda_Actual(ColDesignacion) + QStringLiteral(" / ") + Celda_Actual(ColCable) + QStringLiteral(" / ") +
        Celda_Actual(ColConductor) + QStringLiteral(" / ") + Celda_Actual(ColFases) + QStringLiteral(" fase(s)") +
        QStringLiteral(" / ") + Celda_Actual(ColTension) + QStringLiteral(" de tensión");
}

std::vector<PantallaAsistente::Ruta> FrmMTPantalla04::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmMTPantalla06"), QStringLiteral("frmMTPantalla07"))};
}

// Both installation methods lead to this screen, so either may be the one to go back to.
QStringList FrmMTPantalla04::Anteriores() const {
    return {QStringLiteral("frmMTPantalla02"), QStringLiteral("frmMTPantalla03")};
}
