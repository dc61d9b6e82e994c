#include "scene/MapPanel.h"

#include <string>

#include "game/career/CareerSectionList.h"
#include "game/state/Global.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

void MapPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Map", "map_title");
    auto* list = screen->AddComponent<CareerSectionList>();
    list->finishedColor = look::successText;
    list->currentColor = look::accentText;
    list->lockedColor = look::textMuted;
    list->finishedBadge = look::success;
    list->currentBadge = look::primary;
    list->lockedBadge = look::tileWaiting;
    constexpr float rowHeight = 112, top = 148;
    int first = 1;
    for (int s = 0; s < 8; ++s) {
        // The most difficult section at the top: the player climbs the map.
        float y = -top - float(7 - s) * rowHeight;
        Image* card = Card(screen, "Section" + std::to_string(s + 1), {656, rowHeight - 16}, {0, y}, {0.5f, 1});
        card->transform().setPivot({0.5f, 1});
        GameObject* c = card->gameObject();
        GameObject* badge = Tile(c, "Badge", std::to_string(s + 1), 84, {64, 0}, 0);
        badge->transform().setAnchors({0, 0.5f}, {0, 0.5f});
        Text* name = KeyLabel(c, "Name", "career_level_" + std::to_string(s), look::bodySize, look::textDark,
                              {330, 44}, {290, 18}, TextAnchor::MiddleLeft, FontWeight::Heavy);
        name->gameObject()->transform().setAnchors({0, 0.5f}, {0, 0.5f});
        int last = Global::careerPathEdges[size_t(s)];
        Text* range = Label(c, "Levels", std::to_string(first) + " – " + std::to_string(last), look::smallSize,
                            look::textSecondary, {330, 34}, {290, -24}, TextAnchor::MiddleLeft);
        range->gameObject()->transform().setAnchors({0, 0.5f}, {0, 0.5f});
        Text* state = Label(c, "State", "", look::smallSize, look::textSecondary, {180, 40}, {-110, 0},
                            TextAnchor::MiddleRight, FontWeight::Heavy);
        state->gameObject()->transform().setAnchors({1, 0.5f}, {1, 0.5f});
        list->rows.push_back({card, badge->FindBuilt("Face")->GetComponent<Image>(), state});
        first = last + 1;
    }
    game.ChangeScreen(PrimaryButton(screen, "Continue", "continue", {0, 72}, 440, {0.5f, 0}), "Level");
}

}  // namespace hh
