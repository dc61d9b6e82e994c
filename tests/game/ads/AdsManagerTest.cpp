/*
 * Runs the ads manager on the house network with short timings, taking each kind of ad from the
 * request through loading and showing to closing. The checks look at what is left afterwards: the
 * stock in the profile, the banner and its position, and the interstitial on screen. Build() puts
 * manager and network into the scene and can be called again within a test; the profile is kept
 * across that, so a rebuild stands for the next start of the game. The waits in the tests depend
 * on the timings set there.
 */
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsBlocker.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdNetwork.h"
#include "game/ads/HouseBanner.h"
#include "game/ads/HouseRewardedVideo.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"
#include "game/ui/BannerRoom.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// A view with the close button the house network looks for.
std::unique_ptr<GameObject> PlainView(const char* name) {
    auto view = GameObject::Create(name);
    // The tests find the button by this same name to press it.
    view->AddChild("Close")->AddComponent<Button>();
    return view;
}

class AdsTest : public SceneTest {
protected:
    FreshProfile profile;
    AdsTest() { Build(); }
    void Build(AdsSettings settings = {}) {
        // The step lets the old objects go before the new ones are built, so two managers do not
        // run side by side.
        if (root) Destroy(root), Step();
        // A load time left at its default becomes 0.2 seconds, while a caller's own value, such as
        // 3, is kept.
        settings.loadSeconds =
            settings.loadSeconds == AdsSettings{}.loadSeconds ? 0.2f : settings.loadSeconds;
        // These two are overwritten whatever the caller passes. The waits of 2.2 and 1.2 seconds
        // in the tests are chosen to end just after them.
        settings.videoSeconds = 2;
        settings.interstitialCloseAfter = 1;
        auto g = GameObject::Create("Ads");
        network = g->AddComponent<HouseAdNetwork>();
        network->settings = settings;
        network->bannerView = [] { return PlainView("Banner"); };
        network->interstitialView = [] { return PlainView("Interstitial"); };
        network->videoView = [] { return PlainView("RewardedVideo"); };
        ads = g->AddComponent<AdsManager>();
        ads->settings = settings;
        ads->networkComponent = network;
        menu = g->AddChild("Menu");
        menu->SetActive(false);
        ads->menuPanel = menu;
        root = scene.Add(std::move(g));
        Step();
    }
    HouseRewardedVideo& video() {
        // The cast is unchecked and relies on HouseAdNetwork handing out its rewarded video as a
        // HouseRewardedVideo.
        return static_cast<HouseRewardedVideo&>(network->RewardedVideo());
    }
    // Two spare steps follow the whole ones, so that a timer due right at the end has run out:
    // Seconds(2) makes 122 steps.
    void Seconds(float s) { Step(int(s * 60) + 2); }
    /// Asks for a rewarded video for `source` and lets it play to its end (or not).
    void Watch(const std::string& source, bool toTheEnd) {
        ads->rewardVideoSource = source;
        ads->RequestRewardBasedVideo(true);
        // Longer than the 0.2 seconds of loading, so the video should be playing by now.
        Seconds(0.3f);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(video().playing());
        // The video lasts 2 seconds, so 2.2 more take it past its end and 0.5 stop well short of
        // it.
        Seconds(toTheEnd ? 2.2f : 0.5f);
        video().Close();
        Step(2);
    }
    GameObject* root = nullptr;
    GameObject* menu = nullptr;
    HouseAdNetwork* network = nullptr;
    AdsManager* ads = nullptr;
};

}  // namespace

TEST_F(AdsTest, AWatchedVideoGrantsWhatItsSourceNamesExactlyOnce) {
    struct Case {
        const char* source;
        // A pointer to the getter, so the stock is read afresh before and after the video.
        int (*stock)();
        int gain;
    };
    for (Case c : {Case{"hint", Profile::hint, 1}, Case{"pass", Profile::pass, 1},
                   Case{"diamond", Profile::diamond, 100},
                   Case{"spin_remaining", Profile::spin_remaining, 1}}) {
        int before = c.stock();
        Watch(c.source, true);
        EXPECT_EQ(c.stock(), before + c.gain) << c.source;
        // Two more seconds of frames, in which a second grant would show up.
        Step(120);
        EXPECT_EQ(c.stock(), before + c.gain) << c.source << ": once";
    }
    int hints = Profile::hint();
    Watch("hint", false);  // closed before its end
    EXPECT_EQ(Profile::hint(), hints) << "nothing for a video closed early";
    EXPECT_FALSE(ads->isVideoWatched);
}

