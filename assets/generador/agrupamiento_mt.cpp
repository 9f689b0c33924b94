// Draws the arrangement pictures of the medium-voltage grouping dialog: cables
// on trays, ladders and brackets in air (AA_04_1 .. AA_04_6), circuits buried
// directly (AE_03) and in buried ducts (AE_04), each seen in cross section,
// and the picture shown for an arrangement without one (agr_Error.jpg).
// A development tool only: its output is committed under Img/ and the build
// just copies it.
//   g++ -std=c++20 -fPIC agrupamiento_mt.cpp -o /tmp/agrupamiento_mt $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/agrupamiento_mt assets/Img
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The drawings use many fixed coordinates chosen for this size, so changing it means checking each
// picture again.
constexpr int kAncho = 224;
constexpr int kAlto = 172;

const QColor kTierra(181, 140, 96);
const QColor kPasto(92, 150, 60);
const QColor kPared(200, 200, 196);
const QColor kVaina(45, 45, 48);
const QColor kCobre(205, 125, 60);
const QColor kBandeja(120, 132, 146);
const QColor kCaño(228, 228, 222);
// Indexed by core in tripolar and by phase modulo 3 in unipolar, so it needs at least three
// entries.
const QColor kAislaciones[] = {QColor(130, 78, 40), QColor(25, 25, 25), QColor(150, 150, 150)};

QFont fuente(double puntos, bool negrita = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// A three-core cable of radius r centred at c.
void tripolar(QPainter& p, QPointF c, double r) {
    // The drawing helpers do not save the painter's state, so each sets the pen and brush it needs
    // and leaves them changed for its caller.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kVaina);
    p.drawEllipse(c, r, r);
    // The cores reach 0.45r + 0.42r = 0.87r from the centre, which keeps them inside the sheath.
    const double rc = r * 0.42;
    for (int i = 0; i < 3; ++i) {
        const double a = (90 + 120 * i) * 3.14159265 / 180;
        // The sine is subtracted because y grows downwards: core 0 (90 degrees) is at the top,
        // core 1 (210) at the lower left and core 2 (330) at the lower right.
        const QPointF q(c.x() + std::cos(a) * r * 0.45, c.y() - std::sin(a) * r * 0.45);
        p.setBrush(kAislaciones[i]);
        p.drawEllipse(q, rc, rc);
        p.setBrush(kCobre);
        p.drawEllipse(q, rc * 0.55, rc * 0.55);
    }
}

// A single-core cable.
void unipolar(QPainter& p, QPointF c, double r, int fase) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kAislaciones[fase % 3]);
    p.drawEllipse(c, r, r);
    p.setBrush(kCobre);
    p.drawEllipse(c, r * 0.55, r * 0.55);
}

// Three single-core cables in trefoil touching each other; c is the centre
// of the bottom pair's line.
void terna(QPainter& p, QPointF base, double r) {
    // The base point lies on the supporting surface, under the middle of the bottom pair. The top
    // cable is r * 1.732 (root of 3) higher, the height of a triangle with sides 2r. With r = 7
    // and base y = 100, the bottom centres are at 93 and the top one at about 80.9.
    unipolar(p, QPointF(base.x() - r, base.y() - r), r, 0);
    unipolar(p, QPointF(base.x() + r, base.y() - r), r, 1);
    unipolar(p, QPointF(base.x(), base.y() - r - r * 1.732), r, 2);
}

// Here y is the upper face of the tray's floor, so a cable of radius r centred at y - r rests on
// it.
void bandeja(QPainter& p, double x, double y, double ancho, bool perforada) {
    p.setPen(QPen(kBandeja.darker(130), 1));
    p.setBrush(kBandeja);
    p.drawRect(QRectF(x, y, ancho, 5));
    p.drawRect(QRectF(x, y - 14, 4, 19));
    p.drawRect(QRectF(x + ancho - 4, y - 14, 4, 19));
    if (perforada) {
        p.setBrush(Qt::white);
        // Slots are 6 wide and start every 12. In a tray 170 wide the last starts at x + 152 and
        // ends at x + 158, clear of the side that begins at x + 166.
        for (double hx = x + 8; hx < x + ancho - 10; hx += 12) p.drawRect(QRectF(hx, y + 1.5, 6, 2));
    }
}

