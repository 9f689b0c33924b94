/*
 * Shows the catalogues of a chosen category and opens the one the user selects. Mostrar creates
 * the window when none is open, then Form_Load fills the category box, fills the list for the
 * first category and centres the window. From then on a change of category refills the list
 * through cmbCategorias_Click. Accepting turns the category and the row number into a key for
 * Abrir_Catalogo, so the rows must keep the order in which catalogos::Textos_Lista returned them.
 * Sorting or filtering the list widget would open the wrong catalogue.
 */
#include "frmcatalogos.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "Mensajes.h"
#include "botonimagen.h"
#include "modcatalogos.h"
#include "rutas.h"
#include "ventanas.h"

// Goes back to null by itself when the window is destroyed, which is how Mostrar knows that it
// must build a new one.
QPointer<FrmCatalogos> FrmCatalogos::instancia_;

namespace {
// The constant exists for the call in its initialiser, which hands over the form name together
// with a lambda that shows the window.
const bool registrado = ventanas::Registrar_Abridor(QStringLiteral("frmCatalogos"), [] { FrmCatalogos::Mostrar(); });

QFrame* lineaSeparadora(QWidget* parent) {
    auto* linea = new QFrame(parent);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    return linea;
}
}  // namespace

// The pointer returned is good until the window closes, because closing deletes it; callers should
// ask Instancia again rather than keep it.
FrmCatalogos* FrmCatalogos::Mostrar() {
    if (!instancia_) {
        instancia_ = new FrmCatalogos();
        instancia_->Form_Load();
    }
    instancia_->show();
    instancia_->raise();
    instancia_->activateWindow();
    return instancia_;
}

FrmCatalogos* FrmCatalogos::Instancia() {
    return instancia_;
}

FrmCatalogos::FrmCatalogos() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmCatalogos"));
    // The window has no parent to own it, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(msg::kTitulo);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);
    raiz->setSpacing(6);
    // Holds the window at the layout's size hint: the user cannot resize it, and it follows the
    // size of the banner picture.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("picBanner"));
    const QPixmap imagenBanner = Imagen_Programa(QStringLiteral("BannerCatalogos.png"));
    // Without the banner picture the window still gets a heading, as plain text.
    if (!imagenBanner.isNull()) {
        banner->setPixmap(imagenBanner);
    } else {
        banner->setText(QStringLiteral("Catálogos"));
        banner->setMargin(8);
    }
    raiz->addWidget(banner);

    auto* cuerpo = new QVBoxLayout();
    cuerpo->setContentsMargins(10, 0, 10, 0);
    auto* marcoCategorias = new QGroupBox(QStringLiteral("Categorías"), this);
    marcoCategorias->setObjectName(QStringLiteral("fraCategorias"));
    auto* capaCategorias = new QVBoxLayout(marcoCategorias);
    cmbCategorias_ = new QComboBox(marcoCategorias);
    cmbCategorias_->setObjectName(QStringLiteral("cmbCategorias"));
    cmbCategorias_->setEditable(false);
    capaCategorias->addWidget(cmbCategorias_);
    cuerpo->addWidget(marcoCategorias);

    auto* marcoCatalogos = new QGroupBox(QStringLiteral("Catálogos"), this);
    marcoCatalogos->setObjectName(QStringLiteral("fraCatalogos"));
    auto* capaCatalogos = new QVBoxLayout(marcoCatalogos);
    lstCatalogos_ = new QListWidget(marcoCatalogos);
    lstCatalogos_->setObjectName(QStringLiteral("lstCatalogos"));
    lstCatalogos_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCatalogos_->setMinimumSize(330, 150);
    capaCatalogos->addWidget(lstCatalogos_);
    cuerpo->addWidget(marcoCatalogos);
    raiz->addLayout(cuerpo);

    auto* pie = new QVBoxLayout();
    pie->setContentsMargins(10, 0, 10, 0);
    pie->setSpacing(2);
    pie->addWidget(lineaSeparadora(this));
    pie->addWidget(lineaSeparadora(this));
    auto* fila = new QHBoxLayout();
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(Imagen_Programa(QStringLiteral("Logo.png")));
    fila->addWidget(logo);
    fila->addStretch(1);
    imgAceptar_ = new BotonImagen(QStringLiteral("Aceptar"), QStringLiteral("btnAceptar.png"), this);
    imgAceptar_->setObjectName(QStringLiteral("imgAceptar"));
    imgCancelar_ = new BotonImagen(QStringLiteral("Cancelar"), QStringLiteral("btnCancelar.png"), this);
    imgCancelar_->setObjectName(QStringLiteral("imgCancelar"));
    // Tab stops after the list, marked while they have the focus; Space or
    // Return presses the one that has it.
    for (BotonImagen* boton : {imgAceptar_, imgCancelar_}) {
        // With TabFocus a mouse click on a button does not take the focus away from the list.
        boton->setFocusPolicy(Qt::TabFocus);
        fila->addWidget(boton);
    }
    pie->addLayout(fila);
    raiz->addLayout(pie);

    connect(imgAceptar_, &QAbstractButton::clicked, this, &FrmCatalogos::imgAceptar_Click);
    connect(imgCancelar_, &QAbstractButton::clicked, this, &FrmCatalogos::imgCancelar_Click);
}

