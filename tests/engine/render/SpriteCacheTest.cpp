#include <gtest/gtest.h>

#include "engine/render/SpriteCache.h"
#include "engine/render/TextureStore.h"

namespace hh::test {

namespace {
uint8_t AlphaAt(const TextureData& t, int x, int y) { return uint8_t(t.pixels[size_t(y * t.width + x)] & 0xFF); }
}  // namespace

TEST(SpriteCache, HexagonsAreFlatTopWithSmoothEdges) {
    TextureStore store;
    SpriteCache cache(store);
    SpriteTexture s = cache.Get(Sprite::Hexagon(0.12f), 100, 87, 0, 0);
    const TextureData* t = store.Get(s.texture);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->width, 100);
    EXPECT_EQ(AlphaAt(*t, 50, 43), 255);   // centre
    EXPECT_GT(AlphaAt(*t, 50, 2), 200);    // the flat top edge reaches up to the box
    EXPECT_EQ(AlphaAt(*t, 2, 2), 0);       // corners of the box are outside
    EXPECT_GT(AlphaAt(*t, 3, 43), 100);    // the left point reaches the side
    int partial = 0;                       // anti-aliased: some edge pixels are partly covered
    for (int x = 0; x < 50; ++x) partial += AlphaAt(*t, x, 20) > 0 && AlphaAt(*t, x, 20) < 255;
    EXPECT_GE(partial, 1);
}

TEST(SpriteCache, RoundedRectanglesShareOneNineSliceTexturePerRadius) {
    TextureStore store;
    SpriteCache cache(store);
    SpriteTexture a = cache.Get(Sprite::RoundedRect(20), 300, 90, 20, 0);
    SpriteTexture b = cache.Get(Sprite::RoundedRect(20), 600, 96, 20, 0);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_GE(a.border, 20);
    const TextureData* t = store.Get(a.texture);
    EXPECT_EQ(AlphaAt(*t, 0, 0), 0);                        // the rounded corner is cut
    EXPECT_EQ(AlphaAt(*t, t->width / 2, t->height / 2), 255);
    SpriteTexture shadow = cache.Get(Sprite::RoundedRect(20), 300, 90, 20, 12);
    EXPECT_NE(shadow.texture, a.texture) << "a blurred shadow is its own texture";
    EXPECT_EQ(cache.Count(), 2);
}

TEST(SpriteCache, IconsDrawSomethingInsideTheirBox) {
    TextureStore store;
    SpriteCache cache(store);
    for (Icon icon : {Icon::Back, Icon::Close, Icon::Check, Icon::Play, Icon::Star, Icon::Gear, Icon::Diamond,
                      Icon::Map, Icon::Cart, Icon::Trophy, Icon::Share, Icon::Globe, Icon::Sound, Icon::Music,
                      Icon::Hint, Icon::Pass, Icon::Wheel, Icon::Lock}) {
        SpriteTexture s = cache.Get(Sprite::MakeIcon(icon), 48, 48, 0, 0);
        const TextureData* t = store.Get(s.texture);
        ASSERT_NE(t, nullptr);
        int inked = 0;
        for (uint32_t p : t->pixels) inked += (p & 0xFF) > 128;
        EXPECT_GT(inked, 48 * 48 / 20) << "icon " << int(icon);
        EXPECT_LT(inked, 48 * 48 * 3 / 4) << "icon " << int(icon);
    }
}

}  // namespace hh::test
