// Draws the pictures of the low-voltage installation methods shown under the
// options of the method screens: Img/frmBTPantallaNN_I.png for option I of
// screen NN. Simple line drawings of how the cables are laid. Run through
// generar_metodos.sh.
//   generar_metodos <Img folder>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Paints a fixed set of line drawings on canvases of one size and saves them as PNG files in the
// folder given as argument. main pairs each file name with a drawing function, and guardar
// prepares the canvas, runs the function, adds the frame and saves. The drawings are built from
// small helpers for poles, conduits, trays and walls, while risers and trenches share a setting
// that calls back for its contents. Coordinates are pixels with y growing downwards, and later
// shapes cover earlier ones, so the order of calls matters. The helpers leave pen and brush
// changed on the shared painter.
constexpr int kAncho = 960;
constexpr int kAlto = 330;

const QColor kTinta(45, 45, 50);
const QColor kAcero(150, 156, 165);
const QColor kPlastico(238, 238, 230);
const QColor kLadrillo(214, 196, 176);
const QColor kTierra(170, 128, 84);
const QColor kArena(236, 218, 170);
// Shared cable colours; loops that may pass four cables wrap round with i % 4.
const QColor kCables[] = {QColor(125, 72, 40), QColor(35, 35, 35), QColor(150, 150, 150), QColor(40, 95, 190)};

