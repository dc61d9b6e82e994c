/*
 * Keeps named string values in one SQLite table and sorts failures to open or write it into a
 * StorageFault that decides what happens next. Opening a damaged file moves it aside and starts a
 * new one, a file that cannot be written is opened for reading if possible, and other faults give
 * no store. Every write first lands in unsaved_, which WriteUnsaved empties only once all of it is
 * in the database. Get looks there before the table, so a value whose write failed is still the
 * one read back.
 */
#include "platform/storage/SqlitePreferences.h"

#include <sqlite3.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"

namespace hh {

namespace {
constexpr const char* kTag = "SqlitePreferences";

// Local time as 8 digits, a dash and 6 digits: 15 characters, well within the buffer.
std::string Stamp() {
    std::time_t now = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&now));
    return buf;
}

/// A name beside `path` that no file holds yet: two damaged files in one second both stay.
std::string FreeAsideName(const std::string& path) {
    std::string base = path + ".damaged-" + Stamp();
    std::string name = base;
    std::error_code ec;
    // The candidates are base, base-2, base-3 and so on. The "-wal" name is tested too because
    // StartAfresh moves the journal to that name, where a rename could replace an older one.
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec);
         ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

/// What the player and the log are told when the profile cannot be opened.
std::string Describe(StorageFault fault, const std::string& path, const std::string& detail,
                     int busyMs) {
    switch (fault) {
        case StorageFault::Busy:
            return "another copy of the game (or another program) holds the profile " + path +
                   " and did not let go within " + std::to_string(busyMs) +
                   " ms; nothing was changed: close the other copy and start again";
        case StorageFault::DiskFull:
            return "the disk that holds the profile " + path +
                   " is full; nothing was changed: free some space and start again";
        case StorageFault::ReadOnly:
            return "the profile " + path + " cannot be written (" + detail +
                   "); nothing was changed";
        case StorageFault::Damaged:
        case StorageFault::Io:
        case StorageFault::None: break;
    }
    return "the profile " + path + " could not be read (" + detail + "); nothing was changed";
}
}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path,
                                                           std::string& error) {
    OpenReport report;
    auto store = Open(path, report, OpenSettings{});
    // The message is passed on only when there is no store. A profile opened read only or started
    // afresh leaves error untouched; callers that need to know use the overload with a report.
    if (!store) error = report.message;
    return store;
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path,
                                                           OpenReport& report,
                                                           const OpenSettings& settings) {
    report = {};
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences());
    std::string detail;
    StorageFault fault = store->OpenFile(path, settings, true, detail);
    // SQLite may fall back to a read-only handle when asked for a writable one, so an opening
    // without errors does not prove that the file can be written.
    if (fault == StorageFault::None && sqlite3_db_readonly(store->db_, "main") == 1)
        fault = StorageFault::ReadOnly;
    if (fault == StorageFault::None) return store;
    if (fault == StorageFault::Damaged)
        return StartAfresh(std::move(store), path, detail, report, settings);
    if (fault == StorageFault::ReadOnly) {
        // The player's progress can still be shown; what they make now cannot be kept.
        // SQLite may have opened the file for reading by itself; otherwise it is asked to.
        if (!store->get_) {
            // Without get_ the first handle cannot serve reads. It must be closed before the
            // second try, because OpenFile overwrites db_. The second error text is dropped, so a
            // final failure is reported with the first reason.
            store->Close();
            std::string ignored;
            if (store->OpenFile(path, settings, false, ignored) != StorageFault::None)
                store->Close();
        }
        // Close sets db_ to null, so a handle still here means that one of the two openings can be
        // read from.
        if (store->db_) {
            // Setting the fault now keeps KeepFailure from logging again when later writes fail,
            // since it speaks only when no fault is set.
            store->lastFault_ = StorageFault::ReadOnly;
            report = {StorageFault::ReadOnly,
                      "the profile " + path +
                          " cannot be written; it was opened to be read only and progress "
                          "made now is not saved"};
            Log::Error(kTag, report.message);
            return store;
        }
    }
    store->Close();
    report = {fault, Describe(fault, path, detail, settings.busyTimeoutMs)};  // the caller tells it
    return nullptr;
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::StartAfresh(
    std::unique_ptr<SqlitePreferences> store, const std::string& path, const std::string& why,
    OpenReport& report, const OpenSettings& settings) {
    // The handles go before the files are renamed, as an open connection would go on using the
    // moved file. The emptied store object is then reused for the new profile.
    store->Close();
    std::string aside = FreeAsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        report = {StorageFault::Damaged, "the profile " + path + " is damaged (" + why +
                                             ") and could not be moved aside (" + ec.message() +
                                             "); it was left as it is"};
        return nullptr;
    }
    // Its journal goes with it: a fresh file must not meet the old one's pages.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code missing;
        if (!std::filesystem::exists(path + suffix, missing)) continue;
        // The journal takes the same new stem as the main file, so SQLite can still pair the two
        // if the damaged copy is opened later.
        std::filesystem::rename(path + suffix, aside + suffix, ec);
        if (!ec) continue;
        report = {StorageFault::Damaged, "the profile " + path + " is damaged (" + why +
                                             "); it was moved to " + aside + " but its journal " +
                                             path + suffix + " could not be (" + ec.message() +
                                             "), so no new profile was made"};
        return nullptr;
    }
    // This report stands even though a store is returned: Damaged with a store means a new profile
    // was started, Damaged without one means that none was. It is replaced if the new file fails
    // to open as well.
    report = {StorageFault::Damaged, "the profile " + path + " is damaged (" + why +
                                         "); it was moved to " + aside +
                                         " and a new profile starts"};
    Log::Error(kTag, report.message);
    store->movedAside_ = aside;
    std::string detail;
    StorageFault fault = store->OpenFile(path, settings, true, detail);
    if (fault != StorageFault::None) {
        store->Close();
        report = {fault, Describe(fault, path, detail, settings.busyTimeoutMs)};
        return nullptr;
    }
    return store;
}

