/*
 * Puts a layer between SQLite and its default VFS that can make reads or writes fail, or open the
 * main database read-only, on demand. Each open file is a small wrapper with the real file behind
 * it, and its methods forward to the real ones unless a fault is set. Install registers the layer
 * as the default and clears the faults, so it has to run before the databases under test are
 * opened.
 */
#include "tests/support/FaultyVfs.h"

namespace hh::test {

namespace {
/// The file SQLite sees: the real file of the real layer lives right behind it.
struct FaultyFile {
    // Has to stay the first member, because SQLite holds a sqlite3_file pointer that is cast back
    // to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
};

// Also marks whether the layer is registered: it is null until the first Install.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs faultyVfs;
sqlite3_io_methods faultyMethods;

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f)->real; }

// Frees nothing, because both file objects lie in memory that SQLite allocated and releases.
int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 at) {
    // The fault is returned before the real file is touched. It is read on each call, so a test
    // can switch it while a database is open.
    if (FaultyVfs::failReads != SQLITE_OK) return FaultyVfs::failReads;
    return Real(f)->pMethods->xRead(Real(f), out, amount, at);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 at) {
    // Covers xWrite alone; truncating and syncing still reach the real file while writes fail.
    if (FaultyVfs::failWrites != SQLITE_OK) return FaultyVfs::failWrites;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), at, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), at, page);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // The real file object starts directly after the wrapper, in the extra room that Install asks
    // for through szOsFile.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    // Only the main database is affected; journals and other files keep their flags.
    // SQLITE_OPEN_CREATE goes as well, since it is valid only together with READWRITE.
    if (FaultyVfs::readOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    // The real VFS is passed as the first argument, not this layer, and a failed open still goes
    // through the steps below.
    int rc = realVfs->xOpen(realVfs, name, faulty->real, flags, outFlags);
    // SQLite calls xClose only when pMethods is set, so it mirrors the real file's.
    if (faulty->real->pMethods) {
        // SQLite looks at the version before calling the shared memory and fetch methods, so
        // copying it keeps SQLite from calling ones that the real file does not have.
        faultyMethods.iVersion = faulty->real->pMethods->iVersion;
        faulty->base.pMethods = &faultyMethods;
    } else {
        faulty->base.pMethods = nullptr;
    }
    return rc;
}
}  // namespace

void FaultyVfs::Install() {
    failWrites = failReads = SQLITE_OK;
    readOnly = false;
    // Registering again would find this layer as the default VFS, and it would then forward to
    // itself without end. A later call therefore only clears the faults.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    faultyMethods = {3,
                     Close,
                     Read,
                     Write,
                     Truncate,
                     Sync,
                     FileSize,
                     Lock,
                     Unlock,
                     CheckReservedLock,
                     FileControl,
                     SectorSize,
                     DeviceCharacteristics,
                     ShmMap,
                     ShmLock,
                     ShmBarrier,
                     ShmUnmap,
                     Fetch,
                     Unfetch};
    // Starting from a copy keeps the real functions for all that is not replaced, such as deleting
    // files and the time.
    faultyVfs = *realVfs;
    faultyVfs.zName = kName;
    // SQLite allocates this many bytes for each file, so it has to cover the wrapper and the real
    // object behind it.
    faultyVfs.szOsFile = int(sizeof(FaultyFile)) + realVfs->szOsFile;
    faultyVfs.xOpen = Open;
    faultyVfs.pNext = nullptr;
    // The 1 makes this the default, so connections that name no VFS go through it too.
    sqlite3_vfs_register(&faultyVfs, 1);
}

}  // namespace hh::test
