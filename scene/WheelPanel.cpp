#include "scene/WheelPanel.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/app/AppController.h"
#include "game/economy/SpinWheel.h"
#include "game/feedback/SoundManager.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackEntry.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/WheelArtwork.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

namespace {

// Centres below the screen's top, as the market places its counter, total and buy button.
constexpr float kWheelCentreY = 520, kSpinsY = 920, kSpinY = 1040;

/// "Spins left", the spin picture and the number, as the market shows its total: the three
/// side by side at their own widths, centred together under the wheel.
void SpinsLeft(GameObject* screen, AppController& maintainer) {
    GameObject* spins = Node(screen, "Spins", {560, 64}, {0, -kSpinsY}, {0.5f, 1});
    auto* row = spins->AddComponent<HorizontalLayoutGroup>();
    row->spacing = look::gap;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childControlWidth = true;
    KeyLabel(spins, "Caption", "wheel_spins_left", look::bodySize, look::textSecondary, {300, 56})
        ->raycastTarget = false;
    KindPicture(spins, "Picture", GameIcons::Wheel, look::spins, 52);
    Text* number = Label(spins, "Number", "0", look::headingSize, look::textDark, {80, 64}, {},
                         TextAnchor::MiddleCenter, FontWeight::Heavy);
    number->raycastTarget = false;
    maintainer.refs.spinTexts.emplace_back(number);
}

}  // namespace

void WheelPanel::Build(GameContext& game) {
    GameObject* screen = game.AddScreen("Wheel");
    // Its own background hides the level below and keeps touches off it.
    Background(screen)->GetComponent<Image>()->raycastTarget = true;
    Text* diamonds = nullptr;
    Button* back = HeadingBar(screen, "wheel_title", &diamonds);
    game.BackReturns(back, "Wheel");
    game.maintainer->refs.diamondTexts.emplace_back(diamonds);
    GameObject* chip = diamonds->gameObject()->parent();
    game.ChipOpensMarket(chip, "Wheel");

    WheelArtwork::Base(screen, kWheelCentreY);
    GameObject* turning =
        Node(screen, "Wheel", {2 * WheelArtwork::radius, 2 * WheelArtwork::radius},
             {0, -kWheelCentreY}, {0.5f, 1});
    auto* wheel = turning->AddComponent<SpinWheel>();
    WheelArtwork::Build(turning);
    wheel->sectors.assign(WheelArtwork::Rewards().begin(), WheelArtwork::Rewards().end());
    WheelArtwork::Rim(screen, kWheelCentreY);
    WheelArtwork::Pointer(screen, kWheelCentreY);
    SpinsLeft(screen, *game.maintainer);
    Button* spin = PrimaryButton(screen, "Spin", "spin", {0, -kSpinY}, 440, {0.5f, 1});
    Ref<SpinWheel> ref = wheel;
    auto turn = [ref] {
        if (SpinWheel* w = ref.get()) w->Spin();
    };
    spin->onClick.AddListener(turn);
    spin->onTappedDisabled.AddListener(turn);  // dimmed at 0 spins, it still offers one

    // A quick start and a long slow end (a cubic ease-out).
    wheel->animationCurve = AnimationCurve({{0, 0, 3, 3}, {1, 1, 0, 0}});
    wheel->spinButton = spin;
    wheel->closeButton = back;
    wheel->backer = screen->GetComponent<BackEntry>();
    wheel->backBlocker = screen->AddComponent<BackBlocker>();
    wheel->backBlocker->setEnabled(false);  // only while it turns
    wheel->otherExits.emplace_back(chip->GetComponent<Button>());
    wheel->soundManager = game.sound;
    wheel->host = game.maintainer;
    SpreadOverTallScreen(screen, {{"WheelBase", "Wheel", "Rim", "Pointer"}, {"Spins", "Spin"}});
}

}  // namespace hh
