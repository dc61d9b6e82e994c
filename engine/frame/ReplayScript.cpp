/*
 * Turns the text of a replay into a flat list of commands, then plays it into a scene. Parse
 * checks the whole text before anything runs and spreads taps, drags, keys and typed text into
 * single events. Advance, called once a frame, takes commands from next_ until one of them uses up
 * the frame. Points stay in reference pixels, and targets stay scene paths, until the frame that
 * plays them, when Aim turns them into world positions for the screen and layout of that moment.
 */
#include "engine/frame/ReplayScript.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace hh {

namespace {
bool ReadPoint(std::istringstream& in, Vec2& p) {
    float x, y;
    if (!(in >> x >> y)) return false;
    p = {x, y};
    return true;
}
ReplayCommand PointerCommand(InputEvent::Type t, Vec2 p, int line) {
    ReplayCommand c;
    c.kind = ReplayCommand::Kind::Pointer;
    c.event.type = t;
    c.event.position = p;
    c.line = line;
    return c;
}
/// The text cut into letters (code points), without depending on the game's helpers.
std::vector<std::string> Utf8Letters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
            ++len;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}
// Uses up a word as it looks, so it has to be the last check on a line.
bool AtEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}
}  // namespace

std::optional<ReplayScript> ReplayScript::Parse(const std::string& text, std::string& error) {
    ReplayScript script;
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The mark is looked for at position 0 alone; left in, it would become part of the first
    // command's name.
    std::istringstream lines(text.rfind(byteOrderMark, 0) == 0 ? text.substr(byteOrderMark.size())
                                                               : text);
    std::string raw;
    int lineNo = 0;
    // Reads lineNo by reference, so the message names the line being parsed; the nullopt it
    // returns becomes Parse's result.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // A # cuts the line wherever it stands, so scene paths and typed text cannot contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::string cmd;
        if (!(in >> cmd)) continue;
        auto& out = script.commands_;
        if (cmd == "wait") {
            int n;
            // A number too large for int fails the read. "wait 3.5" is refused as well: 3 is read
            // and ".5" is left over for AtEnd.
            if (!(in >> n) || n < 0 || n > maxWaitFrames || !AtEnd(in))
                return fail("wait needs one frame count, 0 to " + std::to_string(maxWaitFrames));
            ReplayCommand c;
            c.frames = n;
            c.line = lineNo;
            out.push_back(c);
        } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
            Vec2 p;
            if (!ReadPoint(in, p) || !AtEnd(in)) return fail(cmd + " needs x and y");
            if (cmd == "down" || cmd == "tap")
                out.push_back(PointerCommand(InputEvent::Type::PointerDown, p, lineNo));
            if (cmd == "move")
                out.push_back(PointerCommand(InputEvent::Type::PointerMove, p, lineNo));
            if (cmd == "up" || cmd == "tap")
                out.push_back(PointerCommand(InputEvent::Type::PointerUp, p, lineNo));
        } else if (cmd == "tap-on") {
            std::string path;
            // Takes the rest of the line rather than one word, because object names may hold
            // spaces; blanks at the end are trimmed.
            std::getline(in >> std::ws, path);
            while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back())))
                path.pop_back();
            if (path.empty()) return fail("tap-on needs the scene path of what to tap");
            // Both events carry the path and an empty position. The down looks the object up
            // during play, and the up reuses the place it found.
            for (auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
                out.push_back(PointerCommand(type, {}, lineNo));
                out.back().target = path;
            }
        } else if (cmd == "drag") {
            Vec2 a, b;
            int n;
            if (!ReadPoint(in, a) || !ReadPoint(in, b) || !(in >> n) || n < 1 || n > maxDragSteps ||
                !AtEnd(in))
                return fail("drag needs x1 y1 x2 y2 and a step count of 1 to " +
                            std::to_string(maxDragSteps));
            out.push_back(PointerCommand(InputEvent::Type::PointerDown, a, lineNo));
            // Starts at 1 because the down already stands at a. From 100 to 600 in 20 steps the
            // moves are 25 apart, the first at 125 and the last at 600, where the up follows. The
            // whole drag is n + 2 events.
            for (int i = 1; i <= n; ++i)
                out.push_back(PointerCommand(InputEvent::Type::PointerMove,
                                             a + (b - a) * (float(i) / float(n)), lineNo));
            out.push_back(PointerCommand(InputEvent::Type::PointerUp, b, lineNo));
        } else if (cmd == "key") {
            std::string name;
            if (!(in >> name) || !AtEnd(in)) return fail("key needs one key name");
            Key k = name == "back"        ? Key::Back
                    : name == "enter"     ? Key::Enter
                    : name == "space"     ? Key::Space
                    : name == "backspace" ? Key::Backspace
                    : name == "ctrl+h"    ? Key::CtrlH
                    : name == "ctrl+p"    ? Key::CtrlP
                    : name == "ctrl+m"    ? Key::CtrlM
                                          : Key::None;
            if (k == Key::None)
                return fail("unknown key \"" + name +
                            "\" (back, enter, space, backspace, ctrl+h, ctrl+p, ctrl+m)");
            // Two commands, so the key is held for one frame: Advance sends the up on the frame
            // after the down.
            for (auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
                ReplayCommand c;
                c.kind = ReplayCommand::Kind::Key;
                c.event.type = type;
                c.event.key = k;
                c.line = lineNo;
                out.push_back(c);
            }
        } else if (cmd == "type") {
            // One letter a frame, as a keyboard types them; the rest of the line is the text.
            std::string typed;
            std::getline(in >> std::ws, typed);
            if (typed.empty()) return fail("type needs the text to type");
            for (const std::string& letter : Utf8Letters(typed)) {
                ReplayCommand c;
                c.kind = ReplayCommand::Kind::Key;
                c.event.type = InputEvent::Type::Text;
                c.event.SetText(letter);
                c.line = lineNo;
                out.push_back(c);
            }
        } else if (cmd == "screenshot") {
            ReplayCommand c;
            c.kind = ReplayCommand::Kind::Screenshot;
            if (!(in >> c.path) || !AtEnd(in)) return fail("screenshot needs one file name");
            c.line = lineNo;
            out.push_back(c);
        } else if (cmd == "quit") {
            if (!AtEnd(in)) return fail("quit takes nothing after it");
            ReplayCommand c;
            c.kind = ReplayCommand::Kind::Quit;
            c.line = lineNo;
            out.push_back(c);
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
        // Checked once the line's commands are in the list. Each entry counts, waits and
        // screenshots included, and exactly maxEvents still passes.
        if (out.size() > maxEvents)
            return fail("the replay sends more than " + std::to_string(maxEvents) + " events");
    }
    return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    auto s = Parse(ss.str(), error);
    if (!s) error = path + ": " + error;
    return s;
}

