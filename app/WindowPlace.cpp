/*
 * Turns a window's place into one line of text and back, and fits a place to the displays at hand.
 * Parse accepts a text as a whole or not at all, so a caller never gets a half-read place. Within
 * first chooses a display, using Overlap and then Gap, and only afterwards shrinks and moves a
 * copy of the place.
 */
#include "app/WindowPlace.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "app/LaunchOptions.h"

namespace hh {

std::string WindowPlace::Serialize() const {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
           std::to_string(height) + "," + (fullscreen ? "1" : "0");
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
        // A trailing comma is refused here; without this check "120,80,540,960,0," would end the
        // loop with five good numbers and pass.
        if (at == end) return std::nullopt;
    }
    if (numbers.size() != 5 || (numbers[4] != 0 && numbers[4] != 1)) return std::nullopt;
    WindowPlace p{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] == 1};
    if (!LaunchOptions::WindowSideAllowed(p.width) || !LaunchOptions::WindowSideAllowed(p.height))
        return std::nullopt;
    return p;
}

namespace {
/// How much of the window's rectangle lies on `d` (in square pixels; 0 when nothing does).
int64_t Overlap(const WindowPlace& w, const WindowPlace::Area& d) {
    // The sums are made in 64 bits, because a stored x or y may lie near the limits of int.
    int64_t across =
        std::min(int64_t(w.x) + w.width, int64_t(d.x) + d.width) - std::max<int64_t>(w.x, d.x);
    int64_t down =
        std::min(int64_t(w.y) + w.height, int64_t(d.y) + d.height) - std::max<int64_t>(w.y, d.y);
    // Each side is held to zero before multiplying, since two negative sides would give a positive
    // area for a display the window misses on both axes.
    return std::max<int64_t>(0, across) * std::max<int64_t>(0, down);
}

/// How far the window's rectangle lies from `d` (the square of the gap between the two).
int64_t Gap(const WindowPlace& w, const WindowPlace::Area& d) {
    int64_t across = std::max({int64_t(0), int64_t(d.x) - (int64_t(w.x) + w.width),
                               int64_t(w.x) - (int64_t(d.x) + d.width)});
    int64_t down = std::max({int64_t(0), int64_t(d.y) - (int64_t(w.y) + w.height),
                             int64_t(w.y) - (int64_t(d.y) + d.height)});
    return across * across + down * down;
}
}  // namespace

WindowPlace WindowPlace::Within(const std::vector<Area>& displays) const {
    const Area* best = nullptr;
    for (const Area& d : displays) {
        if (d.width <= 0 || d.height <= 0) continue;
        // Gap decides only while neither display is touched. Both comparisons are strict, so on a
        // tie the earlier display stays chosen.
        if (!best || Overlap(*this, d) > Overlap(*this, *best) ||
            (Overlap(*this, *best) == 0 && Overlap(*this, d) == 0 &&
             Gap(*this, d) < Gap(*this, *best)))
            best = &d;
    }
    if (!best) return *this;
    WindowPlace p = *this;
    p.width = std::min(width, best->width);
    p.height = std::min(height, best->height);
    // Width and height are reduced first, which keeps the upper bound from falling below the lower
    // one, as std::clamp requires. With a display at 0, 1920 wide, a window 540 wide at x 1800
    // moves to 1380.
    p.x = std::clamp(x, best->x, best->x + best->width - p.width);
    p.y = std::clamp(y, best->y, best->y + best->height - p.height);
    return p;
}

}  // namespace hh
