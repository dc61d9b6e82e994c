#include "scene/WheelPanel.h"

#include <cmath>
#include <string>

#include "game/app/Maintainer.h"
#include "game/app/UtilScript.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

void WheelPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Wheel", "wheel_title");
    GameObject* wheel = Node(screen, "Wheel", {600, 600}, {0, -190}, {0.5f, 1});
    wheel->transform().setPivot({0.5f, 1});
    auto* rim = wheel->AddComponent<Image>();
    rim->sprite = Sprite::Circle().Painted(look::primaryPressed);
    rim->shadow = true;
    rim->raycastTarget = false;
    auto* face = Node(wheel, "Face", {560, 560})->AddComponent<Image>();
    face->sprite = Sprite::Circle().Painted(look::card);
    face->raycastTarget = false;
    // Eight rewards round the rim, each a coloured disc with its icon and amount.
    struct Sector {
        Icon icon;
        Color color;
        int amount;
    };
    const Sector sectors[] = {{GameIcons::Diamond, look::diamonds, 50}, {GameIcons::Hint, look::hints, 1},
                              {GameIcons::Diamond, look::diamonds, 100}, {GameIcons::Pass, look::passes, 1},
                              {GameIcons::Diamond, look::diamonds, 25}, {GameIcons::Hint, look::hints, 2},
                              {GameIcons::Diamond, look::diamonds, 200}, {GameIcons::Wheel, look::spins, 1}};
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 3.14159265f / 4;
        GameObject* s = Node(wheel, "Sector" + std::to_string(i + 1), {104, 104}, {std::sin(a) * 196, std::cos(a) * 196});
        auto* disc = s->AddComponent<Image>();
        disc->sprite = Sprite::Circle();
        disc->color = sectors[i].color;
        disc->raycastTarget = false;
        auto* glyph = Node(s, "Glyph", {48, 48}, {0, 14})->AddComponent<Image>();
        glyph->sprite = Sprite::MakeIcon(sectors[i].icon, 0.14f);
        glyph->color = look::onDark;
        glyph->raycastTarget = false;
        NumberLabel(s, "Amount", sectors[i].amount, look::smallSize, look::onPrimary, {90, 30}, {0, -26})->raycastTarget = false;
    }
    Tile(wheel, "Hub", "", 150, {0, 0}, 1);
    GameObject* pointer = Node(screen, "Pointer", {64, 64}, {0, -170}, {0.5f, 1});
    auto* p = pointer->AddComponent<Image>();
    p->sprite = Sprite::Hexagon(0.2f).Painted(look::error, look::onDark, 4);
    p->raycastTarget = false;
    GameObject* spins = Node(screen, "Spins", {400, 48}, {0, 330}, {0.5f, 0});
    KeyLabel(spins, "Caption", "wheel_spins_left", look::bodySize, look::textSecondary, {300, 44}, {-40, 0},
             TextAnchor::MiddleRight);
    game.maintainer->textSpinRemainings.emplace_back(
        Label(spins, "Number", "0", look::headingSize, look::textDark, {80, 48}, {170, 0}, TextAnchor::MiddleLeft,
              FontWeight::Heavy));
    PrimaryButton(screen, "Spin", "spin", {0, 200}, 440, {0.5f, 0})->onClick.AddListener([] {
        UtilScript::Log("Wheel", "Spin (the wheel turns with the reward wheel)");
    });
}

}  // namespace hh
