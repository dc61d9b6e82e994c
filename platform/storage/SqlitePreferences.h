#pragma once
// The preference storage on SQLite: one file, table prefs(name TEXT PRIMARY KEY,
// value TEXT), WAL journal with synchronous=NORMAL (a write that has returned
// survives a crash of the game), every write its own transaction, statements kept
// prepared, and a busy timeout so a second copy of the game waits instead of
// failing. A file that cannot be opened or fails its check is moved aside with a
// time stamp and a fresh one is made.
#include <memory>
#include <string>

#include "engine/app/PreferenceStorage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hh {

class SqlitePreferences : public PreferenceStorage {
public:
    /// Opens (or makes) the database; never null unless the folder cannot hold a file.
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, std::string& error);
    ~SqlitePreferences() override;

    bool Set(const std::string& name, const std::string& value) override;
    std::optional<std::string> Get(const std::string& name) override;
    /// Where a damaged file was moved, if one was (empty otherwise).
    const std::string& movedAside() const { return movedAside_; }
    /// The open database, for the other local tables of the profile (main thread only).
    sqlite3* handle() const { return db_; }

private:
    SqlitePreferences() = default;
    bool OpenFile(const std::string& path, std::string& error);
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    std::string movedAside_;
};

}  // namespace hh
