#pragma once
// The player's data folder in a browser: the page's IndexedDB (Emscripten's IDBFS) mounted
// on the folder. It is read in once before the game starts; then the folder is written back
// after every frame in which the profile took a write (SQLite's commit hook tells), and at
// once when the page is hidden or left, so a reload or a closed tab loses nothing. One
// write-back runs at a time; asks that come while one runs make one more after it.
// Where the browser keeps no IndexedDB (storage turned off, some private windows), the
// folder stays in memory and the page tells the player so.
#include <string>

struct sqlite3;

namespace hh {

class WebStorage {
public:
    /// Mounts `folder` and starts reading it in; ready() says when that is over.
    static void Mount(const std::string& folder);
    static bool ready();
    /// The folder lives in the page's IndexedDB (false: in memory only, lost on reload).
    static bool persistent();
    /// Every commit of this database marks the folder for writing back.
    static void WatchDatabase(sqlite3* db);
    /// Once a frame: starts a write-back when something was written since the last one.
    static void AfterFrame();
    /// Writes the folder back now (or right after the one running).
    static void Sync();
};

}  // namespace hh
