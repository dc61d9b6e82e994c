#pragma once
// The object of a kind that others reach through its class (the app host,
// the sound manager, the notifications...). Every such object registers itself; the
// one registered last that still lives answers, so destroying a newer one gives the
// older one back instead of leaving nobody, and a destroyed one is never returned.
// Reads like a pointer: `if (AppHost* host = AppHost::Instance) ...`.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace hh {

template <class T>
class InstanceHandle {
public:
    /// Makes `object` the one that answers (again, if it was registered before).
    void Register(T* object) {
        Forget(object);
        objects_.emplace_back(object);
    }
    /// Stops `object` answering (its destructor calls this, before the handle would
    /// notice on its own).
    void Forget(const T* object) {
        std::erase_if(objects_, [object](const Ref<T>& r) { return !r || r.get() == object; });
    }
    /// The newest live registered object, or null.
    T* get() const {
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            if (T* t = it->get()) return t;
        return nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    std::vector<Ref<T>> objects_;
};

}  // namespace hh
