#pragma once
// Renders procedural sprites into textures and keeps them by shape and pixel size.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

namespace hh {

struct SpriteTexture {
    TextureId texture = 0;
    int width = 0, height = 0;
    float border = 0;  // nine-slice border in texture pixels (rounded rectangles)
};

class SpriteCache {
public:
    /// Loads an image file into RGBA pixels (set by the backend); false on failure.
    using ImageLoader = std::function<bool(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba)>;
    static void SetImageLoader(ImageLoader loader);

    explicit SpriteCache(TextureStore& store) : store_(store) {}
    ~SpriteCache();

    /// The texture of a sprite shown at pixelWidth x pixelHeight; blur > 0 makes a
    /// soft shadow shape. For rounded rectangles radius is in pixels; the outline
    /// is outlinePixels wide.
    SpriteTexture Get(const Sprite& sprite, float pixelWidth, float pixelHeight, float radiusPixels, float blurPixels,
                      float outlinePixels = 0);
    int Count() const { return int(entries_.size()); }

private:
    SpriteTexture Render(const Sprite& sprite, int w, int h, float radius, float blur, float outline);
    TextureStore& store_;
    std::unordered_map<std::string, SpriteTexture> entries_;
    static inline ImageLoader loader_;
};

}  // namespace hh
