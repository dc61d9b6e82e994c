#include "scene/CreditsPanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollAlphaScale.h"
#include "game/ui/SharedFontSize.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

namespace {

constexpr float kItemWidth = 600, kItemHeight = 172;

/// One entry of the list: a card with its heading and its line, faded as a whole.
GameObject* Entry(GameObject* content, int index, const char* headingKey, const char* lineKey,
                  SharedFontSize& headings, SharedFontSize& texts) {
    Image* card = Card(content, "Entry" + std::to_string(index), {kItemWidth, kItemHeight}, {});
    card->raycastTarget = false;
    GameObject* c = card->gameObject();
    c->AddComponent<CanvasGroup>();
    Text* heading = KeyLabel(c, "Heading", headingKey, look::smallSize, look::textSecondary,
                             {kItemWidth - 64, 34}, {0, 48});
    heading->raycastTarget = false;
    headings.texts.emplace_back(heading);
    // Two lines of the largest text size: the lines grow with their headings.
    Text* line = KeyLabel(c, "Line", lineKey, look::bodySize, look::textDark, {kItemWidth - 64, 96},
                          {0, -28});
    line->raycastTarget = false;
    texts.texts.emplace_back(line);
    return c;
}

}  // namespace

void CreditsPanel::Build(GameContext& game) {
    GameObject* screen =
        game.AddHeadedScreen("Credits", "credits", "Settings");  // opened from the settings only
    SwipeBack(screen, screen->FindBuilt("HeadingBar/Back")->GetComponent<Button>());
    ScrollRect* scroll = ColumnUnderHeading(screen, look::gapLarge);
    GameObject* view = scroll->gameObject();
    GameObject* content = scroll->content.get();
    // The items shrink and fade away from the middle of the view.
    auto* focus = view->AddComponent<ScrollAlphaScale>();
    focus->center = Node(view, "Centre", {0, 0});
    GameObject* badge = Node(content, "Badge", {kItemWidth, kItemHeight});
    badge->AddComponent<CanvasGroup>();
    Tile(badge, "Tile", "H", 120, {}, 1);
    focus->contents.emplace_back(badge);
    // Pairs of a heading and its line, top to bottom.
    static const char* const lines[][2] = {
        {"credits_made_by", "credits_team"},      {"credits_levels", "credits_levels_text"},
        {"credits_words", "credits_words_text"},  {"credits_type", "credits_type_text"},
        {"credits_sound", "credits_sound_text"},  {"credits_built_with", "credits_built_with_text"},
        {"credits_thanks", "credits_thanks_text"}};
    // Every card's heading shows at one size, and every card's line at one size, on one or two
    // lines.
    auto* headings = Node(view, "HeadingSize", {0, 0})->AddComponent<SharedFontSize>();
    headings->fontSize = look::smallSize;
    auto* texts = Node(view, "LineSize", {0, 0})->AddComponent<SharedFontSize>();
    texts->fontSize = look::bodySize;
    texts->minSize = look::bodySize / 2;
    int i = 0;
    for (const auto& pair : lines)
        focus->contents.emplace_back(Entry(content, ++i, pair[0], pair[1], *headings, *texts));
}

}  // namespace hh
