// The start-up window and the main window, driven offscreen by their object
// names: the single-instance refusal, the four labels, the caption, the whole
// menu tree with its access keys, the hidden entries, the debug check mark,
// the start commands and what each menu entry opens.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <memory>
#include <optional>

#include "AppTestSupport.h"
#include "Calculos.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "abrir.h"
#include "arranque.h"
#include "ayuda.h"
#include "frmacerca.h"
#include "frmcatalogos.h"
#include "frmconfiguracionlogo.h"
#include "frmsplash.h"
#include "mdimoltrentarvix2.h"
#include "modcatalogos.h"
#include "test_foco_comun.h"
#include "ventanas.h"

namespace {

// Qt does not run deletions requested with deleteLater() from a plain processEvents(), so they are
// sent by their event type first. The second call then delivers whatever those destructions
// posted. A test that expects a closed window to be gone calls this before looking at its
// Instancia() or QPointer.
void procesarBorrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A left click as the window system delivers it.
void clic(QWidget* w) {
    // In a helper the assertion returns from clic() alone: the test is marked as failed but goes
    // on after the call.
    ASSERT_NE(w, nullptr);
    // The click lands on the middle of the widget: 100 x 20 pixels give the point (50, 10).
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    // Both events are built before either is sent, so the global position is that of the window
    // before its handlers have run. The release carries NoButton as its button state, because the
    // left button is already up when a release arrives.
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers synchronously: the handler has run when clic() returns, and no event
    // loop is needed. The widget must outlive the press, since the release goes to the same
    // pointer.
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// Settings, instance lock and program end are kept inside the test; the
// desktop's opener and the databases' user actions are as before it.
class Principal : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a valid temporary folder both the settings and the lock file would have no place
        // of their own, so the test stops here.
        ASSERT_TRUE(ajustes_.isValid());
        // QSettings::setPath() affects just the QSettings objects made afterwards, so it comes
        // before any window is created. Native user settings then go to the temporary folder and
        // vanish with it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes_.path());
        Establecer_Archivo_Instancia_Unica(ajustes_.filePath(QStringLiteral("instancia.lock")));
        // A request to end the program is counted instead of carried out, which lets a test go on
        // after it and check how often it was made. The previous handler is kept for TearDown().
        anteriorTerminador_ = Instalar_Terminador([this] { ++terminaciones_; });
    }
    void TearDown() override {
        // Windows go first, while the counting terminator and the temporary settings are still in
        // place for anything their destructors do. Instancia() and MdiPrincipal() find windows the
        // test body left open, which is why many tests create the main window without deleting it.
        if (FrmCatalogos* c = FrmCatalogos::Instancia()) delete c;
        if (FrmAyuda* a = FrmAyuda::Instancia()) delete a;
        delete MdiPrincipal();
        // Deletions the tests or the destructors left pending are run here, so that no window of
        // this test reaches the next one.
        procesarBorrados();
        // The lock is released while its folder still exists: ajustes_ is destroyed with the
        // fixture, after TearDown().
        Liberar_Instancia_Unica();
        Instalar_Terminador(std::move(anteriorTerminador_));
        // Empty when the test never replaced the opener; then there is nothing to put back.
        if (anteriorAbridor_) abrir::Instalar_Abridor(std::move(*anteriorAbridor_));
        tdb::resetBusyWaits();
    }

    // Replaces the desktop's opener for the rest of the test.
    void Instalar_Abridor(abrir::Abridor abridor) {
        abrir::Abridor anterior = abrir::Instalar_Abridor(std::move(abridor));
        // Only the first call keeps what it replaced. With two calls, A and then B, the first
        // returns the desktop's opener, which is stored, and the second returns A, which is
        // dropped; TearDown() thus restores the desktop's opener and not A.
        if (!anteriorAbridor_) anteriorAbridor_ = std::move(anterior);
    }

    // Holds the settings and the instance lock file, and removes both when the fixture is
    // destroyed.
    QTemporaryDir ajustes_;
    // How many times the program has asked to end during the test; 0 means it would still be
    // running.
    int terminaciones_ = 0;
    Terminador anteriorTerminador_;
    // The optional tells "never replaced" apart from an opener that was replaced and has to go
    // back.
    std::optional<abrir::Abridor> anteriorAbridor_;
};

// --- start-up window -------------------------------------------------------------------------

TEST_F(Principal, SecondInstanceIsRefusedWithTheMessageAndLeavesTheFirstUntouched) {
    // Plays the part of the first instance. A second QLockFile object on the same path is refused
    // even inside one process, so no other program has to be started. The timeout of 0 gives the
    // answer without waiting.
    QLockFile primera(Archivo_Instancia_Unica());
    ASSERT_TRUE(primera.tryLock(0));

    // Must exist before Form_Load(), so that the refusal is collected in mensajes.
    msg::Grabador g;
    auto* splash = new FrmSplash();
    EXPECT_FALSE(splash->Form_Load());
    // The refused window is destroyed before the lock is examined: neither the refusal nor the
    // clean-up after it may release a lock that belongs to the first instance.
    delete splash;
    // Asserted and not merely expected, because the next lines index the first message.
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Existe una instancia previa del sofware ejeutándose."));
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana Tarvix 2.0"));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].botones, msg::Botones::Aceptar);
    // isLocked() reports what this object believes about itself, so the existence of the file is
    // checked as well: a file deleted by the refused start would leave isLocked() true.
    EXPECT_TRUE(primera.isLocked());
    EXPECT_TRUE(QFile::exists(Archivo_Instancia_Unica()));
    EXPECT_EQ(MdiPrincipal(), nullptr);

    // Once the first instance has ended, the program starts.
    primera.unlock();
    auto* otra = new FrmSplash();
    EXPECT_TRUE(otra->Form_Load());
    // The recorder still holds the earlier refusal, so an unchanged count of 1 means that the
    // second start showed nothing.
    EXPECT_EQ(g.mensajes.size(), 1u);
    delete otra;
}

TEST_F(Principal, TheRunningInstanceHoldsTheLockUntilItEnds) {
    ASSERT_TRUE(Tomar_Instancia_Unica());
    EXPECT_TRUE(Tomar_Instancia_Unica());  // asking again in the same run is no second instance
    // Stands for another instance: refused while the lock is held, and successful as soon as
    // Liberar_Instancia_Unica() has run.
    QLockFile otra(Archivo_Instancia_Unica());
    EXPECT_FALSE(otra.tryLock(0));
    Liberar_Instancia_Unica();
    EXPECT_TRUE(otra.tryLock(0));
}

TEST_F(Principal, ALockLeftByAnInstanceThatDiedDoesNotBlockTheStart) {
    // A genuine lock file whose process has ended.
    {
        QLockFile modelo(Archivo_Instancia_Unica());
        ASSERT_TRUE(modelo.tryLock(0));
        QFile f(Archivo_Instancia_Unica());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Read while the lock is held, since QLockFile removes its file on unlock(). Using a real
        // file keeps its format right without the test having to know all of it.
        const QByteArray contenido = f.readAll();
        f.close();
        modelo.unlock();
        // A child that ends at once supplies a process id that was genuine and no longer belongs
        // to a running process. _exit() leaves without running the exit handlers and buffers
        // inherited from the test program.
        const pid_t hijo = fork();
        if (hijo == 0) _exit(0);
        ASSERT_GT(hijo, 0);
        // The child has to be reaped: until then it remains as a zombie, its id still counts as
        // existing and the lock would look like that of a live instance.
        waitpid(hijo, nullptr, 0);
        // The file's first line is the process id. Everything from the first line break on is kept
        // and the new id put before it: "4321\nrest" becomes "4400\nrest" for a child with id
        // 4400.
        QByteArray resto = contenido.mid(contenido.indexOf('\n'));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::number(hijo) + resto);
        // Closed before the lock is asked for, so that the new contents are on disk and not in the
        // file's buffer.
        f.close();
    }
    msg::Grabador g;
    EXPECT_TRUE(Tomar_Instancia_Unica());
    // Taking over a stale lock is silent: the user is told nothing about the instance that died.
    EXPECT_TRUE(g.mensajes.empty());
}

