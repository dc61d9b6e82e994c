/*
 * Keeps one object tree and runs the frame's passes over it: starts, updates, late updates and
 * queued destruction. A component must have gone through RunStarts before GatherBehaviours lists
 * it, and RunLateUpdates reuses the list that RunUpdates gathered, so it has to run after it.
 * Destroy calls only queue an id until FlushDestroys, so a component may ask for its own
 * destruction from inside a callback.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace hh {

Scene::Scene() : root_(GameObject::Create("SceneRoot")) {
    root_->isSceneRoot_ = true;
    root_->transform().setIsRect(false);
    root_->SetScene(this);
    root_->RefreshActivity();
}

Scene::~Scene() { Unload(); }

void Scene::Unload() {
    // A null root means the scene is already unloaded, so the destructor's call does nothing after
    // an earlier Unload.
    if (!root_) return;
    Scene* previous = shown().current_;
    // Made current for the duration, so OnDisable and OnDestroy code that asks for
    // Scene::Current() gets this scene; the previous one is put back at the end.
    shown().current_ = this;
    // Unloading: every active component is disabled, then every awoken one destroyed.
    std::vector<Component*> all;
    root_->GetComponentsInChildren(all, true);
    root_->SetActive(false);
    for (Component* c : all)
        if (c->awoken_) GuardedCall(c->name(), "OnDestroy", [c] { c->OnDestroy(); });
    root_.reset();
    shown().current_ = previous == this ? nullptr : previous;
}

void Scene::SetScreenSize(Vec2 size) {
    // Set before the comparison because Screen's values belong to the session, not to this scene,
    // and may differ even when this scene's size has not changed.
    Screen::Set(int(size.x), int(size.y));
    if (size == screenSize_) return;
    screenSize_ = size;
    MarkLayoutDirty();
}

void Scene::QueueStart(Component* c) { pendingStarts_.emplace_back(c); }

void Scene::RunStarts() {
    // Starts queued by these Starts wait for the next frame.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) {  // disabled again before it ran: it starts when enabled
            c->startQueued_ = false;
            continue;
        }
        c->started_ = true;
        // The new version makes the next GatherBehaviours rebuild its list, so a component started
        // here can get its first Update in the same frame when RunUpdates follows.
        NoteStructureChange();
        GuardedCall(c->name(), "Start", [c] { c->Start(); });
    }
}

void Scene::GatherBehaviours() {
    // The versions begin at 1 and 0, so the first call gathers; afterwards the tree is walked only
    // when something has changed.
    if (behavioursVersion_ == structureVersion_) return;
    behavioursVersion_ = structureVersion_;
    behaviours_.clear();
    std::vector<Component*> all;
    root_->GetComponentsInChildren(all, false);
    for (Component* c : all)
        if (c->started_ && c->isActiveAndEnabled() && (c->updates_ || c->lateUpdates_))
            behaviours_.emplace_back(c);
}

void Scene::RunUpdates() {
    GatherBehaviours();
    // An earlier Update in this loop may have destroyed or disabled a listed component, so each
    // one is tested again just before its call.
    for (auto& ref : behaviours_)
        if (Component* c = ref.get(); c && c->updates_ && c->isActiveAndEnabled())
            GuardedCall(c->name(), "Update", [c] { c->Update(); });
}

void Scene::RunLateUpdates() {
    // The components gathered for Update: what changed since waits for the next frame.
    for (auto& ref : behaviours_)
        if (Component* c = ref.get(); c && c->lateUpdates_ && c->isActiveAndEnabled())
            GuardedCall(c->name(), "LateUpdate", [c] { c->LateUpdate(); });
}

// ---- destruction ----

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (object == root_.get()) {
        Log::Error("Scene", "the scene root cannot be destroyed");
        return;
    }
    // A negative delay counts as zero. At time 10, a delay of 2 makes the object due at 12, and
    // the first flush at or after that time destroys it.
    pendingDestroys_.push_back({object->Id(), Time::time() + std::max(0.0f, delaySeconds), true});
}

void Scene::Destroy(Component* component) {
    if (component) pendingDestroys_.push_back({component->Id(), Time::time(), false});
}

void Scene::TearDown(Component* c) {
    c->destroying_ = true;
    c->RefreshActivity();  // OnDisable if it was enabled
    if (c->awoken_) GuardedCall(c->name(), "OnDestroy", [c] { c->OnDestroy(); });
    // Cancelled after the callbacks, so delayed calls and routines that OnDisable or OnDestroy set
    // up for this component are dropped as well.
    invoker_.Cancel(c->Id());
    routines_.StopAll(c->Id());
}

void Scene::DestroyNow(GameObject* object) {
    std::vector<Component*> all;
    object->GetComponentsInChildren(all, true);
    object->SetActive(false);  // OnDisable down the subtree
    // The whole subtree is disabled before the first OnDestroy runs, and the tree is freed only
    // after the last one, so these callbacks can still reach their sibling components.
    for (Component* c : all) TearDown(c);
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    owned.reset();
}

void Scene::DestroyNow(Component* component) {
    TearDown(component);
    component->gameObject()->RemoveComponent(component);
}

void Scene::FlushDestroys() {
    if (pendingDestroys_.empty()) return;
    std::vector<PendingDestroy> due, later;
    for (auto& p : pendingDestroys_) (p.due <= Time::time() ? due : later).push_back(p);
    // Swapped before anything is destroyed: a Destroy called from OnDestroy goes into the new
    // queue and waits for the next flush, without disturbing the loop over `due`.
    pendingDestroys_.swap(later);
    for (auto& p : due) {
        // Looking up by id also covers an object queued twice, since the second entry finds
        // nothing.
        Object* o = Object::Find(p.id);
        if (!o) continue;  // already gone with an ancestor
        if (p.isObject) DestroyNow(static_cast<GameObject*>(o));
        else DestroyNow(static_cast<Component*>(o));
    }
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object && object->scene()) object->scene()->Destroy(object, delaySeconds);
    else if (object) Log::Error(object->name, "Destroy: the object is not in a scene");
}

void Destroy(Component* component) {
    if (component && component->scene()) component->scene()->Destroy(component);
}

}  // namespace hh
