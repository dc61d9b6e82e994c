/*
 * Hands out texture ids as indexes into textures_ and reuses the slots of released ones. Create
 * and Replace draw from one version counter for the whole store, so a reused slot does not start
 * again at an old version. Released ids also wait in released_ until TakeReleased collects them.
 */
#include "engine/render/TextureStore.h"

namespace hh {

TextureId TextureStore::Create(int width, int height, std::vector<uint32_t> pixels) {
    TextureId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = TextureId(textures_.size());
        textures_.emplace_back();
    }
    TextureData& t = textures_[id];
    t.width = width;
    t.height = height;
    t.pixels = std::move(pixels);
    t.version = nextVersion_++;
    t.alive = true;
    ++live_;
    return id;
}

void TextureStore::Release(TextureId id) {
    if (id == 0 || id >= textures_.size() || !textures_[id].alive) return;
    // The reset clears alive, so a second Release of the same id returns early and cannot put it
    // into free_ twice.
    textures_[id] = TextureData{};
    free_.push_back(id);
    released_.push_back(id);
    --live_;
}

bool TextureStore::Replace(TextureId id, std::vector<uint32_t>& pixels) {
    if (id == 0 || id >= textures_.size() || !textures_[id].alive) return false;
    TextureData& t = textures_[id];
    if (pixels.size() != size_t(t.width) * size_t(t.height)) return false;
    t.pixels.swap(pixels);
    t.version = nextVersion_++;
    t.streamed = true;
    return true;
}

const TextureData* TextureStore::Get(TextureId id) const {
    if (id == 0 || id >= textures_.size() || !textures_[id].alive) return nullptr;
    return &textures_[id];
}

std::vector<TextureId> TextureStore::TakeReleased() {
    std::vector<TextureId> out;
    out.swap(released_);
    return out;
}

std::vector<uint32_t> TextureStore::TakePixels(TextureId id) {
    // A streamed texture keeps its pixels so that Replace can hand the old buffer back.
    if (id == 0 || id >= textures_.size() || !textures_[id].alive || textures_[id].streamed)
        return {};
    return std::move(textures_[id].pixels);
}

}  // namespace hh
