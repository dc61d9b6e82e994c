#pragma once
// Writes the hint and pass prices of the run's content onto the market's labels, once,
// when the object that holds the content is first shown. It sits beside the
// ContentGetter, whose prices it shows.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace hh {

class PriceLabels : public Component {
public:
    Ref<Text> passText, hintText;

    void OnEnable() override;

private:
    bool shown_ = false;
};

}  // namespace hh
