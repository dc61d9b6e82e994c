#pragma once
// The player's settings for the eyes, kept in the profile and laid over every screen at
// once, built or not (Eyesight): the text size (100, 125 or 150 %), the high-contrast
// look and reduced motion. Its rows on the settings screen say the state in their
// caption; the two switches also show it by a check or a cross.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/device/Eyesight.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageSetterText.h"

namespace hh {

class EyesightSettings : public Component {
public:
    static constexpr InstanceHandle<EyesightSettings> Instance{};
    EyesightSettings() { Instance.Register(this); }
    ~EyesightSettings() override { Instance.Forget(this); }

    static constexpr std::array<int, 3> textSizes{100, 125, 150};
    const ColorTheme* highContrastTheme = nullptr;  // the look the switch lays over the screens

    // The rows that show the state (any may be unset).
    Ref<LanguageSetterText> textSizeCaption, contrastCaption, motionCaption;
    Ref<Image> contrastMark, motionMark;
    std::array<Sprite, 2> markSprites;  // off, on

    void Awake() override;
    /// The screens go back to the look as built when the settings leave with the game.
    void OnDestroy() override;
    /// The next text size, after the largest the first.
    void NextTextSize();
    void SwitchHighContrast();
    void SwitchReducedMotion();
    /// The profile's settings on every screen and on the rows.
    void Apply();
    /// The text size in the profile as one of textSizes (the nearest one below).
    static int TextSize();
};

}  // namespace hh
