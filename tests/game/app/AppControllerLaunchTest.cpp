/*
 * Launches AppController against a fake account service and checks the sign-in, the profile, the
 * counters, the tutorial and the leaderboard. Launch builds a fresh scene object, steps the scene
 * so that the controller starts and asks to sign in, then polls the service so that the answer
 * arrives. The profile and the service outlive that object, so a second Launch in a test acts as a
 * later run by the same player. Answers wait in a queue until Poll, which lets a test look at the
 * state between a request and its result.
 */
#include "engine/app/GameServices.h"
#include "engine/device/Device.h"
#include "game/app/AppController.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"
#include "game/tutorial/TutorialGuide.h"
#include "scene/NotificationPanel.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// An account service whose sign-in ends as told, answering on Poll like an SDK.
class FakeGameServices : public GameServices {
public:
    bool signInWorks = true, authenticated = false;
    std::string id = "player-1", name = "Ayşe Işık";
    int authenticateCalls = 0;
    std::vector<int64_t> reported;
    std::vector<std::string> shown;
    std::vector<std::function<void()>> pending;

    bool isAuthenticated() const override { return authenticated; }
    // The id and the name are empty until a sign-in has succeeded, so a caller that reads them too
    // early gets nothing usable.
    std::string userId() const override { return authenticated ? id : ""; }
    std::string userName() const override { return authenticated ? name : ""; }
    // The call is counted at once but answered on the next Poll. The state changes before `done`
    // runs, so the callback can already read the id and the name. A failed attempt does not sign
    // out a player who is already in.
    void Authenticate(std::function<void(bool)> done) override {
        ++authenticateCalls;
        pending.push_back([this, done] {
            authenticated = authenticated || signInWorks;
            done(signInWorks);
        });
    }
    void ReportScore(int64_t score, const std::string&, std::function<void(bool)> done) override {
        // Recorded when the call is made, not when it is answered, so tests can check the scores
        // without another Poll.
        reported.push_back(score);
        pending.push_back([done] { done(true); });
    }
    std::vector<LeaderboardEntry> LoadScores(const std::string&) override { return {}; }
    void Poll() override {
        // The list is moved out first because an answer may queue a new request, such as a score
        // after a sign-in. Adding to the vector during the loop would invalidate it; this way the
        // new request waits for the next Poll.
        auto due = std::move(pending);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        pending.clear();
        for (auto& f : due) f();
    }
};

class AppControllerLaunchTest : public SceneTest {
protected:
    FreshProfile profile;  // set up before anything below reads the profile
    AppControllerLaunchTest() {
        GameServices::SetActive(&services);
        showId = services.showLeaderboard.AddListener(
            [this](const std::string& board) { services.shown.push_back(board); });
    }
    // The listener captures the fixture, and the active service is one of its members, so both
    // links are cut before the members are destroyed.
    ~AppControllerLaunchTest() override {
        services.showLeaderboard.RemoveListener(showId);
        GameServices::SetActive(nullptr);
    }
    /// Starts the app controller with its counters, as a launch of the game does.
    void Launch() {
        // A launch after the first removes the old controller and steps once, so that it is out of
        // the scene before its successor is built.
        if (root) {
            scene.Destroy(root);
            Step();
        }
        services.authenticated = false;  // a new run: the SDK starts signed out
        auto r = GameObject::Create("Menu");
        r->AddComponent<Canvas>();
        maintainer = r->AddComponent<AppController>();
        AppController::settings().leaderboardId = "career";
        tutorial = r->AddComponent<TutorialGuide>();
        // The references are filled in before the object joins the scene, because the step below
        // starts the controller, which writes to these texts and opens the tutorial.
        maintainer->refs.tutorialManager = tutorial;
        for (auto* list : {&maintainer->refs.diamondTexts, &maintainer->refs.hintTexts,
                           &maintainer->refs.passTexts, &maintainer->refs.spinTexts})
            list->emplace_back(r->AddChild("Counter")->AddComponent<Text>());
        maintainer->refs.usernameText = r->AddChild("Username")->AddComponent<Text>();
        maintainer->refs.scoreText = r->AddChild("Score")->AddComponent<Text>();
        nohut = NotificationPanel::Build(r.get(), nullptr, nullptr, nullptr);
        root = scene.Add(std::move(r));
        // The order matters: the step lets the controller ask for the sign-in, and the poll then
        // answers it.
        Step();
        services.Poll();
    }
    // Gives diamonds, hints, passes, spins, user name and score, in that order. "3,500 5 3 1 AYŞE
    // IŞIK 0" therefore means 3,500 diamonds, 5 hints, 3 passes, 1 spin and a score of 0.
    std::string Counters() const {
        std::string out;
        for (auto* list : {&maintainer->refs.diamondTexts, &maintainer->refs.hintTexts,
                           &maintainer->refs.passTexts, &maintainer->refs.spinTexts})
            out += (*list)[0]->text() + " ";
        return out + maintainer->refs.usernameText->text() + " " +
               maintainer->refs.scoreText->text();
    }

