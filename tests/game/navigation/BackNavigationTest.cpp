/*
 * Checks the back key, the stack of open panels behind it and the swipe that does the same job.
 * Showing a panel puts its close button on the manager's route and hiding it takes the button off.
 * The back key presses the newest button on the route, or the exit button when the route is empty
 * and the menu is shown. The tests send real input events through the scene, then read the pressed
 * names, the route and the recorded back sounds.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/feedback/SoundManager.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackEntry.h"
#include "game/navigation/BackManager.h"
#include "game/navigation/BackNavigator.h"
#include "game/navigation/MenuTrigger.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// The back manager over a main menu with its exit button, panels that close through
/// their own close button as the game's do, and a sound manager whose effects are recorded.
class BackNavigationTest : public SceneTest {
protected:
    FreshProfile profile;
    BackNavigationTest() {
        scene.SetAudio(&audio);
        canvas = MakeCanvas();
        sound = canvas->AddComponent<SoundManager>();
        sound->soundSource = canvas->AddChild("Effects")->AddComponent<AudioSource>();
        // Only the back sound gets a clip, and BackSounds counts voices by this name.
        sound->soundBack = SilentClip("back");
        back = canvas->AddComponent<BackManager>();
        back->soundManager = sound;
        menu = canvas->AddChild("Menu");
        back->menuObject = menu;
        exit = Pressable(menu, "Exit");
        back->exitGameButton = exit;
        // Tests begin away from the menu, and those that need the exit button's behaviour show it
        // themselves.
        menu->SetActive(false);
        Step();
    }
    /// A button that counts its presses under its name.
    Button* Pressable(GameObject* parent, const std::string& name) {
        auto* b = MakeRect(parent, name, {80, 80})->AddComponent<Button>();
        // The name is captured by value because the handler outlives this call. It is the button's
        // first listener, so a press is on record before a panel's own handler hides the panel.
        b->onClick.AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    /// A hidden panel whose close button hides it and whose BackEntry names that button.
    GameObject* Panel(const std::string& name) {
        GameObject* panel = MakeRect(canvas, name, {400, 400});
        Button* close = Pressable(panel, name + "Close");
        // The handler holds a Ref and not a raw pointer, so a press after the panel is destroyed
        // finds null and does nothing.
        Ref<GameObject> self = panel;
        close->onClick.AddListener([self] {
            if (GameObject* p = self.get()) p->SetActive(false);
        });
        // The button is set before the panel is hidden and handed out, so by the time a test shows
        // the panel its entry knows which button to put on the route.
        panel->AddComponent<BackEntry>()->backButton = close;
        panel->SetActive(false);
        panels[name] = panel;
        return panel;
    }
    Button* CloseOf(const std::string& name) const {
        return panels.at(name)->Find(name + "Close")->GetComponent<Button>();
    }
    // Oldest first, so the last name is the button the back key would press. A destroyed button
    // still on the route appears as "<gone>" and so fails a comparison instead of crashing it.
    std::vector<std::string> Route() const {
        std::vector<std::string> names;
        for (const Ref<Button>& b : back->route)
            names.push_back(b ? b->gameObject()->name : "<gone>");
        return names;
    }
    void PressBackKey() {
        // Down and up get a frame each, so a second call is seen as a new press and not as a key
        // still held.
        scene.PushInput({InputEvent::Type::KeyDown, 0, {}, Key::Back});
        Step();
        scene.PushInput({InputEvent::Type::KeyUp, 0, {}, Key::Back});
        Step();
    }
    int BackSounds() const {
        int n = 0;
        // Each comparison adds 0 or 1. The total runs over the whole test, so a test that repeats
        // input has to compare before and after.
        for (const auto& v : audio.voices) n += v.clip == "back";
        return n;
    }

    GameObject* canvas = nullptr;
    GameObject* menu = nullptr;
    SoundManager* sound = nullptr;
    BackManager* back = nullptr;
    Button* exit = nullptr;
    std::map<std::string, GameObject*> panels;
    std::vector<std::string> pressed;
};

}  // namespace

TEST_F(BackNavigationTest, TheStackFollowsThePanelsInTheOrderTheyWereShownHoweverTheyClose) {
    struct Case {
        const char* steps;  // +X shows panel X, -X hides it directly, !X presses its close button
        std::vector<std::string> route;
    };
    // In "+A +B -B +C +B" the route goes A, A B, A, A C, A C B: a panel shown again joins at the
    // end and does not get its old place back. Hiding a panel in the middle removes just its own
    // button.
    const Case cases[] = {
        {"+A +B", {"AClose", "BClose"}},
        {"+A +B -A", {"BClose"}},
        {"+A +B !B", {"AClose"}},
        {"+B +A +C -A", {"BClose", "CClose"}},
        {"+A +B -B +C +B", {"AClose", "CClose", "BClose"}},
        {"+A -A +A", {"AClose"}},
        {"+A +B +C !C !B !A", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The panels are made once and used by all cases, so each case first empties the stack and
        // hides them.
        for (const char* n : {"A", "B", "C"})
            if (!panels.count(n)) Panel(n);
        back->ClearAll();
        for (auto& [name, p] : panels) p->SetActive(false);
        std::string steps = c.steps;
        // A step is two characters and a space, hence the stride of 3. For "+A +B !B" the steps
        // start at 0, 3 and 6, and the last one needs no space after it.
        for (size_t at = 0; at + 1 < steps.size(); at += 3) {
            std::string name(1, steps[at + 1]);
            if (steps[at] == '+') panels[name]->SetActive(true);
            if (steps[at] == '-') panels[name]->SetActive(false);
            if (steps[at] == '!') CloseOf(name)->Press();
        }
        EXPECT_EQ(Route(), c.route);
    }
}

TEST_F(BackNavigationTest,
       TheBackKeyClosesTheNewestPanelFirstWithTheBackSoundThenAsksToLeaveOnTheMenu) {
    menu->SetActive(true);
    Panel("A")->SetActive(true);
    Panel("B")->SetActive(true);
    PressBackKey();
    EXPECT_EQ(pressed, (std::vector<std::string>{"BClose"}));
    EXPECT_FALSE(panels["B"]->activeSelf()) << "closed by its own button's handlers";
    EXPECT_EQ(Route(), (std::vector<std::string>{"AClose"}));
    EXPECT_EQ(BackSounds(), 1);
    PressBackKey();
    EXPECT_EQ(pressed, (std::vector<std::string>{"BClose", "AClose"}));
    EXPECT_TRUE(Route().empty());
    // The route is now empty and the menu is shown, so this third press goes to the exit button,
    // and the count of back sounds stays at two.
    PressBackKey();
    EXPECT_EQ(pressed, (std::vector<std::string>{"BClose", "AClose", "Exit"}))
        << "the empty stack on the menu";
    EXPECT_EQ(BackSounds(), 2) << "the exit button brings its own question";
}

TEST_F(BackNavigationTest, AnEmptyStackAwayFromTheMenuDoesNothingAtAll) {
    // The constructor left the menu hidden and no panel is open, so there is neither a route nor
    // an exit to press.
    PressBackKey();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(BackSounds(), 0);
}

TEST_F(BackNavigationTest, ABlockerStopsTheBackKeyWhileShownAndAnyBlockerHiddenFreesIt) {
    Panel("A")->SetActive(true);
    GameObject* spin = MakeRect(canvas, "Spin", {10, 10});
    spin->AddComponent<BackBlocker>();
    GameObject* video = MakeRect(canvas, "Video", {10, 10});
    video->AddComponent<BackBlocker>();
    Step();
    EXPECT_TRUE(back->isBackBlocked);
    PressBackKey();
    EXPECT_TRUE(pressed.empty()) << "blocked";
    EXPECT_EQ(BackSounds(), 0);
    video->SetActive(false);  // one switch, not a count: the spin's blocker no longer holds it
    EXPECT_FALSE(back->isBackBlocked);
    PressBackKey();
    EXPECT_EQ(pressed, (std::vector<std::string>{"AClose"}));
    // Hiding and showing sets the block again, although the video's blocker stays hidden.
    spin->SetActive(false);
    spin->SetActive(true);
    EXPECT_TRUE(back->isBackBlocked) << "shown again, it blocks again";
}

TEST_F(BackNavigationTest, ABackerOrBlockerWokenBeforeTheManagerNeverActs) {
    Destroy(back);
    Step();
    // The rest means something only if no manager is left to be found when the panel and the
    // blocker wake.
    ASSERT_FALSE(BackManager::Instance);
    Panel("A")->SetActive(true);  // wakes with no manager to take
    GameObject* blocker = MakeRect(canvas, "Blocker", {10, 10});
    blocker->AddComponent<BackBlocker>();
    auto* later = canvas->AddComponent<BackManager>();
    // Both are hidden and shown again now that a manager exists. They must not pick it up late, so
    // its route stays empty and its block stays off.
    blocker->SetActive(false);
    blocker->SetActive(true);
    panels["A"]->SetActive(false);
    panels["A"]->SetActive(true);
    EXPECT_TRUE(later->route.empty());
    EXPECT_FALSE(later->isBackBlocked);
    CloseOf("A")->Press();
    EXPECT_FALSE(panels["A"]->activeSelf()) << "the button still closes its panel";
}

TEST_F(BackNavigationTest, ShowingTheMenuEmptiesTheStack) {
    // Added while the menu is hidden, so the trigger has its manager before the menu is first
    // shown below.
    auto* trigger = menu->AddComponent<MenuTrigger>();
    trigger->backManager = back;
    Panel("A")->SetActive(true);
    Panel("B")->SetActive(true);
    ASSERT_EQ(Route().size(), 2u);
    menu->SetActive(true);
    EXPECT_TRUE(Route().empty());
    // The panels themselves are still open, but with their buttons off the route the key goes to
    // the exit button.
    PressBackKey();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Exit"})) << "A and B were left over the menu";
}

TEST_F(BackNavigationTest, ARightwardSwipeOfAnyLengthGoesBackAndNoOtherDragDoes) {
    GameObject* area = MakeRect(canvas, "Area", {600, 600});
    area->AddComponent<Image>();
    auto* swipe = area->AddComponent<BackNavigator>();
    // Placed outside the swipe area, so it is pressed through the navigator and not by the
    // pointer.
    swipe->shortcutButton = Pressable(canvas, "Shortcut");
    Step();
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // pressed at the first point, released at the last
        bool goesBack;
    };
    // The expected results follow the sign of the last x minus the first: 1 - 0 goes back, while 0
    // - 0 and -200 - 200 do not. Distance, vertical movement and the way between do not matter.
    const Case cases[] = {
        {"one pixel to the right after a drag upwards", {{0, 0}, {0, 40}, {1, 40}}, true},
        {"a long swipe to the right", {{-200, 0}, {-100, 0}, {200, 0}}, true},
        {"a long swipe to the left", {{200, 0}, {100, 0}, {-200, 0}}, false},
        {"out and back to where it began", {{0, 0}, {150, 0}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        // Voices pile up over the cases, so only the difference counts.
        int sounds = BackSounds();
        scene.PushInput({InputEvent::Type::PointerDown, 0, c.path.front()});
        Step();
        // Each point gets its own frame, so the drag arrives as separate moves. Point 0 was the
        // press itself.
        for (size_t i = 1; i < c.path.size(); ++i) {
            scene.PushInput({InputEvent::Type::PointerMove, 0, c.path[i]});
            Step();
        }
        scene.PushInput({InputEvent::Type::PointerUp, 0, c.path.back()});
        Step();
        EXPECT_EQ(pressed,
                  c.goesBack ? std::vector<std::string>{"Shortcut"} : std::vector<std::string>{});
        EXPECT_EQ(BackSounds() - sounds, c.goesBack ? 1 : 0);
    }
}

TEST_F(BackNavigationTest, AKeyUsedUpByAnUpdateDoesNotReachTheBackKey) {
    // Takes the key inside an ordinary Update. The test passes only if the manager looks at the
    // key after that and respects that it was used.
    struct Taker : Component {
        int taken = 0;
        void Update() override {
            if (Input::GetKeyDown(Key::Back)) {
                ++taken;
                Input::UseKeyDown(Key::Back);
            }
        }
    };
    Panel("A")->SetActive(true);
    auto* taker = canvas->AddChild("Taker")->AddComponent<Taker>();
    Step();
    PressBackKey();
    EXPECT_EQ(taker->taken, 1);
    EXPECT_TRUE(pressed.empty()) << "the key was used up first";
    // The counter-check: with the taker disabled the same press closes A, so it was the taker that
    // held the key back.
    taker->setEnabled(false);
    PressBackKey();
    EXPECT_EQ(pressed, (std::vector<std::string>{"AClose"}));
}

}  // namespace hh::test
