/*
 * Plays the board on the career content from the source tree, without a window, by sending pointer
 * events at the places where the tiles really are. `BoardRun` sets the language and the random
 * seed, builds the screen and turns tile names into finger movements; the tests then read the live
 * board and the cells or tiles themselves. They cover selecting and solving words, the look of
 * filled cells, the placing of waiting hives at several screen sizes, a resize during a drag and
 * the error screen. Tiles fly and hives slide over many frames, so the tests run frames between an
 * action and the check of where things came to rest.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "game/content/CareerLoader.h"
#include "game/content/ContentChecks.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/puzzle/PreviewScreen.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "scene/HighContrastTheme.h"
#include "scene/puzzle/BoardScreen.h"
#include "tests/support/HeadlessFixture.h"

namespace hh::test {

namespace {

/// The board screen on the shipped content, in the real headless backend.
struct BoardRun {
    // Order matters: the language and the seed are set before the screen is built, so the build
    // uses the wanted language and repeats the same random choices on each run. The content is
    // moved into the screen, which is why a test that wants to search the levels loads its own
    // copy.
    explicit BoardRun(int w, int h, int level, const char* lang = "en") : headless(w, h) {
        Language::SwitchLanguage(lang);
        Random::InitState(3);
        std::string error;
        auto content = CareerLoader::LoadFile(
            std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
        EXPECT_TRUE(content) << error;
        BoardScreen::Build(*headless.scene, std::move(*content), level);
        board = headless.scene->Find("Board")->GetComponent<PreviewScreen>();
    }
    void Frames(int n) { headless.Run(n); }
    // One event per frame, so the board has reacted to a position before the next one is worked
    // out.
    void Send(InputEvent::Type type, Vec2 p) {
        headless.scene->PushInput({type, 0, p});
        headless.Run(1);
    }
    /// Drags a finger along the tiles' centres, a few pixels per frame, like a player.
    void Drag(const std::vector<std::string>& names) {
        // Needs at least one name; with exactly one, it is a press and a release on the same tile.
        // Each leg between two centres takes eight moves, and its target is read when the leg
        // begins, so a tile that has moved meanwhile is still met.
        Vec2 at = Centre(names[0]);
        Send(InputEvent::Type::PointerDown, at);
        for (size_t i = 1; i < names.size(); ++i) {
            Vec2 to = Centre(names[i]);
            for (int s = 1; s <= 8; ++s)
                Send(InputEvent::Type::PointerMove, at + (to - at) * (float(s) / 8));
            at = to;
        }
        Send(InputEvent::Type::PointerUp, at);
    }
    Vec2 Centre(const std::string& name) {
        // Looks among the tiles of the hive in play, and `at` throws for any other name. The
        // tile's world x and y serve directly as the pointer's position.
        return board->board->live().letters.at(name)->transform().position().xy();
    }
    void Shot(const char* name) {
        // Pictures are written only when the variable names a directory. The checks do not depend
        // on them.
        if (const char* dir = std::getenv("HEXHUNT_SHOTS"))
            headless.platform->SaveScreenshot(*headless.scene,
                                              std::string(dir) + "/" + name + ".png");
    }
    Headless headless;
    // Points into the scene that `headless` holds, so it is valid only as long as this object
    // lives.
    PreviewScreen* board;
};

// The upright box around the tile, taken from all four corners so that it also holds when the tile
// is turned. A square of side 2 turned by 45 degrees about the origin gives about {-1.41, -1.41,
// 2.83, 2.83}. The box is never smaller than the tile, so checks with it are on the strict side.
Rect TileRect(const Letter& tile) {
    Vec2 c[4];
    tile.transform().GetWorldCorners(c);
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Boxes that merely share an edge do not overlap: with one ending at x = 10 and the other
// beginning there, 10 < 10 is false.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// Every tile lies on the screen, and no tile of a waiting hive touches a tile of the hive in play.
void ExpectWaitingHivesClear(const Board& board, Vec2 screen, const std::string& where) {
    // The origin is the middle of the screen, so 540 by 960 becomes {-270, -480, 540, 960}.
    Rect onScreen{-screen.x / 2, -screen.y / 2, screen.x, screen.y};
    // The last hive in the list is the one in play, and the list must not be empty here.
    const HivePattern* inPlay = board.live().hivePatterns.back().get();
    for (const auto& hiveRef : board.live().hivePatterns) {
        const HivePattern* hive = hiveRef.get();
        for (const auto& tile : hive->letters) {
            Rect r = TileRect(*tile);
            EXPECT_TRUE(r.x >= onScreen.x && r.y >= onScreen.y &&
                        r.x + r.width <= onScreen.x + onScreen.width &&
                        r.y + r.height <= onScreen.y + onScreen.height)
                << tile->GetUniqueName() << " off the screen, " << where;
            // The hive in play is held to the screen's bounds only; compared with itself, each
            // tile would overlap its own box.
            if (hive == inPlay) continue;
            for (const auto& playing : inPlay->letters)
                EXPECT_FALSE(Overlap(r, TileRect(*playing)))
                    << "waiting " << tile->GetUniqueName() << " covers " << playing->GetUniqueName()
                    << ", " << where;
        }
    }
}

}  // namespace

TEST(BoardScreen, DraggingAlongAWordSelectsItAndItsLettersLandInTheirCells) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        BoardRun run(w, h, 0);  // level 1: one hive of two short words
        run.Frames(100);        // tiles appear, input opens
        ASSERT_FALSE(run.board->board->live().isWaitingActive);
        std::string size = std::to_string(w);
        run.Shot(("board_ready_" + size).c_str());
        // Copied, because the word leaves the live list once it is found and its tiles and letters
        // are still needed afterwards.
        const WordContent first = run.board->board->live().words[0];
        std::vector<std::string> path = SplitNames(first.answer);
        std::vector<std::string> letters = ContentChecks::LettersOf(first.answerDecoded);
        // Half way: the first two tiles are selected, with the word showing.
        Vec2 a = run.Centre(path[0]), b = run.Centre(path[1]);
        run.Send(InputEvent::Type::PointerDown, a);
        for (int s = 1; s <= 8; ++s)
            run.Send(InputEvent::Type::PointerMove, a + (b - a) * (float(s) / 8));
        // Two of the word's tiles have been touched, so exactly its first two letters are shown.
        EXPECT_EQ(run.board->board->live().enteredWord, letters[0] + letters[1]);
        run.Shot(("board_dragging_" + size).c_str());
        run.Send(InputEvent::Type::PointerUp,
                 b);  // dropped on a tile: a final check clears a wrong word
        EXPECT_EQ(run.board->board->live().enteredWord, "");
        run.Send(InputEvent::Type::PointerDown, a);  // a tap only checks tentatively and keeps it
        run.Send(InputEvent::Type::PointerUp, a);
        // A release right after a press keeps the letter, unlike the release after a drag above,
        // so it takes the click on the background to empty the selection before the full word is
        // drawn.
        EXPECT_EQ(run.board->board->live().enteredWord, letters[0]);
        run.board->OnMouseBackgroundClicked();  // the background takes a final check
        EXPECT_EQ(run.board->board->live().enteredWord, "");

        run.Drag(path);
        // The word counts as soon as the finger lifts, before its letters have flown to their
        // cells.
        EXPECT_EQ(run.board->wordsFound, 1) << "at " << size;
        run.Frames(20);
        run.Shot(("board_flying_" + size).c_str());
        run.Frames(100);
        for (const std::string& name : path) {
            Letter* tile = run.board->board->live().letters.at(name).get();
            EXPECT_TRUE(tile->isNotified) << name << " at " << size;
        }
        int filled = 0;
        LetterHolder* found = nullptr;
        LetterHolder* empty = nullptr;
        for (auto& holder : run.board->board->live().wordHolderLetterHolders) {
            // Adds 1 per found cell. The conditional below picks which of the two pointers to set,
            // so afterwards each refers to the last cell of its kind; both are needed for the
            // comparison further down.
            filled += holder->isFoundedWithoutHint;
            (holder->isFoundedWithoutHint ? found : empty) = holder.get();
            if (holder->isFoundedWithoutHint) {
                EXPECT_EQ(holder->text->text(), holder->letter)
                    << "a found cell shows its letter at " << size;
            }
        }
        // Exactly the cells of the first word are filled; those of the second word stay empty.
        EXPECT_EQ(filled, int(letters.size()));
        for (const std::string& name : path)
            EXPECT_FALSE(run.board->board->live().letters.at(name)->gameObject()->activeSelf())
                << "a landed tile gives way to its cell";
        // A hinted cell looks like a found one: the same face, letter size and colour.
        ASSERT_TRUE(found && empty);
        // Fills a cell that no word has reached, so that its look can be compared with one filled
        // by play.
        empty->Found(true);
        run.Frames(1);
        EXPECT_EQ(empty->text->text(), empty->letter);
        EXPECT_EQ(empty->face->sprite, found->face->sprite);
        EXPECT_EQ(empty->text->shownFontSize(), found->text->shownFontSize());
        EXPECT_EQ(empty->text->color, found->text->color);
        // Two faces could also be equal by both staying plain, which this rules out.
        EXPECT_NE(found->face->sprite, Sprite::RoundedRect(0)) << "filled";
        run.Shot(("board_landed_" + size).c_str());

        // The first word has left the list, so index 0 is now the second one.
        run.Drag(SplitNames(run.board->board->live().words[0].answer));  // the last word
        run.Frames(200);  // lands, then the next level opens
        EXPECT_EQ(run.board->levelIndex(), 1) << "the solved level hands over to the next";
    }
}

TEST(BoardScreen, AFilledCellsLetterStaysInsideItsRingInHighContrastAtTheLargestTextSize) {
    // Lives outside the loop because the theme is handed over by address; it must exist until
    // `Eyesight::Reset` lets go of it.
    HighContrastTheme contrast;
    for (const char* lang : {"en", "tr"}) {
        SCOPED_TRACE(lang);
        BoardRun run(540, 960, 0, lang);
        Eyesight::SetTheme(&contrast);
        Eyesight::SetTextScale(1.5f);
        run.Frames(100);
        LetterHolder* cell = run.board->board->live().wordHolderLetterHolders.front().get();
        cell->Found(true);
        FontRasterizer* fonts = run.headless.scene->fonts();
        const Sprite& ring = cell->face->sprite;
        Rect face = cell->face->transform().rect();
        float edge = contrast.EdgeWidth(ring.outline, ring.outlineWidth);
        // The ring takes its width from both sides: a face 100 wide with an edge of 6 leaves 88
        // for the letter. The edge comes from the theme, as high contrast may draw it wider than
        // the sprite's own outline.
        Vec2 inside{face.width - 2 * edge, face.height - 2 * edge};
        // Wide letters test the width, and those with marks above or below test the height.
        for (const char* letter : {"W", "M", "Ğ", "Ş", "Ö", "İ"}) {
            cell->SetText(letter);
            run.Frames(1);
            // Read anew for each letter, after a frame with the new text, since the size shown may
            // differ from letter to letter.
            int size = cell->text->shownFontSize();
            EXPECT_LE(float(size), inside.y) << letter << ": the letter's height within the ring";
            EXPECT_LE(fonts->Measure(cell->text->weight, size, letter), inside.x)
                << letter << ": its width within the ring";
        }
        // The theme and the text scale are shared settings, so without this they would carry over
        // into the next language and into other tests.
        Eyesight::Reset();
    }
}

TEST(BoardScreen, ATwoHiveLevelShowsTheWaitingHiveGreyedAndBesideTheHiveInPlay) {
    std::string error;
    auto content = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
    ASSERT_TRUE(content) << error;
    int index = 0;
    // The bound is tested first, so the search never reads past the end; with no match the index
    // equals the number of levels and the ASSERT below reports it. The index belongs to the
    // Turkish list, hence "tr" for the run.
    while (index < int(content->careerTR.levels.size()) &&
           content->careerTR.levels[size_t(index)].hives.size() != 2)
        ++index;
    ASSERT_LT(index, int(content->careerTR.levels.size())) << "a level with two hives";
    BoardRun run(540, 960, index, "tr");
    run.Frames(240);
    ASSERT_EQ(run.board->board->live().hivePatterns.size(), 2u);
    HivePattern* waiting = run.board->board->live().hivePatterns.front().get();
    HivePattern* playing = run.board->board->live().hivePatterns.back().get();
    ExpectWaitingHivesClear(*run.board->board, {540, 960}, "two hives");
    // Siblings are drawn in order, so index 0 puts the waiting hive beneath the others.
    EXPECT_EQ(waiting->gameObject()->GetSiblingIndex(), 0) << "drawn behind";
    Letter* tile = waiting->letters[0].get();
    auto* bg = tile->letterImage.get();
    EXPECT_LT(bg->color.r, 0.9f) << "greyed";
    // The live letters are as many as the tiles of the hive in play, so the waiting hive's tiles
    // are not counted among them.
    EXPECT_EQ(run.board->board->live().letters.size(), playing->letters.size());
    run.Shot("board_two_hives_540");
}

TEST(BoardScreen, WaitingHivesNeverCoverTheHiveInPlayAndStayOnScreen) {
    // The first level of the shipped content with three hives.
    std::string error;
    auto content = CareerLoader::LoadFile(
        std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
    ASSERT_TRUE(content) << error;
    const auto& levels = content->careerEN.levels;
    auto three = std::find_if(levels.begin(), levels.end(),
                              [](const LevelContent& l) { return l.hives.size() == 3; });
    ASSERT_NE(three, levels.end());
    const int threeHives = int(three - levels.begin());
    // Upright and wide screens, since the space beside the hive in play differs most between them.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340},
                        std::pair{1200, 700}, std::pair{1920, 1080}}) {
        BoardRun run(w, h, threeHives);
        run.Frames(240);
        ASSERT_EQ(run.board->board->live().hivePatterns.size(), 3u);
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        // Rounds 0, 1 and 2 begin with 3, 2 and 1 hives left. The layout is checked anew each
        // time, because the remaining hives move when one is solved.
        for (int hive = 0; hive < 3; ++hive) {
            ASSERT_EQ(run.board->board->live().hivePatterns.size(), size_t(3 - hive)) << size;
            ExpectWaitingHivesClear(*run.board->board, {float(w), float(h)},
                                    "hive " + std::to_string(hive) + " at " + size);
            EXPECT_EQ(
                run.board->board->live().hivePatterns.back()->gameObject()->GetSiblingIndex(),
                run.board->board->live().hivePatterns.back()->gameObject()->parent()->childCount() -
                    1)
                << "the hive in play is drawn in front";
            run.Shot(("board_three_hives_" + size + "_" + std::to_string(hive)).c_str());
            // Ends when the hive in play is gone, even though the next one may already have
            // brought new words; playing on would solve a hive whose layout has not been checked
            // yet.
            while (!run.board->board->live().words.empty() &&
                   run.board->board->live().hivePatterns.size() == size_t(3 - hive)) {
                run.Drag(SplitNames(run.board->board->live().words[0].answer));
                run.Frames(60);
            }
            run.Frames(120);  // the next hive slides into play
        }
    }
}

TEST(BoardScreen, AWindowResizedInTheMiddleOfADragKeepsTheDragGoing) {
    BoardRun run(540, 960, 0);
    run.Frames(100);
    ASSERT_FALSE(run.board->board->live().isWaitingActive);
    World& scene = *run.headless.scene;
    auto step = [&](InputEvent::Type type, Vec2 at) {
        scene.PushInput({type, 0, at});
        scene.Step(1.0f / 60);  // stepped by hand: the headless window keeps its own size
    };
    const WordContent word = run.board->board->live().words[0];
    std::vector<std::string> path = SplitNames(word.answer);
    ASSERT_GE(path.size(), 3u);
    step(InputEvent::Type::PointerDown, run.Centre(path[0]));
    step(InputEvent::Type::PointerMove, run.Centre(path[1]));
    scene.SetScreenSize({1200, 700});  // the window changes under the finger
    // Gives the layout a frame to move the tiles, so the centres read below are those of the new
    // size.
    scene.Step(1.0f / 60);
    // Begins again at the second tile, which was selected before the resize. Visiting it at its
    // new place must neither drop it nor add it twice, as the sequence has to equal the answer
    // exactly.
    for (size_t i = 1; i < path.size(); ++i)
        step(InputEvent::Type::PointerMove, run.Centre(path[i]));
    EXPECT_EQ(run.board->board->live().enteredSequence, word.answer)
        << "the tiles, where they are now, join the selection";
    step(InputEvent::Type::PointerUp, run.Centre(path.back()));
    EXPECT_EQ(run.board->wordsFound, 1);
}

// The error screen is built in place of the board, from a message alone and without any content.
TEST(BoardScreen, UnreadableContentShowsAnErrorScreen) {
    Headless h;
    BoardScreen::BuildError(*h.scene, "career.json: cannot be read");
    h.Run(5);
    EXPECT_NE(h.scene->Find("ContentError/Card/Detail"), nullptr);
}

}  // namespace hh::test
