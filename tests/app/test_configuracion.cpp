// The report owner's settings: the name and the logo windows writing the
// single row of Configuracion in Proyectos.db.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "BaseProyectos.h"
#include "Database.h"
#include "Mensajes.h"
#include "frmconfiguracionlogo.h"
#include "frmconfiguracionnombre.h"
#include "frmprintpreview.h"
#include "mdimoltrentarvix2.h"

namespace {

// The columns are kept as raw values and not as text, because the tests tell a NULL, never
// written, from an empty string that was stored.
struct Fila {
    tdb::Value nombre, directorio, archivo;
};

// sendEvent delivers at once and does not take ownership, so the events can live on the stack and
// the widget has handled both when this returns.
void Tecla(QWidget* w, int tecla, const QString& texto) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &suelta);
}

// The widget takes the character from the event's text, so one key code serves for every letter.
// The apostrophe alone gets its real code, so that it looks like the actual key.
void Escribir(QWidget* w, const QString& texto) {
    for (QChar c : texto) Tecla(w, c == '\'' ? Qt::Key_Apostrophe : Qt::Key_A, QString(c));
}

// Lets closed windows go.
void Descargar_Cerradas() {
    // Windows deleted with deleteLater wait for an event loop, which these tests do not run.
    // Sending the pending deletions by hand makes them happen now, for any receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets its own folder, database and message recorder. The members are built before SetUp
// runs, so the folder is there when the database is created.
class Configuracion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::CrearBaseProyectos()); }
    // Removes windows that a failed test left open, so that the next test does not find them
    // through Instancia(). Deleting a null pointer does nothing, which covers the windows already
    // closed.
    void TearDown() override {
        delete FrmConfiguracionNombre::Instancia();
        delete FrmConfiguracionLogo::Instancia();
        Descargar_Cerradas();
    }

    // Reads through a connection of its own on every call, so it sees what the windows really
    // stored. A failed open or query also gives an empty list, with no message. The name is asked
    // for as .mdb, while the file on disk is Proyectos.db.
    std::vector<Fila> Filas() {
        std::vector<Fila> r;
        tdb::Connection c;
        tdb::Recordset rs;
        if (!c.open(tdb::databasePath("Proyectos.mdb"), tdb::OpenMode::ReadOnly)) return r;
        if (!c.query("SELECT con_Nombre, con_DirectorioLogo, con_ArchivoLogo FROM Configuracion", rs)) return r;
        for (; !rs.eof(); rs.moveNext())
            r.push_back({rs.get("con_Nombre"), rs.get("con_DirectorioLogo"), rs.get("con_ArchivoLogo")});
        return r;
    }
    QString Carpeta() const { return QString::fromStdString(tmp.path().string()); }

    // Stores a name through the window, as the user does.
    void Guardar_Nombre(const QString& nombre) {
        FrmConfiguracionNombre* w = FrmConfiguracionNombre::Mostrar();
        // A fatal assertion leaves only this helper; the test that called it goes on.
        ASSERT_NE(w, nullptr);
        w->findChild<QLineEdit*>("Text1")->setText(nombre);
        w->imgAceptar_Click();
        // The window must be gone before the caller opens another one or looks at Instancia().
        Descargar_Cerradas();
    }

    testsupport::CarpetaTemporal tmp;
    // Gathers the messages the windows raise. The tests check its contents, and clear it where a
    // later step must be judged alone.
    msg::Grabador mensajes;
};

}  // namespace

TEST_F(Configuracion, NameIsStoredTrimmedInANewRowAndThenUpdatedInIt) {
    FrmConfiguracionNombre* w = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Corvana - Tarvix 2.0");
    auto* texto = w->findChild<QLineEdit*>("Text1");
    ASSERT_NE(texto, nullptr);
    // With no row stored yet the window opens blank, without complaint.
    EXPECT_EQ(texto->text(), "");
    // Only the outer blanks go; the inner ones and the & must arrive untouched.
    texto->setText("   Estudio Ferrando & Hijos  ");
    w->imgAceptar_Click();
    Descargar_Cerradas();
    EXPECT_EQ(FrmConfiguracionNombre::Instancia(), nullptr);
    EXPECT_TRUE(mensajes.mensajes.empty());
    auto filas = Filas();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].nombre.toString(), "Estudio Ferrando & Hijos");
    // The name window leaves the logo columns of the new row NULL rather than filling them with
    // empty text.
    EXPECT_TRUE(filas[0].directorio.isNull());
    EXPECT_TRUE(filas[0].archivo.isNull());

    // Reopened, the window shows the stored name; a new name replaces it.
    w = FrmConfiguracionNombre::Mostrar();
    // Fetched again: the earlier pointer died with the first window.
    texto = w->findChild<QLineEdit*>("Text1");
    EXPECT_EQ(texto->text(), "Estudio Ferrando & Hijos");
    texto->setText("Cooperativa Eléctrica");
    w->imgAceptar_Click();
    Descargar_Cerradas();
    filas = Filas();
    // Still one row, so the second name was an update and not another insert.
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(QString::fromStdString(filas[0].nombre.toString()), "Cooperativa Eléctrica");
}

