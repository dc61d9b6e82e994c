#pragma once
// The one scene: an always-active root object, the frame loop and the services
// every component shares (delayed calls, routines, input events, physics, draw list).
//
// Frame order (Step):
//   0. released assets       (freed now, asked for during the last frame, which was drawn with
//   them)
//   1. input events          (pointer and key events queued since the last frame)
//   2. platform answers      (low-memory warning, link failures, game-services answers, HTTP
//   answers)
//   3. Start                 of components first enabled before this frame
//   4. Update
//   5. delayed calls         (Invoke / InvokeRepeating, scaled time)
//   6. routines
//   7. animations
//   8. 2D triggers
//   9. LateUpdate
//  10. layout                (one pass, only when something marked it dirty)
//  11. deletions             (Destroy is deferred to here; dead ids are skipped)
//  12. draw list             (what the backend renders, and what raycasts hit next frame)
// Nothing changes the scene after the draw list is built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/RoutineScheduler.h"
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
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& root() { return *root_; }
    /// Moves a detached subtree into the scene (its Awake/OnEnable run now).
    GameObject* Add(std::unique_ptr<GameObject> object) { return root_->Attach(std::move(object)); }
    GameObject* Find(std::string_view path) const { return root_->Find(path); }

    /// Runs one frame of the given real duration (seconds).
    void Step(float realDelta);
    /// Queues an input event for the next frame.
    void PushInput(const InputEvent& event);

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
    void RebuildLayout();

    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        root_->GetComponentsInChildren(out, includeInactive);
    }

    // Registration of components the scene drives in their own phase.
    void RegisterAnimation(Animation* a);
    void RegisterCanvas(Canvas* c);
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

    /// The scene being stepped (for static helpers such as Input).
    static Scene* Current() { return current_; }

private:
    friend class Component;
    void QueueStart(Component* c);
    void FreeReleasedAssets();
    void PollPlatformAnswers();
    void RunStarts();
    void GatherBehaviours();
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void TearDown(Component* component);

    std::unique_ptr<GameObject> root_;
    Invoker invoker_;
    RoutineScheduler routines_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<DrawList> drawList_;
    FontRasterizer* fonts_ = nullptr;
    AudioDevice* audio_ = nullptr;
    Vec2 screenSize_{540, 960};
    bool layoutDirty_ = true;
    bool releaseAssets_ = false;

    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> behaviours_;  // the enabled, started components in tree order
    std::uint64_t structureVersion_ = 1, behavioursVersion_ = 0;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<Canvas>> canvases_;
    struct PendingDestroy {
        ObjectId id;
        double due;
        bool isObject;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    static inline Scene* current_ = nullptr;
};

/// Destroys an object at the end of the frame (engine style free functions).
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);

}  // namespace hh
