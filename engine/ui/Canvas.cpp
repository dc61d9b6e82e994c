/*
 * Fits a root canvas to the window and decides whether the canvas groups above an object let it
 * react. Awake and OnEnable both register the canvas with its scene, and OnEnable also fits it at
 * once. FitToScreen leaves nested canvases alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/FillScreen.h"

namespace hh {

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    if (Scene* s = scene(); s && s->canvases().Add(this)) s->MarkLayoutDirty();
}

void Canvas::OnEnable() {
    if (Scene* s = scene()) {
        if (s->canvases().Add(this)) s->MarkLayoutDirty();
        if (isRootCanvas()) FitToScreen(s->screenSize());
    }
}

float Canvas::ScaleFor(Vec2 screen) {
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

void Canvas::FitToScreen(Vec2 screen) {
    if (!isRootCanvas() || screen.x <= 0 || screen.y <= 0) return;
    // A 1080 x 2400 screen gives ratios of 1.5 and 1.875, so the scale is 1.5 and the canvas
    // becomes 720 x 1600 units.
    scaleFactor_ = ScaleFor(screen);
    Transform& t = transform();
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0.5f, 0.5f});
    t.setSizeDelta({referenceResolution.x, screen.y / scaleFactor_});
    t.setLocalPosition({0, 0, 0});
    t.setLocalScale({scaleFactor_, scaleFactor_, 1});
    if (screen == fittedScreen_) return;
    // A new window size: the fills beyond the canvas follow (they fit themselves when shown).
    fittedScreen_ = screen;
    std::vector<FillScreen*> fills;
    gameObject()->GetComponentsInChildren(fills, true);
    for (FillScreen* f : fills) f->Fit(screen);
}

bool CanvasGroup::IsInteractableInHierarchy() const { return GroupsAllowInteraction(gameObject()); }

bool GroupsAllowInteraction(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent())
        if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled()) {
            if (!group->interactable) return false;
            // Reached only when this group allows interaction itself: ignoring the parents cuts
            // off the groups above but does not lift the group's own block.
            if (group->ignoreParentGroups) return true;
        }
    return true;
}

}  // namespace hh
