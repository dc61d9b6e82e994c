/*
 * Draws nine game icons through one sprite cache and store; the closing count of nine shows that
 * no two of them share a cache entry.
 */
#include <gtest/gtest.h>

#include "game/ui/GameIcons.h"
#include "tests/engine/support/IconInk.h"

namespace hh::test {

TEST(GameIcons, EachDrawsSomethingInsideItsBoxAndHasATextureOfItsOwn) {
    TextureStore store;
    SpriteCache cache(store);
    for (Icon icon :
         {GameIcons::Diamond, GameIcons::Hint, GameIcons::Pass, GameIcons::Wheel, GameIcons::Plus,
          GameIcons::Minus, GameIcons::Chart, GameIcons::Warning, GameIcons::Info})
        ExpectInkedIcon(cache, store, icon);
    EXPECT_EQ(cache.Count(), 9);
}

}  // namespace hh::test
