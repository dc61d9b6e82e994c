/*
 * Drives the real HttpFetcher against small local servers whose routes answer well, slowly, cut
 * short, too long or with redirects. A request finishes on a worker, and its callback runs only
 * when the test polls, so Fetch wraps waiting and polling into one blocking call. The tests cover
 * how each outcome is reported, which addresses and redirects are accepted, when a downloaded file
 * appears under its name, and what cancelling does.
 */
#include "platform/net/HttpFetcher.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

namespace hh::test {

using Answer = LocalHttpServer::Answer;

namespace {

/// Starts the request and polls as the main loop does until its answer is delivered.
HttpResponse Fetch(HttpFetcher& fetcher, HttpRequest request) {
    std::optional<HttpResponse> got;
    // The callback writes to a local by reference, so this function must not return while the
    // request is still pending.
    fetcher.Get(std::move(request), [&](const HttpResponse& r) { got = r; });
    while (!got) {
        EXPECT_TRUE(fetcher.WaitForAnswer(60)) << "no answer at all";
        // With nothing pending no answer can come any more; leaving here avoids an endless loop,
        // and the caller gets a default response.
        if (!got && fetcher.pending() == 0) break;
        fetcher.Poll();
    }
    return got.value_or(HttpResponse{});
}

const std::string good = R"({"vids": {"urls": []}})";

}  // namespace

TEST(HttpFetcher, EachKindOfAnswerEndsAsItShould) {
    LocalHttpServer server;
    server.Route("/good", Answer::Good(good));
    server.Route("/slow", Answer::Slow(good, 30));
    server.Route("/cut", Answer::Cut(good, 5));
    server.Route("/big", Answer::Oversized(5000));
    server.Route("/big-unannounced", Answer::Oversized(5000, false));
    server.Route("/error", Answer::ServerError());
    server.Route("/hop", Answer::Redirect(server.Url("/good")));
    server.Route("/loop", Answer::Redirect(server.Url("/loop")));
    // A failed answer can still carry a status: /cut and both /big routes fail with 200 because
    // their headers arrived, /loop keeps the 302 of the last redirect, and /slow has 0 because the
    // time limit came first.
    struct Case {
        std::string path;
        bool ok;
        long status;
        std::string errorHas;
    } cases[] = {
        {"/good", true, 200, ""},
        {"/slow", false, 0, "time limit"},
        {"/cut", false, 200, "cut short"},
        {"/big", false, 200, "longer than 1000 bytes"},
        {"/big-unannounced", false, 200, "longer than 1000 bytes"},
        {"/error", false, 500, "HTTP status 500"},
        {"/hop", true, 200, ""},
        {"/loop", false, 302, "redirect"},
        {"/missing", false, 404, "HTTP status 404"},
    };
    HttpFetcher fetcher;
    for (const Case& c : cases) {
        // The good body is 22 bytes and fits the cap of 1000, while the oversized ones have 5000.
        // Half a second is enough for a local answer and far too short for /slow.
        HttpRequest request{
            .url = server.Url(c.path), .totalTimeoutSeconds = 0.5, .maxBytes = 1000};
        HttpResponse r = Fetch(fetcher, request);
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        // An empty errorHas is found at position 0 in any string, so for the good cases this
        // checks nothing.
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.path << ": " << r.error;
        EXPECT_EQ(r.body, c.ok ? good : "") << c.path;
        // What the server said goes to errorBody only from status 400 up; body stays empty for
        // every failure.
        EXPECT_EQ(r.errorBody.empty(), c.status < 400)
            << c.path << ": an error status keeps what it said";
    }
    EXPECT_EQ(server.Hits("/loop"), 4);  // the first request and three redirects
}

TEST(HttpFetcher, OnlyHttpAndHttpsAreFetched) {
    HttpFetcher fetcher;
    // A refusal also arrives as an answer through Poll, so Fetch works for these as for real
    // transfers. The empty URL has no scheme and gets the same message.
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", ""}) {
        HttpResponse r = Fetch(fetcher, {.url = url});
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.error, "only http and https addresses are fetched") << url;
    }
}

TEST(HttpFetcher, PlainHttpIsFetchedOnlyFromThisMachine) {
    HttpFetcher fetcher;
    for (std::string url :
         {"http://127.0.0.2:1/x", "http://example.invalid/x", "http://127.0.0.1@127.0.0.2:1/",
          "http://localhost.example.invalid/", "http://[::2]/"}) {
        HttpResponse r = Fetch(fetcher, {.url = url});
        EXPECT_FALSE(r.ok) << url;
        EXPECT_NE(r.error.find("only from this machine"), std::string::npos)
            << url << ": " << r.error;
    }
}

