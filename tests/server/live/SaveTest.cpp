/*
 * Tests how the server stores saves under optimistic locking: a client names the version it
 * started from, and a stale one is refused with the stored save in the answer. Accepted saves are
 * merged part by part, while the wallet follows from ledger entries whose ids count once. The
 * tests cover one client, two devices with diverging work, bodies of the wrong shape, and several
 * threads racing from one version. Results are checked in the answers and, for the ledger,
 * directly in the database.
 */
#include "LiveTest.h"

#include <algorithm>
#include <latch>
#include <thread>

using namespace live;
using nlohmann::json;

namespace {
// Sends base as a bare number in If-Match; 0 stands for an account that has no save yet.
Answer PutSave(ApiClient& api, const std::string& token, long long base, const json& body) {
    return api.Json("PUT", "/v1/save", body, token, {{"If-Match", std::to_string(base)}});
}

/// A second device on the same account, through a link code.
Player SecondDevice(ApiClient& api, const Player& owner) {
    Player other = api.NewPlayer();
    std::string code = api.Call("POST", "/v1/accounts/link-code", "", owner.token).body["code"];
    // Linking answers with a token for the owner's account, which replaces the one of the account
    // NewPlayer made. Only the token is replaced, so the other fields of the result still describe
    // that first account.
    other.token =
        api.Json("POST", "/v1/accounts/link", {{"code", code}}, other.token).body["token"];
    return other;
}
}  // namespace

TEST_F(LiveTest, ASaveNeedsTheVersionItStartsFrom) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    Answer none = api.Call("GET", "/v1/save", "", p.token);
    EXPECT_EQ(none.body["version"], 0);
    EXPECT_EQ(none.body["save"], json::object());
    // Without If-Match the server cannot tell what the save is based on and demands the header
    // with 428.
    EXPECT_EQ(api.Json("PUT", "/v1/save", {{"save", json::object()}}, p.token).status, 428);
    Answer first = PutSave(api, p.token, 0, {{"save", {{"counters", {{"career_en", 3}}}}}});
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["version"], 1);
    EXPECT_EQ(first.Header("ETag"), "\"1\"");
    // Version 0 is out of date now that 1 is stored. The 412 carries the stored version and save,
    // so the client can go on from them without another GET.
    Answer stale = PutSave(api, p.token, 0, {{"save", {{"counters", {{"career_en", 1}}}}}});
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(stale.body["version"], 1);
    EXPECT_EQ(stale.body["save"]["counters"]["career_en"], 3);
    // The version is accepted in the quoted form of the ETag as well as bare, and a body without a
    // save is valid. A value that is no version, as in the next line, counts as a mismatch and
    // gives 412.
    EXPECT_EQ(api.Call("PUT", "/v1/save", "{}", p.token, {{"If-Match", "\"1\""}}).status, 200);
    EXPECT_EQ(api.Call("PUT", "/v1/save", "{}", p.token, {{"If-Match", "one"}}).status, 412);
}

TEST_F(LiveTest, TwoDevicesOfflineEndWithBothLedgersAppliedOnce) {
    ApiClient api = Client();
    Player phone = api.NewPlayer();
    Player laptop = SecondDevice(api, phone);
    // The wallet is filled through the ledger alone: 100 diamonds and 3 hints.
    json start = {{"save", {{"counters", {{"career_en", 5}}}}},
                  {"ledger",
                   {{{"id", "start-1"}, {"item", "diamonds"}, {"delta", 100}},
                    {{"id", "start-2"}, {"item", "hints"}, {"delta", 3}}}}};
    ASSERT_EQ(PutSave(api, phone.token, 0, start).status, 200);
    // Both start from version 1 and play offline: each solves levels and spends and earns.
    json phoneWork = {
        {"save",
         {{"counters", {{"career_en", 9}, {"career_tr", 1}}},
          {"levels", {{"en:10", {{"progress", 2}, {"found", json::array({"PEAR"})}}}}},
          {"solved", {"en:6", "en:7", "en:8", "en:9"}}}},
        {"ledger",
         {{{"id", "p-1"}, {"item", "diamonds"}, {"delta", -30}},
          {{"id", "p-2"}, {"item", "diamonds"}, {"delta", 5}},
          {{"id", "p-3"}, {"item", "hints"}, {"delta", -1}}}}};
    json laptopWork = {{"save",
                        {{"counters", {{"career_en", 7}, {"career_tr", 4}}},
                         {"levels", {{"en:10", {{"progress", 1}}}, {"tr:5", {{"progress", 3}}}}},
                         {"solved", {"en:6", "tr:1", "tr:2", "tr:3", "tr:4"}}}},
                       {"ledger",
                        {{{"id", "l-1"}, {"item", "diamonds"}, {"delta", -50}},
                         {{"id", "l-2"}, {"item", "spins"}, {"delta", 1}}}}};
    ASSERT_EQ(PutSave(api, phone.token, 1, phoneWork).status, 200);
    // The phone's save made version 2, so the laptop's base of 1 is stale. None of its ledger may
    // be applied by this call, or the sums below would be off.
    Answer refused = PutSave(api, laptop.token, 1, laptopWork);
    ASSERT_EQ(refused.status, 412);
    // The laptop takes the stored version and sends its work again from there.
    Answer merged = PutSave(api, laptop.token, refused.body["version"], laptopWork);
    ASSERT_EQ(merged.status, 200) << merged.text;
    json save = merged.body["save"];
    // Entries of both devices add up to 25 diamonds, whichever device arrived first.
    EXPECT_EQ(save["wallet"]["diamonds"], 100 - 30 + 5 - 50);
    EXPECT_EQ(save["wallet"]["hints"], 3 - 1);
    EXPECT_EQ(save["wallet"]["spins"], 1);
    // Counters take the higher value one by one: 9 over 7 from the phone, and 4 over 1 from the
    // laptop.
    EXPECT_EQ(save["counters"]["career_en"], 9);
    EXPECT_EQ(save["counters"]["career_tr"], 4);
    EXPECT_EQ(save["levels"]["en:10"]["progress"], 2);
    // The laptop sent en:10 with less progress and no found list, and neither may overwrite the
    // phone's.
    EXPECT_EQ(save["levels"]["en:10"]["found"], json::array({"PEAR"}));
    EXPECT_EQ(save["levels"]["tr:5"]["progress"], 3);
    // Four levels from the phone and five from the laptop share en:6, so the union has eight.
    EXPECT_EQ(save["solved"].size(), 8u);
    // An answer lost on the way: the laptop sends the same ledger again; nothing doubles.
    Answer resent = PutSave(api, laptop.token, merged.body["version"], laptopWork);
    ASSERT_EQ(resent.status, 200);
    // The ids l-1 and l-2 are already in the ledger, so neither entry is applied again.
    EXPECT_EQ(resent.body["applied"], 0);
    EXPECT_EQ(resent.body["save"]["wallet"], save["wallet"]);
    // Two entries from the start, three from the phone and two from the laptop, with no rows for
    // the repeat.
    EXPECT_EQ(stack().Query("SELECT count(*) FROM save_ledger"), "7");
}

