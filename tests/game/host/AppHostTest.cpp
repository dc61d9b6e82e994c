/*
 * Checks how code below the app controller reaches it through AppHost, using a host that turns
 * each request into a string. One test follows which host AppHost::Instance points to as hosts
 * come and go. The other runs a real SpinWheel against the recorder, comparing the asked list with
 * the expected requests and firing the host's own event to see the wheel react.
 */
#include "engine/ui/Button.h"
#include "game/economy/SpinWheel.h"
#include "game/host/AppHost.h"
#include "game/state/Profile.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// A host that writes down what the code below the app controller asks of it.
class RecordingHost : public AppHost {
public:
    // Requests are kept in call order with their arguments in the text, so one comparison covers
    // the call, its arguments and the absence of other calls.
    std::vector<std::string> asked;
    // Handed out by reference below, so a test can Invoke them to announce a change.
    Event<> diamonds, spins;

    void Loading(bool willOpen) override { asked.push_back(willOpen ? "loading" : "loaded"); }
    void NoLeftPopup(bool willOpen, const std::string& need, const std::string& source) override {
        asked.push_back((willOpen ? "out of " : "close out of ") + need + " " + source);
    }
    void HideNoLeftMarketOption() override { asked.push_back("no market"); }
    void RemoveGainedItems() override { asked.push_back("gains emptied"); }
    void GainedAnItem(const std::string& type, int quantity) override {
        asked.push_back("gained " + type + " " + std::to_string(quantity));
    }
    void NewMapPopup(bool, int mapIndex) override {
        asked.push_back("section " + std::to_string(mapIndex));
    }
    void LevelStarted() override { asked.push_back("level"); }
    void OpenStorePage(const std::string& packageId) override { asked.push_back(packageId); }
    Event<>& diamondsChanged() override { return diamonds; }
    Event<>& spinsChanged() override { return spins; }
};

class AppHostTest : public SceneTest {
protected:
    FreshProfile profile;
    AppHostTest() {
        GameObject* root = MakeCanvas("Game");
        host = root->AddComponent<RecordingHost>();
    }
    RecordingHost* host = nullptr;
};

TEST_F(AppHostTest, TheHostInEffectIsTheNewestLiveOne) {
    EXPECT_EQ(AppHost::Instance.get(), host);
    auto* newer = MakeCanvas("Other")->AddComponent<RecordingHost>();
    EXPECT_EQ(AppHost::Instance.get(), newer);
    Destroy(newer->gameObject());
    // After this frame the destroyed host is gone and Instance has to fall back to the older one
    // instead of staying empty.
    Step();
    EXPECT_EQ(AppHost::Instance.get(), host);
}

TEST_F(AppHostTest, TheWheelAsksTheHostWhenNoSpinIsLeftAndFollowsItsSpinsEvent) {
    // Set before the wheel exists, so its button has to come up disabled from the stored count
    // alone.
    Profile::setSpin_remaining(0);
    GameObject* g = host->gameObject()->AddChild("Wheel");
    auto* wheel = g->AddComponent<SpinWheel>();
    wheel->host = host;
    wheel->spinButton = g->AddChild("Spin")->AddComponent<Button>();
    Step();
    EXPECT_FALSE(wheel->spinButton->interactable);
    // Called directly, since the disabled button would not lead here. With willOpen true, need
    // "spin" and source "spin_remaining", the recorder writes "out of spin spin_remaining".
    wheel->Spin();
    EXPECT_EQ(host->asked, (std::vector<std::string>{"out of spin spin_remaining"}));
    Profile::setSpin_remaining(2);
    host->spins.Invoke();
    EXPECT_TRUE(wheel->spinButton->interactable) << "the host's event refreshed the button";
}

}  // namespace
}  // namespace hh::test
