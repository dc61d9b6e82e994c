/*
 * Fills the two price labels on the first enable and skips later ones.
 */
#include "game/economy/PriceLabels.h"

#include "engine/core/GameObject.h"
#include "game/localization/NumberFormat.h"
#include "game/state/ContentGetter.h"

namespace hh {

void PriceLabels::OnEnable() {
    if (shown_) return;
    // Set before the lookup, so an enable that finds no ContentGetter counts as well.
    shown_ = true;
    const ContentGetter* prices = gameObject()->GetComponent<ContentGetter>();
    if (!prices) return;
    if (Text* t = passText.get()) t->setText(NumberFormat::Grouped(prices->passPrice));
    if (Text* t = hintText.get()) t->setText(NumberFormat::Grouped(prices->hintPrice));
}

}  // namespace hh
