#pragma once
// A preference storage in memory, for tests of what sits above the database.
#include <map>

#include "engine/app/PreferenceStorage.h"

namespace hh::test {

class MemoryStorage : public PreferenceStorage {
public:
    std::map<std::string, std::string> rows;
    bool Set(const std::string& name, const std::string& value) override {
        rows[name] = value;
        return true;
    }
    std::optional<std::string> Get(const std::string& name) override {
        auto it = rows.find(name);
        if (it == rows.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace hh::test
