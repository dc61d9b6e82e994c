#include "scene/MarketPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTrigger.h"
#include "game/app/AppController.h"
#include "game/economy/Market.h"
#include "game/economy/PriceLabels.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/ContentGetter.h"
#include "game/ui/GameIcons.h"
#include "game/ui/PageSlider.h"
#include "game/ui/PageSliderScroll.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float kTabsY = -200, kCardTop = -272, kCounterY = -824, kTotalY = -944, kBuyY = -1072;
constexpr float kTabSmall = 0.9f;  // a tab that is not chosen

/// What one tab sells: its name, picture, line of text and where its unit price is written.
struct Goods {
    const char* name;
    const char* tabKey;
    const char* textKey;
    Icon icon;
    Color color;
};

/// A tab grows to its size in amber when it is chosen, and shrinks back to the card's face.
ClipRef TabClip(bool chosen) {
    AnimationClip c;
    c.name = chosen ? "tabIncrease" : "tabDecrease";
    float from = chosen ? 0 : 1, to = chosen ? 1 : 0, seconds = 0.2f;
    auto ease = chosen ? AnimationCurve::EaseOut : AnimationCurve::EaseIn;
    c.Curve(AnimProperty::Scale,
            ease(0, kTabSmall + (1 - kTabSmall) * from, seconds, kTabSmall + (1 - kTabSmall) * to));
    auto mix = [&](float a, float b) {
        return ease(0, a + (b - a) * from, seconds, a + (b - a) * to);
    };
    c.Curve("Face", AnimProperty::ColorR, mix(look::card.r, look::primary.r));
    c.Curve("Face", AnimProperty::ColorG, mix(look::card.g, look::primary.g));
    c.Curve("Face", AnimProperty::ColorB, mix(look::card.b, look::primary.b));
    return std::make_shared<const AnimationClip>(std::move(c));
}

/// The market fades in; then its tabs count as primed and it takes input (its events).
ClipRef OpeningClip(const std::string& tab) {
    AnimationClip c;
    c.name = "marketOpen" + tab;
    c.Curve("Card", AnimProperty::Alpha, AnimationCurve::EaseOut(0, 0, 0.2f, 1));
    // The tab it opens at starts chosen, whichever tab the market was left on.
    const std::string path = "Tabs/" + tab;
    c.Curve(path, AnimProperty::Scale, AnimationCurve::Constant(1));
    c.Curve(path + "/Face", AnimProperty::ColorR, AnimationCurve::Constant(look::primary.r));
    c.Curve(path + "/Face", AnimProperty::ColorG, AnimationCurve::Constant(look::primary.g));
    c.Curve(path + "/Face", AnimProperty::ColorB, AnimationCurve::Constant(look::primary.b));
    c.length = 0.2f;
    c.Event(0.2f, "AnimationOverride");
    c.Event(0.2f, "OpenRaycast");
    return std::make_shared<const AnimationClip>(std::move(c));
}

