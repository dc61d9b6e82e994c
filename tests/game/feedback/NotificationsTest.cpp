/*
 * Builds the notification card over a plain menu and follows it through text, sound and position
 * as frames pass. A request fills the card and slides it in; after the length of animDown, or on a
 * dismissal, it slides out over the length of animUp. Time moves only when a test steps the scene.
 * The last test leaves the card aside and checks when push registration happens and with what
 * settings.
 */
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdNetwork.h"
#include "game/feedback/Notifications.h"
#include "game/feedback/SoundManager.h"
#include "game/services/BuildSettings.h"
#include "game/services/PushRegistration.h"
#include "game/services/PushService.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"
#include "scene/NotificationPanel.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

using N = Notifications;

/// The notification card over a stand-in main menu, with sounds recorded and the banner tracked.
class NotificationsTest : public SceneTest {
protected:
    FreshProfile profile;
    NotificationsTest() { scene.SetAudio(&audio); }
    // The flag is static and would carry over into later tests, so every test leaves it false.
    ~NotificationsTest() override { DeviceFacts::isTallScreen() = false; }
    // Separate from the constructor so that a test can prepare first, as the one with the refusing
    // disk does by configuring its storage.
    void Build() {
        auto root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        menu = root->AddChild("Menu");
        auto* sound = root->AddChild("Audio")->AddComponent<SoundManager>();
        sound->soundSource = sound->gameObject()->AddChild("Effects")->AddComponent<AudioSource>();
        sound->soundNotification = SilentClip("notif");
        sound->soundNotificationError = SilentClip("notif_error");
        ads = root->AddComponent<AdsManager>();
        nohut = NotificationPanel::Build(root.get(), sound, ads, menu);
        panel = root->Find("Notifications/Panel");
        scene.Add(std::move(root));
        Step();
    }
    // Rounds to the nearest whole number of frames. Plain truncation would lose a frame whenever
    // the division comes out just under a whole number.
    void Wait(float seconds) { Step(int(seconds / dt + 0.5f)); }
    // Measured from the top of the lane the card slides in: below zero the card is in view, above
    // zero it is out.
    float PanelY() const { return panel->transform().anchoredPosition().y; }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (auto& v : audio.voices) names.push_back(v.clip);
        return names;
    }
    void Error(const std::string& title) {
        nohut->Notification(N::NotificationType::Error, title, "message",
                            N::NotificationImageType::Error);
    }
    void Info(const std::string& title) {
        nohut->Notification(N::NotificationType::Info, title, "message",
                            N::PictureOf(N::NotificationType::Info));
    }
    void DragPanelUp() {
        Vec2 c[4];
        panel->transform().GetWorldCorners(c);
        // Corners 0 and 2 lie opposite each other, so their mean is the card's centre. It is taken
        // once, before the drag, so the card must already be in view; callers wait for that.
        const Vec2 at = (c[0] + c[2]) * 0.5f;
        scene.PushInput({InputEvent::Type::PointerDown, 0, at});
        Step();
        // The pointer climbs 15 units a frame to 60 and is released there, so the scene sees a
        // drag and not a single jump.
        for (int i = 1; i <= 4; ++i) {
            scene.PushInput({InputEvent::Type::PointerMove, 0, at + Vec2{0, 15.0f * float(i)}});
            Step();
        }
        scene.PushInput({InputEvent::Type::PointerUp, 0, at + Vec2{0, 60}});
        Step();
    }

    GameObject *menu = nullptr, *panel = nullptr;
    AdsManager* ads = nullptr;
    Notifications* nohut = nullptr;
};

TEST_F(NotificationsTest, ANewRequestReplacesTheShownOneAndRestartsItsTime) {
    Build();
    float hidden = PanelY();
    Error("first");
    Wait(1.0f);
    Info("second");
    EXPECT_EQ(nohut->notifTitle->text(), "second");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"notif_error", "notif"}));
    EXPECT_EQ(nohut->gradient->top, nohut->infoColor1);
    EXPECT_EQ(nohut->gradient->bottom, nohut->infoColor2);
    EXPECT_EQ(nohut->notifyImage->sprite.icon,
              nohut->notifyImages[size_t(N::NotificationImageType::Info)].icon);
    // The first request would have gone up by now; the second stays its full period.
    float period = nohut->animDown->length;
    // The first request is now the period plus 0.9 s old, the second 0.1 s short of its period. A
    // card that kept the first one's time would already be going up.
    Wait(period - 0.1f);
    EXPECT_FALSE(nohut->notifIsGoingUp);
    EXPECT_LT(PanelY(), 0.0f) << "the card is in view";
    Wait(0.2f);
    EXPECT_TRUE(nohut->notifIsGoingUp);
    Wait(nohut->animUp->length + 0.1f);
    EXPECT_FLOAT_EQ(PanelY(), hidden);
}

TEST_F(NotificationsTest, EveryCardsLineIsSetAtOneSizeALongerOneWrapsInsteadOfShrinking) {
    Build();
    // The second line is a little too long for one line at the size: it would shrink to fit, not
    // wrap.
    const std::string lines[] = {"Your progress is kept safe.",
                                 "Right word, wrong tiles! Use the ones it has."};
    int sizes[2] = {};
    // Both lines go through the same card; the short one, shown first, gives the size the long one
    // has to keep.
    for (int i = 0; i < 2; ++i) {
        nohut->Notification(N::NotificationType::Info, "title", lines[i],
                            N::PictureOf(N::NotificationType::Info));
        Wait(0.5f);
        sizes[i] = nohut->notifMessage->shownFontSize();
    }
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(nohut->notifMessage->shownLines().size(), 2u);
}

