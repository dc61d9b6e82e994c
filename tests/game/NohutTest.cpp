/*
 * Follows the notification card from a request through its slide in, its rest and its slide out,
 * and checks the sounds, the banner and the message for failed profile writes along the way. Tests
 * call Build() themselves, because some must set global state or the storage first, then move time
 * with Wait() and read the card's height from the panel. The last test does without the fixture:
 * it checks the push registration and resets the static state of PushService by hand.
 */
#include "../engine/SceneFixture.h"
#include "FreshProfile.h"
#include "game/app/AdsManager.h"
#include "game/app/BuildSettings.h"
#include "game/app/PushRegistration.h"
#include "game/app/PushService.h"
#include "game/feedback/Nohut.h"
#include "game/feedback/SoundManager.h"
#include "game/state/Global.h"
#include "game/state/SecuredPrefs.h"
#include "scene/NotificationPanel.h"

namespace hh::test {

namespace {

using N = Nohut;

/// The notification card over a stand-in main menu, with sounds recorded and the banner tracked.
class NohutTest : public SceneTest {
protected:
    FreshProfile profile;
    NohutTest() { scene.SetAudio(&audio); }
    // The flag is global and outlives the fixture. Resetting it here covers a test that ends
    // early.
    ~NohutTest() override { Global::isOverYPhone() = false; }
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
        // The raw pointers are taken before the move below, which leaves root empty.
        panel = root->Find("Notifications/Panel");
        scene.Add(std::move(root));
        Step();
    }
    // Adding a half rounds to the nearest whole step, so a quotient just under a whole number does
    // not lose a frame. With a dt of 1/60, 0.1 seconds gives 6 steps.
    void Wait(float seconds) { Step(int(seconds / dt + 0.5f)); }
    float PanelY() const { return panel->transform().anchoredPosition().y; }
    // Clip names in the order the voices were recorded. Tests compare the whole list, so an extra
    // sound fails as well as a missing one.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (auto& v : audio.voices) names.push_back(v.clip);
        return names;
    }
    void Error(const std::string& title) {
        nohut->Notification(N::NotificationType::Error, title, "message", N::NotificationImageType::Error);
    }
    void Info(const std::string& title) {
        nohut->Notification(N::NotificationType::Info, title, "message", N::NotificationImageType::User);
    }
    void DragPanelUp() {
        scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 540}});
        Step();
        // Four moves of 15 go from 540 to 600, where the pointer is then lifted. Each event gets
        // its own step, so the drag is spread over frames instead of arriving at once.
        for (int i = 1; i <= 4; ++i) {
            scene.PushInput({InputEvent::Type::PointerMove, 0, {0, 540 + 15.0f * float(i)}});
            Step();
        }
        scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 600}});
        Step();
    }

    GameObject *menu = nullptr, *panel = nullptr;
    AdsManager* ads = nullptr;
    Nohut* nohut = nullptr;
};

TEST_F(NohutTest, ANewRequestReplacesTheShownOneAndRestartsItsTime) {
    Build();
    // The height before any request is the reference for a card that has fully gone.
    float hidden = PanelY();
    Error("first");
    Wait(1.0f);
    Info("second");
    EXPECT_EQ(nohut->notifTitle->text(), "second");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"notif_error", "notif"}));
    EXPECT_EQ(nohut->gradient->top, nohut->infoColor1);
    EXPECT_EQ(nohut->gradient->bottom, nohut->infoColor2);
    EXPECT_EQ(nohut->notifyImage->sprite.icon, nohut->notifyImages[1].icon);
    // The first request would have gone up by now; the second stays its full period.
    float period = nohut->animDown->length;
    // Counted from the second request this is 0.1 seconds short of the period, but 0.9 seconds
    // past the end of the first one's. A timer left over from the first would have started the
    // slide-out by now. The 0.2 seconds further down then cross the second one's end.
    Wait(period - 0.1f);
    EXPECT_FALSE(nohut->notifIsGoingUp);
    EXPECT_LT(PanelY(), 0.0f) << "the card is in view";
    Wait(0.2f);
    EXPECT_TRUE(nohut->notifIsGoingUp);
    Wait(nohut->animUp->length + 0.1f);
    EXPECT_FLOAT_EQ(PanelY(), hidden);
}

TEST_F(NohutTest, DraggingTheCardStartsTheSlideOutOnce) {
    Build();
    ads->isBannerShowing = true;
    Error("oops");
    EXPECT_FALSE(ads->isBannerShowing) << "the banner makes way over the main menu";
    Wait(0.5f);
    DragPanelUp();
    EXPECT_TRUE(nohut->notifIsGoingUp);
    Wait(nohut->animUp->length / 2);
    float halfway = PanelY();
    // A restart would put the card back at the start of the clip, below the halfway height, and
    // the comparison after one step would fail.
    nohut->NotificationDragged();  // a second drag neither restarts nor repeats the slide-out
    Step();
    EXPECT_GT(PanelY(), halfway);
    Wait(nohut->animUp->length);
    EXPECT_TRUE(ads->isBannerShowing) << "the banner is back once the card has gone";
    // Cleared by hand as a tripwire: a timer left from the card's normal period would run out
    // during the wait below and switch the banner on again.
    ads->isBannerShowing = false;
    Wait(nohut->animDown->length);
    EXPECT_FALSE(ads->isBannerShowing) << "no late slide-out or finish from a cancelled timer";
}

