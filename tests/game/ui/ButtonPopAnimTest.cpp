/*
 * Drives buttons with pointer input and checks the pop: its size from frame to frame, the sound it
 * plays and the clicks that reach the handlers. The fixture gives the scene a recording audio
 * output and a sound manager with two named clips, so a test can tell the sounds apart by clip
 * name. Input is queued and takes effect with a Step, so the tests step after pressing or letting
 * go.
 */
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/device/ReducedMotion.h"
#include "engine/ui/Button.h"
#include "game/feedback/SoundManager.h"
#include "game/ui/ButtonPopAnim.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

using SoundType = ButtonPopAnim::SoundType;

class ButtonPop : public SceneTest {
protected:
    FreshProfile profile;  // the sound switch is read from it
    ButtonPop() {
        scene.SetAudio(&audio);
        canvas = MakeCanvas();
        auto* sound = canvas->AddChild("Audio")->AddComponent<SoundManager>();
        sound->soundSource = sound->gameObject()->AddChild("Effects")->AddComponent<AudioSource>();
        sound->soundClick = SilentClip("click");
        sound->soundBack = SilentClip("back");
    }
    // Reduced motion is a shared switch, so it is turned off again even after a test that failed
    // halfway.
    ~ButtonPop() override { ReducedMotion::Set(false); }

    /// A button of 200 x 80 at the centre with its pop and a count of its clicks.
    Button* MakeButton(const std::string& name, SoundType sound = SoundType::Click) {
        GameObject* g = MakeRect(canvas, name, {200, 80});
        auto* button = g->AddComponent<Button>();
        button->targetGraphic = g->AddComponent<Image>();
        button->onClick.AddListener([this] { ++clicks; });
        g->AddComponent<ButtonPopAnim>()->soundType = sound;
        Step();
        return button;
    }
    // The point {0, 0} is the centre of the canvas, where MakeButton puts its buttons, so a press
    // there hits the one that is shown.
    void Down() { scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}}); }
    void Up() { scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 0}}); }
    // The step in between puts the press and the release in separate frames.
    void Tap() {
        Down();
        Step();
        Up();
        Step();
    }
    static float Scale(const Button* b) { return b->gameObject()->transform().localScale().x; }
    /// The effects played since the last call.
    std::vector<std::string> Played() {
        // Reads on from where the last call stopped, so sounds from earlier taps are not reported
        // twice.
        std::vector<std::string> names;
        for (size_t i = heard; i < audio.voices.size(); ++i) names.push_back(audio.voices[i].clip);
        heard = audio.voices.size();
        return names;
    }

    GameObject* canvas = nullptr;
    int clicks = 0;
    size_t heard = 0;
};

}  // namespace

