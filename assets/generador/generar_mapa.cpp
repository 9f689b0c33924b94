// Draws Img/map_Argentina.jpg, the map of the climatic zones A to E that the
// overhead-line mechanical inputs offer: a schematic outline of the country
// (a few dozen border points, longitude and latitude in degrees) coloured by
// zone in latitude bands, with a legend giving each zone's figures as the
// catalogue holds them. Run through generar_mapa.sh, which feeds it the
// ZONAS rows of a built Cables.db, one row a line:
//   Zona_Id|Estado|Temperatura|Velocidad_Viento|Espesor_Manguito
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kAncho = 430;
constexpr int kAlto = 500;
constexpr double kEscala = 12.0;  // pixels per degree of latitude
constexpr double kLatNorte = -21.0;
constexpr double kLonOeste = -74.5;
const double kCosLat = std::cos(38.0 * M_PI / 180.0);

struct Punto {
    double lon, lat;
};

// Mainland, clockwise from the north-western corner (schematic).
const Punto kContinente[] = {
    {-67.2, -22.8}, {-65.7, -22.1}, {-64.3, -22.8}, {-62.7, -22.2}, {-61.0, -23.6}, {-59.0, -24.8}, {-57.6, -25.4},
    {-58.6, -27.3}, {-56.4, -27.5}, {-55.6, -27.3}, {-54.6, -25.6}, {-53.7, -26.2}, {-53.8, -27.1}, {-55.8, -28.3},
    {-57.6, -30.2}, {-58.1, -32.9}, {-58.4, -34.1}, {-57.2, -35.3}, {-56.7, -36.4}, {-57.5, -38.0}, {-59.8, -38.8},
    {-62.3, -38.9}, {-62.2, -40.6}, {-65.1, -40.9}, {-65.0, -42.0}, {-63.6, -42.7}, {-65.0, -43.4}, {-65.4, -45.0},
    {-67.5, -46.0}, {-66.0, -47.3}, {-65.8, -47.9}, {-67.7, -49.3}, {-69.0, -50.5}, {-68.4, -52.3}, {-70.0, -52.2},
    {-71.9, -52.0}, {-72.6, -51.0}, {-73.3, -49.9}, {-72.5, -48.6}, {-72.0, -47.4}, {-71.8, -46.0}, {-71.3, -44.4},
    {-71.8, -43.4}, {-71.9, -42.0}, {-71.7, -40.3}, {-71.4, -38.8}, {-71.1, -37.0}, {-70.4, -35.6}, {-70.0, -33.6},
    {-70.3, -32.3}, {-69.9, -30.5}, {-69.5, -28.4}, {-68.6, -27.0}, {-68.3, -25.0}, {-67.3, -24.0}};
// Argentine part of Tierra del Fuego.
const Punto kIsla[] = {{-68.6, -52.6}, {-67.2, -53.5}, {-65.2, -54.6}, {-66.6, -55.0}, {-68.6, -54.9}};

struct Zona {
    QChar letra;
    double latNorte;  // the band runs south from here
    QColor color;
};
// Bands from the warm north to the cold south.
const Zona kZonas[] = {
    {u'A', -21.0, QColor(242, 196, 120)}, {u'B', -30.0, QColor(236, 226, 140)}, {u'C', -36.0, QColor(170, 212, 150)},
    {u'D', -41.0, QColor(150, 196, 226)}, {u'E', -47.5, QColor(196, 186, 232)},
};

QPointF proyectar(const Punto& p) {
    return {20 + (p.lon - kLonOeste) * kCosLat * kEscala, 40 + (kLatNorte - p.lat) * kEscala};
}

QPainterPath contorno(const Punto* puntos, int n) {
    QPainterPath c;
    c.moveTo(proyectar(puntos[0]));
    for (int i = 1; i < n; ++i) c.lineTo(proyectar(puntos[i]));
    c.closeSubpath();
    return c;
}

QFont fuente(int px, bool negrita = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(negrita);
    return f;
}

