/*
 * Checks which links DesktopLinks passes to an opener command and how a failing command is
 * reported. OpenURL tells at once whether the command was started; the failure of a started one
 * comes later, through the callback, from Poll. The commands `true` and `false` play the opener,
 * since they do nothing but exit with success or failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/DesktopLinks.h"

namespace hh::test {

namespace {
const std::vector<std::string> bases = {"market://", "https://hexhunt.example.org/legal/"};

}  // namespace

TEST(DesktopLinks, OnlyLinksUnderTheAllowedBasesAreOpened) {
    DesktopLinks links(nullptr, bases, "true");
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://hexhunt.example.org/legal/en/privacy-policy", true},
        {"market://details?id=org.hexhunt.game", true},
        {"https://hexhunt.example.org/legal/", false},  // the base alone is no page
        {"https://hexhunt.example.org/other", false},
        {"http://hexhunt.example.org/legal/en/privacy-policy", false},
        {"https://hexhunt.example.org.evil.test/legal/x", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"https://hexhunt.example.org/legal/en/a b", false},
        {"https://hexhunt.example.org/legal/en/\nx", false},
        {"", false},
    };
    // `true` can be started for any argument, so OpenURL's result depends on the link alone and
    // has to agree with Allowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(links.Allowed(c.url), c.allowed);
        EXPECT_EQ(links.OpenURL(c.url, {}), c.allowed);
    }
}

TEST(DesktopLinks, AHandlerThatFailsCallsTheFailureOnAPollAndOneThatSucceedsDoesNot) {
    struct Case {
        const char* opener;
        bool started, failed;
    } cases[] = {{"true", true, false}, {"false", true, true}, {"no-such-url-handler-here", false, false}, {"", false, false}};
    // A command that can't be started, or an empty one, is reported by the return value only and
    // never reaches the callback, so a caller hears of each failure once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        DesktopLinks links(nullptr, bases, c.opener);
        int failures = 0;
        EXPECT_EQ(links.OpenURL("market://details?id=x", [&] { ++failures; }), c.started);
        EXPECT_EQ(failures, 0) << "a failure arrives only on a later poll";
        // The command ends in its own time, so this polls every 5 ms for up to about 5 seconds and
        // stops as soon as nothing is running.
        for (int i = 0; i < 1000 && links.busy(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            links.Poll();
        }
        EXPECT_FALSE(links.busy());
        EXPECT_EQ(failures, c.failed ? 1 : 0);
        links.Poll();
        EXPECT_LE(failures, 1) << "a failure is reported once";
    }
}

}  // namespace hh::test
