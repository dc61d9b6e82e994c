#pragma once
// Text shaping as the engine needs it from a backend: measure a line, report line
// metrics, and render one line into white pixels with coverage as alpha.
#include <cstdint>
#include <string_view>
#include <vector>

namespace hh {

enum class FontWeight { Bold = 0, Heavy = 1 };

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    /// Advance width of one line, in pixels.
    virtual float Measure(FontWeight weight, int pixelSize, std::string_view utf8) = 0;
    /// Distance between baselines of consecutive lines, in pixels.
    virtual float LineHeight(FontWeight weight, int pixelSize) = 0;
    /// Renders one line; false if nothing could be rendered.
    virtual bool Rasterize(FontWeight weight, int pixelSize, std::string_view utf8, int& width,
                           int& height, std::vector<uint32_t>& rgba) = 0;
};

}  // namespace hh
