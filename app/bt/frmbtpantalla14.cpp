/*
 * Lists the cables that fit the answers given so far and stores the chosen one. Preparar fills the
 * grid through Cargar_Grilla_mfgCables, which takes its SQL and parameters from Consulta_Cables
 * according to the calculation mode and the installation. A change of row or a click leads to
 * mfgCables_Click, which fetches that cable's description and picture. Confirmar questions a cable
 * with more than two poles on a two-conductor supply, and Tomar_Datos hands the current row to the
 * shared data and the engine. Code and pole count travel in the cells' kRolValor data, not in
 * their text.
 */
#include "frmbtpantalla14.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "marcafoco.h"
#include "rutas.h"

namespace {

const QString kNombre = QStringLiteral("frmBTPantalla14");

const bool registrada = asistente::Registrar_Pantalla(kNombre, [] { return new FrmBTPantalla14; });

constexpr double kTwipsPorPixel = 15.0;
// Column widths in twips.
constexpr int kAnchos[] = {0, 1450, 2100, 1450, 835, 1450, 0};

// Closes the three queries of Consulta_Cables, so it carries the semicolon and must come last. Its
// columns all appear in their SELECT lists, which a sorted DISTINCT query needs.
const QString kOrden = QStringLiteral(
    "ORDER BY cg.grupo_descripcion, cab.cable_tension, cab.conductor_id, "
    "cab.cable_id, cab.cable_polos;");

// A missing field and a database null both become an empty cell; text is kept as stored, and any
// other value is formatted as a number.
QString Texto_Valor(const tdb::Value* v) {
    if (!v || v->isNull()) return QString();
    if (v->isText()) return QString::fromStdString(v->toString());
    return General::Texto_Numero(v->toDouble());
}

}  // namespace

FrmBTPantalla14::FrmBTPantalla14()
    : FrmBTPantalla14({kNombre, Nivel::BT, Tipo::Paso, QStringLiteral("Selección del tipo de cable"),
                       /*guardarAlSalir=*/true},
                      QStringLiteral("Seleccione un cable en la grilla superior para mostrar las \r\n"
                                     "especificaciones técnicas y/o comerciales del mismo.\r\n")) {}

// Does the real construction; the default constructor delegates to it, so another caller can
// supply its own Ficha and opening text and get the same grid, picture and description.
FrmBTPantalla14::FrmBTPantalla14(Ficha ficha, const QString& textoInicial) : PantallaAsistente(std::move(ficha)) {
    (void)registrada;

    mfgCables_ = new QTableWidget(Contenido());
    mfgCables_->setObjectName(QStringLiteral("mfgCables"));
    mfgCables_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgCables_->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgCables_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgCables_->setWordWrap(false);
    mfgCables_->setTextElideMode(Qt::ElideNone);
    mfgCables_->verticalHeader()->setVisible(false);
    mfgCables_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    mfgCables_->setMinimumHeight(qRound(2565 / kTwipsPorPixel));
    // Every change of the current row, by mouse or keyboard, shows that cable.
    connect(mfgCables_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int filaAnterior, int) {
        // Moving sideways within a row keeps the row number and would only repeat the database
        // query and the image load. A negative row means that no cell is current.
        if (fila >= 0 && fila != filaAnterior) mfgCables_Click();
    });
    // Clicking the row that is already current changes no row, so the handler above would not show
    // the cable again; this one does.
    connect(mfgCables_, &QTableWidget::cellClicked, this, [this](int, int) { mfgCables_Click(); });
    Registrar_Grilla(mfgCables_, [this] { mfgCables_Click(); });

    picCableImagen_ = new QLabel(Contenido());
    picCableImagen_->setObjectName(QStringLiteral("picCableImagen"));
    picCableImagen_->setFixedSize(qRound(2865 / kTwipsPorPixel), qRound(2535 / kTwipsPorPixel));
    picCableImagen_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picCableImagen_->setAlignment(Qt::AlignCenter);
    // The white Window colour set below is painted only because the label fills its own
    // background.
    picCableImagen_->setAutoFillBackground(true);
    QPalette pal = picCableImagen_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picCableImagen_->setPalette(pal);

    txtCableDescripcion_ = new QPlainTextEdit(Contenido());
    txtCableDescripcion_->setObjectName(QStringLiteral("txtCableDescripcion"));
    txtCableDescripcion_->setReadOnly(true);
    txtCableDescripcion_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtCableDescripcion_->setPlainText(msg::NormalizarSaltos(textoInicial));
    // Takes the picture's height, so the picture's fixed size has to be set before this line.
    txtCableDescripcion_->setFixedHeight(picCableImagen_->height());
    Marcar_Foco_Vista(txtCableDescripcion_);

    auto* abajo = new QHBoxLayout;
    abajo->setSpacing(6);
    abajo->addWidget(picCableImagen_);
    abajo->addWidget(txtCableDescripcion_, 1);
    // The grid alone takes the spare height; the picture and the description keep theirs.
    Disposicion()->addWidget(mfgCables_, 1);
    Disposicion()->addLayout(abajo);
}

