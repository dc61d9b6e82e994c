#pragma once
// A drawer that drew a cached texture last frame may draw it again without looking it
// up, as long as the cache has released nothing since. Each cache carries a stamp,
// new from this counter whenever it releases an entry (and when it is made), so a stamp
// held from one cache never matches another cache or a later state of the same one.
#include <cstdint>

namespace hh {

inline std::uint64_t NextCacheStamp() {
    static std::uint64_t last = 0;  // the runtime draws on one thread
    return ++last;
}

/// A cache entry held by its drawer between frames (null entry: nothing held).
struct HeldEntry {
    void* entry = nullptr;
    std::uint64_t stamp = 0;
};

/// The texture of a held entry of a cache whose stamp is `stamp`, marked as drawn in
/// `frame`; false when the cache has released anything since the entry was held.
template <class Entry, class Texture>
bool RedrawHeld(const HeldEntry& held, std::uint64_t stamp, long frame, Texture& out) {
    if (!held.entry || held.stamp != stamp) return false;
    auto* entry = static_cast<Entry*>(held.entry);
    entry->lastUsed = frame;
    out = entry->tex;
    return true;
}

}  // namespace hh
