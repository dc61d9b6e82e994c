/*
 * Plays small hives and checks how tiles join and leave the selection, when the rules are asked to
 * judge it, and what the player sees and hears. Most input goes in by tile name through EnterTile;
 * one test sends real pointer events, and the keyboard tests type letters that end up as the same
 * selection. The board passes a finished selection to its rules, which here record the request, or
 * in the last test answer it by calling back into the board. Entering tiles has no effect while
 * the board waits.
 */
#include "engine/audio/AudioSource.h"
#include "game/feedback/SoundManager.h"
#include "game/puzzle/KeyboardPlay.h"
#include "game/state/RunCounters.h"
#include "tests/game/support/BoardFixture.h"

namespace hh::test {

class SelectionTest : public BoardTest {
protected:
    SelectionTest() {
        // CAT down column 1, DOG up column 2: 3_1 and 3_2 touch, 1_1 and 3_2 do not.
        Play(MakeHive({{"CAT", "1_1-2_1-3_1"}, {"DOG", "3_2-2_2-1_2"}},
                      "en"));  // with its word rows
    }
    void Enter(const char* name) { board->EnterTile(name); }
};

// Entering a selected tile cuts the selection back to that tile, however far back it lies; only
// the last tile takes itself off. The entered word and the tile sequence must follow each step,
// since they describe the same selection.
TEST_F(SelectionTest, NewTilesJoinOnlyNextToTheLastAndGoingBackTrims) {
    Enter("1_1");
    Enter("2_1");
    Enter("3_1");
    EXPECT_EQ(Selection(), "1_1-2_1-3_1");
    EXPECT_EQ(board->live().enteredWord, "CAT");
    EXPECT_EQ(board->live().enteredSequence, "1_1-2_1-3_1");
    Enter("2_1");  // back onto B of A-B-C leaves A-B
    EXPECT_EQ(Selection(), "1_1-2_1");
    Enter("3_1");
    Enter("1_1");  // back onto A leaves A
    EXPECT_EQ(Selection(), "1_1");
    EXPECT_EQ(board->live().enteredWord, "C");
    Enter("2_1");
    Enter("3_1");
    Enter("3_1");  // the last one again: removed
    EXPECT_EQ(Selection(), "1_1-2_1");
}

TEST_F(SelectionTest, ATileAwayFromTheLastChangesNothing) {
    Enter("1_1");
    Enter("3_2");  // not a neighbour of 1_1
    EXPECT_EQ(Selection(), "1_1");
    // The refused tile left 1_1 as the last one, so the next tile is measured against 1_1 and not
    // against 3_2.
    Enter("1_2");  // a neighbour
    EXPECT_EQ(Selection(), "1_1-1_2");
}

TEST_F(SelectionTest, DeselectingTheOnlyTileEmptiesTheEntry) {
    Enter("2_2");
    Enter("2_2");
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(board->live().enteredWord, "");
    EXPECT_EQ(board->live().enteredSequence, "");
}

TEST_F(SelectionTest, AFinalCheckComesWhenTheSelectionCoversEveryUnfilledCell) {
    Enter("1_1");
    Enter("2_1");
    Enter("3_1");
    EXPECT_TRUE(rules->checks.empty()) << "three of six cells: no check";
    // CAT covers three of the six cells. The check must come with the sixth tile and not before,
    // so one recorded check is expected after these three.
    Enter("3_2");
    Enter("2_2");
    Enter("1_2");
    ASSERT_EQ(rules->checks.size(), 1u);
    EXPECT_EQ(rules->checks[0], std::make_pair(false, true));
    board->refs.autoSelectWordInEnteredSequence = true;
    // The first call takes 1_2 off, as it is the last tile, and the second puts it back. The
    // selection covers all six cells again, yet the newest check is now the true, false kind.
    Enter("1_2");
    Enter("1_2");
    EXPECT_EQ(rules->checks.back(), std::make_pair(true, false))
        << "with auto select, every step checks";
}

TEST_F(SelectionTest, AWordThatIsNotThereShakesItsTilesAndSoundsTheLoss) {
    scene.SetAudio(&audio);
    auto* sound = canvasObject->AddComponent<SoundManager>();
    sound->soundSource = canvasObject->AddChild("Effects")->AddComponent<AudioSource>();
    sound->soundLose = SilentClip("lose");
    board->refs.soundManager = sound;
    Enter("2_1");
    Enter("2_2");  // "AO" is no word
    // The resting place is read only after the selection animation has ended; otherwise its
    // movement would be mixed up with the shake.
    Step(40);      // lifted and settled as selected
    float x = Tile("2_2")->transform().localPosition().x;
    board->RejectWord();
    EXPECT_EQ(Selection(), "");
    float widest = 0;
    // The shake ends where it began, so the widest offset is gathered frame by frame; a single
    // reading at the end would show nothing.
    for (int i = 0; i < 30; ++i) {
        Step();
        widest = std::max(widest, std::abs(Tile("2_2")->transform().localPosition().x - x));
    }
    EXPECT_GT(widest, 4.0f) << "the tiles shake";
    EXPECT_FLOAT_EQ(Tile("2_2")->transform().localPosition().x, x)
        << "and come to rest where they were";
    EXPECT_FLOAT_EQ(Tile("2_2")->transform().localScale().x, 1.0f);
    ASSERT_EQ(audio.voices.size(), 1u);
    EXPECT_EQ(audio.voices[0].clip, "lose");
    // The voice count stays at 1 from the earlier word, which shows that no second sound was
    // started.
    Enter("3_1");  // a single tile let go is no word: no shake, no sound
    board->RejectWord();
    EXPECT_EQ(audio.voices.size(), 1u);
}

TEST_F(SelectionTest, ThePraiseRisesWhollyOnTheScreenFromATileAtAnyEdge) {
    Vec2 screen[4];
    canvasObject->transform().GetWorldCorners(screen);
    Vec2 middle = (screen[0] + screen[2]) * 0.5f, half = (screen[2] - screen[0]) * 0.5f;
    // Fractions of the half screen, measured from the middle: close to the left edge, in the top
    // right corner and close to the bottom. At -0.98 the centre is 2 percent of the half width
    // from the edge, so the praise would stick out if it were left there.
    for (Vec2 toward : {Vec2{-0.98f, 0}, Vec2{0.98f, 0.95f}, Vec2{0, -0.99f}}) {
        Vec2 at = middle + Vec2{half.x * toward.x, half.y * toward.y};
        GameObject* praise = MakeRect(canvasObject, "Praise", {320, 80});
        praise->transform().setPosition({at.x, at.y, 0});
        // The 90 is the height the praise rises, so the top limit is tested with 90 added while
        // the other three sides are compared directly.
        board->KeepOnScreen(*praise, 90);
        Vec2 c[4];
        praise->transform().GetWorldCorners(c);
        std::string where = std::to_string(at.x) + "," + std::to_string(at.y);
        EXPECT_GE(c[0].x, screen[0].x) << where;
        EXPECT_LE(c[2].x, screen[2].x) << where;
        EXPECT_GE(c[0].y, screen[0].y) << where;
        EXPECT_LE(c[2].y + 90, screen[2].y) << "room to rise, " << where;
        // At least one side must lie within one unit of its limit. Without this, a praise always
        // moved to the middle of the screen would pass too.
        EXPECT_TRUE(c[0].x - screen[0].x < 1 || screen[2].x - c[2].x < 1 ||
                    c[0].y - screen[0].y < 1 || screen[2].y - c[2].y - 90 < 1)
            << "moved no further than needed, " << where;
    }
}

TEST_F(SelectionTest, SelectedTilesShowArrowsAlongThePath) {
    Enter("1_1");
    EXPECT_FALSE(Tile("1_1")->arrow->activeSelf()) << "the first tile has no arrow";
    Enter("2_1");
    Letter* second = Tile("2_1");
    ASSERT_TRUE(second->arrow->activeSelf());
    // The arrow is compared with a child of the tile that already points down, because 2_1 was
    // entered from 1_1 above it.
    GameObject* down = second->gameObject()->GetChild(2)->GetChild(1);  // code 1: down
    EXPECT_EQ(second->arrow->transform().localRotation(), down->transform().localRotation());
    Enter("2_1");
    EXPECT_FALSE(second->arrow->activeSelf());
}

TEST_F(SelectionTest, TheBoardIgnoresThePlayerWhileWaiting) {
    board->SetWaiting(true);
    Enter("1_1");
    EXPECT_EQ(Selection(), "");
    board->SetWaiting(false);
    Enter("1_1");
    // With a tile already selected, waiting must protect the selection as well: ClearSelection
    // does nothing until the wait is over.
    board->SetWaiting(true);
    board->ClearSelection();
    EXPECT_EQ(Selection(), "1_1") << "clearing waits too";
    board->SetWaiting(false);
    board->ClearSelection();
    EXPECT_EQ(Selection(), "");
    EXPECT_FALSE(Tile("1_1")->selected);
}

TEST_F(SelectionTest, ADragPressedWhileTheBoardWaitsIsTakenWholeOnceItIsReadyOrDroppedWhole) {
    // Sends one pointer event at the tile's place and steps a frame, so that each event is handled
    // before the next is sent.
    auto finger = [this](InputEvent::Type type, const char* tile) {
        scene.PushInput({type, 0, Tile(tile)->transform().position().xy()});
        Step();
    };
    board->SetWaiting(true);  // the tiles still coming in
    finger(InputEvent::Type::PointerDown, "1_1");
    finger(InputEvent::Type::PointerMove, "2_1");
    EXPECT_EQ(Selection(), "") << "nothing is taken while it waits";
    board->SetWaiting(false);
    // Only this move comes after the wait, yet 1_1 and 2_1 must be in the selection too: the board
    // keeps the path of a held drag and enters it once it is ready.
    finger(InputEvent::Type::PointerMove, "3_1");
    EXPECT_EQ(Selection(), "1_1-2_1-3_1") << "the drag, whole";
    finger(InputEvent::Type::PointerUp, "3_1");
    // A release leaves the selection standing under these recording rules, so it is cleared by
    // hand. This has to happen before the wait begins, as clearing is ignored during it.
    board->ClearSelection();
    board->SetWaiting(true);
    finger(InputEvent::Type::PointerDown, "3_2");
    finger(InputEvent::Type::PointerMove, "2_2");
    // The finger lifts while the board still waits, which ends the held drag; neither 3_2 nor 2_2
    // may turn up later.
    finger(InputEvent::Type::PointerUp, "2_2");
    board->SetWaiting(false);
    finger(InputEvent::Type::PointerDown, "1_2");
    finger(InputEvent::Type::PointerUp, "1_2");
    EXPECT_EQ(Selection(), "1_2")
        << "a drag that ended while it waited is dropped, the next one stands alone";
}

TEST_F(SelectionTest, TurkishLettersAreOneLetterEach) {
    board->ClearBoard();
    Step();
    // Set before the hive is played, so that the board works with the Turkish language from the
    // start.
    RunCounters::Current().languageInEffect = "tr";
    Play(MakeHive({{"ŞİİR", "1_1-2_1-3_1-4_1"}}, "tr"));
    EXPECT_EQ(Tile("1_1")->letter, "Ş");
    Enter("1_1");
    Enter("2_1");
    Enter("3_1");
    EXPECT_EQ(board->live().enteredWord, "Şİİ");
    // Ş and İ take two bytes each in UTF-8, so the word is four letters in seven bytes. Cutting
    // one byte instead of one letter would leave broken text here.
    Enter("3_1");
    EXPECT_EQ(board->live().enteredWord, "Şİ") << "removing a tile removes one whole letter";
}

class KeyboardTest : public BoardTest {
protected:
    // Adds the keyboard to the canvas and ties it to the board. The tests call it after Play, when
    // the words it matches against are there.
    KeyboardPlay* Keys() {
        auto* k = canvasObject->AddComponent<KeyboardPlay>();
        k->board = board;
        return k;
    }
};

TEST_F(KeyboardTest, TypingAWordSelectsItsTilesAsADragDoesAndEnterChecksIt) {
    Play(MakeHive({{"CAT", "1_1-2_1-3_1"}, {"DOG", "3_2-2_2-1_2"}}, "en"));
    KeyboardPlay* keys = Keys();
    keys->Type("ca");
    EXPECT_EQ(Selection(), "1_1-2_1");
    EXPECT_EQ(board->live().enteredWord, "CA");
    // X is refused because CA is neither a whole word nor the start of one that goes on with X. In
    // "catd" below, CAT is whole, so the D makes the keyboard check it and begin DOG at 3_2.
    keys->Type("x");  // no remaining word goes on with it
    EXPECT_EQ(Selection(), "1_1-2_1");
    keys->Backspace();
    EXPECT_EQ(Selection(), "1_1");
    keys->Type("at");
    EXPECT_EQ(Selection(), "1_1-2_1-3_1");
    EXPECT_TRUE(rules->checks.empty()) << "three of six cells: no check before Enter";
    keys->Check();
    ASSERT_EQ(rules->checks.size(), 1u);
    EXPECT_EQ(rules->checks[0], std::make_pair(false, false))
        << "the check a release on a tile makes";
    EXPECT_TRUE(keys->Clear());
    EXPECT_EQ(Selection(), "");
    keys->Type("catd");  // a whole word, then the first letter of another: CAT is checked first
    ASSERT_EQ(rules->checks.size(), 2u);
    EXPECT_EQ(Selection(), "3_2");
}

TEST_F(KeyboardTest, APrefixOfTwoWordsShowsTheFirstUntilOneRemains) {
    Play(MakeHive({{"CAT", "1_1-2_1-3_1"}, {"CAR", "1_2-2_2-3_2"}}, "en"));
    KeyboardPlay* keys = Keys();
    keys->Type("CA");
    EXPECT_EQ(Selection(), "1_1-2_1") << "the first of the two";
    // CAR lies on other tiles than CAT, so the R does not extend 1_1-2_1 but replaces the whole
    // selection with the tiles of the second word.
    keys->Type("R");
    EXPECT_EQ(Selection(), "1_2-2_2-3_2") << "the one that remains";
    // Two steps back leave only C, which fits both words again; the T then settles on CAT.
    keys->Backspace();
    keys->Backspace();
    keys->Type("AT");
    EXPECT_EQ(Selection(), "1_1-2_1-3_1");
}

TEST_F(KeyboardTest, TurkishDottedAndDotlessIAreTwoLetters) {
    RunCounters::Current().languageInEffect = "tr";
    EXPECT_EQ(KeyboardPlay::ContentLetter("i", "tr"), "İ");
    EXPECT_EQ(KeyboardPlay::ContentLetter("ı", "tr"), "I");
    EXPECT_EQ(KeyboardPlay::ContentLetter("i", "en"), "I");
    EXPECT_EQ(KeyboardPlay::ContentLetter("ş", "tr"), "Ş");
    Play(MakeHive({{"İNCİ", "1_1-2_1-3_1-4_1"}, {"IŞIK", "1_2-2_2-3_2-4_2"}}, "tr"));
    KeyboardPlay* keys = Keys();
    keys->Type("ı");
    EXPECT_EQ(Selection(), "1_2") << "a dotless i begins IŞIK";
    keys->Backspace();
    keys->Type("inci");
    EXPECT_EQ(Selection(), "1_1-2_1-3_1-4_1");
}

}  // namespace hh::test

