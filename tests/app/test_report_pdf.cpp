// The calculation report printed to PDF files, and the print preview: what it
// shows, what it keeps and what its print button prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "BaseProyectos.h"
#include "CalcInterface.h"
#include "Component.h"
#include "Database.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "frmconfiguracionlogo.h"
#include "frmconfiguracionnombre.h"
#include "frmprintpreview.h"
#include "impresion.h"
#include "resultadoseccion.h"
#include "test_report_casos.h"

namespace {

// With TARVIX_INFORMES_PDF naming a folder, the printed reports are also
// copied there, to be looked at.
void Guardar_Copia(const QString& archivo) {
    const QString carpeta = qEnvironmentVariable("TARVIX_INFORMES_PDF");
    if (carpeta.isEmpty()) return;
    const QString destino = QDir(carpeta).filePath(QFileInfo(archivo).fileName());
    QFile::remove(destino);
    QFile::copy(archivo, destino);
}

// The text of a PDF file, pages separated by form feeds (poppler's pdftotext).
QString Texto_Pdf(const QString& archivo) {
    const QString programa = QStandardPaths::findExecutable("pdftotext");
    if (programa.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read the printed reports";
        return {};
    }
    Guardar_Copia(archivo);
    QProcess p;
    p.start(programa, {"-layout", "-enc", "UTF-8", archivo, "-"});
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext did not finish";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a PDF file's first page with their boxes, in points from the
// top left of the page (pdftotext -bbox).
std::vector<std::pair<QString, QRectF>> Palabras_Pdf(const QString& archivo) {
    std::vector<std::pair<QString, QRectF>> r;
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", "-f", "1", "-l", "1", archivo, "-"});
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext did not finish";
        return r;
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression palabra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.emplace_back(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return r;
}

// The header of a PDF file's first page: the top of the first heading ("Datos
// de la fuente"; -1 when not found), the words above it line by line, left to
// right, and the box they take, in points.
struct CabeceraPdf {
    double encabezado = -1;
    QStringList lineas;
    QRectF caja;
};

CabeceraPdf Cabecera_Pdf(const QString& archivo) {
    CabeceraPdf r;
    const auto palabras = Palabras_Pdf(archivo);
    for (size_t i = 0; i + 3 < palabras.size() && r.encabezado < 0; ++i)
        if (palabras[i].first == "Datos" && palabras[i + 3].first == "fuente") r.encabezado = palabras[i].second.top();
    std::map<int, std::vector<std::pair<double, QString>>> renglones;
    for (const auto& [palabra, caja] : palabras)
        if (caja.bottom() <= r.encabezado) {
            renglones[qRound(caja.top())].emplace_back(caja.left(), palabra);
            r.caja |= caja;
        }
    for (auto& [arriba, renglon] : renglones) {
        std::sort(renglon.begin(), renglon.end());
        QStringList linea;
        for (const auto& p : renglon) linea << p.second;
        r.lineas << linea.join(' ');
    }
    return r;
}

// The box of a picture's plain red in the top quarter of a PDF file's first
// page (the heading), in points: the page rendered by poppler's pdftoppm at
// 144 dpi, two pixels a point.
QRectF Zona_Roja_Pdf(const QString& archivo, const QString& carpeta) {
    const QString base = QDir(carpeta).filePath("pagina");
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftoppm"), {"-r", "144", "-png", "-singlefile", archivo, base});
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftoppm did not finish";
        return {};
    }
    const QImage img(base + ".png");
    if (img.isNull()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) is needed to look at the printed reports";
        return {};
    }
    QRect zona;
    for (int y = 0; y < img.height() / 4; ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) zona |= QRect(x, y, 1, 1);
        }
    return QRectF(zona.x() / 2.0, zona.y() / 2.0, zona.width() / 2.0, zona.height() / 2.0);
}

// What a widget draws, rendered to a PDF file at a point a pixel.
void Pdf_De(QWidget* w, const QString& pdf) {
    {
        QPdfWriter escritor(pdf);
        escritor.setResolution(72);
        escritor.setPageSize(QPageSize(QSizeF(w->size()), QPageSize::Point));
        escritor.setPageMargins(QMarginsF());
        QPainter p(&escritor);
        w->render(&p);
    }
    Guardar_Copia(pdf);
}

int Paginas(const QString& texto) {
    // pdftotext ends every page with a form feed.
    return static_cast<int>(texto.count(QChar('\f')));
}

// A label line as it reads on paper: the label, the full stops, the value.
QRegularExpression Linea(const QString& etiqueta, const QString& valor) {
    return QRegularExpression(
        QRegularExpression::escape(etiqueta) + "\\.+" + QRegularExpression::escape(valor) + "\\s*$",
        QRegularExpression::MultilineOption);
}

bool Tiene(const QString& texto, const QString& etiqueta, const QString& valor) {
    return Linea(etiqueta, valor).match(texto).hasMatch();
}

void Imprimir_Pdf(const QString& archivo, const DatosInforme& datos, const QString& titulo, const Imagen& logo,
                  const QPageSize& papel = QPageSize(QPageSize::A4)) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(archivo);
    impresora.setPageSize(papel);
    impresora.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    ASSERT_TRUE(Imprimir_Informe_Impresora(impresora, logo, titulo, "", "", Logo_Tarvix(), datos));
}

class InformePdf : public ::testing::Test {
protected:
    void TearDown() override {
        if (FrmPrintPreview* w = FrmPrintPreview::Instancia()) delete w;
        FrmPrintPreview::Instalar_Preparador({});
    }
    // A logo picture in the temporary folder, plain red unless said.
    QString Crear_Logo(const QString& nombre, int ancho = 120, int alto = 48, QColor color = QColor(200, 30, 30)) {
        QImage img(ancho, alto, QImage::Format_RGB32);
        img.fill(color);
        const QString ruta = QDir(QString::fromStdString(tmp.path().string())).filePath(nombre);
        EXPECT_TRUE(img.save(ruta, "BMP"));
        return ruta;
    }
    // Proyectos.db as the program creates it, then `sql` run on it.
    bool Base_Proyectos(const std::string& sql = {}) {
        if (!testsupport::CrearBaseProyectos()) return false;
        tdb::Connection c;
        return c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadWrite) &&
               (sql.empty() || c.executeScript(sql));
    }
    // The preview's print button prints to the PDF file `pdf`.
    static void Imprimir_A(const QString& pdf) {
        FrmPrintPreview::Instalar_Preparador([pdf](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
    }
    QString Ruta(const QString& nombre) const {
        return QDir(QString::fromStdString(tmp.path().string())).filePath(nombre);
    }

    casos::EstadoCalculos estado;
    casos::LocaleComa coma;
    testsupport::CarpetaTemporal tmp;
    msg::Grabador mensajes;
};

}  // namespace

