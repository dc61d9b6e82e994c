#include "engine/app/GameServices.h"
#include "game/services/LeaderboardView.h"
#include "scene/LeaderboardPanel.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// Services whose boards hold other players (or not), answering from a table of boards.
class BoardsOfOthers : public GameServices {
public:
    bool others = true;
    std::map<std::string, std::vector<LeaderboardEntry>> boards;
    // The ids in the order they were requested, so a test can tell which board the view loaded
    // last.
    std::vector<std::string> asked;
    bool isAuthenticated() const override { return true; }
    std::string userId() const override { return "1"; }
    std::string userName() const override { return "Me"; }
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    void ReportScore(int64_t, const std::string&, std::function<void(bool)>) override {}
    std::vector<LeaderboardEntry> LoadScores(const std::string& id) override {
        asked.push_back(id);
        // An id that is not in the table gets an empty board, as the map's [] adds one.
        return boards[id];
    }
    void Poll() override {}
    bool hasOtherPlayers() const override { return others; }
};

class LeaderboardTabsTest : public SceneTest {
protected:
    FreshProfile profile;
    BoardsOfOthers services;
    LeaderboardView* view = nullptr;
    LeaderboardTabsTest() {
        services.boards["career"] = {{1, "ANN", 9, false, false}, {2, "ME", 5, true, false}};
        services.boards["career_week"] = {{1, "ME", 2, true, false}};
        // The services have their boards and are active before the panel is built, so it finds
        // them from its first frame.
        GameServices::SetActive(&services);
        view = LeaderboardPanel::Build(MakeCanvas());
        Step();
    }
    // The services are a member of this fixture and end with it, so the active pointer is taken
    // back first.
    ~LeaderboardTabsTest() override { GameServices::SetActive(nullptr); }
    std::string FirstName() const { return view->rows[0].name->text(); }
};

}  // namespace

TEST_F(LeaderboardTabsTest, OtherPlayersBringTheTabsAndTheWeekTabShowsTheWeeksBoard) {
    services.ShowLeaderboardUI("career");
    EXPECT_TRUE(view->tabs->activeSelf());
    EXPECT_FALSE(view->subtitle->activeSelf());
    EXPECT_EQ(FirstName(), "ANN");
    EXPECT_EQ(view->allTimeTab->color, view->playerRowColor);
    // True picks the week, whose board id is the shown id with _week added.
    view->SelectTab(true);
    EXPECT_EQ(services.asked.back(), "career_week");
    EXPECT_EQ(FirstName(), "ME");
    EXPECT_EQ(view->weekTab->color, view->playerRowColor);
    EXPECT_EQ(view->allTimeTab->color, view->rowColor);
    // Opened again, it starts at all time.
    view->Close();
    services.ShowLeaderboardUI("career");
    EXPECT_EQ(services.asked.back(), "career");
}

TEST_F(LeaderboardTabsTest, AnAnswerForTheShownBoardFillsItAgain) {
    services.ShowLeaderboardUI("career");
    // The table changes before either announcement. ANN still standing first after the week's
    // announcement shows that the view did not load again, and BEN after the second shows that it
    // did.
    services.boards["career"] = {
        {1, "BEN", 12, false, false}, {2, "ANN", 9, false, false}, {3, "ME", 5, true, false}};
    services.scoresChanged.Invoke("career_week");  // another board: nothing to do
    EXPECT_EQ(FirstName(), "ANN");
    services.scoresChanged.Invoke("career");
    EXPECT_EQ(FirstName(), "BEN");
}

TEST_F(LeaderboardTabsTest, TheLocalBoardShownUntilTheServiceAnswersKeepsItsSubtitle) {
    // The services report other players here, but the first entry has its last flag set and the
    // tabs stay hidden. The later board has no such entry, and its announcement swaps the subtitle
    // for the tabs without opening the panel again.
    services.boards["career"] = {{1, "queen_bee", 9800, false, true}, {2, "", 5, true, false}};
    services.ShowLeaderboardUI("career");
    EXPECT_FALSE(view->tabs->activeSelf());
    EXPECT_TRUE(view->subtitle->activeSelf());
    services.boards["career"] = {{1, "ANN", 9, false, false}, {2, "ME", 5, true, false}};
    services.scoresChanged.Invoke("career");
    EXPECT_TRUE(view->tabs->activeSelf());
    EXPECT_FALSE(view->subtitle->activeSelf());
}

TEST_F(LeaderboardTabsTest, ABoardOfThisDeviceOnlyKeepsItsSubtitle) {
    // The same career board as in the first test, so the missing tabs come from this answer and
    // not from the entries.
    services.others = false;
    services.ShowLeaderboardUI("career");
    EXPECT_FALSE(view->tabs->activeSelf());
    EXPECT_TRUE(view->subtitle->activeSelf());
}

}  // namespace hh::test
