#include "LiveTest.h"

#include <thread>

using namespace live;
using nlohmann::json;

namespace {
/// rank:name:score of each entry, with a * on the caller's.
std::string Rows(const Answer& a) {
    std::string out;
    for (const json& e : a.body["entries"]) {
        out += std::to_string(e["rank"].get<int>()) + ":" + e["name"].get<std::string>() + ":" +
               std::to_string(e["score"].get<long long>()) + (e["me"].get<bool>() ? "*" : "") + " ";
    }
    return out;
}

std::vector<Player> Players(ApiClient& api,
                            std::initializer_list<std::pair<const char*, long long>> standings) {
    std::vector<Player> players;
    for (const auto& [name, score] : standings) {
        Player p = api.NewPlayer();
        EXPECT_EQ(api.Json("PUT", "/v1/accounts/me", {{"name", name}}, p.token).status, 200);
        EXPECT_EQ(api.Score(p, score).status, 200);
        players.push_back(p);
    }
    return players;
}
}  // namespace

TEST_F(LiveTest, TheBoardRanksPlayersAndEqualScoresShareARank) {
    ApiClient api = Client();
    auto p = Players(api, {{"Ann", 10}, {"Ben", 8}, {"Cem", 8}, {"Dora", 5}, {"Ece", 1}});
    Answer top = api.Board(p[3], "career?limit=10");
    ASSERT_EQ(top.status, 200);
    // Equal scores keep Redis's order (by member, descending).
    EXPECT_EQ(Rows(top), "1:Ann:10 2:Cem:8 2:Ben:8 4:Dora:5* 5:Ece:1 ");
    EXPECT_EQ(Rows(api.Board(p[0], "career?limit=2")), "1:Ann:10* 2:Cem:8 ");
    // Around the caller: its neighbours above and below, the ranks of the whole board.
    EXPECT_EQ(Rows(api.Board(p[3], "career?around=me&limit=3")), "2:Ben:8 4:Dora:5* 5:Ece:1 ");
    EXPECT_EQ(Rows(api.Board(p[1], "career?around=me&limit=3")), "2:Cem:8 2:Ben:8* 4:Dora:5 ");
    EXPECT_EQ(Rows(api.Board(p[0], "career?around=me&limit=3")), "1:Ann:10* 2:Cem:8 2:Ben:8 ");
    // A player with no score yet sees the top.
    Player fresh = api.NewPlayer();
    EXPECT_EQ(Rows(api.Board(fresh, "career?around=me&limit=2")), "1:Ann:10 2:Cem:8 ");
    EXPECT_EQ(api.Board(fresh, "career?limit=0").status, 422);
    EXPECT_EQ(api.Board(fresh, "career?limit=lots").status, 422);
    EXPECT_EQ(api.Board(fresh, "career?around=you").status, 422);
    EXPECT_EQ(api.Board(fresh, "nosuch").status, 404);
}

TEST_F(LiveTest, TheWeekBoardCountsWhatTheCareerGrewAndStartsEmptyOnMonday) {
    ApiClient api = Client();
    auto p = Players(api, {{"Ann", 5}, {"Ben", 3}});
    ASSERT_EQ(api.Score(p[0], 12).status, 200);
    EXPECT_EQ(Rows(api.Board(p[0], "week")), "1:Ann:12* 2:Ben:3 ");
    std::string thisWeek = api.Board(p[0], "week").body["board"];
    // A server a week on: the same stores, a new week.
    stack().StopServer();
    stack().StartServer({{"clock_offset_seconds", 7 * 86400}});
    ApiClient later = Client();
    Answer empty = later.Board(p[0], "week");
    ASSERT_EQ(empty.status, 200);
    EXPECT_NE(empty.body["board"], thisWeek);
    EXPECT_EQ(Rows(empty), "");
    ASSERT_EQ(later.Score(p[1], 7).status, 200);
    EXPECT_EQ(Rows(later.Board(p[1], "week")), "1:Ben:4* ");
    EXPECT_EQ(Rows(later.Board(p[1], "career")), "1:Ann:12 2:Ben:7* ");
    // Last week's board is still there by its name.
    EXPECT_EQ(Rows(later.Board(p[1], thisWeek)), "1:Ann:12 2:Ben:3* ");
    Restore();
}

TEST_F(LiveTest, AScoreThatFallsOrGrowsTooFastIsRefusedAndRecorded) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    ASSERT_EQ(api.Score(p, 40).status, 200);
    EXPECT_EQ(api.Score(p, 40).status, 200);  // the same again changes nothing
    Answer falls = api.Score(p, 39);
    EXPECT_EQ(falls.status, 422);
    EXPECT_EQ(falls.body["error"], "a score does not fall");
    // The burst allows 20 levels at once, and then a level each 4 s.
    EXPECT_EQ(api.Score(p, 40 + 21 + 1).status, 422);
    EXPECT_EQ(api.Score(p, 40 + 20).status, 200);
    Player cheat = api.NewPlayer();
    EXPECT_EQ(api.Score(cheat, 3001).status, 422);  // more than every level of both languages
    EXPECT_EQ(api.Score(p, 70, "daily-2020-01-01").status, 422);  // no daily puzzle here
    EXPECT_EQ(api.Score(p, -1).status, 422);
    EXPECT_EQ(
        api.Json("POST", "/v1/scores", {{"board", "career"}, {"score", "60"}}, p.token).status,
        422);
    EXPECT_EQ(stack().Query("SELECT count(*) FROM score_history WHERE NOT accepted"), "3");
    EXPECT_EQ(
        stack().Query("SELECT score FROM board_scores WHERE board = 'career' AND account_id = " +
                      p.account),
        "60");
    EXPECT_EQ(Rows(api.Board(p, "career")), "1:" + p.name + ":60* ");
}

TEST_F(LiveTest, ScoresSentAtOnceForOneAccountMoveItsStandingOnceEach) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    constexpr int kDevices = 4, kTop = 20;  // every step within the burst
    std::vector<std::thread> devices;
    std::vector<int> others(kDevices, 0);
    for (int d = 0; d < kDevices; ++d)
        devices.emplace_back([&, d] {
            ApiClient mine = Client();
            for (int score = 1; score <= kTop; ++score) {
                int status = mine.Score(p, score).status;
                if (status != 200 && status != 422) ++others[d];  // 422: another went past it
            }
        });
    for (auto& t : devices) t.join();
    EXPECT_EQ(others, std::vector<int>(kDevices, 0));
    const std::string mine = " AND account_id = " + p.account;
    EXPECT_EQ(stack().Query("SELECT score FROM board_scores WHERE board = 'career'" + mine),
              std::to_string(kTop));
    // The week grew by what the career grew, each growth counted once.
    EXPECT_EQ(stack().Query("SELECT score FROM board_scores WHERE board LIKE 'week-%'" + mine),
              std::to_string(kTop));
    // Each accepted score went past the one accepted before it.
    EXPECT_EQ(stack().Query("SELECT count(*) FROM (SELECT score, lag(score) OVER (ORDER BY id) "
                            "AS before FROM score_history WHERE accepted" +
                            mine + ") h WHERE score <= before"),
              "0");
    EXPECT_EQ(api.Board(p, "week").body["entries"][0]["score"], kTop);
}
