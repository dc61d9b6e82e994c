#include "platform/sdl/SdlPlatform.h"

#include "engine/app/Application.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/InputEvent.h"
#include "engine/render/SpriteCache.h"
#include "platform/device/FontLocator.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SurfacePixels.h"
#include "platform/sdl/WindowManagerFullScreen.h"

namespace hh {

struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<AudioDevice> audio;
    bool headless = false;
    bool mouseDown = false;
    bool screenSaverOff = true;  // as SDL starts a video program: the screen saver off
    int soleFinger = 0;          // the finger that plays while multitouch is off
    // The window's place and size before it filled the screen, and whether it was sized to the
    // display by hand (no window manager to do it).
    int windowedX = 0, windowedY = 0, windowedWidth = 0, windowedHeight = 0;
    bool filledByHand = false;
    Vec2 toldWindow, toldDrawn;  // the sizes last written to the log

    /// Logs the window's size and the frame's whenever either changes (tests read it).
    void TellSizes() {
        Vec2 out = renderer->OutputSize(), drawn = renderer->DrawSize();
        if (out == toldWindow && drawn == toldDrawn) return;
        toldWindow = out;
        toldDrawn = drawn;
        Log::Info("SdlPlatform", "window " + Size(out) + ", drawn at " + Size(drawn));
    }
    static std::string Size(Vec2 s) {
        return std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
    }