TEST_F(InformePdf, LowVoltageReportWithNeutralFitsOnePageWithItsFoot) {
    casos::Caso_BT();
    const QString pdf = Ruta("bt.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Estudio Ferrando & Hijos",
                 Imagen::Desde_Archivo(Crear_Logo("logo.bmp")));
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(t.contains("Estudio Ferrando & Hijos"));
    for (const char* titulo : {"Datos de la fuente", "Datos de la carga", "Características de diseño",
                               "Datos de la seccion", "Datos del neutro", "Informe realizado por"})
        EXPECT_TRUE(t.contains(titulo)) << titulo;
    EXPECT_TRUE(Tiene(t, "Tipo de red:", "CA4C"));
    EXPECT_TRUE(Tiene(t, "Tensión de red:", "380 V"));
    EXPECT_TRUE(Tiene(t, "Corriente de C°C° trifásico de la red:", "4,5 kA"));
    EXPECT_TRUE(Tiene(t, "Corriente corregida:", "19,60 A"));
    EXPECT_TRUE(Tiene(t, "Temperatura ambiente:", "40°C"));
    // In conduit: no wind asked, none stated (0,6 is left from a bundle).
    EXPECT_FALSE(t.contains("Velocidad del viento"));
    EXPECT_FALSE(t.contains("Temperatura del terreno"));
    EXPECT_FALSE(t.contains("Resistividad térmica del terreno"));
    EXPECT_TRUE(Tiene(t, "Tipo de instalación:", "Inmuebles"));
    // No motor: no start-drop limit, though an earlier one is left in the box.
    EXPECT_TRUE(Tiene(t, "Motor eléctrico:", "No"));
    EXPECT_FALSE(t.contains("transitorio de arranque"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2,50 mm²"));
    EXPECT_TRUE(Tiene(t, "CTR:", "2,58346%"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2,5 mm²"));
    EXPECT_TRUE(Tiene(t, "CEI:", "11,30 A"));
    // The foot closes the page: nothing follows "Informe realizado por".
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
}

// A 21.4 line on insulators printed on paper: its drop, never computed,
// and the admissible drop its screen never asks read "—", and the ambient
// is the 30 °C its remark names, not the 0 the screen left.
TEST_F(InformePdf, ALineOnInsulatorsPrintsADashForItsDrop) {
    casos::Caso_MT();
    auto& v = Calculos::MT();
    v.strNumeroCalculoMT = "21.4";
    v.strTipoInstalacionMT = "IA";
    v.intTemperaturaAmbienteMT = 0;
    v.dblCaidaTensionMT = 0;
    v.dblCaidaTensionArranqueMT = 0;
    const QString pdf = Ruta("mt214.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("MT"), "Cooperativa Eléctrica", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Temperatura ambiente:", "30°C"));
    EXPECT_TRUE(Tiene(t, "Caída de tensión admisible en régimen:", "—"));
    EXPECT_TRUE(Tiene(t, "Caída de tensión admisible durante el transitorio de arranque:", "—"));
    EXPECT_TRUE(Tiene(t, "CTR:", "—"));
    EXPECT_TRUE(Tiene(t, "CTA:", "—"));
    EXPECT_FALSE(t.contains("0,06300%"));
}

TEST_F(InformePdf, MediumVoltageReportWithoutNeutral) {
    casos::Caso_MT();
    const QString pdf = Ruta("mt.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("MT"), "Cooperativa Eléctrica", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(t.contains("Cooperativa Eléctrica"));
    EXPECT_TRUE(Tiene(t, "Tensión de red:", "13200 V"));
    EXPECT_TRUE(Tiene(t, "Tipo de instalación:", "Subterranea"));
    EXPECT_TRUE(Tiene(t, "Motor eléctrico:", "Si"));
    EXPECT_TRUE(Tiene(t, "Caída de tensión admisible durante el transitorio de arranque:", "15%"));
    // The buried line states the ground it was sized for, not the air.
    EXPECT_TRUE(Tiene(t, "Temperatura del terreno:", "25°C"));
    EXPECT_TRUE(Tiene(t, "Resistividad térmica del terreno:", "1,2 K.m/W"));
    EXPECT_FALSE(t.contains("Temperatura ambiente"));
    EXPECT_FALSE(t.contains("radiación directa del sol"));
    EXPECT_FALSE(t.contains("Velocidad del viento"));
    EXPECT_TRUE(Tiene(t, "Longitud del conductor:", "1200 Metros"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2 x 70,00 mm²"));
    EXPECT_TRUE(Tiene(t, "CA:", "336,00 A"));
    EXPECT_FALSE(t.contains("Datos del neutro"));
    EXPECT_TRUE(t.contains("Informe realizado por"));
}

TEST_F(InformePdf, StartDropLimitOnPaperOnlyForAMotor) {
    // A medium-voltage load that is no motor, its start-drop box at 0; a
    // low-voltage motor with a 13 % limit.
    casos::Caso_MT();
    General::MT().bolCargaMotorMT = false;
    Calculos::MT().dblCaidaTensionArranqueMT = 0;
    casos::Caso_BT();
    General::BT().bolCargaMotorBT = true;
    const QString mt = Ruta("mt_sin_motor.pdf");
    const QString bt = Ruta("bt_motor.pdf");
    Imprimir_Pdf(mt, Tomar_Datos_Informe("MT"), "Titular", Imagen());
    Imprimir_Pdf(bt, Tomar_Datos_Informe("BT"), "Titular", Imagen());
    const QString tmt = Texto_Pdf(mt);
    EXPECT_TRUE(Tiene(tmt, "Motor eléctrico:", "No"));
    EXPECT_FALSE(tmt.contains("transitorio de arranque"));
    EXPECT_TRUE(Tiene(tmt, "Caída de tensión admisible en régimen:", "5%"));
    EXPECT_TRUE(Tiene(tmt, "Longitud del conductor:", "1200 Metros"));
    const QString tbt = Texto_Pdf(bt);
    EXPECT_TRUE(Tiene(tbt, "Motor eléctrico:", "Si"));
    EXPECT_TRUE(Tiene(tbt, "Caída de tensión admisible durante el transitorio de arranque:", "13%"));
}

TEST_F(InformePdf, OwnerNameStandsRightOfTheLogoOnPaper) {
    // A 160 x 60 logo prints 120 x 45 points (15 twips a pixel); centred, the
    // 36-character name in 14-point bold (about 302 points) would start about
    // 104 points into the 510-point printable width of A4, over the logo.
    casos::Caso_BT();
    const QString nombre = "Ing. Martín Núñez - Mat. COPIME 1234";
    const QString pdf = Ruta("logo_nombre.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), nombre, Imagen::Desde_Archivo(Crear_Logo("logo.bmp", 160, 60)));
    EXPECT_TRUE(Texto_Pdf(pdf).contains(nombre));
    const QRectF logo = Zona_Roja_Pdf(pdf, QString::fromStdString(tmp.path().string()));
    ASSERT_FALSE(logo.isEmpty());
    EXPECT_NEAR(logo.width(), 120, 1.5);
    EXPECT_NEAR(logo.height(), 45, 1.5);
    // The name's words, on the top line.
    QRectF caja;
    const QStringList partes = nombre.split(' ');
    for (const auto& [texto, zona] : Palabras_Pdf(pdf))
        if (partes.contains(texto) && zona.top() < logo.bottom()) caja |= zona;
    ASSERT_FALSE(caja.isEmpty());
    EXPECT_GE(caja.left(), logo.right());
    EXPECT_FALSE(caja.intersects(logo));
}

namespace {

// An owner's name of 91 characters, and the lines it takes in the header
// with and without a 160 x 60 pixel logo, on A4 paper and in the preview
// alike (the widths that give them are worked out with each test).
constexpr const char* kCooperativa =
    "Cooperativa de Provision de Obras y Servicios Publicos Electricos Limitada de Villa General";
struct CabeceraCooperativa {
    const char* nombre;
    bool logo;
    QStringList lineas;
};
const CabeceraCooperativa kCabecerasCooperativa[] = {
    {"without a logo",
     false,
     {"Cooperativa de Provision de Obras y Servicios Publicos", "Electricos Limitada de Villa General"}},
    {"with a logo",
     true,
     {"Cooperativa de Provision de Obras y Servicios", "Publicos Electricos Limitada de Villa General"}},
};

}  // namespace

// An owner's name of 91 characters in 14-point bold monospace (0,6 em: 8,4
// points a character) on A4 less 15 mm a side (510,2 points) holds 60
// characters a line: without a logo it takes two lines, broken after
// "Publicos" (54 characters; with "Electricos" 65). Beside a 160 x 60 pixel
// logo (120 x 45 points) the lines start 6 points right of it, in the 384,2
// points left: 45 characters, broken after "Servicios" (45; with "Publicos"
// 54), the rest 45. On paper every word stands in order, none over the logo
// nor past the printable width, the first heading under the name and the
// logo, and the report keeps to one page closed by its foot.
TEST_F(InformePdf, ALongOwnerNameIsPrintedWholeWithinTheHeader) {
    const QString nombre = QString::fromLatin1(kCooperativa);
    const double margen = 15 / 25.4 * 72;
    const double anchoA4 = 210 / 25.4 * 72;
    casos::Caso_BT();
    for (const CabeceraCooperativa& c : kCabecerasCooperativa) {
        SCOPED_TRACE(c.nombre);
        const QString pdf = Ruta(QStringLiteral("nombre_largo_%1.pdf").arg(c.logo ? "logo" : "solo"));
        Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), nombre,
                     c.logo ? Imagen::Desde_Archivo(Crear_Logo("logo.bmp", 160, 60)) : Imagen());
        const QString t = Texto_Pdf(pdf);
        EXPECT_EQ(Paginas(t), 1);
        EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));

        const CabeceraPdf cabecera = Cabecera_Pdf(pdf);
        ASSERT_GT(cabecera.encabezado, 0);
        EXPECT_EQ(cabecera.lineas, c.lineas);
        EXPECT_GE(cabecera.caja.left(), margen - 0.5);
        EXPECT_LE(cabecera.caja.right(), anchoA4 - margen + 0.5);
        if (c.logo) {
            const QRectF logo = Zona_Roja_Pdf(pdf, QString::fromStdString(tmp.path().string()));
            ASSERT_FALSE(logo.isEmpty());
            EXPECT_NEAR(logo.width(), 120, 1.5);
            EXPECT_GE(cabecera.caja.left(), logo.right());
            EXPECT_LT(logo.bottom(), cabecera.encabezado);
        }
    }
}

TEST_F(InformePdf, BuriedLowVoltageReportStatesTheGround) {
    casos::Caso_BT();
    General::BT().strTipoTendidoBT = "Tipo2";
    Calculos::BT().strTipoInstalacionBT = "IE";
    Calculos::BT().dblTemperaturaTerrenoBT = 25;
    Calculos::BT().intResistividadTerrenoBT = 150;
    const QString pdf = Ruta("bt_enterrado.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Estudio Ferrando & Hijos", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Tipo de instalación:", "Subterranea"));
    EXPECT_TRUE(Tiene(t, "Temperatura del terreno:", "25°C"));
    EXPECT_TRUE(Tiene(t, "Resistividad térmica del terreno:", "1,5 K.m/W"));
    EXPECT_FALSE(t.contains("Temperatura ambiente"));
    EXPECT_FALSE(t.contains("radiación directa del sol"));
    EXPECT_FALSE(t.contains("Velocidad del viento"));
    EXPECT_TRUE(Tiene(t, "Motor eléctrico:", "No"));
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
}

TEST_F(InformePdf, ShortPaperContinuesOnANewPageAndKeepsTheFoot) {
    casos::Caso_BT();
    const QString pdf = Ruta("corta.pdf");
    // A page as wide as A4 and half as high.
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Titular", Imagen(),
                 QPageSize(QSizeF(210, 148), QPageSize::Millimeter, "A5 apaisado"));
    const QString t = Texto_Pdf(pdf);
    EXPECT_GE(Paginas(t), 2);
    EXPECT_TRUE(t.contains("Datos del neutro"));
    // No motor: the start drop was not computed.
    EXPECT_TRUE(Tiene(t, "CTA:", "—"));
    const QStringList paginas = t.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_FALSE(paginas.first().contains("Informe realizado por"));
    EXPECT_TRUE(t.contains("Informe realizado por"));
}

TEST_F(InformePdf, PreviewShowsTheOwnerAndKeepsItsCalculationWhenTheWizardEnds) {
    const QString logo = Crear_Logo("empresa.bmp");
    ASSERT_TRUE(Base_Proyectos("INSERT INTO Configuracion VALUES ('Ingeniería O''Neill', '" + tmp.path().string() +
                               "', 'empresa.bmp');"));
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(mensajes.mensajes.empty());
    EXPECT_EQ(w->windowTitle(), "Impresión preliminar");
    EXPECT_EQ(w->Tag(), "BT");
    EXPECT_EQ(w->Titulo(), "Ingeniería O'Neill");
    EXPECT_EQ(w->picLogoEmpresa.tamano, QSizeF(120 * 15, 48 * 15));
    EXPECT_FALSE(w->picLogoTarvix.Vacia());
    EXPECT_NE(w->findChild<BotonImagen*>("Image3"), nullptr);
    EXPECT_NE(w->findChild<BotonImagen*>("Image1"), nullptr);

    // The wizard ends and a new calculation overwrites the values.
    Calculos::objCalculoBT.reset();
    Calculos::BT().strCableBT = "ORQ4C";
    Calculos::BT().dblTensionRedBT = 220;
    EXPECT_EQ(w->Datos().strCable, "KLDQ4C");

    // The surface is as tall as the report and paints it.
    auto* area = w->findChild<QScrollArea*>("areaInforme");
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->widget()->minimumHeight(), area->viewport()->height());
    const QImage vista = area->widget()->grab().toImage();
    int oscuros = 0;
    for (int y = 0; y < vista.height(); y += 2)
        for (int x = 0; x < vista.width(); x += 2)
            if (qGray(vista.pixel(x, y)) < 100) ++oscuros;
    EXPECT_GT(oscuros, 500);

    // Printing prints the calculation shown, with the owner as stored now.
    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.execute("UPDATE Configuracion SET con_Nombre = ?", {"Nueva Razón Social"}));
    }
    const QString pdf = Ruta("vista.pdf");
    Imprimir_A(pdf);
    w->Image3_Click();
    EXPECT_TRUE(mensajes.mensajes.empty());
    const QString t = Texto_Pdf(pdf);
    EXPECT_TRUE(t.contains("Nueva Razón Social"));
    EXPECT_TRUE(Tiene(t, "Tipo de conductor:", "KLDQ4C"));
    EXPECT_TRUE(Tiene(t, "Tensión de red:", "380 V"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2,50 mm²"));
    EXPECT_TRUE(t.contains("Datos del neutro"));
    EXPECT_TRUE(w->isVisible());  // the window stays open

    // Pressing print again prints one more document.
    QFile::remove(pdf);
    w->Image3_Click();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(InformePdf, PreviewShowsTheOwnerNameBesideTheLogoNotOverIt) {
    // A 160 x 60 logo at 96 dpi is 160 x 60 pixels; centred on the preview's
    // surface (about 700 pixels) the 36-character name in 14-point bold
    // (about 400 pixels) would start near pixel 150, over the logo.
    const QString nombre = "Ing. Martín Núñez - Mat. COPIME 1234";
    Crear_Logo("ancho.bmp", 160, 60);
    ASSERT_TRUE(Base_Proyectos("INSERT INTO Configuracion VALUES ('" + nombre.toStdString() + "', '" +
                               tmp.path().string() + "', 'ancho.bmp');"));
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Titulo(), nombre);
    auto* area = w->findChild<QScrollArea*>("areaInforme");
    ASSERT_NE(area, nullptr);
    const QImage vista = area->widget()->grab().toImage();
    auto rojo = [&](int x, int y) {
        const QColor c = vista.pixelColor(x, y);
        return c.red() > 150 && c.green() < 90 && c.blue() < 90;
    };
    QRect logo;
    for (int y = 0; y < std::min(vista.height(), 200); ++y)
        for (int x = 0; x < vista.width(); ++x)
            if (rojo(x, y)) logo |= QRect(x, y, 1, 1);
    ASSERT_FALSE(logo.isEmpty());
    EXPECT_NEAR(logo.width() * 96.0 / w->logicalDpiX(), 160, 2);
    // Nothing drawn over the logo: its box is red throughout.
    int encima = 0;
    const QRect dentro = logo.adjusted(1, 1, -1, -1);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (!rojo(x, y)) ++encima;
    EXPECT_EQ(encima, 0);
    // The name's dark letters stand beside it, in its rows.
    int letras = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.right() + 1; x < vista.width(); ++x)
            if (qGray(vista.pixel(x, y)) < 100) ++letras;
    EXPECT_GT(letras, 200);
}

// The preview shows the same long name whole. What its surface draws is
// rendered to a PDF file at a point a pixel and read back. The 14-point bold
// monospaced glyph is 0,6 x 280 twips = 11,2 pixels wide at 96 dpi; the
// surface is the window's 712 pixels less the scroll bar (between 675 and 730
// pixels): without a logo 54 characters fit and 65 do not, so the name breaks
// after "Publicos"; beside a 160 x 60 pixel logo the lines start at 168
// pixels (2520 twips), 45 characters fit and 54 do not, so it breaks after
// "Servicios".
TEST_F(InformePdf, PreviewShowsALongOwnerNameWholeWithinTheHeader) {
    const std::string nombre = kCooperativa;
    Crear_Logo("ancho.bmp", 160, 60);
    casos::Caso_BT();
    for (const CabeceraCooperativa& c : kCabecerasCooperativa) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(Base_Proyectos("DELETE FROM Configuracion; INSERT INTO Configuracion VALUES ('" + nombre + "', " +
                                   (c.logo ? "'" + tmp.path().string() + "', 'ancho.bmp'" : "NULL, NULL") + ");"));
        delete FrmPrintPreview::Instancia();
        FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->picLogoEmpresa.Vacia(), !c.logo);
        auto* area = w->findChild<QScrollArea*>("areaInforme");
        ASSERT_NE(area, nullptr);
        QWidget* superficie = area->widget();
        ASSERT_EQ(superficie->logicalDpiX(), 96);
        ASSERT_GT(superficie->width(), 675);
        ASSERT_LT(superficie->width(), 730);
        const QString pdf = Ruta(QStringLiteral("vista_%1.pdf").arg(c.logo ? "logo" : "solo"));
        Pdf_De(superficie, pdf);
        const CabeceraPdf cabecera = Cabecera_Pdf(pdf);
        ASSERT_GT(cabecera.encabezado, 0);
        EXPECT_EQ(cabecera.lineas, c.lineas);
        EXPECT_LE(cabecera.caja.right(), superficie->width());
        if (c.logo) {
            // The logo at (0, 80) twips, 160 x 60 pixels; the lines from 168.
            const QRectF logo(0, 80 / 15.0, 160, 60);
            EXPECT_NEAR(cabecera.caja.left(), 168, 0.5);
            EXPECT_FALSE(cabecera.caja.intersects(logo));
            EXPECT_LT(logo.bottom(), cabecera.encabezado);
        } else {
            EXPECT_NEAR(cabecera.caja.left() + cabecera.caja.right(), superficie->width(), 12);  // centred
        }
    }
}

