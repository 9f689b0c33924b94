/*
 * Puts a SQLite file system of its own in front of the real one and makes chosen calls fail, while
 * the others pass straight through. DiskFault fills a process-wide state object and registers it
 * as the default; SQLite then calls the v functions for the file system and, through the method
 * table set on open, the f functions for each file. The fault kind is read at each call.
 * RefusedRollback works apart from this, through an authorizer that an auto extension puts on new
 * connections.
 */
#include "DiskFaults.h"

#include <sqlite3.h>

#include <cstring>

namespace tdb::testing {

namespace {

// The failing disk: a file system layered over the real one, installed as
// the default for new connections.
struct FaultyDisk {
    sqlite3_vfs vfs{};
    // The default file system found by the first DiskFault, kept for later ones; the forwarding
    // calls end here.
    sqlite3_vfs* real = nullptr;
    DiskFaultKind kind = DiskFaultKind::Full;
    sqlite3_io_methods methods{};
    bool active = false;
};

// A static object, because SQLite keeps pointers to the vfs and methods inside it for as long as
// they are registered or a file is open.
FaultyDisk& disk() {
    static FaultyDisk d;
    return d;
}

// An open file of the failing disk; the real file follows it in memory.
struct FaultyFile {
    // Must stay the first member: SQLite sees only a sqlite3_file pointer, which the functions
    // below cast back to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<FaultyFile*>(f)->real;
}
const sqlite3_io_methods& io(sqlite3_file* f) {
    return *real(f)->pMethods;
}

int fClose(sqlite3_file* f) {
    return io(f).xClose(real(f));
}
int fRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return io(f).xRead(real(f), buf, n, at);
}
int fWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    // Fails before the real file is touched, so no part of the data is written. Reads, truncation
    // and syncs still work.
    if (disk().kind == DiskFaultKind::Full) return SQLITE_FULL;
    return io(f).xWrite(real(f), buf, n, at);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return io(f).xTruncate(real(f), size);
}
int fSync(sqlite3_file* f, int flags) {
    return io(f).xSync(real(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return io(f).xFileSize(real(f), size);
}
int fLock(sqlite3_file* f, int lock) {
    return io(f).xLock(real(f), lock);
}
int fUnlock(sqlite3_file* f, int lock) {
    return io(f).xUnlock(real(f), lock);
}
int fCheckReservedLock(sqlite3_file* f, int* out) {
    return io(f).xCheckReservedLock(real(f), out);
}
int fFileControl(sqlite3_file* f, int op, void* arg) {
    return io(f).xFileControl(real(f), op, arg);
}
int fSectorSize(sqlite3_file* f) {
    return io(f).xSectorSize(real(f));
}
int fDeviceCharacteristics(sqlite3_file* f) {
    return io(f).xDeviceCharacteristics(real(f));
}

int vOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    FaultyDisk& d = disk();
    auto* ff = reinterpret_cast<FaultyFile*>(f);
    // SQLite calls xClose after a failed open only if pMethods is set, so it starts null and is
    // filled in below once the real file has methods of its own.
    ff->base.pMethods = nullptr;
    ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
    // Only the main database is affected; journals and temporary files keep their flags. CREATE
    // goes along with READWRITE, as it is not valid with READONLY: 0x106 (main, create,
    // read-write) becomes 0x101.
    if (d.kind == DiskFaultKind::WriteProtected && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = d.real->xOpen(d.real, name, ff->real, flags, outFlags);
    if (ff->real->pMethods) ff->base.pMethods = &d.methods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int sync) {
    // With a rollback journal in delete mode, a commit ends by removing the journal, so this makes
    // the commit itself report an error.
    if (disk().kind == DiskFaultKind::NoRemoval) return SQLITE_IOERR_DELETE;
    return disk().real->xDelete(disk().real, name, sync);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return disk().real->xAccess(disk().real, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return disk().real->xFullPathname(disk().real, name, n, out);
}
void* vDlOpen(sqlite3_vfs*, const char* name) {
    return disk().real->xDlOpen(disk().real, name);
}
void vDlError(sqlite3_vfs*, int n, char* out) {
    disk().real->xDlError(disk().real, n, out);
}
void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
    return disk().real->xDlSym(disk().real, h, sym);
}
void vDlClose(sqlite3_vfs*, void* h) {
    disk().real->xDlClose(disk().real, h);
}
int vRandomness(sqlite3_vfs*, int n, char* out) {
    return disk().real->xRandomness(disk().real, n, out);
}
int vSleep(sqlite3_vfs*, int us) {
    return disk().real->xSleep(disk().real, us);
}
int vCurrentTime(sqlite3_vfs*, double* t) {
    return disk().real->xCurrentTime(disk().real, t);
}
int vGetLastError(sqlite3_vfs*, int n, char* out) {
    return disk().real->xGetLastError(disk().real, n, out);
}
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) {
    return disk().real->xCurrentTimeInt64(disk().real, t);
}

}  // namespace

