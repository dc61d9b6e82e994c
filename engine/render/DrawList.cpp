/*
 * Gathers quads into shared vertex and index arrays and lengthens the last draw command while
 * texture and clip stay the same. Only that last command is compared, which keeps the draw order:
 * quads with textures 1, 2, 1 make three commands.
 */
#include "engine/render/DrawList.h"

namespace hh {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    raycastTargets.clear();
}

void DrawList::AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4],
                       const Color colors[4], const Rect* clip) {
    // A quad no corner of which shows would still cost the renderer its every pixel.
    constexpr float unseen = 0.5f / 255;
    // One corner at or above the limit keeps the whole quad, as its alpha fades across it.
    if (colors[0].a < unseen && colors[1].a < unseen && colors[2].a < unseen &&
        colors[3].a < unseen)
        return;
    bool sameBatch = !commands.empty() && commands.back().texture == texture &&
                     commands.back().hasClip == (clip != nullptr) &&
                     (!clip || commands.back().clip == *clip);
    if (!sameBatch) {
        DrawCommand cmd;
        cmd.texture = texture;
        cmd.firstIndex = int(indices.size());
        cmd.hasClip = clip != nullptr;
        if (clip) cmd.clip = *clip;
        commands.push_back(cmd);
    }
    int base = int(vertices.size());
    size_t firstIndex = indices.size();
    vertices.resize(vertices.size() + 4);
    indices.resize(firstIndex + 6);
    Vertex* v = &vertices[size_t(base)];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], colors[i], uvs[i]};
    int* index = &indices[firstIndex];
    // Two triangles share the diagonal from 0 to 2; a second quad gets 4, 5, 6, 4, 6, 7.
    const int corner[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) index[i] = base + corner[i];
    commands.back().indexCount += 6;
}

}  // namespace hh