TEST(HttpFetcher, EveryRedirectHopIsHeldToTheRuleOfTheFirstUrl) {
    LocalHttpServer server, elsewhere("127.0.0.2");
    server.Route("/good", Answer::Good(good));
    elsewhere.Route("/good", Answer::Good(good));
    std::string port = server.Url("").substr(server.Url("").rfind(':'));
    server.Route("/same", Answer::Redirect("/good"));
    server.Route("/other-host", Answer::Redirect(elsewhere.Url("/good")));
    // Same port but another host name, which already counts as leaving, even where both names lead
    // to one machine.
    server.Route("/other-name", Answer::Redirect("http://localhost" + port + "/good"));
    server.Route("/user-trick", Answer::Redirect("http://127.0.0.1" + port + "@" +
                                                 elsewhere.Url("/good").substr(7)));
    server.Route("/twice", Answer::Redirect("/same"));
    server.Route("/not-http", Answer::Redirect("file:///etc/passwd"));
    struct Case {
        std::string path;
        bool ok;
        std::string errorHas;
    } cases[] = {
        {"/same", true, ""},
        {"/twice", true, ""},
        {"/other-host", false, "leaves"},
        {"/other-name", false, "leaves"},
        {"/user-trick", false, "leaves"},
        {"/not-http", false, "leaves"},
    };
    HttpFetcher fetcher;
    for (const Case& c : cases) {
        HttpResponse r = Fetch(fetcher, {.url = server.Url(c.path), .totalTimeoutSeconds = 5});
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.path << ": " << r.error;
        EXPECT_EQ(r.body, c.ok ? good : "") << c.path;
    }
    EXPECT_EQ(elsewhere.Hits("/good"), 0) << "no request left this host";
    // One hit through /same and one through /twice; a followed /other-name could have added a
    // third.
    EXPECT_EQ(server.Hits("/good"), 2);
}

TEST(HttpFetcher, AFileTakesItsNameOnlyWhenComplete) {
    LocalHttpServer server;
    std::string video(300000, 'v');
    server.Route("/video.mp4", Answer::Good(video));
    server.Route("/cut.mp4", Answer::Cut(video, 1000));
    TempFolder folder("hexhunt_http");
    std::string target = folder.File("app.mp4");
    HttpFetcher fetcher;
    HttpResponse r =
        Fetch(fetcher, {.url = server.Url("/video.mp4"), .maxBytes = 1 << 20, .toFile = target});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(folder.Read("app.mp4"), video);
    // A cut transfer leaves the complete file as it was and no partial file beside it.
    r = Fetch(fetcher, {.url = server.Url("/cut.mp4"), .maxBytes = 1 << 20, .toFile = target});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(folder.Read("app.mp4"), video);
    // The whole folder is listed, so a leftover temporary file under another name would show up
    // here.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"app.mp4"});
    // So does one that runs past the size cap.
    r = Fetch(fetcher,
              {.url = server.Url("/video.mp4"), .maxBytes = 1000, .toFile = folder.File("b.mp4")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"app.mp4"});
}

TEST(HttpFetcher, ACancelledRequestNeverAnswersAndOthersStillDo) {
    LocalHttpServer server;
    server.Route("/slow", Answer::Slow(good, 30));
    server.Route("/good", Answer::Good(good));
    HttpFetcher fetcher;
    bool slowAnswered = false;
    HttpClient::RequestId slow = fetcher.Get({.url = server.Url("/slow")},
                                             [&](const HttpResponse&) { slowAnswered = true; });
    fetcher.Cancel(slow);
    // Polls the same fetcher, which would also hand out an answer to the cancelled request if
    // there were one.
    HttpResponse r = Fetch(fetcher, {.url = server.Url("/good")});
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(slowAnswered);
    EXPECT_EQ(fetcher.pending(), 0u);
}

TEST(HttpFetcher, AnswersArriveOnlyThroughPoll) {
    LocalHttpServer server;
    server.Route("/good", Answer::Good(good));
    HttpFetcher fetcher;
    int answers = 0;
    fetcher.Get({.url = server.Url("/good")}, [&](const HttpResponse&) { ++answers; });
    // Must hold before the next check means anything: without a finished answer, zero callbacks
    // would prove nothing.
    ASSERT_TRUE(fetcher.WaitForAnswer(60));
    EXPECT_EQ(answers, 0);  // finished on the worker, not yet handed out
    fetcher.Poll();
    // The second poll shows that an answer is handed out once and then forgotten.
    fetcher.Poll();
    EXPECT_EQ(answers, 1);
}

}  // namespace hh::test