TEST_F(Principal, SplashShowsItsFourLabelsAndTheEditionInDarkRed) {
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    struct Esperado {
        const char* nombre;
        QString texto;
    };
    const Esperado etiquetas[] = {
        {"LblEdicion", QStringLiteral("Edición 2008")}, {"Label1", QStringLiteral("www.example.com")},
        {"lblTarvix", QStringLiteral("Tarvix 2.0")},    {"lblCatalogo", QStringLiteral("Catálogos")},
        {"lblSalir", QStringLiteral("Salir")},
    };
    // The texts, the colour and the bold face are checked label by label; the name streamed into
    // each check tells which one failed.
    for (const Esperado& e : etiquetas) {
        auto* l = splash->findChild<QLabel*>(QLatin1String(e.nombre));
        ASSERT_NE(l, nullptr) << e.nombre;
        EXPECT_EQ(l->text(), e.texto) << e.nombre;
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(192, 0, 0)) << e.nombre;
        EXPECT_TRUE(l->font().bold()) << e.nombre;
    }
    // The animation of the program folder plays.
    ASSERT_NE(splash->Animacion(), nullptr);
    EXPECT_TRUE(splash->Animacion()->isValid());
    EXPECT_EQ(splash->Animacion()->state(), QMovie::Running);
    // More than one frame shows that an animation was loaded: a still picture would not get past
    // this check.
    EXPECT_GT(splash->Animacion()->frameCount(), 1);
}

TEST_F(Principal, SplashWithoutItsAnimationStartsSilently) {
    // With this folder in force the load finds no animation file.
    testsupport::CarpetaTemporal vacia;
    msg::Grabador g;
    auto splash = std::make_unique<FrmSplash>();
    EXPECT_TRUE(splash->Form_Load());
    EXPECT_TRUE(g.mensajes.empty());
    // The movie object is made even when its file is absent, so Animacion() can be used without a
    // null check here; it is isValid() that tells the two cases apart.
    EXPECT_FALSE(splash->Animacion()->isValid());
}

TEST_F(Principal, MakersLabelOpensTheAddressOfTheSettings) {
    // Collects the addresses handed to the opener across both windows, in the order of the clicks.
    abrir::Grabador urls;
    {
        // The first window is loaded while the temporary settings hold no address, and so shows
        // what the program uses by default.
        auto splash = std::make_unique<FrmSplash>();
        ASSERT_TRUE(splash->Form_Load());
        clic(splash->findChild<QLabel*>(QStringLiteral("Label1")));
    }
    {
        // The inner scope destroys this object before the next window loads, which writes the
        // value out where another QSettings can read it.
        QSettings ajustes(QStringLiteral("Corvana"), QStringLiteral("Tarvix2"));
        ajustes.setValue(QStringLiteral("web/fabricante"), QStringLiteral("https://www.example.org/cables/"));
    }
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("www.example.org/cables"));
    clic(splash->findChild<QLabel*>(QStringLiteral("Label1")));
    ASSERT_EQ(urls.urls.size(), 2u);
    EXPECT_EQ(urls.urls[0], QUrl(QStringLiteral("https://www.example.com/")));
    EXPECT_EQ(urls.urls[1], QUrl(QStringLiteral("https://www.example.org/cables/")));
}

TEST_F(Principal, AnAddressTheDesktopCannotOpenSaysSo) {
    msg::Grabador g;
    // An opener that returns false reports that the desktop could not open the address; the
    // program must turn that into a message.
    Instalar_Abridor([](const QUrl&) { return false; });
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    clic(splash->findChild<QLabel*>(QStringLiteral("Label1")));
    // The message quotes the whole address with its scheme and slash, not the shortened text of
    // the label.
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("No se pudo abrir https://www.example.com/.")});
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
}

TEST_F(Principal, ABoxOpenedFromTheStartUpWindowStandsOverItAndClosingItKeepsTheProgram) {
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    splash->show();
    QCoreApplication::processEvents();  // on the screen, where the load put it
    // Away from the screen's centre, where a box of its own would stand.
    const QRect zona = splash->screen()->availableGeometry();
    // Four pixels short of the right and bottom edges. If the start-up window stayed centred, a
    // box centred on the screen would pass for one centred over it.
    splash->move(zona.right() - splash->width() - 4, zona.bottom() - splash->height() - 4);
    QCoreApplication::processEvents();
    // Over it: the box's centre within the window system's usual frame
    // allowance (10 x 40 pixels) of the start-up window's centre.
    auto sobre = [&](const QRect& caja) {
        // Reads the window's position at the moment of the call, so the same check serves for both
        // boxes. The limits of 12 and 42 are the allowance of 10 and 40 with 2 pixels more; a box
        // whose centre is 5 right and 30 below passes, one 50 below fails.
        const QPoint d = caja.center() - splash->frameGeometry().center();
        EXPECT_LE(std::abs(d.x()), 12) << d.x();
        EXPECT_LE(std::abs(d.y()), 42) << d.y();
    };

    // A box with no window of its own, as a box gets when the window system
    // leaves the frameless start-up window inactive. Closing it, the program
    // runs on (its event loop is not ended).
    bool sigue = false;
    // Runs as soon as exec() starts its loop, since the behaviour to be checked, the loop ending
    // with a closed window, exists only while a loop is running.
    QTimer::singleShot(0, [&] {
        auto* caja = new QMessageBox(QMessageBox::Critical, msg::kTitulo,
                                     QStringLiteral("No se pudo abrir www.example.com."), QMessageBox::Ok);
        // The box frees itself once closed, so caja must not be used after close().
        caja->setAttribute(Qt::WA_DeleteOnClose);
        caja->show();
        // Lets the box be shown and placed before its frame is read; directly after show() its
        // position may not be the final one.
        QCoreApplication::processEvents();
        sobre(caja->frameGeometry());
        caja->close();
        // The delay gives a loop that ends with the closed box the time to do so. If it does,
        // exec() returns before this timer fires and sigue is still false at the check below.
        QTimer::singleShot(50, [&] {
            sigue = true;
            QCoreApplication::exit(0);  // leaves the windows as they are
        });
    });
    QApplication::exec();
    EXPECT_TRUE(sigue) << "closing the box ended the program";
    // The box of a link the desktop cannot open, as the user gets it.
    Instalar_Abridor([](const QUrl&) { return false; });
    // Remains empty unless a visible dialog is found, which is how the test notices that no box
    // came up.
    QRect vista;
    // Queued before the click, because the click does not return until the box is closed: the
    // timer fires inside the box's own event loop, notes where the box stands and dismisses it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                // The place is taken before reject(), while the dialog is still on the screen.
                vista = d->frameGeometry();
                d->reject();
            }
    });
    clic(splash->findChild<QLabel*>(QStringLiteral("Label1")));
    // Without this check an empty rectangle would be compared with the window's centre and give a
    // misleading failure.
    ASSERT_FALSE(vista.isEmpty());
    sobre(vista);
    EXPECT_EQ(terminaciones_, 0);
    EXPECT_TRUE(splash->isVisible());
}

