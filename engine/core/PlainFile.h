#pragma once
// The files of the player's data folder, opened so that something else in a file's place
// (a FIFO, a device, a socket) is refused with a reason instead of waited on for ever:
// opened without blocking, then checked to be a regular file before a byte moves.
#include <cstddef>
#include <string>
#include <string_view>

namespace hh {

class PlainFile {
public:
    /// Appends `text` to the file (made when missing); false with the reason.
    static bool Append(const std::string& path, std::string_view text, std::string& error);
    /// Writes `text` as the whole file (made, or emptied first); false with the reason.
    static bool Write(const std::string& path, std::string_view text, std::string& error);
    /// The whole file into `text`; false with the reason when it is missing (`missing` set),
    /// is no regular file, cannot be read or holds more than `maxBytes`.
    static bool Read(const std::string& path, std::size_t maxBytes, std::string& text,
                     std::string& error, bool& missing);
    /// Whether nothing or a regular file is at `path` (without opening it); false with the
    /// reason for anything else.
    static bool RegularOrMissing(const std::string& path, std::string& error);
};

}  // namespace hh
