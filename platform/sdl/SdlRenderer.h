#pragma once
// Draws a scene's draw list with SDL_RenderGeometry, keeping one SDL texture per
// engine texture (uploaded again when its version changes). At a lowered resolution the
// frame is drawn into a smaller target texture and scaled up to fill the window.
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
    /// Writes what was last drawn as a PNG, at the window's size.
    bool WritePng(const std::string& path);
    /// The window's pixels.
    Vec2 OutputSize() const;
    /// The pixels the scene is drawn at: the window's, or fewer at a lowered resolution.
    Vec2 DrawSize() const;
    /// Draws at this fraction of the window's pixels across and down (each at most 1), and
    /// goes on doing so when the window changes size; 1 x 1 draws at the window's pixels.
    void SetDrawFraction(Vec2 fraction);

private:
    explicit SdlRenderer(SDL_Renderer* r) : renderer_(r) {}
    /// Points the drawing at a target texture of `size` (made when the size changes); false
    /// when the renderer cannot draw into textures, and the frame goes to the window.
    bool DrawIntoTarget(Vec2 size);
    /// The target's frame, scaled to cover the window.
    void ScaleTargetToWindow();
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
    bool drawsIntoTextures_ = false;
    Vec2 drawFraction_{1, 1};
    SDL_Texture* target_ = nullptr;  // the lowered resolution's frame
    int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace hh