// A window manager that frames the start-up window may report the frame's
// place before it has moved the frame to the window's place, and say nothing
// after. Told such a place before it is first on the screen, the window takes
// its own place again: centred on the screen, and known there to the window
// system, so that boxes are centred over it.
TEST_F(Principal, StartUpWindowToldAWrongPlaceBeforeItIsOnTheScreenTakesItsOwnAgain) {
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    const QRect zona = splash->screen()->availableGeometry();
    // The expected place is computed from the window's size and the usable area of the screen.
    // With an area of 800 x 600 at (0, 0) and a window of 400 x 300, the area's centre is (399,
    // 299) and the top left corner comes to (200, 150).
    QRect centrado(QPoint(0, 0), splash->size());
    centrado.moveCenter(zona.center());
    // Two wrong places are tried: the very corner of the area, and a point a few pixels away from
    // it, so that handling the corner as a special case would not be enough.
    for (const QPoint& falso : {zona.topLeft(), zona.topLeft() + QPoint(7, 3)}) {
        SCOPED_TRACE(testing::Message() << falso.x() << "," << falso.y());
        // Hiding first takes the window off the screen, so that in both rounds the report precedes
        // its next exposure.
        splash->hide();
        splash->show();
        // The report comes before the window is first exposed.
        splash->windowHandle()->setFramePosition(falso);
        // Makes sure that the wrong place has really been taken in; otherwise the checks after the
        // events would pass with nothing corrected.
        ASSERT_NE(splash->windowHandle()->framePosition(), centrado.topLeft());
        QCoreApplication::processEvents();
        // The place is checked as the window system holds it, as the widget reports it, and as
        // positions inside the window are mapped. The window has no frame, so all three give the
        // same corner.
        EXPECT_EQ(splash->windowHandle()->framePosition(), centrado.topLeft());
        EXPECT_EQ(splash->frameGeometry().topLeft(), centrado.topLeft());
        EXPECT_EQ(splash->mapToGlobal(QPoint(0, 0)), centrado.topLeft());
    }
}

// Qt's own dialogs and buttons take their texts from Qt's Spanish translation
// when it is installed (it is a package of the setup).
TEST_F(Principal, QtsOwnDialogsSpeakSpanish) {
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
    if (!QFileInfo::exists(qm)) GTEST_SKIP() << "Qt's translations are not installed";
    {
        // The translations are in force for as long as this object lives; the inner scope ends
        // that before the last check.
        const arranque::TraduccionesQt traducciones;
        ASSERT_TRUE(traducciones.Cargadas());
        // translate() returns the source text when it finds no translation, so "Cancelar" proves
        // that the Spanish file was loaded and installed.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
        // Created while the translations are installed, because the buttons get their texts when
        // the box makes them.
        QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    }
    // Gone with their owner: the next test starts in Qt's own English.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Each click or key press of the user starts a new action for the databases:
// its statements get one wait for a locked file of their own.
TEST_F(Principal, AUserClickOrKeyStartsANewDatabaseAction) {
    // A short wait keeps the test quick: a query below that meets the locked file gives up after
    // about this time.
    tdb::setBusyWait(std::chrono::milliseconds(50));
    QTemporaryDir dir;
    const std::string archivo = dir.filePath(QStringLiteral("x.db")).toStdString();
    // The order of the declarations matters at the end of the test: the transaction goes before
    // the connection it uses, the connections before the folder that holds their file.
    tdb::Connection c, otro;
    ASSERT_TRUE(c.create(archivo));
    ASSERT_TRUE(c.executeScript("CREATE TABLE T (a)"));
    ASSERT_TRUE(otro.open(archivo, tdb::OpenMode::ReadWrite));
    // Held open until the test ends, so that c finds the file locked in each of its queries.
    tdb::Transaction bloqueo(otro, tdb::Transaction::Kind::Exclusive);
    ASSERT_TRUE(bloqueo.active());
    ASSERT_TRUE(otro.execute("INSERT INTO T VALUES (1)"));
    // Kept by pointer so that the test can remove the watch halfway through and see the
    // difference.
    auto vigia = std::make_unique<arranque::VigiaAcciones>();
    tdb::Recordset rs;
    EXPECT_FALSE(c.query("SELECT a FROM T", rs));
    // The count goes 1 after the first refused query, 0 after the key, 1 after the second query, 0
    // after the click, and 1 after the third query. The last key press, with the watch gone,
    // leaves it at 1.
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);
    QWidget w;
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&w, &tecla);
    EXPECT_EQ(tdb::busyWaitsStarted(), 0);
    EXPECT_FALSE(c.query("SELECT a FROM T", rs));
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);
    clic(&w);
    EXPECT_EQ(tdb::busyWaitsStarted(), 0);
    // Without the watch a key press starts no new action.
    EXPECT_FALSE(c.query("SELECT a FROM T", rs));
    // Destroying the watch has to stop it from seeing events; the key sent next must leave the
    // count alone.
    vigia.reset();
    QCoreApplication::sendEvent(&w, &tecla);
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);
}

TEST_F(Principal, CatalogueLabelOpensTheCatalogueWindowAndTheSplashStays) {
    // The QPointer turns null if the window is deleted, which lets the test prove that the
    // start-up window survived.
    QPointer<FrmSplash> splash = new FrmSplash();
    ASSERT_TRUE(splash->Form_Load());
    splash->show();
    clic(splash->findChild<QLabel*>(QStringLiteral("lblCatalogo")));
    // The second click finds the catalogue window already open, and has to make do with it.
    clic(splash->findChild<QLabel*>(QStringLiteral("lblCatalogo")));
    ASSERT_NE(FrmCatalogos::Instancia(), nullptr);
    EXPECT_TRUE(FrmCatalogos::Instancia()->isVisible());
    // It is a window of its own, not a child inside another one, so it can be open with no main
    // window present.
    EXPECT_TRUE(FrmCatalogos::Instancia()->isWindow());
    EXPECT_EQ(qApp->topLevelWidgets().count(FrmCatalogos::Instancia()), 1);
    // Closing the catalogue window leaves the start-up window open.
    clic(FrmCatalogos::Instancia()->findChild<QWidget*>(QStringLiteral("imgCancelar")));
    // Closing only requests the deletion; Instancia() is null once the request has been processed.
    procesarBorrados();
    EXPECT_EQ(FrmCatalogos::Instancia(), nullptr);
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    // The fixture deletes the main, catalogue and help windows but knows nothing of the start-up
    // window, so the test frees it here.
    delete splash;
}

TEST_F(Principal, ProgramLabelReplacesTheSplashByTheMaximisedMainWindow) {
    QPointer<FrmSplash> splash = new FrmSplash();
    ASSERT_TRUE(splash->Form_Load());
    splash->show();
    clic(splash->findChild<QLabel*>(QStringLiteral("lblTarvix")));
    // The start-up window deletes itself after the click, with a deferred deletion. The test
    // therefore does not delete it, and learns from the QPointer that it has gone.
    procesarBorrados();
    EXPECT_TRUE(splash.isNull());
    ASSERT_NE(MdiPrincipal(), nullptr);
    EXPECT_TRUE(MdiPrincipal()->isVisible());
    EXPECT_TRUE(MdiPrincipal()->windowState() & Qt::WindowMaximized);
    // Passing from one window to the other must not count as the program's end, although the first
    // window closes.
    EXPECT_EQ(terminaciones_, 0);
}

