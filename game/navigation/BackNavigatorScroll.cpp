/*
 * Listens to the list's value changes and turns a long enough pull past the top into one button
 * press. The tops of view and content are compared in world units and divided by the view's
 * height, so the threshold does not depend on the screen size.
 */
#include "game/navigation/BackNavigatorScroll.h"

#include "engine/core/GameObject.h"
#include "game/feedback/SoundManager.h"

namespace hh {

namespace {

/// The top and the height of an object's rectangle in world units.
std::pair<float, float> TopAndHeight(const GameObject& g) {
    Vec2 c[4];
    g.transform().GetWorldCorners(c);
    float low = std::min(c[0].y, c[2].y), high = std::max(c[0].y, c[2].y);
    return {high, high - low};
}

}  // namespace

void BackNavigatorScroll::Awake() {
    scroll_ = gameObject()->GetComponent<ScrollRect>();
    if (ScrollRect* s = scroll_.get(); s && !listener_)
        listener_ = s->onValueChanged.AddListener([this](Vec2) { OnScrollValueChanged(); });
}

void BackNavigatorScroll::OnEnable() { armed_ = true; }

void BackNavigatorScroll::OnDestroy() {
    if (ScrollRect* s = scroll_.get(); s && listener_) s->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

float BackNavigatorScroll::PulledPastTop() const {
    ScrollRect* s = scroll_.get();
    GameObject* content = s ? s->content.get() : nullptr;
    GameObject* view = s && s->viewport ? s->viewport.get() : gameObject();
    if (!content || !view) return 0;
    auto [viewTop, viewHeight] = TopAndHeight(*view);
    float contentTop = TopAndHeight(*content).first;
    // A view 800 high with its top at 900 and content at 740 gives 160 / 800 = 0.2, past the
    // default pullShare. A view without height counts as not pulled.
    return viewHeight > 0 ? (viewTop - contentTop) / viewHeight : 0;
}

void BackNavigatorScroll::OnScrollValueChanged() {
    float pulled = PulledPastTop();
    if (pulled <= 0) armed_ = true;  // back at the top (or below it): the next pull may go back
    ScrollRect* s = scroll_.get();
    if (!armed_ || !s || !s->isDragging() || pulled < pullShare || !isActiveAndEnabled()) return;
    // Disarmed before the press, so further changes during the same pull cannot press again.
    armed_ = false;
    if (SoundManager* sound = SoundManager::Instance) sound->SoundBack();
    if (Button* b = button.get()) b->Press();
}

}  // namespace hh
