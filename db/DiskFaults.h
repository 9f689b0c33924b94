// Simulated disk faults for tests. While a DiskFault lives, every database
// file the process opens from then on behaves as on a failing disk:
//   Full            every write fails as on a disk with no space left;
//   WriteProtected  files open for reading only, as a file the user may not
//                   change;
//   NoRemoval       files are written but never removed, as in a folder
//                   made write-protected once a file (a journal) was there.
// Connections opened before keep the real disk. One fault at a time.
#pragma once

namespace tdb::testing {

enum class DiskFaultKind { Full, WriteProtected, NoRemoval };

class DiskFault {
public:
    explicit DiskFault(DiskFaultKind kind);
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;
};

// A ROLLBACK that fails. While a RefusedRollback lives, every connection the
// process opens from then on has its ROLLBACK statements refused before they
// run ("not authorized"), as when the statement cannot even be prepared: the
// transaction stays open. Once it is gone, those connections roll back again.
class RefusedRollback {
public:
    RefusedRollback();
    ~RefusedRollback();
    RefusedRollback(const RefusedRollback&) = delete;
    RefusedRollback& operator=(const RefusedRollback&) = delete;
};

}  // namespace tdb::testing