TEST_F(Configuracion, BlankNameIsRefusedAndTheWindowStays) {
    FrmConfiguracionNombre* w = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("Text1")->setText("    ");
    w->imgAceptar_Click();
    // Run here too, so that a window closed by mistake would already be gone when Instancia() is
    // compared below.
    Descargar_Cerradas();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Debe ingresar un nombre.");
    EXPECT_EQ(mensajes.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Corvana - Tarvix 2.0");
    EXPECT_EQ(FrmConfiguracionNombre::Instancia(), w);
    EXPECT_TRUE(Filas().empty());
}

TEST_F(Configuracion, TypedApostropheIsIgnoredAndPastedQuotesAreStoredExactly) {
    FrmConfiguracionNombre* w = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(w, nullptr);
    auto* texto = w->findChild<QLineEdit*>("Text1");
    // Sent as key events, because the apostrophe is dropped while typing: of "O'a", "Oa" remains.
    Escribir(texto, "O'a");
    EXPECT_EQ(texto->text(), "Oa");

    // Pasted text reaches the store only as a bound value.
    const QString pegado = "O'Neill \"Hnos\"'); DROP TABLE Configuracion; --";
    // setText sends no key events, so the text gets past the typing filter just as a paste would.
    texto->setText(pegado);
    w->imgAceptar_Click();
    Descargar_Cerradas();
    auto filas = Filas();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(QString::fromStdString(filas[0].nombre.toString()), pegado);
    // This one replaces an existing name. Joined into the statement, its WHERE 1=0 would match no
    // row and the old name would stay; finding the new text in the row shows that it went in as a
    // value.
    Guardar_Nombre("x' WHERE 1=0; --");
    filas = Filas();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].nombre.toString(), "x' WHERE 1=0; --");
    EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(Configuracion, CancelStoresNothing) {
    FrmConfiguracionNombre* n = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(n, nullptr);
    n->findChild<QLineEdit*>("Text1")->setText("Alguien");
    // Cancelled with text already typed, so the missing row below is due to the cancelling and not
    // to a blank name.
    n->imgCancelar_Click();
    FrmConfiguracionLogo* l = FrmConfiguracionLogo::Mostrar();
    ASSERT_NE(l, nullptr);
    l->imgCancelar_Click();
    Descargar_Cerradas();
    EXPECT_EQ(FrmConfiguracionNombre::Instancia(), nullptr);
    EXPECT_EQ(FrmConfiguracionLogo::Instancia(), nullptr);
    EXPECT_TRUE(Filas().empty());
}