TEST_F(AdsTest, ARewardReportedBeforeTheGameStoppedIsGrantedAtTheNextStartOnce) {
    int hints = Profile::hint();
    ads->rewardVideoSource = "hint";
    ads->RequestRewardBasedVideo(true);
    // Loading and playing take 0.2 + 2 = 2.2 seconds, so the reward has been reported. It is not
    // in the stock yet, because the video is still open.
    Seconds(2.6f);  // the video has run to its end; the game stops before it is closed
    ASSERT_TRUE(ads->isVideoWatched);
    EXPECT_EQ(Profile::hint(), hints);
    Build();  // the next start
    EXPECT_EQ(Profile::hint(), hints + 1);
    Build();
    EXPECT_EQ(Profile::hint(), hints + 1) << "granted once";
    // Kept, then granted before the stop, only the kept mark left behind: nothing more.
    SecuredPrefs::SetString("kept_reward", "hint:" + std::to_string(hints));
    Build();
    EXPECT_EQ(Profile::hint(), hints + 1);
}

TEST_F(AdsTest, AFailedOrSlowLoadIsToldAndGrantsNothing) {
    AdsSettings failing;
    failing.failRewarded = true;
    Build(failing);
    std::vector<std::string> errors;
    int id = Log::AddListener([&](Log::Level level, std::string_view, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    int hints = Profile::hint();
    ads->rewardVideoSource = "hint";
    ads->RequestRewardBasedVideo(true);
    Seconds(0.5f);
    // The listener holds a reference to the local errors, so it must be gone before they are.
    // Removing it here also keeps the slow load below out of the list.
    Log::RemoveListener(id);
    EXPECT_FALSE(video().playing());
    EXPECT_EQ(Profile::hint(), hints);
    // An ASSERT, since the next check reads the first element.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(
        errors[0].find("HandleRewardBasedVideoFailedToLoad event received with message: no fill"),
        std::string::npos);

    AdsSettings slow;
    // Not the default, so Build() keeps it. At 2 seconds the video is still loading, and at 3.2 it
    // has started.
    slow.loadSeconds = 3;
    Build(slow);
    ads->RequestRewardBasedVideo(true);
    Seconds(2);
    EXPECT_FALSE(video().playing()) << "still loading";
    Seconds(1.2f);
    EXPECT_TRUE(video().playing());
}

TEST_F(AdsTest, AnInterstitialDueBehindABlockingPanelIsShownOnceThePanelCloses) {
    GameObject* popup = root->AddChild("Popup");
    ads->interstitialBlockeds.emplace_back(popup);
    ads->RequestInterstitialVideo(true);
    // Ten times the loading time, so it is the popup and not the load that holds the ad back.
    Seconds(2);
    EXPECT_EQ(root->Find("Interstitial"), nullptr) << "loaded, not shown over the popup";
    EXPECT_TRUE(ads->interstitialPending()) << "kept, not dropped";
    popup->SetActive(false);
    Step(2);
    GameObject* shown = root->Find("Interstitial");
    ASSERT_NE(shown, nullptr) << "shown at the first chance, without another request";
    // Still one request: the ad that loaded behind the popup is the one now on screen.
    EXPECT_EQ(ads->interstitialsRequested, 1);
    EXPECT_TRUE(ads->interstitialPending()) << "on screen";
    EXPECT_FALSE(shown->Find("Close")->activeSelf()) << "the close button waits for the countdown";
    // Together with the steps before it this passes the 1 second countdown set in Build().
    Seconds(1.2f);
    ASSERT_TRUE(shown->Find("Close")->activeSelf());
    shown->Find("Close")->GetComponent<Button>()->Press();
    Step(2);
    EXPECT_EQ(root->Find("Interstitial"), nullptr);
    EXPECT_FALSE(ads->interstitialPending());
}

TEST_F(AdsTest, AnInterstitialWaitsForTheFingerOfADragToLift) {
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    ads->RequestInterstitialVideo(true);
    // Loading takes 0.2 seconds, so the ad has long been ready and only the held pointer keeps it
    // away.
    Seconds(1);
    EXPECT_EQ(root->Find("Interstitial"), nullptr) << "not under a finger";
    scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 0}});
    Seconds(0.3f);
    EXPECT_NE(root->Find("Interstitial"), nullptr);
}

namespace {

/// Screens that show the banner, panels that block it, each inactive until shown.
struct BannerStage {
    GameObject* level;
    GameObject* market;
    GameObject* settings;
    GameObject* popupA;
    GameObject* popupB;
};

BannerStage PlaceBannerStage(GameObject* root, GameObject* menu, AdsManager* ads) {
    auto panel = [root](const char* name) {
        GameObject* g = root->AddChild(name);
        // Switched off before the banner components are added, so no panel counts as open until a
        // test shows it.
        g->SetActive(false);
        return g;
    };
    // The values fill the fields in the order they are declared, so the two lists must stay in
    // step.
    BannerStage stage{panel("Level"), panel("Market"), panel("Settings"), panel("PopupA"),
                      panel("PopupB")};
    // Each panel is entered in a list of the manager and also gets a component that points back at
    // it: BannerRoom for screens that show the banner, AdsBlocker for panels that keep it away.
    for (GameObject* screen : {menu, stage.level, stage.market}) {
        ads->bannerScreens.emplace_back(screen);
        screen->AddComponent<BannerRoom>()->adsManager = ads;
    }
    for (GameObject* blocking : {stage.settings, stage.popupA, stage.popupB}) {
        ads->bannerBlockers.emplace_back(blocking);
        blocking->AddComponent<AdsBlocker>()->adsManager = ads;
    }
    return stage;
}

}  // namespace

