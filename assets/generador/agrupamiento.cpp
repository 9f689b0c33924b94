// Draws the method pictures of the low-voltage grouping dialog (cables in
// the ground, in buried ducts, in conduits, on trays, each seen in cross
// section with its neighbouring circuits) and the "Ingresar" button of the
// conditions screens. A development tool only: its output is committed under
// Img/ and the build just copies it.
//   g++ -std=c++20 -fPIC agrupamiento.cpp -o /tmp/agrupamiento $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/agrupamiento assets/Img
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Pictures are drawn at twice the size the dialog shows them.
constexpr int kAncho = 224;
constexpr int kAlto = 174;

const QColor kTierra(181, 140, 96);
const QColor kTierraOscura(140, 102, 64);
const QColor kPasto(92, 150, 60);
const QColor kPared(200, 200, 196);
const QColor kParedOscura(150, 150, 146);
const QColor kVaina(45, 45, 48);
const QColor kCobre(205, 125, 60);
const QColor kCaño(228, 228, 222);
const QColor kBandeja(120, 132, 146);
const QColor kRojoOscuro(128, 0, 0);
// Insulation colours of the cores: brown, black, grey, blue (neutral).
const QColor kAislaciones[] = {QColor(130, 78, 40), QColor(25, 25, 25), QColor(150, 150, 150), QColor(40, 90, 190)};

QFont fuente(double puntos, bool negrita = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QImage lienzo(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
}

void guardar(const QImage& img, const QString& ruta, const char* formato) {
    if (!img.save(ruta, formato, 92)) std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
}

// A cable seen in cross section: `nucleos` insulated copper cores inside a
// dark sheath (a single core has its insulation only, no sheath).
void cable(QPainter& p, QPointF c, double r, int nucleos) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    if (nucleos <= 1) {
        p.setBrush(kAislaciones[0]);
        p.drawEllipse(c, r, r);
        p.setBrush(kCobre);
        p.drawEllipse(c, r * 0.55, r * 0.55);
        p.restore();
        return;
    }
    p.setBrush(kVaina);
    p.drawEllipse(c, r, r);
    const double rn = nucleos == 2 ? r * 0.42 : nucleos == 3 ? r * 0.40 : r * 0.36;
    const double d = nucleos == 2 ? r * 0.44 : nucleos == 3 ? r * 0.42 : r * 0.44;
    for (int i = 0; i < nucleos; ++i) {
        const double ang = (nucleos == 2 ? 0.0 : -M_PI / 2) + 2 * M_PI * i / nucleos;
        const QPointF n(c.x() + d * std::cos(ang), c.y() + d * std::sin(ang));
        p.setBrush(kAislaciones[i % 4]);
        p.drawEllipse(n, rn, rn);
        p.setBrush(kCobre);
        p.drawEllipse(n, rn * 0.55, rn * 0.55);
    }
    p.restore();
}

// Three single-core cables touching in trefoil: one circuit.
void trebol(QPainter& p, QPointF c, double r) {
    const double h = r * std::sqrt(3.0);
    cable(p, QPointF(c.x(), c.y() - h * 2 / 3), r, 1);
    cable(p, QPointF(c.x() - r, c.y() + h / 3), r, 1);
    cable(p, QPointF(c.x() + r, c.y() + h / 3), r, 1);
}

// Ground with its surface line (grass) at `superficie`.
void suelo(QPainter& p, double superficie) {
    p.save();
    p.fillRect(QRectF(0, superficie, kAncho, kAlto - superficie), kTierra);
    p.setPen(QPen(kTierraOscura, 2));
    for (int i = 0; i < 60; ++i) {
        const double x = std::fmod(i * 37.3, kAncho);
        const double y = superficie + 10 + std::fmod(i * 53.7, kAlto - superficie - 14);
        p.drawPoint(QPointF(x, y));
    }
    p.setPen(QPen(kPasto, 4));
    p.drawLine(QPointF(0, superficie), QPointF(kAncho, superficie));
    p.restore();
}

// A wall across the picture, hatched.
void pared(QPainter& p, QRectF r) {
    p.save();
    p.fillRect(r, kPared);
    p.setClipRect(r);
    p.setPen(QPen(kParedOscura, 1));
    for (double x = r.left() - r.height(); x < r.right(); x += 12)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

// A conduit or duct: a ring around `c`.
void caño(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(kCaño);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r - 4, r - 4);
    p.restore();
}

