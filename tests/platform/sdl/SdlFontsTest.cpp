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
        EXPECT_EQ(fonts.LineHeight(FontWeight::Bold, px), float(TTF_FontHeight(opened)))
            << px << " px";
        EXPECT_EQ(fonts.LineHeight(FontWeight::Heavy, px), float(TTF_FontHeight(opened)))
            << px << " px, heavy";
        TTF_CloseFont(opened);
    }
}

}  // namespace hh::test

namespace hh::test {

// Sizes asked for in any order, more of them than fonts are kept: each text measures and
// draws as with a font opened at its size, and only a few fonts stay open.
TEST(SdlFonts, ManySizesShareAFewOpenFontsAndKeepTheirOwnMetrics) {
    std::string path = FontLocator::Find(FontWeight::Bold, "");
    if (path.empty()) GTEST_SKIP() << "no font installed";
    SdlFonts fonts(path, "");
    const char* text = "Çığ İğne Word";
    for (int px : {30, 12, 31, 79, 30, 200, 7, 55, 12, 64, 31, 40, 41, 42, 43, 30}) {
        TTF_Font* opened = TTF_OpenFont(path.c_str(), px);
        ASSERT_NE(opened, nullptr);
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        int w = 0, h = 0;
        TTF_SizeUTF8(opened, text, &w, &h);
        EXPECT_EQ(fonts.Measure(FontWeight::Bold, px, text), float(w)) << px << " px";
        int rw = 0, rh = 0;
        std::vector<uint32_t> rgba;
        ASSERT_TRUE(fonts.Rasterize(FontWeight::Heavy, px, text, rw, rh, rgba)) << px << " px";
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(opened, text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(rw, drawn->w) << px << " px";
        EXPECT_EQ(rh, drawn->h) << px << " px";
        SDL_FreeSurface(drawn);
        TTF_CloseFont(opened);
    }
    EXPECT_LE(fonts.openFonts(), 8u);
}

}  // namespace hh::test
