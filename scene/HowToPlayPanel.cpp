#include "scene/HowToPlayPanel.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/AppController.h"
#include "game/tutorial/HowToPlayTrigger.h"
#include "game/tutorial/TutorialGuide.h"
#include "game/ui/GameIcons.h"
#include "game/ui/LayoutPaddingSetter.h"
#include "game/ui/PageSlider.h"
#include "game/ui/PageSliderScroll.h"
#include "game/ui/ReferenceCentering.h"
#include "game/ui/SharedFontSize.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr int kSteps = 3, kPages = kSteps + 1;  // the steps, then the keys
constexpr float kInner = 536;                   // the card's width inside its margins
constexpr float kPageWidth = 456, kPageHeight = 340, kPageGap = 24;
constexpr float kPictureHeight = 180;     // the upper part of a step's page
constexpr float kDot = 44, kDotGap = 16;  // a page dot's touch area and the gap between two
constexpr float kDotsWidth = kPages * kDot + (kPages - 1) * kDotGap;
constexpr float kSnapSeconds = 0.25f;

/// The picture of a page, filling the upper part of it down to its text: touching tiles,
/// a word's boxes, or the hint and pass.
void Picture(GameObject* page, int kind) {
    GameObject* pic = Node(page, "Picture", {kPageWidth - 48, kPictureHeight},
                           {0, kPageHeight / 2 - 16 - kPictureHeight / 2});
    if (kind == 0) {
        Tile(pic, "A", "H", 78, {-30, 24}, 1);
        Tile(pic, "B", "E", 78, {30, -10}, 1);
        Tile(pic, "C", "X", 78, {-30, -44}, 0);
        return;
    }
    if (kind == 1) {
        for (int k = 0; k < 3; ++k) {
            auto* cell = Node(pic, "Cell" + std::to_string(k), {112, 112}, {float(k - 1) * 124, 0})
                             ->AddComponent<Image>();
            cell->sprite = Sprite::RoundedRect(look::cellRadius)
                               .Painted(k == 0 ? look::cellFilled : Color{1, 1, 1, 0.7f},
                                        Color::Hex(0xE5C07B), 3);
            cell->raycastTarget = false;
        }
        return;
    }
    const std::pair<Icon, Color> icons[] = {{GameIcons::Hint, look::hints},
                                            {GameIcons::Pass, look::passes}};
    for (int k = 0; k < 2; ++k) {
        auto* disc = Node(pic, "Disc" + std::to_string(k), {124, 124}, {float(k) * 148 - 74, 0})
                         ->AddComponent<Image>();
        disc->sprite = Sprite::Circle();
        disc->color = look::card;
        disc->shadow = true;
        disc->raycastTarget = false;
        auto* glyph = Node(disc->gameObject(), "Icon", {72, 72})->AddComponent<Image>();
        glyph->sprite = Sprite::MakeIcon(icons[k].first);
        glyph->color = icons[k].second;
        glyph->raycastTarget = false;
    }
}

/// A page: its picture over its text, on a light face that also takes the swipes.
GameObject* Page(GameObject* row, int index) {
    GameObject* page = Node(row, "Step" + std::to_string(index + 1), {kPageWidth, kPageHeight});
    auto* face = page->AddComponent<Image>();
    face->sprite = Sprite::RoundedRect(look::buttonRadius);
    face->color = Color::Hex(0xFFF3D6);
    face->raycastTarget = false;
    Picture(page, index);
    // The text takes the rest of the page under the picture.
    const float textHeight = kPageHeight - 16 - kPictureHeight - 12 - 16;
    Text* line = KeyLabel(page, "Text", "how_to_play_" + std::to_string(index + 1), look::bodySize,
                          look::textDark, {kPageWidth - 48, textHeight},
                          {0, -kPageHeight / 2 + 16 + textHeight / 2});
    line->minSize = 20;
    line->raycastTarget = false;
    return page;
}

/// One shortcut of the keys page: the key's cap (a localization key, or the key's own name
/// when it reads the same in every language) and what it does.
struct Shortcut {
    const char* capKey;
    const char* cap;
    const char* doesKey;
};

