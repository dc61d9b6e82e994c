/*
 * Fills one gain tile for a reward kind and an amount. Awake picks a random background, and Set
 * looks the kind up once in Profile::gainCategories and uses that position in both the picture and
 * the colour list, so those lists must follow the category order.
 */
#include "game/economy/ItemGain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/localization/LanguageSetterText.h"
#include "game/localization/NumberFormat.h"
#include "game/state/Profile.h"

namespace hh {

void ItemGain::Awake() {
    Image* bg = bgImage.get();
    if (bg && !bgImages.empty())
        bg->sprite = bgImages[size_t(Random::Range(0, int(bgImages.size())))];
}

void ItemGain::Set(const std::string& type, int quantity) {
    if (Text* t = quantityText.get(); t && quantity != 0) {
        t->gameObject()->SetActive(true);
        t->setText(NumberFormat::Grouped(quantity));
    }
    const auto& kinds = Profile::gainCategories;
    // An unknown type gives kinds.size(); an index past the end of a list leaves that picture or
    // colour as it was.
    size_t index = size_t(std::find(kinds.begin(), kinds.end(), type) - kinds.begin());
    if (Image* a = awardImage.get(); a && index < awardImages.size())
        a->sprite = awardImages[index];
    if (Image* d = awardBackdrop.get(); d && index < awardColors.size())
        d->color = awardColors[index];
    // One of a kind reads in the singular ("1 Hint"), every other amount in the plural.
    if (LanguageSetterText* caption = bottomText.get())
        caption->SetKey(quantity == 1 ? "one_" + type : type);
}

}  // namespace hh
