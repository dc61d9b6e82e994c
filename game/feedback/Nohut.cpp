/*
 * Runs a notification as a timed sequence: Notification fills the panel and slides it in,
 * NotificationAnimUp slides it out after the first clip's length, and NotificiationFinished
 * follows after the second's. The two later steps are scheduled by the names registered in the
 * constructor. notifIsGoingUp lets the slide-out start once per notification, whether the timer or
 * a drag asks first.
 */
#include "game/feedback/Nohut.h"

#include "engine/core/GameObject.h"
#include "game/app/AdsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/state/Global.h"

namespace hh {

Nohut::Nohut() {
    Instance.Register(this);
    RegisterMethod("NotificationAnimUp", [this] { NotificationAnimUp(); });
    RegisterMethod("NotificiationFinished", [this] { NotificiationFinished(); });
}

Nohut::~Nohut() {
    Instance.Forget(this);
}

void Nohut::Awake() {
    Instance.Register(this);
    // A tall screen keeps its own clips for the rest of the run.
    if (Global::isOverYPhone()) {
        animDown = animDownOverY;
        animUp = animUpOverY;
    }
}

void Nohut::Notification(NotificationType type, std::string title, std::string message,
                         NotificationImageType imageType) {
    Notification(NotifObject{type, std::move(title), std::move(message), imageType});
}

void Nohut::Notification(const NotifObject& n) {
    // Drops every pending step of the previous notification, its slide-out as well as its finish,
    // so neither can cut the new one short or bring the banner back over it.
    CancelInvoke();
    notifIsGoingUp = false;
    // Without a clip the wait is 0, so the sequence still runs to its end.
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
    if (Image* image = notifyImage.get())
        image->sprite = notifyImages[n.imageType == NotificationImageType::User ? 1 : 0];
    if (Text* t = notifTitle.get()) t->setText(n.title);
    if (Text* t = notifMessage.get()) t->setText(n.message);
    if (Animation* anim = notifAnim.get()) anim->Play(animDown);
    AdsManager* ads = adsManager.get();
    if (MenuActive() && ads && ads->isBannerShowing) ads->BannerVisibility(false);
}

void Nohut::NotificationAnimUp() {
    if (notifIsGoingUp) return;
    // Stays true after the panel is gone, until the next Notification clears it, so a late drag
    // cannot start a second slide-out.
    notifIsGoingUp = true;
    if (Animation* anim = notifAnim.get()) anim->Play(animUp);
    Invoke("NotificiationFinished", animUp ? animUp->length : 0.0f);
}

void Nohut::NotificationDragged() {
    if (notifIsGoingUp) return;
    // The early slide-out replaces the scheduled one, which would otherwise still come due.
    CancelInvoke("NotificationAnimUp");
    NotificationAnimUp();
}

void Nohut::NotificiationFinished() {
    AdsManager* ads = adsManager.get();
    if (MenuActive() && ads && !ads->isBannerShowing) ads->BannerVisibility(true);
}

bool Nohut::MenuActive() const {
    GameObject* menu = menuObject.get();
    return menu && menu->activeInHierarchy();
}

void Nohut::SetColors(Color first, Color second) {
    if (UIGradient* g = gradient.get()) {
        g->top = first;
        g->bottom = second;
    }
}

void NotificationDrag::OnBeginDrag(PointerEventData&) {
    if (Nohut* n = nohut.get()) n->NotificationDragged();
}

}  // namespace hh
