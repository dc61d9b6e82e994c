#pragma once
// The root of a drawn UI tree. A root canvas scales the 720 x 1280 portrait
// reference to the window: scale factor = window width / 720, so one reference
// pixel is scaleFactor screen pixels. Canvases draw in sorting order; a nested
// canvas draws with its parent unless it overrides the sorting.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class Canvas : public Component {
public:
    static constexpr Vec2 referenceResolution{720, 1280};

    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    float scaleFactor() const { return scaleFactor_; }
    /// Sizes a root canvas to the screen (called by the scene's layout pass).
    void FitToScreen(Vec2 screen);

    void Awake() override;
    void OnEnable() override;

private:
    float scaleFactor_ = 1;
};

/// Alpha, interactivity and raycast blocking for a subtree, combined down the tree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Interactable here and in every group above (unless one ignores its parents).
    bool IsInteractableInHierarchy() const;
};

/// Clips the drawing and the pointer hits of its subtree to its rectangle.
class RectMask2D : public Component {};

/// True when every canvas group from the object up the tree allows interaction.
bool GroupsAllowInteraction(const class GameObject* go);

}  // namespace hh
