#pragma once
// Base of everything a canvas draws (images, texts). A graphic with raycastTarget
// takes pointer hits over its rectangle.
#include "engine/core/Component.h"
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
    Affine2 world;       // the graphic's world matrix
    float alpha = 1;     // canvas group alpha down the tree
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

    void setColor(Color c) { color = c; }
    /// Adds the graphic's quads to the draw list.
    virtual void Populate(UiDrawContext& ctx) = 0;
    /// Size the graphic would like for layout (negative: no preference).
    virtual Vec2 PreferredSize() { return {-1, -1}; }
    /// Does a pointer at this local point (inside the rectangle) hit the graphic?
    /// Shapes answer by their outline, so neighbouring hexagons never steal a touch.
    virtual bool IsRaycastLocationValid(Vec2 /*local*/) const { return true; }

protected:
    Color DrawColor(float alpha) const {
        Color c = color * tint;
        return c.WithAlpha(c.a * alpha);
    }
    /// Adds one quad covering a local rectangle with uvs and per-corner colours.
    static void AddRectQuad(UiDrawContext& ctx, TextureId tex, Rect local, Rect uv, const Color colors[4]);
};

template <>
inline constexpr ComponentKind kindOf<Graphic> = ComponentKind::graphic;

}  // namespace hh