    FakeGameServices services;
    int showId = 0;
    GameObject* root = nullptr;
    AppController* maintainer = nullptr;
    TutorialGuide* tutorial = nullptr;
    Notifications* nohut = nullptr;
};

TEST_F(AppControllerLaunchTest, AFirstLaunchSignsInShowsEveryCounterAndOpensTheTutorial) {
    // Set to the opposite of what a launch must leave behind, so the checks cannot pass on values
    // left from before.
    Device::facts().targetFrameRate = 30;
    Device::facts().multiTouchEnabled = Device::facts().screenNeverSleeps = false;
    Launch();
    EXPECT_EQ(Device::facts().targetFrameRate, 60);
    EXPECT_TRUE(Device::facts().multiTouchEnabled);
    EXPECT_TRUE(Device::facts().screenNeverSleeps) << "the screen never dims while the game runs";
    EXPECT_EQ(Profile::socialUserID(), "player-1");
    EXPECT_EQ(Profile::username(), "AYŞE IŞIK");
    EXPECT_EQ(Counters(), "3,500 5 3 1 AYŞE IŞIK 0")
        << "the default counters, grouped as English groups";
    EXPECT_EQ(tutorial->openedCount, 1);
    // Each launch creates a new guide whose count starts again, so the 0 below speaks for the
    // second launch alone.
    Profile::setCareer_level_real_tr(4);  // a player who has played does not see it again
    Launch();
    EXPECT_EQ(tutorial->openedCount, 0);
}

TEST_F(AppControllerLaunchTest, AFailedSignInContinuesAsATemporaryAccountThatIsNotAskedAgain) {
    services.signInWorks = false;
    Launch();
    EXPECT_EQ(Profile::username(), "username");
    EXPECT_EQ(Profile::isTempAcc(), 1);
    EXPECT_EQ(maintainer->refs.usernameText->text(), "PLAYER")
        << "the localized word, never the stored marker";
    EXPECT_TRUE(services.reported.empty()) << "no score without an account";
    // The service would accept a sign-in from here on, so the unchanged call count shows that the
    // launch did not ask.
    services.signInWorks = true;
    Launch();
    EXPECT_EQ(services.authenticateCalls, 1)
        << "a temporary account is not asked to sign in at launch";
    EXPECT_EQ(Profile::username(), "username");
}

TEST_F(AppControllerLaunchTest, ATemporaryAccountIsNamedInTheLanguageInEffect) {
    services.signInWorks = false;
    Language::SwitchLanguage("tr");
    Launch();
    EXPECT_EQ(maintainer->refs.usernameText->text(), "OYUNCU");
    // There is no launch between the two switches, so the text has to follow the language change
    // itself.
    Language::SwitchLanguage("en");
    EXPECT_EQ(maintainer->refs.usernameText->text(), "PLAYER") << "a switch renames at once";
    EXPECT_EQ(Profile::username(), "username") << "the stored marker stays";
}