constexpr float kKeyRow = 34, kCapWidth = 150;

/// The last page: every key the game answers, a cap beside what it does.
GameObject* KeysPage(GameObject* row) {
    const Shortcut shortcuts[] = {
        {"key_letters", "", "key_letters_do"}, {"key_backspace", "", "key_backspace_do"},
        {"key_check", "", "key_check_do"},     {"", "Esc", "key_escape_do"},
        {"", "Ctrl+H", "key_hint_do"},         {"", "Ctrl+P", "key_pass_do"},
        {"", "Ctrl+M", "key_map_do"},          {"", "F11", "key_fullscreen_do"},
    };
    GameObject* page = Node(row, "Keys", {kPageWidth, kPageHeight});
    auto* face = page->AddComponent<Image>();
    face->sprite = Sprite::RoundedRect(look::buttonRadius);
    face->color = Color::Hex(0xFFF3D6);
    face->raycastTarget = false;
    Text* title =
        KeyLabel(page, "Title", "keys_title", look::bodySize, look::textDark, {kPageWidth - 48, 40},
                 {0, -32}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    title->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    title->raycastTarget = false;
    float width = kPageWidth - 40;
    // The caps share one size and so do the rows beside them, the longest setting it.
    auto* caps = page->AddComponent<SharedFontSize>();
    caps->fontSize = look::smallSize - 2;
    GameObject* rows = Node(page, "Rows", {0, 0});
    auto* does = rows->AddComponent<SharedFontSize>();
    does->fontSize = look::smallSize;
    for (int i = 0; i < int(std::size(shortcuts)); ++i) {
        const Shortcut& k = shortcuts[i];
        GameObject* line = Node(page, "Key" + std::to_string(i + 1), {width, kKeyRow - 4},
                                {0, -58 - kKeyRow * (float(i) + 0.5f)}, {0.5f, 1});
        GameObject* capBox = Node(line, "Cap", {kCapWidth, kKeyRow - 4}, {0, 0}, {0, 0.5f});
        capBox->transform().setPivot({0, 0.5f});
        auto* capFace = capBox->AddComponent<Image>();
        capFace->sprite = Sprite::RoundedRect(8).Painted(look::card, look::tileIdleEdge, 2);
        capFace->raycastTarget = false;
        Text* cap = *k.capKey ? KeyLabel(capBox, "Name", k.capKey, look::smallSize - 2,
                                         look::textDark, {kCapWidth - 12, 26})
                              : Label(capBox, "Name", k.cap, look::smallSize - 2, look::textDark,
                                      {kCapWidth - 12, 26});
        cap->weight = FontWeight::Heavy;
        cap->raycastTarget = false;
        caps->texts.emplace_back(cap);
        Text* doesText =
            KeyLabel(line, "Does", k.doesKey, look::smallSize, look::textDark,
                     {width - kCapWidth - 12, kKeyRow - 4}, {0, 0}, TextAnchor::MiddleLeft);
        doesText->gameObject()->transform().setAnchors({1, 0.5f}, {1, 0.5f});
        doesText->gameObject()->transform().setPivot({1, 0.5f});
        doesText->raycastTarget = false;
        does->texts.emplace_back(doesText);
    }
    return page;
}

/// The pages side by side in a view as wide as the card's inside, one page in front.
ScrollRect* BuildPages(GameObject* card) {
    GameObject* view = Node(card, "Pages", {kInner, kPageHeight});
    view->AddComponent<RectMask2D>();
    GameObject* row = Node(view, "Row", {0, kPageHeight}, {0, 0}, {0, 0.5f});
    row->transform().setPivot({0, 0.5f});
    auto* line = row->AddComponent<HorizontalLayoutGroup>();
    line->spacing = kPageGap;
    line->childAlignment = TextAnchor::MiddleLeft;
    row->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < kSteps; ++i) Page(row, i);
    KeysPage(row);
    // The first and last pages can sit in the middle of the view.
    row->AddComponent<LayoutPaddingSetter>()->canvas = view;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = row;
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->inertia = false;
    // Over the pages, the swipe area: a swipe turns the page through the dots.
    GameObject* swipe = view->AddChild("Swipe");
    swipe->transform().Stretch();
    swipe->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    swipe->AddComponent<PageSliderScroll>();  // the pages open on the first
    return scroll;
}

