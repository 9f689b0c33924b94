// Draws the cable pictures of the cable choice screens, Img/cab_<Cable_Id>.jpg,
// one cross-section per catalogue cable, and Img/cab_Error.jpg for a cable
// without a picture. Run through generar_cables.sh, which feeds it the
// catalogue of the built Cables.db, one cable a line:
//   Cable_Id|Cable_Polos|Conductor_Id|Cable_Tension|Grupo_Id|grupo_descripcion
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Turns the catalogue lines on standard input into JPEG pictures in the folder named by the first
// argument. main parses a line into a Cable, dibujar lays out the texts and the frame, and
// dibujarSeccion paints the cross-section from the outside in, so that each smaller disc covers
// the middle of the larger one before it. The group code decides the construction and the sheath
// colour, and the voltage decides between low and medium-voltage cores. The helpers share one
// QPainter and leave their pen and brush set on it, so code that draws after them must set its
// own.
constexpr int kAncho = 380;  // twice the picture box of the screen (2865 x 2535 twips)
constexpr int kAlto = 338;

const QColor kCobre(205, 127, 60);
const QColor kCobreOscuro(150, 85, 35);
const QColor kAluminio(196, 200, 206);
const QColor kAluminioOscuro(130, 136, 145);
const QColor kTinta(40, 40, 40);

// One parsed catalogue line. The voltage is in volts, and the group must be in upper case because
// the comparisons against it are case-sensitive.
struct Cable {
    QString codigo;
    int polos = 1;
    bool cobre = true;
    int tension = 1000;
    QString grupo;
    QString familia;
};

QFont fuente(double px, bool negrita = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, does not depend on the resolution the image reports.
    f.setPixelSize(static_cast<int>(std::lround(px)));
    f.setBold(negrita);
    return f;
}

// The pen is centred on the edge, so the painted disc reaches r plus half of grueso.
void circulo(QPainter& p, QPointF c, double r, const QColor& relleno, const QColor& borde, double grueso = 1.6) {
    p.setPen(QPen(borde, grueso));
    p.setBrush(relleno);
    p.drawEllipse(c, r, r);
}

// A stranded conductor: rings of wires, fine ones for flexible cords.
void conductor(QPainter& p, QPointF c, double r, bool cobre, bool flexible) {
    const QColor base = cobre ? kCobre : kAluminio;
    const QColor linea = cobre ? kCobreOscuro : kAluminioOscuro;
    circulo(p, c, r, base, linea, 1.2);
    // Radius of one wire. With r / 3.2 one ring fits round the centre wire, 1 + 6 = 7 wires; with
    // r / 7 three rings fit, 1 + 6 + 12 + 18 = 37.
    const double hilo = flexible ? r / 7.0 : r / 3.2;
    p.setPen(QPen(linea, 0.9));
    p.setBrush(base.lighter(112));
    p.drawEllipse(c, hilo * 0.95, hilo * 0.95);
    for (double anillo = 2 * hilo; anillo + hilo * 0.9 <= r + 0.01; anillo += 2 * hilo) {
        // The ring is 2π·anillo long and a wire 2·hilo wide, so π·anillo / hilo wires fit.
        // Rounding down leaves small gaps instead of overlaps: the first ring, at 2·hilo, gives
        // 6.28 and so 6.
        const int n = static_cast<int>(std::floor(M_PI * anillo / hilo));
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            p.drawEllipse(QPointF(c.x() + anillo * std::cos(a), c.y() + anillo * std::sin(a)), hilo * 0.95,
                          hilo * 0.95);
        }
    }
}

// Core insulation colours: brown, black, grey for the phases, blue for the neutral.
QColor colorNucleo(int i, int polos) {
    // With two cores the second is the blue neutral. In the general list blue comes fourth, so a
    // three-core cable shows three phases and no neutral.
    if (polos == 2) return i == 0 ? QColor(125, 72, 40) : QColor(40, 95, 190);
    const QColor fases[] = {QColor(125, 72, 40), QColor(35, 35, 35), QColor(150, 150, 150), QColor(40, 95, 190)};
    return fases[i % 4];
}

// A low-voltage insulated core.
void nucleo(QPainter& p, QPointF c, double r, const QColor& aislacion, bool cobre, bool flexible) {
    // The insulation goes first, because the conductor is painted over its middle and leaves a
    // ring 0.32 r thick in view.
    circulo(p, c, r, aislacion, aislacion.darker(160), 1.4);
    conductor(p, c, r * 0.68, cobre, flexible);
}

