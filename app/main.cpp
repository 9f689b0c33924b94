// MoltrenTarvix2: cable sizing for low- and medium-voltage circuits. The
// start-up window comes first; it refuses a second instance and leads to the
// main window. The program reads no command-line arguments.
#include <QApplication>

#include "BaseProyectos.h"
#include "frmsplash.h"
#include "mdimoltrentarvix2.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvana"));
    QApplication::setApplicationName(QStringLiteral("Tarvix2"));

    auto* splash = new FrmSplash();
    if (!splash->Form_Load()) {
        delete splash;
        return 0;
    }
    // The projects database is created from its schema on the first start.
    proy::Asegurar_Base_Proyectos_Con_Aviso();
    splash->show();
    const int resultado = QApplication::exec();
    delete MdiPrincipal();
    Liberar_Instancia_Unica();
    return resultado;
}