/// A tab: an amber face with an edge, the kind's disc and its name; its animation is the tab's.
Button* BuildTab(GameObject* tabs, const Goods& g, float x) {
    GameObject* tab = Node(tabs, g.name, {312, 96}, {x, 0});
    auto* edge = tab->AddComponent<Image>();
    edge->sprite = Sprite::RoundedRect(look::buttonRadius);
    edge->color = look::primaryPressed;
    edge->shadow = true;
    GameObject* face = tab->AddChild("Face");
    face->transform().Stretch(3, 3, 3, 3);
    auto* f = face->AddComponent<Image>();
    f->sprite = Sprite::RoundedRect(look::buttonRadius - 3);
    f->color = look::primary;
    f->raycastTarget = false;
    // A white ring keeps the disc apart from the amber of a chosen tab.
    auto* ring = Node(tab, "Ring", {68, 68}, {-104, 0})->AddComponent<Image>();
    ring->sprite = Sprite::Circle();
    ring->color = look::onDark;
    ring->raycastTarget = false;
    KindPicture(tab, "Picture", g.icon, g.color, 60, {-104, 0});
    Text* label = KeyLabel(tab, "Label", g.tabKey, look::buttonSize, look::onPrimary, {196, 64},
                           {38, 0}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    label->raycastTarget = false;
    auto* button = tab->AddComponent<Button>();
    button->targetGraphic = edge;
    widgets::Pop(button, 0);  // the tab's own animation sizes it
    tab->AddComponent<Animation>()->unscaledTime = true;
    return button;
}

/// One tab's goods on the card: the big picture, how many the player has (at the top
/// right, as the menu's top bar shows it), what they do and the price of one.
GameObject* BuildGoods(GameObject* card, const Goods& g, Ref<Text>& unitPrice,
                       std::vector<Ref<Text>>& owned) {
    GameObject* goods = Node(card, std::string(g.name) + "Goods", {656, 440});
    KindPicture(goods, "Picture", g.icon, g.color, 176, {0, 100});
    owned.emplace_back(CounterChip(goods, "Owned", g.icon, g.color, {-24, -24}, 130, {1, 1}));
    KeyLabel(goods, "OwnedLabel", "market_owned", look::smallSize, look::textSecondary, {130, 32},
             {-89, -106}, TextAnchor::MiddleCenter)
        ->gameObject()
        ->transform()
        .setAnchors({1, 1}, {1, 1});
    KeyLabel(goods, "Text", g.textKey, look::bodySize, look::textDark, {560, 96}, {0, -52})
        ->raycastTarget = false;
    GameObject* row = Node(goods, "UnitPrice", {560, 48}, {0, -150});
    KeyLabel(row, "Label", "market_unit_price", look::bodySize, look::textSecondary, {300, 48},
             {-124, 0}, TextAnchor::MiddleRight)
        ->raycastTarget = false;
    KindPicture(row, "Diamond", GameIcons::Diamond, look::diamonds, 40, {64, 0});
    Text* price = Label(row, "Price", "", look::bodySize, look::textDark, {160, 48}, {170, 0},
                        TextAnchor::MiddleLeft, FontWeight::Heavy);
    price->raycastTarget = false;
    unitPrice = price;
    return goods;
}

/// A round amber control of the counter; the market steps the count while it is held.
Button* CounterControl(GameObject* parent, const char* name, Icon icon, float x, Market* market,
                       int step) {
    GameObject* g = Node(parent, name, {112, 112}, {x, 0});
    auto* disc = g->AddComponent<Image>();
    disc->sprite = Sprite::Circle();
    disc->color = look::primary;
    disc->shadow = true;
    auto* glyph = Node(g, "Icon", {52, 52})->AddComponent<Image>();
    glyph->sprite = Sprite::MakeIcon(icon, 0.14f);
    glyph->color = look::onPrimary;
    glyph->raycastTarget = false;
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = disc;
    button->pressedColor = look::pressedOnPrimary;
    Pop(button);
    // A press steps once at once, then the step repeats until the finger lifts.
    auto* hold = g->AddComponent<PointerTrigger>();
    Ref<Market> ref = market;
    Ref<Button> self = button;
    hold->onPointerDown.AddListener([ref, self, step] {
        Market* m = ref.get();
        if (!m || !self || !GroupsAllowInteraction(self->gameObject())) return;
        // A dimmed plus still answers the finger: the step it refuses shakes it.
        bool repeats = self->interactable;
        m->IncreaseOrDecrease(step);
        if (repeats) m->AmountDown(step);
    });
    hold->onPointerUp.AddListener([ref] {
        if (Market* m = ref.get()) m->AmountUp();
    });
    return button;
}

/// A step the diamonds cannot pay: the control wobbles side to side and settles, as a wrong word's
/// tiles do.
ClipRef ShakeClip() {
    AnimationClip c;
    c.name = "plusShake";
    c.Offset(
        AnimProperty::PositionX,
        AnimationCurve::Points(
            {{0, 0}, {0.05f, 10}, {0.1f, -10}, {0.15f, 7}, {0.2f, -4}, {0.25f, 2}, {0.3f, 0}}));
    return std::make_shared<const AnimationClip>(std::move(c));
}

void BuildCounter(GameObject* screen, Market* market) {
    GameObject* row = Node(screen, "Counter", {560, 120}, {0, kCounterY}, {0.5f, 1});
    market->decreaseButton = CounterControl(row, "Minus", GameIcons::Minus, -200, market, -1);
    Button* plus = CounterControl(row, "Plus", GameIcons::Plus, 200, market, 1);
    market->increaseButton = plus;
    market->plusAnim = plus->gameObject()->AddComponent<Animation>();
    market->plusAnim->unscaledTime = true;
    market->plusShake = ShakeClip();
    GameObject* badge = Node(row, "Count", {220, 112});
    auto* image = badge->AddComponent<Image>();
    image->raycastTarget = false;
    image->shadow = true;
    market->countSingle =
        Sprite::Circle().Painted(look::card, look::cardBorder, 4);  // a circle of 112 in the box
    market->countDouble = Sprite::RoundedRect(56).Painted(look::card, look::cardBorder, 4);
    image->sprite = market->countSingle;
    market->imageCount = image;
    Text* count = Label(badge, "Number", "1", look::headingSize, look::textDark, {200, 80}, {},
                        TextAnchor::MiddleCenter, FontWeight::Heavy);
    count->raycastTarget = false;
    market->textCount = count;
}

void BuildTotalAndBuy(GameObject* screen, Market* market) {
    GameObject* total = Node(screen, "Total", {560, 64}, {0, kTotalY}, {0.5f, 1});
    KeyLabel(total, "Label", "market_total", look::bodySize, look::textSecondary, {240, 56},
             {-150, 0}, TextAnchor::MiddleRight)
        ->raycastTarget = false;
    KindPicture(total, "Diamond", GameIcons::Diamond, look::diamonds, 52, {4, 0});
    Text* price = Label(total, "Price", "", look::headingSize, look::textDark, {230, 64}, {160, 0},
                        TextAnchor::MiddleLeft, FontWeight::Heavy);
    price->raycastTarget = false;
    market->price = price;
    GameObject* group = Node(screen, "BuyGroup", {440, look::buttonHeight}, {0, kBuyY}, {0.5f, 1});
    market->buyButtonCanvas = group->AddComponent<CanvasGroup>();
    Button* buy = PrimaryButton(group, "Buy", "buy", {}, 440);
    market->buyButton = buy;
    Ref<Market> ref = market;
    auto pay = [ref] {
        if (Market* m = ref.get()) m->Buy();
    };
    buy->onClick.AddListener(pay);
    buy->onTappedDisabled.AddListener(pay);  // dimmed, it tells the diamonds that are missing
}

}  // namespace

