/*
 * Copies everything a frame needs out of the scene, so the QuadFrame can be drawn after the scene
 * and its backend are gone. Take walks the commands in drawing order, has TextureIndex copy each
 * texture on first use, and passes every group of six indices to QuadOf. Quads name their texture
 * by position in the frame's own list, with -1 for none.
 */
#pragma once
// Turns the scene's last draw list into a QuadFrame: every quad of every command
// as the screen rectangle it covers and the part of its texture it shows, with
// the textures' pixels copied out as ARGB.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "QuadFrame.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureStore.h"

namespace hh::bench {

class FrameCapture {
public:
    // Needs a draw list that is already built, so step the scene first.
    static QuadFrame Take(Scene& scene, Vec2 screen) {
        const DrawList& list = scene.drawList();
        QuadFrame frame;
        frame.width = int(screen.x);
        frame.height = int(screen.y);
        frame.clearR = Channel(list.clearColor.r), frame.clearG = Channel(list.clearColor.g);
        frame.clearB = Channel(list.clearColor.b);
        // Maps the store's ids to positions in frame.textures for this one capture, so a texture
        // shared by many commands is copied once.
        std::unordered_map<TextureId, int> indexOf;
        for (const DrawCommand& cmd : list.commands) {
            int texture =
                cmd.texture ? TextureIndex(scene.textures(), cmd.texture, indexOf, frame) : -1;
            // Six indices make one quad, and only the first is read: the four corners must lie
            // next to each other in vertices from there on. An incomplete group at the end is left
            // out.
            for (int q = cmd.firstIndex; q + 6 <= cmd.firstIndex + cmd.indexCount; q += 6)
                frame.quads.push_back(QuadOf(&list.vertices[size_t(list.indices[size_t(q)])],
                                             texture, frame, screen));
        }
        return frame;
    }

private:
    // Clamping comes before the cast, which would otherwise wrap or be undefined; adding 0.5
    // rounds to the nearest, so 0.5 becomes 128.
    static uint8_t Channel(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

    static int TextureIndex(const TextureStore& store, TextureId id,
                            std::unordered_map<TextureId, int>& indexOf, QuadFrame& frame) {
        if (auto it = indexOf.find(id); it != indexOf.end()) return it->second;
        const TextureData* data = store.Get(id);
        QuadFrame::Texture texture;
        // A texture the store doesn't have still gets an entry, without pixels, so later quads
        // find its index and the lookup isn't repeated.
        if (data) {
            texture.width = data->width, texture.height = data->height;
            texture.argb.reserve(data->pixels.size());
            // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
            for (uint32_t p : data->pixels) texture.argb.push_back((p << 24) | (p >> 8));
        }
        frame.textures.push_back(std::move(texture));
        return indexOf[id] = int(frame.textures.size()) - 1;
    }

    /// Corners come bottom left, top left, top right, bottom right, in world pixels
    /// (origin at the centre, y up); the quad keeps their bounding rectangle.
    static QuadFrame::Quad QuadOf(const Vertex* corners, int texture, const QuadFrame& frame,
                                  Vec2 screen) {
        QuadFrame::Quad quad;
        float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
        float u0 = corners[0].uv.x, u1 = u0, v0 = corners[0].uv.y, v1 = v0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, corners[i].position.x), x1 = std::max(x1, corners[i].position.x);
            y0 = std::min(y0, corners[i].position.y), y1 = std::max(y1, corners[i].position.y);
            u0 = std::min(u0, corners[i].uv.x), u1 = std::max(u1, corners[i].uv.x);
            v0 = std::min(v0, corners[i].uv.y), v1 = std::max(v1, corners[i].uv.y);
        }
        quad.texture = texture;
        // Moves the origin to the top left and turns y downwards. On a 1080 x 1920 screen a left
        // edge at -540 gives x 0, and a top edge at 960 gives y 0.
        quad.x = x0 + screen.x / 2, quad.y = screen.y / 2 - y1, quad.width = x1 - x0,
        quad.height = y1 - y0;
        if (texture >= 0) {
            const QuadFrame::Texture& t = frame.textures[size_t(texture)];
            // Texture coordinates become whole pixels: u from 0.25 to 0.75 on a texture 64 wide
            // gives srcX 16 and srcWidth 32. As the bounds are sorted, a mirrored quad loses its
            // mirroring.
            quad.srcX = int(std::lround(u0 * float(t.width))),
            quad.srcY = int(std::lround(v0 * float(t.height)));
            quad.srcWidth = int(std::lround((u1 - u0) * float(t.width)));
            quad.srcHeight = int(std::lround((v1 - v0) * float(t.height)));
        }
        // One colour stands for the whole quad, taken from the top left corner; a gradient between
        // the corners is not kept.
        const Color& c = corners[1].color;
        quad.r = Channel(c.r), quad.g = Channel(c.g), quad.b = Channel(c.b), quad.a = Channel(c.a);
        return quad;
    }
};

}  // namespace hh::bench
