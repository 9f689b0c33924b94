#include "impresion.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QRectF>
#include <QTextBoundaryFinder>
#include <cmath>

#include "Calculos.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "grillaresultado.h"
#include "observaciones.h"

namespace {

constexpr double kTwipsPorPunto = 20.0;
constexpr double kTwipsPorPixel = 15.0;  // a screen pixel at 96 dpi

// Where the owner's logo goes and how large it may be: the top left corner,
// above the first heading and clear of the centred title.
constexpr double kLogoX = 0;
constexpr double kLogoY = 80;
constexpr double kLogoAltoMaximo = 1080;
// The gap between the owner's logo and a heading line moved right of it.
constexpr double kMargenLogo = 120;

// A number in the locale's general form (no fixed decimals).
QString Gral(double v) {
    return General::Texto_Numero(v);
}
// A single in general form: the float's shortest text (2.5f reads 2,5).
QString Gral(float v) {
    return General::Texto_Numero(v);
}
// A fixed-decimal mask without grouping ("######0.00").
QString Mascara(double v, const char* mascara) {
    return General::Formatear(v, QString::fromLatin1(mascara));
}
// A single through a mask: rounded from its own decimal digits (2.675f gives
// 2,68, as its text reads), not from the wider binary value.
QString Mascara(float v, const char* mascara) {
    return Mascara(tdb::floatAsDecimal(v), mascara);
}

// The units of the section's figures.
const QString kMilimetros = QStringLiteral(" mm²");
const QString kAmperes = QStringLiteral(" A");
const QString kPorCiento = QStringLiteral("%");

// Before a section made of several conductors, their count: "2 x " (so the
// section reads "2 x 185,00"); nothing for a single conductor.
QString Conductores(int conductores) {
    return conductores >= 2 ? QString::number(conductores) + QStringLiteral(" x ") : QString();
}

// A direct-current supply ("CC2C").
bool Corriente_Continua(const DatosInforme& datos) {
    return datos.strAlimentacion == QLatin1String("CC2C");
}

// The single-precision product of an admissible current and a conductor count.
float Producto(float corriente, int conductores) {
    return corriente * static_cast<float>(conductores);
}

void Encabezado(DestinoInforme& d, const QString& titulo, int lineasAntes, bool& ok) {
    if (!ok) return;
    d.FontBold = true;
    d.FontSize = 10;
    d.CurrentX = 0;
    Imprimir_Lineas(d, lineasAntes);
    ok = d.Print(Formatear_Titulo(titulo, 3, 80));
    d.FontBold = false;
    d.FontSize = 8;
    d.CurrentX = 0;
}

void Linea(DestinoInforme& d, const QString& etiqueta, const QString& valor, bool& ok) {
    if (!ok) return;
    ok = d.Print(Formatear_Etiqueta(etiqueta, 5, 80) + valor);
}

// Breaks a text into the lines `cabe` accepts: at blanks, filling each line
// with as many words as it holds; a word that no line holds is cut where it
// must, after as many whole characters as fit (at least one).
QStringList Partir_Lineas(const QString& texto, const std::function<bool(const QString&)>& cabe) {
    QStringList lineas;
    QString linea;
    for (QString palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString junta = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (cabe(junta)) {
            linea = junta;
            continue;
        }
        if (!linea.isEmpty()) lineas << linea;
        while (!cabe(palabra)) {
            QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, palabra);
            qsizetype corte = caracteres.toNextBoundary();
            for (qsizetype p = caracteres.toNextBoundary(); p > 0 && p < palabra.size() && cabe(palabra.left(p));
                 p = caracteres.toNextBoundary())
                corte = p;
            if (corte <= 0 || corte >= palabra.size()) break;  // a single character wider than a line
            lineas << palabra.left(corte);
            palabra = palabra.mid(corte);
        }
        linea = palabra;
    }
    if (!linea.isEmpty()) lineas << linea;
    return lineas;
}

// Prints a text of the header (the owner's name, the subtitle) whole, in the
// current font and in as many lines as it needs within the header's width:
// the page's, or the space right of the owner's logo (`logo`, empty when
// none). The lines are centred on the page, or all start right of the logo
// when a centred one would overlap it. A text that fits on one line is
// printed as it stands.
void Imprimir_Cabecera(DestinoInforme& d, const QString& texto, const QRectF& logo, bool& ok) {
    if (!ok) return;
    const double izquierda = logo.isEmpty() ? 0.0 : logo.right() + kMargenLogo;
    const double ancho = d.ScaleWidth() - izquierda;
    QStringList lineas{texto};
    if (ancho > 0 && d.TextWidth(texto) > ancho)
        lineas = Partir_Lineas(texto, [&d, ancho](const QString& l) { return d.TextWidth(l) <= ancho; });
    const double alto = d.TextHeight();
    bool centradas = true;
    for (qsizetype i = 0; i < lineas.size() && centradas && !logo.isEmpty(); ++i) {
        const double w = d.TextWidth(lineas[i]);
        centradas =
            !QRectF((d.ScaleWidth() - w) / 2, d.CurrentY + static_cast<double>(i) * alto, w, alto).intersects(logo);
    }
    for (const QString& l : lineas) {
        if (!ok) return;
        d.CurrentX = centradas ? (d.ScaleWidth() - d.TextWidth(l)) / 2 : izquierda;
        ok = d.Print(l);
    }
}

