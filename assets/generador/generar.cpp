// Draws the program's own pictures and catalogue leaflets. Run through
// generar.sh, which builds it, runs it and turns its frames into the
// start-up animation.
//   generar <assets folder> <frames folder>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QTextOption>
#include <cmath>
#include <cstdio>

namespace {

// The palette shared by the pictures, buttons and leaflets, so a change here recolours them
// together. QColor is a plain value, so these can be built before main creates the
// QGuiApplication; a font or a painter could not be prepared that early.
const QColor kRojo(192, 0, 0);
const QColor kRojoOscuro(128, 0, 0);
const QColor kAzul(0, 0, 128);
const QColor kCobre(196, 120, 60);
const QColor kCobreClaro(236, 170, 110);
const QColor kGris(90, 90, 90);

// Sizes are in points, so the pixel height follows the resolution of the device painted on: 30 pt
// is 40 pixels on a 96 dpi canvas, and 12 pt is 50 units on a 300 dpi leaflet. Text positions in
// this file are fixed numbers, and if DejaVu Sans is not installed Qt substitutes another font
// whose widths may not suit them.
QFont fuente(double puntos, bool negrita = false, bool italica = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(italica);
    return f;
}

// Makes the canvas that the raster pictures start from. Without a colour it is fully transparent,
// so whatever a picture does not paint stays see-through in the PNG.
QImage lienzo(int ancho, int alto, const QColor& fondo = Qt::transparent) {
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    // 3780 dots per metre times 0.0254 gives 96 dots per inch. It has to be set before a painter
    // uses the image, because point sizes are turned into pixels with this value, and the screen's
    // own resolution then has no influence on the result.
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);
    // A new QImage holds uninitialised pixels, so the fill is needed even for the transparent
    // case.
    img.fill(fondo);
    return img;
}

// The file format follows from the extension in the path. The folder must already exist, since
// saving does not create it. A failure is reported on stderr and the run goes on to the next
// picture.
void guardar(const QImage& img, const QString& ruta) {
    if (!img.save(ruta)) std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
}

// A multi-core cable seen in cross-section, drawn up to `avance` (0..1):
// conductors, then their insulation, then the filler and the outer sheath.
void dibujarSeccionCable(QPainter& p, QPointF centro, double radio, double avance, int nucleos = 4, int alfa = 255) {
    // Insulation colours by core index, reused from the start after the fourth core. A three-core
    // cable takes the first three, a single core the first.
    const QColor aislaciones[] = {QColor(120, 72, 40), QColor(30, 30, 30), QColor(150, 150, 150), QColor(40, 90, 190)};
    // Scales a colour's own opacity by the overall `alfa` instead of replacing it, so a layer that
    // is still fading in stays proportionally fainter. An alpha of 128 with `alfa` 70 gives 128 *
    // 70 / 255 = 35; with `alfa` 255 the colour is unchanged.
    auto conAlfa = [alfa](QColor c) {
        c.setAlpha(c.alpha() * alfa / 255);
        return c;
    };
    // Turns the overall progress into the progress of one stage: 0 before `desde`, 1 after
    // `hasta`, linear between. For the window 0.25 to 0.5, an `avance` of 0.4 gives 0.15 / 0.25 =
    // 0.6. The two limits must differ, as their difference is the divisor.
    auto tramo = [avance](double desde, double hasta) {
        return std::clamp((avance - desde) / (hasta - desde), 0.0, 1.0);
    };
    // The windows overlap so that one stage starts before the previous one ends. At `avance` 0.5
    // the copper and insulation are complete, the filler is at a third and the sheath has not
    // begun.
    const double sheath = tramo(0.55, 0.85);
    const double relleno = tramo(0.45, 0.6);
    const double aislacion = tramo(0.25, 0.5);
    const double cobre = tramo(0.0, 0.3);
    p.setRenderHint(QPainter::Antialiasing);
    // Painting goes from the back to the front, the reverse of the order in which the layers
    // appear: the sheath is the largest disc, and drawn later it would hide the rest. A stage at 0
    // is skipped entirely, so its outline does not show either.
    if (sheath > 0) {
        QColor s = QColor(25, 25, 25);
        s.setAlphaF(sheath);
        p.setPen(QPen(conAlfa(QColor(0, 0, 0, int(255 * sheath))), 1.5));
        p.setBrush(conAlfa(s));
        p.drawEllipse(centro, radio, radio);
    }
    if (relleno > 0) {
        QColor r(215, 215, 205);
        r.setAlphaF(relleno);
        p.setPen(Qt::NoPen);
        p.setBrush(conAlfa(r));
        // The filler disc stops at 0.88 of the radius, which leaves the outer 12 % visible as the
        // sheath. For a radius of 92 that ring is about 11 pixels wide.
        p.drawEllipse(centro, radio * 0.88, radio * 0.88);
    }
    // A single core sits in the centre and is drawn large. Several cores have radius 0.36 at a
    // distance of 0.44, reaching 0.80 and so staying inside the filler. With four cores the
    // centres are 0.62 apart against a diameter of 0.72, so a later core covers a sliver of its
    // neighbour's insulation but does not reach its copper.
    const double rNucleo = radio * (nucleos == 1 ? 0.7 : 0.36);
    const double distancia = nucleos == 1 ? 0.0 : radio * 0.44;
    for (int i = 0; i < nucleos; ++i) {
        // The cores are spread evenly on a circle starting at 45 degrees, which puts four of them
        // on the diagonals. The sine is negated because y grows downwards on the canvas, so the
        // angle runs counter-clockwise as in ordinary geometry.
        const double angulo = M_PI / 4 + i * 2 * M_PI / nucleos;
        QPointF c = centro + QPointF(std::cos(angulo) * distancia, -std::sin(angulo) * distancia);
        if (aislacion > 0) {
            QColor a = aislaciones[i % 4];
            a.setAlphaF(aislacion);
            p.setPen(QPen(conAlfa(QColor(0, 0, 0, int(160 * aislacion))), 1));
            p.setBrush(conAlfa(a));
            p.drawEllipse(c, rNucleo, rNucleo);
        }
        if (cobre > 0) {
            // The copper grows from the centre instead of fading in: at `avance` 0.15 the stage is
            // at one half and the disc has half its final radius. Its full size is 0.68 of the
            // core, which leaves a ring of insulation around it.
            const double rc = rNucleo * 0.68 * cobre;
            // The gradient is placed in painter coordinates, so it has to be rebuilt for each
            // core. Its centre is shifted up and to the left to give the copper a highlight on
            // that side.
            QRadialGradient g(c - QPointF(rc * 0.3, rc * 0.3), rc * 1.4);
            g.setColorAt(0, conAlfa(kCobreClaro));
            g.setColorAt(1, conAlfa(kCobre));
            p.setPen(QPen(conAlfa(QColor(120, 70, 30)), 0.8));
            p.setBrush(g);
            p.drawEllipse(c, rc, rc);
            // strands
            if (cobre >= 1 && rc > 6) {
                // Strands wait until the copper has its full size, and are left out where they
                // would be too small to read. With four cores the copper radius is about 0.245 of
                // the cable radius: the logo's 14 gives 3.4 and gets none, while the 34 in the
                // about window gives 8.3 and does.
                p.setPen(QPen(conAlfa(QColor(150, 90, 40, 160)), 0.7));
                p.setBrush(Qt::NoBrush);
                for (int k = 0; k < 6; ++k) {
                    const double a2 = k * M_PI / 3;
                    // Six circles at 0.6 of the copper radius, each 0.33 in radius, reach 0.93 and
                    // so stay inside the disc. The circle drawn after the loop fills the middle,
                    // giving the usual seven-strand pattern.
                    p.drawEllipse(c + QPointF(std::cos(a2) * rc * 0.6, std::sin(a2) * rc * 0.6), rc * 0.33, rc * 0.33);
                }
                p.drawEllipse(c, rc * 0.33, rc * 0.33);
            }
        }
    }
}

