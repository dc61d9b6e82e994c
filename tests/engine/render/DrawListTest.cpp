#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace hh::test {

TEST(DrawList, AQuadIsLeftOutOnlyWhenNoCornerShows) {
    struct Case {
        float alphas[4];
        int quads;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},
        {{0.001f, 0, 0, 0}, 0},  // below what one byte of alpha shows
        {{0, 0, 0.01f, 0}, 1},   // one corner shows: the fade across the quad does
        {{1, 1, 1, 1}, 1},
    };
    const Vec2 corners[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const Case& c : cases) {
        DrawList list;
        Color colors[4];
        for (int i = 0; i < 4; ++i) colors[i] = {1, 1, 1, c.alphas[i]};
        list.AddQuad(0, corners, uvs, colors, nullptr);
        EXPECT_EQ(list.QuadCount(), c.quads) << c.alphas[0] << " " << c.alphas[2];
        EXPECT_EQ(list.commands.size(), size_t(c.quads));
    }
}

}  // namespace hh::test
