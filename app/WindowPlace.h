#pragma once
// Where the game's window was and how big, and whether it filled the screen, kept in
// the profile between runs as "x,y,width,height,fullscreen" (for example
// "120,80,540,960,0").
#include <optional>
#include <string>
#include <vector>

namespace hh {

struct WindowPlace {
    int x = 0, y = 0, width = 540, height = 960;
    bool fullscreen = false;

    /// A display's usable bounds on the desktop (without its panels and bars).
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    bool operator==(const WindowPlace&) const = default;
    /// The place held to the usable bounds of one display: the one the window overlaps most,
    /// else the nearest; a side longer than that display's is reduced to it, and the window
    /// moved until it lies wholly on it. Unchanged when no display is known.
    WindowPlace Within(const std::vector<Area>& displays) const;
    std::string Serialize() const;
    /// The place written by Serialize, with sizes within the window limits; nothing otherwise.
    static std::optional<WindowPlace> Parse(const std::string& text);

    static constexpr const char* profileKey = "window_place";
};

}  // namespace hh
