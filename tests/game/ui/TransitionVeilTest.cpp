/*
 * Checks the cloud veil that covers a change of screen. OpenScene hides the banner and starts the
 * veil; after one half length the veil is closed and the given button is pressed, and after a
 * second half the veil is gone. A banner asked for meanwhile waits until then. The fixture's
 * buttons only note their names, so the tests can see which press came and when.
 */
#include "game/ads/AdsManager.h"
#include "game/state/RunCounters.h"
#include "game/ui/TransitionVeil.h"
#include "scene/CloudsOverlay.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// The game's veil over a canvas, with an ads manager whose banner shows (no network: it
/// keeps what would show) and two buttons that change screen.
class TransitionVeilTest : public SceneTest {
protected:
    FreshProfile profile;
    TransitionVeilTest() {
        auto root = GameObject::Create("Game");
        root->AddComponent<Canvas>();
        ads = root->AddComponent<AdsManager>();
        clouds = CloudsOverlay::Build(root.get(), ads);
        for (const char* name : {"ToA", "ToB"}) {
            auto* b = root->AddChild(name)->AddComponent<Button>();
            b->onClick.AddListener([this, name] { pressed.emplace_back(name); });
            buttons.push_back(b);
        }
        scene.Add(std::move(root));
        Step();
        // Each test starts with the banner showing, so that its going can be seen.
        ads->BannerVisibility(true);
    }
    bool Veiled() const { return clouds->gameObject()->activeInHierarchy(); }
    /// Frames for `seconds` of time, rounded up.
    void Seconds(float seconds) { Step(int(seconds * 60 + 0.999f)); }
    AdsManager* ads = nullptr;
    TransitionVeil* clouds = nullptr;
    std::vector<Button*> buttons;
    std::vector<std::string> pressed;
};

}  // namespace

TEST_F(TransitionVeilTest, TheScreenChangesBehindTheClosedVeilWithTheBannerGone) {
    ASSERT_TRUE(ads->isBannerShowing);
    const float L = CloudsOverlay::halfLength;
    EXPECT_FLOAT_EQ(clouds->Length(), L);
    clouds->OpenScene(buttons[0]);
    EXPECT_FALSE(ads->isBannerShowing) << "the banner goes as the veil starts";
    EXPECT_TRUE(Veiled());
    Seconds(L - 0.05f);
    EXPECT_TRUE(pressed.empty()) << "the change waits for the closed veil";
    // This brings the time to about L + 0.05, just past the moment the veil closes.
    Seconds(0.1f);
    EXPECT_EQ(pressed, std::vector<std::string>{"ToA"});
    EXPECT_TRUE(Veiled());
    Seconds(L);
    EXPECT_FALSE(Veiled()) << "gone after twice the clip's length";
}

TEST_F(TransitionVeilTest, ABannerTheNewScreenAsksForShowsOnlyOnceTheVeilHasGone) {
    const float L = CloudsOverlay::halfLength;
    // Runs with the press itself, so the request for the banner arrives while the veil is still
    // closed.
    buttons[0]->onClick.AddListener(
        [this] { ads->BannerVisibility(true); });  // as the menu does when shown
    clouds->OpenScene(buttons[0]);
    Seconds(L + 0.05f);
    ASSERT_EQ(pressed, std::vector<std::string>{"ToA"});
    EXPECT_FALSE(ads->isBannerShowing) << "not over the opening veil";
    Seconds(L);
    ASSERT_FALSE(Veiled());
    EXPECT_TRUE(ads->isBannerShowing);
    // The later call counts: the request is withdrawn before the veil has gone, so nothing may
    // show at its end.
    buttons[1]->onClick.AddListener([this] {
        ads->BannerVisibility(true);
        ads->BannerVisibility(false);  // a popup of the new screen keeps it away
    });
    clouds->OpenScene(buttons[1]);
    Seconds(2 * L + 0.05f);
    ASSERT_FALSE(Veiled());
    EXPECT_FALSE(ads->isBannerShowing) << "what hid it meanwhile holds";
}

TEST_F(TransitionVeilTest, ASecondRequestWithinOneTransitionReplacesTheFirst) {
    const float L = CloudsOverlay::halfLength;
    clouds->OpenScene(buttons[0]);
    Seconds(L / 2);
    clouds->OpenScene(buttons[1]);
    // About 1.5 L - 0.05 after the first request, whose press was due at L, and still nothing is
    // pressed: the second request started the wait anew. Its own press is due at 1.5 L and the end
    // of the veil at 2.5 L.
    Seconds(L - 0.05f);
    EXPECT_TRUE(pressed.empty());
    Seconds(0.1f);
    EXPECT_EQ(pressed, std::vector<std::string>{"ToB"})
        << "only the second continue button is pressed";
    Seconds(L);
    EXPECT_FALSE(Veiled());
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(TransitionVeilTest, TheLogoIsTheLanguagesOwn) {
    const struct {
        // English must come last, since the German case below expects the logo left by the case
        // before it.
        const char* language;
        const Sprite* logo;
    } cases[] = {{"tr", &clouds->logoSpriteTR}, {"en", &clouds->logoSpriteEN}};
    for (const auto& c : cases) {
        RunCounters::Current().languageInEffect = c.language;
        // The logo is chosen within OpenScene, so it can be read without a Step, even though the
        // earlier transition is still running.
        clouds->OpenScene(buttons[0]);
        EXPECT_EQ(clouds->logoImage->sprite.file, c.logo->file) << c.language;
    }
    RunCounters::Current().languageInEffect = "de";  // none of the two: the logo stays as it was
    clouds->OpenScene(buttons[0]);
    EXPECT_EQ(clouds->logoImage->sprite.file, clouds->logoSpriteEN.file);
}

}  // namespace hh::test
