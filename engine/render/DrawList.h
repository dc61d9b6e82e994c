#pragma once
// What one frame draws, in world pixels, as textured quads batched by texture and
// clip; and the raycast targets in draw order (the event system hits the last).
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace hh {

using TextureId = uint32_t;  // 0 = plain colour (no texture)

struct Vertex {
    Vec2 position;  // world pixels
    Color color;
    Vec2 uv;
};

struct DrawCommand {
    TextureId texture = 0;
    int firstIndex = 0;
    int indexCount = 0;
    bool hasClip = false;
    Rect clip{};  // world pixels
};

struct RaycastTarget {
    ObjectId object;
    ObjectId graphic;  // the graphic that was hit, asked for its exact outline
    Affine2 inverseWorld;
    Rect rect;  // local rectangle
    bool hasClip = false;
    Rect clip{};
};

struct DrawList {
    Color clearColor = Color::Hex(0xFFF6E0);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;
    std::vector<RaycastTarget> raycastTargets;

    void Clear();
    /// Adds a quad: corners in order bottom left, top left, top right, bottom right.
    /// A quad whose corners are all fully transparent is left out.
    void AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], const Color colors[4],
                 const Rect* clip);
    int QuadCount() const { return int(indices.size() / 6); }
};

}  // namespace hh
