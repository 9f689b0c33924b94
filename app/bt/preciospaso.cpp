#include "preciospaso.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "Calculos.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "grillaprecios.h"
#include "preciosseccion.h"

namespace {

const QString kNombreBT = QStringLiteral("frmBTPantallaPreciosCables");

const bool registrada = asistente::Registrar_Pantalla(kNombreBT, [] { return new FrmBTPantallaPreciosCables; });

constexpr double kTwipsPorPixel = 15.0;

}  // namespace

PantallaPreciosPaso::PantallaPreciosPaso(Ficha ficha, Perfil perfil)
    : PantallaAsistente(std::move(ficha)), perfil_(std::move(perfil)) {
    (void)registrada;
    QWidget* c = Contenido();

    mfgPreciosCables_ = new QTableWidget(c);
    mfgPreciosCables_->setObjectName(QStringLiteral("mfgPreciosCables"));
    precios::Set_Up_Grid(mfgPreciosCables_, this, [this] { mfgPreciosCables_Click(); });
    mfgPreciosCables_->setMinimumHeight(qRound(4395 / kTwipsPorPixel));
    Disposicion()->addWidget(mfgPreciosCables_, 1);

    Frame1_ = new QGroupBox(c);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* h = new QHBoxLayout(Frame1_);
    etiqueta_ = new QLabel(QStringLiteral("Precio por metro del cable"), Frame1_);
    etiqueta_->setObjectName(perfil_.etiquetaPrecio);
    Text1_ = new QLineEdit(Frame1_);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMinimumWidth(qRound(855 / kTwipsPorPixel));
    Text1_->setMaximumWidth(qRound(1200 / kTwipsPorPixel));
    precios::Set_Up_Price_Box(Text1_);
    etiqueta_->setBuddy(Text1_);
    imgActualizar_ = new BotonImagen(QStringLiteral("ACTUALIZAR"), QStringLiteral("btnActualizar.png"), Frame1_);
    imgActualizar_->setObjectName(QStringLiteral("imgActualizar"));
    connect(imgActualizar_, &BotonImagen::clicked, this, &PantallaPreciosPaso::imgActualizar_Click);
    lblMensaje_ = new QLabel(QStringLiteral("Procesando... Aguarde por favor..."), Frame1_);
    lblMensaje_->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje_->setAlignment(Qt::AlignCenter);
    QFont negrita = lblMensaje_->font();
    negrita.setBold(true);
    lblMensaje_->setFont(negrita);
    lblMensaje_->setVisible(false);
    h->addWidget(etiqueta_);
    h->addWidget(Text1_);
    h->addSpacing(6);
    h->addWidget(imgActualizar_);
    h->addWidget(lblMensaje_, 1);
    h->addStretch(1);
    Disposicion()->addWidget(Frame1_);

    Follow(notices::Change::Prices, [this] {
        if (!escribiendo_) readAgain();
    });
}

void PantallaPreciosPaso::Preparar() {
    Cargar_Grilla_mfgPreciosCables();
}

void PantallaPreciosPaso::Formatear_Grilla_mfgPreciosCables() {
    precios::Format_Grid(mfgPreciosCables_, {0, 1822, perfil_.anchoGrupo, 1822, 1822});
}

void PantallaPreciosPaso::Cargar_Grilla_mfgPreciosCables() {
    fillGrid(true, nullptr);
}

