#pragma once
// A procedural sprite (or a plain colour) filling the object's rectangle, with an
// optional soft drop shadow and, with a UIGradient beside it, a vertical gradient.
#include "engine/render/CacheStamp.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace hh {

struct SpriteTexture;

class Image : public Graphic {
public:
    Sprite sprite;
    bool shadow = false;
    Vec2 shadowOffset{0, -6};  // local units
    float shadowBlur = 12;     // local units
    float shadowAlpha = 0.18f;
    bool preserveAspect = false;

    void setSprite(Sprite s) { sprite = std::move(s); }
    void Populate(UiDrawContext& ctx) override;
    bool IsRaycastLocationValid(Vec2 local) const override;

private:
    /// What the image asked the sprite cache for in its last draw, for its shape and its
    /// shadow: while the same is asked again, the held texture is drawn without a lookup.
    struct HeldSprite {
        Sprite sprite;
        float width = -1, height = -1, radius = -1, blur = -1, outline = -1;
        HeldEntry entry;
    };
    SpriteTexture SpriteFor(UiDrawContext& ctx, float width, float height, float radius, float blur,
                            float outline);
    HeldSprite held_[2];
    int drawing_ = 0;  // the held slot of the draw in progress: 0 the shape, 1 its shadow

    const class UIGradient* GetGradient() const;
    void DrawShape(UiDrawContext& ctx, Rect r, Color shade, float blur, bool useGradient);
    void DrawNineSlice(UiDrawContext& ctx, Rect r, Color shade, float radius, float blur,
                       bool useGradient);
    void CornerColors(Rect full, Rect part, Color shade, bool useGradient, Color out[4]) const;
};

/// Two-colour vertical gradient for the Image on the same object.
class UIGradient : public Component {
public:
    UIGradient() { MarkKind(ComponentKind::gradient); }
    Color top = Color::Hex(0xFFF6E0);
    Color bottom = Color::Hex(0xF6D58E);
};

template <>
inline constexpr ComponentKind kindOf<UIGradient> = ComponentKind::gradient;

}  // namespace hh
