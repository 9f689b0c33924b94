#include "frmsplash.h"

#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "Mensajes.h"
#include "abrir.h"
#include "frmcatalogos.h"
#include "mdimoltrentarvix2.h"
#include "rutas.h"

namespace {

// Design size of the animation area (7335 x 4575 twips).
constexpr QSize kAnimacion(489, 305);
const QColor kRojo(192, 0, 0);

struct InstanciaUnica {
    QString ruta = QDir(QDir::tempPath()).filePath(QStringLiteral("MoltrenTarvix2-%1.lock").arg(getuid()));
    std::unique_ptr<QLockFile> bloqueo;
};

InstanciaUnica& instancia() {
    static InstanciaUnica i;
    return i;
}

// "https://www.example.com/" is shown as "www.example.com".
QString textoDireccion(const QString& direccion) {
    const QUrl url = QUrl::fromUserInput(direccion);
    QString texto = url.isValid() ? url.toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash) : direccion;
    while (texto.startsWith(QLatin1Char('/'))) texto.remove(0, 1);
    while (texto.endsWith(QLatin1Char('/'))) texto.chop(1);
    return texto;
}

// Boxes of the start-up window: a box shown while the start-up window is up
// and that belongs to no window of its own (the window system may leave the
// frameless start-up window inactive, and a box takes the active window as
// its owner) is made the start-up window's, so that it stands over it and
// not where the window system puts a window of its own.
class CajasDelInicio : public QObject {
public:
    explicit CajasDelInicio(QWidget* inicio) : QObject(inicio), inicio_(inicio) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // The show event comes before the box is put on the screen and before
        // it places itself over its owner.
        if (evento->type() != QEvent::Show || !inicio_->isVisible()) return false;
        auto* caja = qobject_cast<QDialog*>(objeto);
        if (!caja || !caja->isWindow() || caja->parentWidget()) return false;
        QWindow* ventana = caja->windowHandle();
        if (ventana && !ventana->transientParent() && inicio_->windowHandle())
            ventana->setTransientParent(inicio_->windowHandle());
        return false;
    }

private:
    QWidget* inicio_;
};

// A choice of the start-up window ("Tarvix 2.0", "Catálogos", "Salir"): a
// label that Tab reaches (a click leaves the focus where it was), marked
// with a dotted frame in its own colour while it has the focus, as the
// program's buttons mark theirs. The window chooses it on a click, Return,
// Enter or Space.
class Eleccion : public QLabel {
public:
    Eleccion(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
        setFocusPolicy(Qt::TabFocus);
        setMargin(2);  // room for the mark round the text
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QLabel::paintEvent(evento);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Return, Enter (also the keypad's) and Space, without other modifiers.
bool esEleccion(const QKeyEvent* tecla) {
    const Qt::KeyboardModifiers otras = tecla->modifiers() & ~Qt::KeypadModifier;
    const int k = tecla->key();
    return otras == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space);
}

}  // namespace

bool Tomar_Instancia_Unica() {
    InstanciaUnica& i = instancia();
    if (i.bloqueo && i.bloqueo->isLocked()) return true;
    i.bloqueo = std::make_unique<QLockFile>(i.ruta);
    i.bloqueo->setStaleLockTime(0);
    if (i.bloqueo->tryLock(0)) return true;
    // A lock left by a process that no longer runs is removed and taken.
    if (i.bloqueo->error() == QLockFile::LockFailedError && i.bloqueo->removeStaleLockFile() && i.bloqueo->tryLock(0))
        return true;
    i.bloqueo.reset();
    return false;
}

void Liberar_Instancia_Unica() {
    instancia().bloqueo.reset();
}

QString Archivo_Instancia_Unica() {
    return instancia().ruta;
}

void Establecer_Archivo_Instancia_Unica(const QString& ruta) {
    Liberar_Instancia_Unica();
    instancia().ruta = ruta;
}

MdiMoltrenTarvix2* Mostrar_Principal() {
    MdiMoltrenTarvix2* mdi = MdiPrincipal();
    if (!mdi) mdi = new MdiMoltrenTarvix2();
    // Without a window manager "maximised" means nothing: take the screen.
    if (QScreen* pantalla = mdi->screen()) mdi->setGeometry(pantalla->availableGeometry());
    mdi->showMaximized();
    mdi->raise();
    mdi->activateWindow();
    return mdi;
}

FrmSplash::FrmSplash() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The program's window while it is up: closing a box over it does not
    // end the program (a tool window alone would not keep it running).
    setAttribute(Qt::WA_QuitOnClose);
    qApp->installEventFilter(new CajasDelInicio(this));
    setWindowTitle(msg::kTitulo);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("fraBorde"));
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(1);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSizeConstraint(QLayout::SetFixedSize);
    exterior->addWidget(marco);

    auto* raiz = new QVBoxLayout(marco);
    raiz->setContentsMargins(1, 1, 1, 4);
    raiz->setSpacing(2);
    Flash_ = new QLabel(marco);
    Flash_->setObjectName(QStringLiteral("Flash"));
    Flash_->setFixedSize(kAnimacion);
    Flash_->setAlignment(Qt::AlignCenter);
    raiz->addWidget(Flash_);

    auto* fila = new QHBoxLayout();
    fila->setContentsMargins(4, 0, 6, 0);
    fila->setSpacing(14);
    fila->addWidget(Etiqueta("Label1", textoDireccion(abrir::Direccion_Web_Fabricante()), true));
    fila->addStretch(1);
    QLabel* edicion = Etiqueta("LblEdicion", QStringLiteral("Edición 2008"), false);
    edicion->setAlignment(Qt::AlignCenter);
    fila->addWidget(edicion);
    fila->addStretch(1);
    // The three choices, in this order for Tab; the program's own has the
    // focus when the window comes up.
    QLabel* tarvix = Etiqueta("lblTarvix", QStringLiteral("Tarvix 2.0"), true, true);
    fila->addWidget(tarvix);
    fila->addWidget(Etiqueta("lblCatalogo", QStringLiteral("Catálogos"), true, true));
    fila->addWidget(Etiqueta("lblSalir", QStringLiteral("Salir"), true, true));
    raiz->addLayout(fila);
    tarvix->setFocus(Qt::OtherFocusReason);
}

