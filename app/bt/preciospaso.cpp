/*
 * Builds the cable prices step and passes its work to one PriceLines object, which is given the
 * price grid and the price box. Preparar fills the grid, a click on a row chooses the line to
 * edit, and ACTUALIZAR writes the typed price for it. A price change announced from elsewhere
 * reads the list again. Both kinds of read end in Show_Read, which closes the step for editing
 * when there are no lines. Anterior is overridden to show a waiting message or an hourglass before
 * the base class changes screen.
 */
#include "preciospaso.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Calculos.h"
#include "botonimagen.h"
#include "grillaprecios.h"
#include "preciosseccion.h"

namespace {

const QString kNombreBT = QStringLiteral("frmBTPantallaPreciosCables");

// Runs during static initialisation, so kNombreBT has to stay defined above it: within one source
// file, initialisation follows the order of definition.
const bool registrada = asistente::Registrar_Pantalla(kNombreBT, [] { return new FrmBTPantallaPreciosCables; });

// Sizes are given in twips, 1440 to the inch; at 96 pixels per inch that makes 15 to the pixel.
// The grid's minimum height of 4395 twips becomes 293 pixels.
constexpr double kTwipsPorPixel = 15.0;

}  // namespace

PantallaPreciosPaso::PantallaPreciosPaso(Ficha ficha, Perfil perfil)
    : PantallaAsistente(std::move(ficha)), perfil_(std::move(perfil)) {
    (void)registrada;
    QWidget* c = Contenido();

    mfgPreciosCables_ = new QTableWidget(c);
    mfgPreciosCables_->setObjectName(QStringLiteral("mfgPreciosCables"));
    // The callback reaches lineas_, which is only created at the end of this constructor. Nothing
    // before that point may add or select a row.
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
    // 855 and 1200 twips keep the box between 57 and 80 pixels wide.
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

    // Created after the grid and the price box because it takes both pointers. Only the third of
    // the five column widths changes with the level.
    lineas_ = std::make_unique<precios::PriceLines>(
        mfgPreciosCables_, Text1_,
        precios::PriceLines::Profile{{0, 1822, perfil_.anchoGrupo, 1822, 1822},
                                     QStringLiteral("No hay cables disponibles para la combinacion seleccionada."),
                                     precios::ColVacia,
                                     /*failedFirstReadIsEmpty=*/true});
    Follow(notices::Change::Prices, [this] {
        if (!lineas_->Writing()) readAgain();
    });
}

void PantallaPreciosPaso::Preparar() {
    Cargar_Grilla_mfgPreciosCables();
}

// Cable() is pure virtual here, so this cannot be called from the constructor; Preparar calls it
// once the level's object is complete.
void PantallaPreciosPaso::Cargar_Grilla_mfgPreciosCables() {
    Show_Read(lineas_->Fill(Cable(), true, nullptr));
}

void PantallaPreciosPaso::readAgain() {
    Show_Read(lineas_->Read_Again(Cable(), false));
}

void PantallaPreciosPaso::Show_Read(precios::PriceLines::Read lectura) {
    // Any other result leaves the widgets as they are, including a later read that failed with
    // lines already shown.
    if (lectura != precios::PriceLines::Read::Empty) return;
    // No line to edit: the grid and the price frame are emptied and disabled.
    mfgPreciosCables_->clear();
    mfgPreciosCables_->setRowCount(0);
    mfgPreciosCables_->setColumnCount(0);
    etiqueta_->setEnabled(false);
    Deshabilitar_Texto(Text1_, /*vaciar=*/true);
    imgActualizar_->setEnabled(false);
    // Disabling the frame greys whatever it holds, but the controls above are also disabled one by
    // one: Qt would otherwise enable them again together with the frame.
    Frame1_->setEnabled(false);
}

void PantallaPreciosPaso::mfgPreciosCables_Click() {
    lineas_->Choose();
}

void PantallaPreciosPaso::imgActualizar_Click() {
    // The method is public and can be called without a click. The test also fails when only the
    // surrounding frame is disabled.
    if (!imgActualizar_->isEnabled()) return;
    // The grid shows the new price on the current line itself: the write's
    // announcement is not read back here.
    if (lineas_->Write(/*todas=*/false, perfil_.vaciarTrasActualizar)) return;
    // Refused for want of a price: the price box is mended.
    double precio = 0;
    // Write can return false for more than one cause, so the text is read again: focus goes back
    // to the box only if it holds no valid price. The value read into precio is not used.
    if (!precios::Read_Price(Text1_->text(), precio)) Enfocar_Rechazado(Text1_);
}

void PantallaPreciosPaso::imgAnterior_Click() {
    const QString destino = strfrmAnterior();
    // The waiting signs are prepared only for a destination that the level lists and that is
    // registered. Otherwise the base class handles the button alone, with this screen unchanged.
    if (Anteriores().contains(destino) && asistente::Existe_Pantalla(destino)) {
        if (perfil_.avisoAlVolver) {
            etiqueta_->setVisible(false);
            Text1_->setVisible(false);
            imgActualizar_->setVisible(false);
            lblMensaje_->setVisible(true);
            // Paints the message now, because loading the previous screen may keep the event loop
            // from running. User input is held back so that a second click cannot start another
            // change of screen meanwhile.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        // Qt stacks override cursors and this class never restores the one it sets. A screen may
        // be listed here only if its load restores the cursor, or the hourglass would stay.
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

// All three show the waiting message, since the profile sets avisoAlVolver, but frmBTPantalla23 is
// not in the profile's list of calculating screens and so gets no hourglass.
QStringList FrmBTPantallaPreciosCables::Anteriores() const {
    return {QStringLiteral("frmBTPantalla23"), QStringLiteral("frmBTPantalla25"),
            QStringLiteral("frmBTPantallaResultadoCalculoMecanico")};
}
