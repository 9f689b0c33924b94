// Where the engine finds its files, and its connection to the cable database.
//
// The engine reads Cables.db (the logical "Cables.mdb") in the folder that
// holds the engine library, and writes its trace and "ErrorDll.txt" there.
// Tests point the folder elsewhere with setEngineFolder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "Database.h"
#include "SqlQuery.h"

// The folder of the engine library (found from the library itself), or the
// folder given to setEngineFolder.
std::filesystem::path engineFolder();
// An empty path goes back to the library's own folder.
void setEngineFolder(const std::filesystem::path& folder);

// A read-only connection to Cables.db of the engine folder, opened at the first
// query and kept with its prepared statements. Before every query it checks
// that the file is still the one it opened: a missing file fails like a
// failed open, a replaced file is opened again. The file's path is built at
// the first query, and again only after setEngineFolder. No read transaction stays open
// between queries, so each query sees the file's current contents.
//
// The queries of one calculation form a batch (beginBatch .. endBatch): the
// file is checked at the batch's first query, and one read transaction serves
// them all, so the calculation reads one state of the file. Inside a batch the
// rows of each query are kept; a later batch reuses them as long as the file
// is the same one and no other connection has changed it since.
class CableDatabase {
public:
    bool query(const SqlQuery& q, tdb::Recordset& rs, tdb::Error* err);
    void close();

    void beginBatch();
    void endBatch();

private:
    bool ensureOpen(tdb::Error* err);

    tdb::Connection conn_;
    // The path of Cables.db, as of the engine folder's change folderChanges_.
    std::filesystem::path file_;
    unsigned folderChanges_ = 0;
    // The file open on conn_ (0 when closed).
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
    bool batch_ = false;
    // The batch's read transaction, from its first query to endBatch (after
    // conn_, so that it goes first).
    std::optional<tdb::Transaction> lectura_;
    // Rows of the queries of earlier batches, by statement and parameters,
    // kept while the file stays the same and no other connection changes it.
    std::unordered_map<std::string, tdb::Recordset> filas_;
    long long dataVersion_ = -1;
};