// Round caps and joins keep thick strokes from ending in square corners.
QPen lapiz(double ancho = 3, const QColor& c = kTinta) {
    QPen p(c, ancho);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Hatching of a cut surface inside a rectangle.
void rayado(QPainter& p, const QRectF& r, const QColor& c, double paso = 18) {
    // The clip would otherwise stay on the painter and cut off whatever is drawn next. Restoring
    // also gives back the caller's pen.
    p.save();
    p.setClipRect(r);
    p.setPen(lapiz(1.5, c));
    // The strokes rise at 45 degrees, so they must start one height left of the rectangle to reach
    // its upper left corner. The clip trims what sticks out.
    for (double x = r.left() - r.height(); x < r.right(); x += paso)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

void suelo(QPainter& p, double y, double x0 = 20, double x1 = kAncho - 20) {
    p.setPen(lapiz(3));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(lapiz(1.5));
    for (double x = x0 + 10; x < x1; x += 22) p.drawLine(QPointF(x, y), QPointF(x - 12, y + 12));
}

// The post stands on y = base and tapers from 22 to 14 pixels. With base 300 and alto 250 its top
// is at y = 50.
void poste(QPainter& p, double x, double base, double alto) {
    p.setPen(lapiz(2.5));
    p.setBrush(QColor(200, 200, 196));
    QPolygonF f;
    f << QPointF(x - 11, base) << QPointF(x + 11, base) << QPointF(x + 7, base - alto) << QPointF(x - 7, base - alto);
    p.drawPolygon(f);
}

// A sagging line between two points.
void catenaria(QPainter& p, QPointF a, QPointF b, double flecha, const QPen& pen) {
    QPainterPath c(a);
    // A quadratic curve passes halfway between its control point and the middle of its chord,
    // hence the factor 2. With both ends at y = 80 and flecha 40 the control point is at 160 and
    // the lowest point at 120. With uneven ends the sag is set from the lower one.
    c.quadTo(QPointF((a.x() + b.x()) / 2, std::max(a.y(), b.y()) + 2 * flecha), b);
    p.setPen(pen);
    // A brush left by an earlier shape would fill the area between the line and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

void morseto(QPainter& p, QPointF c) {
    p.setPen(lapiz(2));
    p.setBrush(QColor(80, 80, 80));
    p.drawRoundedRect(QRectF(c.x() - 12, c.y() - 8, 24, 16), 3, 3);
}

// base is the foot of the stack. The three discs are 9 high and 9 apart, so they touch and end 28
// pixels above it.
void aislador(QPainter& p, QPointF base) {
    p.setPen(lapiz(1.5));
    p.setBrush(QColor(250, 250, 245));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(base.x() - 10, base.y() - 10 - 9 * i, 20, 9));
}

// r holds the walls alone; the roof rises 0.45 of their height above it and overhangs 14 pixels on
// each side.
void casa(QPainter& p, const QRectF& r) {
    p.setPen(lapiz(3));
    p.setBrush(QColor(250, 246, 236));
    p.drawRect(r);
    QPolygonF techo;
    techo << QPointF(r.left() - 14, r.top()) << QPointF(r.center().x(), r.top() - r.height() * 0.45)
          << QPointF(r.right() + 14, r.top());
    p.setBrush(QColor(196, 96, 70));
    p.drawPolygon(techo);
    p.setBrush(QColor(200, 225, 245));
    p.drawRect(QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.25, r.width() * 0.25, r.height() * 0.25));
    p.setBrush(QColor(170, 120, 80));
    p.drawRect(
        QRectF(r.right() - r.width() * 0.38, r.bottom() - r.height() * 0.55, r.width() * 0.22, r.height() * 0.55));
}

// Side view of a conduit from x0 to x1 at height y, the cables coming out
// at both ends.
void canio(QPainter& p, double x0, double x1, double y, double d, const QColor& material, int cables = 3) {
    for (int i = 0; i < cables; ++i) {
        // Spreads the cables over the middle 0.44 of the diameter: for d = 40 three cables lie at
        // -8.8, 0 and +8.8 from the axis. The max avoids a division by zero with a single cable.
        const double yy = y - d * 0.22 + d * 0.44 * i / std::max(1, cables - 1);
        p.setPen(lapiz(4, kCables[i % 4]));
        // Each end runs 10 pixels into the conduit, where the body painted afterwards hides it, so
        // the cable seems to come out of the opening.
        p.drawLine(QPointF(x0 - 24, yy), QPointF(x0 + 10, yy));
        p.drawLine(QPointF(x1 - 10, yy), QPointF(x1 + 24, yy));
    }
    p.setPen(lapiz(2.5));
    p.setBrush(material);
    p.drawRoundedRect(QRectF(x0, y - d / 2, x1 - x0, d), d * 0.2, d * 0.2);
    // Couplings every so often.
    p.setBrush(material.darker(110));
    // The limit of 40 before the end keeps a coupling 22 wide inside the conduit. From 60 to 900
    // they fall at 200, 380, 560 and 740.
    for (double x = x0 + 140; x < x1 - 40; x += 180) p.drawRect(QRectF(x, y - d / 2 - 4, 22, d + 8));
}

// Cross-section of a conduit with cables.
void canioCorte(QPainter& p, QPointF c, double r, const QColor& material, int cables = 3) {
    p.setPen(lapiz(2.5));
    p.setBrush(material);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.82, r * 0.82);
    // The sizes suit three cables: their centres, 1.15 rc from the middle, lie 1.99 rc apart, so
    // they just touch. The group reaches 0.60 r, well inside the 0.82 r bore. Four or more would
    // overlap.
    const double rc = r * 0.28;
    for (int i = 0; i < cables; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / cables;
        p.setPen(lapiz(1.5));
        p.setBrush(kCables[i % 4]);
        p.drawEllipse(QPointF(c.x() + rc * 1.15 * std::cos(a), c.y() + rc * 1.15 * std::sin(a)), rc, rc);
    }
}

// Cable channel (trunking) with its lid, cross-section.
void cablecanal(QPainter& p, const QRectF& r) {
    p.setPen(lapiz(2.5));
    p.setBrush(kPlastico);
    p.drawRect(r);
    p.setBrush(kPlastico.darker(108));
    // The lid overhangs the body by 6 on each side and overlaps its top by 2, which leaves no gap.
    p.drawRect(QRectF(r.left() - 6, r.top() - 10, r.width() + 12, 12));
    const double rc = r.height() * 0.16;
    int i = 0;
    // The number of cables follows from the size of the channel. A body of 400 by 100 gives rc =
    // 16 and a step of 36.8, so ten fit before the right wall.
    for (double x = r.left() + rc * 1.6; x + rc < r.right(); x += rc * 2.3, ++i) {
        p.setPen(lapiz(1.5));
        p.setBrush(kCables[i % 4]);
        p.drawEllipse(QPointF(x, r.bottom() - rc * 1.3), rc, rc);
    }
}

