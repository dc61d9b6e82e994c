#pragma once
// Turns raw pointer events into the pointer events components handle, in the order
// engines send them for touch input:
//   press   enter on the objects under the finger, pointer down on the first object
//           up the tree that handles it (else the first that handles click); the
//           drag target is remembered
//   move    exit / enter as the finger crosses objects; begin drag once the finger
//           moved more than the drag threshold, then drag on every move; if the drag
//           target is not the pressed object, that object gets pointer up now and
//           loses its click
//   release pointer up on the pressed object, click if still over it, drop on the
//           object under the finger (if dragging), end drag, exit from everything
//   wheel   scroll on the first object up the tree from the one under the pointer
//           that handles it; fingers are not disturbed
// The top-most target is the last one drawn in the previous frame.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandlers.h"

namespace hh {

class Scene;
class GameObject;

class EventSystem {
public:
    static constexpr float dragThreshold = 10.0f;

    void Queue(const InputEvent& e) { queue_.push_back(e); }
    /// Handles every queued event (called by the scene at the start of a frame).
    void Process(Scene& scene);
    /// The top-most raycast target under a world position, or null.
    GameObject* Raycast(const Scene& scene, Vec2 position) const;
    /// Switches pointer handling off and on (the engine's event system component).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> enter, press, drag;
    };
    void Down(Scene& scene, Pointer& p, Vec2 pos);
    void Move(Scene& scene, Pointer& p, Vec2 pos);
    void Up(Scene& scene, Pointer& p, Vec2 pos);
    void Scroll(Scene& scene, const InputEvent& e);
    void EnterExit(Pointer& p, GameObject* target);
    void Sync(Pointer& p);

    std::vector<InputEvent> queue_;
    std::map<int, Pointer> pointers_;
    bool enabled_ = true;
};

}  // namespace hh
