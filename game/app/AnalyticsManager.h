#pragma once
// Analytics. Until its back ends exist it logs the events it is given.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"

namespace hh {

class AnalyticsManager : public Component {
public:
    static inline InstanceHandle<AnalyticsManager> Instance;
    AnalyticsManager() { Instance.Register(this); }
    ~AnalyticsManager() override { Instance.Forget(this); }
    void LogEvent(const std::string& eventName);
    std::vector<std::string> logged;  // what was logged this run (tests)
};

}  // namespace hh