// On failure db_ may still hold a handle, because SQLite usually provides one to carry the error
// text. The caller has to Close it before trying again.
StorageFault SqlitePreferences::OpenFile(const std::string& path, const OpenSettings& settings,
                                         bool writable, std::string& error) {
    int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return FaultOf(rc);
    }
    // The timeout is set before the setup statements, since those may already have to wait for
    // another program's lock.
    sqlite3_busy_timeout(db_, settings.busyTimeoutMs);
    // A read-only opening skips the setup, which would write; the prefs table must then exist
    // already or Prepare fails.
    if (writable) {
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs (name TEXT PRIMARY KEY, value TEXT);";
        rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return FaultOf(rc);
        }
    }
    // A quick check catches a file whose pages are damaged, not only its header.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    bool ok = rc == SQLITE_ROW && sqlite3_column_text(check, 0) &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    // A healthy file gives a single row reading "ok". A row with other text means damage, while a
    // step that gives no row failed for its own reason, which FaultOf sorts out.
    StorageFault fault = rc == SQLITE_ROW ? StorageFault::Damaged : FaultOf(rc);
    if (!ok) error = rc == SQLITE_ROW ? "it failed its integrity check" : sqlite3_errmsg(db_);
    // Finalized only after the text and the error message have been read, since the column text
    // belongs to the statement.
    sqlite3_finalize(check);
    if (!ok) return fault;
    return Prepare(error);
}

// Both statements are compiled once and reused by Get and WriteRow. If the second fails, get_
// stays set until Close.
StorageFault SqlitePreferences::Prepare(std::string& error) {
    int rc = sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE name = ?1", -1, &get_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_,
                                "INSERT INTO prefs (name, value) VALUES (?1, ?2) "
                                "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                                -1, &set_, nullptr);
    if (rc == SQLITE_OK) return StorageFault::None;
    error = sqlite3_errmsg(db_);
    return FaultOf(rc);
}

StorageFault SqlitePreferences::FaultOf(int resultCode) const {
    int errnoOfSystem = db_ ? sqlite3_system_errno(db_) : 0;
    // Extended result codes keep the primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY,
    // so each variant is handled like its base code.
    switch (resultCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW: return StorageFault::None;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StorageFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StorageFault::Busy;
        case SQLITE_FULL: return StorageFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM: return StorageFault::ReadOnly;
        default: break;
    }
    // Codes such as SQLITE_CANTOPEN do not say why, so the system's error number decides. A file
    // refused with EACCES becomes ReadOnly, which makes Open try it for reading.
    if (errnoOfSystem == ENOSPC || errnoOfSystem == EDQUOT) return StorageFault::DiskFull;
    if (errnoOfSystem == EACCES || errnoOfSystem == EROFS || errnoOfSystem == EPERM)
        return StorageFault::ReadOnly;
    return StorageFault::Io;
}

// Statements go first, because sqlite3_close refuses to close a connection that still has some.
// Nulling the pointers makes a second call harmless, which Open relies on after a failed second
// try.
void SqlitePreferences::Close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    get_ = set_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SqlitePreferences::~SqlitePreferences() {
    if (!unsaved_.empty() && db_) WriteUnsaved();  // a last try before the values are lost
    if (!unsaved_.empty())
        Log::Error(kTag, std::to_string(unsaved_.size()) +
                             " profile values could not be saved before the game closed");
    Close();
}

