#include "scene/LevelPanel.h"

#include "game/app/LanguageSetterText.h"
#include "game/app/Maintainer.h"
#include "game/career/CareerProgressText.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

/// A round corner button with its count in a badge.
Button* CountedButton(GameObject* screen, const char* name, Icon icon, Color color, Vec2 position, Vec2 anchor,
                      std::vector<Ref<Text>>& counts) {
    Button* b = IconButton(screen, name, icon, position, color, anchor);
    b->gameObject()->transform().setSizeDelta({112, 112});
    b->gameObject()->Find("Icon")->transform().setSizeDelta({60, 60});
    counts.emplace_back(Badge(b->gameObject(), color));
    return b;
}

}  // namespace

void LevelPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Level", "level");
    // The heading shows the level to play.
    GameObject* heading = screen->Find("HeadingBar/Heading");
    auto* number = heading->AddComponent<CareerProgressText>();
    number->text = heading->GetComponent<Text>();
    heading->GetComponent<LanguageSetterText>()->key.clear();
    Image* question = Card(screen, "QuestionCard", {656, 150}, {0, -150}, {0.5f, 1});
    question->transform().setPivot({0.5f, 1});
    Label(question->gameObject(), "Question", "", look::questionSize, look::textDark, {600, 120}, {}, TextAnchor::MiddleCenter,
          FontWeight::Heavy);
    GameObject* board = Node(screen, "Board", {720, 820}, {0, 170}, {0.5f, 0});
    board->transform().setPivot({0.5f, 0});
    Maintainer& m = *game.maintainer;
    CountedButton(screen, "Hint", Icon::Hint, look::hints, {look::margin + 56, 96}, {0, 0}, m.textHints);
    CountedButton(screen, "Pass", Icon::Pass, look::passes, {-look::margin - 56, 96}, {1, 0}, m.textPasses);
    Button* map = IconButton(screen, "MapButton", Icon::Map, {0, 96}, look::primaryPressed, {0.5f, 0});
    map->gameObject()->transform().setSizeDelta({112, 112});
    game.ChangeScreen(map, "Map");
}

}  // namespace hh
