#include "platform/web/WebStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace hh {

namespace {

bool written = false;  // a commit since the last write-back started

// Module.hexhuntStorage: {ready, persistent, running, again}; the page reads it too.
// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(void, MountFolder, (const char* path), {
    const folder = UTF8ToString(path);
    const state = Module.hexhuntStorage = {ready: false, persistent: false, running: false, again: false};
    FS.mkdirTree(folder);
    const inMemory = (why) => {
        console.warn("hexhunt: the player's data stays in memory only (" + why + ")");
        if (Module.onStorageUnavailable) Module.onStorageUnavailable(why);
        state.ready = true;
    };
    let probe;
    try { probe = indexedDB.open("hexhunt-probe"); } catch (e) { inMemory(String(e)); return; }
    probe.onerror = () => inMemory("IndexedDB refused to open");
    probe.onsuccess = () => {
        probe.result.close();
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, (error) => {
            if (error) { inMemory("IndexedDB could not be read: " + error); return; }
            state.persistent = true;
            state.ready = true;
        });
    };
    const leave = () => { if (state.persistent) _hexhunt_storage_sync(); };
    document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") leave(); });
    window.addEventListener("pagehide", leave);
});
// clang-format on

// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(int, StorageFlag, (int which), {
    const state = Module.hexhuntStorage;
    return state ? (which === 0 ? state.ready : state.persistent) ? 1 : 0 : 0;
});
// clang-format on

// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(void, SyncFolder, (), {
    const state = Module.hexhuntStorage;
    if (!state || !state.persistent) return;
    if (state.running) { state.again = true; return; }
    state.running = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) console.error("hexhunt: the player's data could not be written to IndexedDB: " + error);
        if (state.again) { state.again = false; run(); return; }
        state.running = false;
        Module.hexhuntSyncs = (Module.hexhuntSyncs || 0) + 1;
    });
    run();
});
// clang-format on

int OnCommit(void*) {
    written = true;
    return 0;  // the commit goes on
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hexhunt_storage_sync() { WebStorage::Sync(); }

void WebStorage::Mount(const std::string& folder) { MountFolder(folder.c_str()); }
bool WebStorage::ready() { return StorageFlag(0) != 0; }
bool WebStorage::persistent() { return StorageFlag(1) != 0; }
void WebStorage::WatchDatabase(sqlite3* db) { sqlite3_commit_hook(db, OnCommit, nullptr); }

void WebStorage::AfterFrame() {
    if (!written) return;
    written = false;
    SyncFolder();
}

void WebStorage::Sync() {
    written = false;
    SyncFolder();
}

}  // namespace hh
