#pragma once
// Spreads a screen laid out from its top over a canvas taller than the portrait
// reference (a tall phone, a tall window), so that it leaves no empty band at its
// bottom: its groups of parts, top to bottom, move down by equal shares of the extra
// height, one share more for each group, and the last share stays under them. Only
// the difference is moved, so what else placed a part (a tall phone's notch) holds.
// Trigger areas under the screen are taken where they land, not swept there.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hh {

class TallScreenSpread : public Component {
public:
    struct Part {
        Ref<GameObject> object;
        int group = 0;  // 0 the topmost
    };
    std::vector<Part> parts;
    float referenceHeight = 1280;  // the height the screen is laid out for

    void LateUpdate() override;
    /// The extra height the parts are spread over now.
    float spread() const { return spread_; }
    /// How far group `group` moves down for an extra height of `extra`.
    float ShareOf(int group, float extra) const;

private:
    int Groups() const;
    float spread_ = 0;
};

}  // namespace hh
