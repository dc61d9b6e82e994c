/*
 * Renders sprites into textures on first use and keeps them for later frames. Get turns shape,
 * colours and rounded sizes into a key and looks it up in entries_; on a miss it borrows a near
 * size if motion_ says so, or calls Render. Trim sets the frame that uses are dated with and now
 * and then releases what has gone unused. sizes_ lists the sized keys of each family and must
 * change together with entries_, as Nearest takes each listed key for a live entry.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Shapes.h"

namespace hh {

namespace {
// Sprites are rendered at the pixel size they are shown at, so they can be drawn
// one to one; large ones are shared between sizes a few pixels apart.
int Quantize(float px) {
    int v = std::max(2, int(std::lround(px)));
    if (v <= 256) return v;
    // Rounds up to a multiple of four, so 257 to 260 all share 260, and stops at 2048.
    return std::min(2048, (v + 3) & ~3);
}
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// The pixel at signed distance d from the edge: outline colour near the edge,
/// fill colour inside it, coverage as alpha with `soft` pixels of smoothing.
uint32_t Shade(const Sprite& s, float d, float soft, float outline) {
    float coverage = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
    Color c = s.fill;
    if (outline > 0) {
        // The colour turns from outline to fill around `outline` pixels inside the edge: with
        // outline 3 and soft 1, d = -3 is half of each and d = -3.5 is all fill.
        float inner = std::clamp(0.5f - (d + outline) / std::max(1.0f, soft), 0.0f, 1.0f);
        c = {s.outline.r + (s.fill.r - s.outline.r) * inner,
             s.outline.g + (s.fill.g - s.outline.g) * inner,
             s.outline.b + (s.fill.b - s.outline.b) * inner,
             s.outline.a + (s.fill.a - s.outline.a) * inner};
    }
    return PackRGBA(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * coverage));
}

uint32_t ColorKey(const Color& c) { return PackRGBA(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }
}  // namespace

void SpriteCache::SetImageLoader(ImageLoader loader) { loading().loader_ = std::move(loader); }

SpriteCache::~SpriteCache() {
    for (auto& [key, entry] : entries_) store_.Release(entry.tex.texture);
}

SpriteKey SpriteCache::KeyOf(const Sprite& sprite, int w, int h, int radius, int blur,
                             int outline) {
    SpriteKey key;
    key.shape = int(sprite.shape);
    if (sprite.shape == Sprite::Shape::File) {
        // Colours, size and blur stay out of the key because Render ignores them for a file.
        key.file = sprite.file;
        return key;
    }
    key.fill = ColorKey(sprite.fill);
    key.outline = outline > 0 ? ColorKey(sprite.outline) : 0;
    key.outlineWidth = outline;
    key.blur = blur;
    if (sprite.shape ==
        Sprite::Shape::RoundedRect) {  // size-independent: a nine-slice corner texture
        key.corner = radius;
        return key;
    }
    key.icon = sprite.icon.distance;
    key.corner = int(sprite.cornerRadius * 1000);
    key.stroke = int(sprite.stroke * 1000);
    key.width = w, key.height = h;
    return key;
}

bool SpriteCache::Redraw(const HeldEntry& held, SpriteTexture& out) {
    return RedrawHeld<Entry>(held, stamp_, frame_, out);
}

SpriteTexture SpriteCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight,
                               float radius, float blur, float outlinePixels, HeldEntry* held) {
    if (held) *held = {};
    int w = Quantize(pixelWidth), h = Quantize(pixelHeight);
    // Rounded before both the key and the rendering, so the texture fits every request that shares
    // its key.
    int r = int(std::round(radius)), b = int(std::round(blur));
    int o = sprite.outline.a > 0 ? int(std::round(outlinePixels)) : 0;
    SpriteKey key = KeyOf(sprite, w, h, r, b, o);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        if (held) *held = {&it->second, stamp_};
        return it->second.tex;
    }
    bool sized = key.width > 0;
    // A borrowed size is not put into `held`, so the drawer has to ask again next frame. That lets
    // Borrow count the frames in a row until the size gets its own texture. With no size near
    // enough, it is rendered even in motion.
    if (sized && motion_.Borrow(key.Family(), key, frame_))
        if (const Entry* near = Nearest(key.Family(), w, h)) return near->tex;
    Entry entry{Render(sprite, w, h, float(r), float(b), float(o)), frame_, sized};
    // Must come before the emplace below, which moves the key away.
    if (sized) sizes_[key.Family()].push_back(key);
    Entry& kept =
        entries_.emplace(std::move(key), entry).first->second;  // elements never move in the map
    if (held) *held = {&kept, stamp_};
    return kept.tex;
}

const SpriteCache::Entry* SpriteCache::Nearest(const SpriteKey& family, int w, int h) {
    auto sizes = sizes_.find(family);
    if (sizes == sizes_.end()) return nullptr;
    const SpriteKey* best = nullptr;
    // The worse of the two axes decides: for a square of 40, a held 30 has factor 1.33 and an 80
    // just passes at 2, but a 90 is refused.
    float bestFactor = 2.0f;
    for (const SpriteKey& size : sizes->second) {
        float fw = float(std::max(w, size.width)) / float(std::min(w, size.width));
        float fh = float(std::max(h, size.height)) / float(std::min(h, size.height));
        if (std::max(fw, fh) <= bestFactor) best = &size, bestFactor = std::max(fw, fh);
    }
    if (!best) return nullptr;
    Entry& entry = entries_.at(*best);
    // Borrowing counts as use; otherwise Trim could release a texture that is still drawn
    // stretched.
    entry.lastUsed = frame_;
    return &entry;
}

void SpriteCache::Preload(const Sprite& file) {
    if (file.shape != Sprite::Shape::File) return;
    SpriteKey key = KeyOf(file, 0, 0, 0, 0, 0);
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.emplace(key, Entry{Render(file, 0, 0, 0, 0, 0), frame_, false}).first;
    // Also pins an entry that Get loaded earlier; Trim then leaves it alone at any age.
    it->second.kept = true;
}

void SpriteCache::Trim(long frame, long maxAgeFrames) {
    frame_ = frame;
    // The frame is noted on each call, but the sweep runs on every 60th. With a maximum age of
    // 100, an entry last used in frame 10 survives frame 60 and goes in frame 120.
    if (frame % 60 != 0) return;
    motion_.Forget(frame);
    std::erase_if(entries_, [&](const auto& entry) {
        bool unused = !entry.second.kept && frame - entry.second.lastUsed > maxAgeFrames;
        if (unused) Forget(entry.first, entry.second);
        return unused;
    });
}

void SpriteCache::Forget(const SpriteKey& key, const Entry& entry) {
    // The new stamp voids all held entries, since any of them may point to the one about to be
    // erased.
    stamp_ = NextCacheStamp();
    store_.Release(entry.tex.texture);
    if (!entry.sized) return;
    auto sizes = sizes_.find(key.Family());
    std::erase(sizes->second, key);
    if (sizes->second.empty()) sizes_.erase(sizes);
}

SpriteTexture SpriteCache::Render(const Sprite& sprite, int w, int h, float radius, float blur,
                                  float outline) {
    if (sprite.shape == Sprite::Shape::File) {
        int fw = 0, fh = 0;
        std::vector<uint32_t> pixels;
        if (!loading().loader_ || !loading().loader_(sprite.file, fw, fh, pixels)) {
            // The empty texture is stored like a loaded one, so a failing file is not tried and
            // logged again on each draw.
            Log::Error("SpriteCache", "cannot load image " + sprite.file);
            return {};
        }
        return {store_.Create(fw, fh, std::move(pixels)), fw, fh, 0};
    }
    // Edge softness: one pixel of anti-aliasing, or the shadow's blur.
    float soft = std::max(1.0f, blur);
    if (sprite.shape == Sprite::Shape::RoundedRect) {
        // A square holding the four corners; the middle row and column stretch.
        int border = int(std::ceil(std::max(radius, outline + 1) + soft));
        int size = border * 2 + 2;
        std::vector<uint32_t> px(size_t(size * size));
        float half = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Vec2 p{x + 0.5f - half, half - (y + 0.5f)};
                // The edge sits half the softness inside the square, so the fade reaches zero at
                // the border instead of being cut off.
                float d = Shapes::RoundedBox(p, {half - soft / 2, half - soft / 2}, radius);
                px[size_t(y * size + x)] = Shade(sprite, d, soft, outline);
            }
        return {store_.Create(size, size, std::move(px)), size, size, float(border)};
    }
    std::vector<uint32_t> px(size_t(w * h));
    float hw = w / 2.0f, hh = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec2 p{x + 0.5f - hw, hh - (y + 0.5f)};
            float d = 0;
            switch (sprite.shape) {
                case Sprite::Shape::Hexagon: {
                    // The corners reach further than the flat edges, so the width limits too: 100
                    // by 100 with soft 1 gives 42.8, and even a sharp corner ends at 49.4, within
                    // the half width of 50.
                    float inner = std::min(hh, hw * 0.866025f) - soft / 2;
                    d = Shapes::Hexagon(p, inner, inner * sprite.cornerRadius);
                    break;
                }
                case Sprite::Shape::Circle:
                    d = Shapes::Circle(p, std::min(hw, hh) - soft / 2);
                    break;
                case Sprite::Shape::Icon: {
                    float unit = std::min(hw, hh);
                    // Measured in icon space and scaled back, because Shade smooths in pixels. The
                    // shorter side sets the unit, so an icon in a wide picture is centred, not
                    // stretched.
                    d = Shapes::IconDistance(sprite.icon, p / unit, sprite.stroke) * unit;
                    break;
                }
                default: d = -1; break;
            }
            px[size_t(y * w + x)] = Shade(sprite, d, soft, outline);
        }
    return {store_.Create(w, h, std::move(px)), w, h, 0};
}

}  // namespace hh
