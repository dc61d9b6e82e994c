// One profile read and one profile write (each encrypts the name, touches the
// database and encrypts or decrypts the value) beside a raw SQLite read and write
// of the same row. The raw write changes the value as the profile's does: SQLite
// leaves a page untouched when a row is written over with the same bytes, which
// would make the floor a write of nothing.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"
#include "platform/storage/SqlitePreferences.h"

namespace {

struct TempProfile {
    std::string path;
    std::unique_ptr<hh::SqlitePreferences> store;
    TempProfile() {
        hh::Log::SetQuiet(true);
        path = (std::filesystem::temp_directory_path() /
                ("hexhunt_bench_" + std::to_string(getpid()) + ".db"))
                   .string();
        std::string error;
        store = hh::SqlitePreferences::Open(path, error);
        hh::SecuredPrefs::Configure(store.get(), "HxH-Honeycomb15", "hexhunt-salt-07");
        hh::Profile::setDiamond(3500);
    }
    ~TempProfile() {
        hh::SecuredPrefs::Configure(nullptr, {}, {});
        store.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
    }
};

void BM_ProfileRead(benchmark::State& state) {
    TempProfile p;
    for (auto _ : state) benchmark::DoNotOptimize(hh::Profile::diamond());
}
BENCHMARK(BM_ProfileRead)->Unit(benchmark::kMicrosecond);

void BM_ProfileWrite(benchmark::State& state) {
    TempProfile p;
    int v = 0;
    for (auto _ : state) hh::Profile::setDiamond(v++);
}
BENCHMARK(BM_ProfileWrite)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteReadAndWrite(benchmark::State& state) {
    TempProfile p;  // the same file and journal settings
    sqlite3* db = nullptr;
    sqlite3_open(p.path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt *get = nullptr, *set = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE name = ?1", -1, &get, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (name, value) VALUES (?1, ?2) ON CONFLICT(name) DO "
                       "UPDATE SET value = excluded.value",
                       -1, &set, nullptr);
    const std::string name = hh::SecuredPrefs::Encrypt("diamond", "HxH-Honeycomb15");
    const std::string values[2] = {hh::SecuredPrefs::Encrypt("3500", "HxH-Honeycomb15"),
                                   hh::SecuredPrefs::Encrypt("3501", "HxH-Honeycomb15")};
    int turn = 0;
    bool write = state.range(0) != 0;
    for (auto _ : state) {
        sqlite3_stmt* s = write ? set : get;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_STATIC);
        if (write) sqlite3_bind_text(s, 2, values[turn++ & 1].c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(get);
    sqlite3_finalize(set);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteReadAndWrite)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("write")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
