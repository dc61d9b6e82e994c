#pragma once
// Rendered lines of text, kept by (weight, pixel size, text). Lines not drawn for a
// while are released, so changing texts do not pile up textures. A line changing
// size from frame to frame is drawn from the nearest size it has until the size
// holds still (SizesInMotion).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/CacheStamp.h"
#include "engine/render/FontRasterizer.h"
#include "engine/render/SizesInMotion.h"
#include "engine/render/TextureStore.h"

namespace hh {

struct TextLineTexture {
    TextureId texture = 0;
    int width = 0, height = 0;  // the pixels the line covers at the size asked for
};

class TextCache {
public:
    explicit TextCache(TextureStore& store) : store_(store) {}
    ~TextCache();
    /// The line's texture. `held`, when given, is set to the line's entry when the line
    /// has one of its own (not while it borrows a size in motion), and cleared otherwise.
    TextLineTexture Get(FontRasterizer& fonts, FontWeight weight, int pixelSize,
                        const std::string& line, HeldEntry* held = nullptr);
    /// The texture of a line held from Get, marked as drawn; false once the cache has
    /// released lines since (then ask Get again).
    bool Redraw(const HeldEntry& held, TextLineTexture& out);
    /// Releases lines unused for `maxAgeFrames` (called once per frame).
    void Trim(long frame, long maxAgeFrames = 300);
    int Count() const { return int(entries_.size()); }

private:
    struct Entry {
        TextLineTexture tex;
        long lastUsed = 0;
        std::string family;
        int pixelSize = 0;
    };
    /// The family's rendered size nearest to pixelSize, within a factor of two,
    /// scaled to cover what pixelSize would; no texture if there is none.
    TextLineTexture Nearest(const std::string& family, int pixelSize);
    void Forget(const std::string& key, const Entry& entry);
    TextureStore& store_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::vector<std::string>> sizes_;  // keys by family
    SizesInMotion<std::string> motion_;
    long frame_ = 0;
    std::uint64_t stamp_ = NextCacheStamp();
    std::string key_;  // the key of the line asked for, built in place: a hit allocates nothing
};

}  // namespace hh
