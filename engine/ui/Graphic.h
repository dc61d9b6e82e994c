#pragma once
// Base of everything a canvas draws (images, texts). A graphic with raycastTarget
// takes pointer hits over its rectangle.
#include <optional>

#include "engine/core/Component.h"
#include "engine/device/Eyesight.h"
#include "engine/math/Vec.h"
#include "engine/render/DrawList.h"

namespace hh {

class SpriteCache;
class TextCache;
class FontRasterizer;

struct UiDrawContext {
    DrawList& list;
    SpriteCache& sprites;
    TextCache& texts;
    FontRasterizer* fonts;
    Affine2 world;    // the graphic's world matrix
    float alpha = 1;  // canvas group alpha down the tree
    const Rect* clip = nullptr;
    float pixelScale = 1;  // world pixels per local unit
};

class Graphic : public Component {
public:
    Graphic() { MarkKind(ComponentKind::graphic); }
    Color color{1, 1, 1, 1};
    /// Multiplies the colour when drawn, leaving it as set (a button's pressed look).
    Color tint{1, 1, 1, 1};
    bool raycastTarget = true;
    /// Under a colour theme (Eyesight), the colour this graphic takes instead of the one the
    /// theme gives its built colour (a text whose ground the theme turns the other way); an
    /// image's sprite then keeps its own colours as built.
    std::optional<Color> themeColor;

    void setColor(Color c) { color = c; }
    /// Adds the graphic's quads to the draw list.
    virtual void Populate(UiDrawContext& ctx) = 0;
    /// Size the graphic would like for layout (negative: no preference).
    virtual Vec2 PreferredSize() { return {-1, -1}; }
    /// Does a pointer at this local point (inside the rectangle) hit the graphic?
    /// Shapes answer by their outline, so neighbouring hexagons never steal a touch.
    virtual bool IsRaycastLocationValid(Vec2 /*local*/) const { return true; }

    /// The colour as shown: the built one, or the theme's for it.
    Color ShownColor() const {
        const ColorTheme* theme = Eyesight::theme();
        if (!theme) return color;
        return themeColor ? themeColor->WithAlpha(color.a) : Themed(*theme, color);
    }

protected:
    /// What a theme makes of a built colour of this graphic: a fill, unless the graphic is a text.
    virtual Color Themed(const ColorTheme& theme, Color built) const { return theme.Fill(built); }
    Color DrawColor(float alpha) const {
        Color c = ShownColor() * tint;
        return c.WithAlpha(c.a * alpha);
    }
    /// Adds one quad covering a local rectangle with uvs and per-corner colours.
    static void AddRectQuad(UiDrawContext& ctx, TextureId tex, Rect local, Rect uv,
                            const Color colors[4]);
};

template <>
inline constexpr ComponentKind kindOf<Graphic> = ComponentKind::graphic;

}  // namespace hh
