#include "engine/ui/Graphic.h"

namespace hh {

void Graphic::AddRectQuad(UiDrawContext& ctx, TextureId tex, Rect r, Rect uv,
                          const Color colors[4]) {
    Vec2 corners[4] = {ctx.world.Apply({r.x, r.y}), ctx.world.Apply({r.x, r.y + r.height}),
                       ctx.world.Apply({r.x + r.width, r.y + r.height}),
                       ctx.world.Apply({r.x + r.width, r.y})};
    // uv y runs down the texture: the bottom of the quad samples the bottom row.
    Vec2 uvs[4] = {{uv.x, uv.y + uv.height},
                   {uv.x, uv.y},
                   {uv.x + uv.width, uv.y},
                   {uv.x + uv.width, uv.y + uv.height}};
    ctx.list.AddQuad(tex, corners, uvs, colors, ctx.clip);
}

}  // namespace hh
