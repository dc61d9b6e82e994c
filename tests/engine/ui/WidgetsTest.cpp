#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

using Widgets = SceneTest;

TEST_F(Widgets, ButtonRunsItsHandlersInRegistrationOrderWhenPressedInCode) {
    GameObject* canvas = MakeCanvas();
    auto* button = MakeRect(canvas, "b", {200, 80})->AddComponent<Button>();
    std::vector<int> order;
    button->onClick.AddListener([&] { order.push_back(1); });
    // The returned number is the handle for removing just this handler; the others keep their
    // order.
    int second = button->onClick.AddListener([&] { order.push_back(2); });
    button->onClick.AddListener([&] { order.push_back(3); });
    button->Press();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    button->onClick.RemoveListener(second);
    order.clear();
    button->Press();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(Widgets, ATapTintsTheButtonAndTellsItsFeedbackBeforeItClicksUnlessItsGroupForbids) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect(canvas, "b", {200, 80});
    auto* img = go->AddComponent<Image>();
    img->color = Color::Hex(0xF2A516);
    auto* button = go->AddComponent<Button>();
    // The tint goes to the graphic named here.
    button->targetGraphic = img;
    std::vector<std::string> told;
    button->onClick.AddListener([&] { told.push_back("click"); });
    button->onHeld.AddListener([&](bool down) { told.push_back(down ? "down" : "up"); });
    button->onTapped.AddListener([&] { told.push_back("tapped"); });
    Step();
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    Step(3);
    EXPECT_EQ(img->tint, button->pressedColor);
    EXPECT_EQ(img->color, Color::Hex(0xF2A516)) << "the tint leaves the colour as set";
    scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 0}});
    Step();
    EXPECT_EQ(told, (std::vector<std::string>{"down", "up", "tapped", "click"}));
    // The tint is back within the frame of the release.
    EXPECT_EQ(img->tint, button->normalColor);
    button->Press();
    EXPECT_EQ(told.back(), "click") << "a press in code tells no feedback";
    // Four entries from the tap and one from the press in code.
    EXPECT_EQ(told.size(), 5u);

    // The group is on the button's own object, and the button's own flag stays on, so only the
    // group holds it back.
    go->AddComponent<CanvasGroup>()->interactable = false;
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 0}});
    Step();
    EXPECT_EQ(told.size(), 5u) << "held back by its group, it neither clicks nor tells";
}

TEST_F(Widgets, ADisabledButtonShowsItAndTellsATapWithoutClicking) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect(canvas, "b", {200, 80});
    auto* img = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = img;
    std::vector<std::string> told;
    button->onClick.AddListener([&] { told.push_back("click"); });
    button->onTappedDisabled.AddListener([&] { told.push_back("disabled"); });
    button->interactable = false;
    Step();
    // Down and up go into the same frame, which still has to count as a full tap.
    auto tap = [&] {
        scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
        scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 0}});
        Step();
    };
    tap();
    EXPECT_EQ(img->tint, button->disabledColor);
    EXPECT_EQ(told, std::vector<std::string>{"disabled"});
    button->interactable = true;
    tap();
    EXPECT_EQ(told, (std::vector<std::string>{"disabled", "click"}))
        << "usable, a tap clicks and tells nothing else";
    // Now both the button and its group refuse. The group takes precedence, so the disabled
    // callback stays silent too.
    button->interactable = false;
    go->AddComponent<CanvasGroup>()->interactable = false;
    tap();
    EXPECT_EQ(told.size(), 2u) << "held back by a group above, it is not the button that says no";
}

TEST_F(Widgets, AButtonNeverStaysTintedOnceItIsFreeAgain) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "panel", {720, 1280});
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* go = MakeRect(panel, "b", {200, 80});
    auto* img = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    // The group sits on the parent, so the button has to notice a change made outside itself.
    button->targetGraphic = img;
    // Its click opens a popup: the panel waits behind it, and the finger leaves.
    button->onClick.AddListener([&] { group->interactable = false; });
    Step();
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    Step();
    scene.PushInput({InputEvent::Type::PointerUp, 0, {0, 0}});
    // This point is still on the panel but well off the button, which spans 100 to each side and
    // 40 up and down.
    scene.PushInput({InputEvent::Type::PointerMove, 0, {300, 600}});
    Step(2);
    EXPECT_EQ(img->tint, button->disabledColor) << "held back with its panel";
    group->interactable = true;  // the popup closed
    Step();
    EXPECT_EQ(img->tint, button->normalColor);
    // Hidden while held down: shown again, it is not pressed.
    scene.PushInput({InputEvent::Type::PointerDown, 0, {0, 0}});
    Step();
    EXPECT_EQ(img->tint, button->pressedColor);
    // Off and on again with no step and no release in between: hiding by itself has to drop the
    // press.
    panel->SetActive(false);
    panel->SetActive(true);
    Step();
    EXPECT_EQ(img->tint, button->normalColor);
}

TEST_F(Widgets, TextWrapsAtSpacesAndShrinksToFit) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeRect(canvas, "t", {100, 100})->AddComponent<Text>();
    text->setFontSize(20);  // 10 units a letter with the fake font
    text->setText("aaaa bbbb cccc");
    Step();
    // "aaaa bbbb" is nine letters, 90 of the 100 units; with the third word it would be 140. The
    // space at the break is dropped.
    EXPECT_EQ(text->shownLines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));

    text->bestFit = true;
    text->minSize = 10;
    // With bestFit this is the upper limit and minSize the lower one. At 40 a letter is 20 wide,
    // so each word needs its own line, and six lines of 48 are far too high for 100.
    text->setFontSize(40);
    text->setText("one two three four five six");  // 27 letters
    Step();
    EXPECT_LT(text->shownFontSize(), 40);
    EXPECT_GE(text->shownFontSize(), 10);
    float widest = 0;
    for (auto& l : text->shownLines())
        widest = std::max(widest, fonts.Measure(FontWeight::Bold, text->shownFontSize(), l));
    EXPECT_LE(widest, 100);
    // Both directions have to fit at once: the widest line above, and here the number of lines
    // times their height.
    EXPECT_LE(text->shownLines().size() * text->shownFontSize() * 1.2f, 100.5f);
}

