#pragma once
// The rivals every local leaderboard starts with, read from data/content/rivals.json:
// each has an id, a score and its name in every language of the game, so the board
// speaks the player's language. The local game services seed the ids and the scores;
// the leaderboard screen shows each one's name in the language in effect.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Session.h"

namespace hh {

struct LocalRival {
    std::string id;  // lower-case letters, digits and "_"
    int64_t score = 0;
    std::map<std::string, std::string> names;  // by language code, one for each of the game's
};

class LocalRivals {
public:
    static constexpr size_t maxRivals = 50;
    static constexpr size_t maxNameBytes = 48;

    /// Reads the file; nothing, with the reason, when it is missing or does not hold rivals.
    static std::optional<std::vector<LocalRival>> Load(const std::string& path, std::string& error);
    static std::optional<std::vector<LocalRival>> Parse(std::string_view json, std::string& error);
    /// The name of the configured_().configured rival `id` in `language`; empty when there is no
    /// such rival.
    static std::string NameOf(const std::string& id, const std::string& language);

public:
    /// What a session holds of this class.
    struct Configured {
        /// The rivals in use, set by the launch from the content.
        std::vector<LocalRival> configured;
    };
    static Configured& configured_() { return Session::Part<Configured>(); }
};

}  // namespace hh
