/*
 * Drives coroutines by polling: a suspended routine leaves in its promise what it waits for, and
 * Tick resumes those whose wait is over. Start takes the handle out of the Routine, so from then
 * on the scheduler must destroy it, whether the routine finishes, is stopped, or is still waiting
 * when the scheduler goes.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/GuardedCall.h"
#include "engine/core/Time.h"

namespace hh {

namespace detail {
void SetWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds,
             std::function<bool()> condition) {
    wait.kind = kind;
    // The frame is stored for every kind of wait, so even WaitForSeconds{0} resumes no earlier
    // than the next frame. At time 2.0, a wait of 0.5 seconds sets `until` to 2.5.
    wait.frame = Time::frameCount();
    wait.until = kind == RoutineWait::Kind::Seconds       ? Time::time() + seconds
                 : kind == RoutineWait::Kind::RealSeconds ? Time::unscaledTime() + seconds
                                                          : 0;
    wait.condition = std::move(condition);
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

bool RoutineScheduler::Resume(Entry& entry) {
    entry.handle.resume();
    auto& promise = entry.handle.promise();
    // The promise catches what the routine throws and keeps it, so an exception surfaces here
    // rather than out of resume(), and it ends the routine like a normal finish.
    if (promise.error) {
        LogThrown(entry.ownerName, "routine", promise.error);
        return true;
    }
    return entry.handle.done();
}

RoutineId RoutineScheduler::Start(ObjectId owner, std::string ownerName, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    Entry entry{RoutineId{nextId_++}, owner, std::move(ownerName), handle};
    // The first run happens before the entry is stored. A routine that ends during it is destroyed
    // at once, and IsRunning answers false for the id returned; an empty Routine gives the null
    // id.
    if (Resume(entry)) {
        handle.destroy();
        return entry.id;
    }
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

void RoutineScheduler::Kill(Entry& e) {
    e.dead = true;
    // A routine that stops itself is still on the stack: it is destroyed once it yields.
    if (e.id != running_ && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id && !e.dead) Kill(e);
    // Tick walks entries_ by index, so during a tick dead entries stay in place and Tick erases
    // them at its end.
    if (!ticking_) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void RoutineScheduler::StopAll(ObjectId owner) {
    for (auto& e : entries_)
        if (e.owner == owner && !e.dead) Kill(e);
    if (!ticking_) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.dead; });
}

bool RoutineScheduler::Ready(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return Time::frameCount() > wait.frame;
        case RoutineWait::Kind::Seconds:
            return Time::time() >= wait.until && Time::frameCount() > wait.frame;
        case RoutineWait::Kind::RealSeconds:
            return Time::unscaledTime() >= wait.until && Time::frameCount() > wait.frame;
        case RoutineWait::Kind::Until:
            // The frame test comes first, so the condition is not called in the frame the routine
            // suspended in. An empty condition is never ready.
            return Time::frameCount() > wait.frame && wait.condition && wait.condition();
    }
    return true;
}

void RoutineScheduler::Tick() {
    ticking_ = true;
    // Routines started during this tick wait for the next one (index bound fixed now).
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead) continue;
        // A member routine would resume with a `this` that no longer exists, so it is killed
        // without being resumed.
        if (!Object::Find(entries_[i].owner)) {
            Kill(entries_[i]);
            continue;
        }
        bool ready = false;
        // A wait condition is game code: one that throws ends its routine.
        if (!GuardedCall(entries_[i].ownerName, "routine wait condition",
                         [&] { ready = Ready(entries_[i].handle.promise().wait); })) {
            Kill(entries_[i]);
            continue;
        }
        if (!ready) continue;
        // Resume may start new routines (push_back), so work on a copy of the entry.
        Entry current = entries_[i];
        running_ = current.id;
        bool finished = Resume(current);
        running_ = {};
        // The entry is looked up by index again because a push_back may have moved it. When the
        // routine stopped itself, Kill only marked it dead and left the handle to be destroyed
        // here, now that the coroutine is off the stack.
        if (finished || entries_[i].dead) {
            entries_[i].dead = true;
            if (entries_[i].handle) entries_[i].handle.destroy();
            entries_[i].handle = {};
        }
    }
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace hh
