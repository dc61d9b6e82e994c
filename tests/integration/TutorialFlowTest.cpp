#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/core/Time.h"
#include "game/app/LanguageSetterText.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/LetterHolder.h"
#include "game/tutorial/CareerTutManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSkipper.h"

namespace hh::test {

namespace {

/// What moves the guidance on, and the step it has reached after it.
enum class Move { Tap, SolveHive, Pass };
struct Expected {
    Move move;
    int step;
    int level;      // the tutorial level in play afterwards (5: past the content)
    int anchor;     // where the describer stands, -1 hidden
    int textStep;   // the step whose text it shows
};
// The shipped content: levels 1 (one hive), 2 (ID 2), 3 (ID 3, two hives), 4 (two hives).
const Expected script[] = {
    {Move::Tap, 1, 1, 1, 1},        {Move::Tap, 2, 1, 2, 2},       {Move::Tap, 3, 1, 2, 3},
    {Move::SolveHive, 4, 2, 0, 3},  {Move::SolveHive, 5, 3, 3, 5}, {Move::Tap, 6, 3, 3, 5},
    {Move::SolveHive, 7, 3, 2, 7},  {Move::Tap, 8, 3, -1, 8},      {Move::SolveHive, 8, 4, -1, 8},
    {Move::SolveHive, 9, 4, 4, 9},  {Move::Pass, 10, 5, 4, 10},    {Move::Tap, 11, 5, 4, 11},
};

class TutorialFlow : public ::testing::TestWithParam<const char*> {
protected:
    TutorialFlow() : game(GetParam()) {}
    CareerTutManager* board() const { return game.Find("Screens/Tutorial")->GetComponent<CareerTutManager>(); }
    TutorialManager* guide() const { return game.Find("")->GetComponent<TutorialManager>(); }
    /// The board takes input and the hive in play stands still with its tiles in.
    bool Settled() {
        return game.WaitUntil([this] {
            CareerTutManager* b = board();
            if (b->live().isWaitingActive || b->live().hivePatterns.empty() || !b->live().isHintUsable) return false;
            HivePattern* hive = b->live().hivePatterns.back().get();
            Animation* motion = hive ? hive->animationSource.get() : nullptr;
            bool popping = std::any_of(b->live().letters.begin(), b->live().letters.end(), [](const auto& t) {
                return t.second && t.second->anim && t.second->anim->isPlaying();
            });
            return !(motion && motion->isPlaying()) && !popping && !game.Shown("Clouds");
        });
    }
    /// After the screen came up: the describer shows the welcome.
    void WaitForWelcome() {
        ASSERT_TRUE(game.WaitUntil([this] { return game.Shown("Screens/Tutorial/Describer"); }));
    }
    void SolveHive() {
        ASSERT_TRUE(Settled()) << "the level is built";
        int level = board()->live().levelIndex;
        size_t hives = board()->live().hivePatterns.size();
        auto same = [&] { return level == board()->live().levelIndex && hives == board()->live().hivePatterns.size(); };
        for (int tries = 0; tries < 6 && same(); ++tries) {
            ASSERT_TRUE(game.WaitUntil([&] { return !same() || (!board()->live().isWaitingActive && !board()->live().words.empty()); }));
            if (!same()) break;
            ASSERT_TRUE(Settled());
            game.Drag(SplitNames(board()->live().words.front().answer), true, board());
            game.Frames(2);
        }
        game.Frames(70);  // a hive change is a step 0.65 s later, its describer shows 0.25 s after that
    }
    void Do(Move move) {
        switch (move) {
        case Move::Tap: game.Tap("Screens/Tutorial/Describer/StepControl", 20); break;
        case Move::SolveHive: SolveHive(); break;
        case Move::Pass:
            ASSERT_TRUE(Settled());
            game.Tap("Screens/Tutorial/Bottom/Pass", 20);
            break;
        }
    }
    /// Plays the tutorial up to (and including) script line `lines`.
    void PlayLines(size_t lines) {
        WaitForWelcome();
        for (size_t i = 0; i < lines; ++i) Do(script[i].move);
    }
    Vec3 AnchorPosition(int anchor) const {
        return guide()->gameDescTranforms[size_t(anchor)]->transform().position();
    }
    GameLaunch game;
};

}  // namespace

TEST_P(TutorialFlow, AFirstRunPlaysEveryGuidanceStepInTheOrderOfTheContent) {
    ASSERT_TRUE(game.Shown("Screens/Tutorial"));
    EXPECT_EQ(guide()->gameTutStep(), 0);
    EXPECT_EQ(game.TextOf("Screens/Tutorial/Level"), Language::Get("level") + " 1");
    EXPECT_FALSE(game.Shown("Screens/Tutorial/Bottom/Hint"));
    EXPECT_FALSE(game.Shown("Screens/Tutorial/Bottom/Pass"));
    WaitForWelcome();
    EXPECT_LT(Vec3::Distance(guide()->gameDescriberObject->transform().position(), AnchorPosition(0)), 0.01f);
    EXPECT_EQ(guide()->gameDescriberText->key, "tut_game_0");
    for (const Expected& e : script) {
        Do(e.move);
        if (e.step == 11) break;  // checked below: the screen is left
        SCOPED_TRACE("step " + std::to_string(e.step));
        ASSERT_EQ(guide()->gameTutStep(), e.step);
        EXPECT_EQ(board()->live().levelIndex, e.level);
        EXPECT_EQ(game.Shown("Screens/Tutorial/Describer"), e.anchor >= 0);
        if (e.anchor >= 0) {
            EXPECT_LT(Vec3::Distance(guide()->gameDescriberObject->transform().position(), AnchorPosition(e.anchor)), 0.01f);
        }
        EXPECT_EQ(guide()->gameDescriberText->key, "tut_game_" + std::to_string(e.textStep));
        EXPECT_EQ(game.Shown("Screens/Tutorial/Describer/StepControl"), guide()->readingSteps.contains(e.step));
        EXPECT_EQ(game.Shown("Screens/Tutorial/Bottom/Hint"), e.step >= 5);
        EXPECT_EQ(game.Shown("Screens/Tutorial/Bottom/Pass"), e.step >= 9);
        EXPECT_FLOAT_EQ(Time::timeScale(), e.step == 7 ? 0.75f : 1.0f);
        EXPECT_FLOAT_EQ(guide()->handSpeed(), e.step >= 8 ? 6 : 3);
    }
    game.Frames(40);
    EXPECT_EQ(Global::is_tut_game_finished(), 1);
    EXPECT_TRUE(game.Shown("Screens/MainMenu"));
    EXPECT_EQ(Global::career_level_real_en() + Global::career_level_real_tr(), 0) << "the career starts at level 1";
    EXPECT_EQ(Global::score(), 0);
    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "a finished tutorial does not open again";
}

TEST_P(TutorialFlow, SkippingAtAnyStepFinishesTheTutorialAtNormalSpeed) {
    for (size_t lines = 0; lines + 1 < std::size(script); ++lines) {
        SCOPED_TRACE("skipped after " + std::to_string(lines) + " moves");
        if (lines > 0) {
            Global::setIs_tut_game_finished(0);
            game.Launch();
        }
        PlayLines(lines);
        int step = lines == 0 ? 0 : script[lines - 1].step;
        ASSERT_EQ(guide()->gameTutStep(), step);
        game.Tap("Screens/Tutorial/Skip", 40);
        EXPECT_EQ(Global::is_tut_game_finished(), 1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(guide()->skipper->IsInvoking("Step")) << "no auto-step is pending";
        EXPECT_TRUE(game.Shown("Screens/MainMenu"));
        EXPECT_FALSE(game.Shown("Screens/Tutorial"));
    }
}

TEST_P(TutorialFlow, TheHandGoesOverTheCellsStillToFindAndFindingWordsThreeAndFourReAimsIt) {
    PlayLines(3);  // step 3: the hand shows level 1
    auto tilesOf = [this](const DMWord& word) {
        std::vector<Vec3> at;
        for (const std::string& name : SplitNames(word.answer)) at.push_back(board()->live().letters.at(name)->transform().position());
        return at;
    };
    ASSERT_TRUE(Settled());
    std::vector<DMWord> words = board()->live().words;
    ASSERT_EQ(words.size(), 2u);
    ASSERT_EQ(words[0].id, 3);
    ASSERT_EQ(words[1].id, 4);
    std::vector<Vec3> both = tilesOf(words[0]);
    for (Vec3 p : tilesOf(words[1])) both.push_back(p);
    EXPECT_TRUE(guide()->handMoving());
    EXPECT_TRUE(game.Shown("Screens/Tutorial/Hand"));
    EXPECT_EQ(guide()->handPath(), both);
    // The hand goes over the path and back to its start.
    Vec3 first = both.front(), last = both.back();
    EXPECT_TRUE(game.WaitUntil([&] { return Vec3::Distance(guide()->handObject->transform().position(), last) < 3; }, 1200));
    EXPECT_TRUE(game.WaitUntil([&] { return Vec3::Distance(guide()->handObject->transform().position(), first) < 3; }, 1200));
    // Found: word 3 leaves the path, word 4 is all that is left on it.
    std::vector<Vec3> rest = tilesOf(words[1]);
    game.Drag(SplitNames(words[0].answer), true, board());
    game.Frames(2);
    EXPECT_EQ(guide()->handPath(), rest);
}

TEST_P(TutorialFlow, FindingAWordWithAnotherIdLeavesTheHandOnItsPath) {
    // Level 1 again, its first word numbered 5: finding it does not re-aim the hand.
    game.Tap("Screens/Tutorial/Skip", 40);
    DMCareer& career = std::string(GetParam()) == "en" ? board()->gameData.careerEN : board()->gameData.careerTR;
    career.levels[0].hives[0].words[0].id = 5;
    guide()->OpenGameTutorial();
    PlayLines(3);
    ASSERT_TRUE(Settled());
    std::vector<Vec3> before = guide()->handPath();
    ASSERT_EQ(board()->live().words.front().id, 5);
    game.Drag(SplitNames(board()->live().words.front().answer), true, board());
    game.Frames(2);
    ASSERT_EQ(board()->live().words.size(), 1u) << "the word is taken";
    EXPECT_EQ(guide()->handPath(), before);
}

TEST_P(TutorialFlow, HintsAndPassesAreFreeAndWorkWithAnEmptyStock) {
    PlayLines(5);  // level 3: the hint is revealed
    Global::setHint(0);
    Global::setPass(0);
    int wheelCount = Global::totalPassedLevelForSpinWheel, adCount = Global::totalPassedLevelForAd;
    ASSERT_TRUE(Settled());
    Do(Move::Tap);  // step 6: the board takes the finger again
    int filled = 0;
    auto countFilled = [this, &filled] {
        filled = int(std::count_if(board()->live().wordHolderLetterHolders.begin(), board()->live().wordHolderLetterHolders.end(),
                                   [](const Ref<LetterHolder>& h) { return h && h->isFounded; }));
    };
    countFilled();
    EXPECT_EQ(filled, 0);
    game.Tap("Screens/Tutorial/Bottom/Hint", 60);
    countFilled();
    EXPECT_EQ(filled, 1) << "a hint opens a letter";
    EXPECT_EQ(Global::hint(), 0);
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
    // A pass skips the level without a stock and without touching the career's counts.
    int level = board()->live().levelIndex;
    board()->UsePass();
    EXPECT_EQ(board()->live().levelIndex, level + 1);
    EXPECT_EQ(Global::pass(), 0);
    EXPECT_FALSE(game.Shown("TopOrder/NoLeftPopup"));
    EXPECT_EQ(Global::totalPassedLevelForSpinWheel, wheelCount);
    EXPECT_EQ(Global::totalPassedLevelForAd, adCount);
    EXPECT_EQ(Global::career_level_real_en() + Global::career_level_real_tr(), 0);
}

TEST_P(TutorialFlow, AReadingStepGoesOnByItselfFiveSecondsAfterTheLastPress) {
    WaitForWelcome();
    game.Frames(240);  // 4 s
    EXPECT_EQ(guide()->gameTutStep(), 0);
    Do(Move::Tap);  // a press: step 1, and the count starts again
    game.Frames(240);
    EXPECT_EQ(guide()->gameTutStep(), 1);
    game.Frames(70);
    EXPECT_EQ(guide()->gameTutStep(), 2) << "pressed by itself 5 s after the last press";
    game.Frames(310);
    EXPECT_EQ(guide()->gameTutStep(), 3);
    game.Frames(620);
    EXPECT_EQ(guide()->gameTutStep(), 3) << "step 3 waits for the player: the step control is hidden";
}

TEST_P(TutorialFlow, HowToPlayFromTheSettingsFitsItsTextsAndPlaysTheTutorialAgain) {
    game.Tap("Screens/Tutorial/Skip", 40);
    Global::setCareer_level_real_en(7);  // a returning player
    game.Tap("Screens/MainMenu/Settings");
    game.Tap("Screens/Settings/General/HowToPlay");
    ASSERT_TRUE(game.Shown("Screens/Settings/HowToPlay"));
    GameObject* card = game.Find("Screens/Settings/HowToPlay/Card");
    float column = 340 + 44 + 96 + 2 * 16;  // the pages, their dots and the button
    EXPECT_FLOAT_EQ(card->transform().size().y, 120 + column + 40) << "fitted to its pages and button";
    // The last page lists every key the game answers, with what it does in the language in effect.
    std::vector<std::string> caps;
    for (int i = 1; i <= 8; ++i) {
        std::string row = "Screens/Settings/HowToPlay/Card/Pages/Row/Keys/Key" + std::to_string(i);
        caps.push_back(game.TextOf(row + "/Cap/Name"));
        EXPECT_FALSE(game.TextOf(row + "/Does").empty()) << row;
        EXPECT_EQ(game.TextOf(row + "/Does").find("!!!"), std::string::npos) << row;
    }
    EXPECT_EQ(caps, (std::vector<std::string>{Language::Get("key_letters"), Language::Get("key_backspace"),
                                              Language::Get("key_check"), "Esc", "Ctrl+H", "Ctrl+P", "Ctrl+M", "F11"}));
    game.Tap("Screens/Settings/HowToPlay/Card/Replay", 5);
    EXPECT_FALSE(game.Shown("Screens/Settings/HowToPlay"));
    EXPECT_TRUE(game.Shown("Screens/Tutorial"));
    EXPECT_EQ(guide()->gameTutStep(), 0);
    EXPECT_EQ(board()->live().levelIndex, 1);
    EXPECT_FLOAT_EQ(guide()->handSpeed(), 3);
    EXPECT_FLOAT_EQ(guide()->handReach(), 2);
}

TEST(TutorialScreen, OnATallPhoneTheLevelNumberStaysClearOfTheQuestion) {
    GameLaunch game("en", {1080, 2340});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Screens/Tutorial/Describer"); }));
    auto corners = [&](const char* path, Vec2 out[4]) {
        GameObject* g = game.Find(path);
        ASSERT_TRUE(g) << path;
        g->transform().GetWorldCorners(out);
    };
    Vec2 level[4], question[4];
    corners("Screens/Tutorial/Level", level);
    corners("Screens/Tutorial/Game/Question", question);
    EXPECT_GE(level[0].y, question[2].y) << "the number's bottom is above the question's top (y up)";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialFlow, ::testing::Values("en", "tr"));

}  // namespace hh::test