TEST_F(Widgets, TextCountsTurkishLettersAsOneEach) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeRect(canvas, "t", {400, 100})->AddComponent<Text>();
    text->wrap = false;
    text->setFontSize(20);
    text->setText("Çığ İğne Öykü Şeker Üzüm ıİ");
    // 27 characters with spaces, 10 units each. Twelve of them take two bytes in UTF-8, so
    // counting bytes would give 390.
    EXPECT_FLOAT_EQ(text->PreferredSize().x, 27 * 10);
}

TEST_F(Widgets, AScaledTextKeepsItsFitWhileInMotionAndFitsAgainOnceItHolds) {
    // Each line carries 6 pixels of edge at every size, so small sizes fit worse: at
    // 0.2 x, 40 units measure 22 pixels in a 20-pixel box and the text shrinks to 37.
    struct EdgedFonts : FakeFonts {
        float Measure(FontWeight w, int px, std::string_view s) override {
            // The edge is added in pixels after scaling, so it weighs more the smaller the text is
            // drawn.
            return FakeFonts::Measure(w, px, s) + 6;
        }
    } edged;
    // Set before the text is made, so its first fit already measures with the edge.
    scene.SetFonts(&edged);
    GameObject* canvas = MakeCanvas();
    auto* text = MakeRect(canvas, "t", {100, 100})->AddComponent<Text>();
    text->bestFit = true;
    text->setFontSize(40);
    struct Frame {
        float scale;
        const char* text;
        int shownSize;
    };
    // At 0.2 x, 37 units round to 7 pixels, which measure 14 + 6 = 20 and just fit, while 38 would
    // round to 8 and measure 22. At 0.3 x, 40 units are 12 pixels and measure 30 in a box of 30,
    // so the full size fits again. The rows build on each other, as each depends on the scale of
    // the last fit and on how long the scale has held.
    const Frame frames[] = {
        {0.2f, "aaaa", 37},  // first drawn: fitted at once
        {0.3f, "aaaa", 37},  // in motion: the layout stays
        {0.3f, "aaaa", 37},  // a frame's pause is no stop
        {0.3f, "aaaa", 40},  // held still for three draws: fitted at its own size
        {0.2f, "aaaa", 40},  // in motion again
        {0.2f, "aaaa", 40},  {0.2f, "aaaa", 37},
        {0.5f, "aaaa", 40},   // more than twice the layout's size: fitted in motion
        {0.25f, "cccc", 37},  // a new text is fitted at once
    };
    for (const Frame& f : frames) {
        text->transform().setLocalScale({f.scale, f.scale, 1});
        // Runs in each frame, mostly with the same words. Only different words may cause a fit at
        // once, or the rows in motion would change size.
        text->setText(f.text);
        Step();
        EXPECT_EQ(text->shownFontSize(), f.shownSize)
            << "at " << f.scale << " x, \"" << f.text << "\"";
    }
}

TEST_F(Widgets, VerticalLayoutStacksChildrenAndTheFitterSizesToThem) {
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeRect(canvas, "list", {300, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The first two values are the sides and the last two top and bottom, so 300 - 20 leaves 280
    // for a row.
    group->padding = {10, 10, 20, 20};
    group->spacing = 16;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = MakeRect(list, "row" + std::to_string(i), {50, 40});
        // The rows are built 40 high and ask for 40, 50 and 60, so the 50 checked below shows that
        // the group sets the height.
        row->AddComponent<LayoutElement>()->preferredHeight = 40.0f + float(i) * 10;
    }
    Step();
    // 222 in all. The list was built 10 high, so the height comes from the fitter.
    EXPECT_FLOAT_EQ(list->transform().size().y, 20 + 40 + 16 + 50 + 16 + 60 + 20);
    GameObject* row1 = list->GetChild(1);
    EXPECT_FLOAT_EQ(row1->transform().size().x, 280);
    EXPECT_FLOAT_EQ(row1->transform().size().y, 50);
    // Its top edge sits below the padding, the first row and the spacing.
    Rect lr = list->transform().rect();
    // Local position is the pivot and rect().y the bottom edge seen from it, so adding the height
    // gives the top edge in the list's space.
    float top = row1->transform().localPosition().y + row1->transform().rect().y +
                row1->transform().rect().height;
    EXPECT_FLOAT_EQ(lr.y + lr.height - top, 20 + 40 + 16);
    // Hiding a row closes the gap on the next pass.
    list->GetChild(0)->SetActive(false);
    Step();
    // A hidden row takes its height and one spacing with it: 222 - 40 - 16 = 166.
    EXPECT_FLOAT_EQ(list->transform().size().y, 20 + 50 + 16 + 60 + 20);
}

TEST_F(Widgets, HorizontalLayoutCentresItsRun) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect(canvas, "row", {500, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 3; ++i) MakeRect(row, "c", {100, 100});
    // Lays out directly, without running a frame.
    scene.RebuildLayout();
    // 320 wide run in 500: starts 90 in, so the first centre is at -250 + 90 + 50.
    EXPECT_FLOAT_EQ(row->GetChild(0)->transform().localPosition().x, -110);
    // Two steps of 110, width plus spacing, from the first centre: -110 + 220.
    EXPECT_FLOAT_EQ(row->GetChild(2)->transform().localPosition().x, 110);
}

}  // namespace hh::test