TEST_F(Principal, SalirLabelEndsTheProgram) {
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    clic(splash->findChild<QLabel*>(QStringLiteral("lblSalir")));
    // Exactly one request, and without a main window having been created on the way.
    EXPECT_EQ(terminaciones_, 1);
    EXPECT_EQ(MdiPrincipal(), nullptr);
}

// The three choices of the start-up window are Tab stops, in their order and
// round again; the program's own has the focus when the window comes up, and
// the one with the focus is marked. The maker's address stays a link.
TEST_F(Principal, TabGoesRoundTheStartUpChoicesAndMarksTheOneWithTheFocus) {
    auto splash = std::make_unique<FrmSplash>();
    ASSERT_TRUE(splash->Form_Load());
    splash->show();
    // Keyboard focus belongs to the active window, so the window is made active before any focus
    // is read.
    foco::Activar(splash.get());
    auto etiqueta = [&](const char* nombre) { return splash->findChild<QLabel*>(QLatin1String(nombre)); };
    EXPECT_EQ(QApplication::focusWidget(), etiqueta("lblTarvix"));
    QStringList paradas;
    // The name is noted before each Tab, so four rounds give the three stops and the return to the
    // first. The fourth Tab moves on once more, and the backward walk below therefore sets its own
    // starting point.
    for (int i = 0; i < 4; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr) << i;
        paradas << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_EQ(paradas, (QStringList{"lblTarvix", "lblCatalogo", "lblSalir", "lblTarvix"}));
    // Backwards, Shift+Tab.
    etiqueta("lblSalir")->setFocus(Qt::TabFocusReason);
    QStringList atras;
    for (int i = 0; i < 2; ++i) {
        // Qt delivers Shift+Tab as the key Backtab with the Shift modifier. Here the name is noted
        // after the key: starting from lblSalir, the first one noted is lblCatalogo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        atras << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(atras, (QStringList{"lblCatalogo", "lblTarvix"}));
    EXPECT_EQ(etiqueta("Label1")->focusPolicy(), Qt::NoFocus);

    // The mark: the choice looks different with the focus, and only then.
    QLabel* catalogo = etiqueta("lblCatalogo");
    // The backward walk ended on lblTarvix, so this picture shows lblCatalogo without the focus.
    // It is the reference for both comparisons that follow.
    const QImage sinFoco = catalogo->grab().toImage();
    catalogo->setFocus(Qt::TabFocusReason);
    foco::Procesar();
    ASSERT_TRUE(catalogo->hasFocus());
    EXPECT_NE(catalogo->grab().toImage(), sinFoco);
    etiqueta("lblSalir")->setFocus(Qt::TabFocusReason);
    foco::Procesar();
    // The picture must be identical again, pixel for pixel: the mark may leave no trace once the
    // focus has moved on.
    EXPECT_EQ(catalogo->grab().toImage(), sinFoco);
    EXPECT_EQ(terminaciones_, 0);
}

// Return, Enter (the keypad's too) and Space choose the choice that has the
// focus, as a click does; other keys choose nothing.
struct CasoEleccion {
    const char* etiqueta;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    // What has to be seen after the key: the main window, the catalogue window, one request to
    // end, or no change at all.
    enum { Programa, Catalogos, Fin, Nada } efecto;
};

TEST_F(Principal, ReturnEnterOrSpaceChoosesTheStartUpChoiceWithTheFocus) {
    // The keypad's Enter arrives with KeypadModifier and still chooses, while Control+Return does
    // not: the modifiers matter, but that one is no obstacle. Escape is among the keys that do
    // nothing, so it does not close the window either.
    const CasoEleccion casos[] = {
        {"lblTarvix", Qt::Key_Return, Qt::NoModifier, CasoEleccion::Programa},
        {"lblTarvix", Qt::Key_Space, Qt::NoModifier, CasoEleccion::Programa},
        {"lblCatalogo", Qt::Key_Space, Qt::NoModifier, CasoEleccion::Catalogos},
        {"lblCatalogo", Qt::Key_Enter, Qt::KeypadModifier, CasoEleccion::Catalogos},
        {"lblSalir", Qt::Key_Return, Qt::NoModifier, CasoEleccion::Fin},
        {"lblSalir", Qt::Key_Space, Qt::NoModifier, CasoEleccion::Fin},
        {"lblSalir", Qt::Key_A, Qt::NoModifier, CasoEleccion::Nada},
        {"lblSalir", Qt::Key_Return, Qt::ControlModifier, CasoEleccion::Nada},
        {"lblTarvix", Qt::Key_Escape, Qt::NoModifier, CasoEleccion::Nada},
    };
    for (const CasoEleccion& c : casos) {
        SCOPED_TRACE(testing::Message() << c.etiqueta << " " << c.tecla << " " << c.modificadores);
        // All cases run inside one test and share the fixture, so the count starts again from zero
        // for each.
        terminaciones_ = 0;
        QPointer<FrmSplash> splash = new FrmSplash();
        ASSERT_TRUE(splash->Form_Load());
        splash->show();
        foco::Activar(splash);
        auto* l = splash->findChild<QLabel*>(QLatin1String(c.etiqueta));
        l->setFocus(Qt::TabFocusReason);
        foco::Procesar();
        // Confirms that the focus arrived; without it a key that does nothing would prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), l);
        QTest::keyClick(l, c.tecla, c.modificadores);
        procesarBorrados();
        // All the possible effects are checked in every case, so a key that does the right thing
        // and something else besides fails too.
        EXPECT_EQ(!splash.isNull(), c.efecto != CasoEleccion::Programa);
        EXPECT_EQ(MdiPrincipal() != nullptr && MdiPrincipal()->isVisible(), c.efecto == CasoEleccion::Programa);
        EXPECT_EQ(FrmCatalogos::Instancia() != nullptr, c.efecto == CasoEleccion::Catalogos);
        EXPECT_EQ(terminaciones_, c.efecto == CasoEleccion::Fin ? 1 : 0);
        // Leaves no window behind for the next case, whose checks look at the same global
        // instances. In the Programa case the splash pointer is already null, and deleting null
        // does nothing.
        if (FrmCatalogos* cat = FrmCatalogos::Instancia()) delete cat;
        delete MdiPrincipal();
        delete splash;
        procesarBorrados();
    }
}

// --- main window --------------------------------------------------------------------------

TEST_F(Principal, MainWindowCaptionAndLoad) {
    // The shared state is filled with leftovers before the window is made, so that the values
    // checked below can come only from its load: the separator set again, the flags false and the
    // grouping back from 2 to 0.
    General::strSeparadorDecimal.clear();
    Formularios::Pantalla(QStringLiteral("frmBTPantalla16")).bolVisitado = true;
    Formularios::Pantalla(QStringLiteral("frmMTPantalla06")).bolCargarBD = true;
    General::BT().intAgrupamientoMultiple = 2;

    auto* mdi = new MdiMoltrenTarvix2();
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Corvana - Tarvix 2.0 - Edición 2008"));
    EXPECT_EQ(mdi->objectName(), QStringLiteral("mdiMoltrenTarvix2"));
    // The constructor registers the window as the main one. The test keeps no ownership:
    // TearDown() finds it through MdiPrincipal() and deletes it.
    EXPECT_EQ(MdiPrincipal(), mdi);
    ASSERT_NE(mdi->Area(), nullptr);
    EXPECT_EQ(mdi->centralWidget(), mdi->Area());
    // The load: the locale's separator, then both end procedures.
    EXPECT_EQ(General::strSeparadorDecimal, General::Obtener_Separador_Decimal());
    EXPECT_FALSE(General::strSeparadorDecimal.isEmpty());
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmBTPantalla16")).bolVisitado);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmMTPantalla06")).bolCargarBD);
    EXPECT_EQ(General::BT().intAgrupamientoMultiple, 0);
    // The end procedures also leave no calculation object behind, neither for low nor for medium
    // voltage.
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
    EXPECT_EQ(Calculos::objCalculoMT, nullptr);
}

