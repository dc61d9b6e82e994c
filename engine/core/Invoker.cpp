/*
 * Keeps delayed calls in a heap with the earliest due time at the front, ties broken by sequence
 * number. Tick pops what is due and hands it to Fire, which finds the owner by id, calls the
 * method by name and pushes a repeating entry back. Entries scheduled during the tick wait in
 * deferred_, where Cancel and IsPending still see them.
 */
#include "engine/core/Invoker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

namespace hh {

void Invoker::Push(Entry entry) {
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void Invoker::Schedule(ObjectId owner, std::string name, double now, float delay,
                       float repeatRate) {
    Push({now + std::max(0.0f, delay), seq_++, owner, std::move(name), repeatRate});
}

void Invoker::Cancel(ObjectId owner) {
    // The running call has already left the heap, so only this flag can stop its next repeat.
    if (firingOwner_ == owner) firingCancelled_ = true;
    std::erase_if(heap_, [&](const Entry& e) { return e.owner == owner; });
    std::erase_if(deferred_, [&](const Entry& e) { return e.owner == owner; });
    // Erasing from the middle breaks the heap order that Tick relies on, so it is rebuilt.
    std::make_heap(heap_.begin(), heap_.end(), Later);
}

void Invoker::Cancel(ObjectId owner, std::string_view name) {
    if (firingOwner_ == owner && firingName_ == name) firingCancelled_ = true;
    auto matches = [&](const Entry& e) { return e.owner == owner && e.name == name; };
    std::erase_if(heap_, matches);
    std::erase_if(deferred_, matches);
    std::make_heap(heap_.begin(), heap_.end(), Later);
}

bool Invoker::IsPending(ObjectId owner, std::string_view name) const {
    auto matches = [&](const Entry& e) { return e.owner == owner && e.name == name; };
    return std::any_of(heap_.begin(), heap_.end(), matches) ||
           std::any_of(deferred_.begin(), deferred_.end(), matches);
}

bool Invoker::IsPending(ObjectId owner) const {
    auto matches = [&](const Entry& e) { return e.owner == owner; };
    return std::any_of(heap_.begin(), heap_.end(), matches) ||
           std::any_of(deferred_.begin(), deferred_.end(), matches);
}

void Invoker::Tick(double now) {
    const uint64_t firstOfThisTick = seq_;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Entry entry = std::move(heap_.back());
        heap_.pop_back();
        // A repeat keeps its old seq and is never deferred: due at 1.0 with rate 0.5 and now 2.2,
        // it runs for 1.0, 1.5 and 2.0, then waits for 2.5.
        if (entry.seq >= firstOfThisTick) deferred_.push_back(std::move(entry));
        else Fire(std::move(entry));
    }
    for (Entry& entry : deferred_) Push(std::move(entry));
    deferred_.clear();
}

void Invoker::Fire(Entry entry) {
    auto* component = static_cast<Component*>(Object::Find(entry.owner));
    if (!component) return;  // owner destroyed: the call dies with it
    firingOwner_ = entry.owner;
    firingName_ = entry.name;
    firingCancelled_ = false;
    GuardedCall(component->name(), "delayed call \"" + entry.name + "\"", [&] {
        if (!component->CallMethod(entry.name)) {
            Log::Error(component->name(), "Invoke: no method named \"" + entry.name +
                                              "\" is registered on this component");
            firingCancelled_ = true;
        }
    });
    // The owner is looked up again because the method may have destroyed it. A method that threw
    // still repeats, as the guard's result is not used.
    bool repeat = entry.rate > 0 && !firingCancelled_ && Object::Find(entry.owner);
    firingOwner_ = {};
    firingName_.clear();
    if (repeat) {  // keeps its place in the order, so a repeat behind time catches up in this tick
        entry.due += entry.rate;
        Push(std::move(entry));
    }
}

}  // namespace hh
