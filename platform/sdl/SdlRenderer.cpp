#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureStore.h"

namespace hh {

namespace {
Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Corners as bottom left, top left, top right, bottom right (screen y down) with the edges
/// along the axes and each corner where its name says: a half-turned quad has its edges along
/// the axes too, but its top left corner at the bottom right.
bool Upright(const SDL_Vertex* v) {
    return v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
           v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y &&
           v[1].position.x < v[2].position.x && v[1].position.y < v[0].position.y;
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool software,
                                                 std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags =
        software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r && !software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("SDL cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
    SDL_RendererInfo info;
    bool known = SDL_GetRendererInfo(r, &info) == 0;
    renderer->softwareBands_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    renderer->drawsIntoTextures_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    return renderer;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (target_) SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(renderer_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlRenderer::DrawSize() const {
    Vec2 out = OutputSize();
    if (!drawsIntoTextures_) return out;
    return {std::max(1.0f, std::round(out.x * drawFraction_.x)),
            std::max(1.0f, std::round(out.y * drawFraction_.y))};
}

void SdlRenderer::SetDrawFraction(Vec2 fraction) {
    drawFraction_ = {std::clamp(fraction.x, 0.01f, 1.0f), std::clamp(fraction.y, 0.01f, 1.0f)};
    if (!drawsIntoTextures_ && (drawFraction_.x < 1 || drawFraction_.y < 1))
        Log::Error("SdlRenderer",
                   "this renderer cannot draw into a texture: the frame stays at "
                   "the window's resolution");
}

bool SdlRenderer::DrawIntoTarget(Vec2 size) {
    int w = int(size.x), h = int(size.y);
    if (target_ && (targetWidth_ != w || targetHeight_ != h)) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
    }
    if (!target_) {
        target_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) {
            Log::Error("SdlRenderer", std::string("no frame texture: ") + SDL_GetError());
            drawsIntoTextures_ = false;  // from now on at the window's resolution
            return false;
        }
        targetWidth_ = w;
        targetHeight_ = h;
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    }
    return SDL_SetRenderTarget(renderer_, target_) == 0;
}

void SdlRenderer::ScaleTargetToWindow() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

SDL_Texture* SdlRenderer::TextureFor(Scene& scene, TextureId id) {
    if (id == 0) return nullptr;
    const TextureData* data = scene.textures().Get(id);
    if (!data) return nullptr;
    Uploaded& up = textures_[id];
    if (up.texture && up.version == data->version) return up.texture;
    if (data->pixels.empty()) return up.texture;  // pixels dropped after upload
    // A texture of the same size (a video's next frame) is written over; another size is made anew.
    if (up.texture && (up.width != data->width || up.height != data->height)) {
        modulation_.erase(up.texture);
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture) {
        // ARGB like the window's framebuffer: the software blitters take their fast paths.
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, data->width, data->height);
        if (!up.texture) return nullptr;
        up.width = data->width;
        up.height = data->height;
    }
    // The SDL texture holds the pixels from now on: the store's are converted where they
    // lie and let go, unless they are a video's, which go back to its decoder.
    std::vector<uint32_t> taken = scene.textures().TakePixels(id);
    const std::vector<uint32_t>& from = taken.empty() ? data->pixels : taken;
    std::vector<uint32_t>& argb = taken.empty() ? argb_ : taken;
    argb.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        uint32_t p = from[i];
        argb[i] = (p << 24) | (p >> 8);
    }
    SDL_UpdateTexture(up.texture, nullptr, argb.data(), data->width * 4);
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    up.version = data->version;
    return up.texture;
}

void SdlRenderer::Draw(Scene& scene) {
    for (TextureId id : scene.textures().TakeReleased()) {
        auto it = textures_.find(id);
        if (it == textures_.end()) continue;
        modulation_.erase(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    const DrawList& list = scene.drawList();
    Vec2 size = DrawSize();
    bool scaled = size != OutputSize() && DrawIntoTarget(size);
    if (!scaled) size = OutputSize();
    SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g),
                           Channel(list.clearColor.b), 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // World pixels (origin at the centre, y up) to screen pixels (top left, y down).
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vertex& v = list.vertices[i];
        vertices_[i] = {
            {v.position.x + size.x / 2, size.y / 2 - v.position.y},
            {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
            {v.uv.x, v.uv.y}};
    }
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.hasClip) {
            SDL_Rect clip{int(std::floor(cmd.clip.x + size.x / 2)),
                          int(std::floor(size.y / 2 - (cmd.clip.y + cmd.clip.height))),
                          int(std::ceil(cmd.clip.width)), int(std::ceil(cmd.clip.height))};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = TextureFor(scene, cmd.texture);
        if (cmd.texture != 0 && !tex) continue;
        DrawQuads(tex, list.indices.data() + cmd.firstIndex, cmd.indexCount);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (scaled) ScaleTargetToWindow();
}

bool SdlRenderer::IsUprightSolid(const SDL_Vertex* v) {
    // Corners come as bottom left, top left, top right, bottom right (screen y down).
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    return Upright(v) && v[3].tex_coord.x >= v[1].tex_coord.x &&
           v[3].tex_coord.y >= v[1].tex_coord.y;
}

void SdlRenderer::CopyQuad(SDL_Texture* tex, const SDL_Vertex* v) {
    const SDL_Color c = v[0].color;
    // Whole-pixel edges, rounded the same way for neighbours, so slices leave no seams.
    int x0 = int(std::lround(v[1].position.x)), y0 = int(std::lround(v[1].position.y));
    int x1 = int(std::lround(v[2].position.x)), y1 = int(std::lround(v[0].position.y));
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!tex) {
        Fill(dst, c);
        return;
    }
    int tw, th;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = v[1].tex_coord.x * float(tw), v0 = v[1].tex_coord.y * float(th);
    float u1 = v[3].tex_coord.x * float(tw), v1 = v[3].tex_coord.y * float(th);
    SDL_Rect src{int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)),
                 int(std::lround(v1 - v0))};
    if (src.w <= 0 || src.h <= 0) return;
    // A whole texture within a pixel of its size: copy one to one (no scaling pass).
    // Slices of a nine-slice keep their rounded edges so they meet without seams.
    bool whole = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
    if (whole && std::abs(dst.w - src.w) <= 1 && std::abs(dst.h - src.h) <= 1) {
        dst.w = src.w;
        dst.h = src.h;
    }
    SetModulation(tex, c);
    SDL_RenderCopy(renderer_, tex, &src, &dst);
}

