/*
 * Drives a leaderboard panel built on a test canvas and reads the result back from its rows. Most
 * checks hand entries to Fill and let Shown turn the active rows into strings, so that names,
 * order and the player's highlight are compared in one go. The last test goes through Show and
 * Close instead and counts steps while the card grows and fades. The language in effect is shared
 * state outside the view, so Fill is called again after a change of it.
 */
#include "engine/app/GameServices.h"
#include "game/localization/Language.h"
#include "game/services/LeaderboardView.h"
#include "game/services/LocalRivals.h"
#include "game/state/RunCounters.h"
#include "scene/LeaderboardPanel.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

// Ranks start at 1 and scores fall as they rise: Board(3, 2) gives P1 with 999, P2 with 998 as the
// player's entry, and P3 with 997.
std::vector<LeaderboardEntry> Board(int count, int playerRank) {
    std::vector<LeaderboardEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back({i, "P" + std::to_string(i), 1000 - i, i == playerRank, i != playerRank});
    return entries;
}

class LeaderboardViewTest : public SceneTest {
protected:
    FreshProfile profile;
    LeaderboardViewTest() {
        GameObject* canvas = MakeCanvas();
        view = LeaderboardPanel::Build(canvas);
        Step();
    }
    /// The name on each shown row, the player's marked with a star.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Rows without an entry stay in the view but are inactive, so the list is as long as the
        // filled part. The player's row is known by its background colour alone.
        for (const auto& row : view->rows)
            if (row.object->activeSelf())
                names.push_back(row.name->text() +
                                (row.background->color == view->playerRowColor ? "*" : ""));
        return names;
    }
    LeaderboardView* view;
};

TEST_F(LeaderboardViewTest, RowsFollowTheRanksAndThePlayerIsAlwaysInSight) {
    constexpr int n = LeaderboardPanel::rowCount;
    view->Fill(Board(3, 2));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"P1", "P2*", "P3"}));
    float small = view->card->transform().sizeDelta().y;
    view->Fill(Board(n + 5, n + 4));  // the player far below the shown rows takes the last one
    auto shown = Shown();
    ASSERT_EQ(int(shown.size()), n);
    EXPECT_EQ(shown.back(), "P" + std::to_string(n + 4) + "*");
    EXPECT_EQ(view->rows.back().rank->text(), std::to_string(n + 4));
    // The player displaces rank n, not rank n - 1: the shown ranks run up to n - 1 and then jump
    // to n + 4.
    EXPECT_EQ(shown[size_t(n - 2)], "P" + std::to_string(n - 1));
    // The card grows with the rows shown, not with the entries given: going from 3 rows to n adds
    // n - 3 steps, although the board holds n + 5 entries.
    EXPECT_FLOAT_EQ(view->card->transform().sizeDelta().y - small, view->rowStep * float(n - 3));
}

TEST_F(LeaderboardViewTest, NamesAreShownInUpperCaseLikeTheMenusName) {
    std::vector<LeaderboardEntry> board = {{1, "QUEEN BEE", 900, false, true},
                                           {2, "Ayşe ığdır", 800, true, false}};
    view->Fill(board);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"QUEEN BEE", "AYŞE IĞDIR*"}));
}

TEST_F(LeaderboardViewTest, LocalRivalsAndAPlayerWithoutANameSpeakTheLanguageInEffect) {
    // The rival's entry carries an id, which is looked up here for its name in the language in
    // effect. The third entry has neither flag set, so its name is shown as given in both
    // languages.
    LocalRivals::configured_().configured = {
        {"queen_bee", 9800, {{"en", "Queen Bee"}, {"tr", "Ana Arı"}}}};
    std::vector<LeaderboardEntry> board = {{1, "queen_bee", 9800, false, true},
                                           {2, "", 10, true, false},
                                           {3, "ayşe", 5, false, false}};
    for (auto [code, rival, player] :
         {std::tuple{"en", "QUEEN BEE", "PLAYER*"}, std::tuple{"tr", "ANA ARI", "OYUNCU*"}}) {
        Language::SwitchLanguage(code);
        view->Fill(board);
        EXPECT_EQ(Shown(), (std::vector<std::string>{rival, player, "AYŞE"})) << code;
    }
    // The configured list outlives the fixture, so it is emptied here to keep this rival out of
    // later tests in the same process.
    LocalRivals::configured_().configured.clear();
}

TEST_F(LeaderboardViewTest, ScoresAndRanksGroupThousandsAsTheLanguageInEffect) {
    // The second entry has rank 1200 but lands in the second row: rows are filled by position, and
    // the rank text comes from the entry.
    std::vector<LeaderboardEntry> board = {{1, "A", 1234567, false, false},
                                           {1200, "B", 9800, true, false}};
    for (auto [code, rank, first, second] : {std::tuple{"en", "1,200", "1,234,567", "9,800"},
                                             std::tuple{"tr", "1.200", "1.234.567", "9.800"}}) {
        RunCounters::Current().languageInEffect = code;
        view->Fill(board);
        EXPECT_EQ(view->rows[0].score->text(), first) << code;
        EXPECT_EQ(view->rows[1].score->text(), second) << code;
        EXPECT_EQ(view->rows[1].rank->text(), rank) << code;
    }
}

TEST_F(LeaderboardViewTest, WithoutServicesItOpensEmptyAndCloseHidesIt) {
    EXPECT_FALSE(view->panel->activeSelf());
    view->Show("career");  // no services: an empty board, still a finished card
    EXPECT_TRUE(view->panel->activeSelf());
    EXPECT_TRUE(Shown().empty());
    // Twenty steps are enough for the opening animation to end at a scale of 1.
    Step(20);
    EXPECT_FLOAT_EQ(view->card->transform().localScale().x, 1.0f)
        << "the card has grown to its size";
    view->Close();
    EXPECT_TRUE(view->panel->activeSelf()) << "it fades out first";
    Step(12);
    EXPECT_FALSE(view->panel->activeSelf());
}

}  // namespace
}  // namespace hh::test