DiskFault::DiskFault(DiskFaultKind kind) {
    FaultyDisk& d = disk();
    // Looked up once: while this file system is the default, the lookup would return it and each
    // call would forward to itself.
    if (!d.real) d.real = sqlite3_vfs_find(nullptr);
    d.kind = kind;
    // Version 1 of the file methods: no shared memory and no memory mapping,
    // so every page goes through xRead and xWrite.
    d.methods = sqlite3_io_methods{};
    d.methods.iVersion = 1;
    d.methods.xClose = fClose;
    d.methods.xRead = fRead;
    d.methods.xWrite = fWrite;
    d.methods.xTruncate = fTruncate;
    d.methods.xSync = fSync;
    d.methods.xFileSize = fFileSize;
    d.methods.xLock = fLock;
    d.methods.xUnlock = fUnlock;
    d.methods.xCheckReservedLock = fCheckReservedLock;
    d.methods.xFileControl = fFileControl;
    d.methods.xSectorSize = fSectorSize;
    d.methods.xDeviceCharacteristics = fDeviceCharacteristics;
    // Also clears the list link SQLite keeps in the struct, so it must not be registered at this
    // point.
    d.vfs = sqlite3_vfs{};
    d.vfs.iVersion = 2;
    // SQLite allocates this many bytes per file: the wrapper, then the real file that vOpen places
    // at ff + 1. With a 16-byte wrapper and a real size of 120, that is 136.
    d.vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + d.real->szOsFile;
    d.vfs.mxPathname = d.real->mxPathname;
    d.vfs.zName = "tarvix-disk-fault";
    d.vfs.xOpen = vOpen;
    d.vfs.xDelete = vDelete;
    d.vfs.xAccess = vAccess;
    d.vfs.xFullPathname = vFullPathname;
    d.vfs.xDlOpen = vDlOpen;
    d.vfs.xDlError = vDlError;
    d.vfs.xDlSym = vDlSym;
    d.vfs.xDlClose = vDlClose;
    d.vfs.xRandomness = vRandomness;
    d.vfs.xSleep = vSleep;
    d.vfs.xCurrentTime = vCurrentTime;
    d.vfs.xGetLastError = vGetLastError;
    d.vfs.xCurrentTimeInt64 = vCurrentTimeInt64;
    sqlite3_vfs_register(&d.vfs, 1);
    d.active = true;
}

DiskFault::~DiskFault() {
    FaultyDisk& d = disk();
    if (!d.active) return;
    sqlite3_vfs_unregister(&d.vfs);
    // Registering it again with 1 makes the real file system the default once more.
    sqlite3_vfs_register(d.real, 1);
    d.active = false;
}

namespace {

bool& rollbackRefused() {
    static bool refused = false;
    return refused;
}

// SQLite asks this while preparing a statement, so a denial makes the prepare fail. ROLLBACK TO a
// savepoint comes under another action code and passes.
int refuseRollback(void*, int action, const char* arg, const char*, const char*, const char*) {
    const bool rollback = action == SQLITE_TRANSACTION && arg && std::strcmp(arg, "ROLLBACK") == 0;
    return rollback && rollbackRefused() ? SQLITE_DENY : SQLITE_OK;
}

// Run by SQLite for every connection opened while registered.
int watchRollbacks(sqlite3* db, const char**, const void*) {
    sqlite3_set_authorizer(db, &refuseRollback, nullptr);
    return SQLITE_OK;
}

using AutoExtension = void (*)();

}  // namespace

RefusedRollback::RefusedRollback() {
    rollbackRefused() = true;
    sqlite3_auto_extension(reinterpret_cast<AutoExtension>(&watchRollbacks));
}

// Cancelling only spares new connections; those already open keep the authorizer, which lets
// ROLLBACK through once the flag is false.
RefusedRollback::~RefusedRollback() {
    sqlite3_cancel_auto_extension(reinterpret_cast<AutoExtension>(&watchRollbacks));
    rollbackRefused() = false;
}

}  // namespace tdb::testing
