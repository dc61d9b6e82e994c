/*
 * Checks the settings that make the screen easier to see: larger text, a theme that recolours, and
 * reduced motion. The tests build a few objects, change a setting through a static call, step the
 * scene, then read sizes, positions or the vertices of the draw list. The settings are not tied to
 * an object, so they act on whatever is drawn next, and several tests put them back at their end.
 * Expected widths follow from the fake font: letters times half the font size.
 */
#include "engine/anim/Animation.h"
#include "engine/device/Eyesight.h"
#include "engine/device/ReducedMotion.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Underline.h"
#include "tests/engine/support/SceneFixture.h"

#include <cstring>

namespace hh::test {

namespace {

using EyesightTest = SceneTest;

/// Turns fills green, texts white and edges blue, so what it touched shows in the draw list.
class MarkingTheme : public ColorTheme {
public:
    // The built alpha passes through in all three colours, so a marked colour still shows how
    // transparent the object was built.
    Color Text(Color built) const override { return Color{1, 1, 1, built.a}; }
    Color Fill(Color built) const override { return Color{0, 1, 0, built.a}; }
    Color Edge(Color built) const override { return Color{0, 0, 1, built.a}; }
    // Doubling makes an edge of 4 come out as 8, so a painted sprite differs from the built one in
    // its width as well as its colours.
    float EdgeWidth(Color, float width) const override { return width * 2; }
};

/// Counts the calls of a clip's events.
class Ticks : public Component {
public:
    int count = 0;
    void Awake() override {
        // The name has to match the one given to the clip's event, as the event finds its method
        // by that string.
        RegisterMethod("Tick", [this] { ++count; });
    }
};

/// The colours of the draw list's vertices, in draw order.
std::vector<Color> Drawn(const Scene& scene) {
    // Each rectangle or letter gives four vertices, so the n-th one drawn starts at index 4 * n.
    std::vector<Color> colors;
    for (const Vertex& v : scene.drawList().vertices) colors.push_back(v.color);
    return colors;
}

}  // namespace

TEST_F(EyesightTest, TextsGrowByTheTextScaleAndShrinkBackWhereTheirBoxHasNoRoom) {
    // The fake font: a letter is half its size wide, a line 1.2 times its size high.
    struct Case {
        const char* what;
        bool bestFit, followsTextSize;
        Vec2 box;
        const char* text;
        float scale;
        int shown;
        float preferredWidth;  // what a box that follows the text makes room for
    };
    // Worked through: 20 at 1.5 asks for 30. Ten letters at 30 are 150 wide, so a box of 100
    // brings them back to 100 / (10 * 0.5) = 20. Eight letters in 100 stop at 25. In a box of 50
    // they would need 12.5, but without bestFit the text does not go below its built 20. The
    // preferred width is taken at the scaled size before any shrinking, which is why it can exceed
    // the box.
    const Case cases[] = {
        {"room to grow", true, true, {400, 100}, "abcd", 1.5f, 30, 60},
        {"shrink-to-fit, back inside its box", true, true, {100, 30}, "abcdefghij", 1.5f, 20, 150},
        {"grows as far as its box has room", false, true, {100, 100}, "abcdefgh", 1.5f, 25, 120},
        {"never below its own size", false, true, {50, 50}, "abcdefgh", 1.5f, 20, 120},
        {"the size as built", true, true, {400, 100}, "abcd", 1.0f, 20, 40},
        {"a quarter larger", false, true, {400, 100}, "abcd", 1.25f, 25, 50},
        {"sized by its shape", true, false, {400, 100}, "abcd", 1.5f, 20, 40},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        // The scale is set before the text exists, so its first layout already uses it and one
        // step is enough.
        Eyesight::SetTextScale(c.scale);
        auto* text = MakeRect(canvas, c.what, c.box)->AddComponent<Text>();
        text->wrap = false;
        text->bestFit = c.bestFit;
        text->followsTextSize = c.followsTextSize;
        text->minSize = 10;
        text->setFontSize(20);
        text->setText(c.text);
        Step();
        EXPECT_EQ(text->shownFontSize(), c.shown) << c.what;
        EXPECT_FLOAT_EQ(text->PreferredSize().x, c.preferredWidth) << c.what;
        text->gameObject()->SetActive(false);
    }
}

TEST_F(EyesightTest, OnAScreenDrawnSmallTextsKeepAPixelFloorWhereTheirBoxHasRoomForIt) {
    scene.SetScreenSize({360, 640});  // half the reference: a text of 20 is 10 pixels
    struct Case {
        const char* what;
        float boxWidth;    // reference pixels
        float drawnWidth;  // screen pixels of "abcd" (the fake font: a letter is half its pixel
                           // size wide)
    };
    // At half scale the floor of 14 pixels gives 4 * 7 = 28. The narrow box is 40 * 0.5 = 20
    // pixels wide, less than 28, so that text stays at 10 pixels and measures 4 * 5 = 20.
    const Case cases[] = {
        {"raised to the floor of 14", 400, 28},
        {"a box too narrow for the floor keeps the text inside it", 40, 20},
    };
    GameObject* canvas = MakeCanvas();
    Text::sizing().minimumPixelSize = 14;
    for (const Case& c : cases) {
        auto* text = MakeRect(canvas, c.what, {c.boxWidth, 60})->AddComponent<Text>();
        text->bestFit = true;
        text->minSize = 10;
        text->setFontSize(20);
        text->setText("abcd");
        Step();
        // The starting values lie far outside the screen, so the first vertex replaces both.
        float left = 1e9f, right = -1e9f;
        for (const Vertex& v : scene.drawList().vertices)
            left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        EXPECT_FLOAT_EQ(right - left, c.drawnWidth) << c.what;
        // The measurement runs over the whole draw list, so this text has to be gone before the
        // next one is drawn.
        scene.Destroy(text->gameObject());
        Step();
    }
    Text::sizing().minimumPixelSize = 1;
}

TEST_F(EyesightTest, AnUnderlineFollowsItsTextThroughNewWordsAndTextSizes) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeRect(canvas, "link", {100, 40})->AddComponent<Text>();
    text->wrap = false;
    text->bestFit = true;
    text->minSize = 10;
    text->setFontSize(20);
    text->setText("abcd");
    // It starts 60 wide, so the first check, for 40, can only pass if the underline has set the
    // width itself.
    GameObject* line = MakeRect(canvas, "line", {60, 2});
    line->AddComponent<Underline>()->label = text;
    Step();
    EXPECT_FLOAT_EQ(line->transform().sizeDelta().x, 40);  // four letters of half the size
    Eyesight::SetTextScale(1.5f);
    Step();
    EXPECT_FLOAT_EQ(line->transform().sizeDelta().x, 60);
    // Ten letters at size 30 would be 150 wide. The text shrinks to 20 to fit its box of 100, and
    // the line has to stop at 100 with it.
    text->setText("abcdefghij");
    Step();
    EXPECT_FLOAT_EQ(line->transform().sizeDelta().x, 100) << "no wider than the text's box";
    EXPECT_FLOAT_EQ(line->transform().sizeDelta().y, 2);
    Eyesight::SetTextScale(1);
}