struct EntradaMenu {
    // Key for Menu() and at the same time the object name of the action and, where the entry holds
    // others, of its QMenu.
    const char* nombre;
    const char* padre;  // control name of the menu holding it ("" for the menu bar)
    // The caption with its access key marked by "&"; entries such as "Uso general" have none.
    const char* texto;
};

// The menu tree in order, with the captions and access keys.
const EntradaMenu kArbol[] = {
    {"mnuArchivo", "", "&Archivo"},
    {"mnuNuevo", "mnuArchivo", "&Nuevo"},
    {"mnuBaja", "mnuNuevo", "&Baja tensión"},
    {"mnuBajaSimplificado", "mnuBaja", "Cálculo &simplificado"},
    {"mnuBajaCompleto", "mnuBaja", "Cálculo &completo"},
    {"mnuMedia", "mnuNuevo", "&Media tensión"},
    {"mnuProyectosCalculos", "mnuArchivo", "P&royectos y cálculos"},
    {"mnuSalir", "mnuArchivo", "&Salir"},
    {"mnuCatalogo", "", "&Catálogos"},
    {"mnuCatalogoBaja", "mnuCatalogo", "&Baja tensión"},
    {"mnuCatalogoMedia", "mnuCatalogo", "&Media tensión"},
    {"mnuCatalogoAlta", "mnuCatalogo", "&Alta tensión"},
    {"mnuCatalogoLineas", "mnuCatalogo", "&Líneas aéreas"},
    {"mnuCatalogoGeneral", "mnuCatalogo", "Uso general"},
    {"mnuCatalogoAccesorios", "mnuCatalogo", "&Accesorios"},
    {"mnuLista", "mnuCatalogo", "&Lista de Precios"},
    {"mnuConfiguración", "", "Con&figuración"},
    {"mnuNombre", "mnuConfiguración", "&Nombre"},
    {"mnuLogo", "mnuConfiguración", "&Logo"},
    {"Menu_Debug", "mnuConfiguración", "Archivo Debug Cálculo"},
    {"MenuHelp", "", "&Help"},
    {"mnuAcerca", "MenuHelp", "&Acerca de..."},
    {"Menu_Help", "MenuHelp", "&Help General Sistema"},
};

// Keeps the order of the menu and drops separators and hidden entries: a list of A, a separator, a
// hidden B and C gives A, C. Comparing the result with a list of names therefore checks both
// membership and order.
QStringList nombresVisibles(const QList<QAction*>& acciones) {
    QStringList nombres;
    for (QAction* a : acciones)
        if (a->isVisible() && !a->isSeparator()) nombres << a->objectName();
    return nombres;
}

TEST_F(Principal, MenuTreeCaptionsAndOrder) {
    auto* mdi = new MdiMoltrenTarvix2();
    // Groups the table by parent, keeping its order: "mnuBaja" gets mnuBajaSimplificado and
    // mnuBajaCompleto, and the empty key gets the four menus of the bar.
    QMap<QString, QStringList> hijos;
    for (const EntradaMenu& e : kArbol) {
        // Converted as UTF-8 and not as Latin-1, because names such as "mnuConfiguración" and many
        // captions contain accented letters.
        const QString nombre = QString::fromUtf8(e.nombre);
        QAction* a = mdi->Menu(nombre);
        ASSERT_NE(a, nullptr) << e.nombre;
        EXPECT_EQ(a->text(), QString::fromUtf8(e.texto)) << e.nombre;
        EXPECT_TRUE(a->isVisible()) << e.nombre;
        EXPECT_TRUE(a->isEnabled()) << e.nombre;
        hijos[QString::fromUtf8(e.padre)] << nombre;
    }
    EXPECT_EQ(nombresVisibles(mdi->menuBar()->actions()), hijos.value(QString()));
    // Covers the menus that appear as a parent in the table. The catalogue submenus do not, so
    // their contents are left to the test that follows.
    for (auto it = hijos.begin(); it != hijos.end(); ++it) {
        if (it.key().isEmpty()) continue;
        auto* menu = mdi->findChild<QMenu*>(it.key());
        ASSERT_NE(menu, nullptr) << it.key().toStdString();
        EXPECT_EQ(nombresVisibles(menu->actions()), it.value()) << it.key().toStdString();
    }
    // The separators: before the price list and before the debug entry.
    auto* catalogo = mdi->findChild<QMenu*>(QStringLiteral("mnuCatalogo"));
    const QList<QAction*> enCatalogo = catalogo->actions();
    ASSERT_GE(enCatalogo.size(), 2);
    // The last action is the price list, so the separator before it is the last but one.
    EXPECT_TRUE(enCatalogo[enCatalogo.size() - 2]->isSeparator());
    QAction* linea = mdi->Menu(QStringLiteral("Menu_Linea"));
    ASSERT_NE(linea, nullptr);
    EXPECT_TRUE(linea->isSeparator());
}

TEST_F(Principal, CatalogueMenusHoldTheirEntriesAndTwoHiddenOnes) {
    auto* mdi = new MdiMoltrenTarvix2();
    const QMap<QString, QString> submenus = {{QStringLiteral("Baja tensión"), QStringLiteral("mnuCatalogoBaja")},
                                             {QStringLiteral("Media tensión"), QStringLiteral("mnuCatalogoMedia")},
                                             {QStringLiteral("Líneas aéreas"), QStringLiteral("mnuCatalogoLineas")},
                                             {QStringLiteral("Uso general"), QStringLiteral("mnuCatalogoGeneral")},
                                             {QStringLiteral("Accesorios"), QStringLiteral("mnuCatalogoAccesorios")}};
    for (auto it = submenus.begin(); it != submenus.end(); ++it) {
        // The expected names come from the catalogue table, filtered by category in table order,
        // so a new catalogue needs no change here. The keys of the map are the categories as the
        // table writes them, without the "&" of the captions.
        QStringList esperados;
        for (const catalogos::Catalogo& c : catalogos::Tabla())
            if (c.categoria == it.key()) esperados << c.menu;
        auto* menu = mdi->findChild<QMenu*>(it.value());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(nombresVisibles(menu->actions()), esperados) << it.value().toStdString();
    }
    EXPECT_EQ(mdi->Menu(QStringLiteral("mnuKalderProteccionCatodica"))->text(),
              QStringLiteral("Kalder Protección Catódica"));

    struct Oculta {
        const char* nombre;
        const char* texto;
        const char* despues;
    };
    // The third field names the action that must stand directly before the hidden one, which fixes
    // its place in the menu although nobody sees it.
    const Oculta ocultas[] = {{"mnuOrvelMonocapa", "Orvel Monocapa", "mnuOrvelAntihurto"},
                              {"mnuLR606Verdil", "LR 606 Verdil", "mnuHDKVerdil"}};
    abrir::Grabador urls;
    for (const Oculta& o : ocultas) {
        QAction* a = mdi->Menu(QLatin1String(o.nombre));
        ASSERT_NE(a, nullptr) << o.nombre;
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(a->text(), QString::fromUtf8(o.texto));
        const QList<QAction*> hermanas = a->parent() ? qobject_cast<QMenu*>(a->parent())->actions() : QList<QAction*>();
        const qsizetype i = hermanas.indexOf(a);
        // indexOf() gives -1 for an action that is not in the list and 0 for the first one; both
        // would make the index i - 1 below invalid.
        ASSERT_GT(i, 0);
        EXPECT_EQ(hermanas[i - 1]->objectName(), QLatin1String(o.despues));
        // Triggering the hidden entry from code must not open any address either, as the empty
        // record after the loop shows.
        a->trigger();
    }
    EXPECT_TRUE(urls.urls.empty());
}

