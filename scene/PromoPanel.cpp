#include "scene/PromoPanel.h"

#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/services/CrossPromotePlayer.h"
#include "game/services/CrossPromotion.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr Vec2 cardSize{544, 384};
constexpr Vec2 videoSize{512, 288};  // 16:9, as the promotion clips are made
constexpr float videoY = -32;        // 16 from the card's sides and bottom, the title row above
constexpr Vec2 pillSize{156, 52};
constexpr float titleRowY =
    (cardSize.y / 2 + videoY + videoSize.y / 2) / 2;  // between the card's top and the video

/// The dark screen the video plays on, and the player.
VideoPlayer* BuildScreen(GameObject* card) {
    GameObject* screen = Node(card, "Screen", videoSize, {0, videoY});
    auto* frame = screen->AddComponent<Image>();
    frame->color = look::textDark;
    frame->raycastTarget = false;
    GameObject* video = Node(screen, "Video", videoSize);
    auto* image = video->AddComponent<RawImage>();
    image->raycastTarget = false;
    auto* player = video->AddComponent<VideoPlayer>();
    player->targetImage = image;
    return player;
}

/// The amber pill at the right of the title row, over none of the clip (its titles and bars).
void BuildInvitation(GameObject* card) {
    const Vec2 size = pillSize;
    Vec2 at{videoSize.x / 2 - size.x / 2, titleRowY};
    GameObject* pill = Node(card, "Open", size, at);
    auto* face = pill->AddComponent<Image>();
    face->sprite = Sprite::RoundedRect(size.y / 2);
    face->color = look::primary;
    face->shadow = true;
    face->raycastTarget = false;
    KeyLabel(pill, "Label", "promo_open", look::smallSize, look::onPrimary,
             {size.x - 24, size.y - 8})
        ->raycastTarget = false;
}

}  // namespace

void PromoPanel::Build(GameContext& game) {
    GameObject* menu = game.screens->Find("MainMenu");
    // Where the honeycomb is, clear of the logo above and the section's name below.
    Image* cardImage = Card(menu, "Promotion", cardSize, {0, 66});
    GameObject* card = cardImage->gameObject();
    const float titleWidth = videoSize.x - pillSize.x - look::gap;
    KeyLabel(card, "Title", "promo_title", look::smallSize, look::textSecondary, {titleWidth, 36},
             {(titleWidth - videoSize.x) / 2, titleRowY}, TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    VideoPlayer* player = BuildScreen(card);
    BuildInvitation(card);
    card->AddComponent<CrossPromotePlayer>()->videoPlayer = player;

    auto* manager = game.root->AddComponent<CrossPromotion>();
    manager->videoPlayer = player;
    manager->openingPanels.emplace_back(card);
    manager->closingPanels.emplace_back(menu->Find("Honeycomb"));
    auto* tap = card->AddComponent<Button>();
    tap->targetGraphic = cardImage;
    tap->pressedColor = look::pressedOnCard;
    Pop(tap, look::pressShrinkWide);  // a card-wide button gives less
    Ref<CrossPromotion> promote = manager;
    tap->onClick.AddListener([promote] {
        if (CrossPromotion* m = promote.get()) m->OpenCrossPromote();
    });
    card->SetActive(false);
}

}  // namespace hh
