#pragma once
// Texts that show at one size: the largest at which each of them fits its own box, on
// as many lines as the box holds (the captions under a row of buttons, so that a long
// one is not smaller than its neighbours). They do not shrink to fit by themselves, which
// would set a long one apart again. Measured as a draw lays them out, at whole pixel sizes
// at this object's scale on the screen (their own passing scales, a held button's, aside),
// and fitted again when a text, the player's text scale, a box or that scale changes.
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
    /// Sets every text to the largest size, from `fontSize` down to `minSize`, at which all fit
    /// (at the player's text scale).
    void Fit();

private:
    bool Changed() const;
    bool AllFitAt(int size);
    struct Fitted {
        std::string text;
        float width = 0;
    };
    std::vector<Fitted> fitted_;
    /// Screen pixels a unit of this object, as it is drawn now.
    float PixelScale() const;
    float fittedScale_ = 0;
    float fittedPixels_ = 0;  // the pixel scale the texts were measured at
};

}  // namespace hh
