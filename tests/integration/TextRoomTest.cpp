/*
 * Launches the game in each language at each text size and checks by rectangles that texts stay
 * clear of their neighbours. BoxOf and Union turn objects into boxes in world coordinates, and
 * Show brings up one screen and lets its layout settle before anything is measured. The screens
 * are switched on directly, so the test does not depend on the menu's buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/Eyesight.h"
#include "game/app/EyesightSettings.h"
#include "game/feedback/Notifications.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at 10
// and one starting at 10 are clear of each other.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};
Box BoxOf(GameObject* g) {
    Vec2 c[4];
    g->transform().GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}
Box Union(GameObject* parent) {
    // Starts inside out, so the first child sets all four sides. With no children it stays that
    // way and overlaps nothing.
    Box u{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& child : parent->children()) {
        Box b = BoxOf(child.get());
        u = {std::min(u.left, b.left), std::min(u.bottom, b.bottom), std::max(u.right, b.right),
             std::max(u.top, b.top)};
    }
    return u;
}

/// The game in a language at a text size (100, 125 or 150 %), past the tutorial.
class TextRoom : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    // The second parameter counts steps up from 100 %: 0, 1 or 2 calls of NextTextSize give 100,
    // 125 or 150 %.
    TextRoom() : game(std::get<0>(GetParam()), {540, 960}) {
        game.Tap("Screens/Tutorial/Skip");
        for (int steps = std::get<1>(GetParam()); steps > 0; --steps)
            EyesightSettings::Instance->NextTextSize();
        game.Frames(3);
    }
    void Show(const std::string& screen) {
        GameObject* screens = game.Find("Screens");
        // Exactly the screen with this name is left active; a name that matches none would hide
        // them all.
        for (int i = 0; i < screens->childCount(); ++i)
            screens->GetChild(i)->SetActive(screens->GetChild(i)->name == screen);
        game.Frames(40);
    }
    GameLaunch game;
};

}  // namespace

TEST_P(TextRoom, TheTextsThatTouchedAtLargeSizesKeepClearOfWhatIsBesideThem) {
    // Makes sure the size really took effect, with a little slack: two steps must give more than
    // 1.47. Otherwise the checks below would pass at the normal size.
    ASSERT_GT(Eyesight::textScale(), 0.99f + 0.25f * float(std::get<1>(GetParam())) - 0.02f);
    Show("MainMenu");
    EXPECT_FALSE(BoxOf(game.Find("Screens/MainMenu/Progress/Section"))
                     .Overlaps(Union(game.Find("Screens/MainMenu/Honeycomb"))))
        << "the section's name and the honeycomb";

    Show("Wheel");
    for (int k = 1; k <= 8; ++k) {
        const std::string sector = "Screens/Wheel/Wheel/Sectors/Sector" + std::to_string(k);
        EXPECT_FALSE(
            BoxOf(game.Find(sector + "/Amount")).Overlaps(BoxOf(game.Find(sector + "/Picture"))))
            << sector;
    }

    Show("Credits");
    GameObject* content = game.Find("Screens/Credits/List/Content");
    for (const auto& entry : content->children()) {
        GameObject* heading = entry->Find("Heading");
        GameObject* line = entry->Find("Line");
        // Entries that lack a heading or a line have no pair to compare.
        if (!heading || !line) continue;
        EXPECT_FALSE(BoxOf(heading).Overlaps(BoxOf(line))) << entry->name;
        // If the set sizes are 40 and 20, the ratio is 0.5, and the shown sizes must keep at least
        // 0.45.
        Text* h = heading->GetComponent<Text>();
        Text* l = line->GetComponent<Text>();
        // The lines grow with the headings: their sizes keep the ratio they have at 100 %.
        EXPECT_GE(float(l->shownFontSize()) / float(h->shownFontSize()),
                  0.9f * float(l->fontSize()) / float(h->fontSize()))
            << entry->name;
    }

    Show("MainMenu");
    Notifications::Instance->Notification(
        Notifications::NotificationType::Warning, Language::Get("warning"),
        Language::Get("low_memory_device"), Notifications::NotificationImageType::Warning);
    // Gives the panel time to come in and lay out its text before its boxes are read.
    game.Frames(30);
    GameObject* panel = game.Find("Notifications/Panel");
    Box message = BoxOf(panel->Find("Message")), card = BoxOf(panel);
    EXPECT_FALSE(message.Overlaps(BoxOf(panel->Find("Grip"))))
        << "the message stops above the grip";
    EXPECT_FALSE(message.Overlaps(BoxOf(panel->Find("Title"))));
    EXPECT_LE(message.right, card.right);
    EXPECT_GE(message.right - message.left, 0.72f * (card.right - card.left))
        << "it wraps near the card's edge";
}

// Two languages times three sizes make six runs of the test.
INSTANTIATE_TEST_SUITE_P(EveryTextSizeBothLanguages, TextRoom,
                         ::testing::Combine(::testing::Values("en", "tr"),
                                            ::testing::Values(0, 1, 2)));

}  // namespace hh::test
