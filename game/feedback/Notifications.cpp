/*
 * Shows one card at a time. A request, direct or through Tell, cancels the old timer, places the
 * lane, sets sound, colours, picture and texts, then plays the slide-down clip. The card leaves
 * through NotificationAnimUp, reached either by the timer or, on a drag or tap, through
 * NotificationDismissed. Both paths share notifIsGoingUp, so a card starts its slide-out once.
 */
#include "game/feedback/Notifications.h"

#include "engine/core/GameObject.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/Language.h"
#include "game/state/DeviceFacts.h"

namespace hh {

Notifications::Notifications() {
    Instance.Register(this);
    // The timer finds its method by this string, so it must match the name given to Invoke and
    // CancelInvoke below.
    RegisterMethod("NotificationAnimUp", [this] { NotificationAnimUp(); });
}

Notifications::~Notifications() { Instance.Forget(this); }

void Notifications::Awake() { Instance.Register(this); }

void Notifications::Notification(NotificationType type, std::string title, std::string message,
                                 NotificationImageType imageType) {
    Notification(NotifObject{type, std::move(title), std::move(message), imageType});
}

void Notifications::Notification(const NotifObject& n) {
    // Without this the timer of the replaced card would send the new one up too early.
    CancelInvoke();
    // A flag left true by the card before would make both slide-out methods return at once.
    notifIsGoingUp = false;
    // Placed once for each card: a screen change while it shows does not move it under the finger.
    transform().setAnchoredPosition({transform().anchoredPosition().x, -LaneTop()});
    Invoke("NotificationAnimUp", animDown ? animDown->length : 0.0f);
    SoundManager* sound = soundManager.get();
    switch (n.type) {
        case NotificationType::Error:
            if (sound) sound->SoundNotifError();
            SetColors(errorColor1, errorColor2);
            break;
        case NotificationType::Warning:
            if (sound) sound->SoundNotif();
            SetColors(warningColor1, warningColor2);
            break;
        case NotificationType::Info:
            if (sound) sound->SoundNotif();
            SetColors(infoColor1, infoColor2);
            break;
    }
    // The picture follows imageType alone, while sound and colours follow type. The enum value is
    // the array index, so the two must keep the same order.
    if (Image* image = notifyImage.get()) image->sprite = notifyImages[size_t(n.imageType)];
    if (Text* t = notifTitle.get()) t->setText(n.title);
    if (Text* t = notifMessage.get()) t->setText(n.message);
    if (Animation* anim = notifAnim.get()) anim->Play(animDown);
}

// With a notch of 40, the banner's band of 100 and a top bar of 60 this gives 200, and the lane is
// anchored at y = -200.
float Notifications::LaneTop() const {
    float top = DeviceFacts::isTallScreen() ? DeviceFacts::notchInset : 0;
    // The menu keeps the band whenever the game shows ads, also while its banner is hidden or
    // loading.
    if (MenuActive() && gameShowsAds && gameShowsAds()) top += bannerHeight;
    return top + topBarHeight;
}

Notifications::NotificationImageType Notifications::PictureOf(NotificationType type) {
    switch (type) {
        case NotificationType::Error: return NotificationImageType::Error;
        case NotificationType::Warning: return NotificationImageType::Warning;
        case NotificationType::Info: break;
    }
    return NotificationImageType::Info;
}

void Notifications::Tell(NotificationType type, const std::string& titleKey,
                         const std::string& message) {
    // With no live instance the message is dropped.
    if (Notifications* n = Instance)
        n->Notification(type, Language::Get(titleKey), message, PictureOf(type));
}

void Notifications::NotificationAnimUp() {
    if (notifIsGoingUp) return;
    notifIsGoingUp = true;
    if (Animation* anim = notifAnim.get()) anim->Play(animUp);
}

void Notifications::NotificationDismissed() {
    if (notifIsGoingUp) return;
    // The pending timer goes first, since the slide-out starts here instead.
    CancelInvoke("NotificationAnimUp");
    NotificationAnimUp();
}

bool Notifications::MenuActive() const {
    GameObject* menu = menuObject.get();
    return menu && menu->activeInHierarchy();
}

void Notifications::SetColors(Color first, Color second) {
    if (UIGradient* g = gradient.get()) {
        g->top = first;
        g->bottom = second;
    }
}

void NotificationDrag::OnBeginDrag(PointerEventData&) {
    if (Notifications* n = nohut.get()) n->NotificationDismissed();
}

void NotificationDrag::OnPointerClick(PointerEventData&) {
    if (Notifications* n = nohut.get()) n->NotificationDismissed();
}

}  // namespace hh
