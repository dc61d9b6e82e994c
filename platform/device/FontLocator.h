#pragma once
// Finds the game's font files: a bold humanist sans-serif with every Turkish
// letter (Lato from Debian's fonts-lato), with fallbacks and a settings override.
#include <string>

#include "engine/render/FontRasterizer.h"

namespace hh {

class FontLocator {
public:
    /// The file for a weight; `overridePath` wins when it exists. Empty if none is found.
    static std::string Find(FontWeight weight, const std::string& overridePath = "");
};

}  // namespace hh