// A medium-voltage core: conductor, semiconducting screens, XLPE, copper screen.
void nucleoMT(QPainter& p, QPointF c, double r, bool cobre, bool alambres) {
    circulo(p, c, r, QColor(70, 70, 70), QColor(30, 30, 30), 1.2);  // outer semiconductor
    // Single-core cables are drawn with a screen of round wires, multi-core ones with a plain
    // copper ring. Both lie outside 0.92 r, so the XLPE disc of 0.86 r painted next leaves them
    // visible.
    if (alambres) {
        p.setPen(QPen(kCobreOscuro, 1));
        p.setBrush(kCobre);
        const int n = 28;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            p.drawEllipse(QPointF(c.x() + r * 0.97 * std::cos(a), c.y() + r * 0.97 * std::sin(a)), r * 0.05, r * 0.05);
        }
    } else {
        p.setPen(QPen(kCobre, r * 0.06));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.95, r * 0.95);
    }
    circulo(p, c, r * 0.86, QColor(238, 240, 232), QColor(170, 170, 160), 1.0);  // XLPE
    circulo(p, c, r * 0.46, QColor(50, 50, 50), QColor(30, 30, 30), 1.0);        // inner semiconductor
    conductor(p, c, r * 0.42, cobre, false);
}

// Centres of n touching cores inside a circle of radius R.
std::vector<QPointF> centros(QPointF c, int n, double R, double& rNucleo) {
    std::vector<QPointF> v;
    // One core fills the whole circle. The formula below cannot serve here, since sin(π) is zero
    // and would give a core of no size.
    if (n == 1) {
        rNucleo = R;
        v.push_back(c);
        return v;
    }
    // Neighbouring centres lie 2·d·sin(π/n) apart, which must equal two core radii, while d +
    // rNucleo = R. Solving both gives R·s / (1 + s): 0.5 R for two cores, 0.464 R for three, 0.414
    // R for four.
    const double s = std::sin(M_PI / n);
    rNucleo = R * s / (1 + s);
    const double d = R - rNucleo;
    for (int i = 0; i < n; ++i) {
        // The first core is at the top, as y grows downwards. Two cores are turned a quarter turn
        // to lie side by side, and four an eighth of a turn to form an upright square.
        const double a = -M_PI / 2 + 2 * M_PI * i / n + (n == 2 ? M_PI / 2 : 0) + (n == 4 ? M_PI / 4 : 0);
        v.emplace_back(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
    }
    return v;
}

// The codes must match exactly; a group that is not listed gets a black sheath.
QColor colorVaina(const QString& grupo) {
    if (grupo == QLatin1String("N1K")) return QColor(46, 120, 70);    // halogen-free: green sheath
    if (grupo == QLatin1String("GMX")) return QColor(205, 205, 200);  // light cord: grey
    if (grupo == QLatin1String("ZEF") || grupo == QLatin1String("OMT") || grupo == QLatin1String("BRI") ||
        grupo == QLatin1String("OMU"))
        return QColor(190, 40, 35);  // medium voltage: red
    return QColor(30, 30, 30);
}

void dibujarSeccion(QPainter& p, const Cable& k, QPointF c, double R) {
    // Chooses fine wires for the conductor. The N75 and VVF branch below returns early and passes
    // true itself, so the flag takes effect for GMX and HDK.
    const bool flexible = k.grupo == QLatin1String("N75") || k.grupo == QLatin1String("VVF") ||
                          k.grupo == QLatin1String("GMX") || k.grupo == QLatin1String("HDK");
    const QColor vaina = colorVaina(k.grupo);
    if (k.grupo == QLatin1String("N75") || k.grupo == QLatin1String("VVF")) {
        // Single insulated wire, no sheath.
        const QColor aislacion = k.grupo == QLatin1String("N75") ? QColor(240, 240, 235) : QColor(40, 95, 190);
        circulo(p, c, R * 0.62, aislacion, aislacion.darker(170), 2);
        conductor(p, c, R * 0.45, k.cobre, true);
        return;
    }
    if (k.grupo == QLatin1String("PRE")) {
        // Self-supporting bundle: three phase cores round a larger messenger.
        const double rm = R * 0.36;
        circulo(p, c, rm, QColor(30, 30, 30), QColor(10, 10, 10), 1.5);
        // This construction is drawn in aluminium whatever the catalogue line says, here and in
        // the phase cores.
        conductor(p, c, rm * 0.72, false, false);
        // The phases touch the messenger: their centres lie 0.36 R + 0.30 R = 0.66 R out, so the
        // bundle reaches 0.96 R.
        const double rf = R * 0.30;
        for (int i = 0; i < 3; ++i) {
            const double a = -M_PI / 2 + 2 * M_PI * i / 3;
            const QPointF q(c.x() + (rm + rf) * std::cos(a), c.y() + (rm + rf) * std::sin(a));
            circulo(p, q, rf, QColor(30, 30, 30), QColor(10, 10, 10), 1.5);
            conductor(p, q, rf * 0.70, false, false);
            // Rib marks that tell the phases apart.
            p.setPen(QPen(QColor(200, 200, 200), 2));
            // Phase i gets i + 1 marks, centred on its outward direction: the third has them at
            // -0.25, 0 and +0.25 radians. At 0.88 rf they fall on the insulation, outside the
            // conductor of 0.70 rf.
            for (int m = 0; m <= i; ++m) {
                const double b = a + 0.25 * (m - i / 2.0);
                p.drawPoint(QPointF(q.x() + rf * 0.88 * std::cos(b), q.y() + rf * 0.88 * std::sin(b)));
            }
        }
        return;
    }
    // A cable of exactly 1000 V still counts as low voltage.
    const bool mt = k.tension > 1000;
    circulo(p, c, R, vaina, vaina.darker(150), 2);
    if (k.grupo == QLatin1String("OMU")) {
        p.setPen(QPen(QColor(120, 125, 130), R * 0.05));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, R * 0.90, R * 0.90);  // steel tape armour
    }
    // The armour ring covers 0.875 R to 0.925 R, so the filler under it must shrink to 0.84 R; at
    // 0.88 R it would paint over the inner edge.
    const double interior = R * (k.grupo == QLatin1String("OMU") ? 0.84 : 0.88);
    circulo(p, c, interior, QColor(225, 222, 210), QColor(180, 175, 160), 1);  // filler / bedding
    double r = 0;
    const auto cs = centros(c, k.polos, interior * 0.98, r);
    for (size_t i = 0; i < cs.size(); ++i) {
        if (mt)
            nucleoMT(p, cs[i], r, k.cobre, k.polos == 1);
        else if (k.polos == 1)
            nucleo(p, cs[i], r * 0.92, QColor(235, 235, 230), k.cobre, flexible);
        else
            nucleo(p, cs[i], r * 0.97, colorNucleo(static_cast<int>(i), k.polos), k.cobre, flexible);
    }
}

