/*
 * Checks which links reach the desktop's opener and how the end of that program travels back.
 * DesktopLinks turns a URL into a page, or into an empty string when it refuses it, and passes the
 * page to a ProcessSpawner. A recording spawner keeps the arguments and the end callback, so the
 * test decides when and how the program ends. The last test drives the real spawner with small
 * system programs and polls until they are done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/DesktopLinks.h"
#include "platform/device/ProcessSpawner.h"

namespace hh::test {

namespace {
// The inner list holds the allowed bases, the last string the base that a store id is appended to.
// Each base ends in a slash, so a longer host name that merely starts the same does not match it
// as a prefix.
const DesktopLinks::Pages pages = {
    {"https://hexhunt.example.org/legal/", "https://hexhunt.example.org/apps/"},
    "https://hexhunt.example.org/apps/"};

/// Starts nothing: notes what it was asked to run and ends it as the test says.
class RecordingSpawner : public ProcessSpawner {
public:
    std::vector<std::vector<std::string>> started;
    // Callbacks stay here after the test has called them, so busy() remains true once anything was
    // started.
    std::vector<Ended> running;
    bool Spawn(const std::vector<std::string>& argv, Ended ended) override {
        started.push_back(argv);
        running.push_back(std::move(ended));
        return true;
    }
    void Poll() override {}
    bool busy() const override { return !running.empty(); }
};
}  // namespace

TEST(DesktopLinks, OnlyWebPagesUnderTheAllowedBasesOpenAndAStoreLinkOpensItsWebPage) {
    struct Case {
        const char* url;
        const char* page;  // what the browser is given; empty: refused
    } cases[] = {
        {"https://hexhunt.example.org/legal/en/privacy-policy",
         "https://hexhunt.example.org/legal/en/privacy-policy"},
        {"market://details?id=org.hexhunt.game",
         "https://hexhunt.example.org/apps/org.hexhunt.game"},
        {"market://details?id=org.hexhunt.game&x=1", ""},
        {"market://details?id=", ""},
        {"market://search?q=hexhunt", ""},
        {"https://hexhunt.example.org/legal/", ""},  // the base alone is no page
        {"https://hexhunt.example.org/other", ""},
        {"http://hexhunt.example.org/legal/en/privacy-policy", ""},
        {"https://hexhunt.example.org.evil.test/legal/x", ""},
        {"file:///etc/passwd", ""},
        {"--help", ""},
        {"https://hexhunt.example.org/legal/en/a b", ""},
        {"https://hexhunt.example.org/legal/en/\nx", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        RecordingSpawner spawner;
        DesktopLinks links(nullptr, pages, &spawner);
        // A refused link has an empty page, whose first character is the terminator, so this is
        // false.
        bool opens = *c.page != 0;
        EXPECT_EQ(links.PageOf(c.url), c.page);
        EXPECT_EQ(links.OpenURL(c.url, {}), opens);
        if (opens) {
            // Exactly one program, with the page as a single argument: the store link for
            // org.hexhunt.game arrives as the store base followed by that id.
            EXPECT_EQ(spawner.started,
                      (std::vector<std::vector<std::string>>{{"xdg-open", c.page}}));
        } else {
            EXPECT_TRUE(spawner.started.empty());
        }
    }
}

TEST(DesktopLinks, WithoutAStoreBaseOrABrowserNothingOpens) {
    RecordingSpawner spawner;
    // Only the store base is empty here, so the refusal cannot come from a missing allowed base.
    DesktopLinks noStore(nullptr, {pages.allowedBases, ""}, &spawner);
    EXPECT_FALSE(noStore.OpenURL("market://details?id=org.hexhunt.game", {}));
    DesktopLinks headless(nullptr, pages, nullptr);
    EXPECT_FALSE(headless.OpenURL("https://hexhunt.example.org/legal/en/privacy-policy", {}));
    EXPECT_TRUE(spawner.started.empty());
}

TEST(DesktopLinks, AHandlerThatFailsCallsTheLinksFailureOnceAndOneThatSucceedsDoesNot) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        RecordingSpawner spawner;
        DesktopLinks links(nullptr, pages, &spawner);
        int failures = 0;
        ASSERT_TRUE(links.OpenURL("https://hexhunt.example.org/legal/tr/terms-of-services",
                                  [&] { ++failures; }));
        EXPECT_EQ(failures, 0) << "a failure arrives only once the handler has ended";
        // Ends the recorded program by hand; at() throws if no callback was kept instead of
        // reading past the end.
        spawner.running.at(0)(succeeds);
        EXPECT_EQ(failures, succeeds ? 0 : 1);
    }
}

TEST(ProcessSpawner, AProgramsEndIsToldOnAPollAndOneThatCannotStartIsRefused) {
    struct Case {
        const char* program;
        bool started, succeeded;
    } cases[] = {{"true", true, true},
                 {"false", true, false},
                 {"no-such-url-handler-here", false, false},
                 {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ProcessSpawner spawner;
        std::vector<bool> ends;
        EXPECT_EQ(spawner.Spawn({c.program, "https://hexhunt.example.org/legal/en/privacy-policy"},
                                [&](bool ok) { ends.push_back(ok); }),
                  c.started);
        EXPECT_TRUE(ends.empty()) << "an end is told only on a later poll";
        // Waits at most 1000 times 5 ms, about five seconds, so a program that does not end fails
        // the check below instead of hanging the test.
        for (int i = 0; i < 1000 && spawner.busy(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            spawner.Poll();
        }
        EXPECT_FALSE(spawner.busy());
        spawner.Poll();
        // A refused start gets no callback at all: the false returned by Spawn is its only report.
        EXPECT_EQ(ends, c.started ? std::vector<bool>{c.succeeded} : std::vector<bool>{})
            << "told once";
    }
}

}  // namespace hh::test
