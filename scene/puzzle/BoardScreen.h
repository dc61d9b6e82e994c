#pragma once
// The board screen of development: one level of the content at a time, with its
// question, word rows, entered word and hives, and buttons to step through the
// levels. Reached with --board.
#include <string>

#include "game/content/ContentRecords.h"

namespace hh {

class Scene;

class BoardScreen {
public:
    /// Builds the screen on the content, showing the level with this index first.
    static void Build(Scene& scene, ContentBook content, int levelIndex);
    /// A finished screen that says the content could not be read, and why.
    static void BuildError(Scene& scene, const std::string& message);
};

}  // namespace hh
