#include <cstdlib>
#include <filesystem>

#include "LiveTest.h"
#include "src/Secrets.h"

using namespace live;

namespace {
/// A headless run of the game against the service (or `url`), in its own data folder.
int RunGame(const std::string& dataDir, const std::string& url, const std::string& extra) {
    std::string command = std::string(HEXHUNT_GAME_BINARY) + " --headless --data-dir " + dataDir +
                          " --services-url " + url + " " + extra + " >>" + dataDir + ".log 2>&1";
    return std::system(command.c_str());
}

std::string ServiceUrl() {
    return "http://127.0.0.1:" + std::to_string(LiveStack::Get().serverPort());
}

class GameAgainstServerTest : public LiveTest {
protected:
    std::string Folder(const std::string& name) {
        return stack().dir() + "/game-" + name + "-" + std::to_string(run_++);
    }
    std::string CareerScore(const std::string& account) {
        return stack().Query(
            "SELECT score FROM board_scores WHERE board = 'career' AND account_id = " + account);
    }
    int run_ = 0;
};
}  // namespace

TEST_F(GameAgainstServerTest, TwoPlayersInTheirOwnFoldersAreBothRanked) {
    std::string first = Folder("first"), second = Folder("second");
    ASSERT_EQ(RunGame(first, ServiceUrl(), "--autoplay 2"), 0);
    ASSERT_EQ(RunGame(second, ServiceUrl(), "--autoplay 3"), 0);
    EXPECT_EQ(stack().Query("SELECT count(*) FROM accounts"), "2");
    EXPECT_EQ(CareerScore("1"), "2");
    EXPECT_EQ(CareerScore("2"), "3");
    // Their saves went up too: the levels reached and the stocks as an opening ledger.
    EXPECT_EQ(
        stack().Query("SELECT body->'counters'->>'career_en' FROM saves WHERE account_id = 2"),
        "3");
    EXPECT_NE(stack().Query("SELECT count(*) FROM save_ledger WHERE account_id = 2"), "0");
    // The token is kept in the profile, so the next start is the same account.
    ASSERT_EQ(RunGame(first, ServiceUrl(), "--autoplay 1"), 0);
    EXPECT_EQ(stack().Query("SELECT count(*) FROM accounts"), "2");
    EXPECT_EQ(CareerScore("1"), "3");
}

TEST_F(GameAgainstServerTest, PlayOfflineIsSentWhenTheServiceAnswers) {
    std::string folder = Folder("offline");
    std::string nobody = "http://127.0.0.1:" + std::to_string(FreePort());
    ASSERT_EQ(RunGame(folder, nobody, "--autoplay 2"), 0);  // nobody answers: play goes on
    EXPECT_EQ(stack().Query("SELECT count(*) FROM accounts"), "0");
    ASSERT_EQ(RunGame(folder, ServiceUrl(), "--frames 60"), 0);
    EXPECT_EQ(CareerScore("1"), "2");
}

TEST_F(GameAgainstServerTest, ALinkCodeMovesProgressToAnotherFolder) {
    std::string phone = Folder("phone"), laptop = Folder("laptop");
    ASSERT_EQ(RunGame(phone, ServiceUrl(), "--autoplay 3"), 0);
    ASSERT_EQ(RunGame(laptop, ServiceUrl(), "--autoplay 0"), 0);
    ASSERT_EQ(stack().Query("SELECT count(*) FROM accounts"), "2");
    // The phone's "Use on another device" code, made here for the test.
    std::string code = "TESTCD23";
    stack().Query("INSERT INTO link_codes (code_hash, account_id, expires_at) VALUES ('" +
                  hhs::Secrets::Hash(code) + "', 1, now() + interval '10 minutes')");
    ASSERT_EQ(RunGame(laptop, ServiceUrl(), "--link-code " + code + " --frames 30"), 0);
    EXPECT_EQ(stack().Query("SELECT account_id FROM devices WHERE id = 2"), "1");
    ASSERT_EQ(RunGame(laptop, ServiceUrl(), "--autoplay 1"), 0);
    // The laptop went on from the phone's level 3: its next level made the account's score 4.
    EXPECT_EQ(CareerScore("1"), "4");
}