TEST_F(LiveTest, ASaveOfTheWrongShapeIsRefusedWhole) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    // These all parse as JSON, so they give 422 and not 400: a counter that is text, negative
    // progress, an entry without a delta, an id with a space, an id used twice, and a save that is
    // an array.
    const char* bad[] = {
        R"({"save":{"counters":{"career_en":"many"}}})",
        R"({"save":{"levels":{"en:1":{"progress":-1}}}})",
        R"({"save":{},"ledger":[{"id":"x","item":"diamonds"}]})",
        R"({"save":{},"ledger":[{"id":"a b","item":"diamonds","delta":1}]})",
        R"({"save":{},"ledger":[{"id":"x","item":"diamonds","delta":1},{"id":"x","item":"hints","delta":1}]})",
        R"({"save":[1]})",
    };
    for (const char* body : bad)
        EXPECT_EQ(api.Call("PUT", "/v1/save", body, p.token, {{"If-Match", "0"}}).status, 422)
            << body;
    EXPECT_EQ(api.Call("GET", "/v1/save", "", p.token).body["version"], 0);
    // The case with the repeated id begins with a valid entry, so an empty table shows that a body
    // is not applied in part.
    EXPECT_EQ(stack().Query("SELECT count(*) FROM save_ledger"), "0");
}

TEST_F(LiveTest, SavesSentAtOnceFromOneVersionStoreOneAndRefuseTheRest) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    constexpr int kDevices = 6, kRounds = 5;
    std::vector<ApiClient> devices;
    for (int d = 0; d < kDevices; ++d) devices.push_back(Client());
    for (int round = 0; round < kRounds; ++round) {
        // Each thread writes only its own element, and the vector is read after all are joined, so
        // no lock is needed.
        std::vector<int> status(kDevices, 0);
        // A latch counts down once and cannot be reset, so each round makes its own.
        std::latch ready(kDevices);
        std::vector<std::thread> threads;
        for (int d = 0; d < kDevices; ++d)
            threads.emplace_back([&, d] {
                // Round and device make every ledger id unique, such as r2d3, so no entry is
                // dropped as a repeat. The counter of that device is 2 * 6 + 3 = 15.
                json work = {{"save", {{"counters", {{"career_en", round * kDevices + d}}}}},
                             {"ledger",
                              {{{"id", "r" + std::to_string(round) + "d" + std::to_string(d)},
                                {"item", "diamonds"},
                                {"delta", 1}}}}};
                devices[d].Call("GET", "/healthz");  // connected before they start together
                ready.arrive_and_wait();
                // The round number serves as the base version because each round stores exactly
                // one save: round 0 starts from version 0 and leaves version 1 for the next.
                status[d] = PutSave(devices[d], p.token, round, work).status;
            });
        for (auto& t : threads) t.join();
        EXPECT_EQ(std::count(status.begin(), status.end(), 200), 1) << round;
        EXPECT_EQ(std::count(status.begin(), status.end(), 412), kDevices - 1) << round;
    }
    // One version and one ledger entry a round: each refused call kept nothing.
    Answer stored = api.Call("GET", "/v1/save", "", p.token);
    EXPECT_EQ(stored.body["version"], kRounds);
    EXPECT_EQ(stored.body["save"]["wallet"]["diamonds"], kRounds);
    EXPECT_EQ(stack().Query("SELECT count(*) FROM save_ledger WHERE account_id = " + p.account),
              std::to_string(kRounds));
}
