#include "scene/HowToPlayPanel.h"

#include <string>

#include "engine/ui/Layout.h"
#include "game/app/Maintainer.h"
#include "game/tutorial/HowToPlayTrigger.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float cardWidth = 600, rowWidth = 536, rowHeight = 150;

/// The small picture of a card: touching tiles, a word's boxes, or the hint and pass.
void Picture(GameObject* row, int kind) {
    GameObject* pic = Node(row, "Picture", {130, 130}, {78, 0}, {0, 0.5f});
    if (kind == 0) {
        Tile(pic, "A", "H", 62, {-24, 20}, 1);
        Tile(pic, "B", "E", 62, {24, -8}, 1);
        Tile(pic, "C", "X", 62, {-24, -36}, 0);
        return;
    }
    if (kind == 1) {
        for (int k = 0; k < 3; ++k) {
            auto* cell = Node(pic, "Cell" + std::to_string(k), {38, 38}, {float(k - 1) * 43, 0})->AddComponent<Image>();
            cell->sprite = Sprite::RoundedRect(look::cellRadius)
                               .Painted(k == 0 ? look::cellFilled : Color{1, 1, 1, 0.7f}, Color::Hex(0xE5C07B), 3);
            cell->raycastTarget = false;
        }
        return;
    }
    const std::pair<Icon, Color> icons[] = {{GameIcons::Hint, look::hints}, {GameIcons::Pass, look::passes}};
    for (int k = 0; k < 2; ++k) {
        auto* disc = Node(pic, "Disc" + std::to_string(k), {58, 58}, {float(k) * 60 - 30, 0})->AddComponent<Image>();
        disc->sprite = Sprite::Circle();
        disc->color = look::card;
        disc->shadow = true;
        disc->raycastTarget = false;
        auto* glyph = Node(disc->gameObject(), "Icon", {34, 34})->AddComponent<Image>();
        glyph->sprite = Sprite::MakeIcon(icons[k].first);
        glyph->color = icons[k].second;
        glyph->raycastTarget = false;
    }
}

void Row(GameObject* card, int index) {
    GameObject* row = Node(card, "Step" + std::to_string(index + 1), {rowWidth, rowHeight});
    auto* face = row->AddComponent<Image>();
    face->sprite = Sprite::RoundedRect(look::buttonRadius);
    face->color = Color::Hex(0xFFF3D6);
    face->raycastTarget = false;
    Picture(row, index);
    Text* line = KeyLabel(row, "Text", "how_to_play_" + std::to_string(index + 1), look::bodySize - 2, look::textDark,
                          {rowWidth - 176, rowHeight - 24}, {-12, 0}, TextAnchor::MiddleLeft);
    line->minSize = 20;
    line->gameObject()->transform().setAnchors({1, 0.5f}, {1, 0.5f});
    line->gameObject()->transform().setPivot({1, 0.5f});
}

}  // namespace

GameObject* HowToPlayPanel::Build(GameObject* screen) {
    Popup p = MakePopup(screen, "HowToPlay", "tutorial_how_to_play", 760);
    GameObject* card = p.card;
    auto* layout = card->AddComponent<VerticalLayoutGroup>();
    layout->padding = {32, 32, 120, 40};
    layout->spacing = look::gap;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = card->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (GameObject* fixed : {card->FindBuilt("Face"), card->FindBuilt("Title"), card->FindBuilt("Close")}) fixed->AddComponent<LayoutElement>()->ignoreLayout = true;
    for (int i = 0; i < 3; ++i) Row(card, i);
    Button* replay = PrimaryButton(card, "Replay", "tutorial_replay", {}, rowWidth);
    auto* trigger = p.root->AddComponent<HowToPlayTrigger>();
    trigger->rectTransform = card;
    trigger->csf = fitter;
    Ref<GameObject> panel = p.root;
    auto close = [panel] {
        if (GameObject* g = panel.get()) g->SetActive(false);
    };
    p.close->onClick.AddListener(close);
    replay->onClick.AddListener(close);
    GameContext::Bind(replay, [](Maintainer& m) {
        if (TutorialManager* t = m.tutorialManager.get()) t->OpenGameTutorial();
    });
    return p.root;
}

}  // namespace hh
