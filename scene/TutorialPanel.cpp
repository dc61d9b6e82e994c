#include "scene/TutorialPanel.h"

#include <string>

#include "game/tutorial/TutorialManager.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

void TutorialPanel::Build(GameContext& game, TutorialManager* tutorial) {
    GameObject* screen = game.AddScreen("Tutorial");
    Text* title = KeyLabel(screen, "Title", "tut_game_0", look::titleSize - 8, look::textDark, {656, 90}, {0, -110},
                           TextAnchor::MiddleCenter, FontWeight::Heavy);
    title->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    // The three things to know, each with a small picture.
    const char* steps[] = {"tut_game_1", "tut_game_2", "tut_game_5"};
    for (int i = 0; i < 3; ++i) {
        Image* card = Card(screen, "Step" + std::to_string(i + 1), {656, 220}, {0, -200 - float(i) * 244}, {0.5f, 1});
        card->transform().setPivot({0.5f, 1});
        GameObject* c = card->gameObject();
        GameObject* pic = Node(c, "Picture", {150, 150}, {100, 0}, {0, 0.5f});
        if (i == 0) {
            Tile(pic, "A", "H", 70, {-30, 20}, 1);
            Tile(pic, "B", "E", 70, {24, -12}, 1);
            Tile(pic, "C", "X", 70, {-30, -44}, 0);
        } else {
            for (int k = 0; k < 3; ++k) {
                auto* cell = Node(pic, "Cell" + std::to_string(k), {44, 44}, {float(k - 1) * 50, 0})->AddComponent<Image>();
                cell->sprite = Sprite::RoundedRect(look::cellRadius).Painted(
                    Color{1, 1, 1, 0.7f}, k == 0 || i == 2 ? look::tileSelected : Color::Hex(0xE5C07B), 3);
                cell->raycastTarget = false;
            }
            if (i == 2) {
                auto* bulb = Node(pic, "Hint", {48, 48}, {0, 50})->AddComponent<Image>();
                bulb->sprite = Sprite::MakeIcon(GameIcons::Hint);
                bulb->color = look::hints;
            }
        }
        Text* line = KeyLabel(c, "Text", steps[i], look::bodySize, look::textDark, {400, 180}, {-236, 0},
                              TextAnchor::MiddleLeft);
        line->gameObject()->transform().setAnchors({1, 0.5f}, {1, 0.5f});
    }
    Ref<TutorialManager> ref = tutorial;
    auto close = [ref] {
        if (TutorialManager* t = ref.get()) t->CloseTutorial();
    };
    PrimaryButton(screen, "Continue", "continue", {0, 190}, 440, {0.5f, 0})->onClick.AddListener(close);
    SecondaryButton(screen, "Skip", "tutorial_skip", {0, 70}, 280, {0.5f, 0})->onClick.AddListener(close);
    tutorial->careerContinueButton = game.Route("Tutorial");
    // Leaving goes back to the menu behind the transition.
    GameObject* back = screen->AddChild("Leave");
    back->SetActive(false);
    Button* leave = back->AddComponent<Button>();
    game.ChangeScreen(leave, "MainMenu");
    tutorial->careerBackButton = leave;
}

}  // namespace hh
