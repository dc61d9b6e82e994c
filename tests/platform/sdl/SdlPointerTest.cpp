#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessFixture.h"

namespace hh::test {

// A press lands on the same spot of the scene whatever resolution the scene is drawn at: in
// the scene's pixels (origin at the centre, y up), which are fewer than the window's when the
// resolution is lowered.
TEST(SdlPointer, APressLandsOnTheSameSpotOfTheSceneAtEveryResolution) {
    for (Vec2 lowered : {Vec2{}, Vec2{317, 564}}) {  // 0 x 0: the window's own resolution
        SCOPED_TRACE(lowered.x);
        Headless run(540, 960);
        if (lowered.x > 0) Device::facts().setResolution(int(lowered.x), int(lowered.y), true);
        Vec2 drawn = run.platform->ScreenSize();
        SDL_Event e{};
        e.type = e.button.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = 405;  // three quarters across the window
        e.button.y = 240;  // a quarter down
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        ASSERT_TRUE(run.platform->PumpEvents(*run.scene));
        run.scene->SetScreenSize(drawn);
        run.scene->Step(1.0f / 60);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_NEAR(Input::pointerPosition().x, drawn.x * 0.25f, 0.01f);
        EXPECT_NEAR(Input::pointerPosition().y, drawn.y * 0.25f, 0.01f);
    }
}

}  // namespace hh::test