// Reads the category from the end of the code. The double letter is tested first, because a code
// ending in "II" also ends in "I" and would otherwise become Cat1. A code ending in "II" gives " -
// Cat2", one ending in a single "I" gives " - Cat1", and any other code, even an empty one, gives
// one space.
QString FrmBTPantalla14::Obtener_Categoria_Cable(const QString& strCable) {
    const QString codigo = strCable.trimmed();
    const QString dos = codigo.right(2);
    if (dos == QLatin1String("II") || dos == QLatin1String("ii")) return QStringLiteral(" - Cat2");
    const QString uno = codigo.right(1);
    if (uno == QLatin1String("I") || uno == QLatin1String("i")) return QStringLiteral(" - Cat1");
    return QStringLiteral(" ");
}

void FrmBTPantalla14::Preparar() {
    // Override cursors are stacked, so this call needs exactly one matching restore after the
    // load.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Cargar_Grilla_mfgCables();
    QApplication::restoreOverrideCursor();
}

// Empties the grid completely, headers included, and sets it up again, so a second load starts
// from row 0 instead of adding to the old list.
void FrmBTPantalla14::Formatear_Grilla_mfgCables() {
    QTableWidget* g = mfgCables_;
    g->clear();
    g->setRowCount(0);
    g->setColumnCount(7);
    const QString titulos[] = {QString(),
                               QStringLiteral("Designación"),
                               QStringLiteral("Cable"),
                               QStringLiteral("Conductor"),
                               QStringLiteral("Fases"),
                               QStringLiteral("Tensión"),
                               QString()};
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 7; ++c) {
        auto* h = new QTableWidgetItem(titulos[c]);
        h->setFont(negrita);
        h->setTextAlignment(Qt::AlignCenter);
        g->setHorizontalHeaderItem(c, h);
        // Converts twips to whole pixels: 835 / 15 = 55.67 becomes 56. These are starting widths,
        // since the resize modes set after loading take over for the visible columns.
        g->setColumnWidth(c, qRound(kAnchos[c] / kTwipsPorPixel));
    }
    g->setColumnHidden(ColVacia, true);
    g->setColumnHidden(ColDescripcion, true);
}