// --- start-up animation ---------------------------------------------------------------

void cuadrosAnimacion(const QString& carpeta) {
    // Saving a frame needs the folder to exist. Later steps of main also rely on it, because they
    // reach its parent through this path.
    QDir().mkpath(carpeta);
    const int total = 36;
    for (int n = 0; n < total; ++n) {
        // Dividing by `total - 1` makes t run from exactly 0 in the first frame to exactly 1 in
        // the last, so the animation ends on the finished picture. `total` must therefore be at
        // least 2.
        const double t = double(n) / (total - 1);
        QImage img = lienzo(489, 305, Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A band at the bottom in the program's red.
        QLinearGradient banda(0, 250, 489, 250);
        banda.setColorAt(0, kRojoOscuro);
        banda.setColorAt(1, kRojo);
        // The bands reach full width at t = 0.625, which means from frame 22 on (22 / 35 = 0.629).
        // The red one grows from the left edge and the blue one from the right.
        const double ancho = 489 * std::clamp(t * 1.6, 0.0, 1.0);
        // The gradient is tied to the full 489 pixels and not to the current width, so the growing
        // band uncovers the colours instead of stretching them.
        p.fillRect(QRectF(0, 262, ancho, 10), banda);
        p.fillRect(QRectF(489 - ancho, 276, ancho, 3), kAzul);
        // The cable builds up.
        dibujarSeccionCable(p, QPointF(125, 130), 92, std::clamp(t * 1.35, 0.0, 1.0));
        // Title and subtitle fade in.
        const double titulo = std::clamp((t - 0.55) / 0.25, 0.0, 1.0);
        // The title fades in from t = 0.55 to 0.80 and the subtitle from 0.75 to 0.95, overlapping
        // a little. The cable has its sheath complete by t = 0.63, so the last two frames, 34 and
        // 35, show the same finished picture.
        const double subtitulo = std::clamp((t - 0.75) / 0.2, 0.0, 1.0);
        if (titulo > 0) {
            QColor c = kAzul;
            c.setAlphaF(titulo);
            p.setPen(c);
            p.setFont(fuente(30, true));
            // While it fades in, the title also slides 30 pixels to the left: at half opacity it
            // is drawn at x = 253 and it comes to rest at 238. The smaller line above it moves by
            // the same amount, so the two stay aligned.
            p.drawText(QPointF(238 + (1 - titulo) * 30, 112), QStringLiteral("Tarvix 2.0"));
            QColor r = kRojo;
            r.setAlphaF(titulo);
            p.setPen(r);
            p.setFont(fuente(13, true));
            p.drawText(QPointF(241 + (1 - titulo) * 30, 62), QStringLiteral("Corvana"));
        }
        if (subtitulo > 0) {
            QColor g = kGris;
            g.setAlphaF(subtitulo);
            p.setPen(g);
            p.setFont(fuente(10.5));
            p.drawText(QPointF(241, 148), QStringLiteral("Cálculo de la sección de cables"));
            p.drawText(QPointF(241, 168), QStringLiteral("de baja y media tensión"));
            p.setFont(fuente(9, false, true));
            p.drawText(QPointF(241, 198), QStringLiteral("Capacidad de corriente"));
            p.drawText(QPointF(241, 214), QStringLiteral("Caída de tensión · Cortocircuito"));
            p.drawText(QPointF(241, 230), QStringLiteral("Neutro y armónicas"));
        }
        // The painter is closed before the image is written, so the drawing is complete when it is
        // read. The other pictures follow the same order; without the call the painter would stay
        // open until the end of the scope, after the save.
        p.end();
        // The number is padded to three digits, from cuadro_000.png to cuadro_035.png, so that
        // sorting by name gives the order of play.
        guardar(img, QStringLiteral("%1/cuadro_%2.png").arg(carpeta).arg(n, 3, 10, QLatin1Char('0')));
    }
}

// --- main window background ------------------------------------------------------------

void fondo(const QString& ruta) {
    // The canvas stays transparent and everything on it is translucent, so the colour of whatever
    // lies beneath comes through. The lettering is white and needs a darker ground to be legible.
    QImage img = lienzo(640, 400);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Progress 1.0 asks for the finished cable, and 70 thins it to a little over a quarter of full
    // opacity. The layers are thinned separately, so the sheath and filler also show faintly
    // through the cores.
    dibujarSeccionCable(p, QPointF(150, 190), 120, 1.0, 4, 70);
    p.setPen(QColor(255, 255, 255, 150));
    p.setFont(fuente(44, true));
    p.drawText(QPointF(300, 190), QStringLiteral("Tarvix 2.0"));
    p.setFont(fuente(15, true));
    p.drawText(QPointF(304, 130), QStringLiteral("Corvana"));
    p.setFont(fuente(13));
    p.drawText(QPointF(304, 228), QStringLiteral("Cálculo de la sección de cables"));
    p.drawText(QPointF(304, 252), QStringLiteral("de baja y media tensión"));
    p.setPen(QPen(QColor(255, 255, 255, 110), 3));
    p.drawLine(QPointF(304, 275), QPointF(600, 275));
    p.end();
    guardar(img, ruta);
}

// --- logo strip and banners ------------------------------------------------------------

void logo(const QString& ruta) {
    QImage img = lienzo(150, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    dibujarSeccionCable(p, QPointF(16, 16), 14, 1.0);
    p.setPen(kRojo);
    p.setFont(fuente(10.5, true));
    // The point passed to drawText is the left end of the baseline, not the top corner of the
    // text. At 96 dpi the 10.5 pt line is 14 pixels high and the 8 pt line about 11, so baselines
    // at 15 and 28 fit both into the 32 pixels.
    p.drawText(QPointF(36, 15), QStringLiteral("Corvana"));
    p.setPen(kAzul);
    p.setFont(fuente(8, true));
    p.drawText(QPointF(36, 28), QStringLiteral("Tarvix 2.0"));
    p.end();
    guardar(img, ruta);
}

void bannerCatalogos(const QString& ruta) {
    QImage img = lienzo(380, 56);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 380, 0);
    g.setColorAt(0, kRojoOscuro);
    // The full red is reached at 65 % of the width, about x = 247, and the colour then turns
    // paler. The cable spans x = 312 to 356, so it stands on the lighter part.
    g.setColorAt(0.65, kRojo);
    g.setColorAt(1, QColor(230, 120, 100));
    p.fillRect(img.rect(), g);
    dibujarSeccionCable(p, QPointF(334, 28), 22, 1.0);
    p.setPen(Qt::white);
    p.setFont(fuente(14, true));
    p.drawText(QPointF(14, 27), QStringLiteral("Catálogos"));
    p.setFont(fuente(9));
    p.drawText(QPointF(15, 45), QStringLiteral("Cables, conductores y accesorios"));
    p.end();
    guardar(img, ruta);
}

// --- about window ------------------------------------------------------------------------

void acerca(const QString& carpeta) {
    {
        // The three pictures are built in separate blocks, so the names `img` and `p` can be
        // reused and each image is released before the next begins. This first one is fully
        // painted over by the gradient, so nothing of its transparent canvas remains.
        QImage img = lienzo(352, 337);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 337);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(222, 228, 240));
        p.fillRect(img.rect(), g);
        p.fillRect(QRect(0, 0, 352, 6), kRojo);
        p.fillRect(QRect(0, 331, 352, 6), kAzul);
        p.end();
        guardar(img, carpeta + "/AcercaFondo.png");
    }
    {
        QImage img = lienzo(330, 84);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        dibujarSeccionCable(p, QPointF(40, 42), 34, 1.0);
        p.setPen(kRojo);
        p.setFont(fuente(12, true));
        p.drawText(QPointF(88, 24), QStringLiteral("Corvana"));
        p.setPen(kAzul);
        p.setFont(fuente(24, true));
        p.drawText(QPointF(86, 56), QStringLiteral("Tarvix 2.0"));
        p.setPen(kGris);
        p.setFont(fuente(9));
        p.drawText(QPointF(88, 76), QStringLiteral("Edición 2008"));
        p.end();
        guardar(img, carpeta + "/AcercaLogo.png");
    }
    {
        // A cable with its layers stripped back, seen from the side.
        QImage img = lienzo(300, 92, Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const double y = 40;
        // Draws one layer as a bar from x0 to x1, reaching `medio` above and below the shared axis
        // at y = 40. Lightening the top edge and darkening the bottom one makes the flat bar look
        // round. The outer layer, with 22, covers y = 18 to 62.
        auto capa = [&](double x0, double x1, double medio, const QColor& c) {
            QLinearGradient g(0, y - medio, 0, y + medio);
            g.setColorAt(0, c.lighter(150));
            g.setColorAt(0.45, c);
            g.setColorAt(1, c.darker(160));
            p.setPen(QPen(c.darker(200), 1));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(x0, y - medio, x1 - x0, 2 * medio), 3, 3);
        };
        // The order runs from the outermost layer to the conductor, and each bar starts 10 pixels
        // before the previous one ends (140 against 150, 195 against 205, 240 against 250). Being
        // drawn later and thinner, it covers the overlap, so no gap opens at the rounded corners.
        capa(10, 150, 22, QColor(35, 35, 35));
        capa(140, 205, 18, QColor(215, 215, 205));
        capa(195, 250, 13, QColor(120, 72, 40));
        capa(240, 290, 8, kCobre);
        p.setPen(kGris);
        p.setFont(fuente(7.5));
        // The labels are placed by hand under their bars, so a change to the bar limits above has
        // to be carried over here.
        p.drawText(QPointF(40, 84), QStringLiteral("envoltura"));
        p.drawText(QPointF(146, 84), QStringLiteral("relleno"));
        p.drawText(QPointF(192, 84), QStringLiteral("aislación"));
        p.drawText(QPointF(242, 84), QStringLiteral("conductor"));
        p.end();
        guardar(img, carpeta + "/AcercaCable.png");
    }
}