TEST_F(Principal, EveryCatalogueEntryOpensItsFileOfThePdfFolder) {
    auto* mdi = new MdiMoltrenTarvix2();
    abrir::Grabador urls;
    int n = 0;
    for (const catalogos::Catalogo& c : catalogos::Tabla()) {
        QAction* a = mdi->Menu(c.menu);
        ASSERT_NE(a, nullptr) << c.menu.toStdString();
        EXPECT_EQ(a->text(), c.textoMenu);
        a->trigger();
        ++n;
        // The record grows by exactly one with each entry. An entry that opened nothing, or two
        // files, stops the test here, before back() could return the address of an earlier one.
        ASSERT_EQ(urls.urls.size(), std::size_t(n)) << c.clave.toStdString();
        const QString ruta = urls.urls.back().toLocalFile();
        // The file name is built from the catalogue's key: a key "abc" stands for "cat_abc.pdf".
        EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("cat_") + c.clave + QStringLiteral(".pdf"));
        EXPECT_EQ(QFileInfo(ruta).absolutePath(), QDir(QStringLiteral(TARVIX_PROGRAM_DIR "/PDF")).absolutePath());
    }
    // Pins the size of the table, since the loop by itself would also pass with an empty one.
    EXPECT_EQ(n, 45);
    // Checked after all the openings: none of them may leave a special cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Principal, DebugEntryTogglesItsCheckMarkAndStartsWithout) {
    auto* mdi = new MdiMoltrenTarvix2();
    QAction* debug = mdi->Menu(QStringLiteral("Menu_Debug"));
    ASSERT_NE(debug, nullptr);
    EXPECT_TRUE(debug->isCheckable());
    EXPECT_FALSE(debug->isChecked());
    EXPECT_FALSE(Menu_Debug_Marcado());
    // Three toggles follow: the menu entry sets the mark, a direct call of its handler clears it,
    // and the entry sets it again. Calling the handler must therefore have the same effect as
    // using the menu.
    debug->trigger();
    EXPECT_TRUE(debug->isChecked());
    EXPECT_TRUE(Menu_Debug_Marcado());
    mdi->Menu_Debug_Click();
    EXPECT_FALSE(Menu_Debug_Marcado());
    debug->trigger();
    EXPECT_TRUE(Menu_Debug_Marcado());
    // Not stored: a new main window starts without the mark.
    delete mdi;
    EXPECT_FALSE(Menu_Debug_Marcado());
    // No variable is needed: the window registers itself as the main one, and TearDown() deletes
    // it.
    new MdiMoltrenTarvix2();
    EXPECT_FALSE(Menu_Debug_Marcado());
}

TEST_F(Principal, SimplifiedStartKeepsTheDataFlagsAndOpensTheNotice) {
    auto* mdi = new MdiMoltrenTarvix2();
    QStringList abiertas;
    // While it is in scope, a Sustituto takes the place of the opener registered under that form
    // name, so the test sees the request without the real window coming up.
    ventanas::Sustituto aviso(QStringLiteral("frmBTPantalla02"), [&] { abiertas << "02"; });
    // Replaced too, so that the list would show "03" if the start went past the notice straight to
    // the installation screen.
    ventanas::Sustituto tipo(QStringLiteral("frmBTPantalla03"), [&] { abiertas << "03"; });
    // Set to the opposite of what the start has to leave; the other flags are set to true so that
    // clearing them would be noticed.
    General::BT().bolCalculoSimplificadoBT = false;
    General::BT().bolMotorElectricoBT = true;
    General::BT().bolAgrupamientoTipo2BT = true;
    General::BT().bolCaidaTensionTipo1BT = true;

    mdi->Menu(QStringLiteral("mnuBajaSimplificado"))->trigger();
    EXPECT_EQ(abiertas, QStringList{"02"});
    EXPECT_TRUE(General::BT().bolCalculoSimplificadoBT);
    EXPECT_TRUE(General::BT().bolMotorElectricoBT);
    EXPECT_TRUE(General::BT().bolAgrupamientoTipo2BT);
    EXPECT_TRUE(General::BT().bolCaidaTensionTipo1BT);
    // The notice leaves the low-voltage entries enabled.
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));
}

TEST_F(Principal, CompleteStartClearsTheDataFlagsAndOpensTheInstallationScreen) {
    auto* mdi = new MdiMoltrenTarvix2();
    QStringList abiertas;
    ventanas::Sustituto tipo(QStringLiteral("frmBTPantalla03"), [&] { abiertas << "03"; });
    General::BT().bolCalculoSimplificadoBT = true;
    General::BT().bolMotorElectricoBT = true;
    General::BT().bolAgrupamientoTipo1BT = true;
    General::BT().bolAgrupamientoTipo2BT = true;
    General::BT().bolCaidaTensionTipo1BT = true;
    General::BT().bolCaidaTensionTipo2BT = true;
    General::BT().bolCargaMotorBT = true;

    mdi->mnuBajaCompleto_Click();  // as the project browser calls it
    EXPECT_EQ(abiertas, QStringList{"03"});
    EXPECT_FALSE(General::BT().bolCalculoSimplificadoBT);
    // The cast compares just the DatosDadosBT part with a freshly made one, so all its data flags
    // are checked at once, including any added to it later.
    EXPECT_EQ(static_cast<const General::DatosDadosBT&>(General::BT()), General::DatosDadosBT{});
    EXPECT_TRUE(General::BT().bolCargaMotorBT);  // not one of the start's flags
}

TEST_F(Principal, MediumVoltageStartClearsItsDataFlagsAndOpensItsFirstScreen) {
    auto* mdi = new MdiMoltrenTarvix2();
    int abiertas = 0;
    ventanas::Sustituto primera(QStringLiteral("frmMTPantalla01"), [&] { ++abiertas; });
    General::MT().bolMotorElectricoMT = true;
    General::MT().bolAgrupamientoMT = true;
    General::MT().bolCaidaTensionMT = true;
    General::MT().bolArmonicasMT = true;
    mdi->Menu(QStringLiteral("mnuMedia"))->trigger();
    EXPECT_EQ(abiertas, 1);
    // As in the low-voltage start, the base part is compared as a whole with its defaults, while
    // bolArmonicasMT has to keep its value.
    EXPECT_EQ(static_cast<const General::DatosDadosMT&>(General::MT()), General::DatosDadosMT{});
    EXPECT_TRUE(General::MT().bolArmonicasMT);
}

