// Test entry point for the program's modules: one QApplication, offscreen,
// with the program folder of the build.
#include <gtest/gtest.h>

#include <QApplication>

#include "AppTestSupport.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::UsarCarpetaPrograma(TARVIX_PROGRAM_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
