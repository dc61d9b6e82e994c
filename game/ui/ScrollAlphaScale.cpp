/*
 * Start copies the item list into parallel vectors that share one index, and Update uses them each
 * frame to set scale and alpha from the vertical distance to the mark. Without a mark, items keep
 * their last look.
 */
#include "game/ui/ScrollAlphaScale.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Eyesight.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ScrollRect.h"
#include "game/state/DeviceFacts.h"

namespace hh {

void ScrollAlphaScale::Start() {
    if (auto* scroll = gameObject()->GetComponent<ScrollRect>()) scrollContent = scroll->content;
    // An empty item still gets its entry in every vector, otherwise the indexes would drift apart;
    // Update skips it.
    for (const Ref<GameObject>& item : contents) {
        GameObject* g = item.get();
        alphas.emplace_back(g ? g->GetComponent<CanvasGroup>() : nullptr);
        rectTransforms.emplace_back(g);
        distancePos.push_back(0);
        distance.push_back(0);
    }
    contentsLength = int(contents.size());
    if (DeviceFacts::screenWidth() >= 1440) alphaRatio = alphaOver1440;
}

void ScrollAlphaScale::Update() {
    GameObject* mark = center.get();
    if (!mark) return;
    float centreY = mark->transform().position().y;
    for (size_t i = 0; i < rectTransforms.size(); ++i) {
        GameObject* item = rectTransforms[i].get();
        if (!item) continue;
        distancePos[i] = centreY - item->transform().position().y;
        distance[i] = std::abs(distancePos[i]);
        float s = ScaleAt(distance[i]);
        item->transform().setLocalScale({s, s, 1});
        // High contrast keeps every card whole: a faded one would show grey text on grey.
        if (CanvasGroup* group = alphas[i].get())
            group->alpha = Eyesight::theme() ? 1 : AlphaAt(distance[i]);
    }
}

float ScrollAlphaScale::ScaleAt(float d) const {
    // With the default values the floor of 0.8 is reached at d = 375, since 1 / (375 / 1500 + 1) =
    // 0.8.
    return std::max(minify, 1 / (d / scaleRatio + 1));
}

float ScrollAlphaScale::AlphaAt(float d) const {
    if (d <= 0) return 1;  // on the mark: 1 / 0 would be past any alpha
    // With a ratio of 500 and a transparency of 0.1, items stay opaque up to about d = 454 and
    // vanish from d = 5000.
    return Mathf::Clamp01(std::max(0.0f, alphaRatio / d) - transparency);
}

void ScrollAlphaScale::Preset() {
    // Update counts by rectTransforms and indexes the others with it, so they must be emptied
    // together.
    contents.clear();
    alphas.clear();
    rectTransforms.clear();
    distancePos.clear();
    distance.clear();
    contentsLength = 0;
}

}  // namespace hh