TEST_F(Principal, MenuEntriesOpenTheirWindowsByFormName) {
    auto* mdi = new MdiMoltrenTarvix2();
    const std::pair<const char*, const char*> casos[] = {
        {"mnuProyectosCalculos", "frmProyectosCalculos"},
        {"mnuLista", "frmPreciosCables"},
        {"mnuNombre", "frmConfiguracionNombre"},
        {"mnuLogo", "frmConfiguracionLogo"},
    };
    for (const auto& [menu, formulario] : casos) {
        int abiertas = 0;
        // Made anew in each round, so that the real opener is back before the next entry is tried.
        ventanas::Sustituto s(QLatin1String(formulario), [&] { ++abiertas; });
        mdi->Menu(QLatin1String(menu))->trigger();
        EXPECT_EQ(abiertas, 1) << menu;
    }
}

TEST_F(Principal, EntriesWhoseWindowIsMissingOrFailsDoNothing) {
    auto* mdi = new MdiMoltrenTarvix2();
    const char* formularios[] = {"frmBTPantalla02",      "frmBTPantalla03",  "frmMTPantalla01",
                                 "frmProyectosCalculos", "frmPreciosCables", "frmConfiguracionNombre",
                                 "frmConfiguracionLogo"};
    std::vector<std::unique_ptr<ventanas::Sustituto>> sin;
    // A null function stands for a form with no opener. The objects stay in the vector so that all
    // the replacements are in force together while the entries are triggered.
    for (const char* f : formularios) sin.push_back(std::make_unique<ventanas::Sustituto>(QLatin1String(f), nullptr));
    for (const char* m : {"mnuBajaSimplificado", "mnuBajaCompleto", "mnuMedia", "mnuProyectosCalculos", "mnuLista",
                          "mnuNombre", "mnuLogo"})
        mdi->Menu(QLatin1String(m))->trigger();
    // Puts the registered openers back before one of them is replaced by an opener that fails.
    sin.clear();
    // The exception must be caught before it reaches Qt, which does not support exceptions passing
    // through its signal and event handling.
    ventanas::Sustituto falla(QStringLiteral("frmPreciosCables"), [] { throw std::runtime_error("sin ventana"); });
    mdi->Menu(QStringLiteral("mnuLista"))->trigger();
    EXPECT_EQ(terminaciones_, 0);
    EXPECT_EQ(MdiPrincipal(), mdi);
}

TEST_F(Principal, SalirEndsAtOnce) {
    auto* mdi = new MdiMoltrenTarvix2();
    mdi->Menu(QStringLiteral("mnuSalir"))->trigger();
    // Checked straight after trigger() with no events processed, so the request is made in the
    // handler itself and not queued.
    EXPECT_EQ(terminaciones_, 1);
}

TEST_F(Principal, MenuStatesAreSetByTheWindowsThatOwnThem) {
    // Without a main window nothing happens.
    Habilitar_Menu(QStringLiteral("mnuBaja"), false);
    // With no main window there is no entry to ask about, and the answer is false, not an error.
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuBaja")));
    auto* mdi = new MdiMoltrenTarvix2();
    for (const char* nombre : {"mnuBaja", "mnuMedia", "mnuProyectosCalculos", "mnuNombre", "mnuLogo", "mnuAcerca"}) {
        const QString n = QLatin1String(nombre);
        // Each entry has to start enabled, otherwise the disabling that follows would show
        // nothing.
        EXPECT_TRUE(Menu_Habilitado(n)) << nombre;
        Habilitar_Menu(n, false);
        EXPECT_FALSE(mdi->Menu(n)->isEnabled()) << nombre;
        Habilitar_Menu(n, true);
        EXPECT_TRUE(mdi->Menu(n)->isEnabled()) << nombre;
    }
    // Disabling "&Baja tensión" takes both low-voltage starts with it.
    Habilitar_Menu(QStringLiteral("mnuBaja"), false);
    // The check is on the QMenu and not on its action: a disabled menu cannot be opened, which
    // puts both of its entries out of reach.
    auto* baja = mdi->findChild<QMenu*>(QStringLiteral("mnuBaja"));
    EXPECT_FALSE(baja->isEnabled());
    Habilitar_Menu(QStringLiteral("mnuNoExiste"), false);  // no such entry: nothing
}

TEST_F(Principal, ChildWindowsHaveNoSystemButtonsAndAreCentred) {
    auto* mdi = new MdiMoltrenTarvix2();
    mdi->resize(1000, 700);
    mdi->show();
    auto* hija = new QWidget();
    hija->setObjectName(QStringLiteral("frmPrueba"));
    hija->setWindowTitle(QStringLiteral("Prueba"));
    hija->setFixedSize(300, 200);
    // Wraps the widget in a subwindow of the main window's area and returns it. The subwindow
    // belongs to the area and goes with the main window.
    QMdiSubWindow* sub = Mostrar_Hija(hija);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), mdi->Area());
    const Qt::WindowFlags f = sub->windowFlags();
    EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowSystemMenuHint);
    // The viewport is the part of the area where subwindows lie, so centring is measured against
    // it and not against the main window.
    const QSize cliente = mdi->Area()->viewport()->size();
    // Half of the free space, in whole pixels: a viewport 990 wide and a subwindow 310 wide give x
    // = 340. The subwindow's own size counts, frame included, not the 300 x 200 of the widget.
    EXPECT_EQ(sub->x(), (cliente.width() - sub->width()) / 2);
    EXPECT_EQ(sub->y(), (cliente.height() - sub->height()) / 2);
    // Showing it again brings the same subwindow to the front.
    EXPECT_EQ(Mostrar_Hija(hija), sub);
    EXPECT_EQ(mdi->Area()->subWindowList().size(), 1);
}

// --- about window ---------------------------------------------------------------------------

TEST_F(Principal, AboutWindowDisablesItsMenuEntryWhileOpen) {
    auto* mdi = new MdiMoltrenTarvix2();
    mdi->resize(1000, 700);
    mdi->show();
    mdi->Menu(QStringLiteral("mnuAcerca"))->trigger();
    FrmAcerca* acerca = FrmAcerca::Instancia();
    ASSERT_NE(acerca, nullptr);
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuAcerca")));
    // The window's parent is the subwindow that holds it; title and position belong to that one.
    auto* sub = qobject_cast<QMdiSubWindow*>(acerca->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Corvana - Tarvix 2.0"));
    const QSize cliente = mdi->Area()->viewport()->size();
    EXPECT_EQ(sub->x(), (cliente.width() - sub->width()) / 2);
    EXPECT_EQ(sub->y(), (cliente.height() - sub->height()) / 2);

    auto* texto = acerca->findChild<QTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_EQ(texto->toPlainText(), FrmAcerca::Texto_Aviso());
    EXPECT_TRUE(FrmAcerca::Texto_Aviso().endsWith(QStringLiteral("reservados.")));
    auto* enlace = acerca->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(enlace, nullptr);
    EXPECT_EQ(enlace->text(), abrir::Direccion_Web_Desarrollador());
    EXPECT_TRUE(enlace->font().bold());
    // Created just before the click, so that the record holds the address of this click alone.
    abrir::Grabador urls;
    clic(enlace);
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(urls.urls[0], QUrl(QStringLiteral("https://www.example.com/tarvix")));

    clic(acerca->findChild<QWidget*>(QStringLiteral("imgCerrar")));
    // The entry is available as soon as the window closes, before its deferred deletion has been
    // processed; the two checks after procesarBorrados() look at the deletion itself.
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuAcerca")));
    procesarBorrados();
    EXPECT_EQ(FrmAcerca::Instancia(), nullptr);
    // The subwindow must go together with its contents, or an empty frame would remain in the
    // area.
    EXPECT_TRUE(mdi->Area()->subWindowList().isEmpty());
    // And it opens again.
    mdi->mnuAcerca_Click();
    EXPECT_NE(FrmAcerca::Instancia(), nullptr);
    EXPECT_FALSE(Menu_Habilitado(QStringLiteral("mnuAcerca")));
}

// --- general help ---------------------------------------------------------------------------

TEST_F(Principal, HelpEntryWithoutTheHelpFileShowsTheMessage) {
    // Changes the folder in which the program looks for the help, so that the page is not found.
    testsupport::CarpetaTemporal vacia;
    auto* mdi = new MdiMoltrenTarvix2();
    msg::Grabador g;
    mdi->Menu(QStringLiteral("Menu_Help"))->trigger();
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto,
              QStringLiteral("No se encuentra el Archivo \"Tarvix2.html\" de la ayuda general del Sistema."));
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Tarvix 2"));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].botones, msg::Botones::Aceptar);
    // The file is looked for before the window is made: a missing page leaves no empty help window
    // behind.
    EXPECT_EQ(FrmAyuda::Instancia(), nullptr);
}

