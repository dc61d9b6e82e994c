#pragma once
// A part of the game built as a shared module of its own (the HTTP client over
// libcurl, the video decoder over FFmpeg) so that its libraries are loaded only when
// a feature first needs them, not at every start. Found beside the game's binary:
//   <binary's folder>/<modules from binary> (installed: lib/hexhunt/modules);
//   the binary's folder or its parent (a build tree, where the tests run one down).
// A loaded module stays for the rest of the process (its threads may still run).
#include <string>
#include <vector>

namespace hh {

class SharedModule {
public:
    /// The address of `entry` in the module `fileName` ("hexhunt-http.so"), loaded now
    /// if it is not yet; null with the reason in `error` when it cannot be.
    static void* Entry(const std::string& fileName, const char* entry, std::string& error);
    /// Where a module of that name is looked for, first to last, for a binary in `binaryFolder`.
    static std::vector<std::string> Candidates(const std::string& binaryFolder,
                                               const std::string& fileName);
};

}  // namespace hh