// An open preview follows the owner's settings: the name stored through
// Configuración > Nombre and the logo through > Logo show on it at once, as
// the print button prints them.
TEST_F(InformePdf, AnOpenPreviewFollowsTheOwnersNameAndLogo) {
    Crear_Logo("rojo.bmp");
    Crear_Logo("azul.bmp", 160, 60, QColor(30, 30, 200));
    ASSERT_TRUE(
        Base_Proyectos("INSERT INTO Configuracion VALUES ('Titular', '" + tmp.path().string() + "', 'rojo.bmp');"));
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Titulo(), "Titular");
    QWidget* superficie = w->findChild<QScrollArea*>("areaInforme")->widget();
    // The header the preview shows, read back from its drawing.
    const auto cabecera = [&](const char* nombre) {
        const QString pdf = Ruta(QString::fromLatin1(nombre));
        Pdf_De(superficie, pdf);
        return Cabecera_Pdf(pdf).lineas;
    };
    // The logo's box on the preview in pixels at 96 dpi: the pixels of one
    // plain colour in the header.
    const auto logo = [&](const std::function<bool(const QColor&)>& color) {
        const QImage vista = superficie->grab().toImage();
        QRect zona;
        for (int y = 0; y < std::min(vista.height(), 200); ++y)
            for (int x = 0; x < vista.width(); ++x)
                if (color(vista.pixelColor(x, y))) zona |= QRect(x, y, 1, 1);
        const double escala = 96.0 / superficie->logicalDpiX();
        return QSizeF(zona.width() * escala, zona.height() * escala);
    };
    const auto rojo = [](const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    const auto azulado = [](const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };
    ASSERT_EQ(cabecera("antes.pdf"), QStringList{"Titular"});

    FrmConfiguracionNombre* nombre = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(nombre, nullptr);
    nombre->findChild<QLineEdit*>("Text1")->setText("Nueva Razón Social");
    nombre->imgAceptar_Click();
    EXPECT_EQ(w->Titulo(), "Nueva Razón Social");
    EXPECT_EQ(cabecera("nombre.pdf"), QStringList{"Nueva Razón Social"});
    EXPECT_NEAR(logo(rojo).width(), 120, 2);

    FrmConfiguracionLogo* archivo = FrmConfiguracionLogo::Mostrar();
    ASSERT_NE(archivo, nullptr);
    archivo->Elegir_Directorio(QString::fromStdString(tmp.path().string()));
    ASSERT_TRUE(archivo->Elegir_Archivo("azul.bmp"));
    archivo->imgAceptar_Click();
    EXPECT_EQ(w->picLogoEmpresa.tamano, QSizeF(160 * 15, 60 * 15));
    EXPECT_TRUE(logo(rojo).isEmpty());
    const QSizeF nuevo = logo(azulado);
    EXPECT_NEAR(nuevo.width(), 160, 2);
    EXPECT_NEAR(nuevo.height(), 60, 2);
    EXPECT_EQ(cabecera("logo.pdf"), QStringList{"Nueva Razón Social"});

    // Printed, the same owner.
    const QString pdf = Ruta("impreso.pdf");
    Imprimir_A(pdf);
    w->Image3_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Cabecera_Pdf(pdf).lineas, QStringList{"Nueva Razón Social"});
    EXPECT_TRUE(mensajes.mensajes.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The open preview on the screen repaints itself when the owner's name
// changes: a paint reaches its report once the events are handled. A grab
// paints afresh whatever the window would show, so this counts the paints
// the window system delivers instead.
TEST_F(InformePdf, AnOpenPreviewRepaintsWhenTheOwnersNameChanges) {
    ASSERT_TRUE(Base_Proyectos("INSERT INTO Configuracion VALUES ('Titular', NULL, NULL);"));
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QWidget* superficie = w->findChild<QScrollArea*>("areaInforme")->widget();
    FrmConfiguracionNombre* nombre = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(nombre, nullptr);
    nombre->findChild<QLineEdit*>("Text1")->setText("Nueva Razón Social");
    // Every paint already due is delivered (the window system paces them a
    // frame apart): the preview has nothing left to redo.
    // Counts the paint events that reach the report.
    testsupport::ContadorEventos pinturas(superficie, [](const QEvent* e) { return e->type() == QEvent::Paint; });
    for (int antes = -1, vuelta = 0; pinturas.n != antes && vuelta < 100; ++vuelta) {
        antes = pinturas.n;
        QTest::qWait(50);
    }
    pinturas.n = 0;

    nombre->imgAceptar_Click();
    ASSERT_EQ(w->Titulo(), "Nueva Razón Social");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinturas.n > 0; }));
    EXPECT_TRUE(mensajes.mensajes.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(InformePdf, PreviewWithoutSettingsRowPrintsAnEmptyTitleAndKeepsItsLogo) {
    Crear_Logo("empresa.bmp");
    ASSERT_TRUE(
        Base_Proyectos("INSERT INTO Configuracion VALUES ('Titular', '" + tmp.path().string() + "', 'empresa.bmp');"));
    casos::Caso_MT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("MT");
    ASSERT_FALSE(w->picLogoEmpresa.Vacia());
    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.execute("DELETE FROM Configuracion"));
    }
    const QString pdf = Ruta("sin.pdf");
    FrmPrintPreview::Instalar_Preparador([&](QPrinter& p, QWidget*) {
        p.setOutputFileName(pdf);
        return true;
    });
    w->Image3_Click();
    EXPECT_FALSE(w->picLogoEmpresa.Vacia());
    const QString t = Texto_Pdf(pdf);
    EXPECT_FALSE(t.contains("Titular"));
    EXPECT_TRUE(Tiene(t, "Tensión de red:", "13200 V"));

    // A row whose logo file is gone: the logo box is emptied.
    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.execute("INSERT INTO Configuracion VALUES ('Titular', ?, 'borrado.bmp')", {tmp.path().string()}));
    }
    w->Image3_Click();
    EXPECT_TRUE(w->picLogoEmpresa.Vacia());
}

