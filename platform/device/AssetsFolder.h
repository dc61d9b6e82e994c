#pragma once
// Where the game's own data lives (content, language files, sounds), found from the
// game's binary so that a copy runs wherever it is installed or moved:
//   $HEXHUNT_ASSETS when it is set;
//   <binary's folder>/../share/hexhunt, the installed layout (cmake --install);
//   <binary's folder>/data or its parent's data, a build tree (CMake links the
//   source tree's data there, for the game and for the tests one folder down).
// The first that holds the content wins.
#include <string>

namespace hh {

class AssetsFolder {
public:
    static std::string Path();
    /// A file inside it ("content/career.json").
    static std::string File(const std::string& relative) { return Path() + "/" + relative; }
    /// The folder for a binary in `binaryFolder` and the override `assetsVariable` (null or
    /// empty: none). With no candidate holding the content it is the installed one, so the
    /// errors of the files that are missing name the place they were looked for.
    static std::string Resolve(const std::string& binaryFolder, const char* assetsVariable);
    /// The folder of the running binary (empty when the system does not say).
    static std::string BinaryFolder();
};

}  // namespace hh