// Single-core conductors inside a conduit.
void conductores_en_caño(QPainter& p, QPointF c, double rCaño, int n) {
    caño(p, c, rCaño);
    const double r = rCaño * (n == 2 ? 0.36 : 0.32);
    if (n == 2) {
        cable(p, QPointF(c.x() - r, c.y() + rCaño * 0.25), r, 1);
        cable(p, QPointF(c.x() + r, c.y() + rCaño * 0.25), r, 1);
    } else {
        trebol(p, QPointF(c.x(), c.y() + rCaño * 0.12), r);
    }
}

// A dimension line with arrows between x1 and x2 at height y, labelled.
void cota(QPainter& p, double x1, double x2, double y, const QString& texto) {
    p.save();
    p.setPen(QPen(kRojoOscuro, 1.5));
    p.setBrush(kRojoOscuro);
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    const auto flecha = [&](double x, double dir) {
        QPainterPath f;
        f.moveTo(x, y);
        f.lineTo(x + dir * 7, y - 4);
        f.lineTo(x + dir * 7, y + 4);
        f.closeSubpath();
        p.drawPath(f);
    };
    flecha(x1, 1);
    flecha(x2, -1);
    p.setFont(fuente(11, true));
    p.drawText(QRectF(x1, y - 22, x2 - x1, 18), Qt::AlignHCenter | Qt::AlignBottom, texto);
    p.restore();
}

// The method's letter in the top right corner.
void letra(QPainter& p, const QString& texto) {
    p.save();
    p.setFont(fuente(14, true));
    const QFontMetrics fm(p.font());
    const QRectF r(kAncho - fm.horizontalAdvance(texto) - 18, 4, fm.horizontalAdvance(texto) + 12, fm.height() + 2);
    p.setPen(QPen(kRojoOscuro, 1.5));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(r, 4, 4);
    p.drawText(r, Qt::AlignCenter, texto);
    p.restore();
}

// Three circuits in a row, `paso` apart, centred at height y.
void fila(QPainter& p, double y, double paso, const std::function<void(QPointF)>& circuito) {
    const double x0 = kAncho / 2.0 - paso;
    for (int i = 0; i < 3; ++i) circuito(QPointF(x0 + i * paso, y));
}

