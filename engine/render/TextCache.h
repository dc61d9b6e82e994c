#pragma once
// Rendered lines of text, kept by (weight, pixel size, text). Lines not drawn for a
// while are released, so changing texts do not pile up textures.
#include <string>
#include <unordered_map>

#include "engine/render/FontRasterizer.h"
#include "engine/render/TextureStore.h"

namespace hh {

struct TextLineTexture {
    TextureId texture = 0;
    int width = 0, height = 0;
};

class TextCache {
public:
    explicit TextCache(TextureStore& store) : store_(store) {}
    ~TextCache();
    TextLineTexture Get(FontRasterizer& fonts, FontWeight weight, int pixelSize, const std::string& line);
    /// Releases lines unused for `maxAgeFrames` (called once per frame).
    void Trim(long frame, long maxAgeFrames = 300);
    int Count() const { return int(entries_.size()); }

private:
    struct Entry {
        TextLineTexture tex;
        long lastUsed = 0;
    };
    TextureStore& store_;
    std::unordered_map<std::string, Entry> entries_;
    long frame_ = 0;
};

}  // namespace hh
