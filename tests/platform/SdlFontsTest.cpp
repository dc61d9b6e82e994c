#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "platform/device/FontLocator.h"
#include "platform/sdl/SdlFonts.h"

namespace hh::test {

// Line heights come from one font per weight set to each size: they must be what a font
// opened at that size gives, for sizes met in any order and again.
TEST(SdlFonts, LineHeightIsThatOfAFontOpenedAtTheSize) {
    std::string path = FontLocator::Find(FontWeight::Bold, "");
    if (path.empty()) GTEST_SKIP() << "no font installed";
    SdlFonts fonts(path, "");
    for (int px : {30, 12, 31, 79, 30, 200, 7, 55}) {
        TTF_Font* opened = TTF_OpenFont(path.c_str(), px);
        ASSERT_NE(opened, nullptr);
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        EXPECT_EQ(fonts.LineHeight(FontWeight::Bold, px), float(TTF_FontHeight(opened))) << px << " px";
        EXPECT_EQ(fonts.LineHeight(FontWeight::Heavy, px), float(TTF_FontHeight(opened))) << px << " px, heavy";
        TTF_CloseFont(opened);
    }
}

}  // namespace hh::test
