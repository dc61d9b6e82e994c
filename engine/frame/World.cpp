#include "engine/frame/World.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/app/Application.h"
#include "engine/app/GameServices.h"
#include "engine/app/HttpClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiDrawer.h"

namespace hh {

World::World()
    : ownEvents_(std::make_unique<EventSystem>()),
      ownPhysics_(std::make_unique<Physics2D>()),
      ownTextures_(std::make_unique<TextureStore>()),
      ownSprites_(std::make_unique<SpriteCache>(*ownTextures_)),
      ownTexts_(std::make_unique<TextCache>(*ownTextures_)),
      ownDrawList_(std::make_unique<DrawList>()) {
    events_ = ownEvents_.get();
    physics_ = ownPhysics_.get();
    textures_ = ownTextures_.get();
    sprites_ = ownSprites_.get();
    texts_ = ownTexts_.get();
    drawList_ = ownDrawList_.get();
}

World::~World() {
    Unload();  // the components' OnDestroy may still reach the systems
    texts_ = nullptr;
    sprites_ = nullptr;
    ownTexts_.reset();
    ownSprites_.reset();
}

void World::Step(float realDelta) {
    MakeCurrent();
    Time::BeginFrame(realDelta);
    if (TakeAssetRelease()) FreeReleasedAssets();
    ownEvents_->Process(*this);
    PollPlatformAnswers();
    RunStarts();
    RunUpdates();
    invoker().Tick(Time::time());
    routines().Tick();
    TickAnimations();
    ownPhysics_->Step(*this);
    RunLateUpdates();
    if (layoutDirty()) RebuildLayout();
    FlushDestroys();
    if (layoutDirty()) RebuildLayout();  // deletions may have changed the layout
    UiDrawer::Build(*this, *ownDrawList_);
}

void World::PushInput(const InputEvent& event) { ownEvents_->Queue(event); }

void World::RebuildLayout() {
    ClearLayoutDirty();
    for (auto& c : canvases())
        if (Canvas* canvas = c.get()) canvas->FitToScreen(screenSize());
    LayoutSystem::Rebuild(root());
    ClearLayoutDirty();
}

void World::TickAnimations() {
    animations().DropGone();
    // A copy: an animation's event may add another, which waits for the next frame.
    auto ticked = animations().items();
    for (auto& ref : ticked)
        if (Animation* a = ref.get(); a && a->isActiveAndEnabled())
            GuardedCall(a->name(), "Animation", [a] { a->Tick(); });
}

void World::FreeReleasedAssets() {
    ownSprites_ = std::make_unique<SpriteCache>(*ownTextures_);
    ownTexts_ = std::make_unique<TextCache>(*ownTextures_);
    sprites_ = ownSprites_.get();
    texts_ = ownTexts_.get();
    if (audio()) audio()->ReleaseUnused();
}

void World::PollPlatformAnswers() {
    GuardedCall("Application", "platform answers", [] { Application::Poll(); });
    if (GameServices* services = GameServices::Active())
        GuardedCall("GameServices", "game-services answers", [services] { services->Poll(); });
    if (HttpClient* http = HttpClient::Active())
        GuardedCall("HttpClient", "http answers", [http] { http->Poll(); });
}

}  // namespace hh
