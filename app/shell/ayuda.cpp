/*
 * Shows the general help page in one browser window, reached from Mostrar_Ayuda_General or through
 * the opener registered as "frmAyuda". The file is checked before a window exists, so a missing
 * page ends in a message and no window. FrmAyuda::Mostrar then creates or reuses the window and
 * loads the page. Link clicks come back to Abrir_Enlace, which keeps local files in the window and
 * hands other addresses to abrir::Abrir_Url.
 */
#include "ayuda.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "Mensajes.h"
#include "abrir.h"
#include "rutas.h"
#include "ventanas.h"

// QPointer turns null by itself when the closed window is deleted, so the next Mostrar builds a
// new one instead of using a dangling pointer.
QPointer<FrmAyuda> FrmAyuda::instancia_;

namespace {
// The registration happens as a side effect of initialising this constant; the lambda runs later,
// when the opener is called.
const bool registrado = ventanas::Registrar_Abridor(QStringLiteral("frmAyuda"), [] { Mostrar_Ayuda_General(); });
}  // namespace

QString Ruta_Ayuda_General() {
    return Ruta_Programa(QStringLiteral("Ayuda/") + kArchivoAyudaGeneral);
}

void Mostrar_Ayuda_General() {
    const QString ruta = Ruta_Ayuda_General();
    if (!QFileInfo(ruta).isFile()) {
        msg::Mostrar(QStringLiteral("No se encuentra el Archivo \"") + kArchivoAyudaGeneral +
                         QStringLiteral("\" de la ayuda general del Sistema."),
                     msg::Icono::Critico, QStringLiteral("Tarvix 2"), msg::Botones::Aceptar);
        return;
    }
    FrmAyuda::Mostrar(ruta);
}

FrmAyuda* FrmAyuda::Mostrar(const QString& pagina) {
    if (!instancia_) instancia_ = new FrmAyuda();
    // In a window already open, a different page joins the history, so cmdAtras leads back to the
    // one being read.
    instancia_->txtAyuda_->setSource(QUrl::fromLocalFile(pagina));
    instancia_->show();
    instancia_->raise();
    instancia_->activateWindow();
    return instancia_;
}

FrmAyuda* FrmAyuda::Instancia() {
    return instancia_;
}

FrmAyuda::FrmAyuda() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmAyuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ayuda general del Sistema - Tarvix 2.0"));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    auto* barra = new QHBoxLayout();
    auto boton = [this, barra](const char* nombre, const QString& texto) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    QToolButton* inicio = boton("cmdInicio", QStringLiteral("&Inicio"));
    QToolButton* atras = boton("cmdAtras", QStringLiteral("A&trás"));
    QToolButton* adelante = boton("cmdAdelante", QStringLiteral("A&delante"));
    barra->addStretch(1);
    QToolButton* cerrar = boton("cmdCerrar", QStringLiteral("&Cerrar"));
    raiz->addLayout(barra);

    txtAyuda_ = new QTextBrowser(this);
    txtAyuda_->setObjectName(QStringLiteral("txtAyuda"));
    // With openLinks on, the browser would also follow the link itself after emitting
    // anchorClicked, web addresses included.
    txtAyuda_->setOpenLinks(false);
    raiz->addWidget(txtAyuda_, 1);

    // The history is empty here; from now on the two availability signals switch these buttons.
    atras->setEnabled(false);
    adelante->setEnabled(false);
    connect(inicio, &QToolButton::clicked, txtAyuda_, &QTextBrowser::home);
    connect(atras, &QToolButton::clicked, txtAyuda_, &QTextBrowser::backward);
    connect(adelante, &QToolButton::clicked, txtAyuda_, &QTextBrowser::forward);
    connect(txtAyuda_, &QTextBrowser::backwardAvailable, atras, &QToolButton::setEnabled);
    connect(txtAyuda_, &QTextBrowser::forwardAvailable, adelante, &QToolButton::setEnabled);
    connect(cerrar, &QToolButton::clicked, this, &QWidget::close);
    connect(txtAyuda_, &QTextBrowser::anchorClicked, this, &FrmAyuda::Abrir_Enlace);

    resize(820, 640);
    if (QScreen* pantalla = screen()) {
        // Centred by hand on the free desktop area: with 1920 x 1040 available from (0, 0), a
        // window of 820 x 640 goes to (550, 200).
        QRect marco(QPoint(0, 0), size());
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
}

void FrmAyuda::Abrir_Enlace(const QUrl& url) {
    // A relative link takes its folder from the current page: "otra.html" seen from
    // Ayuda/Tarvix2.html becomes Ayuda/otra.html, with the file scheme that isLocalFile needs. An
    // absolute address passes unchanged.
    const QUrl destino = txtAyuda_->source().resolved(url);
    if (destino.isLocalFile()) {
        txtAyuda_->setSource(destino);
        return;
    }
    abrir::Abrir_Url(destino);
}