void PantallaPreciosPaso::fillGrid(bool avisarVacio, const precios::KeptChoice* conservar) {
    QTableWidget* g = mfgPreciosCables_;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT cab.Cable_Id, cg.grupo_descripcion, ca.IdSeccion, ca.PrXM ") +
            QStringLiteral("FROM CABLES cab, CABLE_GRUPOS cg, CORRIENTES_ADMISIBLES_NEW ca ") +
            QStringLiteral("WHERE cab.Cable_Id = ca.IdCable ") + QStringLiteral("AND cab.Grupo_Id = cg.Grupo_Id ") +
            QStringLiteral("AND cab.Cable_Id = ? ") +
            QStringLiteral("ORDER BY cab.Cable_Id, cg.grupo_descripcion, ca.IdSeccion, ca.PrXM;"),
        {AccesoBD::Valor(Cable())});
    // Read again, a read that failed (its error already shown) leaves the
    // lines shown.
    if (conservar && (!rs || !rs->isOpen())) {
        AccesoBD::Cerrar_Conexion(cn, rs);
        return;
    }
    g->setUpdatesEnabled(false);
    cable_.clear();
    seccion_ = QVariant();
    // A query that could not run (its error already shown) counts as an
    // empty list.
    if (!rs || rs->eof()) {
        if (avisarVacio)
            msg::Mostrar(QStringLiteral("No hay cables disponibles para la combinacion seleccionada."),
                         msg::Icono::Critico, msg::kTituloAplicacion, msg::Botones::Aceptar);
        // A list read again that is empty now leaves no line to edit.
        g->clear();
        g->setRowCount(0);
        g->setColumnCount(0);
        etiqueta_->setEnabled(false);
        Deshabilitar_Texto(Text1_, /*vaciar=*/true);
        imgActualizar_->setEnabled(false);
        Frame1_->setEnabled(false);
    } else {
        const QSignalBlocker bloqueo(g);
        Formatear_Grilla_mfgPreciosCables();
        precios::Load_Lines(g, *rs);
        g->setCurrentCell(precios::Line_To_Choose(g, conservar), precios::ColVacia,
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    g->setUpdatesEnabled(true);
    if (g->rowCount() > 0) mfgPreciosCables_Click();
    AccesoBD::Cerrar_Conexion(cn, rs);
}

void PantallaPreciosPaso::readAgain() {
    const precios::KeptChoice elegida =
        precios::Keep_Choice(mfgPreciosCables_, cable_, seccion_, Text1_, precioElegido_);
    fillGrid(false, &elegida);
    if (mfgPreciosCables_->rowCount() > 0)
        precios::Restore_Typed_Price(elegida, cable_, seccion_, Text1_, precioElegido_);
}

void PantallaPreciosPaso::mfgPreciosCables_Click() {
    precios::Fila f;
    if (!precios::Current_Line(mfgPreciosCables_, f)) return;
    cable_ = f.cable;
    seccion_ = f.seccion;
    Text1_->setText(f.precioTexto);
    precioElegido_ = f.precioTexto;
}

void PantallaPreciosPaso::imgActualizar_Click() {
    if (!imgActualizar_->isEnabled()) return;
    // The grid shows the new price on the current line itself: the write's
    // announcement is not read back here.
    escribiendo_ = true;
    const bool escrito = precios::Update_Price(mfgPreciosCables_, Text1_->text(), cable_, seccion_, /*todas=*/false);
    escribiendo_ = false;
    if (escrito) {
        if (perfil_.vaciarTrasActualizar) Text1_->clear();
        precioElegido_ = Text1_->text();
        return;
    }
    // Refused for want of a price: the price box is mended.
    double precio = 0;
    if (!precios::Read_Price(Text1_->text(), precio)) Enfocar_Rechazado(Text1_);
}

void PantallaPreciosPaso::imgAnterior_Click() {
    const QString destino = strfrmAnterior();
    if (Anteriores().contains(destino) && asistente::Existe_Pantalla(destino)) {
        if (perfil_.avisoAlVolver) {
            etiqueta_->setVisible(false);
            Text1_->setVisible(false);
            imgActualizar_->setVisible(false);
            lblMensaje_->setVisible(true);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        if (perfil_.anterioresQueCalculan.contains(destino)) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    PantallaAsistente::imgAnterior_Click();
}

// --- low voltage ---------------------------------------------------------------------

FrmBTPantallaPreciosCables::FrmBTPantallaPreciosCables()
    : PantallaPreciosPaso(
          {kNombreBT, Nivel::BT, Tipo::Paso, QStringLiteral("Precios de cables")},
          {QStringLiteral("Label1"),
           1822,
           false,
           true,
           {QStringLiteral("frmBTPantalla25"), QStringLiteral("frmBTPantallaResultadoCalculoMecanico")}}) {}

QString FrmBTPantallaPreciosCables::Cable() const {
    return Calculos::BT().strCableBT;
}

std::vector<PantallaAsistente::Ruta> FrmBTPantallaPreciosCables::Rutas_Siguientes() const {
    return {Hacia(QStringLiteral("frmBTPantalla26"), QStringLiteral("frmBTPantalla27"))};
}

QStringList FrmBTPantallaPreciosCables::Anteriores() const {
    return {QStringLiteral("frmBTPantalla23"), QStringLiteral("frmBTPantalla25"),
            QStringLiteral("frmBTPantallaResultadoCalculoMecanico")};
}