TEST_F(NohutTest, TheBannerComesBackOnlyWhileTheMainMenuIsActive) {
    struct Case {
        bool menuActive, bannerBefore, bannerWhileShown, bannerAfter;
    };
    // With the menu active the flag goes true, false, true. With it inactive the flag keeps its
    // value throughout, whether that was true or false.
    for (Case c : {Case{true, true, false, true}, Case{false, true, true, true}, Case{false, false, false, false}}) {
        SCOPED_TRACE(c.menuActive ? "menu active" : "menu inactive");
        // Built in the first round only. The later rounds reuse the card, so each one waits until
        // the slide-out has ended.
        if (!nohut) Build();
        menu->SetActive(c.menuActive);
        ads->isBannerShowing = c.bannerBefore;
        Info("hello");
        EXPECT_EQ(ads->isBannerShowing, c.bannerWhileShown);
        Wait(nohut->animDown->length + nohut->animUp->length + 0.1f);
        EXPECT_EQ(ads->isBannerShowing, c.bannerAfter);
    }
}

TEST_F(NohutTest, ATallScreenUsesItsOwnClipsBothWays) {
    // Set before Build(), because animDown and animUp must already hold the tall clips when it
    // returns.
    Global::isOverYPhone() = true;
    Build();
    EXPECT_EQ(nohut->animDown, nohut->animDownOverY);
    EXPECT_EQ(nohut->animUp, nohut->animUpOverY);
    Info("tall");
    Wait(0.5f);
    EXPECT_LT(PanelY(), -60.0f) << "the card rests below the notch";
}

/// A profile on a disk that refuses writes while `refusing` holds, as a full one does.
class RefusingStorage : public MemoryStorage {
public:
    bool refusing = false;
    bool Set(const std::string& name, const std::string& value) override {
        // A refused write leaves the rows untouched, so reading still gives the last value that
        // was stored.
        if (refusing) return false;
        return MemoryStorage::Set(name, value);
    }
    // Follows the switch and not the last call to Set(): the fault shows as soon as refusing is
    // turned on and is gone as soon as it is turned off.
    StorageFault lastFault() const override { return refusing ? StorageFault::DiskFull : StorageFault::None; }
};

TEST_F(NohutTest, FailedProfileWritesAreToldOnceUntilAWriteSucceeds) {
    RefusingStorage disk;
    // Done before Build(), so the components start on this storage.
    SecuredPrefs::Configure(&disk, "HxH-Honeycomb15", "hexhunt-salt-07");
    Build();
    disk.refusing = true;
    // Three different values, each with a second of its own, make three failing writes, yet one
    // sound is expected.
    for (int i = 0; i < 3; ++i) {
        Global::setDiamond(100 + i);
        Wait(1.0f);
    }
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"notif_error"})) << "one notification for the whole streak";
    EXPECT_EQ(nohut->notifMessage->text(), Language::Get("progress_not_saved"));
    disk.refusing = false;
    Global::setDiamond(200);
    // The step gives the success a frame of its own. Without it the storage would be refusing
    // again before a frame had run, and the streak might never be seen to end.
    Step();
    disk.refusing = true;
    Global::setDiamond(300);
    Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"notif_error", "notif_error"})) << "a new streak is told again";
}

TEST(PushRegistrationTest, RegistersWithTheAppIdOfTheSettingsAndShowsForegroundNotifications) {
    std::string error;
    auto settings = BuildSettings::Load(std::string(HEXHUNT_SOURCE_DIR) + "/data/settings.json", error);
    ASSERT_TRUE(settings) << error;
    // Guards the comparison of the ids below, which two empty strings would pass.
    ASSERT_FALSE(settings->pushAppId.empty());
    PushService::Reset();
    PushRegistration::configuredAppId = settings->pushAppId;
    {
        // The inner scope destroys the scene before the checks, so the registration has to outlast
        // the component that made it.
        Scene scene;
        auto g = GameObject::Create("Push");
        g->AddComponent<PushRegistration>();
        scene.Add(std::move(g));
        EXPECT_FALSE(PushService::initialised) << "registration waits for the first activation";
        scene.Step(1.0f / 60);
    }
    EXPECT_TRUE(PushService::initialised);
    EXPECT_EQ(PushService::appId, settings->pushAppId);
    EXPECT_EQ(PushService::inFocusDisplaying, PushService::Display::Notification);
    PushService::Reset();
}

}  // namespace
}  // namespace hh::test