TEST_F(Principal, HelpEntryShowsTheHelpPageInTheHelpWindow) {
    auto* mdi = new MdiMoltrenTarvix2();
    msg::Grabador g;
    mdi->Menu(QStringLiteral("Menu_Help"))->trigger();
    EXPECT_TRUE(g.mensajes.empty());
    FrmAyuda* ayuda = FrmAyuda::Instancia();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->isVisible());
    QTextBrowser* navegador = ayuda->Navegador();
    // The page is compared by its local path, since the browser keeps its source as an address and
    // Ruta_Ayuda_General() gives a path.
    EXPECT_EQ(navegador->source().toLocalFile(), Ruta_Ayuda_General());
    EXPECT_EQ(navegador->documentTitle(), QStringLiteral("Tarvix 2.0 - Ayuda general del Sistema"));
    const QString texto = navegador->toPlainText();
    for (const char* tema : {"Cálculo en baja tensión", "Cálculo en media tensión", "Criterios de cálculo",
                             "Caída de tensión", "Cortocircuito", "Proyectos y cálculos"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(tema))) << tema;

    // A link inside the page stays in the window; a web address goes to the browser.
    abrir::Grabador urls;
    // Emitting the signal by hand has the effect of a click on a link. This address has nothing
    // but a fragment, so it must be resolved against the page shown: the file name stays and the
    // fragment changes.
    emit navegador->anchorClicked(QUrl(QStringLiteral("#criterios")));
    EXPECT_EQ(navegador->source().fileName(), QStringLiteral("Tarvix2.html"));
    EXPECT_EQ(navegador->source().fragment(), QStringLiteral("criterios"));
    emit navegador->anchorClicked(QUrl(QStringLiteral("https://www.example.com/ayuda")));
    // The record holds one address after two links, so the link inside the page did not go to the
    // desktop's opener.
    ASSERT_EQ(urls.urls.size(), 1u);
    EXPECT_EQ(urls.urls[0], QUrl(QStringLiteral("https://www.example.com/ayuda")));

    // Asking again reuses the window.
    mdi->Menu_Help_Click();
    // The same pointer as before, so the window was neither replaced nor duplicated.
    EXPECT_EQ(FrmAyuda::Instancia(), ayuda);
}

TEST_F(Principal, HelpNamesEveryLogoFormatTheLogoChooserOffers) {
    // One picture file of each kind a user may have; the chooser lists those
    // the report can print, and the help's settings section must name each.
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QStringList extensiones = {"gif", "bmp", "png", "jpg", "jpeg", "tif", "tiff", "svg", "webp", "ico", "xpm"};
    for (const QString& e : extensiones) {
        QFile f(carpeta.filePath("logo." + e));
        // Opening for writing is enough to create the file, which stays empty: what counts for the
        // list is its name.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FrmConfiguracionLogo* logo = FrmConfiguracionLogo::Mostrar();
    ASSERT_NE(logo, nullptr);
    logo->Elegir_Directorio(carpeta.path());
    auto* lista = logo->findChild<QListWidget*>(QStringLiteral("filArchivo"));
    ASSERT_NE(lista, nullptr);
    QStringList ofrecidas;
    // Reduces the names in the list to their extensions, the form in which they are compared with
    // the help.
    for (int i = 0; i < lista->count(); ++i) ofrecidas << QFileInfo(lista->item(i)->text()).suffix();
    delete logo;
    // With an empty list the comparison below would only show that the help names no format at
    // all.
    ASSERT_GE(ofrecidas.size(), 2);

    QFile pagina(Ruta_Ayuda_General());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    QTextDocument documento;
    // Turned into a document so that the search runs on the text a reader sees, without the tags
    // of the page.
    documento.setHtml(QString::fromUtf8(pagina.readAll()));
    QString linea;
    for (const QString& l : documento.toPlainText().split(u'\n'))
        if (l.trimmed().startsWith(QStringLiteral("Logo:"))) linea = l;
    ASSERT_FALSE(linea.isEmpty());
    for (const QString& e : extensiones) {
        // The word boundaries keep similar names apart: "TIF" is not found inside "TIFF".
        const bool nombrada = linea.contains(QRegularExpression("\\b" + e.toUpper() + "\\b"));
        // The comparison works in both directions: a format offered but not named fails, and so
        // does one named but not offered.
        EXPECT_EQ(nombrada, ofrecidas.contains(e)) << e.toStdString() << ": " << linea.toStdString();
    }
}

// --- window openers ---------------------------------------------------------------------------

TEST(Ventanas, OpenersAreFoundByFormNameAndReplaceable) {
    const QString nombre = QStringLiteral("frmPruebaRegistro");
    // A name without an opener gives false, which is the same answer as for an opener that fails.
    EXPECT_FALSE(ventanas::Abrir_Formulario(nombre));
    int uno = 0;
    int dos = 0;
    ventanas::Registrar_Abridor(nombre, [&] { ++uno; });
    EXPECT_TRUE(ventanas::Abrir_Formulario(nombre));
    {
        // The replacement lasts for the inner scope. The three calls run uno, dos and uno again,
        // which leaves uno at 2 and dos at 1.
        ventanas::Sustituto s(nombre, [&] { ++dos; });
        EXPECT_TRUE(ventanas::Abrir_Formulario(nombre));
    }
    EXPECT_TRUE(ventanas::Abrir_Formulario(nombre));
    EXPECT_EQ(uno, 2);
    EXPECT_EQ(dos, 1);
    // The value thrown is a plain int, so an opener must be covered against any type of exception
    // and not just those derived from std::exception.
    ventanas::Registrar_Abridor(nombre, [] { throw 1; });
    EXPECT_FALSE(ventanas::Abrir_Formulario(nombre));
    // Registering a null function takes the opener away again, so the name is unknown afterwards,
    // as it was at the start.
    ventanas::Registrar_Abridor(nombre, nullptr);
    EXPECT_FALSE(ventanas::Abrir_Formulario(nombre));
}

TEST(Ventanas, TheShellRegistersItsOwnWindows) {
    // Looks up the openers without calling them: the conversion to bool tells whether a function
    // is registered, and no window is opened.
    for (const char* f : {"frmCatalogos", "frmAcerca", "frmAyuda"})
        EXPECT_TRUE(static_cast<bool>(ventanas::Abridor_De(QLatin1String(f)))) << f;
}

}  // namespace
