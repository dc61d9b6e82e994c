#include "platform/storage/SqlitePreferences.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"

namespace hh {

namespace {
std::string Stamp() {
    std::time_t now = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&now));
    return buf;
}
}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path, std::string& error) {
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences());
    if (store->OpenFile(path, error)) return store;
    // Damaged or unreadable: keep it for inspection, start a fresh profile.
    store->Close();
    std::string aside = path + ".damaged-" + Stamp();
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, aside + suffix, ec);
    Log::Error("SqlitePreferences", "the profile database " + path + " could not be used (" + error +
                                        "); it was moved to " + aside + " and a new profile starts");
    store->movedAside_ = aside;
    std::string second;
    if (!store->OpenFile(path, second)) {
        error = second;
        return nullptr;
    }
    return store;
}

bool SqlitePreferences::OpenFile(const std::string& path, std::string& error) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(db_, 3000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (name TEXT PRIMARY KEY, value TEXT);";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return false;
    }
    // A quick check catches a file whose pages are damaged, not only its header.
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) {
        error = "the database failed its integrity check";
        return false;
    }
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE name = ?1", -1, &get_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs (name, value) VALUES (?1, ?2) "
                           "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                           -1, &set_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void SqlitePreferences::Close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    get_ = set_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SqlitePreferences::~SqlitePreferences() { Close(); }

bool SqlitePreferences::Set(const std::string& name, const std::string& value) {
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, name.data(), int(name.size()), SQLITE_STATIC);
    sqlite3_bind_text(set_, 2, value.data(), int(value.size()), SQLITE_STATIC);
    int rc = sqlite3_step(set_);
    sqlite3_reset(set_);
    if (rc != SQLITE_DONE) {
        Log::Error("SqlitePreferences", std::string("a profile write failed: ") + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::optional<std::string> SqlitePreferences::Get(const std::string& name) {
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, name.data(), int(name.size()), SQLITE_STATIC);
    std::optional<std::string> out;
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(get_, 0);
        out = std::string(text ? reinterpret_cast<const char*>(text) : "", size_t(sqlite3_column_bytes(get_, 0)));
    } else if (rc != SQLITE_DONE) {
        Log::Error("SqlitePreferences", std::string("a profile read failed: ") + sqlite3_errmsg(db_));
    }
    sqlite3_reset(get_);
    return out;
}

}  // namespace hh
