/*
 * Presses the actions of AppController and checks what reaches the system, the profile, the
 * analytics and the notification panel. FakeServices stands in for the system: it records links
 * and the clipboard text, and can refuse either one. The fixture installs it before the scene's
 * first step, so the controller starts with it in place, and removes it in the destructor while it
 * still exists. Shown joins the notification's title and message, so one comparison covers both.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/device/Device.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/app/AppController.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "scene/NotificationPanel.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

#include "game/app/AppActions.h"

namespace hh::test {

namespace {

/// Records what the game asked of the system; links and the clipboard succeed as told.
class FakeServices : public AppServices {
public:
    std::vector<std::string> opened;
    std::string clipboard;
    bool openWorks = true, clipboardWorks = true;
    std::function<void()> lastFailure;
    // False means the link could not be opened at all, and then nothing is recorded. True means
    // only that opening has begun: a later failure arrives through the stored callback, which the
    // test calls itself.
    bool OpenURL(const std::string& url, std::function<void()> failed) override {
        if (!openWorks) return false;
        opened.push_back(url);
        lastFailure = std::move(failed);
        return true;
    }
    bool SetClipboard(const std::string& text) override {
        if (!clipboardWorks) return false;
        clipboard = text;
        return true;
    }
};

class AppControllerActionsTest : public SceneTest {
protected:
    FreshProfile profile;  // set up before anything below reads the profile
    // The body runs after every member is constructed, so `services` can be handed over although
    // it is declared further down. The pointers taken here stay usable because the scene keeps the
    // object after the move.
    AppControllerActionsTest() {
        AppController::settings().storePackageId = "org.hexhunt.game";
        Application::SetServices(&services);
        Application::Reset();
        auto root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        maintainer = root->AddComponent<AppController>();
        analytics = root->AddComponent<AnalyticsManager>();
        nohut = NotificationPanel::Build(root.get(), nullptr, nullptr, nullptr);
        scene.Add(std::move(root));
        Step();
    }
    ~AppControllerActionsTest() override {
        // The body of a destructor runs before the members go, so the application lets go of the
        // fake while it is still alive. The scene belongs to the base class and is destroyed later
        // still.
        Application::SetServices(nullptr);
        Application::Reset();
    }
    std::string Shown() const {
        return nohut->notifTitle->text() + " | " + nohut->notifMessage->text();
    }

    FakeServices services;
    AppController* maintainer;
    AnalyticsManager* analytics;
    Notifications* nohut;
};

// One click leaves three traces: a flag in the profile, an analytics event and a store link made
// from the package id set by the fixture.
TEST_F(AppControllerActionsTest, RatingRemembersTheClickAndOpensTheStore) {
    maintainer->RateUs();
    EXPECT_EQ(Profile::rate_us_clicked(), 1);
    EXPECT_EQ(analytics->logged, (std::vector<std::string>{"rate_us"}));
    EXPECT_EQ(services.opened, (std::vector<std::string>{"market://details?id=org.hexhunt.game"}));
    EXPECT_TRUE(nohut->notifTitle->text().empty()) << "nothing to tell while the store opens";
}

TEST_F(AppControllerActionsTest,
       ALinkThatCannotBeOpenedNamesThePageInThePlayersLanguageNeverItsAddress) {
    struct Case {
        std::function<void(AppController&)> open;
        std::string pageKey;
    };
    const std::vector<Case> cases = {{[](AppController& m) { m.OpenStore(); }, "store_link"}};
    const std::vector<std::string> languages = {"en", "tr"};
    for (const std::string& language : languages) {
        Language::SwitchLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(language + " " + c.pageKey);
            std::string expected =
                Language::Get(c.pageKey) + " | " + Language::Get("url_cannot_open");
            services.openWorks = true;  // the system starts opening it, then gives up
            // Cleared in each round, so the check further down proves that this call passed a
            // callback and not an earlier one.
            services.lastFailure = nullptr;
            // The message is still there from the round before and would otherwise hide a notice
            // that came too early or not at all.
            nohut->notifMessage->setText("");
            c.open(*maintainer);
            ASSERT_TRUE(services.lastFailure);
            EXPECT_TRUE(nohut->notifMessage->text().empty()) << "nothing to tell while it opens";
            // Copied so that the function being run would survive if its handler opened another
            // link and replaced `lastFailure`.
            std::function<void()> failed =
                services.lastFailure;  // the system's answer, called later
            failed();
            EXPECT_EQ(Shown(), expected);
            // The second way to fail: OpenURL returns false and no callback follows, so the same
            // notice must come from the call itself.
            services.openWorks = false;  // no way to open it at all
            nohut->notifMessage->setText("");
            c.open(*maintainer);
            EXPECT_EQ(Shown(), expected);
            EXPECT_EQ(Shown().find("://"), std::string::npos);
        }
    }
}

TEST_F(AppControllerActionsTest, SharingPutsTheTextOnTheClipboardAndSaysSo) {
    AppController::settings().storePageUrl = "";
    maintainer->ShareApp();
    EXPECT_EQ(services.clipboard, AppActions::Invitation(""));
    // A leftover placeholder would mean that the invitation was copied without its level filled
    // in.
    EXPECT_EQ(services.clipboard.find("{level}"), std::string::npos) << "the level is named";
    EXPECT_EQ(Shown(), Language::Get("info") + " | " + Language::Get("share_copied"));
    services.clipboardWorks = false;
    maintainer->ShareApp();
    EXPECT_EQ(Shown(), Language::Get("error") + " | " + Language::Get("share_failed"));
}

TEST_F(AppControllerActionsTest, QuittingEndsTheRunAfterTheFrame) {
    EXPECT_FALSE(Application::quitRequested());
    // The call only raises a request that the flag reports; the test carries on after it, so the
    // process is not ended on the spot.
    maintainer->QuitGame();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(AppControllerActionsTest, ALowMemoryWarningFreesWhatItCanAndLowersTheQualityOneStep) {
    struct Case {
        bool lowMemoryDevice;
        // The level reached depends on the device, not on the start: an ordinary one ends at 1,
        // even from 0, and a low-memory one at 0, even from 2. A second warning changes nothing
        // more.
        int level, afterFirst, afterSecond;
    } cases[] = {{false, 2, 1, 1}, {false, 0, 1, 1}, {true, 1, 0, 0}, {true, 2, 0, 0}};
    int before = Device::qualityLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.lowMemoryDevice ? " low-memory device" : ""));
        DeviceFacts::isLowMemoryDevice() = c.lowMemoryDevice;
        Device::SetQualityLevel(c.level);
        Application::RequestLowMemoryWarning();
        EXPECT_EQ(Device::qualityLevel(), c.level) << "the warning waits for the main loop";
        // The request is only noted until this poll delivers it, which is why the level was still
        // unchanged one line earlier.
        Application::Poll();
        EXPECT_EQ(Device::qualityLevel(), c.afterFirst);
        Application::RequestLowMemoryWarning();
        Application::Poll();
        EXPECT_EQ(Device::qualityLevel(), c.afterSecond);
    }
    // Both values are static and would otherwise reach the tests that run after this one.
    DeviceFacts::isLowMemoryDevice() = false;
    Device::SetQualityLevel(before);
}

TEST_F(AppControllerActionsTest, ALowMemoryDeviceIsToldAtLaunch) {
    EXPECT_TRUE(nohut->notifTitle->text().empty());
    DeviceFacts::isLowMemoryDevice() = true;
    // The fixture has already started the controller once without a notice. Start is called again
    // by hand, now with the flag set, to take the low-memory path.
    maintainer->Start();
    DeviceFacts::isLowMemoryDevice() = false;
    EXPECT_EQ(Shown(), Language::Get("warning") + " | " + Language::Get("low_memory_device"));
}

}  // namespace
}  // namespace hh::test
