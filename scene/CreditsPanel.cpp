#include "scene/CreditsPanel.h"

#include <string>

#include "game/app/Maintainer.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

void CreditsPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Credits", "credits");
    game.maintainer->creditsPanel = screen;
    Image* card = Card(screen, "Card", {656, 900}, {0, -160}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    GameObject* c = card->gameObject();
    Tile(c, "Badge", "H", 120, {0, -100}, 1)->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    // Pairs of a heading and its line, top to bottom.
    static const char* const lines[][2] = {{"credits_made_by", "credits_team"},
                                           {"credits_words", "credits_words_text"},
                                           {"credits_type", "credits_type_text"},
                                           {"credits_sound", "credits_sound_text"},
                                           {"credits_thanks", "credits_thanks_text"}};
    float y = -200;
    int i = 0;
    for (const auto& pair : lines) {
        std::string n = std::to_string(++i);
        KeyLabel(c, "Heading" + n, pair[0], look::smallSize, look::textSecondary, {580, 34}, {0, y})
            ->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
        KeyLabel(c, "Line" + n, pair[1], look::bodySize, look::textDark, {580, 80}, {0, y - 60})
            ->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
        y -= 138;
    }
}

}  // namespace hh