TEST_F(InformePdf, PreviewWithoutProjectsDatabaseShowsTheAccessErrorsAndStillDraws) {
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    // The opening failure, said once.
    EXPECT_EQ(mensajes.textos(),
              QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, tdb::databasePath("Proyectos.mdb"))});
    EXPECT_TRUE(w->Tiene_Informe());
    EXPECT_EQ(w->Titulo(), "");
    EXPECT_TRUE(w->picLogoEmpresa.Vacia());
}

// A projects file of a newer layout than the program's is closed for the run
// at start. The preview does not open it again: it shows the report at once,
// without the owner's name and logo (also the logo an earlier preview had
// loaded), says why in one box with the exclamation icon, and printing adds
// no box and prints the report without them.
TEST_F(InformePdf, WithTheProjectsFileClosedThePreviewSaysOnceThatTheReportHasNoOwner) {
    struct Olvido {
        ~Olvido() { testsupport::OlvidarBasesDanadas(); }
    } olvido;
    Crear_Logo("empresa.bmp");
    ASSERT_TRUE(
        Base_Proyectos("INSERT INTO Configuracion VALUES ('Titular', '" + tmp.path().string() + "', 'empresa.bmp');"));
    casos::Caso_BT();
    // A readable file: the owner's name and logo, no box.
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Titulo(), "Titular");
    EXPECT_FALSE(w->picLogoEmpresa.Vacia());
    EXPECT_TRUE(mensajes.mensajes.empty());

    // The file of a newer layout: refused at start, closed for the run.
    {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(c.executeScript("PRAGMA user_version = 40;"));
    }
    ASSERT_FALSE(proy::Preparar_Base_Proyectos());
    ASSERT_FALSE(proy::Base_Proyectos_Disponible());
    mensajes.mensajes.clear();

    // The box comes over the preview, which already shows the report (the
    // box stands over the active window).
    bool mostradaAntes = false;
    const msg::Presentador grabador = msg::InstalarPresentador({});
    msg::InstalarPresentador([&](const msg::Mensaje& m) {
        FrmPrintPreview* v = FrmPrintPreview::Instancia();
        mostradaAntes = v && v->isVisible() && v->Tiene_Informe() && QApplication::activeWindow() == v;
        return grabador(m);
    });
    casos::Caso_MT();
    w = FrmPrintPreview::Abrir_Vista_Previa("MT");
    msg::InstalarPresentador(grabador);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              "El informe no lleva el nombre ni el logo: la base de datos de proyectos no está disponible en esta "
              "sesión.");
    EXPECT_EQ(mensajes.mensajes[0].icono, msg::Icono::Exclamacion);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Corvana - Tarvix 2.0");
    EXPECT_TRUE(mostradaAntes);
    EXPECT_EQ(w->Titulo(), "");
    EXPECT_TRUE(w->picLogoEmpresa.Vacia());
    EXPECT_EQ(w->Datos().strCable, "OM13AI");

    // Printing: no box, the report without name and logo.
    mensajes.mensajes.clear();
    const QString pdf = Ruta("cerrada.pdf");
    Imprimir_A(pdf);
    w->Image3_Click();
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.textos().join('|').toStdString();
    const QString t = Texto_Pdf(pdf);
    EXPECT_FALSE(t.contains("Titular"));
    EXPECT_TRUE(Tiene(t, "Tipo de conductor:", "OM13AI"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2 x 70,00 mm²"));
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
    EXPECT_TRUE(Zona_Roja_Pdf(pdf, QString::fromStdString(tmp.path().string())).isEmpty());
    // The file was left as the newer version made it.
    tdb::Connection c;
    ASSERT_TRUE(c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    ASSERT_TRUE(c.query("PRAGMA user_version", {}, rs));
    EXPECT_EQ(rs.get("user_version").toInt64(), 40);
}

TEST_F(InformePdf, CancelledPrintDialogPrintsNothingAndAFailedPrinterIsReported) {
    ASSERT_TRUE(Base_Proyectos());
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    const QString pdf = Ruta("cancelado.pdf");
    FrmPrintPreview::Instalar_Preparador([&](QPrinter& p, QWidget*) {
        p.setOutputFileName(pdf);
        return false;
    });
    w->Image3_Click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(mensajes.mensajes.empty());

    FrmPrintPreview::Instalar_Preparador([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(Ruta("no/existe/carpeta/informe.pdf"));
        return true;
    });
    w->Image3_Click();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "No se pudo imprimir el informe.");
}

TEST_F(InformePdf, SecondOpeningRedrawsTheSameWindow) {
    ASSERT_TRUE(Base_Proyectos());
    casos::Caso_BT();
    casos::Caso_MT();
    FrmPrintPreview* a = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(a, nullptr);
    FrmPrintPreview* b = FrmPrintPreview::Abrir_Vista_Previa("MT");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->Tag(), "MT");
    EXPECT_EQ(b->Datos().strCable, "OM13AI");
    b->Image1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr);
}

