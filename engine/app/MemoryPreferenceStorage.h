#pragma once
// Preferences kept in memory for one run: for tests and benchmarks of what sits
// above the database, and for a run that must not touch the player's files.
#include <map>
#include <optional>
#include <string>

#include "engine/app/PreferenceStorage.h"

namespace hh {

class MemoryPreferenceStorage : public PreferenceStorage {
public:
    std::map<std::string, std::string> rows;
    bool Set(const std::string& name, const std::string& value) override {
        rows[name] = value;
        return true;
    }
    bool SetAll(const std::vector<std::pair<std::string, std::string>>& values) override {
        for (const auto& [name, value] : values) rows[name] = value;
        return true;
    }
    std::optional<std::string> Get(const std::string& name) override {
        auto it = rows.find(name);
        if (it == rows.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace hh