TEST_F(EyesightTest, ATextAlreadyLaidOutTakesANewScaleOnceItHoldsStill) {
    auto* text = MakeRect(MakeCanvas(), "t", {400, 100})->AddComponent<Text>();
    text->setFontSize(20);
    text->setText("abcd");
    Step();
    EXPECT_EQ(text->shownFontSize(), 20);
    Eyesight::SetTextScale(1.5f);
    // The text itself is unchanged, so the layout is marked dirty by hand for the new scale to be
    // looked at.
    scene.MarkLayoutDirty();
    Step(2);  // a size that changes is fitted again once it holds still
    EXPECT_EQ(text->shownFontSize(), 30);
}

TEST_F(EyesightTest, AThemeRecoloursWhatIsBuiltAsItIsDrawnAndLeavesItAsBuilt) {
    GameObject* canvas = MakeCanvas();
    auto* image = MakeRect(canvas, "image", {100, 100})->AddComponent<Image>();
    image->color = Color{1, 0, 0, 1};
    auto* text = MakeRect(canvas, "text", {400, 100})->AddComponent<Text>();
    text->color = Color{0, 0, 0, 1};
    text->setText("a");
    auto* overridden = MakeRect(canvas, "overridden", {100, 100})->AddComponent<Image>();
    overridden->color = Color{1, 0, 0, 0.5f};
    overridden->themeColor = Color{0.5f, 0.5f, 0.5f, 1};
    Step();
    std::vector<Color> built = Drawn(scene);
    // Image, letter and second image at four vertices each. The indices 0, 4 and 8 below rely on
    // this count and on drawing in the order of creation.
    ASSERT_EQ(built.size(), 12u);
    MarkingTheme theme;
    Eyesight::SetTheme(&theme);
    Step();
    std::vector<Color> themed = Drawn(scene);
    ASSERT_EQ(themed.size(), 12u);
    EXPECT_EQ(themed[0], (Color{0, 1, 0, 1})) << "a fill";
    EXPECT_EQ(themed[4], (Color{1, 1, 1, 1})) << "a text";
    // The override keeps its own grey instead of the marking green, but its alpha is the built
    // 0.5, not the 1 it was given.
    EXPECT_EQ(themed[8], (Color{0.5f, 0.5f, 0.5f, 0.5f}))
        << "its own colour under a theme, at its alpha";
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1})) << "the colour stays as built";
    Eyesight::SetTheme(nullptr);
    Step();
    // Every vertex colour has to match the list taken before the theme, so nothing of it may stick
    // to the objects.
    EXPECT_EQ(Drawn(scene), built);
}

