#pragma once
// A line under a label, as wide as the label's text (at most its box): it follows a
// language switch and the player's text size, measuring only when either changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace hh {

class Underline : public Component {
public:
    Ref<Text> label;

    void LateUpdate() override;

private:
    std::string measuredText_;
    int measuredSize_ = -1;
};

}  // namespace hh
