/*
 * Fits a string into its box and draws each line as a textured quad. On a draw, Populate has
 * DoLayout keep or rebuild layout_; a rebuild goes through FitLayout, which tries sizes with
 * TryLayout until the wrapped lines fit. Setters and box changes only mark the layout invalid, and
 * layoutSerial_ tells the held line textures when they belong to an older one. PreferredSize and
 * FitsBox measure on their own and leave layout_ alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Eyesight.h"
#include "engine/render/TextCache.h"

namespace hh {

// An unchanged text returns early and costs no new layout. A changed one also dirties the scene's
// layout, since PreferredSize depends on it.
void Text::setText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    layout_.valid = false;
    if (Scene* s = scene()) s->MarkLayoutDirty();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    layout_.valid = false;
    if (Scene* s = scene()) s->MarkLayoutDirty();
}

// Splits at newlines, then fills each line word by word. Both loops run with <= so that empty
// pieces count: an empty text gives one empty line, and "a\n" gives "a" and an empty line.
std::vector<std::string> Text::Wrap(FontRasterizer& fonts, int px, float maxWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text_.size()) {
        size_t nl = text_.find('\n', start);
        std::string paragraph =
            text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!wrap) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos <= paragraph.size()) {
                size_t sp = paragraph.find(' ', pos);
                std::string word =
                    paragraph.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                // A word wider than maxWidth is not broken: it gets a line of its own, and Fits
                // then refuses that size.
                if (!line.empty() && fonts.Measure(weight, px, candidate) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                pos = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

bool Text::Fits(FontRasterizer& fonts, int px, const std::vector<std::string>& lines,
                Vec2 boxPx) const {
    // Width and height may each run over by half a pixel, so a box of 100 still takes 100.4.
    float height = fonts.LineHeight(weight, px) * lineSpacing * float(lines.size());
    if (height > boxPx.y + 0.5f) return false;
    for (auto& l : lines)
        if (fonts.Measure(weight, px, l) > boxPx.x + 0.5f) return false;
    return true;
}

// Counts draws as a side effect, so it must run once per draw, before any early return. A new size
// sets the count to 0 and the third draw at that size makes it 2, which ends the motion. Until
// then a layout made at 20 pixels serves sizes 10 to 40.
bool Text::LayoutHolds(int asked, int px, Vec2 box) {
    stillDraws_ = px == drawnPixelSize_ ? stillDraws_ + 1 : 0;
    drawnPixelSize_ = px;
    bool moving = stillDraws_ < 2;
    if (!layout_.valid || layout_.box != box || layout_.asked != asked) return false;
    if (layout_.pixelSize == px) return true;
    // Fitting measures every candidate size; a size in motion borrows the layout.
    return moving && px <= 2 * layout_.pixelSize && layout_.pixelSize <= 2 * px;
}

// Rounded to a whole size of at least 1: 30 at a scale of 1.2 asks for 36.
int Text::scaledFontSize() const {
    float scale = followsTextSize ? Eyesight::textScale() : 1.0f;
    return std::max(1, int(std::lround(float(fontSize_) * scale)));
}

int Text::PixelsOf(int size, float pixelScale) const {
    return std::max(layout_.floor, int(std::lround(float(size) * pixelScale)));
}

// A last try is kept even when it overflows, with fits false, which is what lets DoLayout try
// again at a lower floor.
bool Text::TryLayout(FontRasterizer& fonts, float pixelScale, Vec2 boxPx, int size, bool last) {
    int spx = PixelsOf(size, pixelScale);
    auto lines = Wrap(fonts, spx, boxPx.x);
    bool fits = Fits(fonts, spx, lines, boxPx);
    if (!last && !fits) return false;
    layout_.size = size;
    layout_.lines = std::move(lines);
    layout_.fits = fits;
    return true;
}

void Text::DoLayout(FontRasterizer& fonts, float pixelScale, Vec2 box) {
    int scaled = scaledFontSize();
    int px = std::max(1, int(std::lround(float(scaled) * pixelScale)));
    if (LayoutHolds(scaled, px, box)) return;
    ++layoutSerial_;
    layout_ = {true, px, box, scaled, {}, scaled};
    Vec2 boxPx = box * pixelScale;
    // Set before FitLayout, because PixelsOf reads it for every size tried.
    layout_.floor = sizing().minimumPixelSize;
    FitLayout(fonts, pixelScale, boxPx, scaled);
    if (!layout_.fits && layout_.floor > 1) {
        // A box too small for the text at the floor: it goes smaller still rather than over its
        // neighbours.
        layout_.floor = 1;
        FitLayout(fonts, pixelScale, boxPx, scaled);
    }
}

void Text::FitLayout(FontRasterizer& fonts, float pixelScale, Vec2 boxPx, int scaled) {
    if (!bestFit) {
        // A larger text scale grows the text as far as its box has room, never below its own size.
        for (int size = scaled; size > fontSize_; --size)
            if (TryLayout(fonts, pixelScale, boxPx, size, false)) return;
        // With a size of 30 scaled to 45, sizes 45 to 31 had to fit; 30 is taken either way.
        TryLayout(fonts, pixelScale, boxPx, fontSize_, true);
        return;
    }
    // First shrink on one line (down to 80 %), then wrap and shrink down to minSize.
    bool savedWrap = wrap;
    // Wrap reads this member, so it is switched off for the one-line tries and must be restored on
    // every way out.
    wrap = false;
    // Scaled 40 with minSize 10 tries 40 to 32 on one line, then 40 to 10 wrapped. With
    // shrinkBeforeWrap off, only 40 is tried on one line.
    int oneLineMin = shrinkBeforeWrap ? std::max(minSize, int(float(scaled) * 0.8f)) : scaled;
    for (int size = scaled; size >= oneLineMin; --size)
        if (TryLayout(fonts, pixelScale, boxPx, size, false)) {
            wrap = savedWrap;
            return;
        }
    wrap = savedWrap;
    for (int size = scaled; size >= minSize; --size)
        if (TryLayout(fonts, pixelScale, boxPx, size, size == minSize)) return;
}

float Text::LineHeightPixels(FontRasterizer& fonts, int px) {
    if (lineHeight_.fonts != &fonts || lineHeight_.weight != weight || lineHeight_.px != px)
        lineHeight_ = {&fonts, weight, px, fonts.LineHeight(weight, px)};
    return lineHeight_.pixels;
}

void Text::Populate(UiDrawContext& ctx) {
    if (!ctx.fonts || text_.empty()) return;
    Rect r = transform().rect();
    DoLayout(*ctx.fonts, ctx.pixelScale, {r.width, r.height});
    // Taken from the current scale, not from layout_.pixelSize, as a borrowed layout may have been
    // made at another size.
    int px = PixelsOf(layout_.size, ctx.pixelScale);
    float lineH = LineHeightPixels(*ctx.fonts, px) * lineSpacing / ctx.pixelScale;
    float total = lineH * float(layout_.lines.size());
    // Relies on TextAnchor listing its values in rows of three, left to right from the top:
    // MiddleCenter is 4, so column 1 and row 1.
    int col = int(alignment) % 3, row = int(alignment) / 3;
    // y grows upwards and top is the upper edge of the first line: 40 of text centred in a box
    // from 0 to 100 starts at 70.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + total) / 2 : r.y + total;
    Color c = DrawColor(ctx.alpha);
    Color cols[4] = {c, c, c, c};
    // Rebuilt with one entry per line, so held_.lines[i] matches layout_.lines[i] in the loop
    // below.
    if (held_.layoutSerial != layoutSerial_ || held_.px != px || held_.weight != weight)
        held_ = {layoutSerial_, px, weight, std::vector<HeldEntry>(layout_.lines.size())};
    for (size_t i = 0; i < layout_.lines.size(); ++i) {
        const std::string& line = layout_.lines[i];
        if (line.empty()) continue;
        TextLineTexture t;
        if (!ctx.texts.Redraw(held_.lines[i], t))
            t = ctx.texts.Get(*ctx.fonts, weight, px, line, &held_.lines[i]);
        if (!t.texture) continue;
        float w = t.width / ctx.pixelScale, h = t.height / ctx.pixelScale;
        float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
        float lineTop = top - lineH * float(i) - (lineH - h) / 2;
        Rect q{x, lineTop - h, w, h};
        if (ctx.world.b == 0 && ctx.world.c == 0 && ctx.world.a > 0 && ctx.world.d > 0) {
            // Unrotated: put the line's corner on a whole pixel so glyphs stay sharp.
            Vec2 corner = ctx.world.Apply({q.x, q.y + q.height});
            // The shift is found in screen pixels and divided by the scale to get local units: a
            // corner at 10.3 with a scale of 2 moves q.x by -0.15.
            q.x += (std::round(corner.x) - corner.x) / ctx.world.a;
            q.y += (std::round(corner.y) - corner.y) / ctx.world.d;
        }
        AddRectQuad(ctx, t.texture, q, {0, 0, 1, 1}, cols);
    }
}

// Measures at a scale of one pixel per unit. The width is that of the unwrapped lines, while the
// height counts the lines wrapped at the current box width, once there is one. Without fonts both
// are -1.
Vec2 Text::PreferredSize() {
    Scene* s = scene();
    FontRasterizer* fonts = s ? s->fonts() : nullptr;
    if (!fonts) return {-1, -1};
    int size =
        scaledFontSize();  // boxes that follow their text make room for the player's text size
    float width = 0;
    bool savedWrap = wrap;
    wrap = false;
    auto lines = Wrap(*fonts, size, 1e9f);
    wrap = savedWrap;
    for (auto& l : lines) width = std::max(width, fonts->Measure(weight, size, l));
    if (wrap) {
        float boxW = transform().rect().width;
        if (boxW > 0 && width > boxW) lines = Wrap(*fonts, size, boxW);
    }
    return {std::ceil(width),
            std::ceil(fonts->LineHeight(weight, size) * lineSpacing * float(lines.size()))};
}

bool Text::FitsBox(float pixelScale) {
    Scene* s = scene();
    FontRasterizer* fonts = s ? s->fonts() : nullptr;
    if (!fonts || pixelScale <= 0) return true;
    Rect r = transform().rect();
    Vec2 boxPx = Vec2{r.width, r.height} * pixelScale;
    // As a draw lays it out: not below the floor of screen pixels.
    int px =
        std::max(sizing().minimumPixelSize, int(std::lround(float(scaledFontSize()) * pixelScale)));
    return Fits(*fonts, px, Wrap(*fonts, px, boxPx.x), boxPx);
}

}  // namespace hh