TEST_F(AppControllerLaunchTest, TheFirstAccountIsKeptAndTheLeaderboardSignsInOnItsOwn) {
    Launch();
    // Another account answers from now on, yet the second launch must leave the stored id and name
    // as they were.
    services.id = "player-2";
    services.name = "zeynep";
    Launch();
    EXPECT_EQ(Profile::socialUserID(), "player-1");
    EXPECT_EQ(Profile::username(), "AYŞE IŞIK");
    services.authenticated = false;
    maintainer->leaderboard().Open();
    // Opening queues a sign-in first; the board is shown only once the poll has answered it.
    EXPECT_TRUE(services.shown.empty());
    services.Poll();
    EXPECT_EQ(Profile::username(), "ZEYNEP") << "a fresh authentication renames";
    EXPECT_EQ(Profile::socialUserID(), "player-1");
    EXPECT_EQ(services.shown, (std::vector<std::string>{"career"}));
    // The count covers both launches as well as this opening, so the score may have been sent just
    // once in total.
    EXPECT_EQ(services.reported.size(), 1u);
}

TEST_F(AppControllerLaunchTest, AScoreSetBeforeTheAccountSignedInReachesTheLeaderboardAtTheSignIn) {
    // No controller exists yet to notice the change, so the score has to be read from the profile
    // when the sign-in succeeds.
    Profile::setScore(99);  // a career put ahead before the game started
    Launch();
    EXPECT_EQ(services.reported, (std::vector<int64_t>{99}));
}

TEST_F(AppControllerLaunchTest, TheLeaderboardSaysSoWhenItsSignInFails) {
    services.signInWorks = false;
    Launch();
    // A launch does not ask a temporary account to sign in again, but opening the leaderboard
    // does. The failure must leave it ready for another try.
    maintainer->leaderboard().Open();
    services.Poll();
    EXPECT_TRUE(services.shown.empty());
    EXPECT_EQ(nohut->notifTitle->text() + " | " + nohut->notifMessage->text(),
              Language::Get("error") + " | " + Language::Get("sign_in_failed"));
    services.signInWorks = true;
    maintainer->leaderboard().Open();
    services.Poll();
    EXPECT_EQ(services.shown, (std::vector<std::string>{"career"}))
        << "the next try that signs in opens it";
}

TEST_F(AppControllerLaunchTest, ProfileChangesRefreshTheCountersAndReportTheScore) {
    Launch();
    Profile::setDiamond(1234567);
    Profile::setHint(9);
    Profile::setScore(4200);
    // Nothing is stepped or polled after the setters, so a profile change has to reach the texts
    // and the service directly.
    EXPECT_EQ(maintainer->refs.diamondTexts[0]->text(), "1,234,567");
    EXPECT_EQ(maintainer->refs.hintTexts[0]->text(), "9");
    EXPECT_EQ(maintainer->refs.scoreText->text(), "4,200");
    // A single entry: the launch with a score of 0 sent nothing, and neither did the diamonds or
    // the hints.
    EXPECT_EQ(services.reported, (std::vector<int64_t>{4200}));
}

TEST_F(AppControllerLaunchTest, EveryCounterGroupsThousandsAsTheLanguageInEffect) {
    Launch();
    // Each value is at least 1,000, so every counter has to show a separator. They are set once,
    // before the loop, which leaves the regrouping to the language switch alone.
    Profile::setDiamond(1234567);
    Profile::setHint(1000);
    Profile::setPass(2500);
    Profile::setSpin_remaining(1001);
    Profile::setScore(9800);
    for (auto [code, shown] : {std::pair{"tr", "1.234.567 1.000 2.500 1.001 AYŞE IŞIK 9.800"},
                               std::pair{"en", "1,234,567 1,000 2,500 1,001 AYŞE IŞIK 9,800"}}) {
        Language::SwitchLanguage(code);
        EXPECT_EQ(Counters(), shown) << "a switch regroups every counter at once (" << code << ")";
    }
}

}  // namespace
}  // namespace hh::test
