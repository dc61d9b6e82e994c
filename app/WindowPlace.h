#pragma once
// Where the game's window was and how big, and whether it filled the screen, kept in
// the profile between runs as "x,y,width,height,fullscreen" (for example
// "120,80,540,960,0").
#include <optional>
#include <string>

namespace hh {

struct WindowPlace {
    int x = 0, y = 0, width = 540, height = 960;
    bool fullscreen = false;

    bool operator==(const WindowPlace&) const = default;
    std::string Serialize() const;
    /// The place written by Serialize, with sizes within the window limits; nothing otherwise.
    static std::optional<WindowPlace> Parse(const std::string& text);

    static constexpr const char* profileKey = "window_place";
};

}  // namespace hh
