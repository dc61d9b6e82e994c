/*
 * Tests that a text line whose pixel size changes every frame is drawn by stretching a texture the
 * cache has, and gets its own once the size holds still. Trim comes before each frame's lookup,
 * since the cache judges stillness by frames.
 */
#include <gtest/gtest.h>

#include "engine/render/TextCache.h"
#include "engine/render/TextureStore.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

TEST(TextCache, ALineResizedEveryFrameCoversItsSizeFromASizeItHasUntilItHoldsStill) {
    TextureStore store;
    TextCache cache(store);
    FakeFonts fonts;  // "AB" at n pixels is n wide and 1.2 n high
    cache.Trim(1);
    TextLineTexture first = cache.Get(fonts, FontWeight::Bold, 40, "AB");
    long frame = 2;
    for (int px : {44, 48, 52}) {
        cache.Trim(frame++);
        TextLineTexture t = cache.Get(fonts, FontWeight::Bold, px, "AB");
        EXPECT_EQ(t.texture, first.texture) << px;
        EXPECT_EQ(t.width, px) << "drawn stretched to the size asked for";
        // The 40 px line is 48 high, so 44 gives 52.8, rounded to 53.
        EXPECT_EQ(t.height, int(std::lround(48 * px / 40.0))) << px;
    }
    TextLineTexture settled;
    for (int i = 0; i < 3; ++i) {
        cache.Trim(frame++);
        settled = cache.Get(fonts, FontWeight::Bold, 52, "AB");
    }
    EXPECT_NE(settled.texture, first.texture);
    EXPECT_EQ(store.Get(settled.texture)->width, 52);
    EXPECT_EQ(cache.Count(), 2);
    cache.Trim(frame);
    // Same font and size but other text, so stretching must not apply.
    EXPECT_NE(cache.Get(fonts, FontWeight::Bold, 52, "AC").texture, settled.texture)
        << "another line is its own";
}

}  // namespace hh::test
