#pragma once
// One gained-item tile of the gain popup: the picture of the reward kind (its icon
// on a disc in the kind's colour), the amount and the localized name of the kind.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class LanguageSetterText;

class ItemGain : public Component {
public:
    Ref<Image> awardImage, bgImage;
    std::vector<Sprite> awardImages;  // one per gain category, in their order
    Ref<Image> awardBackdrop;         // the disc behind the picture
    std::vector<Color> awardColors;   // its colour per gain category
    std::vector<Sprite> bgImages;
    Ref<Text> quantityText;
    Ref<LanguageSetterText> bottomText;

    void Awake() override;
    void Set(const std::string& type, int quantity);
};

}  // namespace hh