struct Estado {
    int temperatura = 0, viento = 0, hielo = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: generar_mapa <carpeta Img>  (filas de ZONAS por la entrada)\n");
        return 2;
    }
    // Zone -> state -> figures.
    QMap<QChar, QMap<int, Estado>> zonas;
    QTextStream entrada(stdin);
    while (!entrada.atEnd()) {
        const QStringList c = entrada.readLine().split(u'|');
        if (c.size() != 5 || c[0].isEmpty()) continue;
        zonas[c[0].at(0)][c[1].toInt()] = {static_cast<int>(std::lround(c[2].toDouble())),
                                           static_cast<int>(std::lround(c[3].toDouble())),
                                           static_cast<int>(std::lround(c[4].toDouble()))};
    }

    QImage img(kAncho, kAlto, QImage::Format_RGB32);
    img.fill(QColor(236, 244, 250));  // sea and background
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QColor(30, 50, 80));
    p.setFont(fuente(17, true));
    p.drawText(QRect(0, 6, kAncho, 22), Qt::AlignCenter, QStringLiteral("Zonas climáticas A - E"));

    QPainterPath pais = contorno(kContinente, static_cast<int>(std::size(kContinente)));
    pais.addPath(contorno(kIsla, static_cast<int>(std::size(kIsla))));
    for (int i = 0; i < 5; ++i) {
        const double sur = i + 1 < 5 ? kZonas[i + 1].latNorte : -60.0;
        const QPointF a = proyectar({kLonOeste, kZonas[i].latNorte});
        const QPointF b = proyectar({-50.0, sur});
        QPainterPath banda;
        banda.addRect(QRectF(a, b));
        p.fillPath(pais.intersected(banda), kZonas[i].color);
        // The zone's letter in the middle of its band, on land.
        const double latMedia = (kZonas[i].latNorte + sur) / 2 + (i == 0 ? -2.5 : 0) + (i == 4 ? 2.8 : 0);
        const QPointF centro = proyectar({-67.0 + (i == 0 ? 2.5 : 0) + (i == 4 ? -1.5 : 0), latMedia});
        p.setFont(fuente(22, true));
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRectF(centro.x() - 15, centro.y() - 14, 30, 28), Qt::AlignCenter, QString(kZonas[i].letra));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawPath(pais);
    // Band limits.
    p.setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashLine));
    for (int i = 1; i < 5; ++i) {
        QPainterPath linea;
        linea.moveTo(proyectar({kLonOeste, kZonas[i].latNorte}));
        linea.lineTo(proyectar({-53.0, kZonas[i].latNorte}));
        QPainterPath recorte;
        recorte.addPath(pais);
        p.save();
        p.setClipPath(recorte);
        p.drawPath(linea);
        p.restore();
    }

    // Legend: each zone's figures as the catalogue holds them.
    const int x0 = 236;
    int y = 40;
    for (const Zona& z : kZonas) {
        const auto& e = zonas.value(z.letra);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(z.color);
        p.drawRect(x0, y + 2, 16, 16);
        p.setPen(QColor(20, 20, 20));
        p.setFont(fuente(14, true));
        p.drawText(QRect(x0 + 24, y, 170, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zona ") + z.letra);
        p.setFont(fuente(11));
        const QString lineas[] = {
            QStringLiteral("Temperatura %1 a %2 °C").arg(e.value(2).temperatura).arg(e.value(1).temperatura),
            QStringLiteral("Viento máximo %1 km/h").arg(e.value(3).viento),
            e.value(3).hielo > 0 ? QStringLiteral("Manguito de hielo %1 mm").arg(e.value(3).hielo)
                                 : QStringLiteral("Sin manguito de hielo"),
            QStringLiteral("Media anual %1 °C").arg(e.value(5).temperatura),
        };
        int yy = y + 22;
        for (const QString& l : lineas) {
            p.drawText(QRect(x0 + 4, yy, 190, 15), Qt::AlignLeft | Qt::AlignVCenter, l);
            yy += 15;
        }
        y = yy + 6;
    }
    p.setFont(fuente(10));
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(20, kAlto - 22, kAncho - 26, 18), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Esquema orientativo; límites entre zonas aproximados."));
    p.end();

    const QString salida = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/map_Argentina.jpg");
    if (!img.save(salida, "JPG", 92)) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(salida));
        return 1;
    }
    return 0;
}
