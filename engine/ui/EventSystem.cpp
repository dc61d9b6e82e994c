/*
 * Turns queued input events into handler calls on the objects under each pointer. Process drains
 * the queue; Raycast finds the object hit, and HandlerOf climbs from there to the nearest ancestor
 * able to take the event. What a pointer hovers, presses and drags is kept in its Pointer record
 * between events, until Up ends the gesture. Handlers can change the scene, so the record holds
 * refs, and Sync copies them into the plain pointers of the event data that handlers read.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace hh {

namespace {

/// Calls fn on every enabled component of the object that implements T.
template <class T, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    // A handler may add or remove components, so the calls run over a snapshot. Each ref is
    // checked again just before its call, which skips a component that an earlier handler
    // destroyed or disabled.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : go->components())
        if (dynamic_cast<T*>(c.get())) snapshot.emplace_back(c.get());
    bool any = false;
    for (auto& ref : snapshot)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) {
            GuardedCall(c->name(), "pointer handler", [&] { fn(*dynamic_cast<T*>(c)); });
            any = true;
        }
    return any;
}

// Only enabled components count, so an object whose handler is disabled is passed over and
// HandlerOf goes on to its parent.
template <class T>
bool Handles(const GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

/// The first object from go up the tree that handles T.
template <class T>
GameObject* HandlerOf(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (Handles<T>(g)) return g;
    return nullptr;
}

}  // namespace

GameObject* EventSystem::Raycast(const Scene& scene, Vec2 position) const {
    const auto& targets = scene.drawList().raycastTargets;
    // Targets are tried from the end of the list, so the one added last wins where several
    // overlap.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->hasClip && !it->clip.Contains(position)) continue;
        // The clip is tested in screen position, but the rectangle is in the object's own space,
        // hence the inverse transform.
        Vec2 local = it->inverseWorld.Apply(position);
        if (!it->rect.Contains(local)) continue;
        // The draw list stores ids, and the object may have been destroyed or hidden since the
        // list was built, so both are looked up anew.
        auto* go = static_cast<GameObject*>(Object::Find(it->object));
        auto* graphic = static_cast<Graphic*>(Object::Find(it->graphic));
        if (!go || !go->activeInHierarchy() || !graphic || !graphic->IsRaycastLocationValid(local))
            continue;
        return go;
    }
    return nullptr;
}

void EventSystem::Process(Scene& scene) {
    Input::BeginFrame();
    std::vector<InputEvent> events;
    // Taking the whole queue first means that events added to queue_ by a handler wait for the
    // next call.
    events.swap(queue_);
    for (const InputEvent& e : events) {
        Input::Apply(e);
        // Input still sees the event while the system is disabled; only the handler calls are
        // skipped.
        if (!enabled_) continue;
        if (e.type == InputEvent::Type::Scroll) {
            Scroll(scene, e);
            continue;
        }
        // The first event of an id creates its record, so a pointer that moves without a press
        // still gets enter and exit calls.
        Pointer& p = pointers_[e.pointerId];
        p.data.pointerId = e.pointerId;
        switch (e.type) {
            case InputEvent::Type::PointerDown: Down(scene, p, e.position); break;
            case InputEvent::Type::PointerMove: Move(scene, p, e.position); break;
            case InputEvent::Type::PointerUp:
                Up(scene, p, e.position);
                pointers_.erase(e.pointerId);
                break;
            default: break;
        }
    }
}

void EventSystem::Sync(Pointer& p) {
    p.data.pointerEnter = p.enter.get();
    p.data.pointerPress = p.press.get();
    p.data.pointerDrag = p.drag.get();
}

void EventSystem::EnterExit(Pointer& p, GameObject* target) {
    GameObject* old = p.enter.get();
    if (target && old == target) return;
    if (!target || !old) {
        // Leaving everything (or nothing hovered yet): exit all that are hovered.
        for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it)
            Execute<IPointerExitHandler>(it->get(), [&](auto& h) { h.OnPointerExit(p.data); });
        // With the hover list empty and old null, no common ancestor is found below, so the new
        // target's whole chain is entered.
        p.hovered.clear();
        p.enter = nullptr;
        if (!target) return;
        old = nullptr;
    }
    // Common ancestor of the old and new target: objects above it stay hovered.
    GameObject* common = nullptr;
    // Moving between two children of one panel finds the panel as common: the first child exits,
    // the second enters, and the panel hears nothing.
    for (GameObject* a = old; a && !common; a = a->parent())
        for (GameObject* b = target; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    for (GameObject* g = old; g && g != common; g = g->parent()) {
        Execute<IPointerExitHandler>(g, [&](auto& h) { h.OnPointerExit(p.data); });
        // Refs whose objects are gone are dropped in the same pass.
        std::erase_if(p.hovered, [g](auto& r) { return r.get() == g || !r; });
    }
    p.enter = target;
    Sync(p);
    std::vector<GameObject*> chain;
    for (GameObject* g = target; g && g != common; g = g->parent()) chain.push_back(g);
    for (GameObject* g : chain) {
        Execute<IPointerEnterHandler>(g, [&](auto& h) { h.OnPointerEnter(p.data); });
        p.hovered.emplace_back(g);
    }
}

void EventSystem::Down(Scene& scene, Pointer& p, Vec2 pos) {
    GameObject* hit = Raycast(scene, pos);
    p.data.position = p.data.pressPosition = pos;
    p.data.delta = {};
    p.data.eligibleForClick = true;
    p.data.dragging = false;
    EnterExit(p, hit);
    GameObject* press = HandlerOf<IPointerDownHandler>(hit);
    p.press = press;
    p.drag = HandlerOf<IDragHandler>(hit);
    Sync(p);
    // When nothing takes the pointer down, the nearest click handler is remembered as the press
    // instead, so that Up can still click it.
    if (press) Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(p.data); });
    else p.press = HandlerOf<IPointerClickHandler>(hit);
    Sync(p);
}

void EventSystem::Move(Scene& scene, Pointer& p, Vec2 pos) {
    // The delta needs the previous position, so it is taken before the position is overwritten.
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    EnterExit(p, Raycast(scene, pos));
    GameObject* drag = p.drag.get();
    // The distance runs from the press position, not from the last move, so a slow drag adds up
    // until it passes the threshold.
    if (drag && !p.data.dragging && Vec2::Distance(pos, p.data.pressPosition) > dragThreshold) {
        p.data.dragging = true;
        Sync(p);
        Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(p.data); });
        // A drag handled by another object, such as a list around a button, takes the press over:
        // the pressed object gets its pointer up and no click follows. An object that handles both
        // keeps its press.
        if (GameObject* press = p.press.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
            p.data.eligibleForClick = false;
            p.press = nullptr;
        }
    }
    Sync(p);
    // The drag object is read again because a handler above may have destroyed it. The move that
    // begins a drag also delivers the first OnDrag.
    if (p.data.dragging && (drag = p.drag.get()))
        Execute<IDragHandler>(drag, [&](auto& h) { h.OnDrag(p.data); });
}

void EventSystem::Scroll(Scene& scene, const InputEvent& e) {
    // Scrolling uses event data of its own, so it leaves a press or drag in progress untouched.
    PointerEventData data;
    data.pointerId = e.pointerId;
    data.position = data.pressPosition = e.position;
    data.scrollDelta = e.scrollDelta;
    data.pointerEnter = Raycast(scene, e.position);
    if (GameObject* target = HandlerOf<IScrollHandler>(data.pointerEnter))
        Execute<IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
}

void EventSystem::Up(Scene& scene, Pointer& p, Vec2 pos) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    GameObject* hit = Raycast(scene, pos);
    Sync(p);
    if (GameObject* press = p.press.get()) {
        Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
        // A click needs the release to land where the nearest click handler is the pressed object
        // itself. Releasing over a child without a click handler of its own still counts.
        if (p.data.eligibleForClick && press == HandlerOf<IPointerClickHandler>(hit))
            Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging) {
        // The drop comes before the end of the drag, so the drop target is told while dragging is
        // still set.
        if (GameObject* dropTarget = HandlerOf<IDropHandler>(hit))
            Execute<IDropHandler>(dropTarget, [&](auto& h) { h.OnDrop(p.data); });
        if (GameObject* drag = p.drag.get())
            Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(p.data); });
    }
    p.data.dragging = false;
    p.press = nullptr;
    p.drag = nullptr;
    // Process erases the record after this call, so whatever is still hovered must get its exit
    // here.
    EnterExit(p, nullptr);
    Sync(p);
}

}  // namespace hh
