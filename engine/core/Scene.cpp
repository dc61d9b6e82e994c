#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/app/Application.h"
#include "engine/app/GameServices.h"
#include "engine/app/HttpClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiDrawer.h"

namespace hh {

Scene::Scene()
    : root_(GameObject::Create("SceneRoot")),
      events_(std::make_unique<EventSystem>()),
      physics_(std::make_unique<Physics2D>()),
      textures_(std::make_unique<TextureStore>()),
      sprites_(std::make_unique<SpriteCache>(*textures_)),
      texts_(std::make_unique<TextCache>(*textures_)),
      drawList_(std::make_unique<DrawList>()) {
    root_->isSceneRoot_ = true;
    root_->transform().setIsRect(false);
    root_->SetScene(this);
    root_->RefreshActivity();
}

Scene::~Scene() {
    Scene* previous = current_;
    current_ = this;
    // Unloading: every active component is disabled, then every awoken one destroyed.
    std::vector<Component*> all;
    root_->GetComponentsInChildren(all, true);
    root_->SetActive(false);
    for (Component* c : all)
        if (c->awoken_) GuardedCall(c->name(), "OnDestroy", [c] { c->OnDestroy(); });
    root_.reset();
    texts_.reset();
    sprites_.reset();
    current_ = previous == this ? nullptr : previous;
}

void Scene::SetScreenSize(Vec2 size) {
    Screen::Set(int(size.x), int(size.y));
    if (size == screenSize_) return;
    screenSize_ = size;
    MarkLayoutDirty();
}

void Scene::PushInput(const InputEvent& event) { events_->Queue(event); }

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
        NoteStructureChange();
        GuardedCall(c->name(), "Start", [c] { c->Start(); });
    }
}

void Scene::GatherBehaviours() {
    if (behavioursVersion_ == structureVersion_) return;
    behavioursVersion_ = structureVersion_;
    behaviours_.clear();
    std::vector<Component*> all;
    root_->GetComponentsInChildren(all, false);
    for (Component* c : all)
        if (c->started_ && c->isActiveAndEnabled() && (c->updates_ || c->lateUpdates_))
            behaviours_.emplace_back(c);
}

void Scene::Step(float realDelta) {
    current_ = this;
    Time::BeginFrame(realDelta);
    if (releaseAssets_) FreeReleasedAssets();
    events_->Process(*this);
    PollPlatformAnswers();
    RunStarts();
    GatherBehaviours();
    for (auto& ref : behaviours_)
        if (Component* c = ref.get(); c && c->updates_ && c->isActiveAndEnabled())
            GuardedCall(c->name(), "Update", [c] { c->Update(); });
    invoker_.Tick(Time::time());
    routines_.Tick();
    std::erase_if(animations_, [](auto& a) { return !a; });
    auto animations = animations_;
    for (auto& ref : animations)
        if (Animation* a = ref.get(); a && a->isActiveAndEnabled())
            GuardedCall(a->name(), "Animation", [a] { a->Tick(); });
    physics_->Step(*this);
    for (auto& ref : behaviours_)
        if (Component* c = ref.get(); c && c->lateUpdates_ && c->isActiveAndEnabled())
            GuardedCall(c->name(), "LateUpdate", [c] { c->LateUpdate(); });
    if (layoutDirty_) RebuildLayout();
    FlushDestroys();
    if (layoutDirty_) RebuildLayout();  // deletions may have changed the layout
    UiDrawer::Build(*this, *drawList_);
}

void Scene::RebuildLayout() {
    layoutDirty_ = false;
    for (auto& c : canvases_)
        if (Canvas* canvas = c.get()) canvas->FitToScreen(screenSize_);
    LayoutSystem::Rebuild(*root_);
    layoutDirty_ = false;
}

void Scene::FreeReleasedAssets() {
    releaseAssets_ = false;
    sprites_ = std::make_unique<SpriteCache>(*textures_);
    texts_ = std::make_unique<TextCache>(*textures_);
    if (audio_) audio_->ReleaseUnused();
}

void Scene::PollPlatformAnswers() {
    GuardedCall("Application", "platform answers", [] { Application::Poll(); });
    if (GameServices* services = GameServices::Active())
        GuardedCall("GameServices", "game-services answers", [services] { services->Poll(); });
    if (HttpClient* http = HttpClient::Active())
        GuardedCall("HttpClient", "http answers", [http] { http->Poll(); });
}

void Scene::RegisterAnimation(Animation* a) {
    for (auto& r : animations_)
        if (r.get() == a) return;
    animations_.emplace_back(a);
}

void Scene::RegisterCanvas(Canvas* c) {
    std::erase_if(canvases_, [](auto& r) { return !r; });
    for (auto& r : canvases_)
        if (r.get() == c) return;
    canvases_.emplace_back(c);
    MarkLayoutDirty();
}

// ---- destruction ----

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (object == root_.get()) {
        Log::Error("Scene", "the scene root cannot be destroyed");
        return;
    }
    pendingDestroys_.push_back({object->Id(), Time::time() + std::max(0.0f, delaySeconds), true});
}

void Scene::Destroy(Component* component) {
    if (component) pendingDestroys_.push_back({component->Id(), Time::time(), false});
}

void Scene::TearDown(Component* c) {
    c->destroying_ = true;
    c->RefreshActivity();  // OnDisable if it was enabled
    if (c->awoken_) GuardedCall(c->name(), "OnDestroy", [c] { c->OnDestroy(); });
    invoker_.Cancel(c->Id());
    routines_.StopAll(c->Id());
}

void Scene::DestroyNow(GameObject* object) {
    std::vector<Component*> all;
    object->GetComponentsInChildren(all, true);
    object->SetActive(false);  // OnDisable down the subtree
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
    pendingDestroys_.swap(later);
    for (auto& p : due) {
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
