#pragma once
// Analytics. Until its back ends exist it logs the events it is given.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hh {

class AnalyticsManager : public Component {
public:
    static inline AnalyticsManager* Instance = nullptr;
    AnalyticsManager() { Instance = this; }
    ~AnalyticsManager() override {
        if (Instance == this) Instance = nullptr;
    }
    void LogEvent(const std::string& eventName);
    std::vector<std::string> logged;  // what was logged this run (tests)
};

}  // namespace hh
