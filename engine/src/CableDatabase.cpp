#include "CableDatabase.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <mutex>

namespace {

std::mutex g_folderMutex;
std::filesystem::path g_folderOverride;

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
    static const std::filesystem::path own = libraryFolder();
    return own;
}

void setEngineFolder(const std::filesystem::path& folder) {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_folderOverride = folder;
}

bool CableDatabase::ensureOpen(tdb::Error* err) {
    std::filesystem::path file = engineFolder() / tdb::databaseFileName("Cables.mdb");
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        close();
        if (err) {
            err->code = 14;  // cannot open
            err->text = "No se encuentra el archivo de base de datos '" + file.string() + "'.";
        }
        return false;
    }
    if (conn_.isOpen() && file == file_ && device_ == static_cast<unsigned long long>(st.st_dev) &&
        inode_ == static_cast<unsigned long long>(st.st_ino))
        return true;
    close();
    if (!conn_.open(file, tdb::OpenMode::ReadOnly, err)) return false;
    file_ = file;
    device_ = static_cast<unsigned long long>(st.st_dev);
    inode_ = static_cast<unsigned long long>(st.st_ino);
    return true;
}

bool CableDatabase::query(const SqlQuery& q, tdb::Recordset& rs, tdb::Error* err) {
    rs.close();
    if (!ensureOpen(err)) return false;
    return conn_.query(q.sql(), q.params(), rs, err);
}

void CableDatabase::close() {
    conn_.close();
    file_.clear();
    device_ = inode_ = 0;
}
