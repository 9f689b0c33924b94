#include "frmprintpreview.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMarginsF>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "AccesoBD.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "notices.h"

namespace {

// Design size of the window, in twips.
constexpr double kAnchoTwips = 10680;
constexpr double kAltoTwips = 7950;

FrmPrintPreview::Preparador& preparador() {
    static FrmPrintPreview::Preparador p;
    return p;
}

bool Preparar_Con_Dialogo(QPrinter& impresora, QWidget* ventana) {
    QPrintDialog dialogo(&impresora, ventana);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    return dialogo.exec() == QDialog::Accepted;
}

// Said once, when the preview opens, while the projects file is closed for
// the run.
const QString kSinNombreNiLogo = QStringLiteral(
    "El informe no lleva el nombre ni el logo: la base de datos de proyectos no está disponible en esta sesión.");

double Twips_A_Pixeles(double twips, const QWidget* w) {
    return twips * w->logicalDpiX() / 1440.0;
}

}  // namespace

// The drawing surface: the report of the window at the width of the visible
// area, as tall as the report.
class FrmPrintPreview::Superficie : public QWidget {
public:
    explicit Superficie(FrmPrintPreview* ventana) : QWidget(ventana), ventana_(ventana) {
        setObjectName(QStringLiteral("Superficie"));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

    double AnchoTwips() const { return width() * 1440.0 / logicalDpiX(); }

    // Height of the report in pixels, measured without painting.
    int Alto_Informe() const {
        if (!ventana_->hayInforme_) return 0;
        DestinoPainter medida(nullptr, AnchoTwips());
        ventana_->Dibujar(medida);
        return static_cast<int>(std::ceil(Twips_A_Pixeles(medida.CurrentY, this))) + 8;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (ventana_->hayInforme_) {
            DestinoPainter destino(&p, AnchoTwips());
            ventana_->Dibujar(destino);
        }
        // The focus mark: a dotted frame round the part of the report in view.
        if (ventana_->area_->hasFocus()) {
            const QWidget* vista = ventana_->area_->viewport();
            const QRect visible(mapFrom(vista, QPoint(0, 0)), vista->size());
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(visible.adjusted(1, 1, -2, -2));
        }
    }

private:
    FrmPrintPreview* ventana_;
};

QPointer<FrmPrintPreview> FrmPrintPreview::instancia_;

FrmPrintPreview::FrmPrintPreview(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Impresión preliminar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    picLogoTarvix = Logo_Tarvix();

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("areaInforme"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->setBackgroundRole(QPalette::Window);
    superficie_ = new Superficie(this);
    area_->setWidget(superficie_);
    // The report is the first stop of the Tab order; its focus mark follows
    // the part in view.
    area_->setFocusPolicy(Qt::StrongFocus);
    area_->installEventFilter(this);
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, superficie_, [this] {
        if (area_->hasFocus()) superficie_->update();
    });

    imprimir_ = new BotonImagen(QStringLiteral("Imprimir"), QStringLiteral("btnImprimir.png"), this);
    imprimir_->setObjectName(QStringLiteral("Image3"));
    cerrar_ = new BotonImagen(QStringLiteral("Cerrar"), QStringLiteral("btnCerrar.png"), this);
    cerrar_->setObjectName(QStringLiteral("Image1"));
    imprimir_->setFocusPolicy(Qt::TabFocus);
    cerrar_->setFocusPolicy(Qt::TabFocus);
    connect(imprimir_, &BotonImagen::clicked, this, &FrmPrintPreview::Image3_Click);
    connect(cerrar_, &BotonImagen::clicked, this, &FrmPrintPreview::Image1_Click);

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(8, 4, 8, 8);
    botones->addStretch(1);
    botones->addWidget(imprimir_);
    botones->addWidget(cerrar_);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(area_, 1);
    raiz->addWidget(Separador(this));
    raiz->addLayout(botones);

    setFixedSize(qRound(Twips_A_Pixeles(kAnchoTwips, this)), qRound(Twips_A_Pixeles(kAltoTwips, this)));

    notices::Watch(this, notices::Change::Owner, [this] { followOwner(); });
}

FrmPrintPreview::~FrmPrintPreview() = default;

FrmPrintPreview* FrmPrintPreview::Instancia() {
    return instancia_.data();
}

void FrmPrintPreview::Cerrar_Vista_Previa(const QString& strTipo) {
    FrmPrintPreview* w = instancia_.data();
    if (!w || w->tag_ != strTipo) return;
    // Gone at once: a print command that follows opens a new window.
    instancia_ = nullptr;
    w->close();
}

FrmPrintPreview::Preparador FrmPrintPreview::Instalar_Preparador(Preparador p) {
    Preparador anterior = preparador();
    preparador() = std::move(p);
    return anterior;
}

void FrmPrintPreview::Leer_Configuracion(QString& strNombre, QString& strRutaLogo) {
    strNombre.clear();
    strRutaLogo.clear();
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Proyectos());
    AccesoBD::Abrir_Recordset(cn, rs,
                              QStringLiteral("SELECT con_Nombre, con_DirectorioLogo, con_ArchivoLogo ") +
                                  QStringLiteral("FROM Configuracion"));
    if (rs && !rs->bof() && !rs->eof()) {
        strNombre = AccesoBD::Campo_Texto(rs, "con_Nombre");
        const tdb::Value* dir = rs->field("con_DirectorioLogo");
        const tdb::Value* arch = rs->field("con_ArchivoLogo");
        if (dir && arch && !dir->isNull() && !arch->isNull())
            strRutaLogo = QDir(AccesoBD::Texto(*dir)).filePath(AccesoBD::Texto(*arch));
    }
    AccesoBD::Cerrar_Conexion(cn, rs);
}

