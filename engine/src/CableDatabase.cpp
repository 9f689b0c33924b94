/*
 * Locates the engine's folder and runs the cable queries on one read-only connection that is kept
 * open between them. A query outside a batch checks the file first and then goes straight to the
 * connection. In a batch, the first query checks the file and starts a read transaction, and later
 * ones skip the check while that transaction is held. Rows are kept by statement and parameters,
 * and they outlive the batch until the file or its data version changes.
 */
#include "CableDatabase.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>

namespace {

std::mutex g_folderMutex;
std::filesystem::path g_folderOverride;
// Counts the changes of the engine folder, so that a connection builds the
// path of its file once and again only after a change.
std::atomic<unsigned> g_folderChanges{1};

// Asks the dynamic loader which module holds this function's own address, so the result is the
// library's folder, not the host program's; empty when the loader can't tell.
std::filesystem::path libraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ec;
    std::filesystem::path lib = std::filesystem::absolute(info.dli_fname, ec);
    if (ec) lib = info.dli_fname;
    return lib.parent_path();
}

}  // namespace

std::filesystem::path engineFolder() {
    {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        if (!g_folderOverride.empty()) return g_folderOverride;
    }
    // Worked out once, at the first call that finds no override, and outside the lock.
    static const std::filesystem::path own = libraryFolder();
    return own;
}

void setEngineFolder(const std::filesystem::path& folder) {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_folderOverride = folder;
    g_folderChanges.fetch_add(1, std::memory_order_release);
}

bool CableDatabase::ensureOpen(tdb::Error* err) {
    // The count starts at 1 and folderChanges_ at 0, so the first query builds the path. The count
    // is read before the folder: a change in between only causes another rebuild next time.
    if (const unsigned cambios = g_folderChanges.load(std::memory_order_acquire); cambios != folderChanges_) {
        std::filesystem::path file = engineFolder() / tdb::databaseFileName(tdb::kCablesDatabase);
        if (file != file_) {
            close();
            file_ = std::move(file);
        }
        folderChanges_ = cambios;
    }
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        close();
        if (err) *err = tdb::Error::cannotOpen(file_);
        return false;
    }
    // Device and inode identify the file itself, so another file put under the same path is
    // noticed.
    if (conn_.isOpen() && device_ == static_cast<unsigned long long>(st.st_dev) &&
        inode_ == static_cast<unsigned long long>(st.st_ino))
        return true;
    close();
    if (!conn_.open(file_, tdb::OpenMode::ReadOnly, err)) return false;
    device_ = static_cast<unsigned long long>(st.st_dev);
    inode_ = static_cast<unsigned long long>(st.st_ino);
    return true;
}

namespace {

// A type letter precedes each value, so integer 1 ('i' and its eight bytes) and text "1" ('t' and
// one character) give different keys.
std::string claveConsulta(const SqlQuery& q) {
    std::string k = q.sql();
    for (const tdb::Value& v : q.params()) {
        k += '\0';
        const auto& s = v.storage();
        if (auto p = std::get_if<std::int64_t>(&s)) {
            k += 'i';
            k.append(reinterpret_cast<const char*>(p), sizeof *p);
        } else if (auto d = std::get_if<double>(&s)) {
            k += 'd';
            k.append(reinterpret_cast<const char*>(d), sizeof *d);
        } else if (auto t = std::get_if<std::string>(&s)) {
            k += 't';
            k += *t;
        } else {
            k += 'n';
        }
    }
    return k;
}

}  // namespace

bool CableDatabase::query(const SqlQuery& q, tdb::Recordset& rs, tdb::Error* err) {
    rs.close();
    if (!lectura_) {
        if (!ensureOpen(err)) return false;
        if (batch_) {
            // A read transaction keeps the file's shared lock for the whole
            // batch; a change by another connection drops the kept rows.
            lectura_.emplace(conn_, tdb::Transaction::Kind::Deferred);
            if (!lectura_->active()) lectura_.reset();
            tdb::Recordset version;
            long long dv = -1;
            if (lectura_ && conn_.query("PRAGMA data_version", {}, version, nullptr) && version.recordCount() == 1 &&
                version.rows()[0].size() == 1)
                dv = version.rows()[0][0].toInt64(-1);
            // Without a readable version (-1) nothing is kept, and the batch's queries go directly
            // to the connection.
            if (dv < 0 || dv != dataVersion_) filas_.clear();
            dataVersion_ = dv;
        }
    }
    if (!lectura_ || dataVersion_ < 0) return conn_.query(q.sql(), q.params(), rs, err);
    std::string clave = claveConsulta(q);
    auto it = filas_.find(clave);
    if (it != filas_.end()) {
        rs = it->second;
        return true;
    }
    if (!conn_.query(q.sql(), q.params(), rs, err)) return false;
    if (filas_.size() >= 512) filas_.clear();
    filas_.emplace(std::move(clave), rs);
    return true;
}

void CableDatabase::beginBatch() {
    endBatch();
    batch_ = true;
}

void CableDatabase::endBatch() {
    // Nothing was written: a commit that fails is rolled back as the guard goes.
    if (lectura_) lectura_->commit();
    lectura_.reset();
    batch_ = false;
}

// The transaction ends before its connection closes.
void CableDatabase::close() {
    lectura_.reset();
    filas_.clear();
    dataVersion_ = -1;
    conn_.close();
    device_ = inode_ = 0;
}
