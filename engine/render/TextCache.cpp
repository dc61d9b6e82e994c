/*
 * Keeps one texture per weight, pixel size and text, rasterized on the first request. Get looks
 * the key up in entries_; on a miss it borrows a nearby size through Nearest or renders a new
 * entry. entries_ and sizes_ must list the same keys, since Nearest looks each listed key up with
 * at(). Trim sets frame_, the clock that marks each use, and drops old entries through Forget.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cmath>

namespace hh {

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) store_.Release(e.tex.texture);
}

bool TextCache::Redraw(const HeldEntry& held, TextLineTexture& out) {
    return RedrawHeld<Entry>(held, stamp_, frame_, out);
}

TextLineTexture TextCache::Get(FontRasterizer& fonts, FontWeight weight, int pixelSize,
                               const std::string& line, HeldEntry* held) {
    if (held) *held = {};
    // "size:weight:line"; the family is the same line at any size ("weight:line").
    key_.assign(std::to_string(pixelSize)).append(1, ':');
    // For size 32, weight value 1 and the text Go, the key is 32:1:Go, familyStart is 3 and the
    // family is 1:Go.
    size_t familyStart = key_.size();
    key_.append(std::to_string(int(weight))).append(1, ':').append(line);
    auto it = entries_.find(key_);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        if (held) *held = {&it->second, stamp_};
        return it->second.tex;
    }
    std::string key = key_, family = key_.substr(familyStart);
    if (motion_.Borrow(family, key, frame_))
        if (TextLineTexture near = Nearest(family, pixelSize); near.texture) return near;
    Entry e;
    e.lastUsed = frame_;
    e.family = family;
    e.pixelSize = pixelSize;
    std::vector<uint32_t> px;
    // A line that fails to rasterize is kept with texture 0, so it is not tried again until it is
    // trimmed; Nearest skips it.
    if (fonts.Rasterize(weight, pixelSize, line, e.tex.width, e.tex.height, px))
        e.tex.texture = store_.Create(e.tex.width, e.tex.height, std::move(px));
    sizes_[family].push_back(key);
    Entry& kept = entries_.emplace(std::move(key), std::move(e))
                      .first->second;  // elements never move in the map
    if (held) *held = {&kept, stamp_};
    return kept.tex;
}

TextLineTexture TextCache::Nearest(const std::string& family, int pixelSize) {
    auto keys = sizes_.find(family);
    if (keys == sizes_.end()) return {};
    Entry* best = nullptr;
    // Asked for 30 with 20 and 40 rendered, the factors are 1.5 and 1.33, so 40 wins; a factor of
    // exactly 2 still counts.
    float bestFactor = 2.0f;
    for (const std::string& key : keys->second) {
        Entry& e = entries_.at(key);
        float factor = float(std::max(pixelSize, e.pixelSize)) /
                       float(std::max(1, std::min(pixelSize, e.pixelSize)));
        if (e.tex.texture && factor <= bestFactor) best = &e, bestFactor = factor;
    }
    if (!best) return {};
    // Borrowing counts as use, so the lending size is not trimmed meanwhile.
    best->lastUsed = frame_;
    float scale = float(pixelSize) / float(best->pixelSize);
    return {best->tex.texture, int(std::lround(float(best->tex.width) * scale)),
            int(std::lround(float(best->tex.height) * scale))};
}

void TextCache::Trim(long frame, long maxAgeFrames) {
    frame_ = frame;
    if (frame % 60 != 0) return;
    motion_.Forget(frame);
    std::erase_if(entries_, [&](const auto& entry) {
        bool unused = frame - entry.second.lastUsed > maxAgeFrames;
        if (unused) Forget(entry.first, entry.second);
        return unused;
    });
}

void TextCache::Forget(const std::string& key, const Entry& entry) {
    // Held entries point into the map, so the stamp must change whenever an entry goes.
    stamp_ = NextCacheStamp();
    store_.Release(entry.tex.texture);
    auto keys = sizes_.find(entry.family);
    std::erase(keys->second, key);
    if (keys->second.empty()) sizes_.erase(keys);
}

}  // namespace hh
