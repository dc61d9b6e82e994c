#include "game/feedback/SaveFailureNotice.h"

#include "engine/app/PreferenceStorage.h"
#include "game/app/Language.h"
#include "game/feedback/Nohut.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

void SaveFailureNotice::Update() {
    if (SecuredPrefs::writeFault() == StorageFault::None) {
        told_ = false;
        return;
    }
    if (told_ || !Nohut::Instance) return;
    told_ = true;
    Nohut::Instance->Notification(Nohut::NotificationType::Error, Language::Get("error"),
                                  Language::Get("progress_not_saved"),
                                  Nohut::NotificationImageType::Error);
}

}  // namespace hh