void MarketPanel::Build(GameContext& game) {
    GameObject* screen = game.AddScreen("Market");
    Text* diamonds = nullptr;
    Button* back = HeadingBar(screen, "market_title", &diamonds);
    game.BackReturns(back, "Market");
    SwipeBack(screen, back);
    if (diamonds) game.maintainer->refs.diamondTexts.emplace_back(diamonds);
    auto* market = screen->AddComponent<Market>();
    auto* getter = game.root->GetComponent<ContentGetter>();
    market->contentGetter = getter;
    auto* prices = game.root->GetComponent<PriceLabels>();
    market->canvasRaycast = screen->GetComponent<CanvasGroup>();
    auto* opening = screen->AddComponent<Animation>();
    opening->unscaledTime = true;  // played by the market as it opens, with the tab it opens at
    market->opening = opening;
    market->openingClips = {OpeningClip("Passes"), OpeningClip("Hints")};

    const Goods goods[2] = {
        {"Passes", "market_passes", "market_pass_text", GameIcons::Pass, look::passes},
        {"Hints", "market_hints", "market_hint_text", GameIcons::Hint, look::hints}};
    GameObject* tabs = Node(screen, "Tabs", {656, 96}, {0, kTabsY}, {0.5f, 1});
    Image* card = Card(screen, "Card", {656, 440}, {0, kCardTop}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    card->gameObject()->AddComponent<CanvasGroup>();
    GameObject* shown[2];
    shown[0] =
        BuildGoods(card->gameObject(), goods[0], prices->passText, game.maintainer->refs.passTexts);
    shown[1] =
        BuildGoods(card->gameObject(), goods[1], prices->hintText, game.maintainer->refs.hintTexts);
    market->animIncrease = TabClip(true);
    market->animDecrease = TabClip(false);
    // The goods are two pages: a swipe across the card presses the other tab.
    auto* pager = card->gameObject()->AddComponent<PageSlider>();
    Ref<PageSlider> pagerRef = pager;
    Ref<Market> ref = market;
    for (int i = 0; i < 2; ++i) {
        Button* tab = BuildTab(tabs, goods[i], i == 0 ? -172.0f : 172.0f);
        market->buttonAnims[size_t(i)] = tab->gameObject()->GetComponent<Animation>();
        Ref<GameObject> mine = shown[i], other = shown[1 - i];
        tab->onClick.AddListener([ref, mine, other, pagerRef, i] {
            if (GameObject* o = other.get()) o->SetActive(false);
            if (GameObject* m = mine.get()) m->SetActive(true);
            if (Market* m = ref.get()) m->Animate(i);
            if (PageSlider* p = pagerRef.get()) p->ChangePage(i);
        });
        market->tabButtons[size_t(i)] = tab;
        pager->changers.emplace_back(tab);
        auto* swipeArea = shown[i]->AddComponent<Image>();  // unseen: it only takes the swipes
        swipeArea->color = Color{1, 1, 1, 0};
        shown[i]->AddComponent<PageSliderScroll>()->pageIndex = i;
    }
    shown[1]->SetActive(false);
    BuildCounter(screen, market);
    BuildTotalAndBuy(screen, market);
    SpreadOverTallScreen(screen, {{"Tabs", "Card"}, {"Counter"}, {"Total", "BuyGroup"}});
}

}  // namespace hh