FrmSplash::~FrmSplash() = default;

QLabel* FrmSplash::Etiqueta(const char* nombre, const QString& texto, bool clic, bool eleccion) {
    QLabel* l = eleccion ? new Eleccion(texto, this) : new QLabel(texto, this);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kRojo);
    l->setPalette(p);
    if (clic) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    return l;
}

bool FrmSplash::Form_Load() {
    if (!Tomar_Instancia_Unica()) {
        msg::Mostrar(QStringLiteral("Existe una instancia previa del sofware ejeutándose."), msg::Icono::Critico,
                     QStringLiteral("Corvana Tarvix 2.0"), msg::Botones::Aceptar);
        return false;
    }
    movie_ = new QMovie(Ruta_Imagen(QStringLiteral("intro_corvana.gif")), QByteArray(), this);
    if (movie_->isValid()) {
        movie_->setScaledSize(kAnimacion);
        Flash_->setMovie(movie_);
        // The animation plays once and stays on its last picture.
        connect(movie_, &QMovie::frameChanged, this, [this](int cuadro) {
            if (movie_->frameCount() > 0 && cuadro == movie_->frameCount() - 1) movie_->setPaused(true);
        });
        movie_->start();
    }
    adjustSize();
    if (QScreen* pantalla = screen()) {
        QRect rect(QPoint(0, 0), size());
        rect.moveCenter(pantalla->availableGeometry().center());
        move(rect.topLeft());
    }
    lugar_ = pos();
    return true;
}

void FrmSplash::Confirmar_Lugar() {
    QWindow* ventana = windowHandle();
    if (!ventana || !lugar_) return;
    // Asked even when the window believes it stands there already: that
    // belief may be the stale one, and the window system answers every
    // request with the window's true place.
    ventana->setFramePosition(*lugar_);
}

void FrmSplash::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Each time it is shown the window system takes the window anew.
    expuesta_ = false;
    if (QWindow* ventana = windowHandle()) ventana->installEventFilter(this);
}

void FrmSplash::Label1_Click() {
    abrir::Abrir_Direccion_Web(abrir::Direccion_Web_Fabricante());
}

void FrmSplash::lblTarvix_Click() {
    Mostrar_Principal();
    close();
}

void FrmSplash::lblCatalogo_Click() {
    FrmCatalogos::Mostrar();
}

void FrmSplash::lblSalir_Click() {
    Terminar_Programa();
}

bool FrmSplash::Elegir(const QString& nombre, bool teclado) {
    if (nombre == QLatin1String("Label1") && !teclado)
        Label1_Click();
    else if (nombre == QLatin1String("lblTarvix"))
        lblTarvix_Click();
    else if (nombre == QLatin1String("lblCatalogo"))
        lblCatalogo_Click();
    else if (nombre == QLatin1String("lblSalir"))
        lblSalir_Click();
    else
        return false;
    return true;
}

bool FrmSplash::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == windowHandle() && evento->type() == QEvent::Expose && !expuesta_ && windowHandle()->isExposed()) {
        expuesta_ = true;
        Confirmar_Lugar();
        return false;
    }
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
        Elegir(objeto->objectName(), false))
        return true;
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (esEleccion(tecla) && dynamic_cast<Eleccion*>(objeto)) {
            if (!tecla->isAutoRepeat()) Elegir(objeto->objectName(), true);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
