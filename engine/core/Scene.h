#pragma once
// The scene's objects and what every component reaches through them: the object tree,
// starts, deferred destruction, delayed calls, routines, the screen size, the layout's
// dirty mark, and the systems of the frame (input events, 2D physics, textures, sprites,
// texts, the draw list). This folder only names those systems: a World
// (engine/frame/World.h) owns them and runs the frame over the scene, in the order written
// there.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/LiveList.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Session.h"
#include "engine/math/Vec.h"

namespace hh {

class EventSystem;
class Physics2D;
class Animation;
class Canvas;
struct DrawList;
class TextureStore;
class SpriteCache;
class TextCache;
class FontRasterizer;
class AudioDevice;
struct InputEvent;

class Scene {
public:
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& root() { return *root_; }
    /// Moves a detached subtree into the scene (its Awake/OnEnable run now).
    GameObject* Add(std::unique_ptr<GameObject> object) { return root_->Attach(std::move(object)); }
    GameObject* Find(std::string_view path) const { return root_->Find(path); }

    /// Queues an input event for the next frame.
    virtual void PushInput(const InputEvent& event) = 0;

    /// Destroys the object (and its subtree) at the end of this frame, or after a delay.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);

    /// Window size in pixels; the canvases scale to it.
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size);

    Invoker& invoker() { return invoker_; }
    RoutineScheduler& routines() { return routines_; }
    EventSystem& events() { return *events_; }
    Physics2D& physics() { return *physics_; }
    TextureStore& textures() { return *textures_; }
    SpriteCache& sprites() { return *sprites_; }
    TextCache& texts() { return *texts_; }
    const DrawList& drawList() const { return *drawList_; }

    /// Text shaping for Text components; null draws no text (some tests).
    FontRasterizer* fonts() const { return fonts_; }
    void SetFonts(FontRasterizer* fonts) { fonts_ = fonts; }
    AudioDevice* audio() const { return audio_; }
    void SetAudio(AudioDevice* audio) { audio_ = audio; }

    /// Drops cached sprite and text textures and unused sounds at the start of the next
    /// frame (they are made again when drawn); the frame being built keeps its own.
    void ReleaseUnusedAssets() { releaseAssets_ = true; }

    void MarkLayoutDirty() { layoutDirty_ = true; }
    /// Counts changes of what the frame's passes gather from the tree: the order of
    /// objects and components, and which components are enabled, active and started.
    /// A pass keeps what it gathered while the count stands.
    void NoteStructureChange() { ++structureVersion_; }
    std::uint64_t structureVersion() const { return structureVersion_; }
    /// Runs the layout pass now (a forced rebuild).
    virtual void RebuildLayout() = 0;

    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        root_->GetComponentsInChildren(out, includeInactive);
    }

    /// The components the frame drives in a phase of their own, which add themselves.
    LiveList<Animation>& animations() { return animations_; }
    LiveList<Canvas>& canvases() { return canvases_; }
    const LiveList<Canvas>& canvases() const { return canvases_; }

    /// The scene being stepped (for static helpers such as Input).
    static Scene* Current() { return shown().current_; }

protected:
    Scene();
    /// Disables every active component, then destroys every awoken one, and the tree.
    /// The owner of the systems calls it while they still stand.
    void Unload();
    void MakeCurrent() { shown().current_ = this; }
    /// True once after ReleaseUnusedAssets.
    bool TakeAssetRelease() { return std::exchange(releaseAssets_, false); }
    bool layoutDirty() const { return layoutDirty_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }

    // The frame's passes over the tree, which the World runs in its order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();

    // The frame's systems, owned by the World.
    EventSystem* events_ = nullptr;
    Physics2D* physics_ = nullptr;
    TextureStore* textures_ = nullptr;
    SpriteCache* sprites_ = nullptr;
    TextCache* texts_ = nullptr;
    DrawList* drawList_ = nullptr;

private:
    /// What a session holds of this class.
    struct Shown {
        Scene* current_ = nullptr;
    };
    static Shown& shown() { return Session::Part<Shown>(); }
    friend class Component;
    void QueueStart(Component* c);
    void GatherBehaviours();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void TearDown(Component* component);

    std::unique_ptr<GameObject> root_;
    Invoker invoker_;
    RoutineScheduler routines_;
    FontRasterizer* fonts_ = nullptr;
    AudioDevice* audio_ = nullptr;
    Vec2 screenSize_{540, 960};
    bool layoutDirty_ = true;
    bool releaseAssets_ = false;

    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> behaviours_;  // the enabled, started components in tree order
    std::uint64_t structureVersion_ = 1, behavioursVersion_ = 0;
    LiveList<Animation> animations_;
    LiveList<Canvas> canvases_;
    struct PendingDestroy {
        ObjectId id;
        double due;
        bool isObject;
    };
    std::vector<PendingDestroy> pendingDestroys_;
};

/// Destroys an object at the end of the frame (engine style free functions).
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);

}  // namespace hh