TEST_F(AdsTest, TheBannerFollowsWhatIsShownNowWithEveryBlockerCounted) {
    BannerStage at = PlaceBannerStage(root, menu, ads);
    auto banner = [this] {
        // The manager's flag and the view must agree. The view is looked up before it is read,
        // because there is none until the banner has loaded.
        return ads->isBannerShowing && root->Find("Banner") && root->Find("Banner")->activeSelf();
    };
    at.market->SetActive(true);
    Seconds(0.4f);
    EXPECT_TRUE(banner())
        << "a screen that shows the banner shows it as it opens, with no popup first";
    EXPECT_EQ(ads->bannerPosition(), AdPosition::Bottom);

    at.market->SetActive(false);
    at.settings->SetActive(true);
    // No step runs between the switch and the check, so the banner has to react within SetActive()
    // itself.
    EXPECT_FALSE(banner()) << "not over the settings";
    // The blockers go from one to two and back to one, and the settings still count.
    at.popupA->SetActive(true);
    at.popupA->SetActive(false);
    EXPECT_FALSE(banner()) << "a popup closing over the settings leaves the banner away";

    at.settings->SetActive(false);
    menu->SetActive(true);
    EXPECT_TRUE(banner());
    EXPECT_EQ(ads->bannerPosition(), AdPosition::Top)
        << "over the main menu the banner sits at the top";

    at.popupA->SetActive(true);
    at.popupB->SetActive(true);
    at.popupA->SetActive(false);
    // Of two blockers one is left, so the banner stays away; the next close brings the count to
    // zero.
    EXPECT_FALSE(banner()) << "one blocker closing while another is up";
    at.popupB->SetActive(false);
    EXPECT_TRUE(banner()) << "back once the last blocker is down";

    menu->SetActive(false);
    at.level->SetActive(true);
    EXPECT_TRUE(banner());
    EXPECT_EQ(ads->bannerPosition(), AdPosition::Bottom);
}

TEST_F(AdsTest, AnInterstitialIsNeverShownWithTheBannerBesideIt) {
    BannerStage at = PlaceBannerStage(root, menu, ads);
    at.level->SetActive(true);
    Seconds(0.4f);
    // Without a banner on screen at this point, its absence beside the ad would prove nothing.
    ASSERT_TRUE(ads->isBannerShowing);
    ads->RequestInterstitialVideo(true);
    Seconds(0.4f);
    GameObject* shown = root->Find("Interstitial");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(ads->isBannerShowing);
    // The banner's view is hidden and not destroyed: it must still be found here, and it is shown
    // again after the close.
    EXPECT_FALSE(root->Find("Banner")->activeSelf());
    Seconds(1.2f);
    shown->Find("Close")->GetComponent<Button>()->Press();
    Step(2);
    EXPECT_TRUE(ads->isBannerShowing) << "back with the screen once the ad has closed";
    EXPECT_TRUE(root->Find("Banner")->activeSelf());
}

TEST_F(AdsTest, AtTheTopOfATallPhoneTheBannerHangsBelowTheStatusBar) {
    // Made directly on the network, without the manager, so the test can set the position itself.
    HouseBanner banner(*network, "banner-test", AdPosition::Top);
    banner.Load({});
    Seconds(0.4f);
    ASSERT_NE(banner.view(), nullptr);
    for (bool tall : {false, true}) {
        DeviceFacts::isTallScreen() = tall;
        for (AdPosition at : {AdPosition::Top, AdPosition::Bottom}) {
            banner.SetPosition(at);
            // Of the four combinations only tall with top is moved, down by the notch inset; the
            // other three stay at 0.
            float expected = tall && at == AdPosition::Top ? -DeviceFacts::notchInset : 0;
            EXPECT_FLOAT_EQ(banner.view()->transform().anchoredPosition().y, expected) << tall;
        }
    }
    // Global state, put back for the tests that follow.
    DeviceFacts::isTallScreen() = false;
}

TEST_F(AdsTest, EveryRequestCarriesTheTestDevicesAndTheKeywordsInOrder) {
    AdsSettings devices;
    devices.testDevices = {"device-1", "device-2"};
    Build(devices);
    AdRequest r = ads->CreateAdRequest();
    // SIMULATOR comes ahead of the devices from the settings. Comparing whole vectors checks the
    // order and the number of entries too.
    EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "device-1", "device-2"}));
    EXPECT_EQ(r.keywords, (std::vector<std::string>{"game", "trivia", "word", "puzzle"}));
}

}  // namespace hh::test