void SdlRenderer::SetModulation(SDL_Texture* tex, SDL_Color c) {
    // The software renderer rebuilds its blitter whenever modulation switches on or
    // off, so a texture keeps its last tint instead of being reset after each copy.
    Uint32 packed = Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a;
    auto [it, fresh] = modulation_.try_emplace(tex, 0xFFFFFFFFu);
    if (!fresh && it->second == packed) return;
    if (fresh && packed == 0xFFFFFFFFu) return;
    it->second = packed;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
}

void SdlRenderer::Geometry(SDL_Texture* tex, const int* indices, int count) {
    if (tex) SetModulation(tex, SDL_Color{255, 255, 255, 255});
    SDL_SetRenderDrawBlendMode(
        renderer_, SDL_BLENDMODE_BLEND);  // plain triangles blend as the draw colour says
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), indices, count);
}

bool SdlRenderer::FillGradient(const SDL_Vertex* v) {
    // An upright plain quad whose colour changes only from top to bottom: bands of
    // solid colour, each at most one colour step apart, instead of two big triangles.
    if (!Upright(v)) return false;
    if (std::memcmp(&v[1].color, &v[2].color, sizeof(SDL_Color)) != 0 ||
        std::memcmp(&v[0].color, &v[3].color, sizeof(SDL_Color)) != 0)
        return false;
    // Its neighbours are drawn as geometry, whose rasteriser drops the fractions of the
    // corners: rounded the same way, the bands meet them without a seam.
    int x0 = int(std::floor(v[1].position.x)), x1 = int(std::floor(v[2].position.x));
    int y0 = int(std::floor(v[1].position.y)), y1 = int(std::floor(v[0].position.y));
    SDL_Color top = v[1].color, bottom = v[0].color;
    int steps = std::max({std::abs(top.r - bottom.r), std::abs(top.g - bottom.g),
                          std::abs(top.b - bottom.b), std::abs(top.a - bottom.a), 1});
    int band = std::max(1, (y1 - y0) / steps);
    for (int y = y0; y < y1; y += band) {
        float t = (float(y) + band * 0.5f - float(y0)) / float(std::max(1, y1 - y0));
        auto mix = [t](Uint8 a, Uint8 b) {
            return Uint8(std::lround(a + (b - a) * std::clamp(t, 0.0f, 1.0f)));
        };
        Fill({x0, y, x1 - x0, std::min(band, y1 - y)},
             {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
              mix(top.a, bottom.a)});
    }
    return true;
}

void SdlRenderer::Fill(const SDL_Rect& rect, SDL_Color c) {
    // An opaque fill overwrites: without blending the software renderer fills rows
    // at memory speed instead of blending pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::DrawQuads(SDL_Texture* tex, const int* indices, int count) {
    // Upright single-colour quads go through the blitters, which the software
    // renderer runs far faster than triangles; the rest are drawn as geometry.
    int pendingStart = 0;
    for (int q = 0; q + 6 <= count; q += 6) {
        const SDL_Vertex* quad = &vertices_[size_t(indices[q])];
        bool solid = IsUprightSolid(quad);
        bool gradient = !solid && !tex && softwareBands_;
        if (!solid && !gradient) continue;
        if (q > pendingStart)
            Geometry(tex, indices + pendingStart, q - pendingStart);  // keep the order
        if (solid) CopyQuad(tex, quad);
        else if (!FillGradient(quad)) Geometry(tex, indices + q, 6);
        pendingStart = q + 6;
    }
    if (count > pendingStart) Geometry(tex, indices + pendingStart, count - pendingStart);
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderer::WritePng(const std::string& path) {
    Vec2 size = OutputSize();
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0;
    // The file is closed here, not by the PNG writer: a full disk often shows only when
    // the last buffered bytes are flushed at the close, which IMG_SavePNG does not check.
    SDL_RWops* file = ok ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
    ok = file && IMG_SavePNG_RW(shot, file, 0) == 0;
    if (file && SDL_RWclose(file) != 0) ok = false;
    if (!ok)
        Log::Error("SdlRenderer", "cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace hh
