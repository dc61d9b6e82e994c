#pragma once
// The settings screen's analytics switch: its icon, mark and caption show whether the
// player lets analytics run, and a press turns it the other way (kept in the profile).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace hh {

class AnalyticsManager;
class Image;
class LanguageSetterText;

class AnalyticsSwitch : public Component {
public:
    Ref<AnalyticsManager> analyticsManager;
    Ref<Image> icon, mark;
    Ref<LanguageSetterText> caption;
    std::array<Sprite, 2> iconSprites, markSprites;  // off, on

    void OnEnable() override { Show(); }
    void Toggle();
    void Show();
};

}  // namespace hh