// --- context-help pictures ----------------------------------------------------------------

QImage lienzoAyuda() {
    // One size for the five help pictures. Captions centred over the full width repeat the 226 in
    // their own rectangles and have to change with it. The white ground makes the pictures opaque,
    // so nothing depends on how transparency is converted afterwards.
    return lienzo(226, 130, Qt::white);
}

// Draws an arrow from a to b with its tip exactly at b. The head keeps its size whatever `grosor`
// is. On return the painter has no pen and a brush of colour c, so a caller must set a pen before
// drawing lines or text again.
void flecha(QPainter& p, QPointF a, QPointF b, const QColor& c, double grosor = 2) {
    p.setPen(QPen(c, grosor, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double largo = std::hypot(d.x(), d.y());
    // With a and b equal there is no direction to point in and the next step would divide by zero,
    // so the head is skipped.
    if (largo <= 0) return;
    // u is the unit vector along the arrow and n the one at right angles to it. From (20, 44) to
    // (70, 44), u is (1, 0) and n is (0, 1), so the head has its tip at (70, 44) and its back
    // corners at (61, 48.5) and (61, 39.5).
    const QPointF u = d / largo;
    const QPointF n(-u.y(), u.x());
    QPolygonF punta;
    punta << b << b - u * 9 + n * 4.5 << b - u * 9 - n * 4.5;
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawPolygon(punta);
}

void ayuda1(const QString& ruta) {
    // Rated current of the protection: a breaker in the line, the current through it.
    QImage img = lienzoAyuda();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 3));
    // The line is drawn in two pieces that end at the sides of the box, x = 80 and x = 80 + 66 =
    // 146. If the box moves or changes width, both ends have to follow.
    p.drawLine(QPointF(10, 60), QPointF(80, 60));
    p.drawLine(QPointF(146, 60), QPointF(216, 60));
    p.setPen(QPen(kAzul, 2));
    p.setBrush(QColor(230, 235, 250));
    p.drawRoundedRect(QRectF(80, 38, 66, 44), 4, 4);
    p.setPen(QPen(kAzul, 2.5));
    p.drawLine(QPointF(92, 60), QPointF(106, 60));
    // The blade rises 12 pixels above the line and does not touch the right-hand piece, so the
    // contact is shown open.
    p.drawLine(QPointF(106, 60), QPointF(128, 48));
    p.drawLine(QPointF(126, 60), QPointF(136, 60));
    flecha(p, QPointF(20, 44), QPointF(70, 44), kRojo);
    p.setPen(kRojo);
    p.setFont(fuente(12, true));
    p.drawText(QPointF(34, 36), QStringLiteral("I"));
    p.setPen(kAzul);
    // The rectangle has the same left edge and width as the box above it, which centres the label
    // under the box.
    p.drawText(QRectF(80, 88, 66, 22), Qt::AlignCenter, QStringLiteral("In"));
    p.setPen(kGris);
    p.setFont(fuente(8.5));
    p.drawText(QRectF(0, 110, 226, 18), Qt::AlignCenter, QStringLiteral("protección aguas arriba del cable"));
    p.end();
    guardar(img, ruta);
}