    bool FillsScreen() const {
        return filledByHand || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    void FillScreen();
    void LeaveFullScreen();

    Vec2 ToWorld(float windowX, float windowY) const {
        int ww, wh;
        SDL_GetWindowSize(window, &ww, &wh);
        Vec2 size = renderer->DrawSize();  // the scene's pixels
        float sx = ww > 0 ? size.x / float(ww) : 1, sy = wh > 0 ? size.y / float(wh) : 1;
        return {windowX * sx - size.x / 2, size.y / 2 - windowY * sy};
    }
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

namespace {
InputEvent KeyEvent(InputEvent::Type type, Key key) {
    InputEvent ev;
    ev.type = type;
    ev.key = key;
    return ev;
}

AudioClipRef SilentClip(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path.substr(path.find_last_of('/') + 1);
    return clip;
}

/// A WAV file as 16-bit samples in the machine's byte order, at its own rate and channels.
AudioClipRef LoadWav(const std::string& path) {
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &data, &length)) {
        Log::Error("SdlPlatform", "cannot read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = path.substr(path.find_last_of('/') + 1);
    clip->sampleRate = wavFormat.freq;
    clip->channels = wavFormat.channels;
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                      wavFormat.channels, wavFormat.freq);
    std::vector<Uint8> bytes(size_t(length) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = bytes.data();
    cvt.len = int(length);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    size_t converted = size_t(cvt.needed ? cvt.len_cvt : int(length));
    clip->samples.resize(converted / 2);
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * 2);
    return clip;
}

/// Any other file SDL_mixer decodes (Ogg Vorbis), in the open device's format (16-bit, as
/// SdlAudio opens it); with no device open there is nothing to decode for.
AudioClipRef LoadMixerClip(const std::string& path) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_Chunk* chunk = Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_S16SYS
                           ? Mix_LoadWAV(path.c_str())
                           : nullptr;
    if (!chunk) {
        Log::Error("SdlPlatform", "cannot read the sound " + path + ": " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = path.substr(path.find_last_of('/') + 1);
    clip->sampleRate = frequency;
    clip->channels = channels;
    clip->samples.resize(chunk->alen / 2);
    std::memcpy(clip->samples.data(), chunk->abuf, clip->samples.size() * 2);
    Mix_FreeChunk(chunk);
    return clip;
}

AudioClipRef LoadClip(const std::string& path) {
    return path.ends_with(".wav") ? LoadWav(path) : LoadMixerClip(path);
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlConfig& config, std::string& error) {
    if (config.headless) {
        // Offscreen, with the plain software framebuffer: without the second hint SDL
        // routes frames through a CPU OpenGL, five times slower.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    Impl& d = *p->impl_;
    d.headless = config.headless;
    Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (config.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    d.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (!d.window) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(d.window, 270, 480);
    if (!config.headless)
        SDL_StartTextInput();  // typed letters arrive as text, in the keyboard's layout
    d.renderer = SdlRenderer::Create(d.window, config.headless, error);
    if (!d.renderer) return nullptr;
    std::string bold = FontLocator::Find(FontWeight::Bold, config.boldFont);
    std::string heavy = FontLocator::Find(FontWeight::Heavy, config.heavyFont);
    if (bold.empty())
        Log::Error("SdlPlatform", "no font found: install fonts-lato (texts will not show)");
    d.fonts = std::make_unique<SdlFonts>(bold, heavy);
    if (config.headless) {
        d.audio = std::make_unique<NullAudio>();
        Log::Info("SdlPlatform", "headless: no sound");
    } else {
        auto audio = std::make_unique<SdlAudio>();
        if (audio->ok()) d.audio = std::move(audio);
        else d.audio = std::make_unique<NullAudio>();
    }
    // Without sound output no sound file is read: a clip keeps only its name (what plays
    // it is still told which sound it was) and holds no samples.
    if (d.audio->available()) AudioClips::SetLoader(LoadClip);
    else AudioClips::SetLoader(SilentClip);
    // A lower resolution is drawn and scaled up to the window, which keeps its size (and
    // its state: full screen is the player's choice on a desktop, not the game's).
    SdlRenderer* renderer = d.renderer.get();
    Device::facts().setResolution = [renderer](int w, int h, bool) {
        Vec2 window = renderer->OutputSize();
        if (window.x > 0 && window.y > 0)
            renderer->SetDrawFraction({float(w) / window.x, float(h) / window.y});
    };
    IMG_Init(IMG_INIT_PNG);
    SpriteCache::SetImageLoader(
        [](const std::string& path, int& w, int& h, std::vector<uint32_t>& rgba) {
            SDL_Surface* s = IMG_Load(path.c_str());
            if (!s) return false;
            bool ok = SurfaceToRGBA(s, w, h, rgba);
            SDL_FreeSurface(s);
            return ok;
        });
    return p;
}

SdlPlatform::~SdlPlatform() {
    SpriteCache::SetImageLoader({});
    AudioClips::SetLoader({});
    Device::facts().setResolution = nullptr;
    impl_->audio.reset();
    impl_->fonts.reset();
    impl_->renderer.reset();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    IMG_Quit();
    SDL_Quit();
}

bool SdlPlatform::PumpEvents(Scene& scene) {
    if (Device::facts().screenNeverSleeps != impl_->screenSaverOff) {
        impl_->screenSaverOff = Device::facts().screenNeverSleeps;
        if (impl_->screenSaverOff) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: keepRunning = false; break;
            case SDL_APP_LOWMEMORY: Application::RequestLowMemoryWarning(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_X1)  // the mouse's back button is the back key
                    scene.PushInput(KeyEvent(InputEvent::Type::KeyDown, Key::Back));
                if (e.button.button != SDL_BUTTON_LEFT) break;
                impl_->mouseDown = true;
                scene.PushInput({InputEvent::Type::PointerDown, 0,
                                 impl_->ToWorld(float(e.button.x), float(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                // A mouse is one finger: it only moves while pressed.
                if (impl_->mouseDown)
                    scene.PushInput({InputEvent::Type::PointerMove, 0,
                                     impl_->ToWorld(float(e.motion.x), float(e.motion.y))});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_X1)
                    scene.PushInput(KeyEvent(InputEvent::Type::KeyUp, Key::Back));
                if (e.button.button != SDL_BUTTON_LEFT || !impl_->mouseDown) break;
                impl_->mouseDown = false;
                scene.PushInput({InputEvent::Type::PointerUp, 0,
                                 impl_->ToWorld(float(e.button.x), float(e.button.y))});
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                float dy = float(e.wheel.y), dx = float(e.wheel.x);
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
                InputEvent ev;
                ev.type = InputEvent::Type::Scroll;
                ev.pointerId = -1;  // not a finger
                ev.position = impl_->ToWorld(float(mx), float(my));
                ev.scrollDelta = {dx, dy};
                scene.PushInput(ev);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww, wh;
                SDL_GetWindowSize(impl_->window, &ww, &wh);
                Vec2 p = impl_->ToWorld(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                            : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                     : InputEvent::Type::PointerMove;
                int id = 1 + int(e.tfinger.fingerId & 0xFFFF);
                // Without multitouch only the first finger down plays; the others are ignored.
                if (!Device::facts().multiTouchEnabled) {
                    if (type == InputEvent::Type::PointerDown && impl_->soleFinger == 0)
                        impl_->soleFinger = id;
                    if (id != impl_->soleFinger) break;
                    if (type == InputEvent::Type::PointerUp) impl_->soleFinger = 0;
                }
                scene.PushInput({type, id, p});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {  // the window's own business, not the game's
                    if (e.type == SDL_KEYDOWN && !impl_->headless) ToggleFullscreen();
                    break;
                }
                SDL_Keycode sym = e.key.keysym.sym;
                bool ctrl =
                    (e.key.keysym.mod & KMOD_CTRL) != 0;  // the letter as the layout places it
                Key k = sym == SDLK_ESCAPE || sym == SDLK_AC_BACK ? Key::Back
                        : sym == SDLK_RETURN                      ? Key::Enter
                        : sym == SDLK_SPACE                       ? Key::Space
                        : sym == SDLK_F12                         ? Key::F12
                        : sym == SDLK_BACKSPACE                   ? Key::Backspace
                        : ctrl && sym == SDLK_h                   ? Key::CtrlH
                        : ctrl && sym == SDLK_p                   ? Key::CtrlP
                        : ctrl && sym == SDLK_m                   ? Key::CtrlM
                                                                  : Key::None;
                if (k == Key::None) break;
                scene.PushInput(KeyEvent(
                    e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                    k));
                break;
            }
            case SDL_TEXTINPUT: {  // letters as the keyboard's layout types them (ı, İ, ş on a
                                   // Turkish one)
                InputEvent ev;
                ev.type = InputEvent::Type::Text;
                ev.SetText(e.text.text);
                scene.PushInput(ev);
                break;
            }
            default: break;
        }
    }
    impl_->TellSizes();
    return keepRunning;
}

void SdlPlatform::Present(Scene& scene) {
    impl_->renderer->Draw(scene);
    impl_->renderer->Present();
}

// Draws the scene afresh without showing it, because the contents of the back buffer cannot be
// relied on after a present.
bool SdlPlatform::SaveScreenshot(Scene& scene, const std::string& path) {
    impl_->renderer->Draw(scene);
    return impl_->renderer->WritePng(path);
}

Vec2 SdlPlatform::ScreenSize() const { return impl_->renderer->DrawSize(); }
Vec2 SdlPlatform::WindowSize() const { return impl_->renderer->OutputSize(); }
double SdlPlatform::Now() const {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}
void SdlPlatform::Sleep(double seconds) {
    if (seconds > 0.001) SDL_Delay(Uint32(seconds * 1000));
}
FontRasterizer* SdlPlatform::Fonts() { return impl_->fonts.get(); }
AudioDevice* SdlPlatform::Audio() { return impl_->audio.get(); }
bool SdlPlatform::SetClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlPlatform::GetWindowPlace(int& x, int& y, int& width, int& height, bool& fullscreen) const {
    if (impl_->headless) return false;
    fullscreen = impl_->FillsScreen();
    SDL_GetWindowPosition(impl_->window, &x, &y);
    SDL_GetWindowSize(impl_->window, &width, &height);
    if (fullscreen && impl_->windowedWidth > 0) {  // the place to come back to is the one kept
        x = impl_->windowedX;
        y = impl_->windowedY;
        width = impl_->windowedWidth;
        height = impl_->windowedHeight;
    }
    return true;
}

// Size and place are set before going full screen, so that ToggleFullscreen records this size as
// the one to come back to.
void SdlPlatform::SetWindowPlace(int x, int y, int width, int height, bool fullscreen) {
    if (impl_->headless) return;
    SDL_SetWindowSize(impl_->window, width, height);
    SDL_SetWindowPosition(impl_->window, x, y);
    if (fullscreen) ToggleFullscreen();
}

std::vector<SdlPlatform::DisplayArea> SdlPlatform::UsableDisplays() const {
    std::vector<DisplayArea> displays;
    if (impl_->headless) return displays;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

void SdlPlatform::ToggleFullscreen() {
    if (impl_->FillsScreen()) impl_->LeaveFullScreen();
    else impl_->FillScreen();
}

void SdlPlatform::Impl::FillScreen() {
    SDL_GetWindowPosition(window, &windowedX, &windowedY);
    SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    if (WindowManagerFullScreen::Honoured(window)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Asked with nobody to answer, SDL would take the window for the display's size while it
    // keeps its own, and draw for a screen it does not have. Without a window manager the
    // window is placed and sized as asked, so it is given the display's bounds itself.
    SDL_Rect display{};
    int index = SDL_GetWindowDisplayIndex(window);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) {
        Log::Error("SdlPlatform", std::string("no display to fill: ") + SDL_GetError());
        return;
    }
    Log::Info("SdlPlatform", "no window manager answers full screen: sized to the display");
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
    filledByHand = true;
}

void SdlPlatform::Impl::LeaveFullScreen() {
    if (!filledByHand) {
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    filledByHand = false;
    SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    SDL_SetWindowPosition(window, windowedX, windowedY);
}

}  // namespace hh
