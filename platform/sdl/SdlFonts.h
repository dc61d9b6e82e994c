#pragma once
// Text through SDL_ttf: a few open fonts per weight, each set to a size with
// TTF_SetFontSize (the least recently used takes a new size), all opened from the
// font files read once into memory; closed with this object.
#include <map>
#include <memory>
#include <string>

#include "engine/render/FontRasterizer.h"

namespace hh {

class SdlFonts : public FontRasterizer {
public:
    /// Paths of the bold and heavy font files.
    SdlFonts(std::string boldPath, std::string heavyPath);
    ~SdlFonts() override;
    /// False when no font could be opened (texts then draw nothing).
    bool ok();

    float Measure(FontWeight weight, int pixelSize, std::string_view utf8) override;
    float LineHeight(FontWeight weight, int pixelSize) override;
    bool Rasterize(FontWeight weight, int pixelSize, std::string_view utf8, int& width, int& height,
                   std::vector<uint32_t>& rgba) override;
    /// How many fonts are open now (a few per weight, whatever sizes were asked for).
    size_t openFonts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