void ayuda2(const QString& ruta) {
    // Network short-circuit current: source, line, fault to earth.
    QImage img = lienzoAyuda();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(30, 55), 18, 18);
    // Qt gives arc angles in sixteenths of a degree, counter-clockwise from the right, so 180 * 16
    // is half a turn. The first arc is an upper half and the second a lower half; side by side,
    // meeting at x = 30, they form the wave inside the source symbol.
    p.drawArc(QRectF(20, 47, 10, 14), 0, 180 * 16);
    p.drawArc(QRectF(30, 49, 10, 14), 180 * 16, 180 * 16);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(48, 55), QPointF(200, 55));
    // the fault
    QPolygonF rayo;
    // The bolt starts just below the line at y = 55 and its tip at y = 104 ends just above the
    // first earth bar at 106. drawPolygon joins the last point to the first, so the outline needs
    // no repeated point.
    rayo << QPointF(150, 58) << QPointF(140, 80) << QPointF(152, 80) << QPointF(142, 104) << QPointF(164, 74)
         << QPointF(152, 74) << QPointF(160, 58);
    p.setPen(QPen(kRojoOscuro, 1));
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(rayo);
    p.setPen(QPen(Qt::black, 2));
    // The earth symbol is three bars 36, 24 and 12 pixels long, all centred on x = 148.
    p.drawLine(QPointF(130, 106), QPointF(166, 106));
    p.drawLine(QPointF(136, 111), QPointF(160, 111));
    p.drawLine(QPointF(142, 116), QPointF(154, 116));
    flecha(p, QPointF(62, 40), QPointF(130, 40), kRojo, 2.5);
    p.setPen(kRojo);
    p.setFont(fuente(12, true));
    p.drawText(QPointF(78, 30), QStringLiteral("Icc"));
    p.setPen(kGris);
    p.setFont(fuente(8.5));
    p.drawText(QPointF(6, 96), QStringLiteral("red"));
    p.drawText(QPointF(172, 96), QStringLiteral("defecto"));
    p.end();
    guardar(img, ruta);
}

void ayuda3(const QString& ruta) {
    // Operating time of the protection: a time-current curve.
    QImage img = lienzoAyuda();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Axes, grid, curve and most of the marks are placed relative to this rectangle. The grid
    // steps below are its size divided by four, 180 / 4 = 45 and 96 / 4 = 24, so resizing it means
    // changing them too.
    const QRectF ejes(34, 10, 180, 96);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(ejes.bottomLeft(), ejes.topLeft());
    p.drawLine(ejes.bottomLeft(), ejes.bottomRight());
    p.setPen(QPen(QColor(200, 200, 200), 0.8, Qt::DotLine));
    // Only the three inner lines in each direction are drawn. Steps 0 and 4 would fall on the
    // edges of the rectangle, two of which are already the axes.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(ejes.left() + i * 45, ejes.top()), QPointF(ejes.left() + i * 45, ejes.bottom()));
        p.drawLine(QPointF(ejes.left(), ejes.top() + i * 24), QPointF(ejes.right(), ejes.top() + i * 24));
    }
    QPainterPath curva;
    curva.moveTo(ejes.left() + 18, ejes.top() + 2);
    curva.cubicTo(QPointF(ejes.left() + 30, ejes.top() + 60), QPointF(ejes.left() + 80, ejes.top() + 78),
                  QPointF(ejes.right() - 6, ejes.top() + 86));
    p.setPen(QPen(kAzul, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curva);
    const double xI = ejes.left() + 110;
    // This height is set by hand to meet the curve at xI and is not calculated from it. At 110
    // pixels from the left the curve lies about 77 below the top, so 78.5 meets its 2.5 pixel
    // stroke. New control points for the curve need a new value here.
    const double yT = ejes.top() + 78.5;
    p.setPen(QPen(kRojo, 1.5, Qt::DashLine));
    p.drawLine(QPointF(xI, ejes.bottom()), QPointF(xI, yT));
    p.drawLine(QPointF(ejes.left(), yT), QPointF(xI, yT));
    p.setPen(kRojo);
    p.setFont(fuente(11, true));
    p.drawText(QPointF(12, yT + 5), QStringLiteral("t"));
    p.drawText(QPointF(xI - 6, 124), QStringLiteral("I"));
    p.setPen(kGris);
    p.setFont(fuente(8));
    p.drawText(QPointF(ejes.left() + 40, 18), QStringLiteral("tiempo"));
    p.drawText(QPointF(166, 124), QStringLiteral("corriente"));
    p.end();
    guardar(img, ruta);
}

