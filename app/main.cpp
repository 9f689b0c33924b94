// MoltrenTarvix2: cable sizing for low- and medium-voltage circuits. The
// start-up window comes first; it refuses a second instance and leads to the
// main window. The program reads no command-line arguments.
#include <QApplication>

#include "BaseCables.h"
#include "BaseProyectos.h"
#include "arranque.h"
#include "frmsplash.h"
#include "mdimoltrentarvix2.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvana"));
    QApplication::setApplicationName(QStringLiteral("Tarvix2"));
    // Qt's own dialogs (print, page setup, file chooser) in Spanish.
    const arranque::TraduccionesQt traducciones;

    auto* splash = new FrmSplash();
    if (!splash->Form_Load()) {
        delete splash;
        return 0;
    }
    // From here on each click or key press of the user is a new action for
    // the databases, the start-up check below the first.
    const arranque::VigiaAcciones vigia;
    // The projects database is created from its schema on the first start
    // and checked on every other; a damaged one is said once and left alone.
    proy::Preparar_Base_Proyectos();
    // The cable catalogue ships with the program: a missing, damaged or empty
    // one is said once, and the windows that read it then refuse to open.
    cables::Preparar_Base_Cables();
    splash->show();
    const int resultado = QApplication::exec();
    delete MdiPrincipal();
    Liberar_Instancia_Unica();
    return resultado;
}
