/*
 * Applies the player's text size, contrast and motion settings, with the profile as their only
 * store. Each switch writes the profile first and then calls Apply, which reads everything back
 * and sets the global Eyesight and ReducedMotion state together with the rows.
 */
#include "game/app/EyesightSettings.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/device/ReducedMotion.h"
#include "game/state/Profile.h"

namespace hh {

namespace {

void ShowSwitch(bool on, Image* mark, const std::array<Sprite, 2>& sprites,
                LanguageSetterText* caption, const char* key) {
    if (mark) mark->sprite = sprites[on ? 1 : 0];
    if (caption) caption->SetKey(key);
}

}  // namespace

// Relies on textSizes being in ascending order: the last size not above the stored one wins. A
// stored 130 gives 125, while a stored 0 keeps the starting value of 100.
int EyesightSettings::TextSize() {
    int stored = Profile::text_size(), size = textSizes.front();
    for (int s : textSizes)
        if (s <= stored) size = s;
    return size;
}

void EyesightSettings::Awake() { Apply(); }

// Eyesight and ReducedMotion are global and would keep the player's settings after this component
// is gone.
void EyesightSettings::OnDestroy() {
    Eyesight::Reset();
    ReducedMotion::Set(false);
}

void EyesightSettings::NextTextSize() {
    int now = TextSize(), next = textSizes.front();
    // Stops one short of the end so that i + 1 stays in range. At 150 nothing matches and next
    // keeps the first size, 100, which closes the cycle.
    for (size_t i = 0; i + 1 < textSizes.size(); ++i)
        if (textSizes[i] == now) next = textSizes[i + 1];
    Profile::setText_size(next);
    Apply();
}

void EyesightSettings::SwitchHighContrast() {
    Profile::setHigh_contrast(Profile::high_contrast() ? 0 : 1);
    Apply();
}

void EyesightSettings::SwitchReducedMotion() {
    Profile::setReduced_motion(Profile::reduced_motion() ? 0 : 1);
    Apply();
}

void EyesightSettings::Apply() {
    int size = TextSize();
    bool contrast = Profile::high_contrast() != 0, reduced = Profile::reduced_motion() != 0;
    // The size is a percentage and the scale a factor: 125 becomes 1.25.
    Eyesight::SetTextScale(float(size) / 100.0f);
    Eyesight::SetTheme(contrast ? highContrastTheme : nullptr);
    ReducedMotion::Set(reduced);
    // Texts lay themselves out again at the new size, and boxes that follow them grow.
    if (Scene* s = scene()) s->MarkLayoutDirty();
    // Builds keys such as "eyes_text_125", so a size added to textSizes needs its own entry in the
    // language texts.
    if (LanguageSetterText* caption = textSizeCaption.get())
        caption->SetKey("eyes_text_" + std::to_string(size));
    ShowSwitch(contrast, contrastMark.get(), markSprites, contrastCaption.get(),
               contrast ? "eyes_contrast_on" : "eyes_contrast_off");
    ShowSwitch(reduced, motionMark.get(), markSprites, motionCaption.get(),
               reduced ? "eyes_motion_on" : "eyes_motion_off");
}

}  // namespace hh
