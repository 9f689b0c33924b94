#include "frmprecioscables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "BaseCables.h"
#include "botonimagen.h"
#include "camposnumericos.h"
#include "grillaprecios.h"
#include "impresion.h"
#include "mdimoltrentarvix2.h"
#include "notices.h"
#include "preciosseccion.h"
#include "ventanas.h"
#include "vistas.h"

namespace {

constexpr double kTwipsPorPixel = 15.0;

const bool registrado =
    ventanas::Registrar_Abridor(QStringLiteral("frmPreciosCables"), [] { FrmPreciosCables::Mostrar(); });

}  // namespace

QPointer<FrmPreciosCables> FrmPreciosCables::instancia_;

FrmPreciosCables::FrmPreciosCables(QWidget* parent) : QWidget(parent) {
    (void)registrado;
    setObjectName(QStringLiteral("frmPreciosCables"));
    setWindowTitle(QStringLiteral("Corvana - Lista de precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    QWidget* banner = Franja_Titulo(QStringLiteral("Lista de precios"), QStringLiteral("Image1"), this);

    mfgPreciosCables_ = new QTableWidget(this);
    mfgPreciosCables_->setObjectName(QStringLiteral("mfgPreciosCables"));
    // Every change of the current row, by mouse or keyboard, chooses that row
    // for editing; so does a click on the current row.
    precios::Set_Up_Grid(mfgPreciosCables_, this, [this] { mfgPreciosCables_Click(); });
    mfgPreciosCables_->setMinimumSize(qRound(7635 / kTwipsPorPixel), qRound(4395 / kTwipsPorPixel));

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* Label2 = new QLabel(QStringLiteral("Precio por metro del cable"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1_ = new QLineEdit(Frame1);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMinimumWidth(qRound(855 / kTwipsPorPixel));
    Text1_->setMaximumWidth(qRound(1400 / kTwipsPorPixel));
    Label2->setBuddy(Text1_);
    precios::Set_Up_Price_Box(Text1_);
    imgActualizar_ = new BotonImagen(QStringLiteral("Actualizar"), QStringLiteral("btnActualizar.png"), Frame1);
    imgActualizar_->setObjectName(QStringLiteral("imgActualizar"));
    connect(imgActualizar_, &BotonImagen::clicked, this, &FrmPreciosCables::imgActualizar_Click);
    auto* marco = new QHBoxLayout(Frame1);
    marco->addWidget(Label2);
    marco->addWidget(Text1_);
    marco->addWidget(imgActualizar_);
    marco->addStretch(1);

    imgCerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    imgCerrar_->setObjectName(QStringLiteral("imgCerrar"));
    connect(imgCerrar_, &BotonImagen::clicked, this, &FrmPreciosCables::imgCerrar_Click);

    auto* contenido = new QVBoxLayout;
    contenido->addWidget(mfgPreciosCables_, 1);
    contenido->addWidget(Frame1);
    Lay_Out_Strip_Window(this, banner, contenido, 1, QStringLiteral("Image6"), {imgCerrar_});

    setMinimumWidth(qRound(7770 / kTwipsPorPixel));

    lineas_ =
        std::make_unique<precios::PriceLines>(mfgPreciosCables_, Text1_,
                                              precios::PriceLines::Profile{{0, 1500, 2250, 1500, 1500},
                                                                           QStringLiteral("No hay cables disponibles."),
                                                                           ColCable,
                                                                           /*failedFirstReadIsEmpty=*/false});

    // Form_Load.
    Cargar_Grilla_mfgPreciosCables();
    // A price written elsewhere (the wizards' steps) is shown at once, so
    // the list is as the catalogue is whenever the user comes back; only a
    // failure to read it is said.
    notices::Watch(this, notices::Change::Prices, [this] {
        if (!lineas_->Writing()) readAgain(false);
    });
}

FrmPreciosCables::~FrmPreciosCables() {
    campos::Soltar_Campos(this);
}

FrmPreciosCables* FrmPreciosCables::Instancia() {
    return instancia_.data();
}

FrmPreciosCables* FrmPreciosCables::Mostrar() {
    FrmPreciosCables* w = instancia_.data();
    if (!w) {
        // A catalogue that cannot be read is said once; the window does not open.
        if (cables::Avisar_Sin_Cables()) return nullptr;
        w = new FrmPreciosCables;
        if (w->lecturaFallida_) {
            delete w;
            return nullptr;
        }
        instancia_ = w;
    } else {
        w->readAgain(true);
    }
    Mostrar_Hija(w);
    return w;
}

void FrmPreciosCables::Cargar_Grilla_mfgPreciosCables() {
    Show_Read(lineas_->Fill(std::nullopt, true, nullptr));
}

void FrmPreciosCables::readAgain(bool avisarVacio) {
    QTableWidget* g = mfgPreciosCables_;
    const int desplazamiento = g->verticalScrollBar()->value();
    if (Show_Read(lineas_->Read_Again(std::nullopt, avisarVacio)) != precios::PriceLines::Read::Lines) return;
    // Scrolled as it was, with the line chosen (as the fill chose it) in view.
    views::Keep_Scroll(g, desplazamiento, [g] { return g->model()->index(g->currentRow(), ColCable); });
}

precios::PriceLines::Read FrmPreciosCables::Show_Read(precios::PriceLines::Read lectura) {
    lecturaFallida_ = lectura == precios::PriceLines::Read::Failed;
    // An empty list leaves no line to edit; the headings stay.
    if (lectura == precios::PriceLines::Read::Empty) mfgPreciosCables_->setRowCount(0);
    return lectura;
}

void FrmPreciosCables::mfgPreciosCables_Click() {
    lineas_->Choose();
}

void FrmPreciosCables::imgActualizar_Click() {
    // The grid shows the new price on every line of that cable and section
    // itself: the write's announcement is not read back here.
    lineas_->Write(/*todas=*/true, /*emptyBox=*/false);
}

void FrmPreciosCables::imgCerrar_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
