#pragma once
// The root of a drawn UI tree. A root canvas fits the 720 x 1280 portrait reference
// into the window: scale factor = the smaller of window width / 720 and window
// height / 1280, so one reference pixel is scaleFactor screen pixels. The canvas is
// 720 wide and as tall as the window, centred: a taller phone gets a taller canvas,
// a wide window bands at the sides, which objects with FillScreen cover.
// Canvases draw in sorting order; a nested canvas draws with its parent unless it
// overrides the sorting.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class Canvas : public Component {
public:
    static constexpr Vec2 referenceResolution{720, 1280};
    Canvas() { MarkKind(ComponentKind::canvas); }

    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    float scaleFactor() const { return scaleFactor_; }
    /// Sizes a root canvas to the screen (called by the scene's layout pass).
    void FitToScreen(Vec2 screen);
    /// The scale factor that fits the portrait reference into a screen.
    static float ScaleFor(Vec2 screen);

    void Awake() override;
    void OnEnable() override;

private:
    float scaleFactor_ = 1;
    Vec2 fittedScreen_{};
};

/// Alpha, interactivity and raycast blocking for a subtree, combined down the tree.
class CanvasGroup : public Component {
public:
    CanvasGroup() { MarkKind(ComponentKind::canvasGroup); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Interactable here and in every group above (unless one ignores its parents).
    bool IsInteractableInHierarchy() const;
};

/// Clips the drawing and the pointer hits of its subtree to its rectangle.
class RectMask2D : public Component {
public:
    RectMask2D() { MarkKind(ComponentKind::rectMask); }
};

template <>
inline constexpr ComponentKind kindOf<Canvas> = ComponentKind::canvas;
template <>
inline constexpr ComponentKind kindOf<CanvasGroup> = ComponentKind::canvasGroup;
template <>
inline constexpr ComponentKind kindOf<RectMask2D> = ComponentKind::rectMask;

/// True when every canvas group from the object up the tree allows interaction.
bool GroupsAllowInteraction(const class GameObject* go);

}  // namespace hh
