/*
 * Tests how shapes and sizes become textures in a TextureStore, by reading pixels and by comparing
 * texture ids to see what is shared. Trim tells the cache which frame it is, so tests about
 * resizing, ageing and held entries call it before that frame's lookups. Each test declares the
 * store first, so it outlives the cache built on it.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteCache.h"
#include "engine/render/TextureStore.h"
#include "tests/engine/support/IconInk.h"

namespace hh::test {

namespace {
uint8_t AlphaAt(const TextureData& t, int x, int y) {
    // Alpha is the lowest byte of a packed pixel, and rows are stored one after another. The
    // caller must keep x and y inside the texture.
    return uint8_t(t.pixels[size_t(y * t.width + x)] & 0xFF);
}
}  // namespace

TEST(SpriteCache, HexagonsAreFlatTopWithSmoothEdges) {
    TextureStore store;
    SpriteCache cache(store);
    // A regular flat-top hexagon is about 0.866 times as high as it is wide, hence 87 for a width
    // of 100.
    SpriteTexture s = cache.Get(Sprite::Hexagon(0.12f), 100, 87, 0, 0);
    const TextureData* t = store.Get(s.texture);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->width, 100);
    EXPECT_EQ(AlphaAt(*t, 50, 43), 255);  // centre
    EXPECT_GT(AlphaAt(*t, 50, 2), 200);   // the flat top edge reaches up to the box
    EXPECT_EQ(AlphaAt(*t, 2, 2), 0);      // corners of the box are outside
    EXPECT_GT(AlphaAt(*t, 3, 43), 100);   // the left point reaches the side
    int partial = 0;                      // anti-aliased: some edge pixels are partly covered
    // Row 20 in the left half crosses the slanted side, where partly covered pixels must appear.
    for (int x = 0; x < 50; ++x) partial += AlphaAt(*t, x, 20) > 0 && AlphaAt(*t, x, 20) < 255;
    EXPECT_GE(partial, 1);
}

TEST(SpriteCache, RoundedRectanglesShareOneNineSliceTexturePerRadius) {
    TextureStore store;
    SpriteCache cache(store);
    SpriteTexture a = cache.Get(Sprite::RoundedRect(20), 300, 90, 20, 0);
    // Radius and blur match while the sizes differ. The corners lie in a fixed border and the
    // middle stretches, so one texture serves both.
    SpriteTexture b = cache.Get(Sprite::RoundedRect(20), 600, 96, 20, 0);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_GE(a.border, 20);
    const TextureData* t = store.Get(a.texture);
    EXPECT_EQ(AlphaAt(*t, 0, 0), 0);  // the rounded corner is cut
    EXPECT_EQ(AlphaAt(*t, t->width / 2, t->height / 2), 255);
    SpriteTexture shadow = cache.Get(Sprite::RoundedRect(20), 300, 90, 20, 12);
    EXPECT_NE(shadow.texture, a.texture) << "a blurred shadow is its own texture";
    EXPECT_EQ(cache.Count(), 2);
}

TEST(SpriteCache, IconsDrawSomethingInsideTheirBox) {
    TextureStore store;
    SpriteCache cache(store);
    // The helper wants more than 115 and fewer than 1728 of the 2304 pixels to be over half
    // opaque, which catches both an empty icon and a filled box.
    for (Icon icon : {Icon::Back, Icon::Close, Icon::Check, Icon::Play, Icon::Star, Icon::Gear,
                      Icon::Map, Icon::Cart, Icon::Trophy, Icon::Share, Icon::Globe, Icon::Sound,
                      Icon::Music, Icon::Lock, Icon::User})
        ExpectInkedIcon(cache, store, icon);
}

TEST(SpriteCache, IconsOfTheSameShapeShareATextureAndOtherIconsDoNot) {
    TextureStore store;
    SpriteCache cache(store);
    SpriteTexture back = cache.Get(Sprite::MakeIcon(Icon::Back), 48, 48, 0, 0);
    EXPECT_EQ(cache.Get(Sprite::MakeIcon(Icon::Back), 48, 48, 0, 0).texture, back.texture);
    EXPECT_NE(cache.Get(Sprite::MakeIcon(Icon::Close), 48, 48, 0, 0).texture, back.texture);
}

TEST(SpriteCache, AShapeResizedEveryFrameIsDrawnFromASizeItHasUntilItHoldsStill) {
    TextureStore store;
    SpriteCache cache(store);
    cache.Trim(1);
    SpriteTexture first = cache.Get(Sprite::Hexagon(), 100, 87, 0, 0);
    long frame = 2;
    // No width is asked for in two frames of this loop, so each is served by stretching the 100 px
    // texture.
    for (float w : {104.0f, 109.0f, 115.0f, 122.0f}) {  // growing: one new size a frame
        cache.Trim(frame++);
        EXPECT_EQ(cache.Get(Sprite::Hexagon(), w, w * 0.87f, 0, 0).texture, first.texture) << w;
    }
    SpriteTexture settled;
    for (int i = 0; i < 3; ++i) {  // held still: the size gets its own texture
        cache.Trim(frame++);
        settled = cache.Get(Sprite::Hexagon(), 122, 106, 0, 0);
    }
    EXPECT_NE(settled.texture, first.texture);
    EXPECT_EQ(store.Get(settled.texture)->width, 122);
    EXPECT_EQ(cache.Count(), 2) << "the sizes in between were never rendered";
    // The widths held are now 100 and 122; 300 is more than twice the larger, too far to stretch.
    cache.Trim(frame);
    SpriteTexture far = cache.Get(Sprite::Hexagon(), 300, 261, 0, 0);
    EXPECT_EQ(store.Get(far.texture)->width, 300) << "no size it has is near: rendered";
}

TEST(SpriteCache, SizesAScreenShowsAtOnceAreRenderedAtTheirOwnSize) {
    TextureStore store;
    SpriteCache cache(store);
    for (long frame = 1; frame <= 2; ++frame) {
        cache.Trim(frame);
        // 96 is 1.2 times 80, a closer match than the 122 drawn from 100 in the resize test.
        // Nearness alone must not lead to sharing: both sizes are wanted in the same frame, so
        // neither is a resize of the other.
        for (float w : {80.0f, 96.0f}) {
            SpriteTexture t = cache.Get(Sprite::Circle(), w, w, 0, 0);
            EXPECT_EQ(store.Get(t.texture)->width, int(w)) << "frame " << frame;
        }
    }
    EXPECT_EQ(cache.Count(), 2);
}

TEST(SpriteCache, SpritesNotDrawnForAWhileAreReleased) {
    TextureStore store;
    SpriteCache cache(store);
    cache.Get(Sprite::Circle(), 40, 40, 0, 0);
    cache.Get(Sprite::RoundedRect(8), 0, 0, 8, 0);
    for (long frame = 1; frame <= 420; ++frame) {
        cache.Trim(frame);
        // The circle is asked for from frame 201 on, the rounded rectangle never again. One
        // texture is left at the end whether the circle survived the gap or was rendered anew.
        if (frame > 200) cache.Get(Sprite::Circle(), 40, 40, 0, 0);  // still on screen
    }
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(store.LiveCount(), 1);
}

// A drawer redraws what it holds without a lookup: the entry stays alive while it is
// redrawn, and once the cache releases anything the held entry is refused (never read).
TEST(SpriteCache, AHeldSpriteIsRedrawnWhileItLivesAndRefusedOnceTheCacheReleasesAnything) {
    TextureStore store;
    SpriteCache cache(store);
    HeldEntry held, other;
    cache.Trim(1);
    SpriteTexture drawn = cache.Get(Sprite::Circle(), 40, 40, 0, 0, 0, &held);
    cache.Get(Sprite::Hexagon(), 40, 35, 0, 0, 0, &other);
    SpriteTexture again;
    for (long frame = 2; frame < 360; ++frame) {
        cache.Trim(frame);
        // Redraw counts as a use: the circle is not looked up in this loop, yet it must outlast
        // the age at which the hexagon is released.
        ASSERT_TRUE(cache.Redraw(held, again))
            << "frame " << frame << ": kept alive by its redraws";
        EXPECT_EQ(again.texture, drawn.texture);
    }
    cache.Trim(360);  // releases the hexagon, never drawn since frame 1
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_FALSE(cache.Redraw(held, again))
        << "a release elsewhere in the cache refuses every held entry";
    // The circle itself was never released, only the held entry went stale, so a lookup finds the
    // same texture and fills the entry again.
    EXPECT_EQ(cache.Get(Sprite::Circle(), 40, 40, 0, 0, 0, &held).texture, drawn.texture);
    EXPECT_TRUE(cache.Redraw(held, again)) << "held again from a lookup";
    // Shares the store but not the entries: a held entry is good only for the cache that filled
    // it.
    SpriteCache fresh(store);
    EXPECT_FALSE(fresh.Redraw(held, again)) << "nor does another cache take it";
}

}  // namespace hh::test
