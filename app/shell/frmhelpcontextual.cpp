/*
 * Shows a title, a help text and an optional picture in a modal dialog of fixed width. The
 * constructor builds the empty frame, and Cargar fills it and fits the height to the content.
 * Separately, the dialog takes over one pending override cursor from its opener:
 * Marcar_Puntero_Pendiente notes it, and the first showing or activation afterwards releases it
 * through Restaurar_Puntero.
 */
#include "frmhelpcontextual.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Mensajes.h"
#include "botonimagen.h"
#include "rutas.h"

namespace {
// Design width of the window; the height grows with the text.
constexpr int kAncho = 512;
constexpr QPoint kPosicion(105, 188);

QFrame* lineaSeparadora(QWidget* parent) {
    auto* linea = new QFrame(parent);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    return linea;
}
}  // namespace

FrmHelpContextual::FrmHelpContextual(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmHelpContextual"));
    setWindowTitle(msg::kTitulo);
    setModal(true);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    FramFrm_ = new QGroupBox(this);
    FramFrm_->setObjectName(QStringLiteral("FramFrm"));
    QFont negrita = FramFrm_->font();
    negrita.setBold(true);
    FramFrm_->setFont(negrita);
    QPalette rojo = FramFrm_->palette();
    rojo.setColor(QPalette::WindowText, QColor(192, 0, 0));
    FramFrm_->setPalette(rojo);

    auto* capaMarco = new QVBoxLayout(FramFrm_);
    LblHelp_ = new QLabel(FramFrm_);
    LblHelp_->setObjectName(QStringLiteral("LblHelp"));
    // Text containing "<" or "&" is shown literally instead of being taken for markup.
    LblHelp_->setTextFormat(Qt::PlainText);
    // Word wrap makes the label's height depend on its width, which Cargar relies on when it works
    // out the window's height.
    LblHelp_->setWordWrap(true);
    LblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette azul = LblHelp_->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
    LblHelp_->setPalette(azul);
    LblHelp_->setFont(negrita);
    capaMarco->addWidget(LblHelp_);

    ImgHelp_ = new QLabel(FramFrm_);
    ImgHelp_->setObjectName(QStringLiteral("ImgHelp"));
    ImgHelp_->setAlignment(Qt::AlignCenter);
    // Hidden, the label takes no room in the layout until Cargar has a picture for it.
    ImgHelp_->setVisible(false);
    capaMarco->addWidget(ImgHelp_, 0, Qt::AlignHCenter);
    capaMarco->addStretch(1);
    raiz->addWidget(FramFrm_, 1);

    raiz->addWidget(lineaSeparadora(this));
    raiz->addWidget(lineaSeparadora(this));
    auto* fila = new QHBoxLayout();
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(Imagen_Programa(QStringLiteral("Logo.png")));
    fila->addWidget(logo);
    fila->addStretch(1);
    ImgCerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    ImgCerrar_->setObjectName(QStringLiteral("ImgCerrar"));
    fila->addWidget(ImgCerrar_);
    raiz->addLayout(fila);

    connect(ImgCerrar_, &QAbstractButton::clicked, this, &FrmHelpContextual::ImgCerrar_Click);

    setFixedWidth(kAncho);
    setMinimumHeight(233);
    // For a top-level window these are screen coordinates, so the position does not depend on the
    // parent.
    move(kPosicion);
}

void FrmHelpContextual::Cargar(const QString& strTitulo, std::int16_t intImagen, const QString& strTexto) {
    FramFrm_->setTitle(strTitulo);
    LblHelp_->setText(msg::NormalizarSaltos(strTexto));
    LblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPixmap imagen;
    // An intImagen of 5 loads "Help5.bmp"; with -1 the pixmap stays null. A null pixmap also
    // clears the picture of an earlier call, so Cargar can be called again on the same window.
    if (intImagen != -1) imagen = Imagen_Programa(QStringLiteral("Help%1.bmp").arg(intImagen));
    ImgHelp_->setPixmap(imagen);
    ImgHelp_->setVisible(!imagen.isNull());
    // Fixed width, height as the wrapped text and the picture need.
    layout()->activate();
    // The height is measured at the fixed width, after the layout has taken in the new text and
    // picture. The minimum of 233 still holds: content needing 180 gives 233, and content needing
    // 400 gives 400.
    const int alto = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kAncho) : sizeHint().height();
    resize(kAncho, qMax(minimumHeight(), alto));
}

void FrmHelpContextual::Marcar_Puntero_Pendiente() {
    punteroPendiente_ = true;
}

// Qt keeps override cursors on a stack, so each one set must be restored once. Clearing the flag
// makes later calls do nothing; a second restore could remove a cursor set by other code.
void FrmHelpContextual::Restaurar_Puntero() {
    if (!punteroPendiente_) return;
    punteroPendiente_ = false;
    QApplication::restoreOverrideCursor();
}

// Ends the dialog with the Accepted result.
void FrmHelpContextual::ImgCerrar_Click() {
    accept();
}

void FrmHelpContextual::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Restaurar_Puntero();
}

void FrmHelpContextual::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // ActivationChange is sent both on gaining and on losing activation, so the window's state is
    // checked as well. If showEvent has already given the pointer back, this does nothing.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Restaurar_Puntero();
}