FrmPrintPreview* FrmPrintPreview::Abrir_Vista_Previa(const QString& strTipo) {
    // 1. The owner's settings. A projects file closed for the run (a newer
    // layout, one that cannot be read, a damaged one) is not opened again:
    // the report goes without the owner's name and logo.
    const bool configuracion = AccesoBD::Base_Disponible(AccesoBD::Base_Proyectos());
    QString nombre;
    QString rutaLogo;
    if (configuracion) Leer_Configuracion(nombre, rutaLogo);

    FrmPrintPreview* w = instancia_.data();
    if (!w) {
        w = new FrmPrintPreview;
        instancia_ = w;
    }
    if (!configuracion)
        w->picLogoEmpresa = Imagen();
    else if (!rutaLogo.isEmpty())
        w->picLogoEmpresa = Imagen::Desde_Archivo(rutaLogo);

    // 2. Centred on the screen, not modal.
    if (QScreen* pantalla = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const QRect disponible = pantalla->availableGeometry();
        w->move(disponible.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->show();
    w->raise();
    // The preview takes the focus, on its report, so that the keyboard
    // reaches it at once.
    w->activateWindow();
    w->area_->setFocus(Qt::ActiveWindowFocusReason);

    // 3. The report of the level, as it stands now.
    w->Imprimir_Informe(w->picLogoEmpresa, nombre, QString(), QString(), w->picLogoTarvix,
                        Tomar_Datos_Informe(strTipo));
    // Why the header is empty, said once over the report: the box stands
    // over the preview (a box over the main window would raise the main
    // window above the preview, which the window system has not yet made
    // active).
    if (!configuracion) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        msg::Mostrar(kSinNombreNiLogo, msg::Icono::Exclamacion, msg::kTitulo, msg::Botones::Aceptar);
    }
    return w;
}

void FrmPrintPreview::Imprimir_Informe(const Imagen& picLogo, const QString& strTitulo, const QString& strSubtitulo1,
                                       const QString& strSubtitulo2, const Imagen& picLogoPie,
                                       const DatosInforme& datos) {
    datos_ = datos;
    logo_ = picLogo;
    logoPie_ = picLogoPie;
    titulo_ = strTitulo;
    subtitulo1_ = strSubtitulo1;
    subtitulo2_ = strSubtitulo2;
    tag_ = datos.strTipo;
    hayInforme_ = true;
    Ajustar_Superficie();
    area_->verticalScrollBar()->setValue(0);
    superficie_->update();
}

bool FrmPrintPreview::Dibujar(DestinoInforme& destino) const {
    return ::Imprimir_Informe(destino, logo_, titulo_, subtitulo1_, subtitulo2_, logoPie_, datos_);
}

void FrmPrintPreview::Ajustar_Superficie() {
    superficie_->setMinimumHeight(superficie_->Alto_Informe());
}

void FrmPrintPreview::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Ajustar_Superficie();
}

void FrmPrintPreview::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        Image1_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool FrmPrintPreview::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == area_ && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
        superficie_->update();
    return QWidget::eventFilter(objeto, evento);
}

QString FrmPrintPreview::readOwner() {
    // 1-6. The owner's name and logo as the settings hold them now; with the
    // projects file closed for the run, none (the preview said so when it
    // opened).
    QString nombre;
    QString rutaLogo;
    if (AccesoBD::Base_Disponible(AccesoBD::Base_Proyectos()))
        Leer_Configuracion(nombre, rutaLogo);
    else
        picLogoEmpresa = Imagen();
    // 7. A logo that cannot be read leaves the box without a picture.
    if (!rutaLogo.isEmpty()) picLogoEmpresa = Imagen::Desde_Archivo(rutaLogo);
    return nombre;
}

void FrmPrintPreview::followOwner() {
    const QString nombre = readOwner();
    if (!hayInforme_) return;
    titulo_ = nombre;
    logo_ = picLogoEmpresa;
    Ajustar_Superficie();
    superficie_->update();
}

void FrmPrintPreview::Image3_Click() {
    const QString nombre = readOwner();
    if (!hayInforme_) return;

    // 8. The report shown, on the printer.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QStringLiteral("Informe de cálculo"));
    impresora.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    const Preparador& preparar = preparador();
    const bool elegida = preparar ? preparar(impresora, this) : Preparar_Con_Dialogo(impresora, this);
    if (!elegida) return;
    if (!Imprimir_Informe_Impresora(impresora, picLogoEmpresa, nombre, QString(), QString(), picLogoTarvix, datos_))
        msg::Mostrar(QStringLiteral("No se pudo imprimir el informe."), msg::Icono::Critico, msg::kTitulo,
                     msg::Botones::Aceptar);
}

void FrmPrintPreview::Image1_Click() {
    close();
}
