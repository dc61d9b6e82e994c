#pragma once
// Renders procedural sprites into textures and keeps them by shape and pixel size.
// A shape changing size from frame to frame is drawn from the nearest size it has
// until the size holds still (SizesInMotion); sprites not drawn for a while are
// released.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Session.h"
#include "engine/render/CacheStamp.h"
#include "engine/render/DrawList.h"
#include "engine/render/SizesInMotion.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteKey.h"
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
    using ImageLoader =
        std::function<bool(const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba)>;
    static void SetImageLoader(ImageLoader loader);

    explicit SpriteCache(TextureStore& store) : store_(store) {}
    ~SpriteCache();

    /// The texture of a sprite shown at pixelWidth x pixelHeight; blur > 0 makes a
    /// soft shadow shape. For rounded rectangles radius is in pixels; the outline
    /// is outlinePixels wide.
    /// `held`, when given, is set to the sprite's entry when it has one of its own (not
    /// while it borrows a size in motion), and cleared otherwise.
    SpriteTexture Get(const Sprite& sprite, float pixelWidth, float pixelHeight, float radiusPixels,
                      float blurPixels, float outlinePixels = 0, HeldEntry* held = nullptr);
    /// The texture of a sprite held from Get, marked as drawn; false once the cache has
    /// released sprites since (then ask Get again).
    bool Redraw(const HeldEntry& held, SpriteTexture& out);
    /// Loads a picture file now, so that its first showing does not wait for the disk,
    /// and keeps it for the cache's life (such pictures are few; Trim leaves them).
    void Preload(const Sprite& file);
    /// Releases sprites unused for `maxAgeFrames` (called once per frame).
    void Trim(long frame, long maxAgeFrames = 300);
    int Count() const { return int(entries_.size()); }

private:
    /// What a session holds of this class.
    struct Loading {
        ImageLoader loader_;
    };
    static Loading& loading() { return Session::Part<Loading>(); }
    struct Entry {
        SpriteTexture tex;
        long lastUsed = 0;
        bool sized = false;  // rendered for its size (not a nine-slice or an image file)
        bool kept = false;   // preloaded: never trimmed
    };
    /// The key of the sprite as asked for.
    static SpriteKey KeyOf(const Sprite& sprite, int w, int h, int radius, int blur, int outline);
    SpriteTexture Render(const Sprite& sprite, int w, int h, float radius, float blur,
                         float outline);
    /// The family's rendered size nearest to w x h, within a factor of two; null if none.
    const Entry* Nearest(const SpriteKey& family, int w, int h);
    void Forget(const SpriteKey& key, const Entry& entry);
    TextureStore& store_;
    std::unordered_map<SpriteKey, Entry, SpriteKey::Hash> entries_;
    std::unordered_map<SpriteKey, std::vector<SpriteKey>, SpriteKey::Hash> sizes_;  // by family
    SizesInMotion<SpriteKey, SpriteKey::Hash> motion_;
    long frame_ = 0;
    std::uint64_t stamp_ = NextCacheStamp();
};

}  // namespace hh