// Rated voltages are labelled in the usual form with a decimal comma; another value is printed as
// it stands, so 1100 gives "1100 V".
QString voltaje(int v) {
    if (v == 500) return QStringLiteral("300/500 V");
    if (v == 750) return QStringLiteral("450/750 V");
    if (v == 1000) return QStringLiteral("0,6/1 kV");
    if (v == 6600) return QStringLiteral("6,6 kV");
    if (v == 13200) return QStringLiteral("13,2 kV");
    if (v == 33000) return QStringLiteral("33 kV");
    return QString::number(v) + QStringLiteral(" V");
}

QImage dibujar(const Cable& k) {
    QImage img(kAncho, kAlto, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The section spans y from 38 to 262, which keeps it clear of the family text starting at 274.
    dibujarSeccion(p, k, QPointF(kAncho / 2.0, 150), 112);
    p.setPen(kTinta);
    p.setFont(fuente(27, true));
    p.drawText(QRectF(14, 8, kAncho - 28, 34), Qt::AlignLeft | Qt::AlignVCenter, k.codigo);
    p.setFont(fuente(20));
    const QString nombres[] = {QStringLiteral("unipolar"), QStringLiteral("bipolar"), QStringLiteral("tripolar"),
                               QStringLiteral("tetrapolar")};
    // The clamp keeps the index inside the four names whatever core count the catalogue gives.
    const QString polos = nombres[std::clamp(k.polos, 1, 4) - 1];
    p.drawText(QRectF(14, kAlto - 64, kAncho - 28, 28), Qt::AlignLeft | Qt::AlignVCenter, k.familia);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(14, kAlto - 34, kAncho - 28, 28), Qt::AlignLeft | Qt::AlignVCenter,
               polos + QStringLiteral(" · ") + (k.cobre ? QStringLiteral("cobre") : QStringLiteral("aluminio")) +
                   QStringLiteral(" · ") + voltaje(k.tension));
    p.setPen(QPen(QColor(200, 200, 200), 2));
    // Without this the brush left by the section would fill the frame and hide the picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kAncho - 2, kAlto - 2));
    return img;
}

QImage sinImagen() {
    QImage img(kAncho, kAlto, QImage::Format_RGB32);
    img.fill(QColor(246, 246, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 170, 170), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kAncho / 2.0, 140), 80, 80);
    p.setPen(QColor(120, 120, 120));
    p.setFont(fuente(22, true));
    p.drawText(QRectF(0, 240, kAncho, 40), Qt::AlignCenter, QStringLiteral("Imagen no disponible"));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: generar_cables <carpeta Img> < catalogo\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    QTextStream entrada(stdin);
    int n = 0;
    while (!entrada.atEnd()) {
        const QStringList c = entrada.readLine().split(u'|');
        // Short or blank lines are skipped; fields after the sixth are ignored.
        if (c.size() < 6) continue;
        Cable k;
        k.codigo = c[0].trimmed();
        k.polos = c[1].toInt();
        // Anything but "Al", in either case, is taken as copper.
        k.cobre = c[2].trimmed().compare(QLatin1String("Al"), Qt::CaseInsensitive) != 0;
        k.tension = c[3].toInt();
        k.grupo = c[4].trimmed().toUpper();
        k.familia = c[5].trimmed();
        if (k.codigo.isEmpty()) continue;
        // A failed save is reported and the run goes on with the next cable.
        if (!dibujar(k).save(carpeta + QStringLiteral("/cab_") + k.codigo + QStringLiteral(".jpg"), "JPG", 88))
            std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(k.codigo));
        ++n;
    }
    sinImagen().save(carpeta + QStringLiteral("/cab_Error.jpg"), "JPG", 88);
    std::printf("%d cables\n", n);
    return 0;
}
