// Builds a SQLite database from SQL text files: the schema first, then the
// row files, in one transaction, into a temporary file that replaces the
// target only when everything succeeded.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Database.h"

namespace {

// Runs the files on the new database in one transaction. On failure prints
// why and returns false: the transaction is rolled back as it goes.
bool build(tdb::Connection& db, int argc, char** argv) {
    tdb::Error err;
    tdb::Transaction transaction(db, tdb::Transaction::Kind::Immediate, &err);
    if (!transaction.active()) {
        std::fprintf(stderr, "%s\n", err.text.c_str());
        return false;
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: no se puede leer\n", argv[i]);
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        if (!db.executeScript(ss.str(), &err)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], err.text.c_str());
            return false;
        }
    }
    if (!transaction.commit(&err) || !db.executeScript("ANALYZE", &err)) {
        std::fprintf(stderr, "%s\n", err.text.c_str());
        return false;
    }
    return true;
}

}  // namespace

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
    const bool built = build(db, argc, argv);
    db.close();
    if (!built) {
        std::filesystem::remove(tmp, ec);
        return 1;
    }
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", target.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