// Only builds the query; Cargar_Grilla_mfgCables runs it. The question marks are filled by
// position, so `p` must list its values in the order of the WHERE clause. The three variants
// select the same six columns, because the loader reads them by name.
void FrmBTPantalla14::Consulta_Cables(QString& sql, tdb::Params& p) const {
    const auto& c = Calculos::BT();
    const bool simplificado = General::BT().bolCalculoSimplificadoBT;
    // Tested before the installation, so in simplified mode an IP installation uses this query
    // too. Supply and letter decide alone: a single-phase supply with letter J asks for CA2C and
    // B-J.
    if (simplificado) {
        sql = QStringLiteral(
                  "SELECT cab.cable_id, cab.cable_polos, cg.grupo_descripcion, cab.conductor_id, "
                  "cab.cable_tension, cg.grupo_descripcion_larga ") +
              QStringLiteral(
                  "FROM cables cab, cable_alimentacion ca, cable_grupos cg, cable_utilizacion cu, "
                  "alimentaciones_por_utilizaciones axu  ") +
              QStringLiteral("WHERE cab.cable_id = ca.cable_id ") + QStringLiteral("AND cab.grupo_id = cg.grupo_id ") +
              QStringLiteral("AND cab.cable_id = cu.cable_id ") +
              QStringLiteral("AND axu.alimentacion_id = ca.alimentacion_id ") +
              QStringLiteral("AND axu.utilizacion_id = cu.utilizacion_id ") +
              QStringLiteral("AND ca.alimentacion_id = ? ") + QStringLiteral("AND cu.utilizacion_id = ? ") + kOrden;
        p = {AccesoBD::Valor(c.strAlimentacionBT), AccesoBD::Valor(QStringLiteral("B-") + c.strUtilizacionBT)};
    } else if (c.strTipoInstalacionBT != QLatin1String("IP")) {
        // A cable has to meet all the conditions of use together, besides the installation, supply
        // and letter. DISTINCT folds the repeated rows that the joins can produce for one cable.
        sql = QStringLiteral(
                  "SELECT DISTINCT cab.cable_id, cab.cable_polos, cg.grupo_descripcion, cab.conductor_id, "
                  "cab.cable_tension, cg.grupo_descripcion_larga ") +
              QStringLiteral(
                  "FROM cables cab, cable_grupos cg, capacidadpersonas cp, evacuacion eva, "
                  "naturalezamateriales nm, materialesconstruccion mc, proyectoedificios pe, presenciaagua "
                  "pa, CORRIENTES_ADMISIBLES_NEW can, cable_alimentacion cal, cable_utilizacion cu ") +
              QStringLiteral("WHERE cab.cable_id = cp.idcable ") + QStringLiteral("AND cab.grupo_id = cg.grupo_id ") +
              QStringLiteral("AND cp.idcable = eva.idcable ") + QStringLiteral("AND cp.idcable = nm.idcable ") +
              QStringLiteral("AND cp.idcable = mc.idcable ") + QStringLiteral("AND cp.idcable = pe.idcable ") +
              QStringLiteral("AND cp.idcable = pa.idcable ") + QStringLiteral("AND can.idcable = cab.cable_id ") +
              QStringLiteral("AND can.idinstalacion = ? ") + QStringLiteral("AND cp.idcondicion = ? ") +
              QStringLiteral("AND eva.idcondicion = ? ") + QStringLiteral("AND nm.idcondicion = ? ") +
              QStringLiteral("AND mc.idcondicion = ? ") + QStringLiteral("AND pe.idcondicion = ? ") +
              QStringLiteral("AND pa.idcondicion = ? ") + QStringLiteral("AND cal.cable_id = cab.cable_id ") +
              QStringLiteral("AND cal.alimentacion_id = ? ") + QStringLiteral("AND cu.cable_id = cab.cable_id ") +
              QStringLiteral("AND cu.utilizacion_id = ? ") + kOrden;
        // Nine values for nine question marks: the installation, the six classes of the conditions
        // of use, the supply and the prefixed letter.
        p = {AccesoBD::Valor(c.strTipoInstalacionBT),
             AccesoBD::Valor(c.strCapacidadPersonasBT),
             AccesoBD::Valor(c.strEvacuacionBT),
             AccesoBD::Valor(c.strNaturalezaMaterialesBT),
             AccesoBD::Valor(c.strMaterialesConstruccionBT),
             AccesoBD::Valor(c.strProyectoEdificiosBT),
             AccesoBD::Valor(c.strPresenciaAguaBT),
             AccesoBD::Valor(c.strAlimentacionBT),
             AccesoBD::Valor(QStringLiteral("B-") + c.strUtilizacionBT)};
    } else {
        // Explosion and fire risk: no letter and no classes, only cables with
        // admissible currents for the installation.
        sql =
            QStringLiteral(
                "SELECT DISTINCT cab.cable_id, cab.cable_polos, cg.grupo_descripcion, cab.conductor_id, "
                "cab.cable_tension, cg.grupo_descripcion_larga ") +
            QStringLiteral("FROM cables cab, cable_grupos cg, CORRIENTES_ADMISIBLES_NEW can, cable_alimentacion cal ") +
            QStringLiteral("WHERE cab.grupo_id = cg.grupo_id ") + QStringLiteral("AND can.idcable = cab.cable_id ") +
            QStringLiteral("AND can.idinstalacion = ? ") + QStringLiteral("AND cal.cable_id = cab.cable_id ") +
            QStringLiteral("AND cal.alimentacion_id = ? ") + kOrden;
        p = {AccesoBD::Valor(c.strTipoInstalacionBT), AccesoBD::Valor(c.strAlimentacionBT)};
    }
}

