#pragma once
// What the house banner offers: the reward wheel, except while the wheel itself is in
// front (its own screen, or over a level), where it offers the map instead, so that a
// banner never advertises the screen it is shown on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageSetterText.h"

namespace hh {

class BannerPitch : public Component {
public:
    struct Pitch {
        std::string key;
        Sprite picture;
        Color color;
    };
    Pitch usual, overWheel;
    Ref<GameObject> wheelScreen;
    Ref<LanguageSetterText> line;
    Ref<Image> picture;

    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

private:
    int shown_ = -1;  // 0 the usual pitch, 1 the one over the wheel
};

}  // namespace hh
