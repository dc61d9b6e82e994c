/*
 * Writes a window's place as five whole numbers with commas between them and reads it back, giving
 * nothing for malformed text.
 */
#include "app/WindowPlace.h"

#include <charconv>
#include <vector>

#include "app/LaunchOptions.h"

namespace hh {

std::string WindowPlace::Serialize() const {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," + std::to_string(height) +
           "," + (fullscreen ? "1" : "0");
}

std::optional<WindowPlace> WindowPlace::Parse(const std::string& text) {
    std::vector<int> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        int n = 0;
        auto [next, ec] = std::from_chars(at, end, n);
        if (ec != std::errc{}) return std::nullopt;
        numbers.push_back(n);
        if (next == end) break;
        if (*next != ',') return std::nullopt;
        at = next + 1;
        // Refuses a trailing comma; otherwise the loop would simply end and "1,2,3,4,0," would
        // pass.
        if (at == end) return std::nullopt;
    }
    if (numbers.size() != 5 || (numbers[4] != 0 && numbers[4] != 1)) return std::nullopt;
    WindowPlace p{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] == 1};
    // x and y are not limited, since a monitor left of or above the main one has negative
    // positions.
    if (!LaunchOptions::WindowSideAllowed(p.width) || !LaunchOptions::WindowSideAllowed(p.height)) return std::nullopt;
    return p;
}

}  // namespace hh
