#pragma once
// Checks that an icon drawn at 48 x 48 inks a sensible share of its box: something,
// and not the whole square.
#include <gtest/gtest.h>

#include "engine/render/SpriteCache.h"
#include "engine/render/TextureStore.h"

namespace hh::test {

inline void ExpectInkedIcon(SpriteCache& cache, TextureStore& store, Icon icon) {
    SpriteTexture s = cache.Get(Sprite::MakeIcon(icon), 48, 48, 0, 0);
    const TextureData* t = store.Get(s.texture);
    ASSERT_NE(t, nullptr) << icon.name;
    int inked = 0;
    for (uint32_t p : t->pixels) inked += (p & 0xFF) > 128;
    EXPECT_GT(inked, 48 * 48 / 20) << "icon " << icon.name;
    EXPECT_LT(inked, 48 * 48 * 3 / 4) << "icon " << icon.name;
}

}  // namespace hh::test