// A cable tray (cross-section, a U with holes) with cables on it.
void bandejaCorte(QPainter& p, QPointF centro, double ancho, double alto, int cables = 5) {
    // centro is the middle of the tray floor, not of the whole shape; the sides rise alto above
    // it.
    p.setPen(lapiz(3.5, QColor(110, 116, 125)));
    p.setBrush(Qt::NoBrush);
    QPolygonF u;
    u << QPointF(centro.x() - ancho / 2, centro.y() - alto) << QPointF(centro.x() - ancho / 2, centro.y())
      << QPointF(centro.x() + ancho / 2, centro.y()) << QPointF(centro.x() + ancho / 2, centro.y() - alto);
    // An open polyline, since a polygon would close the top of the tray.
    p.drawPolyline(u);
    // The last cable ends at (2.5·cables + 0.1)·rc, within the width of 2.6·cables·rc. For 340
    // pixels and six cables rc is 21.8 and the row ends at 329.
    const double rc = ancho / (cables * 2.6);
    for (int i = 0; i < cables; ++i) {
        const double x = centro.x() - ancho / 2 + rc * 1.6 + i * rc * 2.5;
        p.setPen(lapiz(1.5));
        p.setBrush(kCables[i % 4]);
        p.drawEllipse(QPointF(x, centro.y() - rc - 2), rc, rc);
    }
}

// A tray in side view along a wall, with its support brackets.
void bandejaLateral(QPainter& p, double x0, double x1, double y) {
    p.setPen(lapiz(2.5, QColor(110, 116, 125)));
    p.setBrush(QColor(215, 218, 222));
    p.drawRect(QRectF(x0, y, x1 - x0, 22));
    p.setBrush(Qt::white);
    for (double x = x0 + 14; x < x1 - 20; x += 30) p.drawRoundedRect(QRectF(x, y + 7, 16, 8), 3, 3);
    for (int i = 0; i < 3; ++i) {
        p.setPen(lapiz(3.5, kCables[i]));
        // The cables lie above the rail and run 10 pixels past both ends, to show that the run
        // goes on.
        p.drawLine(QPointF(x0 - 10, y - 5 - 6 * i), QPointF(x1 + 10, y - 5 - 6 * i));
    }
    p.setPen(lapiz(3, QColor(90, 90, 95)));
    for (double x = x0 + 60; x < x1; x += 220) p.drawLine(QPointF(x, y + 22), QPointF(x, y + 60));
}

