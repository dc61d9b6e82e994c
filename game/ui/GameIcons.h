#pragma once
// The game's own icons, drawn as the runtime draws its icons (shapes on the icon
// square): diamonds, hints, passes and the reward wheel's spins, the plus and
// minus of the market's counter, the chart of the analytics switch, and the settings
// for the eyes (text size, contrast, motion).
#include "engine/render/Sprite.h"

namespace hh {

struct GameIcons {
    static const Icon Diamond, Hint, Pass, Wheel, Plus, Minus, Chart, TextSize, Contrast, Motion,
        Warning, Info;
};

}  // namespace hh