bool SqlitePreferences::Set(const std::string& name, const std::string& value) {
    // False from here means not yet on disk, not lost: the value stays in unsaved_ and goes out
    // with the next write that works.
    unsaved_[name] = value;
    return WriteUnsaved();
}

bool SqlitePreferences::SetAll(const std::vector<std::pair<std::string, std::string>>& values) {
    // If a name occurs twice, the later pair wins. An empty list with nothing kept unsaved returns
    // true without touching the file.
    for (const auto& [name, value] : values) unsaved_[name] = value;
    return WriteUnsaved();
}

int SqlitePreferences::WriteRow(const std::string& name, const std::string& value) {
    sqlite3_reset(set_);
    // SQLITE_STATIC makes no copy, so both strings must live until the step is done; they do, as
    // they are entries of unsaved_.
    sqlite3_bind_text(set_, 1, name.data(), int(name.size()), SQLITE_STATIC);
    sqlite3_bind_text(set_, 2, value.data(), int(value.size()), SQLITE_STATIC);
    int rc = sqlite3_step(set_);
    // The reset ends the statement so that it holds no lock. The step's own code is returned, and
    // SQLITE_DONE is the one that means success.
    sqlite3_reset(set_);
    return rc;
}

bool SqlitePreferences::Update(const std::vector<std::string>& names, const Change& change) {
    // IMMEDIATE takes the write lock before the reads, so no other connection can change a value
    // between reading it and writing the result.
    bool begun = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Read inside the transaction: what the file holds now, under the values kept unsaved.
    std::vector<std::optional<std::string>> current;
    // The list given to change runs parallel to names, with an empty optional where a name has no
    // value.
    for (const std::string& name : names) current.push_back(Get(name));
    for (auto& [name, value] : change(current)) unsaved_[name] = std::move(value);
    if (!begun) return WriteUnsaved();  // tries its own transaction; fails and keeps them as before
    return WriteUnsaved(true);
}

void SqlitePreferences::KeepFailure(int resultCode, const std::string& why) {
    StorageFault fault = FaultOf(resultCode);
    if (lastFault_ == StorageFault::None)  // told once, not at every write of the streak
        Log::Error(kTag, "a profile write failed (" + why +
                             "); the values are kept and tried again with the next write");
    // lastFault_ must not be None after a failure, since None marks the end of a streak; a code
    // that FaultOf does not count as a fault is therefore kept as Io.
    lastFault_ = fault == StorageFault::None ? StorageFault::Io : fault;
}

bool SqlitePreferences::WriteUnsaved(bool begun) {
    // One value is one statement (its own transaction); values kept from failed writes
    // go together with it, all or none.
    bool together = begun || unsaved_.size() > 1;
    // One new value with nothing kept runs as a single statement. One new value plus one kept from
    // a failure makes two, so BEGIN and COMMIT surround them.
    int rc = together && !begun ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)
                                : SQLITE_OK;
    for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) {
        rc = WriteRow(it->first, it->second);
        // DONE is turned into OK so that the loop and the COMMIT test need to look for just one
        // code.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (together && rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied before ROLLBACK, which would replace it.
        std::string why = sqlite3_errmsg(db_);
        // After some errors, such as a full disk, SQLite may roll back by itself. Autocommit is
        // then on again and there is no transaction left to end.
        if (together && !sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        KeepFailure(rc, why);
        return false;
    }
    if (lastFault_ != StorageFault::None)
        Log::Info(kTag, "the profile is saved again (" + std::to_string(unsaved_.size()) +
                            " values written)");
    unsaved_.clear();
    lastFault_ = StorageFault::None;
    return true;
}

// An empty result means either that the name has no row or that the read failed; only the failure
// is logged. A row holding NULL gives an empty string instead.
std::optional<std::string> SqlitePreferences::Get(const std::string& name) {
    if (auto it = unsaved_.find(name); it != unsaved_.end()) return it->second;
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, name.data(), int(name.size()), SQLITE_STATIC);
    std::optional<std::string> out;
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(get_, 0);
        // The length comes from SQLite rather than from a terminator, so a value with zero bytes
        // inside comes back whole.
        out = std::string(text ? reinterpret_cast<const char*>(text) : "",
                          size_t(sqlite3_column_bytes(get_, 0)));
    } else if (rc != SQLITE_DONE) {
        Log::Error(kTag, std::string("a profile read failed: ") + sqlite3_errmsg(db_));
    }
    // The text has been copied into out by now; the reset invalidates SQLite's pointer and ends
    // the read.
    sqlite3_reset(get_);
    return out;
}

}  // namespace hh
