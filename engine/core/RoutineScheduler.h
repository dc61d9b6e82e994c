#pragma once
// Runs the routines of one scene. Each routine belongs to a component (its owner):
// it stops when the owner is destroyed or its object is deactivated.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hh {

class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the routine, runs it to its first wait, and keeps it if it is not done.
    RoutineId Start(ObjectId owner, std::string ownerName, Routine routine);
    void Stop(RoutineId id);
    void StopAll(ObjectId owner);
    bool IsRunning(RoutineId id) const;
    int Count() const { return int(entries_.size()); }
    /// Resumes every routine whose wait is over.
    void Tick();

private:
    struct Entry {
        RoutineId id;
        ObjectId owner;
        std::string ownerName;
        Routine::Handle handle;
        bool dead = false;
    };
    bool Ready(const RoutineWait& wait) const;
    /// Resumes; returns true when the routine has finished.
    bool Resume(Entry& entry);
    void Kill(Entry& entry);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    bool ticking_ = false;
    RoutineId running_;
};

}  // namespace hh
