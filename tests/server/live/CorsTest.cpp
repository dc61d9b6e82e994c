/*
 * Checks which browser pages the service lets in, by sending the Origin header a browser would
 * send. Each origin is tried with a preflight OPTIONS request and then with the call itself, and
 * the permission header must appear for the page named in the settings and for no other tried
 * here.
 */
#include <httplib.h>

#include "LiveTest.h"

using namespace live;

namespace {
const char* kPage = "http://127.0.0.1:8040";
}

// The browser build's page may read the service's answers; another page may not.
TEST_F(LiveTest, OnlyANamedPageMayCallTheServiceFromABrowser) {
    stack().StopServer();
    stack().StartServer({{"allowed_origins", {kPage}}});
    // A plain httplib client, as ApiClient has no way to send OPTIONS. It is made after the
    // restart so that it uses the new server's port.
    httplib::Client http("127.0.0.1", stack().serverPort());
    struct Case {
        const char* origin;
        int preflight;
        bool allowed;
    } cases[] = {{kPage, 204, true},
                 {"http://127.0.0.1:8041", 403, false},
                 {"http://127.0.0.1:8040.evil.example", 403, false},
                 {"null", 403, false}};
    for (const Case& c : cases) {
        httplib::Headers asking = {{"Origin", c.origin},
                                   {"Access-Control-Request-Method", "PUT"},
                                   {"Access-Control-Request-Headers", "authorization, if-match"}};
        httplib::Result pre = http.Options("/v1/save", asking);
        ASSERT_TRUE(pre) << c.origin;
        EXPECT_EQ(pre->status, c.preflight) << c.origin;
        EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "")
            << c.origin;
        if (c.allowed) {
            EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Methods"), "GET, POST, PUT");
            EXPECT_NE(pre->get_header_value("Access-Control-Allow-Headers").find("If-Match"),
                      std::string::npos);
        }
        // The call itself, refused or not, carries the header only for the named page.
        Answer a = Client().Call("GET", "/v1/save", "", "", {{"Origin", c.origin}});
        // The 401 comes from the missing token: a foreign origin does not block the call, it just
        // gets no permission header.
        EXPECT_EQ(a.status, 401) << c.origin;
        EXPECT_EQ(a.Header("Access-Control-Allow-Origin"), c.allowed ? c.origin : "") << c.origin;
        // Expected for refused origins too, so that a cache does not hand one origin's answer to
        // another.
        EXPECT_EQ(a.Header("Vary"), "Origin");
    }
    Restore();
}

// No page is named unless the settings name it.
TEST_F(LiveTest, WithoutNamedPagesNoBrowserMayCall) {
    httplib::Client http("127.0.0.1", stack().serverPort());
    httplib::Result pre = http.Options("/v1/save", {{"Origin", kPage}});
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->status, 403);
    EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Origin"), "");
}
