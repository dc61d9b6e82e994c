#pragma once
// Where the game's own data lives (content, language files, fonts): the folder
// named by HEXHUNT_ASSETS, else the data folder of the source tree it was built from.
#include <string>

namespace hh {

class AssetsFolder {
public:
    static std::string Path();
    /// A file inside it ("content/career.json").
    static std::string File(const std::string& relative) { return Path() + "/" + relative; }
};

}  // namespace hh
