/*
 * Draws a texture as one quad, either whole and centred inside the rectangle or filling it with
 * the excess cropped. The aspect comes from the size given to SetTexture, so without a texture or
 * a positive size nothing is drawn.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace hh {

void RawImage::SetTexture(TextureId id, int width, int height) {
    texture = id;
    textureWidth = width;
    textureHeight = height;
}

void RawImage::Populate(UiDrawContext& ctx) {
    Rect r = transform().rect();
    if (!texture || r.width <= 0 || r.height <= 0 || textureWidth <= 0 || textureHeight <= 0)
        return;
    float rectAspect = r.width / r.height,
          textureAspect = float(textureWidth) / float(textureHeight);
    Rect uv{0, 0, 1, 1};
    if (scale == Scale::Fit) {
        float w = std::min(r.width, r.height * textureAspect), h = w / textureAspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    } else if (textureAspect > rectAspect) {
        // A 200 by 100 texture in a square box gives 1 / 2 = 0.5, so uv.x becomes 0.25 and the
        // middle half shows.
        uv.width = rectAspect / textureAspect;  // wider than the box: the sides are cut
        uv.x = (1 - uv.width) / 2;
    } else {
        uv.height = textureAspect / rectAspect;  // taller: the top and bottom are cut
        uv.y = (1 - uv.height) / 2;
    }
    Color c = DrawColor(ctx.alpha);
    Color colors[4] = {c, c, c, c};
    AddRectQuad(ctx, texture, r, uv, colors);
}

}  // namespace hh
