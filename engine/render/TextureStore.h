#pragma once
// Textures as the engine makes them (procedural sprites, rendered text): RGBA
// pixels with a version. A backend uploads a texture when it sees a new version
// and drops its copy when the texture is released. A backend that keeps the pixels
// itself takes them out at the upload, so they are not held twice; a streamed
// texture (a video's frames) keeps its pixels, which are swapped for the next ones.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace hh {

struct TextureData {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // RGBA8888 (R in the high byte), straight alpha, top row first
    uint32_t version = 0;
    bool alive = false;
    bool streamed = false;  // its pixels have been replaced (a video): left in place at an upload
};

class TextureStore {
public:
    TextureId Create(int width, int height, std::vector<uint32_t> pixels);
    void Release(TextureId id);
    /// New pixels of the same size for a live texture (a video frame): they are swapped in,
    /// `pixels` gets the old ones back for reuse, and the version moves on. False (nothing
    /// changes) for a dead texture or pixels of another size.
    bool Replace(TextureId id, std::vector<uint32_t>& pixels);
    const TextureData* Get(TextureId id) const;
    /// Ids released since the last call (the backend frees its copies).
    std::vector<TextureId> TakeReleased();
    /// The pixels of a live texture that is not streamed, moved out for a backend that
    /// keeps its own copy (empty for any other); size and version stay.
    std::vector<uint32_t> TakePixels(TextureId id);
    int LiveCount() const { return live_; }

private:
    std::vector<TextureData> textures_{TextureData{}};  // id 0 is "no texture"
    std::vector<TextureId> free_, released_;
    uint32_t nextVersion_ = 1;
    int live_ = 0;
};

/// Packs straight-alpha RGBA into one 32-bit value (R in the high byte).
inline uint32_t PackRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
}

}  // namespace hh
