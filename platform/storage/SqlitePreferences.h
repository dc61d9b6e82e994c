#pragma once
// The preference storage on SQLite: one file, table prefs(name TEXT PRIMARY KEY,
// value TEXT), WAL journal with synchronous=NORMAL (a write that has returned
// survives a crash of the game), every write its own transaction (several values
// written together share one, so a crash keeps all or none of them), statements kept
// prepared, and a busy timeout so a second copy of the game waits instead of
// failing.
//
// The profile is the player's, so opening it touches the file only when SQLite
// itself finds it corrupt (not a database, a failed check): that file is moved aside
// with a time stamp and a fresh one is made. A file held by another program, a full
// disk, a file that cannot be written or an I/O error leave everything as it is and
// say so. A write that fails is kept and tried again with the next write.
#include <map>
#include <memory>
#include <string>

#include "engine/app/PreferenceStorage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hh {

class SqlitePreferences : public PreferenceStorage {
public:
    struct OpenSettings {
        int busyTimeoutMs = 3000;  // how long to wait for another program that holds the file
    };
    /// What opening found: why the store is null, or that it opened read-only (then
    /// every write fails with ReadOnly and the game says that progress is not saved).
    struct OpenReport {
        StorageFault fault = StorageFault::None;
        std::string message;  // what happened, for the log and the player
    };

    /// Opens (or makes) the database; null when it cannot be used (the report says why and
    /// the caller tells the player; a moved-aside or read-only file is logged here).
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, OpenReport& report,
                                                   const OpenSettings& settings);
    /// The same with the default settings; `error` is the report's message when null.
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, std::string& error);
    ~SqlitePreferences() override;

    bool Set(const std::string& name, const std::string& value) override;
    bool SetAll(const std::vector<std::pair<std::string, std::string>>& values) override;
    std::optional<std::string> Get(const std::string& name) override;
    /// Inside one IMMEDIATE transaction, which holds the file's write lock from the read
    /// on (another copy waits up to the busy timeout). When the lock cannot be had, the
    /// change is made on the values as this copy sees them and kept as a failed write.
    bool Update(const std::vector<std::string>& names, const Change& change) override;
    StorageFault lastFault() const override { return lastFault_; }
    /// Where a damaged file was moved, if one was (empty otherwise).
    const std::string& movedAside() const { return movedAside_; }
    /// The open database, for the other local tables of the profile (main thread only).
    sqlite3* handle() const { return db_; }

private:
    SqlitePreferences() = default;
    /// Opens and checks the file; the fault and what SQLite said when it cannot be used.
    /// A file that cannot be written is opened for reading only, without the setup writes.
    StorageFault OpenFile(const std::string& path, const OpenSettings& settings, bool writable,
                          std::string& error);
    StorageFault Prepare(std::string& error);
    /// The fault behind a result code of SQLite on this connection.
    StorageFault FaultOf(int resultCode) const;
    /// Moves a damaged file (and its journal) aside and opens a fresh one in its place.
    static std::unique_ptr<SqlitePreferences> StartAfresh(std::unique_ptr<SqlitePreferences> store,
                                                          const std::string& path,
                                                          const std::string& why,
                                                          OpenReport& report,
                                                          const OpenSettings& settings);
    /// Writes every value that has not reached the file yet, in one transaction (in the
    /// one already open when `begun`).
    bool WriteUnsaved(bool begun = false);
    /// After a write that failed: logs the first of a streak and keeps the fault.
    void KeepFailure(int resultCode, const std::string& why);
    int WriteRow(const std::string& name, const std::string& value);
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    std::string movedAside_;
    std::map<std::string, std::string> unsaved_;  // written by the game, not yet by the disk
    StorageFault lastFault_ = StorageFault::None;
};

}  // namespace hh
