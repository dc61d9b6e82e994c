#include <gtest/gtest.h>

#include "engine/render/TextureStore.h"

namespace hh::test {

// A backend that keeps its own copy takes the pixels of a made texture; a streamed
// texture's pixels stay, since its next frame is swapped in for them.
TEST(TextureStore, PixelsAreTakenOnceExceptAStreamedTexturesOwn) {
    TextureStore store;
    TextureId made = store.Create(2, 1, {PackRGBA(1, 2, 3, 4), PackRGBA(5, 6, 7, 8)});
    uint32_t version = store.Get(made)->version;
    EXPECT_EQ(store.TakePixels(made),
              (std::vector<uint32_t>{PackRGBA(1, 2, 3, 4), PackRGBA(5, 6, 7, 8)}));
    EXPECT_TRUE(store.Get(made)->pixels.empty());
    EXPECT_EQ(store.Get(made)->width, 2);
    EXPECT_EQ(store.Get(made)->version, version) << "taken is not changed";
    EXPECT_TRUE(store.TakePixels(made).empty());

    TextureId video = store.Create(1, 1, {1});
    std::vector<uint32_t> next{2};
    ASSERT_TRUE(store.Replace(video, next));
    EXPECT_TRUE(store.TakePixels(video).empty());
    EXPECT_EQ(store.Get(video)->pixels, std::vector<uint32_t>{2});

    store.Release(made);
    EXPECT_TRUE(store.TakePixels(made).empty());
    EXPECT_TRUE(store.TakePixels(0).empty());
}

}  // namespace hh::test
