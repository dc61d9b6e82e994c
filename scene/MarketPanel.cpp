#include "scene/MarketPanel.h"

#include <string>

#include "game/app/Maintainer.h"
#include "game/app/UtilScript.h"
#include "game/ui/GameIcons.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

struct Offer {
    const char* name;
    const char* titleKey;
    Icon icon;
    Color color;
    int price;  // diamonds; 0 = a video
};

void BuildOffer(GameObject* screen, const Offer& o, int index) {
    Image* card = Card(screen, o.name, {656, 200}, {0, -160 - float(index) * 224}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    GameObject* c = card->gameObject();
    GameObject* disc = Node(c, "Icon", {120, 120}, {96, 0}, {0, 0.5f});
    auto* d = disc->AddComponent<Image>();
    d->sprite = Sprite::Circle();
    d->color = o.color;
    d->raycastTarget = false;
    auto* glyph = Node(disc, "Glyph", {72, 72})->AddComponent<Image>();
    glyph->sprite = Sprite::MakeIcon(o.icon, 0.13f);
    glyph->color = look::onDark;
    glyph->raycastTarget = false;
    Text* title = KeyLabel(c, "Title", o.titleKey, look::questionSize, look::textDark, {240, 56}, {300, 30},
                           TextAnchor::MiddleLeft, FontWeight::Heavy);
    title->gameObject()->transform().setAnchors({0, 0.5f}, {0, 0.5f});
    Text* price = o.price ? NumberLabel(c, "Price", o.price, look::bodySize, look::textDark, {240, 44}, {300, -28},
                                        TextAnchor::MiddleLeft)
                          : KeyLabel(c, "Price", "free", look::bodySize, look::successText, {240, 44}, {300, -28},
                                     TextAnchor::MiddleLeft, FontWeight::Heavy);
    price->gameObject()->transform().setAnchors({0, 0.5f}, {0, 0.5f});
    Button* action = PrimaryButton(c, "Buy", o.price ? "buy" : "watch_video", {-130, 0}, 220, {1, 0.5f});
    std::string what = o.name;
    action->onClick.AddListener(
        [what] { UtilScript::Log("Market", "Buy " + what + " (purchases come with the market)"); });
}

}  // namespace

void MarketPanel::Build(GameContext& game) {
    GameObject* screen = game.AddHeadedScreen("Market", "market_title");
    const Offer offers[] = {{"Hints", "market_hints", GameIcons::Hint, look::hints, 150},
                            {"Passes", "market_passes", GameIcons::Pass, look::passes, 250},
                            {"Diamonds", "market_diamonds", GameIcons::Diamond, look::diamonds, 0}};
    for (int i = 0; i < 3; ++i) BuildOffer(screen, offers[i], i);
    Text* note = KeyLabel(screen, "Note", "market_note", look::smallSize, look::textMuted, {600, 100}, {0, 120},
                          TextAnchor::MiddleCenter);
    note->minSize = look::smallSize;  // wraps rather than shrink: muted text keeps the size it needs
    note->gameObject()->transform().setAnchors({0.5f, 0}, {0.5f, 0});
}

}  // namespace hh