TEST_F(NotificationsTest, DraggingTheCardStartsTheSlideOutOnce) {
    Build();
    Error("oops");
    Wait(0.5f);
    DragPanelUp();
    EXPECT_TRUE(nohut->notifIsGoingUp);
    // Halfway up, a restarted slide would put the card back near its resting place, so a single
    // further step has to find it higher than before.
    Wait(nohut->animUp->length / 2);
    float halfway = PanelY();
    nohut->NotificationDismissed();  // a second drag neither restarts nor repeats the slide-out
    Step();
    EXPECT_GT(PanelY(), halfway);
}

TEST_F(NotificationsTest, TheCardComesOutBelowTheNotchTheMainMenusBannerAndTheTopBarWhichStay) {
    struct Case {
        bool tall, menuActive, adsOn;
        float restingTop;  // the card's top edge below the top of the screen
    };
    const float bar = 128;
    // Each resting place is 28 below the bar, plus 64 on a tall screen, plus 100 when the menu is
    // active and ads are on. The last case adds up to 192, and with the bar to 320. The first two
    // cases show that the menu or the ads alone add nothing.
    const Case cases[] = {{false, false, true, -28 - bar},
                          {false, true, false, -28 - bar},
                          {false, true, true, -128 - bar},
                          {true, false, true, -92 - bar},
                          {true, true, true, -192 - bar}};
    Build();
    nohut->topBarHeight = bar;
    auto* network = menu->parent()->AddComponent<HouseAdNetwork>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tall " << c.tall << ", menu " << c.menuActive << ", ads " << c.adsOn);
        DeviceFacts::isTallScreen() = c.tall;
        menu->SetActive(c.menuActive);
        ads->networkComponent = c.adsOn ? network : nullptr;
        // Set again for each case, so that a banner hidden by the card would be noticed.
        ads->isBannerShowing = true;
        Info("hello");
        Wait(0.5f);
        Transform& lane = nohut->transform();
        // The lane carries the offset from the top of the screen and the panel moves within it, so
        // only their sum gives the card's edge.
        EXPECT_FLOAT_EQ(lane.anchoredPosition().y + PanelY(), c.restingTop);
        EXPECT_TRUE(ads->isBannerShowing) << "the banner stays above the card";
        // Together with the half second already waited, this outlasts the whole showing, so the
        // next case starts with the card out of view.
        Wait(nohut->animDown->length + nohut->animUp->length);
        EXPECT_GT(PanelY(), 0.0f) << "gone above the lane's clipped top, out from under the banner";
    }
}

/// A profile on a disk that refuses writes while `refusing` holds, as a full one does.
class RefusingStorage : public MemoryStorage {
public:
    bool refusing = false;
    bool Set(const std::string& name, const std::string& value) override {
        // Refuses before the base class is reached, so the stored value stays as it was.
        if (refusing) return false;
        return MemoryStorage::Set(name, value);
    }
    StorageFault lastFault() const override {
        // Follows the flag as it is now, not the outcome of the last write.
        return refusing ? StorageFault::DiskFull : StorageFault::None;
    }
};

TEST_F(NotificationsTest, FailedProfileWritesAreToldOnceUntilAWriteSucceeds) {
    RefusingStorage disk;
    // Configured while the disk still accepts writes and before Build, so no refusal can come from
    // setting up.
    SecuredPrefs::Configure(&disk, "HxH-Honeycomb15", "hexhunt-salt-07");
    Build();
    disk.refusing = true;
    for (int i = 0; i < 3; ++i) {
        // A different value each round, so that each is a change to be written; all three are
        // refused, yet only the first is told.
        Profile::setDiamond(100 + i);
        Wait(1.0f);
    }
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"notif_error"}))
        << "one notification for the whole streak";
    EXPECT_EQ(nohut->notifMessage->text(), Language::Get("progress_not_saved"));
    disk.refusing = false;
    // This accepted write ends the streak. Without it the refusal that follows would belong to the
    // old streak and stay silent.
    Profile::setDiamond(200);
    Step();
    disk.refusing = true;
    Profile::setDiamond(300);
    Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"notif_error", "notif_error"}))
        << "a new streak is told again";
}

TEST(PushRegistrationTest, RegistersWithTheAppIdOfTheSettingsAndShowsForegroundNotifications) {
    std::string error;
    auto settings =
        BuildSettings::Load(std::string(HEXHUNT_SOURCE_DIR) + "/data/settings.json", error);
    ASSERT_TRUE(settings) << error;
    ASSERT_FALSE(settings->pushAppId.empty());
    // The service's state is static; resetting it before and after keeps this test apart from
    // others.
    PushService::Reset();
    // Has to be set before the component is activated, as that is when registration takes place.
    PushRegistration::configured().configuredAppId = settings->pushAppId;
    {
        World scene;
        auto g = GameObject::Create("Push");
        g->AddComponent<PushRegistration>();
        scene.Add(std::move(g));
        // Adding the object to the scene is not enough: the component registers in the first step.
        EXPECT_FALSE(PushService::registered().initialised)
            << "registration waits for the first activation";
        scene.Step(1.0f / 60);
    }
    EXPECT_TRUE(PushService::registered().initialised);
    EXPECT_EQ(PushService::registered().appId, settings->pushAppId);
    EXPECT_EQ(PushService::registered().inFocusDisplaying, PushService::Display::Notification);
    PushService::Reset();
}

}  // namespace
}  // namespace hh::test
