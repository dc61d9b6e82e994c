#include "engine/render/TextCache.h"

namespace hh {

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) store_.Release(e.tex.texture);
}

TextLineTexture TextCache::Get(FontRasterizer& fonts, FontWeight weight, int pixelSize, const std::string& line) {
    std::string key = std::to_string(int(weight)) + ":" + std::to_string(pixelSize) + ":" + line;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    Entry e;
    e.lastUsed = frame_;
    std::vector<uint32_t> px;
    if (fonts.Rasterize(weight, pixelSize, line, e.tex.width, e.tex.height, px))
        e.tex.texture = store_.Create(e.tex.width, e.tex.height, std::move(px));
    entries_.emplace(std::move(key), e);
    return e.tex;
}

void TextCache::Trim(long frame, long maxAgeFrames) {
    frame_ = frame;
    if (frame % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > maxAgeFrames) {
            store_.Release(it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hh
