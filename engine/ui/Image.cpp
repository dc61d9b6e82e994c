/*
 * Draws an image in up to two passes, the shadow and then the shape over it, both through
 * DrawShape. DrawShape picks a plain quad, a nine-slice or one textured quad, and SpriteFor
 * supplies the texture, keeping the last one of each pass. Populate changes sprite and drawing_
 * while it runs, and the helpers read them, so each change has to be undone in the right order.
 * Hit testing works from the rectangle and the shape alone and needs no texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteCache.h"

namespace hh {

void Image::Populate(UiDrawContext& ctx) {
    Rect r = transform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    if (preserveAspect && sprite.shape == Sprite::Shape::File) {
        SpriteTexture t = ctx.sprites.Get(sprite, 0, 0, 0, 0);
        if (t.width > 0 && t.height > 0) {
            // The largest rectangle of the texture's aspect is centred in the box: a square
            // texture in a 200 by 100 box gives w = min(200, 100) = 100, h = 100 and moves x by
            // 50.
            float aspect = float(t.width) / float(t.height);
            float w = std::min(r.width, r.height * aspect), h = w / aspect;
            r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
        }
    }
    bool gradient = GetGradient() != nullptr;
    // A colour theme paints the sprite's own colours too (unless the image has a colour of its
    // own for themes); the sprite as built is put back after.
    Sprite built;
    const ColorTheme* theme =
        sprite.shape != Sprite::Shape::File && !themeColor ? Eyesight::theme() : nullptr;
    if (theme) {
        built = sprite;
        sprite.fill = theme->Fill(built.fill);
        sprite.outline = theme->Edge(built.outline);
        sprite.outlineWidth = theme->EdgeWidth(built.outline, built.outlineWidth);
    }
    // The shadow goes into the draw list first so that the shape covers it. Its alpha follows the
    // image's: shadowAlpha 0.18 on an image drawn at alpha 0.5 gives 0.09, so both fade together.
    if (shadow && sprite.shape != Sprite::Shape::None && Device::qualityLevel() > 0) {
        Rect sr{r.x + shadowOffset.x, r.y + shadowOffset.y, r.width, r.height};
        Sprite painted = sprite;
        sprite = sprite.Painted({1, 1, 1, 1});  // a shadow is the bare shape
        // The shadow asks with other values than the shape, so it has its own slot; in a shared
        // one the two would displace each other on every draw.
        drawing_ = 1;
        DrawShape(ctx, sr, Color{0, 0, 0, shadowAlpha * DrawColor(ctx.alpha).a}, shadowBlur, false);
        drawing_ = 0;
        // This brings back the sprite the shape is drawn with, which under a theme is the themed
        // one. The built sprite returns only after the shape is drawn.
        sprite = std::move(painted);
    }
    DrawShape(ctx, r, DrawColor(ctx.alpha), 0, gradient);
    if (theme) sprite = std::move(built);
}

SpriteTexture Image::SpriteFor(UiDrawContext& ctx, float width, float height, float radius,
                               float blur, float outline) {
    HeldSprite& held = held_[drawing_];
    SpriteTexture t;
    // The held texture counts only while every value and the sprite itself are unchanged and
    // Redraw accepts the entry; otherwise the request goes to Get.
    if (held.width == width && held.height == height && held.radius == radius &&
        held.blur == blur && held.outline == outline && held.sprite == sprite &&
        ctx.sprites.Redraw(held.entry, t))
        return t;
    HeldEntry entry;
    t = ctx.sprites.Get(sprite, width, height, radius, blur, outline, &entry);
    // When the cache hands back no entry, the slot returns to its -1 sizes, so the next ordinary
    // request does not match and asks the cache again.
    held = entry.entry ? HeldSprite{sprite, width, height, radius, blur, outline, entry}
                       : HeldSprite{};
    return t;
}

bool Image::IsRaycastLocationValid(Vec2 local) const {
    Rect r = transform().rect();
    Vec2 p = local - r.Center();
    switch (sprite.shape) {
        case Sprite::Shape::Hexagon: {
            // The distance from the centre to a flat side, limited by height and width; 0.866025
            // is half the square root of 3, the ratio of a hexagon's inner to outer radius. A 100
            // by 100 rectangle gives min(50, 43.3) = 43.3.
            float inner = std::min(r.height / 2, r.width / 2 * 0.866025f);
            return Shapes::Hexagon(p, inner, inner * sprite.cornerRadius) <= 0;
        }
        case Sprite::Shape::Circle: return p.Length() <= std::min(r.width, r.height) / 2;
        default: return true;
    }
}

// Null also stands for a disabled gradient. CornerColors uses the result unchecked, so useGradient
// may be true only when this returns one, which Populate makes sure of.
const UIGradient* Image::GetGradient() const {
    auto* g = gameObject()->GetComponent<UIGradient>();
    return g && g->enabled() ? g : nullptr;
}

// Fills out in AddRectQuad's corner order: bottom left, top left, top right, bottom right. The
// height is measured within full, not part, so the pieces of a nine-slice share one continuous
// gradient. With full 100 high, a corner 25 above its bottom is a quarter of the way from bottom
// to top.
void Image::CornerColors(Rect full, Rect part, Color shade, bool useGradient, Color out[4]) const {
    if (!useGradient) {
        for (int i = 0; i < 4; ++i) out[i] = shade;
        return;
    }
    const UIGradient* g = GetGradient();
    Color top = g->top, bottom = g->bottom;
    if (const ColorTheme* theme = Eyesight::theme())
        top = theme->Fill(top), bottom = theme->Fill(bottom);
    auto at = [&](float y) { return Mathf::Lerp(bottom, top, (y - full.y) / full.height) * shade; };
    out[0] = out[3] = at(part.y);
    out[1] = out[2] = at(part.y + part.height);
}

void Image::DrawShape(UiDrawContext& ctx, Rect r, Color shade, float blur, bool useGradient) {
    Color cols[4];
    float s =
        ctx.pixelScale * Device::detail();  // lower quality levels draw shapes with less detail
    switch (sprite.shape) {
        case Sprite::Shape::None:
            // No sprite texture is involved here, so the fill has to be multiplied into the corner
            // colours.
            CornerColors(r, r, shade * sprite.fill, useGradient, cols);
            AddRectQuad(ctx, 0, r, {0, 0, 1, 1}, cols);
            return;
        case Sprite::Shape::RoundedRect: {
            // Opposite corners may at most meet: a 40 by 20 box with corner radius 15 is drawn
            // with 10.
            float radius = std::min(sprite.cornerRadius, std::min(r.width, r.height) / 2);
            DrawNineSlice(ctx, r, shade, radius, blur, useGradient);
            return;
        }
        default: {
            // Blurred shapes grow by the blur so the soft edge is not cut off.
            float grow = blur;
            Rect g{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
            SpriteTexture t =
                SpriteFor(ctx, g.width * s, g.height * s, 0, blur * s, sprite.outlineWidth * s);
            if (!t.texture) return;
            CornerColors(r, g, shade, useGradient, cols);
            AddRectQuad(ctx, t.texture, g, {0, 0, 1, 1}, cols);
        }
    }
}

void Image::DrawNineSlice(UiDrawContext& ctx, Rect r, Color shade, float radius, float blur,
                          bool useGradient) {
    float s = ctx.pixelScale * Device::detail();
    float outline = sprite.outline.a > 0 ? sprite.outlineWidth * s : 0;
    // Width and height are passed as 0 because the slices stretch to any box; resizing the image
    // at the same radius asks for the same texture.
    SpriteTexture t = SpriteFor(ctx, 0, 0, radius * s, blur * s, outline);
    if (!t.texture) return;
    // Border in local units and in uv; the grow keeps blurred edges whole.
    float grow = blur;
    Rect g{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
    float b = t.border / s;
    // The corners shrink rather than overlap in a small box. A border of 24 pixels at s = 2 is 12
    // units, but a box 20 high cuts it to 10, which leaves the middle row with no height; the loop
    // below skips it.
    b = std::min(b, std::min(g.width, g.height) / 2);
    float ub = t.border / float(t.width);
    float xs[4] = {g.x, g.x + b, g.x + g.width - b, g.x + g.width};
    float ys[4] = {g.y, g.y + b, g.y + g.height - b, g.y + g.height};
    float us[4] = {0, ub, 1 - ub, 1};
    float vs[4] = {1, 1 - ub, ub, 0};  // texture rows run downwards
    // The sixteen corners of the nine parts, carried into the world once.
    Vec2 grid[4][4];
    for (int iy = 0; iy < 4; ++iy)
        for (int ix = 0; ix < 4; ++ix) grid[iy][ix] = ctx.world.Apply({xs[ix], ys[iy]});
    Color cols[4];
    if (!useGradient) CornerColors(r, r, shade, false, cols);
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
            Rect part{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            // Each part takes its colours at its own height; without a gradient the one set
            // computed before the loop serves them all.
            if (useGradient) CornerColors(r, part, shade, true, cols);
            // A sharp shape's middle is its fill: a plain quad (software renderers fill it fast).
            bool solid = ix == 1 && iy == 1 && blur <= 0;
            Color fill[4];
            // The middle is drawn without a texture, so it needs the fill colour here; the other
            // parts sample theirs from the sprite's texture.
            for (int i = 0; i < 4; ++i) fill[i] = solid ? cols[i] * sprite.fill : cols[i];
            // Corners and uvs in the order of AddRectQuad: bottom left, top left, top right, bottom
            // right.
            Vec2 corners[4] = {grid[iy][ix], grid[iy + 1][ix], grid[iy + 1][ix + 1],
                               grid[iy][ix + 1]};
            Vec2 uvs[4] = {{us[ix], vs[iy]},
                           {us[ix], vs[iy + 1]},
                           {us[ix + 1], vs[iy + 1]},
                           {us[ix + 1], vs[iy]}};
            ctx.list.AddQuad(solid ? 0 : t.texture, corners, uvs, fill, ctx.clip);
        }
}

}  // namespace hh
