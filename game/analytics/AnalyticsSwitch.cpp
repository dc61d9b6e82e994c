/*
 * Flips the player's stored analytics choice and redraws the switch from what is stored, so
 * without a manager Toggle leaves the picture as it was.
 */
#include "game/analytics/AnalyticsSwitch.h"

#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/localization/LanguageSetterText.h"

namespace hh {

void AnalyticsSwitch::Toggle() {
    if (AnalyticsManager* a = analyticsManager.get())
        a->SetPlayerAllows(!AnalyticsManager::PlayerAllows());
    Show();
}

void AnalyticsSwitch::Show() {
    // Index into both sprite lists: 0 is off, 1 is on.
    size_t on = AnalyticsManager::PlayerAllows() ? 1 : 0;
    if (Image* i = icon.get()) i->sprite = iconSprites[on];
    if (Image* m = mark.get()) m->sprite = markSprites[on];
    if (LanguageSetterText* c = caption.get()) c->SetKey(on ? "u_analytics_on" : "u_analytics_off");
}

}  // namespace hh
