#pragma once
// What a start of the game is asked for: the command line's options, already checked.
#include <optional>
#include <string>

#include "engine/frame/ReplayScript.h"

namespace hh {

class AppServices;

struct LaunchOptions {
    // The window's sides, from the command line or the settings' phone screen.
    static constexpr int minWindowSide = 100, maxWindowSide = 8192;
    static constexpr bool WindowSideAllowed(int side) {
        return side >= minWindowSide && side <= maxWindowSide;
    }

    bool headless = false;      // no window and no sound, a fixed frame time
    int width = 0, height = 0;  // the window; 0 = the settings' phone screen, else 540 x 960
    long frames =
        -1;  // stop after this many frames; -1 = until quit (a headless run stops by itself)
    float fixedDt = 0;  // > 0: every frame lasts this long
    unsigned seed = 1;
    std::string dataDir;      // the player's data folder; empty = the XDG one
    std::string settings;     // the build settings file; empty = the shipped one
    std::string lang;         // the language at start; empty = the stored or the device's
    std::string servicesUrl;  // the online service for this run; empty = the settings' services.url
    std::string linkCode;  // this device joins the account of this link code at start (development)
    std::optional<ReplayScript> script;
    std::string screenshot;  // a PNG of the last frame
    int autoplay = -1;       // >= 0: the built-in player solves this many levels
    // Development screens.
    int board = 0;       // the board screen at this level number
    int startLevel = 0;  // the career of the language in effect starts at this level
    std::string notify;  // a notification of this kind over the first screen
    std::string popup;   // a shared popup over the main menu
    // Who opens links and holds the clipboard; null = the desktop (a browser, SDL's clipboard).
    AppServices* appServices = nullptr;
};

}  // namespace hh
