#pragma once
// The notification card: a gradient panel above the clipped top edge of its lane that
// slides down into view with a picture, a title and a message line, and slides back up.
namespace hh {

class AdsManager;
class GameObject;
class Notifications;
class SoundManager;

/// Above every popup canvas (the top order sorts at 10).
inline constexpr int notificationSortingOrder = 100;

class NotificationPanel {
public:
    /// Adds the panel as the last (topmost) child of `root`; `menu` is the main menu.
    static Notifications* Build(GameObject* root, SoundManager* sound, AdsManager* ads,
                                GameObject* menu);
};

}  // namespace hh
