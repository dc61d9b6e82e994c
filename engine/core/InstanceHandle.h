#pragma once
// The object of a kind that others reach through its class (the app host,
// the sound manager, the notifications...). Every such object registers itself; the
// one registered last that still lives answers, so destroying a newer one gives the
// older one back instead of leaving nobody, and a destroyed one is never returned.
// Reads like a pointer: `if (AppHost* host = AppHost::Instance) ...`.
// The handle itself holds nothing: the registered objects are a part of the session in
// effect, so a new session starts with none.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Session.h"

namespace hh {

template <class T>
class InstanceHandle {
public:
    constexpr InstanceHandle() = default;

    /// Makes `object` the one that answers (again, if it was registered before).
    void Register(T* object) const {
        Forget(object);
        objects().emplace_back(object);
    }
    /// Stops `object` answering (its destructor calls this, before the handle would
    /// notice on its own).
    void Forget(const T* object) const {
        std::erase_if(objects(), [object](const Ref<T>& r) { return !r || r.get() == object; });
    }
    /// The newest live registered object, or null.
    T* get() const {
        const std::vector<Ref<T>>& all = objects();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (T* t = it->get()) return t;
        return nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    struct Registered {
        std::vector<Ref<T>> objects;
    };
    static std::vector<Ref<T>>& objects() { return Session::Part<Registered>().objects; }
};

}  // namespace hh