// Moves the origin from the top left to the screen's centre and turns y upward. In the 720-wide
// canvas, (360, 0) gives x 0 and y at half the screen's height, the middle of the top edge.
Vec2 ReplayScript::ToWorld(Vec2 ref, Vec2 screen) {
    float s = Canvas::ScaleFor(screen);
    return {(ref.x - Canvas::referenceResolution.x / 2) * s, screen.y / 2 - ref.y * s};
}

bool ReplayScript::Aim(const ReplayCommand& c, const Scene& scene, Vec2& world) {
    if (c.target.empty()) {
        world = ToWorld(c.event.position, scene.screenSize());
        return true;
    }
    // The up skips the lookup, so a tap completes where it began even if the down hid or moved its
    // target.
    if (c.event.type != InputEvent::Type::PointerDown) {
        world = lastAim_;
        return true;
    }
    GameObject* g = scene.Find(c.target);
    if (!g || !g->activeInHierarchy()) return false;
    Vec2 corners[4];
    g->transform().GetWorldCorners(corners);
    // Opposite corners, so their midpoint is the centre for a rotated rectangle too.
    world = lastAim_ = (corners[0] + corners[2]) * 0.5f;
    return true;
}

ReplayScript::FrameActions ReplayScript::Advance(Scene& scene) {
    FrameActions actions;
    if (waitLeft_ > 0) {
        --waitLeft_;
        return actions;
    }
    // Zero-frame commands (screenshots, quit, empty waits) run together with the next event.
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, so whichever return is taken, the next call
        // starts at the following command.
        const ReplayCommand& c = commands_[next_++];
        switch (c.kind) {
            case ReplayCommand::Kind::Wait:
                if (c.frames > 0) {
                    // The frame that reads the wait is its first: "wait 30" leaves 29 for the
                    // calls to come, and "wait 1" leaves none. "wait 0" falls through to the next
                    // command in the same frame.
                    waitLeft_ = c.frames - 1;
                    return actions;
                }
                break;
            case ReplayCommand::Kind::Screenshot: actions.screenshots.push_back(c.path); break;
            // Returns at once, so commands after quit are not played in this frame; screenshots
            // already gathered go out with it.
            case ReplayCommand::Kind::Quit: actions.quit = true; return actions;
            case ReplayCommand::Kind::Key: scene.PushInput(c.event); return actions;
            case ReplayCommand::Kind::Pointer: {
                // Works on a copy, so the command keeps its reference-pixel position while the
                // scene gets world pixels.
                InputEvent e = c.event;
                if (!Aim(c, scene, e.position)) {
                    actions.error =
                        "line " + std::to_string(c.line) + ": nothing is shown at " + c.target;
                    // Skips the rest of the script: finished() becomes true and further calls send
                    // nothing.
                    next_ = commands_.size();
                    return actions;
                }
                scene.PushInput(e);
                return actions;
            }
        }
    }
    return actions;
}

}  // namespace hh
