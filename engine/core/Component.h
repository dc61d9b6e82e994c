#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle, as the game relies on it:
//   Awake      once, when the object is first active in the scene (even if disabled)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, at the beginning of the frame after it was first enabled
//   Update     every frame, while enabled on an active object
//   LateUpdate after all updates, delayed calls, routines and animations
//   OnDisable  each time it stops being enabled-and-active
//   OnDestroy  when destroyed (at the end of the frame Destroy was called in)
//
// Delayed calls go by method name: a component registers the methods that may be
// called by name (RegisterMethod), then Invoke("Name", seconds) works as engines do.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentKind.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hh {

class GameObject;
class Transform;
class Scene;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    /// The scene the object belongs to, or null while it is detached.
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    /// Enabled and on an object that is active in the scene.
    bool isActiveAndEnabled() const { return enabledAndActive_; }
    /// Of the kind (or derived from its class).
    bool IsKind(ComponentKind kind) const { return (kinds_ & std::uint16_t(kind)) != 0; }

    // ---- delayed calls by name (scaled time) ----
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // ---- routines ----
    /// Runs the routine to its first wait now, then once per frame after Update.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // ---- methods callable by name (delayed calls, animation events, messages) ----
    void RegisterMethod(std::string name, std::function<void()> fn);
    bool HasMethod(std::string_view name) const;
    /// Calls a registered method; returns false if the name is unknown.
    bool CallMethod(std::string_view name);

    // ---- lifecycle hooks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that keeps the base's Update or LateUpdate (most of them: images, texts,
    // layout parts) says so the first time it is called, and is not called again.
    virtual void Update() { NoUpdate(); }
    virtual void LateUpdate() { NoLateUpdate(); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    /// The object's rectangle changed size (layout, anchors).
    virtual void OnRectTransformDimensionsChange() {}

protected:
    /// Called by the constructor of a kind's class.
    void MarkKind(ComponentKind kind) { kinds_ |= std::uint16_t(kind); }

private:
    friend class GameObject;
    friend class Scene;
    void RefreshActivity();
    void NoUpdate();
    void NoLateUpdate();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool startQueued_ = false;
    bool started_ = false;
    bool enabledAndActive_ = false;
    bool destroying_ = false;
    bool updates_ = true, lateUpdates_ = true;  // false once the base's empty hook ran
    std::uint16_t kinds_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace hh
