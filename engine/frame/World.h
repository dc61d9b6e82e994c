#pragma once
// A scene with the systems its frame runs, and the frame itself: Step runs one, in this
// order (each phase a system or a pass over the scene's objects):
//   0. released assets       (freed now, asked for during the last frame, which was drawn
//                             with them)
//   1. input events          (pointer and key events queued since the last frame)
//   2. platform answers      (low-memory warning, link failures, game-services answers,
//                             HTTP answers)
//   3. Start                 of components first enabled before this frame
//   4. Update
//   5. delayed calls         (Invoke / InvokeRepeating, scaled time)
//   6. routines
//   7. animations
//   8. 2D triggers
//   9. LateUpdate
//  10. layout                (only when something marked it dirty)
//  11. deletions             (Destroy is deferred to here; dead ids are skipped)
//  12. layout again          (only when the deletions marked it dirty)
//  13. draw list             (what the backend renders, and what raycasts hit next frame)
// Nothing changes the scene after the draw list is built. The systems sit below this
// folder and know nothing of the order; the scene reaches them for its components.
#include <memory>

#include "engine/core/Scene.h"

namespace hh {

class World : public Scene {
public:
    World();
    ~World() override;

    /// Runs one frame of the given real duration (seconds).
    void Step(float realDelta);
    void PushInput(const InputEvent& event) override;
    void RebuildLayout() override;

private:
    void FreeReleasedAssets();
    void PollPlatformAnswers();
    void TickAnimations();

    std::unique_ptr<EventSystem> ownEvents_;
    std::unique_ptr<Physics2D> ownPhysics_;
    std::unique_ptr<TextureStore> ownTextures_;
    std::unique_ptr<SpriteCache> ownSprites_;
    std::unique_ptr<TextCache> ownTexts_;
    std::unique_ptr<DrawList> ownDrawList_;
};

}  // namespace hh
