#include "AppTestSupport.h"

#include <QFile>

#include "AccesoBD.h"
#include "BaseProyectos.h"
#include "Component.h"
#include "Database.h"

namespace testsupport {

void UsarCarpetaPrograma(const std::filesystem::path& dir) {
    tdb::setProgramFolder(dir);
    tcom::setComponentFolder(TARVIX_PROGRAM_DIR);
}

CarpetaTemporal::CarpetaTemporal(std::initializer_list<const char*> copiar) : anterior_(tdb::programFolder()) {
    for (const char* f : copiar) {
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(TARVIX_PROGRAM_DIR) / f, path() / f,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    tdb::setProgramFolder(path());
}

CarpetaTemporal::~CarpetaTemporal() {
    tdb::setProgramFolder(anterior_);
}

std::filesystem::path CarpetaTemporal::path() const {
    return dir_.path().toStdString();
}

CatalogoEditable::CatalogoEditable()
    : CarpetaTemporal({"Cables.db", "libCALCTARVIX2.so", "componentes.lst"}), componentes_(tcom::componentFolder()) {
    tcom::setComponentFolder(path());
}

CatalogoEditable::~CatalogoEditable() {
    tcom::setComponentFolder(componentes_);
}

bool CatalogoEditable::Sql(const std::string& sql) const {
    tdb::Connection c;
    return c.open(path() / "Cables.db", tdb::OpenMode::ReadWrite) && SinDurabilidad(c) && c.executeScript(sql);
}

bool SinDurabilidad(tdb::Connection& c) {
    return c.executeScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;");
}

bool CrearBaseProyectos() {
    QFile esquema(QString::fromStdString((tdb::programFolder() / proy::kEsquemaProyectos).string()));
    if (!esquema.open(QIODevice::ReadOnly)) return false;
    const std::filesystem::path destino = tdb::databasePath(proy::kBaseProyectos);
    std::error_code ec;
    if (std::filesystem::exists(destino, ec)) return true;
    tdb::Connection c;
    if (!c.create(destino) || !SinDurabilidad(c)) return false;
    tdb::Transaction t(c);
    return t.active() && c.executeScript(esquema.readAll().toStdString()) && t.commit();
}

void OlvidarBasesDanadas() {
    for (const char* base : {"Proyectos.mdb", "Cables.mdb"}) AccesoBD::Olvidar_Base_Danada(QString::fromLatin1(base));
}

bool CarpetaTemporal::CrearBase(const std::string& archivo, const std::string& sql) const {
    tdb::Connection c;
    return c.create(path() / archivo) && SinDurabilidad(c) && c.executeScript(sql);
}

}  // namespace testsupport
