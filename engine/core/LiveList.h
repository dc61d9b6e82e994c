#pragma once
// The objects of one kind that a pass of the frame goes through (the animations it ticks,
// the canvases it fits and draws), in the order they joined, each once. An object that
// is gone reads null and drops out; the kind is only named here, so a folder below the
// kind's own can hold the list.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace hh {

template <class T>
class LiveList {
public:
    /// Adds `object` at the end unless it is there already (false then).
    bool Add(T* object) {
        DropGone();
        for (const Ref<T>& r : items_)
            if (r.get() == object) return false;
        items_.emplace_back(object);
        return true;
    }
    void DropGone() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    const std::vector<Ref<T>>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace hh
