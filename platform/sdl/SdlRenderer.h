#pragma once
// Draws a scene's draw list with SDL_RenderGeometry, keeping one SDL texture per
// engine texture (uploaded again when its version changes).
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/DrawList.h"

namespace hh {

class Scene;

class SdlRenderer {
public:
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool software,
                                               std::string& error);
    ~SdlRenderer();

    void Draw(Scene& scene);
    void Present();
    /// Writes what was last drawn as a PNG.
    bool WritePng(const std::string& path);
    Vec2 OutputSize() const;

private:
    explicit SdlRenderer(SDL_Renderer* r) : renderer_(r) {}
    SDL_Texture* TextureFor(Scene& scene, TextureId id);
    void DrawQuads(SDL_Texture* tex, const int* indices, int count);
    /// An upright, single-colour quad can be drawn as a copy.
    static bool IsUprightSolid(const SDL_Vertex* corners);
    void CopyQuad(SDL_Texture* tex, const SDL_Vertex* corners);
    /// Draws a vertical gradient quad as colour bands; false if it is not one.
    bool FillGradient(const SDL_Vertex* corners);
    void Fill(const SDL_Rect& rect, SDL_Color c);
    void Geometry(SDL_Texture* tex, const int* indices, int count);
    void SetModulation(SDL_Texture* tex, SDL_Color c);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, Uploaded> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<uint32_t> argb_;  // upload buffer of streamed textures (a video's frames)
    std::unordered_map<SDL_Texture*, Uint32> modulation_;  // last tint set on each texture
    bool softwareBands_ = false;  // the renderer is software: gradients go as bands
};

}  // namespace hh
