/*
 * Checks accounts, device tokens, names and link codes against a running service. The tests call
 * the HTTP interface through ApiClient and, where an answer cannot show what was stored, ask the
 * database through stack().Query. A token from one sign-in is carried into the later calls, and
 * tests that end a token try it once more to see it refused with 401.
 */
#include "LiveTest.h"

using namespace live;
using nlohmann::json;

TEST_F(LiveTest, ANewDeviceGetsAnAccountAndATokenOnlyItsHashIsStored) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    EXPECT_EQ(p.token.size(), 64u);
    EXPECT_EQ(p.name, "Player " + p.account);
    // Searches the hash column for the token as the client holds it; a match would mean it was
    // stored in plain form. The count of 1 below shows that the device row exists, so the 0 does
    // not come from an empty table.
    EXPECT_EQ(stack().Query("SELECT count(*) FROM devices WHERE token_hash = '" + p.token + "'"),
              "0");
    EXPECT_EQ(stack().Query("SELECT count(*) FROM devices"), "1");
    EXPECT_EQ(api.Call("GET", "/v1/save", "", p.token).status, 200);
}

TEST_F(LiveTest, AKnownDeviceIdAloneDoesNotSignIn) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    // Anyone may learn a device id: without the device's token it gets nothing.
    Answer stranger = api.Json("POST", "/v1/accounts/device", {{"device_id", p.device}});
    // The id is already registered, so the call is a conflict rather than a new sign-up, and the
    // body must not hold a token.
    EXPECT_EQ(stranger.status, 409);
    EXPECT_FALSE(stranger.body.contains("token"));
    // With its token the device signs in again, to the same account, and the old token ends.
    Answer again = api.Json("POST", "/v1/accounts/device", {{"device_id", p.device}}, p.token);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.body["account_id"], p.account);
    EXPECT_NE(again.body["token"], p.token);
    EXPECT_EQ(api.Call("GET", "/v1/save", "", p.token).status, 401);
    EXPECT_EQ(api.Call("GET", "/v1/save", "", again.body["token"]).status, 200);
}

TEST_F(LiveTest, EveryAccountCallNeedsAKnownBearerToken) {
    ApiClient api = Client();
    api.NewPlayer();
    // Has the length of a real token, so it stands for one that is well formed but unknown;
    // "not-a-token" below covers one of the wrong shape.
    const std::string unknown(64, 'a');
    for (const char* path : {"/v1/save", "/v1/config", "/v1/leaderboards/career"}) {
        Answer none = api.Call("GET", path);
        EXPECT_EQ(none.status, 401) << path;
        EXPECT_EQ(none.Header("WWW-Authenticate"), "Bearer") << path;
        EXPECT_EQ(api.Call("GET", path, "", unknown).status, 401) << path;
        EXPECT_EQ(api.Call("GET", path, "", "not-a-token").status, 401) << path;
    }
    EXPECT_EQ(api.Json("POST", "/v1/scores", {{"board", "career"}, {"score", 1}}).status, 401);
}

TEST_F(LiveTest, NamesFollowTheRules) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    // Bob and Jo mark the lower limit: three characters pass and two do not. "Seventeen Letters"
    // is 17 characters long and is refused. The last two rows hide the same refused word, once
    // inside other letters and once spread out with spaces.
    struct Case {
        std::string name;
        int status;
    } cases[] = {
        {"Ayşe 42", 200},           {"İlkay Çağrı", 200},   {"Bob", 200},   {"Jo", 422},
        {"Seventeen Letters", 422}, {"bad!name", 422},      {" Lead", 422}, {"Two  Spaces", 422},
        {"xxBadWordxx", 422},       {"B a d w o r d", 422},
    };
    for (const Case& c : cases) {
        Answer a = api.Json("PUT", "/v1/accounts/me", {{"name", c.name}}, p.token);
        EXPECT_EQ(a.status, c.status) << c.name << " " << a.text;
    }
    // The cases run in order on one account, and Bob is the last name accepted; finding it here
    // shows that none of the later refusals changed the stored name.
    EXPECT_EQ(stack().Query("SELECT name FROM accounts"), "Bob");
    // Valid JSON with a value of the wrong type gives 422, while a body that cannot be parsed
    // gives 400 below.
    EXPECT_EQ(api.Json("PUT", "/v1/accounts/me", {{"name", 42}}, p.token).status, 422);
    // Text that is not UTF-8 is not JSON.
    EXPECT_EQ(api.Call("PUT", "/v1/accounts/me", "{\"name\": \"\xff\xfe\xfd\"}", p.token).status,
              400);
}

