#pragma once
// Automatic layout: horizontal and vertical layout groups place their children,
// layout elements state a child's preferred size, and content-size fitters size an
// object to its preferred size. The scene runs one pass per frame when something
// changed (or on a forced rebuild): preferred sizes bottom-up, placement top-down.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/ui/Text.h"

namespace hh {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Overrides the sizes a layout group sees for this object (negative: not set).
class LayoutElement : public Component {
public:
    LayoutElement() { MarkKind(ComponentKind::layoutElement); }
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    /// Preferred size from the last pass.
    Vec2 preferredSize() const { return preferred_; }
    void CalculatePreferred();
    void Arrange();
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {
        MarkKind(ComponentKind::layoutGroup);
    }

private:
    bool vertical_;
    Vec2 preferred_{};
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class ContentSizeFitter : public Component {
public:
    ContentSizeFitter() { MarkKind(ComponentKind::contentSizeFitter); }
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
    void Apply();
    void OnEnable() override;
};

/// The preferred size of an object as layout sees it (element, group, text, or its size).
Vec2 PreferredSizeOf(GameObject* go);
/// Flexible weights of an object (from its layout element; 0 when unset).
Vec2 FlexibleSizeOf(GameObject* go);

template <>
inline constexpr ComponentKind kindOf<LayoutElement> = ComponentKind::layoutElement;
template <>
inline constexpr ComponentKind kindOf<LayoutGroup> = ComponentKind::layoutGroup;
template <>
inline constexpr ComponentKind kindOf<ContentSizeFitter> = ComponentKind::contentSizeFitter;

}  // namespace hh
