#pragma once
// Texts that show at one size: the largest at which each of them fits its own box (the
// captions under a row of buttons, so that a long one is not smaller than its
// neighbours). Fitted again when a text, the player's text scale or a box changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace hh {

class SharedFontSize : public Component {
public:
    std::vector<Ref<Text>> texts;
    int fontSize = 20;  // the size they are built at, before the player's text scale
    int minSize = 10;

    void LateUpdate() override;
    /// Sets every text to the largest size, from `fontSize` down to `minSize`, at which all fit.
    void Fit();

private:
    bool Changed() const;
    bool AllFitAt(int size);
    struct Fitted {
        std::string text;
        float width = 0;
    };
    std::vector<Fitted> fitted_;
    float fittedScale_ = 0;
};

}  // namespace hh
