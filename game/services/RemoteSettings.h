#pragma once
// The remote settings as one JSON object, as an answer of the remote-settings URL
// or the file remote.json of the player's data folder (the last good answer, kept
// for the next start): {"rcInterstitialCareerLevelRaw": ..., "rcCrossPromote": ...}.
// A value is a text, as a remote-settings service delivers it, or the JSON object
// that text would hold; other members are left for other builds. A name given twice
// anywhere in the answer makes it malformed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hh {

struct RemoteSettings {
    static constexpr std::size_t maxBytes = 64 * 1024;  // a longer answer or file is refused
    static constexpr const char* fileName = "remote.json";

    std::optional<std::string> interstitialSchedule;  // rcInterstitialCareerLevelRaw
    std::optional<std::string> crossPromote;          // rcCrossPromote

    /// The values of `text`; false with the reason when it is not such an object.
    static bool Parse(std::string_view text, RemoteSettings& out, std::string& error);
    /// The text of the file; false with the reason when it cannot be read or is too long
    /// (a missing file is not an error: the text is empty).
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);
    /// Writes the file whole (a temporary file renamed over it); false with the reason.
    static bool KeepFile(const std::string& path, std::string_view text, std::string& error);
};

}  // namespace hh
