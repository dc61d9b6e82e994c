#pragma once
// Persistent text names to text values (the player's profile lives here). Writes
// are durable when they return. A write that fails is kept by the storage and tried
// again with the next one, and reads see it meanwhile, so a run stays consistent
// while the disk refuses it.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hh {

/// Why a storage could not be opened or written.
enum class StorageFault {
    None,
    Busy,      // another program holds it for longer than the storage waits
    DiskFull,  // no space left for it
    ReadOnly,  // the file or its folder cannot be written
    Damaged,   // the file is not what the storage wrote
    Io,        // the system failed to read or write it
};

class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    /// Stores a value under a name, replacing any earlier one; false when it failed.
    virtual bool Set(const std::string& name, const std::string& value) = 0;
    /// Stores several values together: after a crash the file holds all of them or none
    /// (a purchase takes the price and gives the goods in one write); false when it failed.
    virtual bool SetAll(const std::vector<std::pair<std::string, std::string>>& values) = 0;
    /// The value under a name, or nothing when it was never written.
    virtual std::optional<std::string> Get(const std::string& name) = 0;

    using Values = std::vector<std::pair<std::string, std::string>>;
    using Change = std::function<Values(const std::vector<std::optional<std::string>>&)>;
    /// Reads `names` and writes what `change` makes of them (called once, with the values in
    /// the order of `names`; nothing for one never written) as one transaction: no write of
    /// another program falls between the read and the write, so two copies of the game
    /// counting on the same file never lose a change. False when the write failed (kept and
    /// tried again, as Set's). This form serves a storage that no other program shares.
    virtual bool Update(const std::vector<std::string>& names, const Change& change) {
        std::vector<std::optional<std::string>> current;
        for (const std::string& name : names) current.push_back(Get(name));
        Values changed = change(current);
        return changed.empty() || SetAll(changed);
    }
    /// Why the last write failed; None after one that succeeded.
    virtual StorageFault lastFault() const { return StorageFault::None; }
};

}  // namespace hh