TEST_F(EyesightTest, AThemePaintsASpritesOwnFillAndOutlineAndPutsTheSpriteBack) {
    auto* image = MakeRect(MakeCanvas(), "tile", {100, 100})->AddComponent<Image>();
    Sprite built = Sprite::Hexagon().Painted(Color{1, 0, 0, 1}, Color{1, 1, 0, 1}, 4);
    image->sprite = built;
    MarkingTheme theme;
    Step();
    // Counted after a step without the theme, so the picture of the built sprite is already
    // included.
    int drawn = scene.sprites().Count();
    Eyesight::SetTheme(&theme);
    Step();
    EXPECT_EQ(image->sprite, built);
    // Exactly one more: the theme's colours and edge width make a second picture beside the built
    // one.
    EXPECT_EQ(scene.sprites().Count(), drawn + 1)
        << "the picture drawn is the theme's, not the one built";
    EXPECT_EQ(Drawn(scene)[0], (Color{0, 1, 0, 1}));
}

TEST_F(EyesightTest, ReducedMotionShortensTransitionsAndHoldsDecorativeLoopsStill) {
    GameObject* canvas = MakeCanvas();
    auto clip = [](const char* name, bool loop, bool calls) {
        AnimationClip c;
        c.name = name;
        c.loop = loop;
        // The position runs evenly from 0 to 100 over one second, so x tells how far a clip has
        // played.
        c.Curve(AnimProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 100));
        if (calls) c.Event(0.5f, "Tick");
        return std::make_shared<const AnimationClip>(std::move(c));
    };
    auto player = [&](const char* name, ClipRef c) {
        GameObject* g = MakeRect(canvas, name, {10, 10});
        // Each player gets the counter, though only the clip with an event calls it.
        g->AddComponent<Ticks>();
        auto* a = g->AddComponent<Animation>();
        a->Play(c);
        return a;
    };
    ReducedMotion::Set(true);
    Animation* transition = player("transition", clip("move", false, false));
    Animation* decoration = player("decoration", clip("bob", true, false));
    Animation* timer = player("timer", clip("tick", true, true));
    // Sixty frames make a second, so this is the length of the shortened transition. The two extra
    // frames cover the part that the cast cuts off and the frame that ends the clip.
    Step(int(60 * ReducedMotion::shortened) + 2);
    EXPECT_FALSE(transition->isPlaying()) << "done in a fraction of its second";
    EXPECT_FLOAT_EQ(transition->transform().localPosition().x, 100);
    EXPECT_FLOAT_EQ(decoration->transform().localPosition().x, 0)
        << "a decorative loop holds still";
    EXPECT_GT(timer->transform().localPosition().x, 0)
        << "a loop that calls something keeps its time";
    // The event sits at half a second. Had this loop been shortened too, it would have been called
    // by now.
    EXPECT_EQ(timer->gameObject()->GetComponent<Ticks>()->count, 0) << "and calls at its own pace";
    ReducedMotion::Set(false);
}

}  // namespace hh::test