// A cable tray seen end-on: a U profile; a perforated tray or ladder has a
// bottom with gaps.
void bandeja(QPainter& p, double izquierda, double derecha, double fondo, bool perforada) {
    p.save();
    p.setPen(QPen(kBandeja, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(izquierda, fondo - 38), QPointF(izquierda, fondo));
    p.drawLine(QPointF(derecha, fondo - 38), QPointF(derecha, fondo));
    if (!perforada) {
        p.drawLine(QPointF(izquierda, fondo), QPointF(derecha, fondo));
    } else {
        for (double x = izquierda; x < derecha; x += 16)
            p.drawLine(QPointF(x, fondo), QPointF(std::min(x + 9, derecha), fondo));
    }
    // Supports under the tray.
    p.setPen(QPen(kParedOscura, 3));
    p.drawLine(QPointF(izquierda - 10, fondo + 4), QPointF(derecha + 10, fondo + 4));
    p.restore();
}

using Dibujo = std::function<void(QPainter&)>;

void dibujar(const QString& carpeta, const char* archivo, const Dibujo& d) {
    QImage img = lienzo(kAncho, kAlto);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    d(p);
    p.setPen(QPen(QColor(170, 170, 170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kAncho - 2, kAlto - 2));
    p.end();
    guardar(img, carpeta + u'/' + QString::fromLatin1(archivo), "JPG");
}

// Directly buried circuits (method D).
Dibujo enterrados(int nucleos) {
    return [nucleos](QPainter& p) {
        suelo(p, 40);
        const double y = 118;
        const double paso = 64;
        fila(p, y, paso, [&](QPointF c) {
            if (nucleos == 1)
                trebol(p, c, 11);
            else
                cable(p, c, 18, nucleos);
        });
        cota(p, kAncho / 2.0 - paso, kAncho / 2.0, y - 34, QStringLiteral("a"));
        letra(p, QStringLiteral("D"));
    };
}

// Circuits in buried ducts (method D).
Dibujo en_caños_enterrados(int nucleos) {
    return [nucleos](QPainter& p) {
        suelo(p, 40);
        const double y = 116;
        const double paso = 68;
        fila(p, y, paso, [&](QPointF c) {
            caño(p, c, 26);
            cable(p, QPointF(c.x(), c.y() + 6), 16, nucleos);
        });
        cota(p, kAncho / 2.0 - paso, kAncho / 2.0, y - 38, QStringLiteral("a"));
        letra(p, QStringLiteral("D"));
    };
}

// Conduits embedded in a wall or on its surface, one circuit each (B1/B2).
Dibujo en_cañerias(int nucleos, bool conductores) {
    return [nucleos, conductores](QPainter& p) {
        pared(p, QRectF(0, 0, kAncho, 62));
        const double y = 100;
        fila(p, y, 66, [&](QPointF c) {
            if (conductores) {
                conductores_en_caño(p, c, 27, nucleos);
            } else {
                caño(p, c, 27);
                cable(p, QPointF(c.x(), c.y() + 4), 18, nucleos);
            }
        });
        // Fixing clamps to the wall.
        p.setPen(QPen(kParedOscura, 2));
        for (int i = 0; i < 3; ++i) {
            const double x = kAncho / 2.0 - 66 + i * 66;
            p.drawLine(QPointF(x - 30, 62), QPointF(x + 30, 62));
        }
        p.setFont(fuente(10, true));
        p.setPen(kRojoOscuro);
        p.drawText(QRectF(8, kAlto - 30, kAncho - 16, 24), Qt::AlignCenter,
                   conductores ? QString::number(nucleos) + QStringLiteral(" conductores por caño")
                               : QStringLiteral("un cable por caño"));
        letra(p, QStringLiteral("B1/B2"));
    };
}

// Cables on a tray in one layer, touching: unperforated (C) or perforated
// or ladder (E).
Dibujo en_bandeja(int nucleos, bool perforada) {
    return [nucleos, perforada](QPainter& p) {
        const double izquierda = 22;
        const double derecha = kAncho - 22;
        const double fondo = 120;
        bandeja(p, izquierda, derecha, fondo, perforada);
        const double r = nucleos <= 2 ? 15 : 17;
        double x = izquierda + 10 + r;
        int n = 0;
        while (x + r < derecha - 8 && n < 5) {
            cable(p, QPointF(x, fondo - 2 - r), r, nucleos <= 2 ? 2 : 3);
            x += 2 * r + 1;
            ++n;
        }
        p.setFont(fuente(10, true));
        p.setPen(kRojoOscuro);
        p.drawText(QRectF(8, kAlto - 36, kAncho - 16, 26), Qt::AlignCenter,
                   perforada ? QStringLiteral("bandeja perforada / escalera") : QStringLiteral("bandeja no perforada"));
        letra(p, perforada ? QStringLiteral("E") : QStringLiteral("C"));
    };
}

// The "Ingresar" button of the conditions screens, in the style of the
// program's other image buttons.
void boton(const QString& ruta, const QString& texto) {
    QImage img(104, 24, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(240, 240, 236));
    g.setColorAt(1, QColor(214, 214, 206));
    p.setPen(QPen(kRojoOscuro, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 103, 23), 5, 5);
    p.setPen(kRojoOscuro);
    p.setFont(fuente(9, true));
    p.drawText(QRectF(0, 0, 104, 24), Qt::AlignCenter, texto);
    p.end();
    guardar(img, ruta, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: agrupamiento <carpeta Img>\n");
        return 2;
    }
    const QString img = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(img);

    dibujar(img, "MetodoDUnipolar.jpg", enterrados(1));
    dibujar(img, "MetodoDBipolar.jpg", enterrados(2));
    dibujar(img, "MetodoDTripolar.jpg", enterrados(3));
    dibujar(img, "MetodoD_Bipolar.jpg", en_caños_enterrados(2));
    dibujar(img, "MetodoD_Tripolar.jpg", en_caños_enterrados(3));
    dibujar(img, "Monofasico.jpg", en_cañerias(2, true));
    dibujar(img, "Trifasico.jpg", en_cañerias(3, true));
    dibujar(img, "MetodoBBipolar.jpg", en_cañerias(2, false));
    dibujar(img, "MetodoBTripolar.jpg", en_cañerias(3, false));
    dibujar(img, "MetodoCBipolar.jpg", en_bandeja(2, false));
    dibujar(img, "MetodoEBipolar.jpg", en_bandeja(2, true));
    dibujar(img, "MetodoCTripolar.jpg", en_bandeja(3, false));
    dibujar(img, "MetodoETripolar.jpg", en_bandeja(3, true));
    boton(img + QStringLiteral("/btnIngresar.png"), QStringLiteral("Ingresar"));
    return 0;
}
