#include "frmprecioscables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AccesoBD.h"
#include "BaseCables.h"
#include "Mensajes.h"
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

// Widths of the grid's columns in twips (column 0 is hidden).
constexpr int kAnchos[5] = {0, 1500, 2250, 1500, 1500};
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

    auto* pie = new QHBoxLayout;
    pie->addWidget(Franja_Logo(QStringLiteral("Image6"), this));
    pie->addStretch(1);
    pie->addWidget(imgCerrar_);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(4, 4, 4, 4);
    cuerpo->addWidget(mfgPreciosCables_, 1);
    cuerpo->addWidget(Frame1);
    cuerpo->addWidget(Separador(this));
    cuerpo->addLayout(pie);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(banner);
    raiz->addLayout(cuerpo, 1);

    setMinimumWidth(qRound(7770 / kTwipsPorPixel));

    // Form_Load.
    Cargar_Grilla_mfgPreciosCables();
    // A price written elsewhere (the wizards' steps) is shown at once, so
    // the list is as the catalogue is whenever the user comes back; only a
    // failure to read it is said.
    notices::Watch(this, notices::Change::Prices, [this] {
        if (!escribiendo_) readAgain(false);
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

void FrmPreciosCables::Formatear_Grilla_mfgPreciosCables() {
    precios::Format_Grid(mfgPreciosCables_, kAnchos);
}

void FrmPreciosCables::Cargar_Grilla_mfgPreciosCables() {
    fillGrid(true, nullptr);
}

void FrmPreciosCables::fillGrid(bool avisarVacio, const precios::KeptChoice* conservar) {
    QTableWidget* g = mfgPreciosCables_;
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(
        cn, rs,
        QStringLiteral("SELECT DISTINCT cab.cable_id, cg.grupo_descripcion, ca.idseccion, ca.prxm ") +
            QStringLiteral("FROM cables cab, cable_grupos cg, corrientes_admisibles_new ca ") +
            QStringLiteral("WHERE cab.cable_id = ca.idcable ") + QStringLiteral("AND cab.grupo_id = cg.grupo_id ") +
            QStringLiteral("ORDER BY cab.cable_id, cg.grupo_descripcion, ca.idseccion, ca.prxm;"));
    g->setUpdatesEnabled(false);
    // A read that failed has been said by the access procedures: no other
    // word, and the lines shown stay.
    lecturaFallida_ = !rs || !rs->isOpen();
    if (!lecturaFallida_ && (rs->bof() || rs->eof())) {
        if (avisarVacio)
            msg::Mostrar(QStringLiteral("No hay cables disponibles."), msg::Icono::Critico, msg::kTituloAplicacion,
                         msg::Botones::Aceptar);
        // A list read again that is empty now leaves no line to edit.
        g->setRowCount(0);
        cable_.clear();
        seccionTexto_.clear();
        seccion_ = QVariant();
        precioElegido_.clear();
        Text1_->clear();
    } else if (!lecturaFallida_) {
        const QSignalBlocker bloqueo(g);
        Formatear_Grilla_mfgPreciosCables();
        precios::Load_Lines(g, *rs);
        // The line kept, or the first line, chosen whole.
        const int fila = precios::Line_To_Choose(g, conservar);
        g->setCurrentCell(fila, ColCable);
        g->selectRow(fila);
        mfgPreciosCables_Click();
    }
    g->setUpdatesEnabled(true);
    AccesoBD::Cerrar_Conexion(cn, rs);
}

void FrmPreciosCables::readAgain(bool avisarVacio) {
    QTableWidget* g = mfgPreciosCables_;
    const precios::KeptChoice elegida = precios::Keep_Choice(g, cable_, seccion_, Text1_, precioElegido_);
    const int desplazamiento = g->verticalScrollBar()->value();
    fillGrid(avisarVacio, &elegida);
    if (lecturaFallida_ || g->rowCount() == 0) return;
    precios::Restore_Typed_Price(elegida, cable_, seccion_, Text1_, precioElegido_);
    // Scrolled as it was, with the line chosen (as the fill chose it) in view.
    vistas::Keep_Scroll(g, desplazamiento, [g] { return g->model()->index(g->currentRow(), ColCable); });
}

void FrmPreciosCables::mfgPreciosCables_Click() {
    precios::Fila f;
    if (!precios::Current_Line(mfgPreciosCables_, f)) return;
    seccionTexto_ = f.seccionTexto;
    seccion_ = f.seccion;
    cable_ = f.cable;
    Text1_->setText(f.precioTexto);
    precioElegido_ = f.precioTexto;
}

void FrmPreciosCables::imgActualizar_Click() {
    // The grid shows the new price on every line of that cable and section
    // itself: the write's announcement is not read back here.
    escribiendo_ = true;
    const bool escrito = precios::Update_Price(mfgPreciosCables_, Text1_->text(), cable_, seccion_, /*todas=*/true);
    escribiendo_ = false;
    if (escrito) precioElegido_ = Text1_->text();
}

void FrmPreciosCables::imgCerrar_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
