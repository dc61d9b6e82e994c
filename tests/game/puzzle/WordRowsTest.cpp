/*
 * Checks how the cells for the answers are spread over at most three rows above the hive. The
 * number of cells that fit in a row comes from the screen, or is set by hand where a test wants
 * fixed numbers. Words are then put on rows by comparing the summed lengths of two words with that
 * capacity, strictly below it. The helpers make words of given lengths and turn the built rows
 * back into plain numbers for comparison.
 */
#include "game/state/DeviceFacts.h"
#include "tests/game/support/BoardFixture.h"

namespace hh::test {

namespace {
/// Letters per row, with a gap as 0: {{3, 0, 4}, {5}} for two words on row 1 and one on row 2.
std::vector<std::vector<int>> Rows(const Board& b) {
    std::vector<std::vector<int>> rows;
    for (const Ref<GameObject>& r :
         {b.refs.letterHolderSpawnPosRow1, b.refs.letterHolderSpawnPosRow2,
          b.refs.letterHolderSpawnPosRow3}) {
        std::vector<int> row;
        // Counts the cells since the last gap. Three cells, a gap and four cells give 3 and 0 at
        // the gap, and 4 after the loop. Rows without children are left out, so a board with no
        // rows gives an empty list.
        int run = 0;
        for (auto& c : r->children()) {
            if (c->name == "Gap") {
                row.push_back(run);
                row.push_back(0);
                run = 0;
            } else {
                ++run;
            }
        }
        if (run) row.push_back(run);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}
std::vector<WordContent> Words(std::vector<int> lengths) {
    std::vector<WordContent> words;
    int id = 1;
    for (int n : lengths) {
        WordContent w;
        w.id = id++;
        w.answerDecoded = std::string(size_t(n), 'A');
        // The path fills column after column from the top, so the sixth tile is 1_2. These words
        // are never played, so it does not matter that 5_1 and 1_2 are not neighbours.
        for (int i = 0; i < n; ++i)
            w.answer +=
                (i ? "-" : "") + std::to_string(1 + i % 5) + "_" + std::to_string(1 + i / 5);
        words.push_back(w);
    }
    return words;
}
}  // namespace

TEST_F(BoardTest, CellWidthAndCapacityFollowTheCanvasScale) {
    scene.SetScreenSize({1080, 1920});
    Step();
    DeviceFacts::screenWidth() = 1080;
    board->Awake();  // the board reads the screen's width as it wakes
    board->MeasureWordRows();
    // Ten cells of 99 take 990 of the 1080, and an eleventh would need 1089.
    EXPECT_FLOAT_EQ(board->live().letterHolderWidth, 99);
    EXPECT_EQ(board->live().letterHolderXCapability, 10);
}

TEST_F(BoardTest, WordRowsByWordCountWithStrictComparisons) {
    struct Case {
        std::vector<int> lengths;
        std::vector<std::vector<int>> rows;
    };
    // In the row 6, 4, 5, 4 the sums are 10, 9 and 9: the first pair is split and the other two
    // are joined. Row 2 then holds 13 letters, more than the capacity, since no total is taken.
    const Case cases[] = {
        {{5}, {{5}}},
        {{4, 6}, {{4}, {6}}},
        {{5, 4, 6}, {{5, 0, 4}, {6}}},           // 9 < 10: the first two share row 1
        {{6, 5, 5}, {{6}, {5}, {5}}},            // 11 and 10 are not below 10
        {{6, 4, 5}, {{6}, {4, 0, 5}}},           // the last two share row 2
        {{3, 4, 3, 5}, {{3, 0, 4}, {3, 0, 5}}},  // four words on two rows
        {{3, 4, 6, 5}, {{3, 0, 4}, {6}, {5}}},
        {{6, 4, 5, 4}, {{6}, {4, 0, 5, 0, 4}}},  // each comparison looks at two words only
        {{6, 5, 5, 3}, {{6}}},                   // neither pair fits: no further rows
        {{2, 2, 2, 2, 2}, {}},                   // five words: no rows
    };
    for (const Case& c : cases) {
        // The cells of the case before must be gone before the next rows are built, or Rows would
        // count them as well.
        for (auto* row : {board->refs.letterHolderSpawnPosRow1.get(),
                          board->refs.letterHolderSpawnPosRow2.get(),
                          board->refs.letterHolderSpawnPosRow3.get()})
            for (auto& child : row->children()) Destroy(child.get());
        board->ClearBoard();
        Step();
        // A width of 66 and ten cells to a row, whatever the screen of the test is.
        board->SetRowCapacity(66, 10);
        board->BuildWordRows(Words(c.lengths));
        EXPECT_EQ(Rows(*board), c.rows) << "words of " << ::testing::PrintToString(c.lengths);
    }
}

TEST_F(BoardTest, CellsKnowTheirWordLetterAndTileAndRowsLayOutSideBySide) {
    HiveContent hive = MakeHive({{"ŞEKER", "2_1-3_1-4_1-4_2-3_2"}}, "tr");
    board->SetRowCapacity(66, 10);
    board->BuildWordRows(hive.words);
    ASSERT_EQ(board->live().wordHolderLetterHolders.size(), 5u)
        << "Turkish letters count once each";
    EXPECT_EQ(board->live().wordHolderLetterHolders[0]->letter, "Ş");
    EXPECT_EQ(board->live().wordHolderLetterHolders[4]->sequence, "3_2");
    EXPECT_EQ(board->live().firstLetterHolders.size(), 1u);
    // The positions are read after a frame, once the rows have been laid out. With five cells of
    // 66 the third is at 0 and the first at -132.
    Step();
    float x0 = board->live().wordHolderLetterHolders[0]->transform().position().x;
    float x1 = board->live().wordHolderLetterHolders[1]->transform().position().x;
    EXPECT_FLOAT_EQ(x1 - x0, 66);
    EXPECT_FLOAT_EQ(board->live().wordHolderLetterHolders[2]->transform().position().x, 0)
        << "the row is centred";
}

}  // namespace hh::test
