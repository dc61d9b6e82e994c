#pragma once
// Whether the desktop puts a window in full screen when SDL asks for it. On X11 only a window
// manager does, and only one that names the full-screen state among what it supports: with
// none (a bare X server), the request goes unanswered and the window must be sized to the
// display by hand. The other video drivers (Wayland, offscreen) always answer it.
#include <SDL2/SDL.h>

namespace hh {

class WindowManagerFullScreen {
public:
    static bool Honoured(SDL_Window* window);
};

}  // namespace hh