// A paragraph under a heading, indented as the label lines and broken at
// blanks into lines of at most 85 characters, kept on one page. A line feed
// in the text starts a new line, as in the result screen's remarks box. A
// text of blanks only prints nothing, not even the heading.
void Parrafo(DestinoInforme& d, const QString& titulo, const QString& texto, bool& ok) {
    if (!ok || texto.trimmed().isEmpty()) return;
    QStringList lineas;
    for (const QString& parte : texto.split(QLatin1Char('\n'))) {
        const QStringList partidas = Partir_Lineas(parte, [](const QString& l) { return l.size() <= 85; });
        if (partidas.isEmpty())
            lineas << QString();
        else
            lineas << partidas;
    }
    d.FontBold = true;
    d.FontSize = 10;
    const double alto = 3 * d.TextHeight();
    d.FontBold = false;
    d.FontSize = 8;
    if (!d.Reservar(alto + static_cast<double>(lineas.size()) * d.TextHeight())) {
        ok = false;
        return;
    }
    Encabezado(d, titulo, 2, ok);
    for (const QString& l : lineas) {
        if (!ok) return;
        ok = d.Print(QString(5, QLatin1Char(' ')) + l);
    }
}

}  // namespace

// --- pictures -------------------------------------------------------------------

Imagen Imagen::Desde_Archivo(const QString& ruta) {
    Imagen r;
    if (ruta.isEmpty()) return r;
    QImage img(ruta);
    if (img.isNull()) return r;
    r.imagen = img;
    r.tamano = QSizeF(img.width() * kTwipsPorPixel, img.height() * kTwipsPorPixel);
    return r;
}

Imagen Imagen::Desde_Imagen(const QImage& imagen, const QSizeF& tamanoTwips) {
    Imagen r;
    r.imagen = imagen;
    r.tamano = tamanoTwips;
    return r;
}

Imagen Imagen::Reducida(const QSizeF& maximo) const {
    if (Vacia() || maximo.width() <= 0 || maximo.height() <= 0) return *this;
    if (tamano.width() <= maximo.width() && tamano.height() <= maximo.height()) return *this;
    Imagen r = *this;
    r.tamano = tamano.scaled(maximo, Qt::KeepAspectRatio);
    return r;
}

namespace {

Imagen Dibujar_Logo() {
    // 2550 x 375 twips, drawn at 8 pixels per 15 twips so it stays sharp on paper.
    const QSizeF tamano(2550, 375);
    const double escala = 8.0 / kTwipsPorPixel;
    QImage img(QSize(qRound(tamano.width() * escala), qRound(tamano.height() * escala)), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, img.width(), img.height());

    QLinearGradient fondo(r.topLeft(), r.topRight());
    fondo.setColorAt(0, QColor(0x0b, 0x3d, 0x6e));
    fondo.setColorAt(1, QColor(0x1f, 0x6f, 0xb2));
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() * 0.18, r.height() * 0.18);

    // A stylised cable cross-section: three cores in a sheath.
    const double d = r.height() * 0.74;
    const QRectF vaina(r.height() * 0.16, (r.height() - d) / 2, d, d);
    p.setBrush(QColor(0xf2, 0xa9, 0x00));
    p.drawEllipse(vaina);
    const double c = d * 0.36;
    const QPointF centro = vaina.center();
    const QColor nucleos[3] = {QColor(0x8c, 0x4a, 0x1f), QColor(0x20, 0x20, 0x20), QColor(0x9a, 0x9a, 0x9a)};
    for (int i = 0; i < 3; ++i) {
        const double a = (-90.0 + 120.0 * i) * 3.14159265358979 / 180.0;
        const QPointF pc(centro.x() + std::cos(a) * d * 0.2, centro.y() + std::sin(a) * d * 0.2);
        p.setBrush(nucleos[i]);
        p.drawEllipse(QRectF(pc.x() - c / 2, pc.y() - c / 2, c, c));
    }

