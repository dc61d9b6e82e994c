/*
 * Pushes made-up mouse events into SDL's queue and checks what the game's input makes of them.
 * Each event passes through PumpEvents, and the following scene step is the frame in which the key
 * state is read.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/HeadlessFixture.h"

namespace hh::test {

namespace {
void PushMouseButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = 100;
    e.button.y = 100;
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}
}  // namespace

TEST(SdlBackButton, TheMousesBackButtonIsTheBackKeyAndNoFinger) {
    // Created before any event is pushed, so the platform is there to receive it.
    Headless run;
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);
    ASSERT_TRUE(run.platform->PumpEvents(*run.scene));
    run.scene->Step(1.0f / 60);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKey(Key::Back));
    EXPECT_EQ(Input::touchCount(), 0) << "no press on the screen";
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1);
    ASSERT_TRUE(run.platform->PumpEvents(*run.scene));
    run.scene->Step(1.0f / 60);
    // The release must clear the held state too, or the last check could see an old press.
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_FALSE(Input::GetKey(Key::Back));

    PushMouseButton(SDL_MOUSEBUTTONDOWN,
                    SDL_BUTTON_X2);  // the forward button is nothing to the game
    ASSERT_TRUE(run.platform->PumpEvents(*run.scene));
    run.scene->Step(1.0f / 60);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
}

}  // namespace hh::test
