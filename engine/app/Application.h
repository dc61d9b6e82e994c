#pragma once
// What the game asks of the system around it: open a link in the browser or the
// store, put text on the clipboard, and end the run. A backend serves it through
// AppServices; without one every request says it could not be done. It also
// passes on the system's low-memory warning.
#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Session.h"

namespace hh {

class AppServices {
public:
    virtual ~AppServices() = default;
    /// Starts opening `url`; false when it cannot even start. `failed` runs later, on
    /// the main thread, if the system gives up on it after all.
    virtual bool OpenURL(const std::string& url, std::function<void()> failed) = 0;
    virtual bool SetClipboard(const std::string& text) = 0;
    /// Once a frame on the main thread: late answers arrive here.
    virtual void Poll() {}
};

class Application {
public:
    static void SetServices(AppServices* services) { running().services_ = services; }
    static bool OpenURL(const std::string& url, std::function<void()> failed = {});
    static bool SetClipboard(const std::string& text);
    static void Poll();
    /// Ends the main loop after the current frame.
    static void Quit();
    static bool quitRequested() { return running().quit_ || terminated_.load(); }
    static void Reset() { running().quit_ = false; }
    /// Safe from a signal handler: the system asks the game to end (SIGTERM); the main loop
    /// stops after its frame. Held for the whole process, whatever resets the rest.
    static void RequestTermination() { terminated_.store(true); }
    static bool terminationRequested() { return terminated_.load(); }

    /// Safe from a signal handler or another thread: the warning is raised on the next poll.
    static void RequestLowMemoryWarning() { lowMemoryPending_.store(true); }

private:
    /// What a session holds of this class.
    struct Running {
        AppServices* services_ = nullptr;
        bool quit_ = false;
    };
    static Running& running() { return Session::Part<Running>(); }
    // Kept by the process, not a session: signal handlers set them, and a handler may
    // neither make a session's part nor find a session that is being replaced.
    static inline std::atomic<bool> lowMemoryPending_{false};
    static inline std::atomic<bool> terminated_{false};

public:
    /// What a session holds of this class.
    struct Warnings {
        /// The system is short of memory; handlers run on the main thread.
        Event<> lowMemory;
    };
    static Warnings& warnings() { return Session::Part<Warnings>(); }
};

}  // namespace hh
