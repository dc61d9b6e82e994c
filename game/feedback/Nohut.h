#pragma once
// Short in-app notifications: a title, a message, a picture and a two-colour
// background in a panel that slides down over the current screen and back up.
// The slide-down clip's length (its hold included) is the display time; a new
// request replaces the one showing and restarts the timing; nothing is queued.
// While a notification covers the main menu the banner advert is hidden.
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class AdsManager;
class SoundManager;

class Nohut : public Component {
public:
    enum class NotificationType { Error = 0, Info = 1, Warning = 2 };
    enum class NotificationImageType { Error = 0, User = 1 };
    struct NotifObject {
        NotificationType type;
        std::string title, message;
        NotificationImageType imageType;
    };

    static inline InstanceHandle<Nohut> Instance;
    Ref<Animation> notifAnim;
    ClipRef animDown, animUp, animDownOverY, animUpOverY;
    Color errorColor1, errorColor2, infoColor1, infoColor2, warningColor1, warningColor2;
    Ref<UIGradient> gradient;
    Ref<Image> notifyImage;
    std::array<Sprite, 2> notifyImages;  // [0] the error picture, [1] the user picture
    Ref<Text> notifTitle, notifMessage;
    bool notifIsGoingUp = false;
    Ref<GameObject> menuObject;
    Ref<SoundManager> soundManager;
    Ref<AdsManager> adsManager;

    Nohut();
    ~Nohut() override;
    void Awake() override;

    void Notification(NotificationType type, std::string title, std::string message, NotificationImageType imageType);
    void Notification(const NotifObject& notifObject);
    void NotificationAnimUp();
    void NotificationDragged();
    void NotificiationFinished();

private:
    bool MenuActive() const;
    void SetColors(Color first, Color second);
};

/// Lets the player push a notification away: any drag on the panel starts its slide-out.
class NotificationDrag : public Component, public IBeginDragHandler, public IDragHandler {
public:
    Ref<Nohut> nohut;
    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData&) override {}
};

}  // namespace hh
