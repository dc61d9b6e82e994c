#pragma once
// Where the game's own files live (content, languages, pictures, sounds): set once
// at start, read by whoever loads a resource by its path.
#include <string>
#include "engine/core/Session.h"

namespace hh {

class Resources {
public:
    static void SetRoot(std::string root) { place().root_ = std::move(root); }
    static const std::string& Root() { return place().root_; }
    /// A file under the root ("audio/click.wav").
    static std::string Path(const std::string& relative) { return place().root_ + "/" + relative; }

private:
    /// What a session holds of this class.
    struct Place {
        std::string root_ = "data";
    };
    static Place& place() { return Session::Part<Place>(); }
};

}  // namespace hh
