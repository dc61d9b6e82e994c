#include "platform/sdl/WindowManagerFullScreen.h"

#include <SDL2/SDL_syswm.h>

#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace hh {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

/// The values of property `name` of window `on`, of type `type` (none when it is unset, or
/// the window does not exist). Properties of format 32 come as longs.
std::vector<unsigned long> Property(Display* display, Window on, Atom name, Atom type) {
    std::vector<unsigned long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A window left named by a window manager that has ended no longer exists: the error that
    // reading it raises is expected here, not fatal as Xlib's own handler would make it.
    XSync(display, False);
    auto previous = XSetErrorHandler(IgnoreError);
    int status = XGetWindowProperty(display, on, name, 0, 4096, False, type, &actualType, &format,
                                    &count, &after, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (status == Success && data && actualType == type && format == 32) {
        auto* longs = reinterpret_cast<unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

bool X11FullScreenHonoured(Display* display) {
    Window root = DefaultRootWindow(display);
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // A running window manager keeps a window of its own that names itself here.
    std::vector<unsigned long> wm = Property(display, root, check, XA_WINDOW);
    if (wm.size() != 1 || Property(display, Window(wm[0]), check, XA_WINDOW) != wm) return false;
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    for (unsigned long atom :
         Property(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM))
        if (atom == fullScreen) return true;
    return false;
}

}  // namespace
#endif

bool WindowManagerFullScreen::Honoured(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;  // nothing to tell: as SDL does it
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return X11FullScreenHonoured(info.info.x11.display);
#endif
    return true;
}

}  // namespace hh
