/*
 * Checks the flight of found letters from the board into the cells of their word, and how their
 * landings are counted until the hive is solved. The fixture plays a hive of two words, FIG and
 * PEAR, and the tests send words off, step frames and then read tile positions, flags and the
 * readyLetters counter. That counter is what ends a hive, so several tests check that a landing is
 * reported once and only once.
 */
#include "tests/game/support/BoardFixture.h"

namespace hh::test {

class FlightTest : public BoardTest {
protected:
    FlightTest() {
        hive = Play(MakeHive({{"FIG", "2_2-3_2-4_2"}, {"PEAR", "4_3-3_3-2_3-2_4"}}, "en"));
        fig = board->live().words[0];
        pear = board->live().words[1];
    }
    /// Steps until every tile of the word has landed (or a time limit).
    void Land(int maxFrames = 240) {
        // Runs the full number of frames even when the tiles have landed sooner, so a report that
        // comes too often shows up as well.
        for (int i = 0; i < maxFrames; ++i) Step();
    }
    HivePattern* hive;
    WordContent fig, pear;
};

TEST_F(FlightTest, FoundLettersFlyIntoTheirCellsOneAfterAnotherAndShrink) {
    board->SendWordToCells(fig);
    Letter* f = Tile("2_2");
    Letter* i = Tile("3_2");
    EXPECT_TRUE(f->isFlying());
    EXPECT_FALSE(i->isFlying()) << "the next letter starts when the first is half way";
    Land();
    for (const char* name : {"2_2", "3_2", "4_2"}) {
        Letter* tile = Tile(name);
        EXPECT_TRUE(tile->isNotified) << name;
        Transform* cell = board->CellOf(fig, name);
        ASSERT_NE(cell, nullptr);
        // A tile rests 2.5 above its cell's position, and the check allows 2 units of distance
        // from there.
        Vec3 target = cell->position() + Vec3{0, 2.5f, 0};
        EXPECT_LE(Vec3::Distance(tile->transform().position(), target), 2.0f) << name;
        EXPECT_NEAR(tile->transform().localScale().x, tile->scaleDown, 0.05f)
            << "landed tiles shrink";
    }
    EXPECT_EQ(board->live().readyLetters, 3) << "each tile reports its landing exactly once";
    // More frames after the landing: a tile that kept reporting would push the count past 3.
    Land(60);
    EXPECT_EQ(board->live().readyLetters, 3);
    EXPECT_EQ(rules->solvedRepeats, 0);
}

TEST_F(FlightTest, TheLastLandingOfAHiveEndsIt) {
    board->SendWordToCells(fig);
    board->SendWordToCells(pear);
    // The seventh landing, three from FIG and four from PEAR, completes the hive.
    Land(400);
    EXPECT_EQ(rules->solvedRepeats, 1);
    EXPECT_EQ(board->live().readyLetters, 0) << "back to zero for the next hive";
}

TEST_F(FlightTest, AFlyingTileIgnoresASecondFoundAndAFoundTileIgnoresSelection) {
    board->SendWordToCells(fig);
    Letter* f = Tile("2_2");
    Step(3);
    f->Found(board->CellOf(pear, "4_3"), 0, pear);  // would aim elsewhere
    Land();
    Transform* own = board->CellOf(fig, "2_2");
    EXPECT_LE(Vec3::Distance(f->transform().position(), own->position() + Vec3{0, 2.5f, 0}), 2.0f);
    // Asking for the opposite of the present state makes sure that an accepted change would be
    // seen.
    bool wasSelected = f->selected;
    f->SetSelected(!wasSelected);
    EXPECT_EQ(f->selected, wasSelected);
}

TEST_F(FlightTest, ATileFoundWhileItAppearsStopsPoppingAndFliesAtFullScale) {
    Letter* p = Tile("4_3");
    p->AnimBorn();
    Step(2);
    // Without a running animation the check after Found would prove nothing.
    ASSERT_TRUE(p->anim->isPlaying());
    p->Found(board->CellOf(pear, "4_3"), 0, pear);
    EXPECT_FALSE(p->anim->isPlaying());
    // The scale jumps to 1 at once and is not left wherever the animation had brought it.
    EXPECT_FLOAT_EQ(p->transform().localScale().x, 1.0f);
    EXPECT_TRUE(p->isFlying());
}

TEST_F(FlightTest, WordFoundAllFinalCountsTheHiveSolvedOneLandingEarly) {
    board->FindEveryWord();
    EXPECT_TRUE(board->live().isWaitingActive);
    // The count starts at 1 before anything has landed, so the sixth of the seven landings already
    // solves the hive. The seventh must not solve it a second time.
    EXPECT_EQ(board->live().readyLetters, 1);
    Land(400);
    EXPECT_EQ(rules->solvedRepeats, 1);
}

TEST_F(FlightTest, AFlyingLetterLeavesTheTouchToTheTileUnderIt) {
    Letter* f = Tile("2_2");
    ASSERT_TRUE(f->letterImage->raycastTarget);
    board->SendWordToCells(fig);
    EXPECT_TRUE(f->isFlying());
    EXPECT_FALSE(f->letterImage->raycastTarget)
        << "a finger on a tile under it must reach that tile";
    EXPECT_TRUE(Tile("4_3")->letterImage->raycastTarget) << "the tiles still in play keep theirs";
}

TEST_F(FlightTest, ALetterThatLandsInTheFrameItPassesHalfWayStillSendsTheNextOne) {
    // The first letter already sits on its cell: its flight ends in its first frame.
    Letter* f = Tile("2_2");
    Transform* cell = board->CellOf(fig, "2_2");
    f->transform().setPosition(cell->position() + Vec3{0, 2.5f, 0});
    board->SendWordToCells(fig);
    Step(2);
    EXPECT_TRUE(f->isNotified) << "landed";
    // Two frames may be enough for the second letter to land as well, so either state shows that
    // it was sent.
    EXPECT_TRUE(Tile("3_2")->isFlying() || Tile("3_2")->isNotified) << "the next letter has left";
    Land();
    for (const char* name : {"2_2", "3_2", "4_2"}) EXPECT_TRUE(Tile(name)->isNotified) << name;
    EXPECT_EQ(board->live().readyLetters, 3);
}

}  // namespace hh::test
