// Builds a SQLite database from SQL text files: the schema first, then the
// row files, in one transaction, into a temporary file that replaces the
// target only when everything succeeded.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Database.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s destino.db esquema.sql [filas.sql ...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target = argv[1];
    std::filesystem::path tmp = target;
    tmp += ".building";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);

    tdb::Connection db;
    tdb::Error err;
    if (!db.create(tmp, &err)) {
        std::fprintf(stderr, "%s: %s\n", tmp.c_str(), err.text.c_str());
        return 1;
    }
    db.executeScript("PRAGMA journal_mode=DELETE");
    if (!db.begin(&err)) {
        std::fprintf(stderr, "%s\n", err.text.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: no se puede leer\n", argv[i]);
            db.rollback();
            db.close();
            std::filesystem::remove(tmp, ec);
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        if (!db.executeScript(ss.str(), &err)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], err.text.c_str());
            db.rollback();
            db.close();
            std::filesystem::remove(tmp, ec);
            return 1;
        }
    }
    if (!db.commit(&err) || !db.executeScript("ANALYZE", &err)) {
        std::fprintf(stderr, "%s\n", err.text.c_str());
        db.close();
        std::filesystem::remove(tmp, ec);
        return 1;
    }
    db.close();
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", target.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
