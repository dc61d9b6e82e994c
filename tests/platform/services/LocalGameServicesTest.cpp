/*
 * Drives LocalGameServices on a real SQLite profile in a temporary folder and checks sign-in,
 * score reports and leaderboards through its public calls. The fixture owns the database and each
 * service object works on its raw handle, so a test that calls Reopen() first lets the earlier
 * service go out of scope. A sign-in answer arrives in Poll(), not in the call that asks for it;
 * the two helpers poll and hand the answer back as a number.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/services/LocalGameServices.h"
#include "platform/storage/SqlitePreferences.h"

namespace hh::test {

namespace {
namespace fs = std::filesystem;
using SignIn = LocalGameServices::SignIn;
// Six rivals and the player make the seven rows the tests count. A player with 5000 points comes
// third, between 6400 and 4100.
const std::vector<LocalGameServices::Rival> rivals = {{"queen_bee", 9800}, {"honeycomb", 6400},
                                                      {"beekeeper", 4100}, {"pollen", 2500},
                                                      {"nectar", 1200},    {"buzz", 300}};

/// A profile database in a fresh folder, opened and reopened as the game would.
class LocalGameServicesTest : public ::testing::Test {
protected:
    LocalGameServicesTest() {
        dir = fs::temp_directory_path() /
              ("hexhunt_gs_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would bring old accounts and
        // scores into the test.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Reopen();
    }
    ~LocalGameServicesTest() override { fs::remove_all(dir); }
    void Reopen() {
        // Closing first matters: with the assignment alone the new database would open while the
        // old one is still open, and nothing would really have been restarted.
        profile.reset();
        std::string error;
        profile = SqlitePreferences::Open((dir / "profile.db").string(), error);
        ASSERT_TRUE(profile) << error;
    }
    /// Signs in and returns the answer the callback got on the next poll.
    static int SignInAnswer(LocalGameServices& gs) {
        // -1 stands for no answer yet, so a callback that never came is not taken for a refusal,
        // which is 0.
        int answer = -1;
        gs.Authenticate([&](bool ok) { answer = ok; });
        EXPECT_EQ(answer, -1) << "the answer comes later, not inside the call";
        gs.Poll();
        return answer;
    }
    // Gives 1, 0 or -1 like SignInAnswer, but does not check that the answer waits for Poll(). The
    // score goes to the "career" board.
    static int Report(LocalGameServices& gs, int64_t score) {
        int answer = -1;
        gs.ReportScore(score, "career", [&](bool ok) { answer = ok; });
        gs.Poll();
        return answer;
    }
    fs::path dir;
    std::unique_ptr<SqlitePreferences> profile;
};
}  // namespace

TEST_F(LocalGameServicesTest, TheSignInEndsAsTheSettingSays) {
    struct Case {
        SignIn outcome;
        bool signedIn;
    } cases[] = {{SignIn::Succeed, true}, {SignIn::Fail, false}, {SignIn::Cancel, false}};
    for (const Case& c : cases) {
        // All three cases share one profile and success comes first, so Fail and Cancel run where
        // an account has already signed in and must still end without a name.
        LocalGameServices gs(profile->handle(), c.outcome, "Ayşe", rivals);
        EXPECT_EQ(SignInAnswer(gs), c.signedIn ? 1 : 0);
        EXPECT_EQ(gs.isAuthenticated(), c.signedIn);
        EXPECT_EQ(gs.userName(), c.signedIn ? "Ayşe" : "");
        EXPECT_EQ(Report(gs, 10), c.signedIn ? 1 : 0) << "no score is sent without an account";
    }
}

TEST_F(LocalGameServicesTest, TheAccountAndItsBestScoreOutliveARestartAndRankAmongTheRivals) {
    std::string id;
    {
        // The quote and the semicolon would break a statement pasted together from text. The name
        // has to come back letter for letter after the restart.
        LocalGameServices gs(profile->handle(), SignIn::Succeed, "O'Brien; DROP TABLE gs_scores",
                             rivals);
        ASSERT_EQ(SignInAnswer(gs), 1);
        id = gs.userId();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the id begins with "local-".
        EXPECT_EQ(id.rfind("local-", 0), 0u);
        EXPECT_EQ(Report(gs, 5000), 1);
        EXPECT_EQ(Report(gs, 3000), 1) << "a lower score is taken but the best is kept";
    }
    Reopen();
    LocalGameServices gs(profile->handle(), SignIn::Succeed, "someone else", rivals);
    ASSERT_EQ(SignInAnswer(gs), 1);
    EXPECT_EQ(gs.userId(), id);
    EXPECT_EQ(gs.userName(), "O'Brien; DROP TABLE gs_scores") << "the first account's name stays";
    auto board = gs.LoadScores("career");
    ASSERT_EQ(board.size(), 7u);
    int mine = 0;
    for (size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].rank, int(i) + 1);
        if (i) {
            // Equal scores would pass here, while the rank above must still count 1, 2, 3 by
            // position.
            EXPECT_GE(board[i - 1].score, board[i].score);
        }
        if (board[i].isLocalPlayer) {
            ++mine;
            EXPECT_EQ(board[i].score, 5000);
            EXPECT_FALSE(board[i].isLocalRival);
        } else {
            EXPECT_TRUE(board[i].isLocalRival);
        }
    }
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(gs.LoadScores("career").size(), 7u) << "rivals are seeded once";
    auto other = gs.LoadScores("other");
    // No score was ever reported to this board, so the player stands at 0, below "buzz" with 300.
    ASSERT_EQ(other.size(), 7u) << "each board has its own rivals";
    EXPECT_TRUE(other.back().isLocalPlayer && other.back().score == 0)
        << "a player without a score starts last";
}

TEST_F(LocalGameServicesTest,
       TheBoardHoldsTheRivalsGivenByTheirIdsAndAnAccountWithoutANameKeepsNone) {
    {
        LocalGameServices gs(profile->handle(), SignIn::Succeed, "",
                             {{"queen_bee", 9800}, {"drone", 1200}});
        ASSERT_EQ(SignInAnswer(gs), 1);
        EXPECT_EQ(gs.userName(), "") << "the game names it in the player's language";
        ASSERT_EQ(gs.LoadScores("career").size(), 3u);
    }
    Reopen();
    // The next list drops one rival, moves one and brings one.
    LocalGameServices gs(profile->handle(), SignIn::Succeed, "",
                         {{"queen_bee", 9000}, {"nectar", 500}});
    ASSERT_EQ(SignInAnswer(gs), 1);
    std::vector<std::pair<std::string, int64_t>> listed;
    for (const LeaderboardEntry& e : gs.LoadScores("career")) listed.emplace_back(e.name, e.score);
    // The second list wins over the stored one: "queen_bee" falls from 9800 to 9000, "drone" is
    // gone and "nectar" is new. The row with the empty name is the player.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int64_t>>{
                          {"queen_bee", 9000}, {"nectar", 500}, {"", 0}}));
}

}  // namespace hh::test
