#pragma once
// The floor a drawn frame is measured against: the frame's quads drawn by a plain
// SDL program, one SDL_RenderCopy (or fill) each on whole pixels, copied one to one
// where the game's renderer does, on its own offscreen window with the software
// renderer, as the headless game draws. Knows SDL and nothing else.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "QuadFrame.h"

namespace hh::bench {

class QuadFloor {
public:
    /// Opens the window and uploads the frame's textures; error() is not empty when SDL refused.
    explicit QuadFloor(QuadFrame frame) : frame_(std::move(frame)) {
        if (!Open()) {
            error_ = SDL_GetError();
            return;
        }
        for (const QuadFrame::Texture& t : frame_.textures) textures_.push_back(Upload(t));
    }
    ~QuadFloor() {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    QuadFloor(const QuadFloor&) = delete;
    QuadFloor& operator=(const QuadFloor&) = delete;

    const std::string& error() const { return error_; }
    int quadCount() const { return int(frame_.quads.size()); }

    void DrawAndPresent() {
        SDL_SetRenderDrawColor(renderer_, frame_.clearR, frame_.clearG, frame_.clearB, 255);
        SDL_RenderClear(renderer_);
        for (const QuadFrame::Quad& q : frame_.quads) Draw(q);
        SDL_RenderPresent(renderer_);
    }

private:
    bool Open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        window_ = SDL_CreateWindow("floor", 0, 0, frame_.width, frame_.height, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        return renderer_ != nullptr;
    }

    SDL_Texture* Upload(const QuadFrame::Texture& t) {
        if (t.width <= 0 || t.height <= 0) return nullptr;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, t.argb.data(), t.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    /// As the game's renderer copies an upright quad: edges rounded to whole pixels, and
    /// a whole texture within a pixel of its size copied one to one (no scaling pass).
    void Draw(const QuadFrame::Quad& q) {
        int x0 = int(std::lround(q.x)), y0 = int(std::lround(q.y));
        SDL_Rect dst{x0, y0, int(std::lround(q.x + q.width)) - x0,
                     int(std::lround(q.y + q.height)) - y0};
        if (dst.w <= 0 || dst.h <= 0) return;
        if (q.texture < 0) {  // opaque fills overwrite, the rest blend
            SDL_SetRenderDrawBlendMode(renderer_,
                                       q.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, q.r, q.g, q.b, q.a);
            SDL_RenderFillRect(renderer_, &dst);
            return;
        }
        SDL_Texture* texture = textures_[size_t(q.texture)];
        if (!texture || q.srcWidth <= 0 || q.srcHeight <= 0) return;
        const QuadFrame::Texture& t = frame_.textures[size_t(q.texture)];
        bool whole = q.srcX == 0 && q.srcY == 0 && q.srcWidth == t.width && q.srcHeight == t.height;
        if (whole && std::abs(dst.w - q.srcWidth) <= 1 && std::abs(dst.h - q.srcHeight) <= 1) {
            dst.w = q.srcWidth;
            dst.h = q.srcHeight;
        }
        SDL_Rect src{q.srcX, q.srcY, q.srcWidth, q.srcHeight};
        SDL_SetTextureColorMod(texture, q.r, q.g, q.b);
        SDL_SetTextureAlphaMod(texture, q.a);
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    }

    QuadFrame frame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::string error_;
};

}  // namespace hh::bench