TEST_F(LiveTest, ALinkCodeMovesADeviceOntoTheAccountOnce) {
    ApiClient api = Client();
    // The first player makes the code, the second uses it, and the third tries it after it has
    // been spent.
    Player first = api.NewPlayer(), second = api.NewPlayer(), third = api.NewPlayer();
    // If-Match 0 is the version of an account that has not saved yet. The counter of 12 is the
    // mark by which the second device later recognises the first one's save.
    ASSERT_EQ(api.Call("PUT", "/v1/save", R"({"save":{"counters":{"career_en":12}}})", first.token,
                       {{"If-Match", "0"}})
                  .status,
              200);
    Answer code = api.Call("POST", "/v1/accounts/link-code", "", first.token);
    ASSERT_EQ(code.status, 200);
    std::string text = code.body["code"];
    EXPECT_EQ(text.size(), 8u);
    EXPECT_EQ(code.body["expires_in"], 600);
    // Typed by hand: lower case, a dash in the middle.
    std::string typed = text.substr(0, 4) + "-" + text.substr(4);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : typed) c = char(std::tolower((unsigned char)c));
    Answer linked = api.Json("POST", "/v1/accounts/link", {{"code", typed}}, second.token);
    ASSERT_EQ(linked.status, 200) << linked.text;
    EXPECT_EQ(linked.body["account_id"], first.account);
    EXPECT_EQ(api.Call("GET", "/v1/save", "", second.token).status, 401);  // its old token ended
    Answer save = api.Call("GET", "/v1/save", "", linked.body["token"]);
    EXPECT_EQ(save.body["save"]["counters"]["career_en"], 12);
    // Used once, it serves nobody else; a wrong code is not found.
    EXPECT_EQ(api.Json("POST", "/v1/accounts/link", {{"code", text}}, third.token).status, 410);
    EXPECT_EQ(api.Json("POST", "/v1/accounts/link", {{"code", "ZZZZZZZZ"}}, third.token).status,
              404);
    EXPECT_EQ(api.Json("POST", "/v1/accounts/link", {{"code", "short"}}, third.token).status, 404);
    // As with tokens, looking for the plain code in the hash column must find nothing.
    EXPECT_EQ(stack().Query("SELECT count(*) FROM link_codes WHERE code_hash = '" + text + "'"),
              "0");
}

TEST_F(LiveTest, ALinkCodeExpiresAfterTenMinutes) {
    ApiClient api = Client();
    Player first = api.NewPlayer(), second = api.NewPlayer();
    std::string code = api.Call("POST", "/v1/accounts/link-code", "", first.token).body["code"];
    // The same stores, a server whose clock is eleven minutes on.
    stack().StopServer();
    // 660 seconds on, past the 600 a code lives. The offset moves the server's clock, so the test
    // need not wait.
    stack().StartServer({{"clock_offset_seconds", 11 * 60}});
    Answer late = Client().Json("POST", "/v1/accounts/link", {{"code", code}}, second.token);
    EXPECT_EQ(late.status, 410);
    EXPECT_EQ(late.body["error"], "this code has expired");
    // Comes last because the calls above need the server with the shifted clock.
    Restore();
}