void ayuda4(const QString& ruta) {
    // Admissible voltage drop: the voltage falls along the line.
    QImage img = lienzoAyuda();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(30, 100), QPointF(196, 100));
    p.setBrush(QColor(230, 235, 250));
    p.setPen(QPen(kAzul, 2));
    p.drawRect(QRectF(8, 88, 22, 24));
    p.drawRect(QRectF(196, 88, 22, 24));
    p.setFont(fuente(8, true));
    p.drawText(QRectF(8, 88, 22, 24), Qt::AlignCenter, QStringLiteral("U1"));
    p.drawText(QRectF(196, 88, 22, 24), Qt::AlignCenter, QStringLiteral("U2"));
    // voltage profile
    p.setPen(QPen(kAzul, 2.5));
    // The voltage line drops from y = 22 to y = 50 along the cable. The dashed lines carry both
    // levels across to x = 182, where the arrow measures the 28 pixels between them.
    p.drawLine(QPointF(30, 22), QPointF(172, 50));
    p.setPen(QPen(kGris, 1, Qt::DashLine));
    p.drawLine(QPointF(30, 22), QPointF(182, 22));
    p.drawLine(QPointF(172, 50), QPointF(182, 50));
    // Two opposite arrows over the same stretch give one dimension line with a head at each end.
    flecha(p, QPointF(182, 22), QPointF(182, 50), kRojo, 2);
    flecha(p, QPointF(182, 50), QPointF(182, 22), kRojo, 2);
    p.setPen(kRojo);
    p.setFont(fuente(11, true));
    p.drawText(QPointF(189, 42), QStringLiteral("ΔU"));
    p.setPen(kGris);
    p.setFont(fuente(8.5));
    // The drop is expressed relative to the voltage at the start of the line: with U1 = 400 and U2
    // = 388 the formula gives 12 / 400 * 100 = 3 %.
    p.drawText(QRectF(30, 62, 166, 18), Qt::AlignCenter, QStringLiteral("ΔU % = (U1 − U2) / U1 · 100"));
    p.end();
    guardar(img, ruta);
}

void ayuda5(const QString& ruta) {
    // Grouping: cables side by side on a tray heat each other.
    QImage img = lienzoAyuda();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(kGris, 3));
    p.drawLine(QPointF(22, 96), QPointF(204, 96));
    p.drawLine(QPointF(22, 96), QPointF(22, 80));
    p.drawLine(QPointF(204, 96), QPointF(204, 80));
    // The centres are 41 pixels apart and the cables 34 across, which leaves gaps of 7. With the
    // centre at y = 77 and a radius of 17 the cables reach y = 94 and rest on the tray line, whose
    // thick stroke is centred on 96.
    for (int i = 0; i < 4; ++i) {
        dibujarSeccionCable(p, QPointF(52 + i * 41, 77), 17, 1.0, 3);
    }
    for (int i = 0; i < 3; ++i) {
        // x takes the values 72, 113 and 154, practically the middle of the gaps between
        // neighbouring cables. Four cables have three gaps, so this count and the one above change
        // together.
        const double x = 72 + i * 41;
        QPainterPath calor;
        calor.moveTo(x, 52);
        calor.cubicTo(QPointF(x - 6, 42), QPointF(x + 6, 34), QPointF(x, 24));
        p.setPen(QPen(QColor(220, 80, 0), 2));
        // The cable drawing leaves its copper gradient set as the brush, and drawPath fills even
        // an open path. Without this line the wavy strokes would come out as filled shapes.
        p.setBrush(Qt::NoBrush);
        p.drawPath(calor);
    }
    p.setPen(kRojo);
    p.setFont(fuente(8.5, true));
    p.drawText(QRectF(0, 104, 226, 22), Qt::AlignCenter, QStringLiteral("Iadm = Itabla · k agrupamiento"));
    p.end();
    guardar(img, ruta);
}

// --- image buttons -------------------------------------------------------------------------

void boton(const QString& ruta, const QString& texto) {
    QImage img = lienzo(104, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(240, 240, 236));
    g.setColorAt(1, QColor(214, 214, 206));
    p.setPen(QPen(kRojoOscuro, 1));
    p.setBrush(g);
    // The half-pixel offset places the one-pixel border exactly on the outer pixel rows. A
    // rectangle starting at 0 would spread it over two rows, blurred and partly cut off. The size
    // is one less than the canvas for the same reason: 0.5 + 103 = 103.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, 103, 23), 5, 5);
    p.setPen(kRojoOscuro);
    QFont f = fuente(9, true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 104, 24), Qt::AlignCenter, texto);
    p.end();
    // The limit leaves 3 pixels on each side of the 104. It only gives a warning: a longer text is
    // still drawn and the button still saved.
    if (QFontMetrics(f).horizontalAdvance(texto) > 98)
        std::fprintf(stderr, "el texto %s no entra en el botón\n", qPrintable(texto));
    guardar(img, ruta);
}

// --- catalogue leaflets ----------------------------------------------------------------------

struct Hoja {
    // Becomes part of the file name, cat_<clave>.pdf, so it must be unique and free of path
    // separators. Two rows with the same key would write to the same leaflet, and the later one
    // would remain.
    const char* clave;
    // The texts are UTF-8 literals and need QString::fromUtf8 before use, as they contain accented
    // letters. The structure only points to them and owns nothing.
    const char* titulo;
    const char* categoria;
    const char* descripcion;
    const char* usos;
    // Free text printed as it stands. A single "-" means there are no standards to list, and
    // hojaCatalogo then leaves out the whole section.
    const char* normas;
    // With 1 the drawing shows one large centred conductor instead of a ring of smaller ones. With
    // 0 the leaflet has no drawing and its text takes the full width from the start.
    int nucleos;  // cross-section drawn on the leaflet (0: none)
};