namespace hh::test {

/// Rules that check a selection as the career does and record the words they take.
class CheckingRules : public RecordingRules {
public:
    // Must be set before the first check, because JudgeSelection uses it without testing it.
    Ref<Board> board;
    int taken = 0;
    // Hands the decision back to the board, which calls TakeWord when the spelled word is one of
    // the hive's. The count therefore rises only for an accepted word.
    void JudgeSelection(bool justChecking, bool) override { board->CheckSpelledWord(justChecking); }
    void TakeWord() override { ++taken; }
};

TEST_F(BoardTest, APalindromeTracedFromEitherEndIsTakenAndAnotherWordBackwardsIsNot) {
    // A second board with rules that answer, beside the fixture's own board. It borrows that
    // board's references and gets its rules before any hive is built.
    auto* checking = canvasObject->AddComponent<Board>();
    auto* checkingRules = canvasObject->AddComponent<CheckingRules>();
    checkingRules->board = checking;
    checking->SetRules(*checkingRules, *checkingRules);
    checking->refs = board->refs;
    checking->BuildLevelHives(
        {MakeHive({{"KAYAK", "1_1-2_1-3_1-4_1-5_1"}, {"TOP", "5_2-4_2-3_2"}}, "en")});
    checking->SetWaiting(false);
    Step(80);
    // The tiles come in the reverse of the stored path but spell the same word, so the match has
    // to accept the spelling and not only the path.
    for (const char* name : {"5_1", "4_1", "3_1", "2_1", "1_1"}) checking->EnterTile(name);
    EXPECT_EQ(checking->live().enteredWord, "KAYAK");
    checking->CheckSelection(false);
    EXPECT_EQ(checkingRules->taken, 1) << "KAYAK from its last tile";
    // Empties the selection, so that POT starts from nothing instead of going on from KAYAK.
    checking->RejectWord();
    for (const char* name : {"3_2", "4_2", "5_2"}) checking->EnterTile(name);
    EXPECT_EQ(checking->live().enteredWord, "POT");
    checking->CheckSelection(false);
    EXPECT_EQ(checkingRules->taken, 1) << "TOP backwards spells POT, no word of the hive";
}

}  // namespace hh::test