TEST_F(Configuracion, LogoCreatesTheRowWithoutNameAndTheNameThenUpdatesThatRow) {
    const QDir carpeta(Carpeta());
    ASSERT_TRUE(carpeta.mkpath("logos/viejos"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(carpeta.filePath("logos/empresa.bmp"), "BMP"));
    // The format is given apart from the file name, so a file with one extension can hold another
    // kind of picture. The list goes by extension alone, and these files are there for their
    // names.
    ASSERT_TRUE(img.save(carpeta.filePath("logos/marca.GIF"), "BMP"));
    // Pictures the report can also print, in any letter case.
    ASSERT_TRUE(img.save(carpeta.filePath("logos/foto.PNG"), "PNG"));
    ASSERT_TRUE(img.save(carpeta.filePath("logos/escudo.jpg"), "PNG"));
    ASSERT_TRUE(img.save(carpeta.filePath("logos/sello.Jpeg"), "PNG"));
    // This one must stay out of the list, as must notas.txt and the viejos folder.
    ASSERT_TRUE(img.save(carpeta.filePath("logos/plano.tif"), "PNG"));
    QFile notas(carpeta.filePath("logos/notas.txt"));
    ASSERT_TRUE(notas.open(QIODevice::WriteOnly));
    notas.close();

    FrmConfiguracionLogo* w = FrmConfiguracionLogo::Mostrar();
    ASSERT_NE(w, nullptr);
    // The lists start on the program's current folder.
    EXPECT_EQ(w->Directorio(), QDir::cleanPath(QDir::currentPath()));
    EXPECT_NE(w->findChild<QComboBox*>("drvUnidad"), nullptr);
    const QString logos = carpeta.filePath("logos");
    w->Elegir_Directorio(logos);
    EXPECT_EQ(w->Directorio(), QDir::cleanPath(logos));
    auto* lista = w->findChild<QListWidget*>("filArchivo");
    ASSERT_NE(lista, nullptr);
    QStringList archivos;
    for (int i = 0; i < lista->count(); ++i) archivos << lista->item(i)->text();
    EXPECT_EQ(archivos, (QStringList{"empresa.bmp", "escudo.jpg", "foto.PNG", "marca.GIF", "sello.Jpeg"}));
    // Changing the folder selects no file, so a logo is stored only if one is picked.
    EXPECT_EQ(w->Archivo(), "");
    ASSERT_TRUE(w->Elegir_Archivo("empresa.bmp"));
    w->imgAceptar_Click();
    Descargar_Cerradas();
    EXPECT_EQ(FrmConfiguracionLogo::Instancia(), nullptr);

    auto filas = Filas();
    ASSERT_EQ(filas.size(), 1u);
    // The logo window creates the row when there is none and leaves the name NULL.
    EXPECT_TRUE(filas[0].nombre.isNull());
    // The folder is stored with the platform's own separators, while the path read back below is
    // joined with Qt's forward slash.
    EXPECT_EQ(QString::fromStdString(filas[0].directorio.toString()), QDir::toNativeSeparators(QDir::cleanPath(logos)));
    EXPECT_EQ(filas[0].archivo.toString(), "empresa.bmp");

    Guardar_Nombre("Estudio Ferrando");
    filas = Filas();
    // The name went into the row that the logo had created, and the logo in it was kept.
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].nombre.toString(), "Estudio Ferrando");
    EXPECT_EQ(filas[0].archivo.toString(), "empresa.bmp");

    // What the reports read back.
    QString nombre, ruta;
    FrmPrintPreview::Leer_Configuracion(nombre, ruta);
    EXPECT_EQ(nombre, "Estudio Ferrando");
    EXPECT_EQ(ruta, QDir(QDir::cleanPath(logos)).filePath("empresa.bmp"));
    // The size is the pixel size times 15: the 40 by 20 picture gives 600 by 300.
    EXPECT_EQ(Imagen::Desde_Archivo(ruta).tamano, QSizeF(40 * 15, 20 * 15));

    // Reopened, the window starts again on the current folder, not the stored one.
    w = FrmConfiguracionLogo::Mostrar();
    EXPECT_EQ(w->Directorio(), QDir::cleanPath(QDir::currentPath()));
    // Accepting without a file keeps the folder and drops the logo.
    w->Elegir_Directorio(logos);
    w->imgAceptar_Click();
    Descargar_Cerradas();
    filas = Filas();
    ASSERT_EQ(filas.size(), 1u);
    // The column is now empty text and not NULL: accepting without a file writes it, which
    // overwrites the earlier "empresa.bmp".
    EXPECT_EQ(filas[0].archivo.toString(), "");
    EXPECT_FALSE(filas[0].archivo.isNull());
    EXPECT_EQ(filas[0].nombre.toString(), "Estudio Ferrando");
    FrmPrintPreview::Leer_Configuracion(nombre, ruta);
    // With no file name stored, what is read back loads as an empty picture, and no message is
    // raised.
    EXPECT_TRUE(Imagen::Desde_Archivo(ruta).Vacia());
    EXPECT_TRUE(mensajes.mensajes.empty());
}