// One row per leaflet; main goes through the table, so adding a row is enough to get another PDF.
// The values are matched to the fields by position, and six of the seven are strings, so two
// swapped texts would still compile. Neighbouring literals are joined without a separator, which
// is why the split texts end in a space.
const Hoja kHojas[] = {
    {"KalderQuoral", "Kalder Quoral", "Baja tensión",
     "Cable de potencia para 0,6/1 kV con conductores de cobre, aislación y envoltura de PVC.",
     "Distribución de energía en instalaciones fijas: en bandejas, en cañerías, al aire libre o enterrado con "
     "protección mecánica.",
     "IEC 60502-1, IEC 60228", 4},
    {"KalderComando", "Kalder Comando", "Baja tensión",
     "Cable multipolar de comando y señalización para 0,6/1 kV, conductores de cobre identificados por números.",
     "Circuitos de mando, medición, protección y señalización de tableros y máquinas.", "IEC 60502-1, IEC 60228", 4},
    {"KalderProteccionCatodica", "Kalder Protección Catódica", "Baja tensión",
     "Cable unipolar de cobre con envoltura resistente a la humedad y a los agentes químicos del suelo.",
     "Conexión de ánodos y estructuras en sistemas de protección catódica enterrados.", "IEC 60228", 1},
    {"Nimbra1000", "Nimbra 1000", "Baja tensión",
     "Cable unipolar para 0,6/1 kV con conductor de cobre, aislación de PVC y envoltura de PVC.",
     "Instalaciones fijas en cañerías, bandejas y canalizaciones de edificios.", "IEC 60502-1, IEC 60228", 1},
    {"OrvelQuoral", "Orvel Quoral", "Baja tensión",
     "Cable de potencia para 0,6/1 kV con aislación de polietileno reticulado (XLPE) y envoltura de PVC; "
     "temperatura del conductor en servicio continuo 90 °C.",
     "Alimentadores y circuitos de potencia de plantas industriales y edificios.", "IEC 60502-1, IEC 60228", 4},
    {"OrvelFlex", "Orvel Flex", "Baja tensión",
     "Cable de potencia para 0,6/1 kV con conductores de cobre flexibles clase 5 y aislación de XLPE.",
     "Tendidos con curvas cerradas y conexiones de equipos sometidos a vibraciones.", "IEC 60502-1, IEC 60228", 4},
    {"OrvelPreensamblado", "Orvel Preensamblado", "Baja tensión",
     "Cable preensamblado autoportante: conductores de fase de aluminio aislados con XLPE, reunidos alrededor de "
     "un neutro portante de aleación de aluminio.",
     "Redes aéreas de distribución de baja tensión y alumbrado público.", "IRAM 2263", 4},
    {"OrvelEnlace", "Orvel Enlace", "Baja tensión",
     "Cable de potencia para 0,6/1 kV con conductores de cobre y aislación de XLPE.",
     "Acometidas y enlaces entre transformadores, tableros generales y tableros seccionales.", "IEC 60502-1, IEC 60228",
     1},
    {"OrvelAntihurto", "Orvel Antihurto", "Baja tensión",
     "Cable concéntrico: conductor central aislado rodeado por un conductor concéntrico de alambres, todo bajo "
     "envoltura de PVC.",
     "Acometidas domiciliarias en las que se quiere dificultar las conexiones clandestinas.", "IEC 60228", 1},
    {"Zefir", "Zefir", "Media tensión",
     "Cable de media tensión con aislación de XLPE, capas semiconductoras extruidas, pantalla de alambres de cobre "
     "y envoltura de PVC.",
     "Redes de distribución y alimentación de subestaciones, en bandejas, ductos o directamente enterrado.",
     "IEC 60502-2", 1},
    {"Brindel", "Brindel", "Media tensión",
     "Cable de media tensión con aislación de goma etilén-propilénica (EPR), pantalla metálica y envoltura de PVC.",
     "Instalaciones que requieren cables de media tensión flexibles o tendidos con curvas cerradas.", "IEC 60502-2", 1},
    {"OrvelMT", "Orvel MT", "Media tensión",
     "Cable unipolar de media tensión con conductor de cobre o de aluminio, aislación de XLPE y pantalla metálica.",
     "Distribución de energía en media tensión, en ternas al aire, en bandejas o enterradas.", "IEC 60502-2", 1},
    {"OrvelUtilities", "Orvel MT Utilities", "Media tensión",
     "Cable de media tensión con aislación de XLPE y obturación longitudinal contra la penetración de agua.",
     "Redes subterráneas de distribución de empresas de energía.", "IEC 60502-2", 1},
    {"OrvelAT", "Alta tensión", "Alta tensión",
     "Cables de alta tensión con aislación de XLPE, pantalla de alambres de cobre y envoltura de polietileno.",
     "Líneas subterráneas de transmisión y vinculación de subestaciones.", "IEC 60840", 1},
    {"Teluro", "Teluro", "Líneas aéreas",
     "Conductores desnudos de alambres de aleación de aluminio cableados concéntricamente.",
     "Líneas aéreas de distribución y de transmisión.", "IEC 61089", 0},
    {"TeluroAcar", "Teluro Acar", "Líneas aéreas",
     "Conductores de aluminio reforzados con alambres de aleación de aluminio (ACAR).",
     "Líneas aéreas con vanos largos en las que se busca más resistencia mecánica sin acero.", "IEC 61089", 0},
    {"TeluroAluminio", "Teluro Aluminio", "Líneas aéreas",
     "Conductores desnudos de alambres de aluminio cableados concéntricamente (AAC).",
     "Líneas aéreas de distribución con vanos cortos.", "IEC 61089", 0},
    {"Telurac", "Telurac", "Líneas aéreas", "Conductores de alambres de aluminio con alma de acero galvanizado (ACSR).",
     "Líneas aéreas de media y alta tensión.", "IEC 61089", 0},
    {"TeluroCu", "TeluroCu", "Líneas aéreas", "Conductores desnudos de cobre duro cableados concéntricamente.",
     "Líneas aéreas y mallas de puesta a tierra.", "IEC 60228", 0},
    {"VandriluxFlex", "Vandrilux Verdil Flexible", "Uso general",
     "Cable unipolar para 450/750 V con conductor de cobre flexible clase 5 y aislación de PVC.",
     "Instalaciones fijas en cañerías de viviendas, comercios e industrias; cableado de tableros.",
     "IEC 60227-3, IEC 60228", 1},
    {"Nimbra750", "Nimbra 750", "Uso general",
     "Cable unipolar para 450/750 V con conductor de cobre y aislación de PVC, sin envoltura.",
     "Instalaciones fijas en cañerías embutidas o a la vista.", "IEC 60227-3, IEC 60228", 1},
    {"GMXVerdil", "GMX Verdil", "Uso general",
     "Cordón flexible multipolar con conductores de cobre, aislación y envoltura de PVC.",
     "Alimentación de aparatos portátiles y de artefactos de uso doméstico.", "IEC 60227-5, IEC 60228", 3},
    {"HDKVerdil", "HDK Verdil", "Uso general", "Cable multipolar flexible con envoltura reforzada de PVC.",
     "Alimentación de herramientas y equipos móviles en ambientes industriales.", "IEC 60227-5, IEC 60228", 3},
    {"Soldadura", "Soldadura", "Uso general", "Cable extraflexible de cobre clase 6 con envoltura de goma.",
     "Circuitos secundarios de máquinas de soldar por arco.", "IEC 60245-6, IEC 60228", 1},
    {"AccAT", "Accesorios de Alta Tensión", "Accesorios",
     "Terminales y empalmes para cables de alta tensión con aislación seca.",
     "Conexión de cables de alta tensión a equipos, líneas aéreas y subestaciones.", "IEC 60840", 0},
    {"AccLineasCompactas", "Accesorios Líneas Compactas", "Accesorios",
     "Separadores, abrazaderas, retenciones y ataduras para líneas aéreas compactas de media tensión.",
     "Montaje de líneas compactas con cables protegidos sobre mensajero.", "-", 0},
    {"AccTermBT", "Accesorios Terminales BT", "Accesorios",
     "Terminales y manguitos de compresión para conductores de cobre y de aluminio.",
     "Conexión de cables de baja tensión a tableros, barras y equipos.", "-", 0},
    {"Cintas", "Cintas de PVC", "Accesorios", "Cintas aislantes adhesivas de PVC.",
     "Aislación y protección de empalmes de baja tensión; identificación de fases por colores.", "IEC 60454", 0},
    {"CintasK14", "Cintas K14", "Accesorios", "Cinta autosoldable de goma.",
     "Reconstrucción de la aislación en empalmes y terminales.", "IEC 60454", 0},
    {"CintasK24", "Cintas K24", "Accesorios", "Cinta autosoldable de goma para uso en media tensión.",
     "Reconstrucción de la aislación en empalmes y terminales de media tensión.", "IEC 60454", 0},
    {"CintasSemi3108", "Cintas Semiconductoras 3108", "Accesorios", "Cinta semiconductora autosoldable.",
     "Reconstrucción de las capas semiconductoras en empalmes y terminales de media tensión.", "IEC 60454", 0},
    {"CintasSemi3164", "Cintas Semiconductoras 3164", "Accesorios", "Cinta semiconductora autosoldable.",
     "Reconstrucción de las capas semiconductoras en empalmes y terminales de media tensión.", "IEC 60454", 0},
    {"Desconectables200", "Desconectables 200", "Accesorios",
     "Conectores separables aislados de media tensión para 200 A.",
     "Conexión de cables a transformadores y celdas, con maniobra bajo carga.", "IEEE 386", 0},
    {"Desconectables250", "Desconectables 250", "Accesorios",
     "Conectores separables aislados de media tensión para 250 A.",
     "Conexión de cables a transformadores y celdas de media tensión.", "EN 50180, EN 50181", 0},
    {"Desconectables400", "Desconectables 400", "Accesorios",
     "Conectores separables aislados de media tensión para 400 A.",
     "Conexión de cables a transformadores y celdas de media tensión.", "EN 50180, EN 50181", 0},
    {"Desconectables600", "Desconectables 600", "Accesorios",
     "Conectores separables aislados de media tensión para 600 A.",
     "Conexión de cables a transformadores y celdas, sin maniobra bajo carga.", "IEEE 386", 0},
    {"Fastemp", "Empalmes Fastemp", "Accesorios", "Empalmes para cables de media tensión con aislación seca.",
     "Unión de cables de media tensión en redes subterráneas.", "IEC 60502-4", 0},
    {"EmpalmesHarn", "Empalmes Harn", "Accesorios", "Empalmes para cables de baja tensión.",
     "Unión y derivación de cables de baja tensión enterrados o en bandejas.", "-", 0},
    {"Guantes", "Guantes", "Accesorios", "Guantes aislantes de goma.",
     "Protección del operario en trabajos con tensión y maniobras.", "IEC 60903", 0},
    {"Herramientas", "Herramientas", "Accesorios",
     "Herramientas para la preparación de cables: cortacables, peladoras y prensas de compresión.",
     "Preparación de cables y montaje de terminales y empalmes.", "-", 0},
    {"Masilla", "Masilla", "Accesorios", "Masilla aislante y selladora.",
     "Relleno de irregularidades y sellado en empalmes y terminales.", "-", 0},
    {"Mastic", "Mastic", "Accesorios", "Mastic sellador.", "Protección de empalmes y terminales contra la humedad.",
     "-", 0},
    {"Terminales", "Terminales Enfilables de MT", "Accesorios",
     "Terminales enfilables para cables de media tensión con aislación seca.",
     "Terminación de cables de media tensión en instalaciones interiores y exteriores.", "IEC 60502-4", 0},
    {"Wendel", "Empalmes de Transición Wendel", "Accesorios",
     "Empalmes de transición entre cables con aislación de papel impregnado y cables con aislación seca.",
     "Reemplazo parcial de redes subterráneas existentes.", "IEC 60502-4", 0},
    {"Uniones", "Uniones", "Accesorios", "Uniones y manguitos de empalme para conductores de cobre y de aluminio.",
     "Empalme de conductores de baja y media tensión.", "-", 0},
};

