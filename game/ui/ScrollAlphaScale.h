#pragma once
// A vertical list whose items shrink and fade with their distance from a centre mark:
// each frame an item d screen pixels above or below the mark takes the scale
// max(minify, 1 / (d / scaleRatio + 1)) and the alpha 1 / (d / alphaRatio) - transparency,
// held to 0..1. So an item on the mark shows at full size, one 500 away at 0.8 (held
// there by minify) and 0.9 alpha, one 1000 away at 0.4 alpha; a screen 1440 or more
// wide fades over alphaOver1440 instead of alphaRatio.
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Canvas.h"

namespace hh {

class ScrollAlphaScale : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // ---- editor values ----
    std::vector<Ref<GameObject>> contents;  // the items, each with a canvas group
    Ref<GameObject> center;                 // the centre mark
    float scaleRatio = 1500, alphaRatio = 500, minify = 0.8f, transparency = 0.1f,
          alphaOver1440 = 750;

    // ---- taken when it first runs ----
    std::vector<Ref<CanvasGroup>> alphas;
    std::vector<Ref<GameObject>> rectTransforms;
    std::vector<float> distancePos, distance;
    Ref<GameObject> scrollContent;
    int contentsLength = 0;
    bool dragging = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData&) override { dragging = true; }
    void OnPointerUp(PointerEventData&) override { dragging = false; }
    /// Forgets every item, so that the list can be rebuilt (they are taken again only
    /// when a new list component first runs).
    void Preset();

    /// The scale of an item `d` from the mark.
    float ScaleAt(float d) const;
    /// The alpha of an item `d` from the mark.
    float AlphaAt(float d) const;
};

}  // namespace hh
