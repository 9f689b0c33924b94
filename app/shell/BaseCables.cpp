#include "BaseCables.h"

#include <QFile>

#include "AccesoBD.h"
#include "Database.h"
#include "Mensajes.h"

namespace cables {

namespace {

QString nombreBase() {
    return QString::fromLatin1(kBaseCables);
}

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

// A catalogue whose tables are there but hold no cable is as useless as an
// empty file.
bool tieneCables(const std::filesystem::path& ruta) {
    tdb::Connection c;
    tdb::Recordset rs;
    tdb::Error e;
    if (!c.open(ruta, tdb::OpenMode::ReadOnly, &e) || !c.query("SELECT 1 FROM CABLES LIMIT 1", rs, &e))
        return e.busy();  // held by another program: not judged
    return rs.recordCount() > 0;
}

}  // namespace

bool Verificar_Base_Cables(QString* motivo) {
    const std::filesystem::path ruta = tdb::databasePath(kBaseCables);
    std::optional<AccesoBD::Falla> falla = AccesoBD::Revisar_Base(ruta, tablasEsperadas());
    if (!falla && !tieneCables(ruta)) falla = AccesoBD::Falla::Danada;
    if (!falla) return true;
    if (motivo) *motivo = AccesoBD::Texto_Falla(*falla, ruta);
    return false;
}

bool Preparar_Base_Cables() {
    QString motivo;
    if (Verificar_Base_Cables(&motivo)) return true;
    AccesoBD::Marcar_Base_Danada(nombreBase(), motivo);
    msg::Mostrar(motivo, msg::Icono::Critico, msg::kTitulo, msg::Botones::Aceptar);
    return false;
}

bool Avisar_Sin_Cables() {
    return AccesoBD::Avisar_Base_No_Disponible(nombreBase());
}

}  // namespace cables