// As in bandeja, y is the face the cables rest on; the side rails reach 12 above it and 6 below.
void escalera(QPainter& p, double x, double y, double ancho) {
    p.setPen(QPen(kBandeja.darker(130), 1));
    p.setBrush(kBandeja);
    p.drawRect(QRectF(x, y - 12, 5, 18));
    p.drawRect(QRectF(x + ancho - 5, y - 12, 5, 18));
    p.drawRect(QRectF(x, y, ancho, 3));  // rung seen end-on
}

void pared(QPainter& p, double x, double ancho) {
    p.setPen(Qt::NoPen);
    p.setBrush(kPared);
    p.drawRect(QRectF(x, 0, ancho, kAlto));
    p.setPen(QPen(kPared.darker(130), 1));
    for (double y = 8; y < kAlto; y += 16) p.drawLine(QPointF(x + 2, y), QPointF(x + ancho - 2, y + 6));
}

void rotulo(QPainter& p, const QString& texto) {
    p.setPen(QColor(128, 0, 0));
    p.setFont(fuente(9, true));
    p.drawText(QRectF(0, kAlto - 20, kAncho - 6, 18), Qt::AlignRight | Qt::AlignVCenter, texto);
}

QImage lienzo() {
    QImage img(kAncho, kAlto, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background has to be filled before drawing.
    img.fill(Qt::white);
    return img;
}

void bandejas(QPainter& p, bool perforadas) {
    pared(p, 0, 14);
    const double r = 9;
    for (int fila = 0; fila < 2; ++fila) {
        const double y = 70 + fila * 64;
        bandeja(p, 30, y, 170, perforadas);
        // A step of 2r makes neighbours touch: the centres run from x = 54 to 126 and the last
        // cable ends at 135, well within the tray's right end at 200.
        for (int i = 0; i < 5; ++i) tripolar(p, QPointF(45 + i * 2 * r + r, y - r), r);
    }
}

void aa_04_1(QPainter& p) {
    bandejas(p, false);
    rotulo(p, QStringLiteral("Bandejas continuas"));
}

void aa_04_2(QPainter& p) {
    bandejas(p, true);
    rotulo(p, QStringLiteral("Bandejas perforadas"));
}

void aa_04_3(QPainter& p) {
    pared(p, 0, 14);
    const double r = 9;
    escalera(p, 30, 100, 170);
    for (int i = 0; i < 7; ++i) tripolar(p, QPointF(45 + i * 2 * r + r, 100 - r), r);
    rotulo(p, QStringLiteral("Escalera o ménsulas, una capa"));
}

void aa_04_4(QPainter& p) {
    pared(p, 0, 40);
    const double r = 9;
    for (int col = 0; col < 2; ++col) {
        const double x = 40 + col * 80;  // the first tray stands against the wall
        // Set again for each column, because tripolar leaves its own pen and brush behind.
        p.setPen(QPen(kBandeja.darker(130), 1));
        p.setBrush(kBandeja);
        p.drawRect(QRectF(x, 14, 5, 132));  // vertical perforated tray, edge on
        p.setBrush(Qt::white);
        for (double y = 20; y < 140; y += 12) p.drawRect(QRectF(x + 1.5, y, 2, 6));
        // The cables are stacked downwards against the tray's right face, from y = 24 to 132,
        // inside its span of 14 to 146.
        for (int i = 0; i < 6; ++i) tripolar(p, QPointF(x + 5 + r, 24 + i * 2 * r + r), r);
    }
    rotulo(p, QStringLiteral("Bandejas verticales"));
}

void aa_04_5(QPainter& p) {
    pared(p, 0, 14);
    const double r = 7;
    escalera(p, 30, 100, 170);
    // Each trefoil is 4r = 28 wide and a further 14 separates it from the next, giving bases at x
    // = 58, 100 and 142.
    for (int i = 0; i < 3; ++i) terna(p, QPointF(58 + i * 4 * r + i * 14, 100), r);
    rotulo(p, QStringLiteral("Ternas sobre escalera"));
}

void aa_04_6(QPainter& p) {
    pared(p, 0, 14);
    const double r = 7;
    for (int fila = 0; fila < 2; ++fila) {
        const double y = 74 + fila * 62;
        bandeja(p, 30, y, 170, true);
        // The step is 4r + 12 = 40, so a gap of 12 stays between trefoils; the bases are at x =
        // 56, 96 and 136.
        for (int i = 0; i < 3; ++i) terna(p, QPointF(56 + i * (4 * r + 12), y), r);
    }
    rotulo(p, QStringLiteral("Ternas separadas"));
}

void suelo(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kTierra);
    p.drawRect(QRectF(0, 30, kAncho, kAlto - 30));
    p.setBrush(kPasto);
    // The grass covers y 26 to 32, overlapping the top 2 pixels of the soil so that no white shows
    // between them.
    p.drawRect(QRectF(0, 26, kAncho, 6));
    p.setPen(QPen(kTierra.darker(120), 1));
    // The remainders scatter the specks without random numbers, so each run gives the same
    // picture. Speck 5 falls at x = 265 % 224 = 41 and y = 40 + 185 % 112 = 113. No speck goes
    // below y = 151, just above the caption's box.
    for (int i = 0; i < 40; ++i) p.drawPoint(QPointF((i * 53) % kAncho, 40 + (i * 37) % (kAlto - 60)));
}

