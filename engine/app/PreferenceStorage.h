#pragma once
// Persistent text names to text values (the player's profile lives here). Writes
// are durable when they return.
#include <optional>
#include <string>

namespace hh {

class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    /// Stores a value under a name, replacing any earlier one; false when it failed.
    virtual bool Set(const std::string& name, const std::string& value) = 0;
    /// The value under a name, or nothing when it was never written.
    virtual std::optional<std::string> Get(const std::string& name) = 0;
};

}  // namespace hh
