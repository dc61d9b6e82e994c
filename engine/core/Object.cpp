/*
 * Gives each live object an id from one table of slots: construction takes a slot, destruction
 * empties it and raises its generation, and a lookup succeeds only while index and generation both
 * match. That pairing lets a handle outlive its target and still be told apart from a newer object
 * in the same slot. The rest reports the use of dead handles, by aborting or by logging, depending
 * on the build.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define HH_FAULTS_STOP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HH_FAULTS_STOP 1
#endif
#endif

namespace hh {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null id
    std::vector<uint32_t> freeList;
    int live = 0;
};
// Built on first use, so an object constructed during static initialization already finds the
// table.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = uint32_t(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& slot = r.slots[id_.index];
    slot.object = nullptr;
    // If slot 3 held id {3, 1}, its generation becomes 2: the next object placed there gets {3,
    // 2}, and a kept {3, 1} no longer matches in Find.
    ++slot.generation;  // every handle to this slot is now stale
    r.freeList.push_back(id_.index);
    --r.live;
}

Object* Object::Find(ObjectId id) {
    Registry& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

int Object::LiveCount() { return registry().live; }

namespace detail {

bool FaultsStop() {
#ifdef HH_FAULTS_STOP
    return true;
#else
    return false;
#endif
}

void Fault(std::string_view who, std::string_view message) {
    if (!FaultsStop()) {
        Log::Error(who, message);
        return;
    }
    std::fprintf(stderr, "error #%.*s: %.*s\n", int(who.size()), who.data(), int(message.size()),
                 message.data());
    std::abort();
}

void ReportDeadRef(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; when it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    static std::set<std::string> reported;  // the runtime runs on one thread
    if (FaultsStop() || reported.insert(name).second)
        Fault("Ref",
              "a handle to a " + name + " was used after its object was destroyed (or never set)");
}

}  // namespace detail

}  // namespace hh