// A wall or slab cut, hatched.
void muro(QPainter& p, const QRectF& r) {
    p.setPen(lapiz(2.5));
    p.setBrush(kLadrillo);
    p.drawRect(r);
    rayado(p, r, kLadrillo.darker(125));
    // The hatching covers the inner half of the first outline, so the border is drawn again on
    // top.
    p.setPen(lapiz(2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// A closed enclosure with a lid around a region (dashed lid line).
void recinto(QPainter& p, const QRectF& r) {
    p.setPen(lapiz(3, QColor(90, 90, 95)));
    // With no fill, the contents drawn beforehand stay visible; call this after them.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    QPen tapa = lapiz(3, QColor(90, 90, 95));
    tapa.setStyle(Qt::DashLine);
    p.setPen(tapa);
    p.drawLine(QPointF(r.right() + 10, r.top()), QPointF(r.right() + 10, r.bottom()));
}

// Section of a building with a riser on a wall, and the riser seen from
// above on the right (with its enclosure and lid when it is closed).
void montante(QPainter& p, const std::function<void(double, double, double)>& tendido,
              const std::function<void(QPointF)>& planta) {
    const QRectF edificio(120, 15, 470, 300);
    p.setPen(lapiz(3));
    p.setBrush(QColor(250, 248, 242));
    p.drawRect(edificio);
    for (int i = 1; i < 3; ++i) {
        const double y = edificio.top() + edificio.height() * i / 3;
        p.setBrush(kLadrillo);
        p.setPen(lapiz(2.5));
        p.drawRect(QRectF(edificio.left(), y - 8, edificio.width(), 16));
    }
    // Painted after the floor slabs so that it covers their left ends.
    muro(p, QRectF(edificio.left(), edificio.top(), 30, edificio.height()));
    // Hands over the inner face of the wall, x = 150, and the top and bottom of the riser, 17 and
    // 313. It runs after the slabs, so the riser passes in front of them.
    tendido(edificio.left() + 30, edificio.top() + 2, edificio.bottom() - 2);
    // Plan view.
    muro(p, QRectF(660, 80, 36, 180));
    // Hands over the middle of the wall's right face. The contents are placed to the right of that
    // point.
    planta(QPointF(696, 170));
}

// A trench in the ground, cross-section.
void zanja(QPainter& p, const std::function<void(QPointF)>& contenido) {
    const double y = 70;
    p.setPen(Qt::NoPen);
    p.setBrush(kTierra.lighter(140));
    p.drawRect(QRectF(20, y, kAncho - 40, kAlto - y - 10));
    rayado(p, QRectF(20, y, kAncho - 40, kAlto - y - 10), kTierra, 26);
    // The trench is centred and spans x from 350 to 610 and y from 70 to 300.
    const QRectF z(kAncho / 2.0 - 130, y, 260, 230);
    p.setBrush(kArena);
    p.setPen(lapiz(2.5));
    p.drawRect(z);
    p.setPen(lapiz(3));
    // Redraws the surface, since the trench and the hatching have covered parts of it.
    p.drawLine(QPointF(20, y), QPointF(kAncho - 20, y));
    // Warning tape and protection bricks.
    p.setPen(lapiz(4, QColor(230, 160, 20)));
    p.drawLine(QPointF(z.left() + 30, y + 70), QPointF(z.right() - 30, y + 70));
    p.setPen(lapiz(2));
    p.setBrush(QColor(196, 96, 70));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(z.left() + 40 + i * 62, y + 120, 56, 22));
    // The contents are centred at (480, 250), 50 pixels above the trench bottom, so a radius
    // beyond 50 would break through it. The depth mark below ends at the same height and must move
    // with it.
    contenido(QPointF(z.center().x(), y + 180));
    // Depth mark.
    p.setPen(lapiz(1.5));
    p.drawLine(QPointF(z.right() + 40, y), QPointF(z.right() + 40, y + 180));
    p.drawLine(QPointF(z.right() + 32, y), QPointF(z.right() + 48, y));
    p.drawLine(QPointF(z.right() + 32, y + 180), QPointF(z.right() + 48, y + 180));
}

using Dibujo = std::function<void(QPainter&)>;

// Runs one drawing on a fresh canvas. The fill is needed because a new QImage holds undefined
// pixels.
void guardar(const QString& carpeta, const QString& nombre, const Dibujo& d) {
    QImage img(kAncho, kAlto, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    d(p);
    p.setPen(lapiz(2, QColor(200, 200, 200)));
    // Drawings may leave a brush set, and it would paint over the whole picture here.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kAncho - 2, kAlto - 2));
    // Painting must end before the image is saved.
    p.end();
    if (!img.save(carpeta + u'/' + nombre + QStringLiteral(".png")))
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(nombre));
}

// --- the methods -------------------------------------------------------------------

void aereaMorseteria(QPainter& p) {
    suelo(p, 300);
    poste(p, 140, 300, 250);
    poste(p, 820, 300, 250);
    const QPointF a(152, 80), b(808, 80);
    catenaria(p, a, b, 40, lapiz(7, QColor(30, 30, 30)));
    // The same curve 7 pixels lower, drawn thinner, reads as a second line running along the
    // first.
    catenaria(p, a + QPointF(0, 7), b + QPointF(0, 7), 40, lapiz(3, QColor(90, 90, 90)));
    // The clamps come last, to cover the cable ends at the posts.
    morseto(p, a);
    morseto(p, b);
}

void aereaAisladores(QPainter& p) {
    suelo(p, 300);
    for (double x : {140.0, 820.0}) {
        poste(p, x, 300, 250);
        p.setPen(lapiz(4));
        p.drawLine(QPointF(x - 70, 70), QPointF(x + 70, 70));
        // These offsets must match those of the conductors below, -60 + 40·i, or the lines will
        // miss their insulators.
        for (double dx : {-60.0, -20.0, 20.0, 60.0}) aislador(p, QPointF(x + dx, 70));
    }
    for (int i = 0; i < 4; ++i) {
        const double dx = -60 + 40 * i;
        // With its foot at 70 the top disc spans y from 42 to 51, so a line at 44 rests on it.
        catenaria(p, QPointF(140 + dx, 44), QPointF(820 + dx, 44), 30, lapiz(2.5, kCables[i]));
    }
}

void acometida(QPainter& p) {
    suelo(p, 300);
    poste(p, 130, 300, 250);
    p.setPen(lapiz(3));
    // The street line passes the post and has no clamp; the service drop to the house is the
    // separate line further down.
    catenaria(p, QPointF(40, 62), QPointF(380, 70), 8, lapiz(5, QColor(30, 30, 30)));
    casa(p, QRectF(640, 150, 220, 150));
    const QPointF a(142, 90), b(640, 170);
    catenaria(p, a, b, 26, lapiz(5, QColor(30, 30, 30)));
    morseto(p, a);
    morseto(p, b + QPointF(-4, 0));
}

void embutida(QPainter& p, const QColor& material) {
    muro(p, QRectF(40, 90, kAncho - 80, 150));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // A slot 50 high cut into the wall. The conduit of 40, centred at 165, leaves 5 pixels free
    // above and below.
    p.drawRect(QRectF(40, 140, kAncho - 80, 50));
    canio(p, 60, kAncho - 60, 165, 40, material);
}

void aLaVista(QPainter& p, const QColor& material) {
    muro(p, QRectF(40, 40, kAncho - 80, 60));
    p.setPen(lapiz(2.5, QColor(90, 90, 95)));
    // The clamps run from the wall face at 100 to the conduit axis at 150. The conduit drawn next
    // hides their lower part, so they seem to hold it from behind.
    for (double x = 150; x < kAncho - 100; x += 230) p.drawRect(QRectF(x, 100, 24, 50));  // clamps
    canio(p, 80, kAncho - 80, 150, 40, material);
    canioCorte(p, QPointF(kAncho / 2.0, 255), 50, material);
}

void cablecanalDibujo(QPainter& p) {
    muro(p, QRectF(40, 230, kAncho - 80, 60));
    // The body ends at y = 230, the upper face of the wall, so the channel sits on it.
    cablecanal(p, QRectF(280, 130, 400, 100));
}

void bandejaDibujo(QPainter& p) {
    muro(p, QRectF(40, 30, 60, 270));
    p.setPen(lapiz(4, QColor(90, 90, 95)));
    p.drawLine(QPointF(100, 200), QPointF(560, 200));
    // Strut from the wall to the arm. The arm at y = 200 is also the tray floor, so both must move
    // together.
    p.drawLine(QPointF(100, 280), QPointF(300, 200));
    bandejaCorte(p, QPointF(380, 200), 340, 70, 6);
    bandejaLateral(p, 620, 900, 190);
}

void aireCanios(QPainter& p) {
    p.setPen(lapiz(3));
    p.drawLine(QPointF(40, 40), QPointF(kAncho - 40, 40));  // ceiling
    rayado(p, QRectF(40, 20, kAncho - 80, 20), kTinta);
    for (double x = 150; x < kAncho - 100; x += 230) {
        p.setPen(lapiz(3, QColor(90, 90, 95)));
        // The hangers end at 120, the upper edge of a conduit 40 thick centred at 140.
        p.drawLine(QPointF(x, 40), QPointF(x, 120));
    }
    canio(p, 80, kAncho - 80, 140, 40, kAcero);
    cablecanal(p, QRectF(300, 220, 360, 80));
}

void solado(QPainter& p) {
    p.setPen(lapiz(3));
    p.setBrush(kLadrillo);
    p.drawRect(QRectF(40, 240, kAncho - 80, 60));
    rayado(p, QRectF(40, 240, kAncho - 80, 60), kLadrillo.darker(125));
    for (int i = 0; i < 4; ++i) {
        p.setPen(lapiz(1.5));
        p.setBrush(kCables[i]);
        // Centring each cable one radius above the floor line at 240 makes it rest on the floor; a
        // step of 62 leaves 10 pixels between them.
        p.drawEllipse(QPointF(360 + i * 62, 240 - 26), 26, 26);
    }
    for (int i = 0; i < 2; ++i) {
        QPainterPath c(QPointF(60, 228 - i * 8));
        c.cubicTo(QPointF(250, 228 - i * 8), QPointF(260, 190 - i * 8), QPointF(330, 200 - i * 8));
        p.setPen(lapiz(5, kCables[i]));
        p.setBrush(Qt::NoBrush);
        p.drawPath(c);
    }
}

void montanteCanios(QPainter& p, const QColor& material, bool cerrado) {
    // montante calls both functions before it returns, so capturing the painter and the arguments
    // by reference is sound.
    montante(
        p,
        [&](double x, double y0, double y1) {
            for (int i = 0; i < 2; ++i) {
                const double cx = x + 50 + i * 70;
                p.setPen(lapiz(2.5));
                p.setBrush(material);
                p.drawRect(QRectF(cx - 20, y0, 40, y1 - y0));
            }
            // The conduits cover x + 30 to x + 140, and the enclosure goes round them from x + 10
            // to x + 150. It is drawn last so that its outline stays on top.
            if (cerrado) recinto(p, QRectF(x + 10, y0 + 4, 140, y1 - y0 - 8));
        },
        [&](QPointF c) {
            for (int i = 0; i < 2; ++i) canioCorte(p, QPointF(c.x() + 50 + i * 80, c.y()), 34, material);
            if (cerrado) recinto(p, QRectF(c.x() + 6, c.y() - 52, 168, 104));
        });
}

void montanteBandeja(QPainter& p, bool cerrado) {
    montante(
        p,
        [&](double x, double y0, double y1) {
            p.setPen(lapiz(2.5, QColor(110, 116, 125)));
            p.setBrush(QColor(215, 218, 222));
            p.drawRect(QRectF(x + 24, y0, 44, y1 - y0));
            p.setBrush(Qt::white);
            for (double y = y0 + 14; y < y1 - 18; y += 30) p.drawRoundedRect(QRectF(x + 36, y, 20, 11), 3, 3);
            for (int i = 0; i < 3; ++i) {
                p.setPen(lapiz(5, kCables[i]));
                // The cables run beside the tray, not over it, which leaves its slots visible.
                p.drawLine(QPointF(x + 84 + 10 * i, y0), QPointF(x + 84 + 10 * i, y1));
            }
            if (cerrado) recinto(p, QRectF(x + 10, y0 + 4, 140, y1 - y0 - 8));
        },
        [&](QPointF c) {
            p.save();
            p.translate(c.x() + 20, c.y());
            // The quarter turn stands the tray upright, with its floor towards the wall and its
            // open side facing right. Its width of 140 then runs from 70 above c.y to 70 below.
            p.rotate(90);
            bandejaCorte(p, QPointF(0, 0), 140, 50, 4);
            // Back to page coordinates, which the enclosure needs.
            p.restore();
            if (cerrado) recinto(p, QRectF(c.x() + 6, c.y() - 86, 120, 172));
        });
}

void montanteEmbutido(QPainter& p) {
    montante(
        p,
        [&](double x, double y0, double y1) {
            // A second block of wall against the first; the conduit is painted inside it, so it
            // reads as built in.
            muro(p, QRectF(x, y0, 80, y1 - y0));
            p.setPen(lapiz(2.5));
            p.setBrush(kPlastico);
            p.drawRect(QRectF(x + 22, y0, 36, y1 - y0));
        },
        [&](QPointF c) {
            muro(p, QRectF(c.x(), c.y() - 90, 90, 180));
            canioCorte(p, QPointF(c.x() + 42, c.y()), 30, kPlastico);
        });
}

void enterrado(QPainter& p) {
    zanja(p, [&](QPointF c) {
        for (int i = 0; i < 3; ++i) {
            p.setPen(lapiz(1.5));
            p.setBrush(kCables[i]);
            p.drawEllipse(QPointF(c.x() - 50 + 50 * i, c.y()), 20, 20);
        }
    });
}

void conductos(QPainter& p) {
    zanja(p, [&](QPointF c) {
        // A radius of 42 at a spacing of 100 leaves 16 pixels between the ducts.
        for (int i = 0; i < 2; ++i) canioCorte(p, QPointF(c.x() - 50 + 100 * i, c.y()), 42, QColor(230, 120, 50));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: generar_metodos <carpeta Img>\n");
        return 2;
    }
    const QString c = QString::fromLocal8Bit(argv[1]);
    // The file names carry the screen and option numbers. Several options share one drawing
    // function, so changing it alters all their pictures: bandejaDibujo, for example, serves 05_1,
    // 08_3 and 11_1.
    guardar(c, QStringLiteral("frmBTPantalla04_0"), aereaMorseteria);
    guardar(c, QStringLiteral("frmBTPantalla04_1"), aereaAisladores);
    guardar(c, QStringLiteral("frmBTPantalla04_2"), acometida);
    // guardar expects a function that takes just the painter, so a lambda fixes the material and,
    // for risers, whether they are enclosed.
    guardar(c, QStringLiteral("frmBTPantalla05_0"), [](QPainter& p) { embutida(p, kPlastico); });
    guardar(c, QStringLiteral("frmBTPantalla05_1"), bandejaDibujo);
    guardar(c, QStringLiteral("frmBTPantalla05_2"), [](QPainter& p) { montanteCanios(p, kPlastico, false); });
    guardar(c, QStringLiteral("frmBTPantalla05_3"), enterrado);
    guardar(c, QStringLiteral("frmBTPantalla08_0"), [](QPainter& p) { aLaVista(p, kAcero); });
    guardar(c, QStringLiteral("frmBTPantalla08_1"), [](QPainter& p) { embutida(p, kPlastico); });
    guardar(c, QStringLiteral("frmBTPantalla08_2"), cablecanalDibujo);
    guardar(c, QStringLiteral("frmBTPantalla08_3"), bandejaDibujo);
    guardar(c, QStringLiteral("frmBTPantalla11_0"), aireCanios);
    guardar(c, QStringLiteral("frmBTPantalla11_1"), bandejaDibujo);
    guardar(c, QStringLiteral("frmBTPantalla11_2"), solado);
    guardar(c, QStringLiteral("frmBTPantalla12_0"), [](QPainter& p) { montanteCanios(p, kPlastico, false); });
    guardar(c, QStringLiteral("frmBTPantalla12_1"), [](QPainter& p) { montanteBandeja(p, false); });
    guardar(c, QStringLiteral("frmBTPantalla12_2"), [](QPainter& p) { montanteCanios(p, kAcero, false); });
    guardar(c, QStringLiteral("frmBTPantalla12_3"), [](QPainter& p) { montanteCanios(p, kPlastico, true); });
    guardar(c, QStringLiteral("frmBTPantalla12_4"), [](QPainter& p) { montanteCanios(p, kAcero, true); });
    guardar(c, QStringLiteral("frmBTPantalla12_5"), [](QPainter& p) { montanteBandeja(p, true); });
    guardar(c, QStringLiteral("frmBTPantalla12_6"), montanteEmbutido);
    guardar(c, QStringLiteral("frmBTPantalla13_0"), enterrado);
    guardar(c, QStringLiteral("frmBTPantalla13_1"), conductos);
    // Printed once all drawings have been tried; a picture that could not be written is reported
    // on stderr by guardar.
    std::printf("listo\n");
    return 0;
}
