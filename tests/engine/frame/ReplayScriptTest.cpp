/*
 * Tests how replay text becomes a flat list of commands and how Advance plays that list into a
 * scene. Parse gives either a script or an error that starts with the line number. The scene tests
 * call Advance to send a frame's input, then Step to let the scene take it, and only then read
 * Input.
 */
#include "engine/frame/ReplayScript.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

TEST(ReplayScriptParse, ReadsEveryCommand) {
    std::string error;
    auto s = ReplayScript::Parse(
        "# a replay\n\nwait 3\ntap 360 640  # centre\ndrag 0 0 100 0 4\nkey back\n"
        "screenshot a.png\nquit\nkey ctrl+h\nkey ctrl+p\nkey ctrl+m\n",
        error);
    ASSERT_TRUE(s) << error;
    const auto& c = s->commands();
    // One line can expand to several commands: wait 1, tap 2 (down, up), drag 6 (down, four moves,
    // up), key back 2, screenshot 1, quit 1, and three more keys at 2 each, 19 in all. The indices
    // below follow from this, so the drag's moves are c[4] to c[7].
    ASSERT_EQ(c.size(), 1u + 2 + 6 + 2 + 1 + 1 + 6);
    EXPECT_EQ(c[0].frames, 3);
    EXPECT_EQ(c[1].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(c[2].event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(c[5].event.position, (Vec2{50, 0}));  // the second of four moves
    EXPECT_EQ(c[9].event.key, Key::Back);
    EXPECT_EQ(c[11].path, "a.png");
    EXPECT_EQ(c[12].kind, ReplayCommand::Kind::Quit);
    EXPECT_EQ(c[13].event.key, Key::CtrlH);
    EXPECT_EQ(c[15].event.key, Key::CtrlP);
    EXPECT_EQ(c[17].event.key, Key::CtrlM);
}

TEST(ReplayScriptParse, MalformedLinesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 2\njump 3 4\n", "line 2: unknown command \"jump\""},
        {"tap 10\n", "line 1: tap needs x and y"},
        {"wait -1\n", "line 1: wait needs one frame count"},
        {"\n\ndrag 1 2 3 4 0\n", "line 3: drag needs"},
        {"key home\n", "line 1: unknown key \"home\""},
        {"move 1 2 3\n", "line 1: move needs x and y"},
        {"screenshot\n", "line 1: screenshot needs one file name"},
        {"wait 1\ntap-on   \n", "line 2: tap-on needs the scene path"},
        {"drag 0 0 100 100 2000000000\n",
         "line 1: drag needs x1 y1 x2 y2 and a step count of 1 to 3600"},
        {"wait 216001\n", "line 1: wait needs one frame count, 0 to 216000"},
        {"wait 99999999999\n", "line 1: wait needs one frame count"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFwait 1\n",
         "line 1: unknown command"},  // one mark only, at the start
    };
    for (auto [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ReplayScript::Parse(text, error)) << text;
        // Searching backwards from position 0 can match only at the very start, so expected is a
        // prefix and may leave out the end of the message.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << "got: " << error;
    }
}

TEST(ReplayScriptParse, AByteOrderMarkAtTheStartIsSkipped) {
    std::string error;
    auto s = ReplayScript::Parse("\xEF\xBB\xBFwait 3\ntap 1 2\n", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->commands().size(), 3u);
    EXPECT_EQ(s->commands()[0].frames, 3);
}

TEST(ReplayScriptParse, AScriptThatSendsTooManyEventsIsRefusedAtTheLineThatPassesTheLimit) {
    std::string text;
    // 27 lines send 97254 events and the 28th brings the total to 100856, the first to pass
    // 100000.
    for (int i = 0; i < 28; ++i) text += "drag 0 0 100 100 3600\n";  // 3602 events a line
    std::string error;
    EXPECT_FALSE(ReplayScript::Parse(text, error));
    EXPECT_EQ(error, "line 28: the replay sends more than 100000 events");
}

TEST_F(SceneTest, ReplayFeedsOneEventAFrameInWorldPixels) {
    std::string error;
    auto s = ReplayScript::Parse("wait 2\ndown 360 640\nscreenshot x.png\nup 0 0\n", error);
    ASSERT_TRUE(s);
    // Script points count from the top left of a 720 x 1280 area with y down; world pixels count
    // from the centre with y up. At 1080 x 1920 the scale is 1.5, so (360, 640) becomes (0, 0) and
    // (0, 0) becomes (-540, 960).
    scene.SetScreenSize({1080, 1920});
    EXPECT_TRUE(s->Advance(scene).screenshots.empty());  // wait, frame 1
    EXPECT_TRUE(s->Advance(scene).screenshots.empty());  // wait, frame 2
    s->Advance(scene);                                   // down
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{0, 0}));
    // A screenshot uses up no frame of its own, so the up on the next line is sent by the same
    // call.
    auto actions = s->Advance(scene);  // screenshot, then up
    EXPECT_EQ(actions.screenshots, (std::vector<std::string>{"x.png"}));
    Step();
    EXPECT_EQ(Input::pointerPosition(), (Vec2{-540, 960}));
    EXPECT_TRUE(s->finished());
}

TEST_F(SceneTest, TapOnAimsAtTheCentreOfAShownObjectAndStopsAtOneNotShown) {
    GameObject* panel = MakeRect(MakeCanvas(), "Panel", {600, 900});
    GameObject* play = MakeRect(panel, "Play Button", {80, 40}, {100, -200});
    MakeRect(panel, "Hidden", {80, 40})->SetActive(false);
    std::string error;
    // The path holds a space inside a name and blanks at its end: the first must be kept, the
    // second dropped.
    auto s = ReplayScript::Parse("tap-on Canvas/Panel/Play Button  \ntap-on Canvas/Panel/Hidden\n",
                                 error);
    ASSERT_TRUE(s) << error;
    scene.SetScreenSize({1080, 1920});
    // The corners are read from the laid-out rectangle, so a step has to come first.
    Step();  // laid out
    Vec2 corners[4];
    play->transform().GetWorldCorners(corners);
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // One tap-on takes two frames, a press and then a release at the same point.
    for (bool down : {true, false}) {
        EXPECT_TRUE(s->Advance(scene).error.empty());
        Step();
        EXPECT_EQ(Input::touchCount(), down ? 1 : 0);
        EXPECT_EQ(Input::pointerPosition(), centre);
    }
    EXPECT_EQ(s->Advance(scene).error, "line 2: nothing is shown at Canvas/Panel/Hidden");
    EXPECT_TRUE(s->finished());
}

}  // namespace hh::test