void hojaCatalogo(const QString& ruta, const Hoja& h) {
    QPdfWriter pdf(ruta);
    // Page size and resolution are fixed before the painter is opened below, because the painter
    // takes its coordinate system from them when it starts.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Catálogo ") + QString::fromUtf8(h.titulo));
    pdf.setCreator(QStringLiteral("Corvana - Tarvix 2.0"));
    QPainter p(&pdf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // At 300 dpi one painter unit is 1/300 inch, so a millimetre is 300 / 25.4 = 11.81 units and
    // the 210 mm of an A4 sheet are about 2480. Positions are written in millimetres times `mm`;
    // the 300 here must match the resolution set above.
    const double mm = 300 / 25.4;
    const double ancho = 210 * mm;
    // Header band.
    QLinearGradient g(0, 0, ancho, 0);
    g.setColorAt(0, kRojoOscuro);
    g.setColorAt(1, kRojo);
    p.fillRect(QRectF(0, 0, ancho, 38 * mm), g);
    p.setPen(Qt::white);
    p.setFont(fuente(12, true));
    p.drawText(QPointF(18 * mm, 16 * mm), QStringLiteral("Corvana"));
    p.setFont(fuente(10));
    p.drawText(QPointF(18 * mm, 26 * mm), QStringLiteral("Catálogo de productos · ") + QString::fromUtf8(h.categoria));
    p.fillRect(QRectF(0, 38 * mm, ancho, 2 * mm), kAzul);

    p.setPen(kAzul);
    p.setFont(fuente(24, true));
    p.drawText(QPointF(18 * mm, 62 * mm), QString::fromUtf8(h.titulo));

    // Running position for the sections, starting below the title's baseline at 62 mm. The lambda
    // that prints a section captures it by reference and moves it down, so the order of the calls
    // is the order on the page.
    double y = 74 * mm;
    if (h.nucleos > 0) {
        // The centre is at 210 - 45 = 165 mm across and 70 mm down with a radius of 22 mm, so the
        // drawing covers 143 to 187 mm across and 48 to 92 mm down. The text width chosen in the
        // section code below depends on these limits.
        dibujarSeccionCable(p, QPointF(ancho - 45 * mm, 70 * mm), 22 * mm, 1.0, h.nucleos);
    }
    // Prints a heading at the current position and the wrapped text 3 mm below it, then moves the
    // position past the text and a 9 mm gap. For a text 10 mm high the first section runs from 74
    // to 77, 87 and finally 96 mm, where the next heading goes.
    auto seccion = [&](const QString& titulo, const QString& texto) {
        p.setPen(kRojo);
        p.setFont(fuente(12, true));
        p.drawText(QPointF(18 * mm, y), titulo);
        y += 3 * mm;
        // Beside the cross-section the text keeps clear of it.
        const double anchoTexto = (h.nucleos > 0 && y < 96 * mm) ? 120 * mm : 174 * mm;
        // The narrow column ends at 18 + 120 = 138 mm, 5 mm short of the drawing. Its width is
        // decided once, from where the text starts: a section starting above 96 mm stays narrow to
        // its last line, even below the drawing.
        p.setPen(Qt::black);
        p.setFont(fuente(11));
        const QRectF caja(18 * mm, y, anchoTexto, 120 * mm);
        // Measures the height the text really takes, since the 120 mm of the box are only an upper
        // limit. Box, flags and font have to be the same as in the drawing call that follows, or
        // the next section would start in the wrong place.
        const QRectF usado = p.boundingRect(caja, Qt::AlignLeft | Qt::TextWordWrap, texto);
        p.drawText(caja, Qt::AlignLeft | Qt::TextWordWrap, texto);
        y += usado.height() + 9 * mm;
    };
    seccion(QStringLiteral("Descripción"), QString::fromUtf8(h.descripcion));
    seccion(QStringLiteral("Aplicaciones"), QString::fromUtf8(h.usos));
    if (QString::fromUtf8(h.normas) != QLatin1String("-"))
        seccion(QStringLiteral("Normas de referencia"), QString::fromUtf8(h.normas));

    // Footer.
    const double alto = 297 * mm;
    // The footer is fixed to the sheet: the rule is at 275 mm and the text starts at 278 mm,
    // wherever the sections end. No second page is ever started, so the texts of a row must be
    // short enough to finish above the rule.
    p.fillRect(QRectF(0, alto - 22 * mm, ancho, 0.6 * mm), kRojo);
    p.setPen(kGris);
    p.setFont(fuente(8.5));
    p.drawText(QRectF(18 * mm, alto - 19 * mm, 174 * mm, 14 * mm), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Hoja de catálogo de referencia incluida con Tarvix 2.0. Para los datos técnicos, "
                              "dimensiones y tolerancias vigentes consulte la documentación del fabricante."));
    // Ending the painter finishes the page and completes the PDF, and it has to happen while the
    // writer still exists.
    p.end();
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and text painting need this object, so it comes before any drawing. It also comes
    // before the argument check because Qt takes its own options, such as -platform, out of argc
    // and argv, which leaves only the program's arguments to be counted.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: generar <carpeta assets> <carpeta cuadros>\n");
        // Status 2 is reserved for missing arguments. Failed writes are reported on stderr only
        // and do not change the final status.
        return 2;
    }
    // Paths come from the command line in the system's encoding, unlike the texts in this source,
    // which are UTF-8. That is why the two are converted by different functions.
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString cuadros = QString::fromLocal8Bit(argv[2]);
    const QString img = assets + "/Img";
    const QString pdf = assets + "/PDF";
    // Both folders have to be there before the first picture or leaflet is written, as the
    // functions below do not create them. mkpath also makes missing parents and accepts a folder
    // that already exists.
    QDir().mkpath(img);
    QDir().mkpath(pdf);

    cuadrosAnimacion(cuadros);
    fondo(img + "/Fondo.png");
    logo(img + "/Logo.png");
    bannerCatalogos(img + "/BannerCatalogos.png");
    acerca(img);
    // Help pictures go through ImageMagick to become BMP files.
    const QString temporal = cuadros + "/..";
    // The help pictures go to the parent of the frames folder and not to the assets, as they are
    // only an intermediate step. With frames in build/cuadros this one lands in build/Help1.png.
    // The path passes through the frames folder, so cuadrosAnimacion, which creates it, has to run
    // first.
    ayuda1(temporal + "/Help1.png");
    ayuda2(temporal + "/Help2.png");
    ayuda3(temporal + "/Help3.png");
    ayuda4(temporal + "/Help4.png");
    ayuda5(temporal + "/Help5.png");

    // Pairs a file name with the text painted on the button. A new button needs only a new row,
    // with a text short enough for the width check in boton.
    const struct {
        const char* archivo;
        const char* texto;
    } botones[] = {
        {"btnAceptar", "Aceptar"},     {"btnCancelar", "Cancelar"},     {"btnCerrar", "Cerrar"},
        {"btnAnterior", "« Anterior"}, {"btnSiguiente", "Siguiente »"}, {"btnGuardar", "Guardar"},
        {"btnImprimir", "Imprimir"},   {"btnAbrir", "Abrir"},           {"btnReiniciar", "Reiniciar"},
        {"btnSalir", "Salir"},         {"btnActualizar", "Actualizar"},
    };
    // The button text goes through fromUtf8 because of the « and » signs.
    for (const auto& b : botones) boton(img + "/" + b.archivo + ".png", QString::fromUtf8(b.texto));

    // The key from the table row gives the file name, so the row with the key Zefir becomes
    // cat_Zefir.pdf in the PDF folder.
    for (const Hoja& h : kHojas) hojaCatalogo(pdf + "/cat_" + h.clave + ".pdf", h);
    return 0;
}
