/*
 * Feeds cell names to the board one at a time through LetterInput() and checks the path, the word
 * and sequence built from it, the checks the board asks for and the arrows on the tiles. The
 * constructor plays a hive of two three-letter words, so six cells cover the whole board. The
 * Turkish test clears that hive away and plays its own.
 */
#include "BoardFixture.h"

namespace hh::test {

class SelectionTest : public BoardTest {
protected:
    SelectionTest() {
        // CAT down column 1, DOG up column 2: 3_1 and 3_2 touch, 1_1 and 3_2 do not.
        Play(MakeHive({{"CAT", "1_1-2_1-3_1"}, {"DOG", "3_2-2_2-1_2"}}, "en"));  // with its word rows
    }
    // Names are row then column: "2_1" is row 2 of column 1.
    void Enter(const char* name) { board->LetterInput(name); }
};

// Entering a tile that is already in the path has two outcomes: an earlier one stays and
// everything after it goes, while the last one is itself removed.
TEST_F(SelectionTest, NewTilesJoinOnlyNextToTheLastAndGoingBackTrims) {
    Enter("1_1");
    Enter("2_1");
    Enter("3_1");
    EXPECT_EQ(Selection(), "1_1-2_1-3_1");
    EXPECT_EQ(board->enteredWord, "CAT");
    EXPECT_EQ(board->enteredSequence, "1_1-2_1-3_1");
    Enter("2_1");  // back onto B of A-B-C leaves A-B
    EXPECT_EQ(Selection(), "1_1-2_1");
    Enter("3_1");
    Enter("1_1");  // back onto A leaves A
    EXPECT_EQ(Selection(), "1_1");
    EXPECT_EQ(board->enteredWord, "C");
    Enter("2_1");
    Enter("3_1");
    Enter("3_1");  // the last one again: removed
    EXPECT_EQ(Selection(), "1_1-2_1");
}

TEST_F(SelectionTest, ATileAwayFromTheLastChangesNothing) {
    Enter("1_1");
    Enter("3_2");  // not a neighbour of 1_1
    EXPECT_EQ(Selection(), "1_1");
    // The refused tile must not become the last one: 1_2 is accepted because it touches 1_1.
    Enter("1_2");  // a neighbour
    EXPECT_EQ(Selection(), "1_1-1_2");
}

TEST_F(SelectionTest, DeselectingTheOnlyTileEmptiesTheEntry) {
    Enter("2_2");
    Enter("2_2");
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(board->enteredWord, "");
    EXPECT_EQ(board->enteredSequence, "");
}

TEST_F(SelectionTest, AFinalCheckComesWhenTheSelectionCoversEveryUnfilledCell) {
    Enter("1_1");
    Enter("2_1");
    Enter("3_1");
    EXPECT_TRUE(board->checks.empty()) << "three of six cells: no check";
    Enter("3_2");
    Enter("2_2");
    Enter("1_2");
    // Nothing is recorded at three, four or five tiles; the sixth covers the board and adds the
    // single entry.
    ASSERT_EQ(board->checks.size(), 1u);
    EXPECT_EQ(board->checks[0], std::make_pair(false, true));
    board->autoSelectWordInEnteredSequence = true;
    // The first call removes the last tile, leaving five, and the second puts it back. The board
    // is full again, yet the newest entry is now the auto select kind.
    Enter("1_2");
    Enter("1_2");
    EXPECT_EQ(board->checks.back(), std::make_pair(true, false)) << "with auto select, every step checks";
}

TEST_F(SelectionTest, SelectedTilesShowArrowsAlongThePath) {
    Enter("1_1");
    EXPECT_FALSE(Tile("1_1")->arrow->activeSelf()) << "the first tile has no arrow";
    Enter("2_1");
    Letter* second = Tile("2_1");
    ASSERT_TRUE(second->arrow->activeSelf());
    // The expected angle is read from the tile's own direction marker instead of being written
    // here as a number.
    GameObject* down = second->gameObject()->GetChild(2)->GetChild(1);  // code 1: down
    EXPECT_EQ(second->arrow->transform().localRotation(), down->transform().localRotation());
    Enter("2_1");
    EXPECT_FALSE(second->arrow->activeSelf());
}

TEST_F(SelectionTest, TheBoardIgnoresThePlayerWhileWaiting) {
    board->isWaitingActive = true;
    Enter("1_1");
    EXPECT_EQ(Selection(), "");
    board->isWaitingActive = false;
    Enter("1_1");
    board->isWaitingActive = true;
    // Run once while waiting and once after, so the same call is seen both to hold back and to
    // clear.
    board->WordCheckWrong();
    EXPECT_EQ(Selection(), "1_1") << "clearing waits too";
    board->isWaitingActive = false;
    board->WordCheckWrong();
    EXPECT_EQ(Selection(), "");
    EXPECT_FALSE(Tile("1_1")->selected);
}

TEST_F(SelectionTest, TurkishLettersAreOneLetterEach) {
    // Takes the fixture's hive apart before the new one uses names such as 1_1 again. The objects
    // are destroyed through the containers first, the containers are emptied next, and the step
    // lets the destruction finish.
    for (auto& [n, t] : board->letters) Destroy(t->gameObject());
    board->hivePatterns.back()->DestroyHive();
    board->hivePatterns.clear();
    board->letters.clear();
    Step();
    Global::tempClientLanguage = "tr";
    Play(MakeHive({{"ŞİİR", "1_1-2_1-3_1-4_1"}}, "tr"));
    EXPECT_EQ(Tile("1_1")->letter, "Ş");
    Enter("1_1");
    Enter("2_1");
    Enter("3_1");
    // Ş and İ take two bytes each in UTF-8, so this word has six bytes. Taking off one letter must
    // remove two of them, not one.
    EXPECT_EQ(board->enteredWord, "Şİİ");
    Enter("3_1");
    EXPECT_EQ(board->enteredWord, "Şİ") << "removing a tile removes one whole letter";
}

}  // namespace hh::test
