// The desktop icons logotool draws into the build tree: the scalable one, rendered as
// desktops render SVG (librsvg's rsvg-convert), looks like the raster icon at each size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/PngPixels.h"
#include "tests/support/TempFolder.h"

namespace hh::test {
namespace {

const std::string icons = std::string(HEXHUNT_BINARY_DIR) + "/icons";

/// The mean difference of two same-sized pictures, 0 to 255 over every channel, with
/// the colours weighted by their alpha (a transparent pixel's colour does not count).
double MeanDifference(const Pixels& a, const Pixels& b) {
    double sum = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        uint32_t p = a.argb[i], q = b.argb[i];
        double pa = (p >> 24) / 255.0, qa = (q >> 24) / 255.0;
        sum += std::fabs(pa - qa) * 255;
        for (int shift : {16, 8, 0})
            sum += std::fabs(((p >> shift) & 0xFF) * pa - ((q >> shift) & 0xFF) * qa);
    }
    return sum / (a.argb.size() * 4.0);
}

/// The SVG rendered at `size` pixels square into `png`.
Pixels Render(const std::string& svg, int size, const std::string& png) {
    std::string side = std::to_string(size);
    std::string command =
        "rsvg-convert -w " + side + " -h " + side + " -o '" + png + "' '" + svg + "'";
    if (std::system(command.c_str()) != 0) return {};
    return Load(png);
}

constexpr double sameLook = 3;  // out of 255: anti-aliasing and the shadow's blur

TEST(DesktopIcons, TheScalableIconLooksLikeTheRasterOneAtEverySize) {
    TempFolder temp("hexhunt_icons");
    for (int size : {48, 64, 128, 256}) {
        std::string side = std::to_string(size);
        Pixels raster = Load(icons + "/" + side + "x" + side + "/apps/hexhunt.png");
        Pixels scalable =
            Render(icons + "/scalable/apps/hexhunt.svg", size, temp.File(side + ".png"));
        ASSERT_EQ(raster.w, size);
        ASSERT_EQ(scalable.w, size) << "rsvg-convert did not render the SVG";
        ASSERT_EQ(scalable.h, size);
        EXPECT_LT(MeanDifference(raster, scalable), sameLook) << "at " << size << " pixels";
    }
}

TEST(DesktopIcons, AScalableIconWithoutItsLetterIsToldApart) {
    // The comparison above is fine enough to see the letter: without it, it fails.
    TempFolder temp("hexhunt_icons");
    std::ifstream in(icons + "/scalable/apps/hexhunt.svg");
    std::stringstream text;
    text << in.rdbuf();
    std::string svg = text.str();
    size_t letter = svg.rfind("  <path d=");
    ASSERT_NE(letter, std::string::npos);
    svg.erase(letter, svg.find('\n', letter) + 1 - letter);
    std::ofstream(temp.File("no_letter.svg")) << svg;
    Pixels raster = Load(icons + "/256x256/apps/hexhunt.png");
    Pixels scalable = Render(temp.File("no_letter.svg"), 256, temp.File("no_letter.png"));
    ASSERT_EQ(scalable.w, 256);
    EXPECT_GT(MeanDifference(raster, scalable), sameLook);
}

}  // namespace
}  // namespace hh::test
