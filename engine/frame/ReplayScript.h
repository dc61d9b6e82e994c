#pragma once
// A replay: pointer, key and wait events played at frames, one command a line.
//
//   # a comment; blank lines are skipped
//   wait 30                  let 30 frames pass
//   down 360 900             finger down at (x, y) in reference pixels of the
//   move 380 900             720-wide portrait canvas, from its top left corner
//   up 380 900               finger up
//   tap 360 900              down, then up on the next frame
//   tap-on Game/Screens/MainMenu/Play
//                            a tap on the centre of the object at that scene path
//                            (names joined by "/", from the scene's root), as it
//                            lies when the finger comes down; the run stops with
//                            an error when nothing is shown there
//   drag 100 900 600 900 20  down, 20 moves one a frame, up
//   key back                 a key press: back (Escape), enter, space
//   screenshot shot.png      write a PNG of the frame the lines before it left,
//                            before any input of the lines after it
//   quit                     end the run
//
// Every command but wait takes one frame per event it sends. A UTF-8 byte-order mark
// before the first line is skipped. Waits, drag steps and the events of the whole
// script have limits (below); a line past them is refused like any malformed line.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace hh {

class Scene;

struct ReplayCommand {
    enum class Kind { Wait, Pointer, Key, Screenshot, Quit } kind = Kind::Wait;
    int frames = 0;      // Wait
    InputEvent event;    // Pointer (position in reference pixels, top-left origin), Key
    std::string target;  // Pointer aimed at an object: its scene path (the position is unused)
    std::string path;    // Screenshot
    int line = 0;
};

class ReplayScript {
public:
    static constexpr int maxWaitFrames = 216000;  // an hour at 60 frames a second
    static constexpr int maxDragSteps = 3600;     // a minute of moves
    static constexpr size_t maxEvents = 100000;   // what the whole script sends

    /// Parses a script; on a malformed line returns nullopt and sets error to
    /// "line N: what is wrong".
    static std::optional<ReplayScript> Parse(const std::string& text, std::string& error);
    static std::optional<ReplayScript> Load(const std::string& path, std::string& error);

    /// Converts a reference-pixel point (top-left origin) to world pixels for a screen size.
    static Vec2 ToWorld(Vec2 reference, Vec2 screen);

    /// What to do this frame: pushes the frame's input into the scene, and says
    /// whether to take a screenshot (path; of the frame drawn last, before this frame's
    /// input is handled) or quit. Call once per frame.
    struct FrameActions {
        std::vector<std::string> screenshots;
        bool quit = false;
        std::string error;  // "line N: ..." when the replay cannot go on (the run stops)
    };
    FrameActions Advance(Scene& scene);
    bool finished() const { return next_ >= commands_.size() && waitLeft_ == 0; }
    const std::vector<ReplayCommand>& commands() const { return commands_; }

private:
    /// Where a pointer event lands: its target's centre, or its point; false when its target is not
    /// shown.
    bool Aim(const ReplayCommand& c, const Scene& scene, Vec2& world);

    std::vector<ReplayCommand> commands_;
    Vec2 lastAim_;  // where the last aimed finger came down: its up lands there too
    size_t next_ = 0;
    int waitLeft_ = 0;
};

}  // namespace hh
