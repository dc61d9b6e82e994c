/*
 * Builds the hidden leaderboard popup and hands its parts to a LeaderboardView, which runs it from
 * then on. Build lays a dimming layer over the screen, then a card with title, subtitle, tabs and
 * a fixed set of rows, and stores these with colours, clips and measures in the view's fields. The
 * rows start with empty texts. Taps travel back through listeners that hold a Ref to the view and
 * test it first.
 */
#include "scene/LeaderboardPanel.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillScreen.h"
#include "game/navigation/BackEntry.h"
#include "game/services/LeaderboardView.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

// A card with n rows needs 200 + 64n + 8(n - 1) + 36, so 948 for ten rows.
constexpr float rowHeight = 64, rowGap = 8, header = 200, footer = 36, tabHeight = 48;

LeaderboardView::Row BuildRow(GameObject* card, int index) {
    // Row 0 hangs 200 below the card's top and each next one 72 lower, so row 9 starts at 848. The
    // top pivot makes y the row's upper edge, not its middle.
    float y = -header - float(index) * (rowHeight + rowGap);
    GameObject* row =
        Node(card, "Row" + std::to_string(index + 1), {544, rowHeight}, {0, y}, {0.5f, 1});
    row->transform().setPivot({0.5f, 1});
    auto* bg = row->AddComponent<Image>();
    bg->sprite = Sprite::RoundedRect(look::cellRadius);
    bg->raycastTarget = false;
    LeaderboardView::Row r;
    r.object = row;
    r.background = bg;
    // Across the 544 wide row, measured from its centre, the rank covers -261 to -191, the name
    // -180 to 120 and the score 120 to 260. Widening one column means moving its neighbour.
    r.rank = Label(row, "Rank", "", look::bodySize, look::textDark, {70, 52}, {-226, 0},
                   TextAnchor::MiddleCenter, FontWeight::Heavy);
    r.name = Label(row, "Name", "", look::bodySize, look::textDark, {300, 52}, {-30, 0},
                   TextAnchor::MiddleLeft);
    r.score = Label(row, "Score", "", look::bodySize, look::textDark, {140, 52}, {190, 0},
                    TextAnchor::MiddleRight, FontWeight::Heavy);
    return r;
}

/// All time and this week, side by side under the title (shown with an online service's boards).
void BuildTabs(GameObject* card, LeaderboardView& view) {
    GameObject* tabs = Node(card, "Tabs", {440, tabHeight}, {0, -122}, {0.5f, 1});
    Ref<LeaderboardView> ref = &view;
    // The lambda runs only inside BuildTabs, so it may capture by reference; the click listener
    // outlives the call and therefore copies ref and week.
    auto tab = [&](const char* name, const char* key, float x, bool week, Ref<Image>& back,
                   Ref<Text>& text) {
        GameObject* g = Node(tabs, name, {212, tabHeight}, {x, 0});
        auto* image = g->AddComponent<Image>();
        image->sprite = Sprite::RoundedRect(tabHeight / 2);
        back = image;
        text = KeyLabel(g, "Label", key, look::smallSize, look::textDark, {200, tabHeight}, {},
                        TextAnchor::MiddleCenter, FontWeight::Heavy);
        text->raycastTarget = false;
        auto* button = g->AddComponent<Button>();
        button->targetGraphic = image;
        Pop(button, look::pressShrinkWide);
        button->onClick.AddListener([ref, week] {
            if (LeaderboardView* v = ref.get()) v->SelectTab(week);
        });
    };
    tab("AllTime", "leaderboard_all_time", -110, false, view.allTimeTab, view.allTimeText);
    tab("Week", "leaderboard_week", 110, true, view.weekTab, view.weekText);
    // The tabs share the subtitle's place, 122 below the card's top, so the two are not meant to
    // show together. The tabs start hidden.
    view.tabs = tabs;
    tabs->SetActive(false);
}

}  // namespace

LeaderboardView* LeaderboardPanel::Build(GameObject* root) {
    GameObject* panel = root->AddChild("Leaderboard");
    panel->transform().Stretch(0, 0, 0, 0);
    panel->AddComponent<FillScreen>();
    auto* dim = panel->AddComponent<Image>();  // also keeps touches off the screen below
    dim->color = look::backdrop;
    panel->AddComponent<CanvasGroup>();
    auto* motion = panel->AddComponent<Animation>();
    motion->unscaledTime = true;
    // The card stands in the middle, as every popup does, and grows both ways with the rows it
    // shows.
    Image* card = Card(panel, "Card", {600, header + footer}, {0, 0});
    GameObject* c = card->gameObject();
    // Centred on the card, the title keeps a gap of 24 from the close button (60 in, 88 across).
    constexpr float titleWidth = 600 - 2 * (60 + 44 + 24);
    Text* title = KeyLabel(c, "Title", "leaderboard", look::headingSize, look::textDark,
                           {titleWidth, 60}, {0, -70}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    // Anchored to the card's top edge, the title keeps its distance from that edge while the
    // card's height changes.
    title->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    Text* subtitle = KeyLabel(c, "Subtitle", "leaderboard_local", look::smallSize,
                              look::textSecondary, {440, 34}, {0, -122});
    subtitle->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    auto* view = root->AddComponent<LeaderboardView>();
    view->subtitle = subtitle->gameObject();
    BuildTabs(c, *view);
    view->panel = panel;
    view->card = c;
    // One gap is taken off because n rows have n - 1 gaps: 228 + 72n gives the full height, 300
    // for a single row.
    view->cardBaseHeight = header + footer - rowGap;
    view->rowStep = rowHeight + rowGap;
    view->motion = motion;
    view->openClip = PopupClip(true);
    view->closeClip = PopupClip(false);
    view->rowColor = Color::Hex(0xFFF3D6);
    view->playerRowColor = look::primary;
    view->textColor = look::textDark;
    view->playerTextColor = look::onPrimary;
    for (int i = 0; i < rowCount; ++i) view->rows.push_back(BuildRow(c, i));
    Ref<LeaderboardView> ref = view;
    Button* close = IconButton(c, "Close", Icon::Close, {-60, -60}, look::textSecondary, {1, 1});
    close->onClick.AddListener([ref] {
        if (LeaderboardView* v = ref.get()) v->Close();
    });
    // The back key goes through the close button, so both ways out run the same listener.
    panel->AddComponent<BackEntry>()->backButton = close;
    panel->SetActive(false);
    return view;
}

}  // namespace hh
