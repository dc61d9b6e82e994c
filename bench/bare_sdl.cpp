// The floor for start-up: open video and audio, load the font, draw one text,
// present and exit, in the same headless mode the game uses.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
    // The drivers are chosen through the environment, so these must be set before SDL_Init reads
    // them.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    TTF_Init();
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* f = TTF_OpenFont(font, 40);
    if (!w || !r || !f) return 1;
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(f, "Çığ İğne Öykü Şeker Üzüm ıİ", SDL_Color{74, 47, 27, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_SetRenderDrawColor(r, 255, 246, 224, 255);
    SDL_RenderClear(r);
    // The target takes the surface's own size, so the text is copied without scaling. The surface
    // is therefore freed only after this.
    SDL_Rect dst{20, 400, s->w, s->h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderPresent(r);
    // Released in reverse order of dependence: the texture before its renderer, the renderer
    // before its window, and the font before TTF_Quit.
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
    TTF_CloseFont(f);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    TTF_Quit();
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