// Each frame the scale covers frame time x 15 = a quarter of the way left; the press ends
// when the three axes are within 0.025 of 0.85, on the tenth frame, exactly there.
TEST_F(ButtonPop, AHeldButtonShrinksAQuarterOfTheWayAFrameAndGrowsBackTheSameWay) {
    Button* b = MakeButton("Play");
    auto* pop = b->gameObject()->GetComponent<ButtonPopAnim>();
    EXPECT_FLOAT_EQ(pop->scaleDown.x, 0.85f);
    Down();
    // After n frames the scale is 0.85 + 0.15 x 0.75^n: 0.9625 after one and 0.934375 after two.
    // Ten frames would leave about 0.8584 by this rule, but the press ends there at exactly 0.85.
    const struct {
        int frame;
        float scale;
        bool moving;
    } held[] = {{1, 0.9625f, true},
                {2, 0.934375f, true},
                {5, 0.8856f, true},
                {9, 0.861262f, true},
                {10, 0.85f, false}};
    int frame = 0;
    for (const auto& row : held) {
        // The rows hold frames counted from the press, so the difference is stepped: from row 2 to
        // row 5 that is 3 frames.
        Step(row.frame - frame);
        frame = row.frame;
        EXPECT_NEAR(Scale(b), row.scale, 1e-4f) << "frame " << row.frame;
        EXPECT_EQ(pop->isScalingDown, row.moving) << "frame " << row.frame;
    }
    Step(5);
    EXPECT_FLOAT_EQ(Scale(b), 0.85f) << "it waits there while held";
    Up();
    Step();
    // 0.85 + 0.15 / 4 = 0.8875.
    EXPECT_NEAR(Scale(b), 0.8875f, 1e-4f) << "let go, a quarter of the way back in the first frame";
    Step(9);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f) << "and it rests at its own size";
    EXPECT_FALSE(pop->isScalingUp);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPop, ATapPlaysTheBackSoundForCloseAndBackNamesAndOtherwiseItsSoundType) {
    // The name is matched at its start and by case: "Backdrop" counts as a back name, "GoBack" and
    // "close" do not. A matching name wins over the sound type, even over None, as "CloseButton"
    // shows.
    const struct {
        const char* name;
        SoundType type;
        std::optional<const char*> sound;
    } cases[] = {
        {"Play", SoundType::Click, "click"},
        {"Play", SoundType::Back, "back"},
        {"Play", SoundType::None, {}},
        {"Close", SoundType::Click, "back"},
        {"CloseButton", SoundType::None, "back"},
        {"Back", SoundType::Click, "back"},
        {"Backdrop", SoundType::Click, "back"},
        {"GoBack", SoundType::Click, "click"},
        {"close", SoundType::Click, "click"},
    };
    for (const auto& c : cases) {
        Button* b = MakeButton(c.name, c.type);
        Tap();
        std::vector<std::string> expected;
        // With no sound in the row the expected list stays empty, so a sound played by mistake
        // fails too.
        if (c.sound) expected.push_back(*c.sound);
        EXPECT_EQ(Played(), expected) << c.name << " " << int(c.type);
        b->gameObject()->SetActive(false);  // out of the way of the next one
    }
}

TEST_F(ButtonPop, OnlyAPlayersTapOnAnInteractableButtonSoundsAndShrinks) {
    Button* b = MakeButton("Play");
    // Runs the handlers, which makes the one click counted below, but gives no sound.
    b->Press();  // the screen transition or the back key pressing it
    Step();
    EXPECT_TRUE(Played().empty()) << "a press in code is no tap";
    b->interactable = false;
    Down();
    Step(3);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    Up();
    Step();
    EXPECT_TRUE(Played().empty());
    // Still the click from Press: the tap on the button that is not interactable added none.
    EXPECT_EQ(clicks, 1);
    // A click that hides its own button still sounds: the sound comes before the handlers.
    b->interactable = true;
    b->onClick.AddListener([b] { b->gameObject()->SetActive(false); });
    Tap();
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
}

TEST_F(ButtonPop, AButtonHiddenMidPressIsAtItsSizeWhenShownAgain) {
    Button* b = MakeButton("Play");
    Down();
    // Four frames bring the scale to about 0.8975, clearly in the middle of the press.
    Step(4);
    ASSERT_LT(Scale(b), 0.95f);
    // The pointer is still down here, so the full size seen afterwards comes from hiding and
    // showing and not from a release.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    Step(3);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f) << "nothing moves it until the next press";
}

TEST_F(ButtonPop, WithReducedMotionATapSoundsButNothingShrinks) {
    ReducedMotion::Set(true);
    Button* b = MakeButton("Play");
    Down();
    // Without reduced motion five frames would have brought the scale to about 0.8856.
    Step(5);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    Up();
    Step(5);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
}

TEST_F(ButtonPop, AButtonSizedByItsOwnAnimationOnlySounds) {
    Button* b = MakeButton("Tab");
    b->gameObject()->transform().setLocalScale({0.9f, 0.9f, 1});  // its animation made it small
    auto* pop = b->gameObject()->GetComponent<ButtonPopAnim>();
    // With an increase of 0 the pop leaves the size to others. Hiding and showing, which puts a
    // popping button back at its full size, must then keep 0.9, and so must the tap.
    pop->scaleIncreaseValue = 0;
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    Tap();
    Step(5);
    EXPECT_FLOAT_EQ(Scale(b), 0.9f);
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
}

}  // namespace hh::test
