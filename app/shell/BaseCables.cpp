#include "BaseCables.h"

#include <QFile>

#include "AccesoBD.h"
#include "Mensajes.h"

namespace cables {

namespace {

// The tables the program reads, from the catalogue's schema built into the
// program (the shipped file is made from the same script).
const std::vector<AccesoBD::Tabla>& tablasEsperadas() {
    static const std::vector<AccesoBD::Tabla> tablas = [] {
        QFile f(QStringLiteral(":/esquemas/Cables.sql"));
        if (!f.open(QIODevice::ReadOnly)) return std::vector<AccesoBD::Tabla>{};
        return AccesoBD::Tablas_Esquema(f.readAll().toStdString()).value_or(std::vector<AccesoBD::Tabla>{});
    }();
    return tablas;
}

}  // namespace

bool Verificar_Base_Cables(QString* motivo) {
    const std::filesystem::path ruta = tdb::databasePath(tdb::kCablesDatabase);
    // A catalogue whose tables are there but hold no cable is as useless as
    // an empty file.
    // Every figure must be a number: a text where one belongs would stop
    // every calculation that reads it.
    const std::optional<AccesoBD::Falla> falla = AccesoBD::Revisar_Base(ruta, tablasEsperadas(), "CABLES", true);
    if (!falla) return true;
    if (motivo) *motivo = AccesoBD::Texto_Falla(*falla, ruta);
    return false;
}

bool Preparar_Base_Cables() {
    // A mark left by an earlier check of the catalogue, never the projects'.
    AccesoBD::Olvidar_Base_Danada(AccesoBD::Base_Cables());
    QString motivo;
    if (Verificar_Base_Cables(&motivo)) return true;
    AccesoBD::Marcar_Base_Danada(AccesoBD::Base_Cables(), motivo);
    msg::Mostrar(motivo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return false;
}

bool Avisar_Sin_Cables() {
    return AccesoBD::Avisar_Base_No_Disponible(AccesoBD::Base_Cables());
}

}  // namespace cables
