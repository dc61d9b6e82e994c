/*
 * Runs checks against the live server for body size caps, malformed JSON, rate limiting, the
 * config, events, health and metrics routes, and what the log may contain. Each test gets a client
 * on the current server port and a fresh player, then judges the answers by status, body or
 * header. The stores are emptied before each test, but the server process is shared, so a test
 * that changes its settings has to put the usual ones back.
 */
#include "LiveTest.h"

#include <fstream>
#include <regex>

using namespace live;
using nlohmann::json;

TEST_F(LiveTest, ABodyPastItsCapIsRefused) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    json big = {{"save", {{"note", std::string(70 * 1024, 'x')}}}};
    EXPECT_EQ(api.Json("PUT", "/v1/save", big, p.token, {{"If-Match", "0"}}).status, 413);
    std::string line =
        json({{"event", "level_end"}, {"pad", std::string(1000, 'y')}}).dump() + "\n";
    // One line is 1031 bytes with its newline, so this loop ends at 100 lines or 103100 bytes,
    // which must still be accepted. The second loop goes on from there to 256 lines or 263936
    // bytes, which must not.
    std::string events;
    while (events.size() < 100 * 1024) events += line;
    Answer stored = api.Call("POST", "/v1/events", events, p.token);
    ASSERT_EQ(stored.status, 200) << stored.text;
    while (events.size() < 257 * 1024) events += line;
    EXPECT_EQ(api.Call("POST", "/v1/events", events, p.token).status, 413);
    // Version 0 is the answer for an account with no save, so the refused upload left nothing
    // behind.
    EXPECT_EQ(api.Call("GET", "/v1/save", "", p.token).body["version"], 0);
}

TEST_F(LiveTest, MalformedJsonIsABadRequest) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    struct Case {
        const char* method;
        const char* path;
    } cases[] = {{"POST", "/v1/accounts/device"},
                 {"PUT", "/v1/accounts/me"},
                 {"POST", "/v1/accounts/link"},
                 {"PUT", "/v1/save"},
                 {"POST", "/v1/scores"}};
    for (const Case& c : cases)
        for (const char* body : {"{\"board\": ", "[1, 2]", "", "\"text\""})
            EXPECT_EQ(api.Call(c.method, c.path, body, p.token, {{"If-Match", "0"}}).status, 400)
                << c.path << " " << body;
    // Events are sent as one JSON value per line, and a line that does not parse gives 422 here,
    // not the 400 of the routes above.
    EXPECT_EQ(api.Call("POST", "/v1/events", "{\"a\": 1}\nnot json\n", p.token).status, 422);
}

TEST_F(LiveTest, AnAccountPastItsRateGetsTooManyRequests) {
    stack().StopServer();
    // At 0.2 a second a new token takes five seconds, so twelve quick calls see only the first
    // five: 5 answered and 7 limited.
    stack().StartServer({{"rate_capacity", 5}, {"rate_per_second", 0.2}});
    ApiClient api = Client();
    Player p = api.NewPlayer();
    int answered = 0, limited = 0;
    std::string retry;
    for (int i = 0; i < 12; ++i) {
        Answer a = api.Call("GET", "/v1/save", "", p.token);
        if (a.status == 200) ++answered;
        if (a.status == 429) {
            ++limited;
            retry = a.Header("Retry-After");
        }
    }
    EXPECT_EQ(answered, 5);
    EXPECT_EQ(limited, 7);
    EXPECT_EQ(retry, "1");
    // Another account has a bucket of its own; health is never limited.
    Player other = api.NewPlayer();
    EXPECT_EQ(api.Call("GET", "/v1/save", "", other.token).status, 200);
    EXPECT_EQ(api.Call("GET", "/healthz").status, 200);
    // Emptying the stores does not touch the server's settings, so without this the following
    // tests would run against a capacity of 5. The checks above are EXPECT, which lets a failed
    // one still get here.
    Restore();
}

TEST_F(LiveTest, ConfigEventsHealthAndMetricsAnswer) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    Answer config = api.Call("GET", "/v1/config", "", p.token);
    ASSERT_EQ(config.status, 200);
    EXPECT_EQ(config.body["ads_every"], 3);
    Answer events =
        api.Call("POST", "/v1/events", "{\"event\":\"a\"}\n\n{\"event\":\"b\",\"n\":2}\n", p.token);
    ASSERT_EQ(events.status, 200);
    // The blank line between the two events is skipped and not counted.
    EXPECT_EQ(events.body["stored"], 2);
    EXPECT_EQ(
        stack().Query("SELECT count(*) FROM events WHERE day = (now() AT TIME ZONE 'UTC')::date"),
        "2");
    Answer health = api.Call("GET", "/healthz");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, json({{"postgres", true}, {"redis", true}}));
    api.Score(p, 1);
    std::string metrics = api.Call("GET", "/metrics").text;
    EXPECT_NE(metrics.find("hexhunt_requests_total{route=\"scores\",status=\"200\"} 1"),
              std::string::npos)
        << metrics;
    EXPECT_NE(metrics.find("hexhunt_request_seconds_bucket{route=\"scores\",le=\"+Inf\"} 1"),
              std::string::npos);
    EXPECT_TRUE(std::regex_search(
        metrics,
        std::regex("hexhunt_requests_total\\{route=\"accounts/device\",status=\"201\"\\} 1")));
}

TEST_F(LiveTest, NoSecretReachesTheLog) {
    ApiClient api = Client();
    Player p = api.NewPlayer();
    std::string code = api.Call("POST", "/v1/accounts/link-code", "", p.token).body["code"];
    api.Call("GET", "/v1/save", "", std::string(64, 'b'));  // an unknown token, logged as a 401
    Player other = api.NewPlayer();
    api.Json("POST", "/v1/accounts/link", {{"code", code}}, other.token);
    std::ifstream in(stack().dir() + "/server.log");
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This shows that the log was read and holds the refused call; an empty or unreadable log
    // would pass the searches below without proving anything.
    EXPECT_NE(log.find("401"), std::string::npos);
    for (const std::string& secret : {p.token, other.token, code, std::string(64, 'b')})
        EXPECT_EQ(log.find(secret), std::string::npos);
}