// Runs the query and ends in one of three ways: not opened, no cables, or rows in the grid. The
// first two disable Siguiente. No branch returns early, so the repainting of the grid is switched
// on again and the connection closed in each case.
void FrmBTPantalla14::Cargar_Grilla_mfgCables() {
    QString sql;
    tdb::Params p;
    Consulta_Cables(sql, p);
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(cn, rs, sql, p);
    QTableWidget* g = mfgCables_;
    g->setUpdatesEnabled(false);
    if (!rs || !rs->isOpen()) {
        // The query could not run (its error has been shown): no rows, and
        // nothing to go on with.
        imgSiguiente()->setEnabled(false);
    } else if (rs->bof() || rs->eof()) {
        msg::Mostrar(QStringLiteral("No hay cables disponibles para la combinacion seleccionada."), msg::Icono::Critico,
                     msg::kTituloAplicacion, msg::Botones::Aceptar);
        imgSiguiente()->setEnabled(false);
    } else {
        Formatear_Grilla_mfgCables();
        const auto celda = [](const QString& texto, Qt::Alignment a) {
            auto* it = new QTableWidgetItem(texto);
            it->setTextAlignment(a | Qt::AlignVCenter);
            return it;
        };
        {
            // Keeps the table from announcing row changes while rows are half filled, which would
            // run mfgCables_Click on them. The inner braces end the block before Elegir_Fila, so a
            // row chosen there is announced as usual.
            const QSignalBlocker bloqueo(g);
            for (; !rs->eof(); rs->moveNext()) {
                const int fila = g->rowCount();
                g->insertRow(fila);
                const QString codigo = Texto_Valor(rs->field("cable_id"));
                g->setItem(fila, ColVacia, celda(QString(), Qt::AlignHCenter));
                auto* designacion = celda(codigo, Qt::AlignLeft);
                // The code is kept apart from the shown text; mfgCables_Click and Tomar_Datos read
                // it from this role.
                designacion->setData(kRolValor, codigo);
                g->setItem(fila, ColDesignacion, designacion);
                g->setItem(fila, ColCable,
                           celda(Texto_Valor(rs->field("grupo_descripcion")) + Obtener_Categoria_Cable(codigo),
                                 Qt::AlignLeft));
                g->setItem(fila, ColConductor, celda(Texto_Valor(rs->field("conductor_id")), Qt::AlignLeft));
                const tdb::Value* polos = rs->field("cable_polos");
                auto* fases = celda(Texto_Valor(polos), Qt::AlignRight);
                // Stored as a whole number for the comparison in Confirmar. A null count is stored
                // as an empty QVariant, which later reads as 0.
                fases->setData(kRolValor,
                               polos && !polos->isNull() ? QVariant(static_cast<int>(polos->toInt64())) : QVariant());
                g->setItem(fila, ColFases, fases);
                g->setItem(fila, ColTension, celda(Texto_Valor(rs->field("cable_tension")), Qt::AlignRight));
                g->setItem(fila, ColDescripcion,
                           celda(Texto_Valor(rs->field("grupo_descripcion_larga")), Qt::AlignLeft));
            }
        }
        // Columns as wide as their widest text, the family column taking the
        // rest of the grid: nothing is cut and nothing scrolls sideways.
        QHeaderView* cabecera = g->horizontalHeader();
        for (int col = ColDesignacion; col <= ColTension; ++col)
            cabecera->setSectionResizeMode(col, col == ColCable ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        Elegir_Fila(1);
    }
    g->setUpdatesEnabled(true);
    AccesoBD::Cerrar_Conexion(cn, rs);
}

// Gives the shown text of the current row, or an empty string when there is no row or no item in
// that column.
QString FrmBTPantalla14::Celda(int columna) const {
    const int fila = mfgCables_->currentRow();
    if (fila < 0) return QString();
    const QTableWidgetItem* it = mfgCables_->item(fila, columna);
    return it ? it->text() : QString();
}

// Shows the current cable, whichever signal or caller asked for it, and does nothing without a
// current row. It changes only the display; the choice is not stored until Tomar_Datos.
void FrmBTPantalla14::mfgCables_Click() {
    QTableWidget* g = mfgCables_;
    const int fila = g->currentRow();
    if (g->rowCount() == 0 || fila < 0) return;
    const QTableWidgetItem* it = g->item(fila, ColDesignacion);
    const QString codigo = it ? it->data(kRolValor).toString() : QString();

    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(cn, rs,
                              QStringLiteral("SELECT cg.grupo_id, cg.grupo_descripcion_larga ") +
                                  QStringLiteral("FROM cables cab, cable_grupos cg ") +
                                  QStringLiteral("WHERE cab.grupo_id = cg.grupo_id ") +
                                  QStringLiteral("AND cab.cable_id = ?;"),
                              {AccesoBD::Valor(codigo)});
    if (rs && !rs->bof() && !rs->eof())
        txtCableDescripcion_->setPlainText(AccesoBD::Campo_Texto(rs, "grupo_descripcion_larga"));
    AccesoBD::Cerrar_Conexion(cn, rs);

    QString ruta = Ruta_Imagen(QStringLiteral("cab_") + codigo + QStringLiteral(".jpg"));
    // A cable without a picture of its own gets the common substitute image.
    if (codigo.isEmpty() || !General::Existe_Archivo(ruta)) ruta = Ruta_Imagen(QStringLiteral("cab_Error.jpg"));
    const QPixmap imagen(ruta);
    if (imagen.isNull()) {
        picCableImagen_->clear();
    } else {
        const QSize caja = picCableImagen_->contentsRect().size();
        // Pictures are only ever reduced, with their proportions kept: one twice as wide as the
        // box but no higher than it is halved in both directions. Smaller ones stay at their own
        // size, centred by the label.
        picCableImagen_->setPixmap(imagen.width() > caja.width() || imagen.height() > caja.height()
                                       ? imagen.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                       : imagen);
    }
    // A pixmap does not remember its file, so the path in use is kept on the label, even when the
    // image could not be loaded.
    picCableImagen_->setProperty("archivo", ruta);
}

// Asks only when a direct-current or single-phase supply meets more than two poles: CA2C with 3
// poles asks, with 2 it does not. Any answer but yes returns false, and No is the default. Without
// a current row the count is 0 and the result is true.
bool FrmBTPantalla14::Confirmar() {
    const QString& alimentacion = Calculos::BT().strAlimentacionBT;
    const int fila = mfgCables_->currentRow();
    const QTableWidgetItem* it = fila >= 0 ? mfgCables_->item(fila, ColFases) : nullptr;
    const int fases = it ? it->data(kRolValor).toInt() : 0;
    if ((alimentacion == QLatin1String("CC2C") || alimentacion == QLatin1String("CA2C")) && fases > 2) {
        const msg::Respuesta r = msg::Mostrar(
            QStringLiteral("Ha elegido utilizar un cable tripolar para corriente monofásica.") + u'\r' +
                QStringLiteral("En principio no tiene sentido usar cables tripolares para corriente monofásica "
                               "(aunque en teoría se podría hacer) y por lo tanto los resultados del Cálculo pueden no "
                               "ser los previstos.") +
                u'\r' + QStringLiteral("Continúa ?"),
            msg::Icono::Pregunta, QStringLiteral("Corvana >> Selección Cable"), msg::Botones::SiNo, msg::Respuesta::No);
        if (r != msg::Respuesta::Si) return false;
    }
    return true;
}

void FrmBTPantalla14::Tomar_Datos() {
    const int fila = mfgCables_->currentRow();
    // Without a current row the cable stored earlier stays as it was, in the shared data and in
    // the engine.
    if (fila < 0) return;
    auto& c = Calculos::BT();
    const QTableWidgetItem* it = mfgCables_->item(fila, ColDesignacion);
    c.strCableBT = it ? it->data(kRolValor).toString() : QString();
    if (_Cls_Calc* m = Motor()) m->put_Cable(c.strCableBT.toStdString());
    const QString cable = Celda(ColCable);
    // Only the first four letters of the family text are compared, in lower case, so the category
    // added at the end of the column cannot affect the result.
    c.bolPreensambladoBT = cable.left(4).toLower() == QLatin1String("pree");
    General::BT().strDescripcionCableBT = Celda(ColDesignacion) + QStringLiteral(" / ") + cable +
                                          QStringLiteral(" / ") + Celda(ColConductor) + QStringLiteral(" / ") +
                                          Celda(ColFases) + QStringLiteral(" fase(s)") + QStringLiteral(" / ") +
                                          Celda(ColTension) + QStringLiteral(" de tensión");
    const QTableWidgetItem* fases = mfgCables_->item(fila, ColFases);
    // A null pole count arrives here as 0.
    c.intFasesCableBT = static_cast<qint16>(fases ? fases->data(kRolValor).toInt() : 0);
}

std::vector<PantallaAsistente::Ruta> FrmBTPantalla14::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmBTPantalla16"), QStringLiteral("frmBTPantalla17"))};
}

QStringList FrmBTPantalla14::Anteriores() const {
    return {QStringLiteral("frmBTPantalla03"),
            QStringLiteral("frmBTPantalla04"),
            QStringLiteral("frmBTPantalla08"),
            QStringLiteral("frmBTPantalla11"),
            QStringLiteral("frmBTPantalla12"),
            QStringLiteral("frmBTPantalla13"),
            QStringLiteral("frmBTPantallaCondicionesUtilizacion")};
}