// The preview works from the keyboard: it opens with the focus on its
// report (marked), Tab goes to Imprimir and then Cerrar, Return on Imprimir
// prints, and Escape closes the window.
TEST_F(InformePdf, ThePreviewTakesTheFocusAndItsButtonsAreTabStops) {
    ASSERT_TRUE(Base_Proyectos());
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    QWidget* informe = w->findChild<QWidget*>(QStringLiteral("areaInforme"));
    auto* imprimir = w->findChild<BotonImagen*>(QStringLiteral("Image3"));
    auto* cerrar = w->findChild<BotonImagen*>(QStringLiteral("Image1"));
    ASSERT_NE(informe, nullptr);
    ASSERT_NE(imprimir, nullptr);
    ASSERT_NE(cerrar, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), informe);

    // The report with the focus shows a mark it has not without it.
    const QImage conFoco = informe->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), imprimir);
    EXPECT_NE(informe->grab().toImage(), conFoco);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), informe);
    EXPECT_EQ(informe->grab().toImage(), conFoco);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // Return on Imprimir prints one document.
    int impresos = 0;
    FrmPrintPreview::Instalar_Preparador([&](QPrinter& p, QWidget*) {
        ++impresos;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(Ruta("teclado.pdf"));
        return true;
    });
    QTest::keyClick(imprimir, Qt::Key_Return);
    EXPECT_EQ(impresos, 1);
    EXPECT_TRUE(QFile::exists(Ruta("teclado.pdf")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cerrar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), informe);

    // Escape closes the window, from the report as from a button.
    QPointer<FrmPrintPreview> abierta(w);
    QTest::keyClick(informe, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(abierta.isNull());
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr);
    EXPECT_EQ(impresos, 1);
}

