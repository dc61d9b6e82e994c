#pragma once
// Pads a horizontal row so that its first and last items can sit centred in a reference
// rectangle: the left and right padding become (the rectangle's width - an item's width)
// / 2, in whole pixels, worked out once, as soon as the row has items (when created, or
// when shown later with items).
#include "engine/ui/Layout.h"

namespace hh {

class LayoutPaddingSetter : public Component {
public:
    Ref<GameObject> canvas;      // the reference rectangle
    Ref<GameObject> sampleItem;  // a typical item; the first item when not set
    Ref<HorizontalLayoutGroup> hlg;
    int elementWidth = 0, space = 0, hlgSpace = 0;
    bool isSet = false;

    void Awake() override;
    void OnEnable() override;
    void Calculate();

private:
    bool HasItems() const;
};

}  // namespace hh
