/*
 * Checks how a hive is laid out from its content: which tiles it switches on, how far it is
 * scaled, where it is centred and when it is ready. A tile's name gives its row and then its
 * column, while the children of a row stand in another order, so the tests go through both names
 * and child indices. Tests that play several hives in a row clear the board and step between
 * builds. The last ones build straight on the board, to see a hive that waits and a path that
 * cannot be read.
 */
#include "engine/physics2d/Physics2D.h"
#include "game/state/DeviceFacts.h"
#include "tests/game/support/BoardFixture.h"

namespace hh::test {

namespace {
/// A one-word hive over the first n tiles of a path that snakes down the columns.
HiveContent Snake(int n) {
    // Odd columns run from row 1 to 5 and even ones from 5 to 1, so a turn changes the column but
    // not the row. For i = 4, 5 and 10 the tiles are 5_1, 5_2 and 1_3; n must not pass 25, the end
    // of column 5.
    std::string path, word;
    for (int i = 0; i < n; ++i) {
        int column = 1 + i / 5, step = i % 5;
        int row = column % 2 ? 1 + step : 5 - step;
        path += (i ? "-" : "") + std::to_string(row) + "_" + std::to_string(column);
        word += char('A' + i % 26);
    }
    return MakeHive({{word, path}}, "en");
}
}  // namespace

TEST(HivePatternRules, ScaleByTileCountAndColumnOrder) {
    const std::pair<int, float> scales[] = {{1, 1.3f},   {5, 1.3f},   {6, 1.25f}, {10, 1.25f},
                                            {11, 1.15f}, {15, 1.15f}, {16, 1.0f}, {25, 1.0f}};
    for (auto [count, scale] : scales)
        EXPECT_FLOAT_EQ(HivePattern::ScaleForTileCount(count), scale) << count;
    // Slot 0 is a filler, since columns count from 1. A number past the five columns, such as 7
    // below, comes back as it is.
    const int children[] = {-1, 4, 0, 3, 1, 2};  // column -> child index
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(HivePattern::ChildIndexOfColumn(column), children[column]);
    EXPECT_EQ(HivePattern::ChildIndexOfColumn(7), 7);
}

TEST_F(BoardTest, TilesAreNamedByRowAndColumnOrder) {
    auto hive = board::MakeHive();
    GameObject* row3 = hive->GetChild(2);
    EXPECT_EQ(row3->name, "3");
    EXPECT_EQ(row3->GetChild(4)->GetComponent<Letter>()->GetUniqueName(), "3_1")
        << "column 1 is the fifth child";
    EXPECT_EQ(row3->GetChild(0)->GetComponent<Letter>()->GetUniqueName(), "3_2");
    // Neighbour lists follow the grid: 3_3 has six, a corner three.
    auto* centre = hive->GetChild(2)->GetChild(3)->GetComponent<Letter>();
    EXPECT_EQ(centre->GetUniqueName(), "3_3");
    EXPECT_EQ(centre->neighbors.size(), 6u);
    EXPECT_EQ(hive->GetChild(0)->GetChild(4)->GetComponent<Letter>()->neighbors.size(), 3u);
}

TEST_F(BoardTest, AHiveSwitchesOnItsTilesScalesByCountAndCentresOnTheOrigin) {
    // One count from each scale step: 1.3, 1.25, 1.15 and 1.0.
    for (int n : {5, 6, 11, 16}) {
        board->ClearBoard();
        HivePattern* hive = Play(Snake(n));
        EXPECT_EQ(hive->letterCount, n);
        EXPECT_FLOAT_EQ(hive->transform().localScale().x, HivePattern::ScaleForTileCount(n));
        int active = 0;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                active += hive->gameObject()->GetChild(r)->GetChild(c)->activeSelf();
        EXPECT_EQ(active, n);
        EXPECT_EQ(board->live().letters.size(), size_t(n));
        board->ClearBoard();
        Step();
    }
}

TEST_F(BoardTest, CentringMovesTheTileCentreOntoTheOriginAndTheTopRowShiftsDown) {
    // Two tiles in row 2 of columns 1 and 3: their centre is the hive origin shifted by
    // one column step left; no top row, so no shift.
    HivePattern* hive = Play(MakeHive({{"AB", "2_2-2_3"}}, "en"));
    // The hive is moved by the negative of the tiles' mean position, which brings that mean onto
    // the origin.
    Vec2 before = (board::TilePosition(2, 2) + board::TilePosition(2, 3)) / 2;
    EXPECT_NEAR(hive->transform().position().x, -before.x, 1e-3);
    EXPECT_NEAR(hive->transform().position().y, -before.y, 1e-3);
    board->ClearBoard();
    Step();
    // With a tile in row 1, the hive goes a further screenHeight / 48 (integer) down.
    for (auto [height, shift] : {std::pair{1920, 40}, std::pair{1000, 20}}) {
        // Set before Play, because the hive is placed while it is built. 1920 / 48 is 40, and 1000
        // / 48 is cut from 20.83 to 20.
        DeviceFacts::screenHeight() = height;
        HivePattern* top = Play(MakeHive({{"AB", "1_3-2_3"}}, "en"));
        Vec2 centre = (board::TilePosition(1, 3) + board::TilePosition(2, 3)) / 2;
        EXPECT_NEAR(top->transform().position().y, -centre.y - float(shift), 1e-3) << height;
        board->ClearBoard();
        Step();
    }
}

TEST_F(BoardTest, ReadyTimeFollowsTheLatestAppearanceAndAWaitingHiveSlidesAside) {
    HiveContent content = Snake(4);
    board->BuildLevelHives({content, content});
    HivePattern* waiting = board->live().hivePatterns.back().get();
    float latest = *std::max_element(waiting->animBornTimes.begin(), waiting->animBornTimes.end());
    // The appearance times lie between 0.3 and 0.9, so the hive is ready between 0.8 and 1.4.
    EXPECT_FLOAT_EQ(waiting->readyTime, 0.5f + latest);
    for (float t : waiting->animBornTimes) {
        EXPECT_GE(t, 0.3f);
        EXPECT_LE(t, 0.9f);
    }
    EXPECT_FALSE(waiting->canvasGroup->blocksRaycasts) << "a waiting hive takes no input";
    EXPECT_TRUE(board->live().letters.empty()) << "its tiles are not playable";
    EXPECT_TRUE(board->IsInvoking("HiveReady"));
    float x0 = waiting->transform().position().x;
    Step(120);
    EXPECT_GT(waiting->transform().position().x, x0 + 100) << "slid aside";
    EXPECT_LT(waiting->transform().localScale().x, HivePattern::ScaleForTileCount(4));
    waiting->SetState(true);
    Step(60);
    EXPECT_NEAR(waiting->transform().position().x, x0, 0.5) << "back in play";
    EXPECT_TRUE(waiting->canvasGroup->blocksRaycasts);
}

TEST_F(BoardTest, AMalformedTilePositionEndsTheBuildWithAnErrorNotACrash) {
    HiveContent broken = MakeHive({{"AB", "2_2-2_3"}}, "en");
    // This tile has no underscore. The later 9_3 has the right form but names a row beyond the
    // five, which is why that case asks for out_of_range by type.
    broken.hiveString = "2_2-2x3";
    EXPECT_THROW(board->BuildHive(broken, true, true), std::exception);
    // The first build stopped midway, so what it left is cleared before the next one.
    board->ClearBoard();
    broken.hiveString = "2_2-9_3";
    EXPECT_THROW(board->BuildHive(broken, true, true), std::out_of_range);
}

}  // namespace hh::test