// Both kinds of quote appear in the folder name, so the test needs a file system that allows a
// double quote in names.
TEST_F(Configuracion, FolderAndFileNamesWithQuotesAreStoredExactly) {
    const QDir carpeta(Carpeta());
    const QString rara = "logo's \"nuevos\"";
    ASSERT_TRUE(carpeta.mkpath(rara));
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(carpeta.filePath(rara + "/O'Neill.bmp"), "BMP"));
    FrmConfiguracionLogo* w = FrmConfiguracionLogo::Mostrar();
    ASSERT_NE(w, nullptr);
    w->Elegir_Directorio(carpeta.filePath(rara));
    ASSERT_TRUE(w->Elegir_Archivo("O'Neill.bmp"));
    w->imgAceptar_Click();
    Descargar_Cerradas();
    const auto filas = Filas();
    ASSERT_EQ(filas.size(), 1u);
    // Only the end is compared, since the temporary folder in front of it changes from run to run.
    EXPECT_TRUE(QString::fromStdString(filas[0].directorio.toString()).endsWith(rara));
    EXPECT_EQ(filas[0].archivo.toString(), "O'Neill.bmp");
    EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(Configuracion, WithoutProjectsDatabaseTheFailuresAreShownAndNothingIsCreated) {
    // Removed before the window opens, because the name window reads the stored name as soon as it
    // is shown.
    std::filesystem::remove(tmp.path() / "Proyectos.db");
    FrmConfiguracionNombre* w = FrmConfiguracionNombre::Mostrar();
    ASSERT_NE(w, nullptr);
    // Reading the name: the opening failure alone, said once.
    const QStringList falta{AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, tmp.path() / "Proyectos.db")};
    EXPECT_EQ(mensajes.textos(), falta);
    w->findChild<QLineEdit*>("Text1")->setText("Alguien");
    // Cleared so that the next check counts only what Aceptar says.
    mensajes.mensajes.clear();
    w->imgAceptar_Click();
    Descargar_Cerradas();
    // The read fails again, and nothing is written after it.
    EXPECT_EQ(mensajes.textos(), falta);
    EXPECT_EQ(FrmConfiguracionNombre::Instancia(), nullptr);  // Aceptar still closes
    // Trying to open a missing database must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "Proyectos.db"));
}

// The logo window, like the name window, writes nothing after a read of the
// settings that failed: the failure is said once, not again by a write, and
// Aceptar still closes the window.
TEST_F(Configuracion, WithoutProjectsDatabaseTheLogoSaysTheFailureOnceAndWritesNothing) {
    std::filesystem::remove(tmp.path() / "Proyectos.db");
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(QDir(Carpeta()).filePath("firma.png"), "PNG"));
    FrmConfiguracionLogo* w = FrmConfiguracionLogo::Mostrar();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(mensajes.mensajes.empty());  // opening reads nothing
    w->Elegir_Directorio(Carpeta());
    ASSERT_TRUE(w->Elegir_Archivo("firma.png"));
    w->imgAceptar_Click();
    Descargar_Cerradas();
    // Since opening was silent, this single text comes from Aceptar: its read failed and no write
    // followed to say it again.
    EXPECT_EQ(mensajes.textos(),
              QStringList{AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, tmp.path() / "Proyectos.db")});
    EXPECT_EQ(FrmConfiguracionLogo::Instancia(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "Proyectos.db"));
}

TEST_F(Configuracion, MenuEntriesOpenTheWindowsInTheMainWindowAndStayDisabledWhileOpen) {
    // Built first, because the menu entries and the area that receives the windows belong to it.
    auto mdi = std::make_unique<MdiMoltrenTarvix2>();
    EXPECT_TRUE(Menu_Habilitado("mnuNombre"));
    mdi->Menu("mnuNombre")->trigger();
    FrmConfiguracionNombre* nombre = FrmConfiguracionNombre::Instancia();
    ASSERT_NE(nombre, nullptr);
    // A window placed in an MDI area has its QMdiSubWindow frame as parent. A null cast would mean
    // that it opened on its own, outside the main window.
    auto* marco = qobject_cast<QMdiSubWindow*>(nombre->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->mdiArea(), mdi->Area());
    EXPECT_FALSE(Menu_Habilitado("mnuNombre"));
    EXPECT_TRUE(Menu_Habilitado("mnuLogo"));  // the other window stays available

    mdi->Menu("mnuLogo")->trigger();
    ASSERT_NE(FrmConfiguracionLogo::Instancia(), nullptr);
    EXPECT_FALSE(Menu_Habilitado("mnuLogo"));
    // Closed in the reverse order of opening; each window has to give back its own entry.
    FrmConfiguracionLogo::Instancia()->imgCancelar_Click();
    nombre->imgCancelar_Click();
    Descargar_Cerradas();
    EXPECT_TRUE(Menu_Habilitado("mnuNombre"));
    EXPECT_TRUE(Menu_Habilitado("mnuLogo"));
    EXPECT_EQ(FrmConfiguracionNombre::Instancia(), nullptr);
    // The frames must go along with their windows, or empty ones would be left in the area.
    EXPECT_TRUE(mdi->Area()->subWindowList().isEmpty());

    // Accepting a name enables the entry again too.
    mdi->Menu("mnuNombre")->trigger();
    FrmConfiguracionNombre::Instancia()->findChild<QLineEdit*>("Text1")->setText("Titular");
    FrmConfiguracionNombre::Instancia()->imgAceptar_Click();
    Descargar_Cerradas();
    // Checked apart from cancelling, since accepting closes the window by another handler.
    EXPECT_TRUE(Menu_Habilitado("mnuNombre"));
}
