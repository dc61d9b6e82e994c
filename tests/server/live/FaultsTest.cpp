/*
 * Stops Redis, PostgreSQL or the server itself in the middle of use and checks what the service
 * answers meanwhile and what is left afterwards. Scores and saves live in PostgreSQL, so losing
 * Redis costs the boards for a while, whereas losing PostgreSQL makes the calls tried here fail
 * with 503. The last test puts the server under load from several threads, kills it, and compares
 * the stored rows with what each client was told had succeeded.
 */
#include "LiveTest.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace live;
using nlohmann::json;

TEST_F(LiveTest, WithRedisStoppedScoresAreKeptAndTheBoardIsRebuiltWhenItReturns) {
    ApiClient api = Client();
    Player ann = api.NewPlayer(), ben = api.NewPlayer();
    ASSERT_EQ(api.Score(ann, 4).status, 200);
    stack().StopRedis();
    EXPECT_EQ(api.Score(ann, 9).status, 200);  // PostgreSQL took it
    EXPECT_EQ(api.Score(ben, 6).status, 200);
    Answer down = api.Board(ann, "career");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.Header("Retry-After"), "5");
    EXPECT_EQ(api.Call("GET", "/healthz").body["redis"], false);
    EXPECT_EQ(api.Call("GET", "/v1/save", "", ann.token).status, 200);  // the rest goes on
    // Redis comes back empty (it keeps nothing on disk here): the board is built again.
    stack().StartRedis();
    Answer back = api.Board(ann, "career");
    int waited = 0;
    // Up to 40 waits of 100 ms, about four seconds, which leaves room for several retries by each
    // worker.
    while (back.status != 200 &&
           waited++ < 40) {  // each worker retries Redis at most once a second
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        back = api.Board(ann, "career");
    }
    ASSERT_EQ(back.status, 200) << back.text;
    // Ben's one score was sent while Redis was down, so his entry shows that the board was rebuilt
    // from the database.
    ASSERT_EQ(back.body["entries"].size(), 2u);
    EXPECT_EQ(back.body["entries"][0]["score"], 9);
    EXPECT_EQ(back.body["entries"][1]["score"], 6);
    EXPECT_EQ(api.Board(ann, "week").body["entries"][0]["score"], 9);
}

TEST_F(LiveTest, WithPostgresStoppedCallsAreRefusedWholeAndRecover) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    json work = {{"save", {{"counters", {{"career_en", 2}}}}},
                 {"ledger", {{{"id", "d-1"}, {"item", "diamonds"}, {"delta", 10}}}}};
    ASSERT_EQ(api.Json("PUT", "/v1/save", work, p.token, {{"If-Match", "0"}}).status, 200);
    stack().StopPostgres();
    json more = {{"save", {{"counters", {{"career_en", 3}}}}},
                 {"ledger", {{{"id", "d-2"}, {"item", "diamonds"}, {"delta", 5}}}}};
    // The save above made version 1, so this names the current version and is refused for the lost
    // database, not for a conflict.
    Answer refused = api.Json("PUT", "/v1/save", more, p.token, {{"If-Match", "1"}});
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.Header("Retry-After"), "5");
    EXPECT_EQ(api.Score(p, 3).status, 503);
    EXPECT_EQ(api.Json("POST", "/v1/accounts/device", {{"device_id", "another-device"}}).status,
              503);
    // Without PostgreSQL the health check itself fails; without Redis it still answers and reports
    // redis as false.
    EXPECT_EQ(api.Call("GET", "/healthz").status, 503);
    stack().StartPostgres();
    // Nothing of the refused call was kept: the same version takes it now, once.
    Answer again = api.Json("PUT", "/v1/save", more, p.token, {{"If-Match", "1"}});
    ASSERT_EQ(again.status, 200) << again.text;
    EXPECT_EQ(again.body["version"], 2);
    // 10 from the first ledger entry and 5 from the second. Had the refused call left its entry
    // applied and the retry added it again, this would be 20.
    EXPECT_EQ(again.body["save"]["wallet"]["diamonds"], 15);
    EXPECT_EQ(api.Score(p, 3).status, 200);
    EXPECT_EQ(api.Call("GET", "/healthz").status, 200);
}

TEST_F(LiveTest, AServerKilledUnderLoadLosesNoAcknowledgedWrite) {
    constexpr int kClients = 8;
    std::vector<Player> players;
    {
        ApiClient api = Client();
        for (int i = 0; i < kClients; ++i) players.push_back(api.NewPlayer());
    }
    stack().StopServer();
    // Scores climb by one each round, far faster than the usual pace for levels allows, so the
    // pace is set to 0 here.
    stack().StartServer({{"seconds_per_level", 0}});
    // Each thread writes the element of its own index, and the main thread reads them after the
    // joins, so no lock is needed.
    std::vector<long long> ackedScore(kClients, 0), ackedVersion(kClients, 0);
    std::atomic<bool> stop{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            ApiClient api = Client();
            long long version = 0;
            // Bounded: at most 2000 rounds, and the test stops them after the kill.
            for (long long round = 1; round <= 2000 && !stop; ++round) {
                if (api.Score(players[c], round).status == 200) ackedScore[c] = round;
                json body = {
                    {"save", {{"counters", {{"round", round}}}}},
                    {"ledger",
                     {{{"id", "r" + std::to_string(round)}, {"item", "diamonds"}, {"delta", 1}}}}};
                Answer saved = api.Json("PUT", "/v1/save", body, players[c].token,
                                        {{"If-Match", std::to_string(version)}});
                // The acknowledged version is also the If-Match of the next save. After a refused
                // save it stays as it was.
                if (saved.status == 200) ackedVersion[c] = version = saved.body["version"];
                if (saved.status == 0) break;  // the server is gone
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    stack().StopServer(true);
    stop = true;
    // The joins must come before the acknowledged values are read and before a new server starts,
    // or a client still running could write to that one.
    for (auto& t : clients) t.join();
    stack().StartServer();
    ApiClient api = Client();
    long long acknowledged = 0;
    for (int c = 0; c < kClients; ++c) {
        acknowledged += ackedScore[c];
        std::string stored = stack().Query(
            "SELECT score FROM board_scores WHERE board = 'career' AND account_id = " +
            players[c].account);
        // At least, not equal: the server may have committed a write and died before answering. A
        // client told of 57 may find 58 stored, but not 56. No row at all counts as 0.
        EXPECT_GE(std::stoll(stored.empty() ? "0" : stored), ackedScore[c]) << c;
        Answer save = api.Call("GET", "/v1/save", "", players[c].token);
        ASSERT_EQ(save.status, 200) << c << ": " << save.text;
        EXPECT_GE(save.body["version"].get<long long>(), ackedVersion[c]) << c;
        // Every acknowledged version holds exactly its ledger: one diamond a version. A client
        // killed before its first save committed has an empty save, with no wallet yet.
        const json wallet = save.body["save"].value("wallet", json::object());
        // Each save adds one diamond under an id of its own, so version 58 must hold 58; a save
        // stored without its ledger entry, or the reverse, would break the match.
        EXPECT_EQ(wallet.value("diamonds", 0LL), save.body["version"].get<long long>()) << c;
    }
    // Without this the test would also pass if no score had been accepted before the kill.
    EXPECT_GT(acknowledged, 0);
}
