#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureStore.h"

namespace hh {

namespace {
Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool software, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r && !software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("SDL cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(renderer_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

SDL_Texture* SdlRenderer::TextureFor(Scene& scene, TextureId id) {
    if (id == 0) return nullptr;
    const TextureData* data = scene.textures().Get(id);
    if (!data) return nullptr;
    Uploaded& up = textures_[id];
    if (up.texture && up.version == data->version) return up.texture;
    if (data->pixels.empty()) return up.texture;  // pixels dropped after upload
    if (up.texture) SDL_DestroyTexture(up.texture);
    up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, data->width,
                                   data->height);
    if (!up.texture) return nullptr;
    SDL_UpdateTexture(up.texture, nullptr, data->pixels.data(), data->width * 4);
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    up.version = data->version;
    return up.texture;
}

void SdlRenderer::Draw(Scene& scene) {
    for (TextureId id : scene.textures().TakeReleased()) {
        auto it = textures_.find(id);
        if (it == textures_.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    const DrawList& list = scene.drawList();
    Vec2 size = OutputSize();
    SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g),
                           Channel(list.clearColor.b), 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // World pixels (origin at the centre, y up) to screen pixels (top left, y down).
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vertex& v = list.vertices[i];
        vertices_[i] = {{v.position.x + size.x / 2, size.y / 2 - v.position.y},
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
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), list.indices.data() + cmd.firstIndex,
                           cmd.indexCount);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderer::WritePng(const std::string& path) {
    Vec2 size = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("SdlRenderer", "cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace hh