namespace {

// Runs the real engine of the level on a circuit and returns it.
std::shared_ptr<_Cls_Calc> Motor_Real(const std::function<void(_Cls_Calc&)>& entradas) {
    std::shared_ptr<_Cls_Calc> m = tcom::CreateObject(kClsCalcClassName);
    if (!m) return m;
    m->SetDecimalSeparator(",");
    entradas(*m);
    m->CalcularSecciones(false);
    return m;
}

// A three-phase PVC cable in conduit (KLDQ3C) for 30 A at 40 degrees behind
// a breaker of `prin` A (0: none given), through the real engine, set as the
// low-voltage calculation of the report.
void Kldq3c_30A(std::int16_t prin) {
    Calculos::BT().dblCorrienteProteccionBT = prin;
    Calculos::objCalculoBT = Motor_Real([prin](_Cls_Calc& c) {
        c.put_TipoCalculo(SEC_46), c.put_Cable("KLDQ3C"), c.put_Alimentacion(CA3C), c.put_TipoInstalacion(II);
        c.put_Utilizacion("A"), c.put_UA(380), c.put_FP(85), c.put_I(30), c.put_IEAR(30), c.put_TAMB(40);
        c.put_LCON(10), c.put_DUL(5), c.put_ICC(6), c.put_ICCN(6), c.put_TPRO(50), c.put_PRIN(prin);
    });
}

// The text with every run of blanks and line ends made one blank.
QString Seguido(const QString& t) {
    return t.simplified();
}

// Every word of an A4 report's first page inside the printable width (A4
// less 15 mm each side: 552.5 pt), and `palabra` among them.
bool Palabra_Dentro_Del_Ancho(const QString& pdf, const QString& palabra) {
    bool hallada = false;
    for (const auto& [texto, caja] : Palabras_Pdf(pdf)) {
        EXPECT_LE(caja.right(), 595.0 - 15 / 25.4 * 72) << texto.toStdString();
        hallada = hallada || texto == palabra;
    }
    return hallada;
}

}  // namespace

