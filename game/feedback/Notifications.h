#pragma once
// Short in-app notifications: a title, a message, a picture and a two-colour
// background in a panel that slides down over the current screen and back up.
// The slide-down clip's length (its hold included) is the display time; a new
// request replaces the one showing and restarts the timing; nothing is queued.
// The panel slides within a lane (this object, which clips it) whose top lies under
// what the top of the screen holds: a tall phone's notch, over the main menu the
// banner's band, and the screen's top bar, so the card comes out from under them and
// never covers the banner nor the top bar's buttons.
#include <array>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class SoundManager;

class Notifications : public Component {
public:
    enum class NotificationType { Error = 0, Info = 1, Warning = 2 };
    enum class NotificationImageType { Error = 0, User = 1, Warning = 2, Info = 3 };
    struct NotifObject {
        NotificationType type;
        std::string title, message;
        NotificationImageType imageType;
    };

    static constexpr InstanceHandle<Notifications> Instance{};
    Ref<Animation> notifAnim;
    ClipRef animDown, animUp;
    float bannerHeight = 100;  // the band the main menu keeps for its banner at the top
    float topBarHeight =
        0;  // every screen's top bar (its heading bar, the menu's counters and settings)
    Color errorColor1, errorColor2, infoColor1, infoColor2, warningColor1, warningColor2;
    Ref<UIGradient> gradient;
    Ref<Image> notifyImage;
    std::array<Sprite, 4>
        notifyImages;  // indexed by NotificationImageType: error, user, warning, info
    Ref<Text> notifTitle, notifMessage;
    bool notifIsGoingUp = false;
    Ref<GameObject> menuObject;
    Ref<SoundManager> soundManager;
    /// Whether the game shows ads (the menu keeps the banner's band then); none: it does not.
    std::function<bool()> gameShowsAds;

    Notifications();
    ~Notifications() override;
    void Awake() override;

    void Notification(NotificationType type, std::string title, std::string message,
                      NotificationImageType imageType);
    void Notification(const NotifObject& notifObject);
    /// The picture of a kind (the user picture is for the player's own account only).
    static NotificationImageType PictureOf(NotificationType type);
    /// Tells the player through the notifications that answer: titled by the text `titleKey`
    /// names, with the picture of its kind.
    static void Tell(NotificationType type, const std::string& titleKey,
                     const std::string& message);
    void NotificationAnimUp();
    /// Pushed away (a drag or a tap on the card): it slides out now.
    void NotificationDismissed();
    /// How far below the top of the screen the lane starts now.
    float LaneTop() const;

private:
    bool MenuActive() const;
    void SetColors(Color first, Color second);
};

/// Lets the player push a notification away: any drag on the card, or a tap on it,
/// starts its slide-out (only the card takes the finger, never the lane around it).
class NotificationDrag : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IPointerClickHandler {
public:
    Ref<Notifications> nohut;
    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override;
};

}  // namespace hh
