/*
 * Checks how rectangles are placed and how canvases scale, sort, fade and clip. The reference
 * canvas is 720 by 1280 units, while world corners are in screen pixels with the origin in the
 * middle of the window. Most tests set up a small tree and step the scene, so that layout and draw
 * list are rebuilt, then compare sizes, vertices or the object a raycast finds. Raycasts answer
 * from what was last drawn, so a changed flag needs a step before it shows.
 */
#include "engine/ui/FillScreen.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

using RectAndCanvas = SceneTest;

TEST_F(RectAndCanvas, CanvasScalesTheReferenceToTheWindowWidth) {
    scene.SetScreenSize({1080, 1920});
    GameObject* canvas = MakeCanvas();
    Step();
    // 1080 / 720 = 1.5, and the height of 1920 / 1.5 gives back the 1280 of the reference.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(canvas->transform().size().x, 720);
    EXPECT_FLOAT_EQ(canvas->transform().size().y, 1280);
    // A 66-unit cell is 99 screen pixels wide at this size.
    GameObject* cell = MakeRect(canvas, "cell", {66, 66});
    Vec2 c[4];
    cell->transform().GetWorldCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
    EXPECT_FLOAT_EQ(c[2].x - c[0].x, 99);
    // A taller window keeps the width and gains reference height.
    scene.SetScreenSize({540, 1200});
    Step();
    EXPECT_FLOAT_EQ(canvas->transform().size().x, 720);
    // The scale is 540 / 720 = 0.75, and 1200 / 0.75 = 1600.
    EXPECT_FLOAT_EQ(canvas->transform().size().y, 1600);
}

TEST_F(RectAndCanvas, TheCanvasFitsEveryWindowCentredAndFillsCoverTheWholeWindow) {
    // The scale is the smaller of width / 720 and height / 1280. For 1200 x 700 these are 1.67 and
    // 0.546875, so the height decides and the canvas covers only 393.75 of the 1200 pixels. When
    // the width decides, the canvas height is the window height divided by the scale: 2340 / 1.5 =
    // 1560.
    struct Case {
        Vec2 screen;
        float scale, canvasHeight;
    } cases[] = {
        {{540, 960}, 0.75f, 1280},       // the reference shape
        {{1080, 2340}, 1.5f, 1560},      // a tall phone: a taller canvas
        {{1200, 700}, 0.546875f, 1280},  // landscape: height decides, bands at the sides
        {{1920, 1080}, 0.84375f, 1280},
    };
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "panel", {0, 0});
    // The panel follows the canvas, bands excluded, so the fill has to reach beyond its own parent
    // to touch the window's edges.
    panel->transform().Stretch();
    GameObject* fill = MakeRect(panel, "fill", {0, 0});
    fill->AddComponent<FillScreen>();
    for (const Case& c : cases) {
        // Names the window size in a failure, as the same checks run for each case.
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
        scene.SetScreenSize(c.screen);
        Step();
        EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas->transform().size().x, 720);
        EXPECT_NEAR(canvas->transform().size().y, c.canvasHeight, 0.01f);
        Vec2 corners[4];
        canvas->transform().GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x + corners[2].x, 0, 0.01f);  // centred
        EXPECT_NEAR(corners[2].y - corners[0].y, c.screen.y, 0.01f);
        fill->transform().GetWorldCorners(corners);
        // The fill is measured against the window and not the canvas: for 1200 x 700 it runs from
        // -600 to 600.
        EXPECT_NEAR(corners[0].x, -c.screen.x / 2, 0.01f);
        EXPECT_NEAR(corners[2].x, c.screen.x / 2, 0.01f);
        EXPECT_NEAR(corners[0].y, -c.screen.y / 2, 0.01f);
        EXPECT_NEAR(corners[2].y, c.screen.y / 2, 0.01f);
    }
}

