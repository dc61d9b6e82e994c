#pragma once
// Where the game's own files live (content, languages, pictures, sounds): set once
// at start, read by whoever loads a resource by its path.
#include <string>

namespace hh {

class Resources {
public:
    static void SetRoot(std::string root) { root_ = std::move(root); }
    static const std::string& Root() { return root_; }
    /// A file under the root ("audio/click.wav").
    static std::string Path(const std::string& relative) { return root_ + "/" + relative; }

private:
    static inline std::string root_ = "data";
};

}  // namespace hh
