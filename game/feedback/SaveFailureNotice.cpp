/*
 * Polls the storage's write fault each frame and raises one error notification per run of
 * failures, with told_ as the memory between frames.
 */
#include "game/feedback/SaveFailureNotice.h"

#include "engine/app/PreferenceStorage.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

void SaveFailureNotice::Update() {
    if (SecuredPrefs::writeFault() == StorageFault::None) {
        told_ = false;
        return;
    }
    // told_ is set only once an instance exists, so an early failure waits for it.
    if (told_ || !Notifications::Instance) return;
    told_ = true;
    Notifications::Instance->Notification(
        Notifications::NotificationType::Error, Language::Get("error"),
        Language::Get("progress_not_saved"), Notifications::NotificationImageType::Error);
}

}  // namespace hh
