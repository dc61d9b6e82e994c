/*
 * Drives a component's life cycle and gives it delayed calls, routines and methods callable by
 * name. Changes of activity go through RefreshActivity, which compares the wanted state with the
 * last one announced and calls the hooks on a difference. Delayed calls and routines are held by
 * the scene under the component's Id, so starting and cancelling them both need a scene.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace hh {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
Scene* Component::scene() const { return gameObject_ ? gameObject_->scene() : nullptr; }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshActivity();
}

void Component::NoUpdate() {
    updates_ = false;
    // Whichever of NoUpdate and NoLateUpdate comes second tells the scene; while one kind of
    // update is still wanted, its lists need no change.
    if (Scene* s = scene(); s && !lateUpdates_) s->NoteStructureChange();  // nothing left to call
}

void Component::NoLateUpdate() {
    lateUpdates_ = false;
    if (Scene* s = scene(); s && !updates_) s->NoteStructureChange();
}

// May be called at any time and repeatedly: Awake runs at most once, and the other hooks only when
// the combined state flips. A disabled component on an active object still gets Awake, but no
// OnEnable.
void Component::RefreshActivity() {
    bool objectActive = gameObject_ && gameObject_->activeInHierarchy();
    if (objectActive && !awoken_ && !destroying_) {
        // Set before the call, because Awake may itself change enabled_ and re-enter this method,
        // which would otherwise run Awake again.
        awoken_ = true;
        GuardedCall(name(), "Awake", [this] { Awake(); });
    }
    // enabled_ is read after Awake, so a component that disables itself there does not get
    // OnEnable.
    bool should = objectActive && enabled_ && !destroying_;
    if (should == enabledAndActive_) return;
    // Recorded before the hooks run, so a nested call from OnEnable or OnDisable compares against
    // the new state and does not repeat the hook.
    enabledAndActive_ = should;
    if (Scene* s = scene()) s->NoteStructureChange();
    if (should) {
        GuardedCall(name(), "OnEnable", [this] { OnEnable(); });
        // startQueued_ keeps a component that is switched off and on before its Start has run from
        // being queued twice.
        if (!started_ && !startQueued_ && scene()) {
            startQueued_ = true;
            scene()->QueueStart(this);
        }
    } else {
        GuardedCall(name(), "OnDisable", [this] { OnDisable(); });
    }
}

// ---- delayed calls ----

void Component::Invoke(std::string_view method, float delaySeconds) {
    InvokeRepeating(method, delaySeconds, -1);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate) {
    // The name must already have been given to RegisterMethod. Checking now reports a misspelt
    // name where it was asked for, not after the delay.
    if (!HasMethod(method)) {
        Log::Error(name(), "Invoke: \"" + std::string(method) +
                               "\" is not a method registered on this component");
        return;
    }
    Scene* s = scene();
    if (!s) {
        Log::Error(name(), "Invoke: \"" + std::string(method) +
                               "\" asked of a component outside the scene");
        return;
    }
    s->invoker().Schedule(Id(), std::string(method), Time::time(), delaySeconds, repeatRate);
}

void Component::CancelInvoke() {
    if (Scene* s = scene()) s->invoker().Cancel(Id());
}
void Component::CancelInvoke(std::string_view method) {
    if (Scene* s = scene()) s->invoker().Cancel(Id(), method);
}
bool Component::IsInvoking(std::string_view method) const {
    Scene* s = scene();
    return s && s->invoker().IsPending(Id(), method);
}
bool Component::IsInvoking() const {
    Scene* s = scene();
    return s && s->invoker().IsPending(Id());
}

// ---- routines ----

RoutineId Component::StartCoroutine(Routine routine) {
    Scene* s = scene();
    if (!s || !gameObject_->activeInHierarchy()) {
        Log::Error(name(), "StartCoroutine: the object is not active, so the routine cannot run");
        return {};
    }
    // Only the object's activity was checked, so a disabled component on an active object can
    // still start routines. The Id passed here is what StopAllCoroutines uses to find them.
    return s->routines().Start(Id(), name(), std::move(routine));
}
void Component::StopCoroutine(RoutineId id) {
    if (Scene* s = scene()) s->routines().Stop(id);
}
void Component::StopAllCoroutines() {
    if (Scene* s = scene()) s->routines().StopAll(Id());
}

// ---- methods by name ----

void Component::RegisterMethod(std::string methodName, std::function<void()> fn) {
    // Registering a name again replaces its function, which keeps names unique and lets CallMethod
    // stop at the first match.
    for (auto& [n, f] : methods_)
        if (n == methodName) {
            f = std::move(fn);
            return;
        }
    methods_.emplace_back(std::move(methodName), std::move(fn));
}

bool Component::HasMethod(std::string_view methodName) const {
    return std::any_of(methods_.begin(), methods_.end(),
                       [&](auto& m) { return m.first == methodName; });
}

bool Component::CallMethod(std::string_view methodName) {
    for (auto& [n, f] : methods_)
        if (n == methodName) {
            // Registering from inside the call can replace f or reallocate methods_, destroying
            // the function while it runs; the copy outlives both. Returning right after matters
            // too, since the loop's iterators may no longer be valid.
            auto fn = f;  // the method may register others
            fn();
            return true;
        }
    return false;
}

}  // namespace hh
