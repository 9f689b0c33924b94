// The engine's reads of the cable database.
#include <fstream>

#include "Cls_Calc.h"
#include "TextUtil.h"

namespace {

// "ErrorDll.txt" in the engine folder, re-created with one line. A folder that
// cannot be written loses the line; the message is shown all the same.
void writeErrorFile(const std::string& line) {
    std::ofstream out(engineFolder() / "ErrorDll.txt", std::ios::binary | std::ios::trunc);
    if (out) out << txt::toWindows1252(line) << "\r\n";
}

}  // namespace

bool Cls_Calc::AbrirRecordset(tdb::Recordset& rs, const SqlQuery& sql) {
    if (sql.empty()) return true;
    tdb::Error err;
    if (db_.query(sql, rs, &err)) return true;
    rs.close();
    writeErrorFile(sql.text());
    std::string text = err.text.empty() ? std::string("Error de acceso a la base de datos") : err.text;
    notify(text, "Corvana - Acceso Base de Datos", EngineMessageIcon::Information);
    return false;
}
