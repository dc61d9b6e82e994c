#pragma once
// Starts the programs the desktop's stand-ins need (the URL handler, other apps): an
// argument vector run directly by posix_spawnp (the program found on PATH), never through
// a shell, so nothing in an argument is interpreted. Started programs run on their own;
// Poll collects the ones that have ended without blocking and tells each one's `ended`
// whether it exited with 0. Tests hand in a spawner of their own, so nothing is started.
#include <sys/types.h>
#include <functional>
#include <string>
#include <vector>

namespace hh {

class ProcessSpawner {
public:
    using Ended = std::function<void(bool succeeded)>;
    virtual ~ProcessSpawner();

    /// Starts argv[0] with `argv`; false (logged) when it cannot be started.
    virtual bool Spawn(const std::vector<std::string>& argv, Ended ended = {});
    /// Collects the programs that have ended; each `ended` is called once, from here.
    virtual void Poll();
    /// Started programs not yet seen ending.
    virtual bool busy() const { return !children_.empty(); }

private:
    struct Child {
        pid_t pid;
        Ended ended;
    };
    std::vector<Child> children_;
};

}  // namespace hh
