#include "platform/device/ProcessSpawner.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace hh {

ProcessSpawner::~ProcessSpawner() {
    // Programs still running are left to the desktop; only the zombies of ended ones are ours.
    for (Child& c : children_) waitpid(c.pid, nullptr, WNOHANG);
}

bool ProcessSpawner::Spawn(const std::vector<std::string>& argv, Ended ended) {
    if (argv.empty() || argv[0].empty()) return false;
#ifdef __EMSCRIPTEN__
    // A page has no programs to start (its C library has no posix_spawnp).
    (void)ended;
    Log::Info("ProcessSpawner", argv[0] + " is not started in a browser");
    return false;
#else
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ)) {
        Log::Error("ProcessSpawner", argv[0] + " cannot be started: " + std::strerror(err));
        return false;
    }
    children_.push_back({pid, std::move(ended)});
    return true;
#endif
}

void ProcessSpawner::Poll() {
    for (size_t i = 0; i < children_.size();) {
        int status = 0;
        pid_t done = waitpid(children_[i].pid, &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        // Taken out and erased before the call, because `ended` may spawn again and reallocate
        // children_. The index stays, since the next child has moved into this place.
        Ended ended = std::move(children_[i].ended);
        children_.erase(children_.begin() + long(i));
        // A waitpid error or a program killed by a signal also counts as failure.
        if (ended) ended(done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

}  // namespace hh