    QFont marca(QStringLiteral("DejaVu Sans"));
    marca.setBold(true);
    marca.setPixelSize(qRound(r.height() * 0.48));
    marca.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setPen(Qt::white);
    p.setFont(marca);
    const double x0 = vaina.right() + r.height() * 0.22;
    p.drawText(QRectF(x0, 0, r.width() - x0, r.height() * 0.98), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("CORVANA"));
    QFont producto(QStringLiteral("DejaVu Sans"));
    producto.setPixelSize(qRound(r.height() * 0.30));
    p.setFont(producto);
    p.setPen(QColor(0xdd, 0xea, 0xf7));
    p.drawText(QRectF(x0, 0, r.width() - x0 - r.height() * 0.2, r.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Tarvix 2.0"));
    p.end();
    return Imagen::Desde_Imagen(img, tamano);
}

}  // namespace

Imagen Logo_Tarvix() {
    // Drawn once: the strip heads every step of both wizards and every page.
    static const Imagen logo = Dibujar_Logo();
    return logo;
}

QWidget* Franja_Titulo(const QString& titulo, const QString& nombre, QWidget* padre) {
    auto* franja = new QLabel(titulo, padre);
    franja->setObjectName(nombre);
    franja->setAutoFillBackground(true);
    QPalette pal = franja->palette();
    pal.setColor(QPalette::Window, QColor(0x0b, 0x3d, 0x6e));
    pal.setColor(QPalette::WindowText, Qt::white);
    franja->setPalette(pal);
    QFont f = franja->font();
    f.setBold(true);
    franja->setFont(f);
    franja->setContentsMargins(8, 4, 8, 4);
    franja->setMinimumHeight(25);
    return franja;
}

QWidget* Franja_Logo(const QString& nombre, QWidget* padre) {
    auto* logo = new QLabel(padre);
    logo->setObjectName(nombre);
    const Imagen tira = Logo_Tarvix();
    const QSize px(qRound(tira.tamano.width() / kTwipsPorPixel), qRound(tira.tamano.height() / kTwipsPorPixel));
    // Scaled once for the screen, at twice its pixels for sharp displays.
    static const QImage escalada = tira.imagen.scaled(px * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pm = QPixmap::fromImage(escalada);
    pm.setDevicePixelRatio(2.0);
    logo->setPixmap(pm);
    logo->setFixedSize(px);
    logo->setAccessibleName(QStringLiteral("Corvana - Tarvix 2.0"));
    return logo;
}

QWidget* Separador(QWidget* padre) {
    auto* linea = new QFrame(padre);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    linea->setLineWidth(1);
    return linea;
}

void Lay_Out_Strip_Window(QWidget* ventana, QWidget* franja, QLayout* contenido, int estiramiento, const QString& logo,
                          std::initializer_list<QWidget*> botones) {
    auto* pie = new QHBoxLayout;
    pie->addWidget(Franja_Logo(logo, ventana));
    pie->addStretch(1);
    for (QWidget* b : botones) pie->addWidget(b);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(4, 4, 4, 4);
    cuerpo->addLayout(contenido, estiramiento);
    cuerpo->addWidget(Separador(ventana));
    cuerpo->addLayout(pie);

    auto* raiz = new QVBoxLayout(ventana);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(franja);
    raiz->addLayout(cuerpo, estiramiento);
}

// --- fonts and the painter target -----------------------------------------------------

QFont Fuente_Informe(const QString& nombre, bool negrita, double puntos) {
    QFont f;
    f.setFamilies({nombre, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("Noto Mono"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setBold(negrita);
    f.setKerning(false);
    // Unhinted outlines scale linearly, so the text measures the same on the
    // screen and on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(puntos * kTwipsPorPunto))));
    return f;
}

DestinoPainter::DestinoPainter(QPainter* painter, double anchoTwips, double altoPagina,
                               std::function<bool()> nuevaPagina)
    : painter_(painter), ancho_(anchoTwips), altoPagina_(altoPagina), nuevaPagina_(std::move(nuevaPagina)) {
    if (painter_ && painter_->isActive()) {
        painter_->save();
        const QPaintDevice* dev = painter_->device();
        const double sx = dev ? dev->logicalDpiX() / 1440.0 : kTwipsPorPixel / 1440.0;
        const double sy = dev ? dev->logicalDpiY() / 1440.0 : kTwipsPorPixel / 1440.0;
        painter_->scale(sx, sy);
        painter_->setRenderHint(QPainter::TextAntialiasing);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform);
        painter_->setPen(Qt::black);
    }
}

DestinoPainter::~DestinoPainter() {
    if (painter_ && painter_->isActive()) painter_->restore();
}

const QFont& DestinoPainter::Fuente() const {
    const QString clave = FontName + QLatin1Char('|') + (FontBold ? QLatin1Char('b') : QLatin1Char('n')) +
                          QLatin1Char('|') + QString::number(FontSize);
    if (clave != claveFuente_) {
        claveFuente_ = clave;
        fuente_ = Fuente_Informe(FontName, FontBold, FontSize);
    }
    return fuente_;
}

double DestinoPainter::TextWidth(const QString& texto) const {
    return QFontMetricsF(Fuente()).horizontalAdvance(texto);
}

double DestinoPainter::TextHeight() const {
    return QFontMetricsF(Fuente()).lineSpacing();
}

bool DestinoPainter::NuevaPagina() {
    if (!nuevaPagina_ || !nuevaPagina_()) return false;
    ++paginas_;
    CurrentY = 0;
    return true;
}

double DestinoPainter::EspacioRestante() const {
    if (!std::isfinite(altoPagina_)) return altoPagina_;
    return altoPagina_ - CurrentY;
}

bool DestinoPainter::Reservar(double alto) {
    if (!std::isfinite(altoPagina_) || CurrentY <= 0 || CurrentY + alto <= altoPagina_) return true;
    return NuevaPagina();
}

bool DestinoPainter::Print(const QString& texto) {
    const QFontMetricsF fm(Fuente());
    const double alto = fm.lineSpacing();
    if (!Reservar(alto)) return false;
    if (painter_) {
        if (!painter_->isActive()) return false;
        painter_->setFont(Fuente());
        painter_->drawText(QPointF(CurrentX, CurrentY + fm.ascent()), texto);
    }
    CurrentX = 0;
    CurrentY += alto;
    return true;
}

bool DestinoPainter::PaintPicture(const Imagen& imagen, double x, double y) {
    if (imagen.Vacia()) return false;
    if (painter_) {
        if (!painter_->isActive()) return false;
        painter_->drawImage(QRectF(QPointF(x, y), imagen.tamano), imagen.imagen);
    }
    return true;
}

// --- helpers -----------------------------------------------------------------------------

void Imprimir_Lineas(DestinoInforme& objDestino, int intLineas) {
    for (int i = 0; i < intLineas; ++i) objDestino.Print(QStringLiteral(" "));
}

QString Formatear_Etiqueta(const QString& strEtiqueta, int intSangria, int intAncho) {
    if (intAncho < strEtiqueta.size()) return QString();
    return QString(std::max(0, intSangria), QLatin1Char(' ')) + strEtiqueta +
           QString(intAncho - strEtiqueta.size(), QLatin1Char('.'));
}

QString Formatear_Titulo(const QString& strTitulo, int intSangria, int intAncho) {
    return QString(std::max(0, intSangria), QLatin1Char(' ')) + strTitulo +
           QString(std::max<qsizetype>(0, intAncho - strTitulo.size()), QLatin1Char(' '));
}

void Pintar_Logo(const Imagen& picLogo, float sngX, float sngY, DestinoInforme& objDestino) {
    if (picLogo.Vacia()) return;
    objDestino.PaintPicture(picLogo, sngX, sngY);
}

QString Texto_Si_No(bool bolValor) {
    return bolValor ? QStringLiteral("Si") : QStringLiteral("No");
}

QString Texto_Tipo_Instalacion(const QString& strCodigo) {
    if (strCodigo == QLatin1String("IA")) return QStringLiteral("Aérea");
    if (strCodigo == QLatin1String("II")) return QStringLiteral("Inmuebles");
    if (strCodigo == QLatin1String("IE")) return QStringLiteral("Subterranea");
    if (strCodigo == QLatin1String("IM")) return QStringLiteral("Móvil");
    return QStringLiteral("Instalación desconocida");
}

// --- the report --------------------------------------------------------------------------

namespace {

// The owner's logo at the top left, below three blank lines' worth of margin;
// a logo too large for the heading area is made smaller. Returns the place
// the logo took (empty: none).
QRectF Imprimir_Logo_Titular(DestinoInforme& d, const Imagen& picLogo) {
    d.FontName = QStringLiteral("Lucida Console");
    d.FontBold = false;
    d.FontSize = 8;
    Imprimir_Lineas(d, 3);
    const Imagen logo = picLogo.Reducida(QSizeF(d.ScaleWidth() / 4, kLogoAltoMaximo));
    Pintar_Logo(logo, kLogoX, kLogoY, d);
    return logo.Vacia() ? QRectF() : QRectF(QPointF(kLogoX, kLogoY), logo.tamano);
}

// Back to the top; the title (the owner's name) whole, centred, or right of
// the logo when centred it would overlap it, in as many lines as it needs:
// what follows moves down with it. Then the subtitle, only with a first
// subtitle, placed the same way.
void Imprimir_Titulos(DestinoInforme& d, const QString& strTitulo, const QString& strSubtitulo1,
                      const QString& strSubtitulo2, const QRectF& zonaLogo, bool& ok) {
    d.CurrentY = 0;
    Imprimir_Lineas(d, 1);
    d.FontName = QStringLiteral("Lucida Console");
    d.FontBold = true;
    d.FontSize = 14;
    Imprimir_Cabecera(d, strTitulo, zonaLogo, ok);
    if (ok && !strSubtitulo1.trimmed().isEmpty()) {
        Imprimir_Lineas(d, 1);
        d.FontBold = true;
        d.FontSize = 12;
        Imprimir_Cabecera(d, strSubtitulo1.trimmed() + QLatin1Char(' ') + strSubtitulo2.trimmed(), zonaLogo, ok);
    }
}

void Imprimir_Fuente(DestinoInforme& d, const DatosInforme& datos, bool& ok) {
    Encabezado(d, QStringLiteral("Datos de la fuente"), 3, ok);
    Linea(d, QStringLiteral("Tipo de red:"), datos.strAlimentacion, ok);
    Linea(d, QStringLiteral("Tensión de red:"), Gral(datos.dblTensionRed) + QStringLiteral(" V"), ok);
    Linea(d, QStringLiteral("Tipo de protección:"), datos.strTipoProteccion, ok);
    Linea(d, QStringLiteral("Capacidad de la protección:"), Gral(datos.dblCorrienteProteccion) + QStringLiteral(" A"),
          ok);
    // A simplified calculation asks none of the short-circuit values.
    const bool cc = datos.figuras.cortoCircuito;
    Linea(d, QStringLiteral("Capacidad de ruptura de la protección:"),
          Texto_Si_Calculado(cc, Gral(datos.dblCapacidadRuptura) + QStringLiteral(" kA")), ok);
    Linea(d, QStringLiteral("Corriente de C°C° trifásico de la red:"),
          Texto_Si_Calculado(cc, Gral(datos.dblIccTrifasica) + QStringLiteral(" kA")), ok);
    Linea(d, QStringLiteral("Corriente de C°C° monofásico de la red:"),
          Texto_Si_Calculado(cc, Gral(datos.dblIccMonofasica) + QStringLiteral(" kA")), ok);
    Linea(d, QStringLiteral("Tiempo de actuación de la protección:"),
          Gral(datos.dblTiempoProteccion) + QStringLiteral(" Ms"), ok);
}

void Imprimir_Carga(DestinoInforme& d, const DatosInforme& datos, bool& ok) {
    Encabezado(d, QStringLiteral("Datos de la carga"), 2, ok);
    Linea(d, QStringLiteral("Corriente corregida:"),
          Mascara(datos.dblCorrienteCorregida, "###0.00") + QStringLiteral(" A"), ok);
    // A direct-current load has no power factor: the figure in the box was
    // not used.
    if (!Corriente_Continua(datos))
        Linea(d, QStringLiteral("Factor de potencia:"), Gral(datos.dblFactorPotencia) + QStringLiteral("%"), ok);
    Linea(d, QStringLiteral("Motor eléctrico:"), Texto_Si_No(datos.bolMotorElectrico), ok);
    Linea(d, QStringLiteral("La carga es generadora de armónicas:"), Texto_Si_No(datos.bolArmonicas), ok);
}

// The design characteristics: 9 lines and one more for a sized neutral; one
// fewer for a buried cable, one fewer where no sun factor applies, one fewer
// where no wind was asked and one fewer without a motor.
void Imprimir_Diseno(DestinoInforme& d, const DatosInforme& datos, bool& ok) {
    Encabezado(d, QStringLiteral("Características de diseño"), 2, ok);
    Linea(d, QStringLiteral("Tipo de conductor:"), datos.strCable, ok);
    // How many conductors make a phase (and the neutral, when one was sized):
    // the section and admissible current below are read with them.
    Linea(d, QStringLiteral("Conductores por fase:"), QString::number(datos.intConductoresFase), ok);
    if (datos.bolSeccionNeutro)
        Linea(d, QStringLiteral("Conductores de neutro:"), QString::number(datos.intConductoresNeutro), ok);
    Linea(d, QStringLiteral("Tipo de instalación:"), Texto_Tipo_Instalacion(datos.strTipoInstalacion), ok);
    if (datos.bolEnterrado) {
        // The conditions that sized a buried cable.
        Linea(d, QStringLiteral("Temperatura del terreno:"),
              QString::number(datos.intTemperaturaTerreno) + QStringLiteral("°C"), ok);
        Linea(d, QStringLiteral("Resistividad térmica del terreno:"),
              Gral(datos.dblResistividadTerreno) + QStringLiteral(" K.m/W"), ok);
    } else {
        Linea(d, QStringLiteral("Temperatura ambiente:"),
              QString::number(datos.intTemperaturaAmbiente) + QStringLiteral("°C"), ok);
        // The sun only where the calculation applied a solar factor.
        if (datos.bolSolAplicable)
            Linea(d, QStringLiteral("Conductor y canalización reciben radiación directa del sol:"),
                  Texto_Si_No(datos.bolSol), ok);
        if (datos.bolViento)
            Linea(d, QStringLiteral("Velocidad del viento:"), Gral(datos.dblVelocidadViento) + QStringLiteral(" m/s"),
                  ok);
    }
    // A line sized without its drop used no admissible drop.
    Linea(d, QStringLiteral("Caída de tensión admisible en régimen:"),
          Texto_Si_Calculado(datos.figuras.caidaRegimen, Gral(datos.dblCaidaTension) + QStringLiteral("%")), ok);
    // A start-drop limit is stated only for a motor: without one no limit was
    // used, whatever an earlier motor calculation left in the disabled box.
    if (datos.bolMotorElectrico)
        Linea(
            d, QStringLiteral("Caída de tensión admisible durante el transitorio de arranque:"),
            Texto_Si_Calculado(datos.figuras.caidaArranque, Gral(datos.dblCaidaTensionArranque) + QStringLiteral("%")),
            ok);
    Linea(d, QStringLiteral("Longitud del conductor:"), Gral(datos.dblLongitud) + QStringLiteral(" Metros"), ok);
}

// The chosen section's row.
void Imprimir_Seccion(DestinoInforme& d, const DatosInforme& datos, bool& ok) {
    const auto& s = datos.sngSeccion;
    Encabezado(d, QStringLiteral("Datos de la seccion"), 2, ok);
    // The criterion that set it, worded as the result screen's caption and
    // indented as the label lines (a value at column 86 would run past the
    // page for the longer criteria).
    if (ok && !datos.strResultadoSeccion.isEmpty())
        ok =
            d.Print(QString(5, QLatin1Char(' ')) + QStringLiteral("Sección Obtenida por ") + datos.strResultadoSeccion);
    Linea(d, QStringLiteral("Sección:"),
          Conductores(datos.intConductoresFase) + Mascara(s[0], "######0.00") + kMilimetros, ok);
    Linea(d, QStringLiteral("CEI:"), Mascara(s[1], "######0.00") + kAmperes, ok);
    Linea(d, QStringLiteral("CA:"), Mascara(Producto(s[2], datos.intConductoresFase), "######0.00") + kAmperes, ok);
    // The drops the calculation did not check (without a motor no start
    // drop) print as not computed.
    Linea(d, QStringLiteral("CTR:"),
          Texto_Si_Calculado(datos.figuras.caidaRegimen, Mascara(s[3], "######0.00000") + kPorCiento), ok);
    Linea(d, QStringLiteral("CTA:"),
          Texto_Si_Calculado(datos.figuras.caidaArranque, Mascara(s[4], "######0.00") + kPorCiento), ok);
    if (datos.sngCorreccionArmonicas != 1.0f)
        Linea(d, QStringLiteral("Factor por armónicas en el neutro (cable tetrapolar):"),
              Mascara(datos.sngCorreccionArmonicas, "0.00"), ok);
}

// The neutral's row, when the engine sized a neutral; its drops are not
// computed.
void Imprimir_Neutro(DestinoInforme& d, const DatosInforme& datos, bool& ok) {
    if (!datos.bolSeccionNeutro) return;
    const auto& n = datos.sngNeutro;
    Encabezado(d, QStringLiteral("Datos del neutro"), 2, ok);
    if (ok) Imprimir_Lineas(d, 1);
    Linea(d, QStringLiteral("Sección:"), Conductores(datos.intConductoresNeutro) + Gral(n[0]) + kMilimetros, ok);
    Linea(d, QStringLiteral("CEI:"), Mascara(n[1], "######0.00") + kAmperes, ok);
    Linea(d, QStringLiteral("CA:"), Mascara(Producto(n[2], datos.intConductoresNeutro), "######0.00") + kAmperes, ok);
    Linea(d, QStringLiteral("CTR:"), Texto_No_Calculado(), ok);
    Linea(d, QStringLiteral("CTA:"), Texto_No_Calculado(), ok);
}

// The warning of a protection that does not protect the section, then the
// remarks: the conditions the sizing assumed (ambient, sun or shade,
// conductor temperature), so the paper can be checked against them, and
// after them, from a line of their own, the mechanics' remarks.
void Imprimir_Notas(DestinoInforme& d, const DatosInforme& datos, bool& ok) {
    Parrafo(d, QStringLiteral("Advertencia"), datos.strAdvertenciaProteccion, ok);
    QString observaciones = datos.strObservaciones;
    if (const QString mecanicas = datos.strObservacionesMecanicas.trimmed(); !mecanicas.isEmpty())
        observaciones = observaciones.trimmed().isEmpty() ? mecanicas : observaciones + QLatin1Char('\n') + mecanicas;
    Parrafo(d, QStringLiteral("Observaciones"), observaciones, ok);
}

// The foot: 35 blank lines, "Informe realizado por" and the maker's strip.
// On paper the blank lines stop at the foot of the page, so the foot closes
// the page instead of spilling onto the next one.
bool Imprimir_Pie(DestinoInforme& d, const Imagen& picLogoPie) {
    int blancos = 35;
    d.FontBold = false;
    d.FontSize = 8;
    const double alto = d.TextHeight();
    d.FontBold = true;
    const double pie = d.TextHeight() + (picLogoPie.Vacia() ? 0.0 : picLogoPie.tamano.height());
    d.FontBold = false;
    const double resto = d.EspacioRestante();
    if (std::isfinite(resto) && alto > 0) {
        const double caben = std::floor((resto - pie) / alto);
        if (caben >= 0) blancos = static_cast<int>(std::min(35.0, caben));
    }
    Imprimir_Lineas(d, blancos);
    if (!d.Reservar(pie)) return false;
    d.FontBold = true;
    if (!d.Print(QStringLiteral("Informe realizado por"))) return false;
    Pintar_Logo(picLogoPie, 0, static_cast<float>(d.CurrentY), d);
    if (!picLogoPie.Vacia()) d.CurrentY += picLogoPie.tamano.height();
    return true;
}

}  // namespace

bool Imprimir_Informe(DestinoInforme& objDestino, const Imagen& picLogo, const QString& strTitulo,
                      const QString& strSubtitulo1, const QString& strSubtitulo2, const Imagen& picLogoPie,
                      const DatosInforme& datos) {
    DestinoInforme& d = objDestino;
    // The preview keeps the level it shows.
    d.SetTag(datos.strTipo);
    const QRectF zonaLogo = Imprimir_Logo_Titular(d, picLogo);
    bool ok = true;
    Imprimir_Titulos(d, strTitulo, strSubtitulo1, strSubtitulo2, zonaLogo, ok);
    Imprimir_Fuente(d, datos, ok);
    Imprimir_Carga(d, datos, ok);
    Imprimir_Diseno(d, datos, ok);
    Imprimir_Seccion(d, datos, ok);
    Imprimir_Neutro(d, datos, ok);
    Imprimir_Notas(d, datos, ok);
    if (!ok || !Imprimir_Pie(d, picLogoPie)) return false;
    // The printer ends the document.
    return d.EndDoc();
}

bool Imprimir_Informe(DestinoInforme& objDestino, const Imagen& picLogo, const QString& strTitulo,
                      const QString& strSubtitulo1, const QString& strSubtitulo2, const Imagen& picLogoPie,
                      const QString& strTipo) {
    return Imprimir_Informe(objDestino, picLogo, strTitulo, strSubtitulo1, strSubtitulo2, picLogoPie,
                            Tomar_Datos_Informe(strTipo));
}

namespace {

// The low-voltage calculation's inputs the report prints.
void Datos_Entrada_BT(DatosInforme& d) {
    const Calculos::ValoresBT& v = Calculos::BT();
    const General::EstadoBT& e = General::BT();
    d.strAlimentacion = v.strAlimentacionBT;
    d.dblTensionRed = v.dblTensionRedBT;
    d.strTipoProteccion = v.strTipoProteccionBT;
    d.dblCorrienteProteccion = v.dblCorrienteProteccionBT;
    d.dblCapacidadRuptura = v.dblCapacidadRupturaBT;
    d.dblIccTrifasica = v.dblIccTrifasicaBT;
    d.dblIccMonofasica = v.dblIccMonofasicaBT;
    d.dblTiempoProteccion = v.dblTiempoProteccionBT;
    d.dblCorrienteCorregida = v.dblCorrienteCorregidaBT;
    d.dblFactorPotencia = v.dblFactorPotenciaBT;
    d.bolMotorElectrico = e.bolCargaMotorBT;
    d.bolArmonicas = e.bolArmonicasBT;
    d.strCable = v.strCableBT;
    d.strTipoInstalacion = v.strTipoInstalacionBT;
    d.bolEnterrado = e.strTipoTendidoBT == QLatin1String("Tipo2");
    d.figuras = Figuras_Calculadas(Formularios::Nivel::BT);
    d.intTemperaturaAmbiente = d.figuras.temperaturaAmbiente;
    d.bolSolAplicable = Calculos::Calculo_Con_Sol(v.strNumeroCalculoBT);
    d.bolSol = v.bolSolBT;
    d.bolViento = v.bolVientoPedidoBT && !d.bolEnterrado;
    d.dblVelocidadViento = v.dblVelocidadVientoBT;
    // The conditions screen keeps the ground temperature as typed and
    // sends it to the engine rounded half to even.
    d.intTemperaturaTerreno = General::Entero16(v.dblTemperaturaTerrenoBT).value_or(0);
    d.dblResistividadTerreno = v.intResistividadTerrenoBT / 100.0;
    d.dblCaidaTension = v.dblCaidaTensionBT;
    d.dblCaidaTensionArranque = v.dblCaidaTensionArranqueBT;
    d.dblLongitud = v.dblLongitudBT;
    d.intConductoresFase = v.intConductoresFaseBT;
    d.intConductoresNeutro = v.intConductoresNeutroBT;
}

// The medium-voltage calculation's inputs the report prints.
void Datos_Entrada_MT(DatosInforme& d) {
    const Calculos::ValoresMT& v = Calculos::MT();
    const General::EstadoMT& e = General::MT();
    d.strAlimentacion = v.strAlimentacionMT;
    d.dblTensionRed = v.dblTensionRedMT;
    d.strTipoProteccion = v.strTipoProteccionMT;
    d.dblCorrienteProteccion = v.dblCorrienteProteccionMT;
    d.dblCapacidadRuptura = v.dblCapacidadRupturaMT;
    d.dblIccTrifasica = v.dblIccTrifasicaMT;
    d.dblIccMonofasica = v.dblIccMonofasicaMT;
    d.dblTiempoProteccion = v.dblTiempoProteccionMT;
    d.dblCorrienteCorregida = v.dblCorrienteCorregidaMT;
    d.dblFactorPotencia = v.dblFactorPotenciaMT;
    d.bolMotorElectrico = e.bolCargaMotorMT;
    d.bolArmonicas = e.bolArmonicasMT;
    d.strCable = v.strCableMT;
    d.strTipoInstalacion = v.strTipoInstalacionMT;
    d.bolEnterrado = v.strTipoInstalacionMT == QLatin1String("IE");
    d.figuras = Figuras_Calculadas(Formularios::Nivel::MT);
    d.intTemperaturaAmbiente = d.figuras.temperaturaAmbiente;
    d.bolSolAplicable = Calculos::Calculo_Con_Sol(v.strNumeroCalculoMT);
    d.bolSol = v.bolSolMT;
    // No medium-voltage screen asks for the wind: no wind row.
    d.bolViento = false;
    d.dblVelocidadViento = v.dblVelocidadVientoMT;
    d.intTemperaturaTerreno = v.intTemperaturaTerrenoMT;
    d.dblResistividadTerreno = v.dblResistividadTerrenoMT / 100.0;
    d.dblCaidaTension = v.dblCaidaTensionMT;
    d.dblCaidaTensionArranque = v.dblCaidaTensionArranqueMT;
    d.dblLongitud = v.dblLongitudMT;
    d.intConductoresFase = v.intConductoresFaseMT;
    d.intConductoresNeutro = v.intConductoresNeutroMT;
}

// What the engine computed: the chosen section's row, the remarks and the
// neutral's row.
void Datos_Resultado(DatosInforme& d, _Cls_Calc& motor) {
    // The row of the chosen section: the first whose section equals the
    // engine's ideal section (the rows around it are smaller and larger ones).
    const float ideal = motor.get_SeccionIdeal();
    const int filas = motor.get_LengthCollection();
    for (int i = 1; i <= filas; ++i) {
        if (motor.get_ItemCollectionSecciones(static_cast<std::int16_t>(i), IT_SECCION_CE) != ideal) continue;
        for (int item = IT_SECCION_CE; item <= IT_CAIDA_TENSION_ARRANQUE; ++item)
            d.sngSeccion[item - 1] = motor.get_ItemCollectionSecciones(static_cast<std::int16_t>(i), item);
        break;
    }
    d.strResultadoSeccion = QString::fromStdString(motor.get_ResultadoSeccion());
    d.sngCorreccionArmonicas = motor.get_CorreccionPorArmonicas();
    d.strAdvertenciaProteccion = QString::fromStdString(motor.get_AdvertenciaProteccion());
    // The remarks the result step showed (those of the section calculation,
    // which the mechanics' calculation does not keep in the remarks it
    // writes), then the mechanics' own, line by line as their screen shows
    // them.
    d.strObservaciones = Observaciones_Seguidas(QString::fromStdString(motor.get_ObservacionesSeccion()));
    d.strObservacionesMecanicas = QString::fromStdString(motor.get_ObservacionesMecanicas());
    d.strObservacionesMecanicas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    d.strObservacionesMecanicas.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    d.bolSeccionNeutro = motor.get_SeccionNeutro();
    if (d.bolSeccionNeutro)
        for (int item = IT_SECCION_CE; item <= IT_CAIDA_TENSION_ARRANQUE; ++item)
            d.sngNeutro[item - 1] = motor.get_ItemCollectionNeutro(item);
}

}  // namespace

DatosInforme Tomar_Datos_Informe(const QString& strTipo) {
    DatosInforme d;
    d.strTipo = strTipo;
    const bool bt = strTipo == QLatin1String("BT");
    if (bt)
        Datos_Entrada_BT(d);
    else
        Datos_Entrada_MT(d);
    const std::shared_ptr<_Cls_Calc> motor = bt ? Calculos::objCalculoBT : Calculos::objCalculoMT;
    if (motor) Datos_Resultado(d, *motor);
    return d;
}

namespace {

// The printer as a target: pages of the printable area, the document ended by
// EndDoc.
class DestinoImpresora : public DestinoPainter {
public:
    DestinoImpresora(QPainter* p, QPrinter& impresora, double ancho, double alto)
        : DestinoPainter(p, ancho, alto, [&impresora] { return impresora.newPage(); }), painter_(p) {}
    bool EndDoc() override {
        terminado_ = true;
        return true;
    }
    bool Terminado() const { return terminado_; }

private:
    QPainter* painter_;
    bool terminado_ = false;
};

}  // namespace

bool Imprimir_Informe_Impresora(QPrinter& impresora, const Imagen& picLogo, const QString& strTitulo,
                                const QString& strSubtitulo1, const QString& strSubtitulo2, const Imagen& picLogoPie,
                                const DatosInforme& datos) {
    QPainter p;
    if (!p.begin(&impresora)) return false;
    const QRectF area = impresora.pageRect(QPrinter::Inch);
    bool ok = false;
    {
        DestinoImpresora destino(&p, impresora, area.width() * 1440.0, area.height() * 1440.0);
        ok = Imprimir_Informe(destino, picLogo, strTitulo, strSubtitulo1, strSubtitulo2, picLogoPie, datos) &&
             destino.Terminado();
    }
    if (!ok) {
        impresora.abort();
        p.end();
        return false;
    }
    return p.end();
}
