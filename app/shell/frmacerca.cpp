/*
 * Shows the about window, one at a time, and keeps the menu entry mnuAcerca disabled while it is
 * open. Mostrar creates the window when there is none, runs Form_Load on it and passes it to
 * Mostrar_Hija; with a window already there, just the last step happens. Closing deletes the
 * window, and its destructor enables the entry again, whichever way it was closed. The web address
 * is a plain label whose clicks arrive through eventFilter.
 */
#include "frmacerca.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Mensajes.h"
#include "abrir.h"
#include "botonimagen.h"
#include "mdimoltrentarvix2.h"
#include "rutas.h"
#include "ventanas.h"

// Becomes null when the window is deleted, which is how Mostrar knows that it must create and load
// another.
QPointer<FrmAcerca> FrmAcerca::instancia_;

namespace {
// Initialising this constant registers the opener, so the window can be requested by name without
// the caller knowing the class.
const bool registrado = ventanas::Registrar_Abridor(QStringLiteral("frmAcerca"), [] { FrmAcerca::Mostrar(); });

// Design size of the window (5280 x 5055 twips).
constexpr QSize kTamano(352, 337);

QLabel* imagen(QWidget* parent, const char* nombre, const QString& archivo) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nombre));
    l->setPixmap(Imagen_Programa(archivo));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
}  // namespace

QString FrmAcerca::Texto_Aviso() {
    // Nine parts appended without separators; each but the last ends in a blank.
    const char* partes[] = {
        "Tarvix 2.0 es una herramienta de ayuda para el cálculo de la sección de cables de baja y media "
        "tensión. ",
        "Sus resultados dependen de los datos ingresados por el usuario y de las tablas de la base de datos de "
        "cables que acompaña al programa. ",
        "Los criterios de cálculo siguen la reglamentación para la ejecución de instalaciones eléctricas de la "
        "Asociación Electrotécnica Argentina y las normas IEC que ella cita. ",
        "El programa no reemplaza el criterio ni la responsabilidad del profesional que proyecta, dirige o "
        "ejecuta la instalación. ",
        "Antes de adoptar una sección verifique los resultados, las condiciones reales del tendido y los datos "
        "vigentes del fabricante del cable. ",
        "Los catálogos y los precios incluidos son orientativos y pueden cambiar sin previo aviso. ",
        "El autor no se responsabiliza por daños o perjuicios derivados del uso de los resultados. ",
        "Corvana - Tarvix 2.0 - Edición 2008. ",
        "Todos los derechos reservados.",
    };
    QString texto;
    // The literals hold accented letters, which take two bytes each in UTF-8; read as Latin-1,
    // each would turn into two wrong characters.
    for (const char* parte : partes) texto += QString::fromUtf8(parte);
    return texto;
}

FrmAcerca* FrmAcerca::Mostrar() {
    if (!instancia_) {
        instancia_ = new FrmAcerca();
        // Runs once per window, so calling Mostrar again while it is open doesn't reload the
        // notice or lose the reader's place in it.
        instancia_->Form_Load();
    }
    Mostrar_Hija(instancia_);
    return instancia_;
}

FrmAcerca* FrmAcerca::Instancia() {
    return instancia_;
}

FrmAcerca::FrmAcerca() : fondo_(Imagen_Programa(QStringLiteral("AcercaFondo.png"))) {
    setObjectName(QStringLiteral("frmAcerca"));
    // Without this, closing would merely hide the window: instancia_ would stay set and the
    // destructor, which restores the menu entry, would not run.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(msg::kTitulo);
    setMinimumSize(kTamano);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 8, 6, 8);
    // Ties the window to the layout's size hint, so the user can't resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->addWidget(imagen(this, "Image1", QStringLiteral("AcercaLogo.png")));

    Text1_ = new QTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->setAcceptRichText(false);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // QTextEdit wraps at its own width by default, so the notice grows downwards and needs just
    // the vertical bar.
    Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1_->setFixedSize(341, 89);
    raiz->addWidget(Text1_, 0, Qt::AlignHCenter);

    QLabel* image3 = imagen(this, "Image3", QStringLiteral("AcercaCable.png"));
    image3->setFrameShape(QFrame::Box);
    raiz->addWidget(image3, 0, Qt::AlignHCenter);

    auto* fila = new QHBoxLayout();
    // The caption is also the address that Label1_Click opens; changing the text changes where the
    // click leads.
    Label1_ = new QLabel(abrir::Direccion_Web_Desarrollador(), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1_->font();
    negrita.setBold(true);
    negrita.setUnderline(true);
    Label1_->setFont(negrita);
    QPalette azul = Label1_->palette();
    // QLabel takes its text colour from the WindowText role.
    azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1_->setPalette(azul);
    Label1_->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so this window watches the label's mouse events in
    // eventFilter.
    Label1_->installEventFilter(this);
    fila->addWidget(Label1_);
    fila->addStretch(1);
    imgCerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    imgCerrar_->setObjectName(QStringLiteral("imgCerrar"));
    fila->addWidget(imgCerrar_);
    raiz->addStretch(1);
    raiz->addLayout(fila);

    connect(imgCerrar_, &QAbstractButton::clicked, this, &FrmAcerca::imgCerrar_Click);
}

FrmAcerca::~FrmAcerca() {
    // However the window goes, the menu entry comes back.
    Habilitar_Menu(QStringLiteral("mnuAcerca"), true);
}

// The disabling here is paired with the enabling in the destructor; a change to one needs the same
// change in the other.
void FrmAcerca::Form_Load() {
    Habilitar_Menu(QStringLiteral("mnuAcerca"), false);
    Text1_->setPlainText(Texto_Aviso());
}

void FrmAcerca::imgCerrar_Click() {
    // Inside an MDI area the parent is the QMdiSubWindow, and closing that takes the frame and the
    // form together. With any other parent, or none, the cast gives null and the form closes
    // itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
    // Close deletes through deleteLater, so the object still exists here and the entry is back
    // before the destructor enables it again.
    Habilitar_Menu(QStringLiteral("mnuAcerca"), true);
}

void FrmAcerca::Label1_Click() {
    abrir::Abrir_Direccion_Web(Label1_->text());
}

void FrmAcerca::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (fondo_.isNull())
        p.fillRect(rect(), palette().brush(QPalette::Window));
    else
        p.drawPixmap(rect(), fondo_);
}

bool FrmAcerca::eventFilter(QObject* objeto, QEvent* evento) {
    // Acts on the release of the left button and returns true, so the label doesn't handle that
    // event too; everything else takes the normal path.
    if (objeto == Label1_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Label1_Click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
