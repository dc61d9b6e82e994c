#pragma once
// SQLite's own file layer with faults a test can switch on: every file write fails
// with a chosen result (a full disk, an I/O error), or database files open for
// reading only, as SQLite opens a file it may not write. Everything else goes to
// the real files unchanged. Installed once as SQLite's default layer, so every
// database the test process opens goes through it; main thread only.
#include <sqlite3.h>

namespace hh::test {

class FaultyVfs {
public:
    static constexpr const char* kName = "hexhunt-faulty";
    /// Makes the layer the default (once) and clears its faults.
    static void Install();
    /// The result every file write returns from now on; SQLITE_OK lets writes through.
    static inline int failWrites = SQLITE_OK;
    /// The result every file read returns from now on; SQLITE_OK lets reads through.
    static inline int failReads = SQLITE_OK;
    /// Database files opened from now on can only be read.
    static inline bool readOnly = false;
};

}  // namespace hh::test