void FrmCatalogos::Form_Load() {
    cmbCategorias_->setVisible(false);
    cmbCategorias_->addItems(catalogos::Categorias());
    cmbCategorias_->setCurrentIndex(0);
    cmbCategorias_->setVisible(true);
    // The signal is connected after this call, so the first fill is made by hand. Connected
    // earlier, addItems would already trigger a fill when the box moves from no entry to its first
    // one, and the list would be filled twice.
    cmbCategorias_Click();
    connect(cmbCategorias_, &QComboBox::currentIndexChanged, this, &FrmCatalogos::cmbCategorias_Click);

    // The size must be final before the window is centred with it. For example, a 400 x 300 window
    // in a free area of 1920 x 1040 at (0, 0) has its centre moved to (959, 519) and its corner to
    // (760, 370).
    adjustSize();
    if (QScreen* pantalla = screen()) {
        QRect zona = pantalla->availableGeometry();
        QRect marco(QPoint(0, 0), size());
        marco.moveCenter(zona.center());
        move(marco.topLeft());
    }
}

void FrmCatalogos::cmbCategorias_Click() {
    lstCatalogos_->setVisible(false);
    lstCatalogos_->clear();
    lstCatalogos_->addItems(catalogos::Textos_Lista(cmbCategorias_->currentText()));
    // A new category starts with no row selected, so accepting straight away asks for a choice
    // instead of opening a catalogue the user did not pick.
    lstCatalogos_->clearSelection();
    lstCatalogos_->setCurrentRow(-1);
    lstCatalogos_->setVisible(true);
}

void FrmCatalogos::imgAceptar_Click() {
    const QList<QListWidgetItem*> elegidos = lstCatalogos_->selectedItems();
    // A row with no text counts as no choice.
    if (elegidos.isEmpty() || elegidos.first()->text().isEmpty()) {
        msg::Mostrar(QStringLiteral("Seleccione el catálogo que desea abrir."), msg::Icono::Critico, msg::kTitulo,
                     msg::Botones::Aceptar);
        return;
    }
    // The catalogue is identified by its position in the list, not by its text, so two rows with
    // the same text remain distinct. An empty key opens nothing and shows no message; in both
    // cases the window stays open.
    const QString clave =
        catalogos::Clave(cmbCategorias_->currentText().trimmed(), lstCatalogos_->row(elegidos.first()));
    if (!clave.isEmpty()) Abrir_Catalogo(clave);
}

void FrmCatalogos::keyPressEvent(QKeyEvent* e) {
    // The keys the category and the list leave unused come here: Return and
    // Enter (also the keypad's) accept, Escape cancels.
    const Qt::KeyboardModifiers otras = e->modifiers() & ~Qt::KeypadModifier;
    // Keypad Enter carries KeypadModifier, which is masked out above so that it counts as
    // unmodified. Auto-repeat is ignored so that holding Return down does not accept again and
    // again. Combinations such as Shift+Return go on to the base class.
    if (otras == Qt::NoModifier && !e->isAutoRepeat()) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            imgAceptar_Click();
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            e->accept();
            imgCancelar_Click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void FrmCatalogos::imgCancelar_Click() {
    close();
}