/// The dot of the page in front is amber and larger.
void ShowDots(const std::vector<Ref<Image>>& dots, int page) {
    for (int i = 0; i < int(dots.size()); ++i)
        if (Image* d = dots[size_t(i)].get()) {
            d->color = i == page ? look::primary : look::cardBorder;
            // In high contrast the page in front is an ink dot (7:1 like a text).
            d->themeColor = i == page ? std::optional<Color>(look::contrast::ink) : std::nullopt;
            float size = i == page ? 20.0f : 14.0f;
            d->transform().setSizeDelta({size, size});
        }
}

/// A row of page dots, centred under the pages; a dot brings its page to the front.
/// Returns what puts a page in front (gliding for `seconds`, or at once with 0).
std::function<void(int, float)> BuildDots(GameObject* card, ScrollRect* pages) {
    GameObject* bar = Node(card, "DotsBar", {kInner, kDot});
    GameObject* dots = Node(bar, "Dots", {kDotsWidth, kDot}, {}, {0, 0.5f});
    dots->transform().setPivot({0, 0.5f});
    auto* centre = dots->AddComponent<ReferenceCentering>();
    centre->canvas = bar;
    centre->elementWidth = int(kDotsWidth);
    auto* slider = pages->gameObject()->AddComponent<PageSlider>();
    auto looks = std::make_shared<std::vector<Ref<Image>>>();
    Ref<ScrollRect> scroll = pages;
    Ref<PageSlider> sliderRef = slider;
    std::function<void(int, float)> show = [scroll, sliderRef, looks](int page, float seconds) {
        if (PageSlider* s = sliderRef.get()) s->ChangePage(page);
        if (ScrollRect* r = scroll.get()) r->ScrollTo({float(page) / (kPages - 1), 0}, seconds);
        ShowDots(*looks, page);
    };
    for (int i = 0; i < kPages; ++i) {
        GameObject* g = Node(dots, "Page" + std::to_string(i + 1), {kDot, kDot},
                             {kDot / 2 + float(i) * (kDot + kDotGap), 0}, {0, 0.5f});
        auto* hit = g->AddComponent<Image>();
        hit->color = Color{1, 1, 1, 0};
        auto* dot = Node(g, "Dot", {14, 14})->AddComponent<Image>();
        dot->sprite = Sprite::Circle();
        dot->raycastTarget = false;
        looks->emplace_back(dot);
        auto* button = g->AddComponent<Button>();
        button->targetGraphic = hit;
        Pop(button);
        button->onClick.AddListener([show, i] { show(i, kSnapSeconds); });
        slider->changers.emplace_back(button);
    }
    ShowDots(*looks, 0);
    return show;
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
    for (GameObject* fixed :
         {card->FindBuilt("Face"), card->FindBuilt("Title"), card->FindBuilt("Close")})
        fixed->AddComponent<LayoutElement>()->ignoreLayout = true;
    ScrollRect* pages = BuildPages(card);
    std::function<void(int, float)> show = BuildDots(card, pages);
    Button* replay = PrimaryButton(card, "Replay", "tutorial_replay", {}, kInner);
    auto* trigger = p.root->AddComponent<HowToPlayTrigger>();
    trigger->rectTransform = card;
    trigger->csf = fitter;
    Ref<GameObject> panel = p.root;
    auto close = [panel, show] {
        if (GameObject* g = panel.get()) g->SetActive(false);
        show(0, 0);  // it opens on the first page next time
    };
    p.close->onClick.AddListener(close);
    replay->onClick.AddListener(close);
    GameContext::Bind(replay, [](AppController& m) {
        if (TutorialGuide* t = m.refs.tutorialManager.get()) t->OpenGameTutorial();
    });
    return p.root;
}

}  // namespace hh
