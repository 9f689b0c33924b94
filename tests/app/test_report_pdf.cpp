// The calculation report printed to PDF files, and the print preview: what it
// shows, what it keeps and what its print button prints.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>

#include "AppTestSupport.h"
#include "BaseProyectos.h"
#include "Database.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "frmprintpreview.h"
#include "impresion.h"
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

int Paginas(const QString& texto) {
    // pdftotext ends every page with a form feed.
    return static_cast<int>(texto.count(QChar('\f')));
}

// A label line as it reads on paper: the label, the full stops, the value.
QRegularExpression Linea(const QString& etiqueta, const QString& valor) {
    return QRegularExpression(QRegularExpression::escape(etiqueta) + "\\.+" + QRegularExpression::escape(valor) +
                              "\\s*$",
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
        Calculos::objCalculoBT.reset();
        Calculos::objCalculoMT.reset();
        if (FrmPrintPreview* w = FrmPrintPreview::Instancia()) delete w;
        FrmPrintPreview::Instalar_Preparador({});
    }
    // A logo picture in the temporary folder.
    QString Crear_Logo(const QString& nombre) {
        QImage img(120, 48, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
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
    QString Ruta(const QString& nombre) const {
        return QDir(QString::fromStdString(tmp.path().string())).filePath(nombre);
    }

    casos::LocaleComa coma;
    testsupport::CarpetaTemporal tmp{{"Proyectos.sql"}};
    msg::Grabador mensajes;
};

}  // namespace

TEST_F(InformePdf, LowVoltageReportWithNeutralFitsOnePageWithItsFoot) {
    casos::Caso_BT();
    const QString pdf = Ruta("bt.pdf");
    Imprimir_Pdf(pdf, Tomar_Datos_Informe("BT"), "Estudio Ferrando & Hijos", Imagen::Desde_Archivo(Crear_Logo("logo.bmp")));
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
    EXPECT_TRUE(Tiene(t, "Velocidad del viento:", "0"));
    EXPECT_FALSE(t.contains("Temperatura del terreno"));
    EXPECT_FALSE(t.contains("Resistividad térmica del terreno"));
    EXPECT_TRUE(Tiene(t, "Tipo de instalación:", "Inmuebles"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2,50"));
    EXPECT_TRUE(Tiene(t, "CTR:", "2,58346"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2,5"));
    EXPECT_TRUE(Tiene(t, "CEI:", "11,30"));
    // The foot closes the page: nothing follows "Informe realizado por".
    EXPECT_TRUE(t.trimmed().endsWith("Informe realizado por"));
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
    // The buried line states the ground it was sized for, not the air.
    EXPECT_TRUE(Tiene(t, "Temperatura del terreno:", "25°C"));
    EXPECT_TRUE(Tiene(t, "Resistividad térmica del terreno:", "1,2 K.m/W"));
    EXPECT_FALSE(t.contains("Temperatura ambiente"));
    EXPECT_FALSE(t.contains("radiación directa del sol"));
    EXPECT_FALSE(t.contains("Velocidad del viento"));
    EXPECT_TRUE(Tiene(t, "Longitud del conductor:", "1200 Metros"));
    EXPECT_TRUE(Tiene(t, "Sección:", "70,00"));
    EXPECT_TRUE(Tiene(t, "CA:", "336,00"));
    EXPECT_FALSE(t.contains("Datos del neutro"));
    EXPECT_TRUE(t.contains("Informe realizado por"));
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
    EXPECT_TRUE(Tiene(t, "CTA:", "0,00"));
    const QStringList paginas = t.split(QChar('\f'), Qt::SkipEmptyParts);
    EXPECT_FALSE(paginas.first().contains("Informe realizado por"));
    EXPECT_TRUE(t.contains("Informe realizado por"));
}

TEST_F(InformePdf, PreviewShowsTheOwnerAndKeepsItsCalculationWhenTheWizardEnds) {
    const QString logo = Crear_Logo("empresa.bmp");
    ASSERT_TRUE(Base_Proyectos("INSERT INTO Configuracion VALUES ('Ingeniería O''Neill', '" +
                                                  tmp.path().string() + "', 'empresa.bmp');"));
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
    FrmPrintPreview::Instalar_Preparador([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    w->Image3_Click();
    EXPECT_TRUE(mensajes.mensajes.empty());
    const QString t = Texto_Pdf(pdf);
    EXPECT_TRUE(t.contains("Nueva Razón Social"));
    EXPECT_TRUE(Tiene(t, "Tipo de conductor:", "KLDQ4C"));
    EXPECT_TRUE(Tiene(t, "Tensión de red:", "380 V"));
    EXPECT_TRUE(Tiene(t, "Sección:", "2,50"));
    EXPECT_TRUE(t.contains("Datos del neutro"));
    EXPECT_TRUE(w->isVisible());  // the window stays open

    // Pressing print again prints one more document.
    QFile::remove(pdf);
    w->Image3_Click();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(InformePdf, PreviewWithoutSettingsRowPrintsAnEmptyTitleAndKeepsItsLogo) {
    Crear_Logo("empresa.bmp");
    ASSERT_TRUE(Base_Proyectos("INSERT INTO Configuracion VALUES ('Titular', '" +
                                                  tmp.path().string() + "', 'empresa.bmp');"));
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
        ASSERT_TRUE(c.execute("INSERT INTO Configuracion VALUES ('Titular', ?, 'borrado.bmp')",
                              {tmp.path().string()}));
    }
    w->Image3_Click();
    EXPECT_TRUE(w->picLogoEmpresa.Vacia());
}

TEST_F(InformePdf, PreviewWithoutProjectsDatabaseShowsTheAccessErrorsAndStillDraws) {
    casos::Caso_BT();
    FrmPrintPreview* w = FrmPrintPreview::Abrir_Vista_Previa("BT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(mensajes.mensajes.size(), 3u);  // open, query and close failures
    EXPECT_TRUE(w->Tiene_Informe());
    EXPECT_EQ(w->Titulo(), "");
    EXPECT_TRUE(w->picLogoEmpresa.Vacia());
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
