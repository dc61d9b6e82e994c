#include "game/app/AdsManager.h"

#include "game/app/UtilScript.h"

namespace hh {

void AdsManager::BannerVisibility(bool visible) {
    UtilScript::Log("AdsManager", std::string("BannerVisibility(") + (visible ? "true" : "false") + ") (no ads yet)");
    isBannerShowing = visible;
}

}  // namespace hh