// IEC 60364-4-43 (433.1) asks In <= Iz. A three-phase PVC cable in conduit
// (KLDQ3C, B2: 16 mm2 62 A) at 40 degrees (0.87) for 30 A behind a 63 A
// breaker (6 kA cleared in 50 ms: 11.7 mm2 at k = 115) is 16 mm2 with
// Iz = 62 x 0.87 = 53.94 A < 63 A: the report prints the engine's warning
// under the result, whole.
TEST_F(InformePdf, UnprotectedLowVoltageCableCarriesTheWarningUnderTheResult) {
    casos::Caso_BT();
    Kldq3c_30A(63);
    ASSERT_TRUE(Calculos::objCalculoBT);
    ASSERT_EQ(Calculos::objCalculoBT->get_DescripError(), "");
    const std::string advertencia = Calculos::objCalculoBT->get_AdvertenciaProteccion();
    ASSERT_NE(advertencia.find("(63 A)"), std::string::npos) << advertencia;
    ASSERT_NE(advertencia.find("(53,94 A)"), std::string::npos) << advertencia;

    const QString pdf = Ruta("bt_sin_proteccion.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Titular", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Capacidad de la protección:", "63 A"));
    EXPECT_TRUE(Tiene(t, "Sección:", "16,00 mm²"));
    EXPECT_TRUE(Tiene(t, "CA:", "53,94 A"));
    const QString seguido = Seguido(t);
    const qsizetype aviso = seguido.indexOf(QStringLiteral("Advertencia ") + QString::fromStdString(advertencia));
    EXPECT_GE(aviso, 0) << seguido.toStdString();
    // Under the result, above the foot.
    EXPECT_GT(aviso, seguido.indexOf(QStringLiteral("Datos de la seccion")));
    EXPECT_LT(aviso, seguido.indexOf(QStringLiteral("Informe realizado por")));
    EXPECT_FALSE(t.contains(QStringLiteral("armónicas en el neutro")));
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
}

// The remarks on paper are those of the result screen. The same 30 A
// three-phase PVC cable in conduit at 40 degrees, with no protection given
// (so no warning): the engine's remarks, run on as the screen's box shows
// them, follow the section block under their heading, whole, inside the
// printable width, on the one page.
TEST_F(InformePdf, TheRemarksOfTheResultScreenArePrintedAfterTheData) {
    casos::Caso_BT();
    Kldq3c_30A(0);
    ASSERT_TRUE(Calculos::objCalculoBT);
    ASSERT_EQ(Calculos::objCalculoBT->get_DescripError(), "");
    ASSERT_EQ(Calculos::objCalculoBT->get_AdvertenciaProteccion(), "");
    const QString pantalla =
        Observaciones_Seguidas(QString::fromStdString(Calculos::objCalculoBT->get_ObservacionesAdicionales()));
    ASSERT_TRUE(pantalla.startsWith(QStringLiteral("Para la determinación de las secciones admisibles")))
        << pantalla.toStdString();

    const QString pdf = Ruta("bt_observaciones.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Titular", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    const QString seguido = Seguido(t);
    const qsizetype observaciones = seguido.indexOf(QStringLiteral("Observaciones ") + pantalla.simplified());
    EXPECT_GE(observaciones, 0) << seguido.toStdString();
    EXPECT_GT(observaciones, seguido.indexOf(QStringLiteral("CTA:")));
    EXPECT_EQ(seguido.indexOf(QStringLiteral("Informe realizado por")),
              observaciones + QStringLiteral("Observaciones ").size() + pantalla.simplified().size() + 1);
    EXPECT_FALSE(t.contains(QStringLiteral("Advertencia")));
    EXPECT_TRUE(Palabra_Dentro_Del_Ancho(pdf, QStringLiteral("Observaciones")));
}

// The same rule in medium voltage: 200 A at 13.2 kV in a three-core armoured
// cable buried direct (OU13CI, 95 mm2 210 A) at 25 degrees (0.96), 1.0 K.m/W
// (1.18), 1 m deep (0.97): Iz = 230.75 A behind 250 A. Behind 230 A, and
// without a protection given, nothing is printed.
TEST_F(InformePdf, MediumVoltageWarningOnlyAboveTheAdmissibleCurrent) {
    for (std::int16_t prin : {250, 230, 0}) {
        SCOPED_TRACE(prin);
        casos::Caso_MT();
        Calculos::MT().intConductoresFaseMT = 1;
        Calculos::MT().dblCorrienteProteccionMT = prin;
        Calculos::objCalculoMT = Motor_Real([prin](_Cls_Calc& c) {
            c.put_TipoCalculo(SEC_215), c.put_Cable("OU13CI"), c.put_Alimentacion(CA3C), c.put_TipoInstalacion(IE);
            c.put_Utilizacion("E"), c.put_UA(13200), c.put_FP(90), c.put_I(200), c.put_IEAR(200);
            c.put_TTER(25), c.put_RTER(100), c.put_ProfundidadEnterradoAgrupamiento(1.0f);
            c.put_CapacidadKVAgrupamiento(HASTA6_6), c.put_LCON(100), c.put_DUL(5), c.put_ICC(5), c.put_ICCN(5);
            c.put_TPRO(100), c.put_PRIN(prin);
        });
        ASSERT_TRUE(Calculos::objCalculoMT);
        ASSERT_EQ(Calculos::objCalculoMT->get_DescripError(), "");
        const QString pdf = Ruta(QStringLiteral("mt_%1.pdf").arg(prin));
        Imprimir_Pdf(pdf, Tomar_Datos_Informe("MT"), "Titular", Imagen());
        const QString t = Texto_Pdf(pdf);
        EXPECT_EQ(Paginas(t), 1);
        EXPECT_TRUE(Tiene(t, "Sección:", "95,00 mm²"));
        EXPECT_TRUE(Tiene(t, "CA:", "230,75 A"));
        const QString seguido = Seguido(t);
        if (prin == 250) {
            EXPECT_TRUE(seguido.contains(
                QStringLiteral("Advertencia La capacidad de la protección aguas arriba (250 A) es mayor que la "
                               "corriente admisible corregida de la sección obtenida (230,75 A): el conductor no "
                               "queda protegido contra sobrecargas, ya que la corriente nominal de la protección no "
                               "debe superar la corriente admisible del conductor (In ≤ Iz). Corresponde utilizar "
                               "una protección de menor capacidad o una sección mayor.")))
                << seguido.toStdString();
        } else {
            EXPECT_FALSE(t.contains(QStringLiteral("Advertencia")));
        }
    }
}

// A four-core Cu XLPE cable on a tray (method E: 6 mm2 54 A, 10 mm2 75 A),
// 50 A with 25 % third harmonic: IEC 60364-5-52 Annex E derates it by 0.86,
// so 6 mm2 (46 A) no longer carries 51.5 A and 10 mm2 (64.5 A) is chosen; the
// report prints the factor with the section.
TEST_F(InformePdf, FourCoreCableDeratedForItsNeutralShowsTheFactor) {
    casos::Caso_BT();
    Calculos::BT().strCableBT = "ORQ4C";
    Calculos::objCalculoBT = Motor_Real([](_Cls_Calc& c) {
        c.put_TipoCalculo(SEC_49), c.put_Cable("ORQ4C"), c.put_Alimentacion(CA4C), c.put_TipoInstalacion(II);
        c.put_Utilizacion("E"), c.put_UA(380), c.put_FP(85), c.put_I(50), c.put_I3AR(25), c.put_IEAR(51.54f);
        c.put_TAMB(30), c.put_LCON(10), c.put_DUL(5), c.put_ICC(1), c.put_ICCN(1), c.put_TPRO(10);
    });
    ASSERT_TRUE(Calculos::objCalculoBT);
    ASSERT_EQ(Calculos::objCalculoBT->get_DescripError(), "");
    const QString pdf = Ruta("bt_tetrapolar.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Titular", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Sección:", "10,00 mm²"));
    EXPECT_TRUE(Tiene(t, "CA:", "64,50 A"));
    EXPECT_TRUE(Tiene(t, "Factor por armónicas en el neutro (cable tetrapolar):", "0,86"));
    // The phase current set the section; its 10 mm2 core carries the neutral.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("^ *Sección Obtenida por Intensidad *$"),
                                              QRegularExpression::MultilineOption)));
    EXPECT_FALSE(t.contains(QStringLiteral("Advertencia")));
}

// A 55 kW motor at 400 V (102.63 A, 30 % third harmonic: 107.15 A in the
// phases, 96 A in the neutral) on a four-core Cu XLPE cable on a perforated
// tray with three other circuits (0.77) at 40 degrees (0.87), Annex E 0.86:
// the phases take 50 mm2 (192 A x 0.576 = 110.61 A), but its 25 mm2 core
// carries 73 A and the 35 mm2 core 91 A; the 50 mm2 core (111 A) comes with
// 4 x 95 mm2. The report names the neutral as the criterion.
TEST_F(InformePdf, ASectionSetByTheNeutralCoreSaysSoOnPaper) {
    casos::Caso_BT();
    Calculos::BT().strCableBT = "ORQ4C";
    Calculos::BT().dblTensionRedBT = 400;
    Calculos::objCalculoBT = Motor_Real([](_Cls_Calc& c) {
        c.put_TipoCalculo(SEC_49), c.put_Cable("ORQ4C"), c.put_Alimentacion(CA4C), c.put_TipoInstalacion(II);
        c.put_Utilizacion("E"), c.put_UA(400), c.put_FP(85), c.put_I(102.63f), c.put_I3AR(30);
        c.put_IEAR(107.15f), c.put_TAMB(40), c.put_TipoAgrupamiento(AI_04), c.put_AgrCircuitos(4);
        c.put_LCON(85), c.put_DUL(3), c.put_ICC(10), c.put_ICCN(10), c.put_TPRO(20);
    });
    ASSERT_TRUE(Calculos::objCalculoBT);
    ASSERT_EQ(Calculos::objCalculoBT->get_DescripError(), "");
    const QString pdf = Ruta("bt_neutro_decide.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Titular", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Sección:", "95,00 mm²"));
    // Under the section's heading, above its figures.
    const QString seguido = Seguido(t);
    EXPECT_NE(seguido.indexOf(QStringLiteral("Datos de la seccion Sección Obtenida por Intensidad en el neutro "
                                             "Sección:")),
              -1)
        << seguido.toStdString();
    EXPECT_TRUE(Palabra_Dentro_Del_Ancho(pdf, QStringLiteral("Obtenida")));
    // The neutral block: its 50 mm2 core and the 96 A it carries.
    EXPECT_TRUE(Tiene(t, "Sección:", "50 mm²"));
    EXPECT_TRUE(Tiene(t, "CEI:", "96,00 A"));
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
}

// A 6.6 kV motor of 120 A on a Cu XLPE three-core cable in a gallery (21.1,
// BR6CI, rated 15 degrees above the 30 given, 0.87: 16 mm2 95 A, 25 mm2
// 124 A), cos 0.85, 1.5 km, starting at 5 x 120 A.
// 25 mm2 carries it and drops 4.06 % in service (limit 5 %), but its start
// drops (0.9271 x 0.30 + 0.135 x 0.95) x 1.732 x 600 x 1500 / 66000 = 9.60 %
// (limit 8 %); 35 mm2 drops 7.67 %. The report names the start, within the
// printable width.
TEST_F(InformePdf, ASectionSetByTheMotorsStartSaysSoOnPaper) {
    casos::Caso_MT();
    auto& v = Calculos::MT();
    v.strCableMT = "BR6CI", v.strTipoInstalacionMT = "IA", v.dblTensionRedMT = 6600;
    v.dblCorrienteCorregidaMT = 120, v.dblFactorPotenciaMT = 85, v.dblLongitudMT = 1500;
    v.dblCaidaTensionMT = 5, v.dblCaidaTensionArranqueMT = 8, v.intConductoresFaseMT = 1;
    Calculos::objCalculoMT = Motor_Real([](_Cls_Calc& c) {
        c.put_TipoCalculo(SEC_211), c.put_Cable("BR6CI"), c.put_Alimentacion(CA3C), c.put_TipoInstalacion(IA);
        c.put_Utilizacion("A"), c.put_UA(6600), c.put_FP(85), c.put_I(120), c.put_IEAR(120), c.put_TAMB(30);
        c.put_LCON(1500), c.put_DUL(5), c.put_MotorElectrico(SI), c.put_VIAR(5), c.put_DUAR(8);
        c.put_ICC(10), c.put_ICCN(10), c.put_TPRO(100);
    });
    ASSERT_TRUE(Calculos::objCalculoMT);
    ASSERT_EQ(Calculos::objCalculoMT->get_DescripError(), "");
    const QString pdf = Ruta("mt_arranque.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("MT"), "Titular", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Sección:", "35,00 mm²"));
    EXPECT_NE(Seguido(t).indexOf(QStringLiteral("Datos de la seccion Sección Obtenida por Caída de Tensión en el "
                                                "arranque Sección:")),
              -1)
        << Seguido(t).toStdString();
    EXPECT_TRUE(Palabra_Dentro_Del_Ancho(pdf, QStringLiteral("arranque")));
}

