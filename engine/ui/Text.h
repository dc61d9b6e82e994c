#pragma once
// A UI text: UTF-8, aligned in its rectangle, wrapped at spaces, and optionally
// shrunk to fit its box (it shrinks a little before it wraps, then shrinks the
// wrapped lines; nothing is cut off while the minimum size fits). The player's text
// scale (Eyesight) grows every text; one that is not shrink-to-fit grows only as far as
// its box has room and never below its own size.
// A text drawn at a new pixel size every frame (a letter growing on its way to a
// cell) keeps its layout while it moves, as long as the layout was made within a
// factor of two of the size drawn; it is fitted again once its size has held for three
// draws (as the text cache renders it then: a pause of a frame in a motion is no stop).
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/render/CacheStamp.h"
#include "engine/render/FontRasterizer.h"
#include "engine/ui/Graphic.h"

namespace hh {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() {
        MarkKind(ComponentKind::text);
        raycastTarget = false;
    }

    const std::string& text() const { return text_; }
    void setText(std::string value);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    FontWeight weight = FontWeight::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    /// With best fit: first shrinks a little on one line before it wraps; off for a line
    /// that should keep the size of its neighbours and wrap instead (a card's message).
    bool shrinkBeforeWrap = true;
    int minSize = 10;
    float lineSpacing = 1.0f;
    /// Grows with the player's text scale; off for a text whose size its shape sets (a tile's
    /// letter).
    bool followsTextSize = true;

    void Populate(UiDrawContext& ctx) override;
    Vec2 PreferredSize() override;
    /// The font size the text asks for at the player's text scale, before any fitting.
    int scaledFontSize() const;
    /// Whether the text at that size, wrapped at spaces when it wraps, fits its box when drawn
    /// at `pixelScale` screen pixels a unit, as a draw lays it out (true without fonts to measure).
    bool FitsBox(float pixelScale);
    /// The font size chosen by the last layout (after best fit).
    int shownFontSize() const { return layout_.size; }
    /// The lines of the last layout.
    const std::vector<std::string>& shownLines() const { return layout_.lines; }
    void OnRectTransformDimensionsChange() override { layout_.valid = false; }

protected:
    Color Themed(const ColorTheme& theme, Color built) const override { return theme.Text(built); }

private:
    struct Layout {
        bool valid = false;
        int pixelSize = 0;  // pixel size the layout was made for
        Vec2 box{};
        int size = 0;  // chosen font size (local units)
        std::vector<std::string> lines;
        int asked = 0;     // font size asked for (at the text scale)
        int floor = 1;     // the smallest pixel size it was laid out at (sizing().minimumPixelSize
                           // where that fits)
        bool fits = true;  // it fits its box
    };
    void DoLayout(FontRasterizer& fonts, float pixelScale, Vec2 box);
    /// True when the layout may stand for a draw of font size `asked` at pixel size `px` in this
    /// box.
    bool LayoutHolds(int asked, int px, Vec2 box);
    /// Lays the text out at one size; false (and nothing kept) when it does not fit and is not the
    /// last try.
    bool TryLayout(FontRasterizer& fonts, float pixelScale, Vec2 boxPx, int size, bool last);
    /// Picks the size (and lines) that fit the box, at the layout's floor.
    void FitLayout(FontRasterizer& fonts, float pixelScale, Vec2 boxPx, int scaled);
    /// The pixel size of a font size, not below the layout's floor.
    int PixelsOf(int size, float pixelScale) const;
    /// The font's line height at a pixel size, asked of the fonts only when it changes.
    float LineHeightPixels(FontRasterizer& fonts, int px);
    std::vector<std::string> Wrap(FontRasterizer& fonts, int px, float maxWidthPx) const;
    bool Fits(FontRasterizer& fonts, int px, const std::vector<std::string>& lines,
              Vec2 boxPx) const;

    std::string text_;
    int fontSize_ = 30;
    Layout layout_;
    int layoutSerial_ = 0;  // counts the layouts made
    /// The line textures of the last draw, drawn again without a lookup while the layout,
    /// the pixel size and the weight stand.
    struct HeldLines {
        int layoutSerial = -1, px = 0;
        FontWeight weight = FontWeight::Bold;
        std::vector<HeldEntry> lines;
    };
    HeldLines held_;
    int drawnPixelSize_ = 0;  // the pixel size of the last draw
    int stillDraws_ = 0;      // draws in a row at that size since it changed
    struct LineHeight {
        const FontRasterizer* fonts = nullptr;
        FontWeight weight = FontWeight::Bold;
        int px = 0;
        float pixels = 0;
    } lineHeight_;

public:
    /// What a session holds of this class.
    struct Sizing {
        /// No text is drawn smaller than this many screen pixels (raised where the screen is drawn
        /// at a reduced resolution, so small texts stay readable); fitting works at this floor too.
        int minimumPixelSize = 1;
    };
    static Sizing& sizing() { return Session::Part<Sizing>(); }
};

template <>
inline constexpr ComponentKind kindOf<Text> = ComponentKind::text;

}  // namespace hh
