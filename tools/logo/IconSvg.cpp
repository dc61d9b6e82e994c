/*
 * Writes the icon as SVG text: a blurred shadow, the edge, the fill, the lighter top and the
 * letter, painted in that order so that each covers the one before. The letter is taken from the
 * font as an outline and stored as a path, so the finished file needs no font to show it. All
 * coordinates are in the 256-unit space of the shared look constants.
 */
#include "tools/logo/IconSvg.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/logo/IconLook.h"

namespace {

using namespace icon_look;

std::string Hex(Colour c) {
    // Room for the hash sign, six digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

/// A pointy-top hexagon of apothem `apothem` whose corners are rounded by `radius`,
/// centred on (cx, cy): the straight sides are those of the hexagon `radius` smaller,
/// pushed out, and the corners arcs around its vertices.
std::string RoundedHexagon(double cx, double cy, double apothem, double radius) {
    // The vertices belong to the smaller hexagon: apothem 100 and radius 14 leave 86, which puts
    // each vertex 86 * 2 / √3 = 99.30 from the centre.
    const double pi = 3.14159265358979, vertex = (apothem - radius) * 2 / std::sqrt(3.0);
    auto at = [&](double degrees, double from, double x0, double y0) {
        double a = degrees * pi / 180;
        return Number(x0 + from * std::cos(a)) + " " + Number(y0 + from * std::sin(a));
    };
    std::string path;
    for (int k = 0; k < 6; ++k) {
        // With y pointing down, -90 degrees is the top corner and growing angles run clockwise,
        // which is why the arcs below use sweep flag 1.
        double corner = -90 + 60 * k, a = corner * pi / 180;
        double vx = cx + vertex * std::cos(a), vy = cy + vertex * std::sin(a);
        // The sides next to a corner face 30 degrees to either side of it, so the arc starts and
        // ends where it meets them smoothly. The line to this point draws the side before it.
        path += (k == 0 ? "M" : "L") + at(corner - 30, radius, vx, vy);
        path += "A" + Number(radius) + " " + Number(radius) + " 0 0 1 " +
                at(corner + 30, radius, vx, vy);
    }
    return path + "Z";
}

/// Collects an outline as SVG path commands, from font units (26.6, y up) to the
/// icon's (y down) with the origin at the pen's position on the baseline.
struct PathWriter {
    // The pen's place in icon units, which every point is offset from.
    double penX, baseline;
    std::string path;
    std::string Point(const FT_Vector* v) const {
        // Font coordinates count 64ths, so 96 becomes 1.5; y is subtracted because it grows upward
        // in the font.
        return Number(penX + v->x / 64.0) + " " + Number(baseline - v->y / 64.0);
    }
    static PathWriter& Of(void* user) { return *static_cast<PathWriter*>(user); }
    static int Move(const FT_Vector* to, void* user) {
        PathWriter& w = Of(user);
        // A new contour closes the one before it; the last has no successor and is closed by
        // LetterPath.
        if (!w.path.empty()) w.path += "Z";
        w.path += "M" + w.Point(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        // The comma yields 0 after appending, as FreeType stops the walk at a non-zero result.
        return Of(user).path += "L" + Of(user).Point(to), 0;
    }
    static int Conic(const FT_Vector* c, const FT_Vector* to, void* user) {
        PathWriter& w = Of(user);
        w.path += "Q" + w.Point(c) + " " + w.Point(to);
        return 0;
    }
    static int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        PathWriter& w = Of(user);
        w.path += "C" + w.Point(c1) + " " + w.Point(c2) + " " + w.Point(to);
        return 0;
    }
};

/// The letter's outline at the raster icon's place: its line box centred, dropped a little.
bool LetterPath(const char* fontPath, std::string& path, std::string& error) {
    // Both start as null so that the clean-up below can tell which of them were created.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Each step needs the one before, and the chain stops at the first that fails. The pixel size
    // equals the letter size of the 256-unit icon, so the outline needs no scaling, and without
    // hinting its points are not shifted to a pixel grid.
    bool ok = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, fontPath, 0, &face) == 0 &&
              FT_Set_Pixel_Sizes(face, 0, FT_UInt(letterSize)) == 0 &&
              FT_Load_Char(face, FT_ULong(letterText[0]), FT_LOAD_NO_HINTING) == 0 &&
              face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
    if (ok) {
        // The descender is negative below the baseline, so ascent - descent is the full height.
        // With 110 and -30 the box is 140 high, its top at (256 - 140) / 2 + 4 = 62 and the
        // baseline at 172.
        double ascent = face->size->metrics.ascender / 64.0,
               descent = face->size->metrics.descender / 64.0;
        double advance = face->glyph->advance.x / 64.0;
        PathWriter writer{
            (unit - advance) / 2, (unit - (ascent - descent)) / 2 + letterDrop + ascent, {}};
        // The two zeros are shift and delta, which leave the coordinates as they are.
        FT_Outline_Funcs funcs{
            PathWriter::Move, PathWriter::Line, PathWriter::Conic, PathWriter::Cubic, 0, 0};
        ok = FT_Outline_Decompose(&face->glyph->outline, &funcs, &writer) == 0 &&
             !writer.path.empty();
        path = writer.path + "Z";
    }
    if (!ok) error = std::string("cannot read the letter from the font ") + fontPath;
    // The face belongs to the library, so it is released first.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    return ok;
}

}  // namespace

bool WriteIconSvg(const char* fontPath, const std::string& path, std::string& error) {
    std::string letterPath;
    if (!LetterPath(fontPath, letterPath, error)) return false;
    // Gives y = 124, the raster tile's centre; the clip for the lighter top then ends at 124 - 15
    // = 109.
    const double cx = unit / 2, cy = unit / 2 - tileRise;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 "
           "256 256\">\n"
        << "  <defs>\n"
        << "    <filter id=\"soft\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">"
        << "<feGaussianBlur stdDeviation=\"" << Number(shadowSoftness / 2) << "\"/></filter>\n"
        << "    <clipPath id=\"top\"><rect x=\"0\" y=\"0\" width=\"256\" height=\""
        << Number(cy + shineBelowCentre) << "\"/></clipPath>\n"
        << "  </defs>\n"
        << "  <path d=\"" << RoundedHexagon(cx, cy + shadowDrop, tileApothem, cornerRadius)
        << "\" fill=\"" << Hex(shadow) << "\" fill-opacity=\"" << Number(shadow.alpha)
        << "\" filter=\"url(#soft)\"/>\n"
        << "  <path d=\"" << RoundedHexagon(cx, cy, tileApothem, cornerRadius) << "\" fill=\""
        << Hex(tileEdge) << "\"/>\n";
    // Apothem and radius shrink by the same 8, to 92 and 6. Their difference stays 86, so the
    // corners keep their centres and the edge is equally wide all round.
    std::string fill = RoundedHexagon(cx, cy, tileApothem - edgeWidth, cornerRadius - edgeWidth);
    // The same shape is painted twice, the second time clipped to the top.
    svg << "  <path d=\"" << fill << "\" fill=\"" << Hex(tileFill) << "\"/>\n"
        << "  <path d=\"" << fill << "\" fill=\"" << Hex(tileShine)
        << "\" clip-path=\"url(#top)\"/>\n"
        << "  <path d=\"" << letterPath << "\" fill=\"" << Hex(letter) << "\"/>\n"
        << "</svg>\n";
    std::ofstream out(path, std::ios::binary);
    out << svg.str();
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) error = "cannot write " + path;
    return bool(out);
}