TEST_F(RectAndCanvas, AnchorsPivotAndAnchoredPositionPlaceTheRectangle) {
    GameObject* canvas = MakeCanvas();
    Step();
    GameObject* bar = canvas->AddChild("bar");
    // Where the anchors are apart, the size delta is added to the span between them, so the width
    // is 720 - 64 = 656. Vertically they coincide, so the delta is the height itself.
    bar->transform().setAnchors({0, 1}, {1, 1});  // stretched along the top
    bar->transform().setPivot({0.5f, 1});
    bar->transform().setSizeDelta({-64, 120});  // 32 margins
    bar->transform().setAnchoredPosition({0, -10});
    Rect r = bar->transform().rect();
    EXPECT_FLOAT_EQ(r.width, 656);
    EXPECT_FLOAT_EQ(r.height, 120);
    Vec3 p = bar->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    // The local position is that of the pivot, measured from the canvas centre: the top edge at
    // 640, less the offset of 10.
    EXPECT_FLOAT_EQ(p.y, 640 - 10);
    // Setting a local position moves the anchored position.
    bar->transform().setLocalPosition({5, 600});
    EXPECT_FLOAT_EQ(bar->transform().anchoredPosition().x, 5);
    // 600 lies 40 below the anchor at 640.
    EXPECT_FLOAT_EQ(bar->transform().anchoredPosition().y, -40);
    GameObject* fill = bar->AddChild("fill");
    // The first and third margins are horizontal and the others vertical: 10 + 30 comes off the
    // width and 20 + 40 off the height.
    fill->transform().Stretch(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(fill->transform().rect().width, 656 - 40);
    EXPECT_FLOAT_EQ(fill->transform().rect().height, 120 - 60);
}

TEST_F(RectAndCanvas, CanvasesDrawInSortingOrderAndNestedOnesWithTheirParent) {
    GameObject* back = MakeCanvas("back");
    GameObject* front = MakeCanvas("front");
    front->GetComponent<Canvas>()->sortingOrder = 10;
    back->GetComponent<Canvas>()->sortingOrder = 5;
    auto* frontImg = MakeRect(front, "f", {100, 100})->AddComponent<Image>();
    auto* backImg = MakeRect(back, "b", {100, 100})->AddComponent<Image>();
    frontImg->color = Color::Hex(0xFF0000);
    backImg->color = Color::Hex(0x0000FF);
    Step();
    const DrawList& dl = scene.drawList();
    ASSERT_EQ(dl.raycastTargets.size(), 2u);
    // Targets are listed in drawing order, back to front, so the one hit first by a finger is the
    // last. The front image was made first here, so creation order does not decide.
    EXPECT_EQ(dl.raycastTargets[0].object, backImg->gameObject()->Id());
    EXPECT_EQ(dl.raycastTargets[1].object, frontImg->gameObject()->Id());
    EXPECT_EQ(scene.events().Raycast(scene, {0, 0}), frontImg->gameObject());

    // A nested canvas that overrides the sorting draws in its own turn, above both.
    GameObject* popup = MakeRect(back, "popup", {50, 50});
    auto* nested = popup->AddComponent<Canvas>();
    nested->overrideSorting = true;
    // Its parent canvas has order 5 and the other one 10, so 20 can only win if the parent's order
    // is left out of it.
    nested->sortingOrder = 20;
    popup->AddComponent<Image>();
    Step();
    EXPECT_EQ(scene.events().Raycast(scene, {0, 0}), popup);
    nested->overrideSorting = false;  // without it, it draws with its parent canvas
    Step();
    EXPECT_EQ(scene.events().Raycast(scene, {0, 0}), frontImg->gameObject());
}

TEST_F(RectAndCanvas, CanvasGroupAlphaMultipliesAndBlockingHidesFromRaycasts) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "panel", {400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto* img = MakeRect(panel, "img", {100, 100})->AddComponent<Image>();
    img->color = Color{1, 1, 1, 0.5f};
    Step();
    ASSERT_FALSE(scene.drawList().vertices.empty());
    // The group's 0.5 times the image's own 0.5.
    EXPECT_FLOAT_EQ(scene.drawList().vertices[0].color.a, 0.25f);
    EXPECT_EQ(scene.events().Raycast(scene, {0, 0}), img->gameObject());
    group->blocksRaycasts = false;
    Step();
    // The flag sits on the parent but takes the image out as well, and the panel has no graphic of
    // its own to be hit instead.
    EXPECT_EQ(scene.events().Raycast(scene, {0, 0}), nullptr);
}

TEST_F(RectAndCanvas, GradientColoursTheImageFromTopToBottom) {
    GameObject* canvas = MakeCanvas();
    GameObject* bg = canvas->AddChild("bg");
    bg->transform().Stretch();
    bg->AddComponent<Image>();
    auto* g = bg->AddComponent<UIGradient>();
    g->top = Color::Hex(0xFFFFFF);
    g->bottom = Color::Hex(0x000000);
    Step();
    const auto& v = scene.drawList().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].color.r, 0);  // bottom left
    EXPECT_FLOAT_EQ(v[1].color.r, 1);  // top left
}

TEST_F(RectAndCanvas, RectMaskClipsDrawingAndHits) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeRect(canvas, "view", {200, 200});
    view->AddComponent<RectMask2D>();
    // The view spans x from -100 to 100 and the item from 50 to 150, so only 50 to 100 is left to
    // see and to hit.
    GameObject* item = MakeRect(view, "item", {100, 100}, {100, 0});  // half outside
    item->AddComponent<Image>();
    Step();
    EXPECT_EQ(scene.events().Raycast(scene, {90, 0}), item);
    // Inside the item but outside the mask. The view has no graphic, so nothing lies behind it
    // either.
    EXPECT_EQ(scene.events().Raycast(scene, {120, 0}), nullptr);
    ASSERT_FALSE(scene.drawList().commands.empty());
    EXPECT_TRUE(scene.drawList().commands[0].hasClip);
}

}  // namespace hh::test
