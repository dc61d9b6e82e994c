#pragma once
// A named node of the scene tree with ordered children and components.
//
// An object is created detached (GameObject::Create) or as a child (AddChild).
// Lifecycle calls happen only inside a scene: templates build a detached subtree,
// set its fields and references, then Attach it; every Awake and OnEnable of the
// subtree then runs, object by object in tree order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hh {

class Scene;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    /// A new detached object (no scene, no lifecycle yet).
    static std::unique_ptr<GameObject> Create(std::string name);

    std::string name;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    /// Active itself, all its ancestors active, and inside a scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // ---- tree ----
    GameObject* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int index) const;
    /// Creates a child at the end of the children.
    GameObject* AddChild(std::string childName);
    /// Moves a detached subtree under this object (at index, or last when -1).
    GameObject* Attach(std::unique_ptr<GameObject> child, int index = -1);
    /// Moves this object under another parent, keeping its world position if asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    /// Finds a descendant by a path of names ("Panel/Title").
    GameObject* Find(std::string_view path) const;
    /// Finds a descendant the caller built itself (a scene builder's lookup): a missing one
    /// is a fault, which stops debug and sanitizer builds naming the path and is logged
    /// (then null) in a release build.
    GameObject* FindBuilt(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // ---- components ----
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AddComponentOwned(std::move(owned));
        return raw;
    }
    /// Some component of the object is of the kind.
    bool HasKind(ComponentKind kind) const { return (kinds_ & std::uint16_t(kind)) != 0; }
    template <class T>
    T* GetComponent() const {
        if constexpr (kindOf<T> != ComponentKind::none) {
            if (!HasKind(kindOf<T>)) return nullptr;
            for (auto& c : components_)
                if (c->IsKind(kindOf<T>)) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_)
                if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return;
        if constexpr (kindOf<T> != ComponentKind::none) {
            if (HasKind(kindOf<T>))
                for (auto& c : components_)
                    if (c->IsKind(kindOf<T>)) out.push_back(static_cast<T*>(c.get()));
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    /// Calls the named method on every component that registered it.
    void SendMessage(std::string_view method);

private:
    friend class Scene;
    friend class Component;
    void AddComponentOwned(std::unique_ptr<Component> component);
    void RemoveComponent(const Component* component);
    std::unique_ptr<GameObject> DetachFromParent();
    void SetScene(Scene* scene);
    /// Recomputes effective activity below this object and runs the lifecycle calls.
    void RefreshActivity();
    void CollectActivityChanges(std::vector<GameObject*>& changed);

    Transform transform_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    std::uint16_t kinds_ = 0;  // the kinds of all its components
};

}  // namespace hh
