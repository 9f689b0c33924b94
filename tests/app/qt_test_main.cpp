// Test entry point for the program's modules: one QApplication, offscreen,
// with the program folder of the build. The offscreen screen is Qt's own
// (800 x 800) unless a configuration file names others:
// QT_QPA_PLATFORM=offscreen:configfile=<file>.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "AppTestSupport.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt converts large pictures (the main window's background) in its global
    // thread pool, whose idle threads live on until the pool is destroyed at
    // exit. Those threads are detached: one still ending when the leak check
    // runs leaves its thread data looking leaked. Idle threads end at once.
    QThreadPool::globalInstance()->setExpiryTimeout(0);
    testsupport::UsarCarpetaPrograma(TARVIX_PROGRAM_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    const int resultado = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    return resultado;
}
