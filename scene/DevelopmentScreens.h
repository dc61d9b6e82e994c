#pragma once
// Screens the game shows only when asked from the command line, for looking at them:
// a notification of each kind and every shared popup, opened as the game opens them.
#include <string>

namespace hh {

class DevelopmentScreens {
public:
    /// A notification of `kind` (error, warning, info) as the game raises one.
    static void Notification(const std::string& kind);
    /// The shared popup `name` (no_left_<need>, gain, section_<n>, language, rate, loading,
    /// leaderboard).
    static void Popup(const std::string& name);
};

}  // namespace hh
