#pragma once
// Delayed calls by method name, in scaled time: Invoke, InvokeRepeating,
// CancelInvoke. Calls are keyed by (owner, name); they keep running while the
// owner is inactive or disabled and end only when cancelled or the owner dies.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace hh {

class Invoker {
public:
    /// Schedules owner's method `name` at now + delay; repeatRate > 0 repeats it.
    void Schedule(ObjectId owner, std::string name, double now, float delay, float repeatRate = -1);
    void Cancel(ObjectId owner);
    void Cancel(ObjectId owner, std::string_view name);
    bool IsPending(ObjectId owner, std::string_view name) const;
    bool IsPending(ObjectId owner) const;
    int Count() const { return int(heap_.size() + deferred_.size()); }
    /// Runs every call that was scheduled before the tick began and is due at or before
    /// `now`, in due order (ties in scheduling order); a repeating call behind time catches
    /// up. Calls scheduled while the tick runs wait for the next tick, so a call that
    /// schedules itself with no delay runs once a frame instead of holding the frame.
    void Tick(double now);

private:
    struct Entry {
        double due;
        uint64_t seq;
        ObjectId owner;
        std::string name;
        float rate;
    };
    static bool Later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void Push(Entry entry);
    void Fire(Entry entry);

    std::vector<Entry> heap_;
    // Due entries that were scheduled during the current tick: they go back after it.
    std::vector<Entry> deferred_;
    uint64_t seq_ = 0;
    // The call being run now: a cancel from inside it must stop it repeating.
    ObjectId firingOwner_;
    std::string firingName_;
    bool firingCancelled_ = false;
};

}  // namespace hh
