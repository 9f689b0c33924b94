// The catalogues: the table of 45 catalogues, Abrir_Catalogo and the
// catalogue window, driven offscreen by object names. Opening goes through a
// recorder instead of the desktop's PDF viewer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>

#include "AppTestSupport.h"
#include "Database.h"
#include "Mensajes.h"
#include "abrir.h"
#include "frmcatalogos.h"
#include "mdimoltrentarvix2.h"
#include "modcatalogos.h"
#include "test_foco_comun.h"

namespace {

// Shared by the tests that press Aceptar by mouse and by Return, so both ways of accepting without
// a selection are held to the same wording.
const QString kSinSeleccion = QStringLiteral("Seleccione el catálogo que desea abrir.");

// Looks only at the last URL recorded and drops its folder. With nothing recorded it returns an
// empty string, since back() needs at least one element; callers compare with QString() to check
// that nothing was opened.
QString archivoAbierto(const abrir::Grabador& g) {
    return g.urls.empty() ? QString() : QFileInfo(g.urls.back().toLocalFile()).fileName();
}

// Sends a left press and release at the centre of the widget. sendEvent delivers at once, so
// whatever the click triggers directly has run when this returns. The release carries Qt::NoButton
// as the buttons still held. A null widget fails the test but leaves only this helper; the calling
// test goes on.
void clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// --- the table ------------------------------------------------------------------------------

TEST(TablaCatalogos, FortyFiveCatalogesInSixCategoriesEachWithItsShippedFile) {
    const auto& tabla = catalogos::Tabla();
    EXPECT_EQ(tabla.size(), 45u);
    EXPECT_EQ(catalogos::Categorias(), QStringList({QStringLiteral("Baja tensión"), QStringLiteral("Media tensión"),
                                                    QStringLiteral("Alta tensión"), QStringLiteral("Líneas aéreas"),
                                                    QStringLiteral("Uso general"), QStringLiteral("Accesorios")}));
    // Sets drop duplicates, so reaching 45 entries below shows that no key and no menu name is
    // used twice in the table.
    QSet<QString> claves;
    QSet<QString> menus;
    for (const catalogos::Catalogo& c : tabla) {
        claves.insert(c.clave);
        menus.insert(c.menu);
        EXPECT_TRUE(catalogos::Categorias().contains(c.categoria)) << c.clave.toStdString();
        // The program folder is joined to the text at compile time, so TARVIX_PROGRAM_DIR has to
        // be a string literal. For the key Fastemp the path ends in /PDF/cat_Fastemp.pdf, the
        // naming the opening tests rely on too.
        EXPECT_TRUE(QFileInfo(QStringLiteral(TARVIX_PROGRAM_DIR "/PDF/cat_") + c.clave + ".pdf").isFile())
            << c.clave.toStdString();
    }
    EXPECT_EQ(claves.size(), 45);
    EXPECT_EQ(menus.size(), 45);
    // Counts in the order of Categorias(). They add up to 45 (9 + 4 + 1 + 5 + 5 + 21), the size of
    // the table, so a catalogue moved to another category changes two of them.
    const int porCategoria[] = {9, 4, 1, 5, 5, 21};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(catalogos::Textos_Lista(catalogos::Categorias()[i]).size(), porCategoria[i]);
}

TEST(TablaCatalogos, KeyByCategoryAndPosition) {
    struct Caso {
        const char* categoria;
        int posicion;
        const char* clave;
    };
    // Positions count from zero within the category: Accesorios has 21 entries, so 20 is its last
    // and 21 is already outside. An empty key stands for no catalogue, as expected for a position
    // out of range, a negative one, or an unknown or empty category.
    const Caso casos[] = {
        {"Baja tensión", 0, "KalderQuoral"},
        {"Baja tensión", 2, "KalderProteccionCatodica"},
        {"Baja tensión", 8, "OrvelAntihurto"},
        {"Media tensión", 3, "OrvelUtilities"},
        {"Alta tensión", 0, "OrvelAT"},
        {"Alta tensión", 7, "OrvelAT"},  // the one entry, whatever the position
        {"Líneas aéreas", 4, "TeluroCu"},
        {"Uso general", 0, "VandriluxFlex"},
        {"Accesorios", 12, "Fastemp"},
        {"Accesorios", 20, "Uniones"},
        {"  Accesorios ", 0, "AccAT"},  // blanks around the category are trimmed
        {"Accesorios", 21, ""},
        {"Baja tensión", -1, ""},
        {"Otra", 0, ""},
        {"", 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(catalogos::Clave(QString::fromUtf8(c.categoria), c.posicion), QString::fromUtf8(c.clave))
            << c.categoria << " " << c.posicion;
}

// Two entries are exceptions. One list text ends in a blank that the menu text lacks; the other
// menu text has an ampersand, which Qt takes as the mark of the shortcut letter in a menu and
// which would show as a plain character in a list.
TEST(TablaCatalogos, ListAndMenuCaptionsDifferOnlyWhereTheyShould) {
    for (const catalogos::Catalogo& c : catalogos::Tabla()) {
        if (c.clave == QLatin1String("KalderProteccionCatodica")) {
            EXPECT_EQ(c.textoMenu, QStringLiteral("Kalder Protección Catódica"));
            EXPECT_EQ(c.textoLista, QStringLiteral("Kalder Protección Catódica "));
        } else if (c.clave == QLatin1String("OrvelAT")) {
            EXPECT_EQ(c.textoMenu, QStringLiteral("&Alta tensión"));
            EXPECT_EQ(c.textoLista, QStringLiteral("Alta tensión"));
        } else {
            EXPECT_EQ(c.textoMenu, c.textoLista) << c.clave.toStdString();
        }
    }
}

// --- opening a catalogue ---------------------------------------------------------------------

// Tests may point the program folder elsewhere or replace the desktop's
// opener; both are as before the test once it ends.
class AbrirCatalogo : public ::testing::Test {
protected:
    // Runs after the test body, even when an ASSERT ended it early. The opener is put back only if
    // the test replaced it; the program folder is set back in every case, which does no harm when
    // it never changed.
    void TearDown() override {
        if (anteriorAbridor_) abrir::Instalar_Abridor(std::move(*anteriorAbridor_));
        tdb::setProgramFolder(anteriorCarpeta_);
    }

    // Replaces the desktop's opener for the rest of the test.
    void Instalar_Abridor(abrir::Abridor abridor) {
        // Installing returns the opener that was in place. Only the first one is kept: on a second
        // call in the same test the returned opener is the test's own, and keeping that would lose
        // the one to restore.
        abrir::Abridor anterior = abrir::Instalar_Abridor(std::move(abridor));
        if (!anteriorAbridor_) anteriorAbridor_ = std::move(anterior);
    }

private:
    // Read when the fixture is built, before the test body can point the folder elsewhere.
    // GoogleTest builds a new fixture for each test.
    std::filesystem::path anteriorCarpeta_ = tdb::programFolder();
    std::optional<abrir::Abridor> anteriorAbridor_;
};

TEST_F(AbrirCatalogo, OpensTheFileOfThePdfFolderWithThePointerBackToNormal) {
    abrir::Grabador urls;
    Abrir_Catalogo(QStringLiteral("OrvelAT"));
    // Fatal on purpose, as the lines below index the first element.
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_TRUE(urls.urls[0].isLocalFile());
    EXPECT_EQ(urls.urls[0].toLocalFile(), QDir(QStringLiteral(TARVIX_PROGRAM_DIR)).filePath("PDF/cat_OrvelAT.pdf"));
    // A null override cursor means that each cursor set during the opening was also taken off
    // again; one left behind would stay over the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A catalogue that cannot be opened is never a silent failure.
TEST_F(AbrirCatalogo, AMissingFileOpensNothingAndSaysSo) {
    testsupport::CarpetaTemporal vacia;
    abrir::Grabador urls;
    msg::Grabador mensajes;
    // One key from the table and one that is not in it. Both are expected to give the same kind of
    // message, with the file name made from the key, and in the order of the calls.
    Abrir_Catalogo(QStringLiteral("OrvelAT"));
    Abrir_Catalogo(QStringLiteral("NoExiste"));
    EXPECT_TRUE(urls.urls.empty());
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(mensajes.textos(), (QStringList{QStringLiteral("No se pudo abrir cat_OrvelAT.pdf."),
                                              QStringLiteral("No se pudo abrir cat_NoExiste.pdf.")}));
    for (const auto& m : mensajes.mensajes) {
        EXPECT_EQ(m.titulo, msg::kTitulo);
        EXPECT_EQ(m.icono, msg::Icono::Critico);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AbrirCatalogo, AProgramFolderWithBlanksInItsPath) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    // Blanks in both folder names. The URL may hold them encoded; toLocalFile gives back the plain
    // path, so the comparison below is with the path as written here.
    const QString carpeta = raiz.filePath(QStringLiteral("Archivos de programa/Tarvix 2"));
    ASSERT_TRUE(QDir().mkpath(carpeta + "/PDF"));
    // Once the program folder is changed, the catalogue is looked for under the new one, so the
    // file has to be there before the call.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TARVIX_PROGRAM_DIR "/PDF/cat_Fastemp.pdf"), carpeta + "/PDF/cat_Fastemp.pdf"));
    tdb::setProgramFolder(carpeta.toStdString());
    abrir::Grabador urls;
    Abrir_Catalogo(QStringLiteral("Fastemp"));
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(urls.urls[0].toLocalFile(), carpeta + "/PDF/cat_Fastemp.pdf");
}

TEST_F(AbrirCatalogo, AFileTheDesktopCannotOpenShowsAMessage) {
    msg::Grabador mensajes;
    int intentos = 0;
    // Returning false plays a desktop that refuses the file. The program folder is not changed
    // here, so the file is found and the message comes from the refusal. The counter shows that
    // the opening is tried once and not repeated.
    Instalar_Abridor([&](const QUrl&) {
        ++intentos;
        return false;
    });
    Abrir_Catalogo(QStringLiteral("Guantes"));
    EXPECT_EQ(intentos, 1);
    EXPECT_EQ(mensajes.textos(), QStringList{QStringLiteral("No se pudo abrir cat_Guantes.pdf.")});
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].titulo, msg::kTitulo);
    // The pointer is back to normal before the message shows.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- the catalogue window ----------------------------------------------------------------------

class VentanaCatalogos : public ::testing::Test {
protected:
    void SetUp() override { Mostrar(); }
    // Shows the window (again, after it was closed) and finds its controls.
    void Mostrar() {
        // The controls are looked up anew each time because a closed window is destroyed along
        // with them, and the old pointers would dangle. When this runs from SetUp, a failed ASSERT
        // also keeps the test body from running.
        ventana_ = FrmCatalogos::Mostrar();
        ASSERT_NE(ventana_, nullptr);
        combo_ = ventana_->findChild<QComboBox*>(QStringLiteral("cmbCategorias"));
        lista_ = ventana_->findChild<QListWidget*>(QStringLiteral("lstCatalogos"));
        aceptar_ = ventana_->findChild<QAbstractButton*>(QStringLiteral("imgAceptar"));
        cancelar_ = ventana_->findChild<QAbstractButton*>(QStringLiteral("imgCancelar"));
        ASSERT_TRUE(combo_ && lista_ && aceptar_ && cancelar_);
    }
    // Deleting null does nothing, so this also suits tests that closed the window or never made a
    // main window. The menu test creates its main window with new and leaves the deletion to this
    // method.
    void TearDown() override {
        delete FrmCatalogos::Instancia();
        delete MdiPrincipal();
    }
    // The category goes first, because changing it refills the list and drops the selection. A
    // negative row changes only the category. Any other row must exist in the list, since item()
    // returns null outside it.
    void elegir(const QString& categoria, int fila) {
        combo_->setCurrentIndex(combo_->findText(categoria));
        if (fila >= 0) lista_->item(fila)->setSelected(true);
    }
    QStringList textosLista() const {
        QStringList t;
        for (int i = 0; i < lista_->count(); ++i) t << lista_->item(i)->text();
        return t;
    }

    FrmCatalogos* ventana_ = nullptr;
    QComboBox* combo_ = nullptr;
    QListWidget* lista_ = nullptr;
    QAbstractButton* aceptar_ = nullptr;
    QAbstractButton* cancelar_ = nullptr;
};

TEST_F(VentanaCatalogos, LoadsTheSixCategoriesWithTheFirstSelected) {
    EXPECT_EQ(ventana_->windowTitle(), QStringLiteral("Corvana - Tarvix 2.0"));
    EXPECT_TRUE(ventana_->isWindow());
    EXPECT_TRUE(ventana_->isVisible());
    // Without the close button in the title bar, the ways out tested here are Cancelar and Escape.
    EXPECT_FALSE(ventana_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(combo_->isEditable());
    QStringList categorias;
    for (int i = 0; i < combo_->count(); ++i) categorias << combo_->itemText(i);
    EXPECT_EQ(categorias, catalogos::Categorias());
    EXPECT_EQ(combo_->currentIndex(), 0);
    EXPECT_EQ(textosLista(), catalogos::Textos_Lista(QStringLiteral("Baja tensión")));
    EXPECT_EQ(lista_->item(2)->text(), QStringLiteral("Kalder Protección Catódica "));
    EXPECT_TRUE(lista_->selectedItems().isEmpty());
    // A second show brings the same window.
    EXPECT_EQ(FrmCatalogos::Mostrar(), ventana_);
}

TEST_F(VentanaCatalogos, AceptarWithoutSelectionAsksForOne) {
    abrir::Grabador urls;
    msg::Grabador g;
    clic(aceptar_);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, kSinSeleccion);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana - Tarvix 2.0"));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].botones, msg::Botones::Aceptar);
    EXPECT_TRUE(urls.urls.empty());

    // A category change takes the selection away again.
    elegir(QStringLiteral("Media tensión"), 1);
    // Row 1 of the previous category was selected just before; with -1 nothing is selected
    // afterwards, so the next click has to bring a second message and open nothing.
    elegir(QStringLiteral("Líneas aéreas"), -1);
    EXPECT_EQ(textosLista(), catalogos::Textos_Lista(QStringLiteral("Líneas aéreas")));
    EXPECT_TRUE(lista_->selectedItems().isEmpty());
    clic(aceptar_);
    EXPECT_EQ(g.mensajes.size(), 2u);
    EXPECT_TRUE(urls.urls.empty());
}

TEST_F(VentanaCatalogos, HighVoltageOpensItsOneCatalogue) {
    abrir::Grabador urls;
    elegir(QStringLiteral("Alta tensión"), 0);
    EXPECT_EQ(textosLista(), QStringList{QStringLiteral("Alta tensión")});
    clic(aceptar_);
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(archivoAbierto(urls), QStringLiteral("cat_OrvelAT.pdf"));
    EXPECT_EQ(QFileInfo(urls.urls.back().toLocalFile()).dir().dirName(), QStringLiteral("PDF"));
    // The window stays open.
    EXPECT_EQ(FrmCatalogos::Instancia(), ventana_);
    EXPECT_TRUE(ventana_->isVisible());
}

TEST_F(VentanaCatalogos, SeveralCataloguesInTurn) {
    abrir::Grabador urls;
    // Paired by index with the file names below: row 6 of Baja tensión has to open
    // cat_OrvelPreensamblado.pdf. Each round checks the last URL, and the final count of three
    // shows that each click opened exactly one.
    const std::pair<const char*, int> elecciones[] = {{"Baja tensión", 6}, {"Uso general", 4}, {"Media tensión", 0}};
    const char* archivos[] = {"cat_OrvelPreensamblado.pdf", "cat_Soldadura.pdf", "cat_Zefir.pdf"};
    for (int i = 0; i < 3; ++i) {
        elegir(QString::fromUtf8(elecciones[i].first), elecciones[i].second);
        clic(aceptar_);
        EXPECT_EQ(archivoAbierto(urls), QLatin1String(archivos[i]));
    }
    EXPECT_EQ(urls.urls.size(), 3u);
}

TEST_F(VentanaCatalogos, FastempFromTheListAndFromTheMenuOpenTheSameFile) {
    abrir::Grabador urls;
    elegir(QStringLiteral("Accesorios"), 12);
    EXPECT_EQ(lista_->item(12)->text(), QStringLiteral("Empalmes Fastemp"));
    clic(aceptar_);
    ASSERT_EQ(urls.urls.size(), 1u);

    auto* mdi = new MdiMoltrenTarvix2();
    // Menu names count from one and list rows from zero, so _13 here is row 12 above.
    QAction* menu = mdi->Menu(QStringLiteral("mnuCatalogoAccesorios_13"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QStringLiteral("Empalmes Fastemp"));
    menu->trigger();
    ASSERT_EQ(urls.urls.size(), 2u);
    EXPECT_EQ(urls.urls[0], urls.urls[1]);
    EXPECT_EQ(archivoAbierto(urls), QStringLiteral("cat_Fastemp.pdf"));
}

// Tab goes round the category, the list, Aceptar and Cancelar, and back to
// the category; the button with the focus is marked, and only then.
TEST_F(VentanaCatalogos, TabReachesAceptarAndCancelarAndMarksTheOneWithTheFocus) {
    foco::Esperar_En(combo_);
    // The starting control plus four Tabs gives five names; the last equals the first only if the
    // round closes after exactly four stops.
    QStringList paradas{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << i;
        paradas << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(paradas, (QStringList{"cmbCategorias", "lstCatalogos", "imgAceptar", "imgCancelar", "cmbCategorias"}));
    // Backwards, Shift+Tab, from the category round to Cancelar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cancelar_);

    for (QAbstractButton* boton : {aceptar_, cancelar_}) {
        SCOPED_TRACE(boton->objectName().toStdString());
        // The reference picture has to be taken while the focus is elsewhere. The button must then
        // look different with the focus and exactly as before once it leaves, so a mark that stays
        // behind fails the last comparison.
        lista_->setFocus(Qt::TabFocusReason);
        foco::Procesar();
        const QImage sinFoco = boton->grab().toImage();
        boton->setFocus(Qt::TabFocusReason);
        foco::Procesar();
        ASSERT_TRUE(boton->hasFocus());
        EXPECT_NE(boton->grab().toImage(), sinFoco);
        lista_->setFocus(Qt::TabFocusReason);
        foco::Procesar();
        EXPECT_EQ(boton->grab().toImage(), sinFoco);
    }
}

// Return chooses Aceptar and Escape Cancelar wherever the focus is, as in
// every dialog; Return or Space on a button presses that button. With
// "Fastemp" (Accesorios, 12) selected, Aceptar opens cat_Fastemp.pdf.
TEST_F(VentanaCatalogos, ReturnAcceptsAndEscapeCancelsFromEveryStop) {
    // Abre: one PDF is opened and the window stays. Cierra: the window is destroyed and nothing is
    // opened. Nada: neither happens, as with Ctrl+Return or Shift+Escape.
    enum class Efecto { Abre, Cierra, Nada };
    struct Caso {
        const char* control;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        Efecto efecto;
    };
    const Caso casos[] = {
        {"lstCatalogos", Qt::Key_Return, Qt::NoModifier, Efecto::Abre},
        {"lstCatalogos", Qt::Key_Enter, Qt::KeypadModifier, Efecto::Abre},
        {"cmbCategorias", Qt::Key_Return, Qt::NoModifier, Efecto::Abre},
        {"imgAceptar", Qt::Key_Return, Qt::NoModifier, Efecto::Abre},
        {"imgAceptar", Qt::Key_Space, Qt::NoModifier, Efecto::Abre},
        {"imgCancelar", Qt::Key_Return, Qt::NoModifier, Efecto::Cierra},
        {"imgCancelar", Qt::Key_Space, Qt::NoModifier, Efecto::Cierra},
        {"lstCatalogos", Qt::Key_Escape, Qt::NoModifier, Efecto::Cierra},
        {"cmbCategorias", Qt::Key_Escape, Qt::NoModifier, Efecto::Cierra},
        {"imgAceptar", Qt::Key_Escape, Qt::NoModifier, Efecto::Cierra},
        {"lstCatalogos", Qt::Key_Return, Qt::ControlModifier, Efecto::Nada},
        {"lstCatalogos", Qt::Key_Escape, Qt::ShiftModifier, Efecto::Nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.control) + " " + QKeySequence(c.tecla | c.modificadores).toString().toStdString());
        // The previous row may have closed the window, so it is shown again and the control
        // pointers are renewed. The recorders below are made inside the loop and start empty for
        // each row.
        Mostrar();
        abrir::Grabador urls;
        msg::Grabador mensajes;
        elegir(QStringLiteral("Accesorios"), 12);
        QWidget* control = ventana_->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        foco::Esperar_En(control);
        ASSERT_EQ(QApplication::focusWidget(), control);
        // Becomes null by itself when the window is destroyed, while ventana_ would keep the old
        // address.
        QPointer<FrmCatalogos> ventana = ventana_;
        QTest::keyClick(control, c.tecla, c.modificadores);
        // An object released with deleteLater is destroyed only when its deferred delete event is
        // handled. No event loop runs here to do that, so the event is delivered by hand before
        // the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.textos().join(" | ").toStdString();
        EXPECT_EQ(archivoAbierto(urls), c.efecto == Efecto::Abre ? QStringLiteral("cat_Fastemp.pdf") : QString());
        EXPECT_EQ(urls.urls.size(), c.efecto == Efecto::Abre ? 1u : 0u);
        EXPECT_EQ(ventana.isNull(), c.efecto == Efecto::Cierra);
        // Accepting leaves the window open, so several catalogues can be opened.
        if (c.efecto == Efecto::Abre) {
            EXPECT_TRUE(ventana && ventana->isVisible());
        }
    }
}

// Return with nothing selected asks for a catalogue, as Aceptar does.
TEST_F(VentanaCatalogos, ReturnWithoutSelectionAsksForOne) {
    abrir::Grabador urls;
    msg::Grabador g;
    foco::Esperar_En(lista_);
    QTest::keyClick(lista_, Qt::Key_Return);
    EXPECT_EQ(g.textos(), QStringList{kSinSeleccion});
    EXPECT_TRUE(urls.urls.empty());
    EXPECT_EQ(FrmCatalogos::Instancia(), ventana_);
}

TEST_F(VentanaCatalogos, CancelarClosesTheWindow) {
    // Taken before the click, while the window still exists; afterwards it tells whether the
    // window was really destroyed and not just hidden.
    QPointer<FrmCatalogos> p = ventana_;
    clic(cancelar_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    // The window's own record must be cleared too, or the next Mostrar and the delete in TearDown
    // would work on a destroyed object.
    EXPECT_EQ(FrmCatalogos::Instancia(), nullptr);
}

}  // namespace