// A 700 A feeder on two single-core 185 mm² conductors per phase (448,8 A
// each, 2 x 448,8 = 897,60 A) with a direct-current supply: on paper the
// design data say how many conductors make a phase, the section reads
// "2 x 185,00" with its unit, the currents and drops carry theirs, and no power
// factor is printed.
TEST_F(InformePdf, TheFeederInParallelSaysTwoPerPhaseOnPaper) {
    casos::Caso_BT_Paralelo();
    auto& v = Calculos::BT();
    v.strAlimentacionBT = "CC2C";
    v.intConductoresFaseBT = 2;
    const QString pdf = Ruta("bt_paralelo.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Titular", Imagen());
    const QString t = Texto_Pdf(pdf);
    EXPECT_EQ(Paginas(t), 1);
    EXPECT_TRUE(Tiene(t, "Conductores por fase:", "2"));
    EXPECT_FALSE(t.contains("Conductores de neutro"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2 x 185,00 mm²"));
    EXPECT_TRUE(Tiene(t, "CEI:", "700,00 A"));
    EXPECT_TRUE(Tiene(t, "CA:", "897,60 A"));
    EXPECT_TRUE(Tiene(t, "CTR:", "1,71234%"));
    EXPECT_TRUE(Tiene(t, "CTA:", "—"));
    EXPECT_FALSE(t.contains("Factor de potencia"));
    EXPECT_TRUE(Tiene(t, "Tipo de red:", "CC2C"));
    EXPECT_TRUE(Palabra_Dentro_Del_Ancho(pdf, QStringLiteral("mm²")));
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
}

// A bundle (PEE3X in air, 4.1) sized through the real engine for 50 A at
// 40 degrees in the shade, then its mechanics on the shipped catalogue: a
// 30 m span of 25 mm² in zone A pulled at 475 kg overstresses the carrier in
// the annual mean state, and the mechanics write their remark over the
// engine's. The report prints the remarks the result step showed, then the
// mechanics' remark; an energy-efficiency run after the mechanics keeps both,
// and a new section calculation voids the mechanics' remark.
TEST_F(InformePdf, ABundleReportPrintsItsConditionsThenTheMechanicsRemark) {
    casos::Caso_BT();
    auto& v = Calculos::BT();
    v.strNumeroCalculoBT = "4.1";
    v.strCableBT = "PEE3X";
    v.strTipoInstalacionBT = "IA";
    v.strAlimentacionBT = "CA3C";
    auto m = Motor_Real([](_Cls_Calc& c) {
        c.put_TipoCalculo(SEC_41), c.put_Cable("PEE3X"), c.put_Alimentacion(CA3C), c.put_TipoInstalacion(IA);
        c.put_Utilizacion("K"), c.put_UA(380), c.put_FP(85), c.put_I(50), c.put_IEAR(50), c.put_TAMB(40);
        c.put_LCON(100), c.put_DUL(5), c.put_ICC(3), c.put_ICCN(3), c.put_TPRO(50), c.put_SOL(NO), c.put_H(500);
    });
    ASSERT_TRUE(m);
    ASSERT_EQ(m->get_DescripError(), "");
    const std::string seccion = m->get_ObservacionesAdicionales();
    ASSERT_NE(seccion.find("a la sombra"), std::string::npos) << seccion;
    EXPECT_EQ(m->get_ObservacionesSeccion(), seccion);
    EXPECT_EQ(m->get_ObservacionesMecanicas(), "");

    m->put_VANO(30), m->put_HSQP(0), m->put_SEN_CM(25), m->put_ALUM(0), m->put_ZONA(1), m->put_TIRO(475);
    m->put_ALFA(30);
    m->CaculoMecanico();
    ASSERT_EQ(m->get_DescripError(), "");
    const std::string mecanicas = m->get_ObservacionesAdicionales();
    ASSERT_NE(mecanicas.find("(4,6 kg/mm2)"), std::string::npos) << mecanicas;
    EXPECT_EQ(m->get_ObservacionesMecanicas(), mecanicas);
    EXPECT_EQ(m->get_ObservacionesSeccion(), seccion);
    Calculos::objCalculoBT = m;

    const DatosInforme datos = Tomar_Datos_Informe("BT");
    const QString pantalla = Observaciones_Seguidas(QString::fromStdString(seccion));
    EXPECT_EQ(datos.strObservaciones, pantalla);
    // The mechanics' two sentences, line by line as their screen shows them.
    EXPECT_EQ(datos.strObservacionesMecanicas, QString::fromStdString(mecanicas).replace(QChar('\r'), QChar('\n')));
    const QString pdf = Ruta("bt_haz.pdf");
    Imprimir_Pdf(pdf, datos, "Titular", Imagen());
    const QString seguido = Seguido(Texto_Pdf(pdf));
    const QString esperado = QStringLiteral("Observaciones ") + pantalla.simplified() + QLatin1Char(' ') +
                             QString::fromStdString(mecanicas).simplified() + QStringLiteral(" Informe realizado por");
    EXPECT_TRUE(seguido.endsWith(esperado)) << seguido.toStdString();

    // The energy-efficiency calculation rewrites the remarks, not the copies.
    m->CalcularEficienciaEnergetica();
    EXPECT_EQ(m->get_ObservacionesSeccion(), seccion);
    EXPECT_EQ(m->get_ObservacionesMecanicas(), mecanicas);
    // A new section calculation: its own remarks, no mechanics yet.
    m->CalcularSecciones(false);
    EXPECT_EQ(m->get_ObservacionesSeccion(), seccion);
    EXPECT_EQ(m->get_ObservacionesMecanicas(), "");
}