void ae_03(QPainter& p) {
    suelo(p);
    const double r = 8;
    for (int i = 0; i < 3; ++i) terna(p, QPointF(52 + i * 60, 120), r);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // Runs from the top of the soil to y = 120, the line under the bottom cables, and stays left
    // of the first trefoil, which begins at x = 36.
    p.drawLine(QPointF(30, 30), QPointF(30, 120));
    p.setFont(fuente(8));
    p.drawText(QRectF(34, 64, 60, 16), QStringLiteral("h"));
    rotulo(p, QStringLiteral("Directamente enterrados"));
}

void ae_04(QPainter& p) {
    suelo(p);
    const double rc = 18;
    for (int i = 0; i < 3; ++i) {
        const QPointF c(52 + i * 60, 100);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kCaño);
        p.drawEllipse(c, rc, rc);
        // The second circle leaves a duct wall 3 pixels thick around an inner radius of 15.
        p.setBrush(kTierra.lighter(130));
        p.drawEllipse(c, rc - 3, rc - 3);
        // Lowering the base by 8 roughly centres the trefoil: its farthest point is about 14.4
        // from the duct's centre, within the inner radius of 15.
        terna(p, QPointF(c.x(), c.y() + 8), 6);
    }
    rotulo(p, QStringLiteral("Caños enterrados"));
}

void error(QPainter& p) {
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(6, 6, kAncho - 12, kAlto - 12));
    p.setPen(QColor(110, 110, 110));
    p.setFont(fuente(12, true));
    p.drawText(QRectF(0, 0, kAncho, kAlto), Qt::AlignCenter, QStringLiteral("Sin imagen"));
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and text drawing need the application object, so it is created before any picture.
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to the current folder. A folder that is given must
    // already exist, as it is not created here.
    const QString destino = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::pair<const char*, std::function<void(QPainter&)>> dibujos[] = {
        {"AA_04_1.jpg", aa_04_1}, {"AA_04_2.jpg", aa_04_2}, {"AA_04_3.jpg", aa_04_3},
        {"AA_04_4.jpg", aa_04_4}, {"AA_04_5.jpg", aa_04_5}, {"AA_04_6.jpg", aa_04_6},
        {"AE_03.jpg", ae_03},     {"AE_04.jpg", ae_04},     {"agr_Error.jpg", error},
    };
    for (const auto& [nombre, dibujo] : dibujos) {
        QImage img = lienzo();
        {
            // The inner block destroys the painter before the save, so that painting on the image
            // has ended by then.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            dibujo(p);
        }
        const QString ruta = QDir(destino).filePath(QString::fromLatin1(nombre));
        // The first failure ends the run with code 1: pictures already written stay, and the later
        // ones are not attempted.
        if (!img.save(ruta, "JPG", 92)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
            return 1;
        }
    }
    return 0;
}
