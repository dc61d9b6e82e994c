#include "game/app/RatingRequest.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/app/AppController.h"
#include "game/app/AppPopups.h"
#include "game/app/AppSceneRefs.h"
#include "game/app/RatingSchedule.h"
#include "game/state/CareerArithmetic.h"

namespace hh {

// One thing at a time: the rating request never opens over the map, the wheel, a popup or
// an ad; then it waits for the next level start.
bool RatingRequest::Covered() const {
    if (AdsManager* ads = refs_.adsManager.get(); ads && ads->interstitialPending()) return true;
    return std::any_of(refs_.rateUsNeverOver.begin(), refs_.rateUsNeverOver.end(),
                       [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); });
}

void RatingRequest::Update() {
    if (atLevelStart_) Decide();
}

void RatingRequest::Decide() {
    if (GameObject* veil = refs_.rateUsAfter.get(); veil && veil->activeInHierarchy()) return;
    atLevelStart_ = false;
    GameObject* level = refs_.rateUsLevelScreen.get();
    if (!AppController::settings().hasStorePage || (level && !level->activeInHierarchy()) ||
        Covered() || !RatingSchedule::DueNow())
        return;
    RatingSchedule::NoteRequestShown();
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("rate_us_asked", "level", std::to_string(CareerArithmetic::Counter() + 1));
    popups_.RateUsPopup();
}

}  // namespace hh
