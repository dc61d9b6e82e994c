/*
 * Holds the game's texts and meaningful shapes to WCAG contrast ratios by measuring screenshots of
 * the running game. Each test runs on a fixture that launches the game in one language and one
 * look, brings up a screen, popup or notification, and lets frames pass until it has settled. For
 * texts, one picture is taken with the texts under a root hidden, and each text's colour is
 * compared with the middle colour of its box. Shapes are instead pictured with and without
 * themselves, and only the pixels that change are compared. Both ways end in the same ratio of
 * luminances.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <tuple>

#include <unistd.h>

#include "engine/ui/Text.h"
#include "game/app/EyesightSettings.h"
#include "game/feedback/Notifications.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PngPixels.h"

namespace hh::test {

namespace {

/// Relative luminance of a colour (WCAG 2).
double Luminance(double r, double g, double b) {
    // Undoes the sRGB curve, which is linear near black and a power above it: 0.5 becomes (0.555 /
    // 1.055)^2.4, about 0.21.
    auto lin = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

/// The median colour, by luminance, of a rectangle of a picture (x right, y down); -1s when
/// the rectangle lies off the picture.
std::array<double, 3> MedianIn(const Pixels& picture, int x0, int y0, int x1, int y1) {
    // Pairs compare by luminance first and by the packed pixel second, so equal luminances still
    // have a fixed order.
    std::vector<std::pair<double, uint32_t>> samples;
    for (int y = std::max(0, y0); y < std::min(picture.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(picture.w, x1); ++x) {
            uint32_t p = picture.At(x, y);
            samples.push_back({Luminance(((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0,
                                         (p & 0xFF) / 255.0),
                               p});
        }
    if (samples.empty()) return {-1, -1, -1};
    // Only the middle element has to be in its place, so a full sort is not needed. With an even
    // count the upper middle is taken: index 2 of 4. The result is a pixel that really occurs in
    // the picture, not a mix of several.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    uint32_t p = samples[samples.size() / 2].second;
    return {((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0};
}

// An empty picture means that no screenshot could be saved; callers see it by a width of 0. The
// process id in the name keeps test processes running side by side from overwriting each other's
// file.
Pixels Shoot(GameLaunch& game) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hexhunt_contrast_" + std::to_string(::getpid()) + ".png"))
                           .string();
    if (!game.game->platform().SaveScreenshot(game.scene(), path)) return {};
    Pixels picture = Load(path);
    std::filesystem::remove(path);
    return picture;
}

/// Every shown text under `root` against what is drawn behind it: the picture is taken with
/// the texts hidden, and each text's colour as shown is compared with the middle colour of its
/// box. Bold text of 24 and larger needs 3:1, smaller text 4.5:1, and every text `floor` at
/// least (7:1 in high contrast). Returns one line a text that fails.
std::vector<std::string> LowContrastTexts(GameLaunch& game, GameObject* root,
                                          const std::string& where, double floor) {
    std::vector<Text*> texts;
    game.scene().FindObjectsOfType(texts, false);
    std::vector<std::pair<Text*, Color>> shown;
    for (Text* t : texts) {
        bool under = false;
        // The walk starts at the text's own object, so a text sitting directly on `root` counts as
        // well.
        for (GameObject* g = t->gameObject(); g && !under; g = g->parent()) under = g == root;
        if (under && t->gameObject()->activeInHierarchy() && !t->text().empty() &&
            t->color.a > 0.5f)
            shown.push_back({t, t->color});
    }
    // All of them are hidden before the one picture is taken, so that neither a text's own letters
    // nor those of a neighbour under `root` count as background.
    for (auto& [t, color] : shown) t->color.a = 0;
    Pixels picture = Shoot(game);
    // The stored colour goes back first and ShownColor is asked afterwards, so the alpha of 0 set
    // for the picture cannot reach the answer. From here on `shown` holds the colours as shown.
    for (auto& [t, color] : shown) {
        t->color = color;
        color = t->ShownColor();
    }
    std::vector<std::string> failures;
    // Checked only after the colours are back, so a failed screenshot does not leave the texts
    // hidden.
    if (picture.w == 0) return {where + ": no picture"};
    for (auto& [t, color] : shown) {
        Vec2 c[4];
        t->transform().GetWorldCorners(c);
        // World coordinates have their origin in the middle of the picture: at a width of 1000, x
        // = -100 is column 400. Corners 0 and 2 are opposite, and min and max put them in order
        // whichever way the box is turned.
        int x0 = int(std::min(c[0].x, c[2].x) + picture.w / 2.0f),
            x1 = int(std::max(c[0].x, c[2].x) + picture.w / 2.0f);
        // World y points up and picture y down, so the top row comes from the larger y: at a
        // height of 800, y = 100 is row 300.
        int y0 = int(picture.h / 2.0f - std::max(c[0].y, c[2].y)),
            y1 = int(picture.h / 2.0f - std::min(c[0].y, c[2].y));
        std::array<double, 3> bg = MedianIn(picture, x0, y0, x1, y1);
        if (bg[0] < 0) continue;  // off the screen
        double a = color.a;       // a see-through text shows part of what is behind it
        double ratio = Ratio(Luminance(color.r * a + bg[0] * (1 - a), color.g * a + bg[1] * (1 - a),
                                       color.b * a + bg[2] * (1 - a)),
                             Luminance(bg[0], bg[1], bg[2]));
        // A floor of 1 leaves the 3 or 4.5 of the size in force, while a floor of 7 overrides
        // both.
        double needed = std::max(
            floor, t->shownFontSize() >= 24 ? 3.0 : 4.5);  // every text of the game is bold
        // The tolerance matches the two decimals printed below: 4.496 passes as 4.50, so no line
        // can read "4.50:1, needs 4.50:1".
        if (ratio + 0.005 < needed) {
            std::ostringstream line;
            line << where << ": \"" << t->text() << "\" (" << t->name() << ", size "
                 << t->shownFontSize() << ") " << std::fixed << std::setprecision(2) << ratio
                 << ":1, needs " << needed << ":1";
            failures.push_back(line.str());
        }
    }
    return failures;
}

/// A language, and the look as built or in high contrast.
class Contrast : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    Contrast() : game(std::get<0>(GetParam())) {
        if (highContrast()) {
            EyesightSettings::Instance->SwitchHighContrast();
            game.Frames(2);
        }
    }
    bool highContrast() const { return std::get<1>(GetParam()); }
    void Check(const std::string& path, const std::string& where) {
        // The assertion returns from Check alone, so the calling test goes on to its next screen
        // or popup. Failing texts are added one by one without stopping, and a single run lists
        // them all.
        GameObject* root = game.Find(path);
        ASSERT_TRUE(root) << path;
        std::string look = std::get<0>(GetParam()) + (highContrast() ? " high contrast " : " ");
        for (const std::string& f :
             LowContrastTexts(game, root, look + where, highContrast() ? 7.0 : 1.0))
            ADD_FAILURE() << f;
    }
    /// Shows one screen alone, as a screen change leaves it, and lets it settle.
    void ShowScreen(GameObject* screen) {
        // Children are compared by identity, so the one passed in is switched on and its siblings
        // off.
        GameObject* screens = game.Find("Screens");
        for (int i = 0; i < screens->childCount(); ++i)
            screens->GetChild(i)->SetActive(screens->GetChild(i) == screen);
        game.Frames(40);
    }
    GameLaunch game;
};

}  // namespace

TEST_P(Contrast, EveryTextOfEveryScreenStandsOutFromWhatIsBehindIt) {
    GameObject* screens = game.Find("Screens");
    std::vector<GameObject*> all;
    // The screens are gathered before the first of them is switched on or off.
    for (int i = 0; i < screens->childCount(); ++i) all.push_back(screens->GetChild(i));
    for (GameObject* screen : all) {
        ShowScreen(screen);
        Check("Screens/" + screen->name, screen->name);
    }
}

TEST_P(Contrast, EveryTextOfEveryPopupAndNotificationStandsOutFromWhatIsBehindIt) {
    game.Tap("Screens/Tutorial/Skip");
    AppController* m = AppController::Current();
    // One row a popup: the path to check and the calls that bring it up and take it away.
    struct Popup {
        const char* path;
        std::function<void()> open, close;
    };
    const Popup popups[] = {
        {"TopOrder/NoLeftPopup", [m] { m->NoLeftPopup(true, "hint", ""); },
         [m] { m->popups().NoLeftPopupClose(); }},
        {"TopOrder/GainPopup",
         [m] {
             m->GainedAnItem("diamond", 1500);
             m->GainedAnItem("spin_remaining", 1);
         },
         [m] { m->popups().GainPopup(false); }},
        {"TopOrder/NewMapPopup", [m] { m->NewMapPopup(true, 6); },
         [m] { m->popups().NewMapPopupClose(); }},
        {"TopOrder/LanguagePopup", [m] { m->popups().LanguageSelectPopup(true); },
         [m] { m->popups().LanguageSelectPopup(false); }},
        {"TopOrder/ExitConfirmPopup", [m] { m->popups().ExitConfirmPopup(true); },
         [m] { m->popups().ExitConfirmPopup(false); }},
        {"RateUsPopup", [m] { m->popups().RateUsPopup(); },
         [this] { game.Tap("RateUsPopup/Card/Later"); }},
        {"Leaderboard", [m] { m->leaderboard().Open(); },
         [this] { game.Find("Leaderboard")->SetActive(false); }},
        {"Loading", [m] { m->Loading(true); }, [m] { m->Loading(false); }},
    };
    // Each popup is closed and given 15 frames before the next one opens, so that it is not part
    // of the next one's background.
    for (const Popup& p : popups) {
        p.open();
        game.Frames(30);
        Check(p.path, p.path);
        p.close();
        game.Frames(15);
    }
    using Type = Notifications::NotificationType;
    for (Type type : {Type::Error, Type::Info, Type::Warning}) {
        Notifications::Instance->Notification(type, Language::Get("error"),
                                              Language::Get("rewarded_fail"),
                                              Notifications::NotificationImageType::Error);
        game.Frames(30);
        // Check needs a path, so one is built upwards from the title's parent by putting each name
        // in front, up to but not including "Game": a parent "Card" inside "Toast" would give
        // "Toast/Card".
        std::string path;
        for (GameObject* g = Notifications::Instance->notifTitle->gameObject()->parent();
             g && g->name != "Game"; g = g->parent())
            path = path.empty() ? g->name : g->name + "/" + path;
        Check(path, "notification " + std::to_string(int(type)));
        // Nothing here closes the notification, so the wait before the next type is much longer
        // than for the popups.
        game.Frames(400);
    }
}

/// A shape that carries meaning against what is drawn behind it: the pixels it changes in its
/// box, drawn with it and without it, their middle colour against the one behind them.
double ShapeContrast(GameLaunch& game, GameObject* shape) {
    // Hiding comes first so that the shape is left active, as the caller had it. A frame passes
    // after each switch before the picture is taken.
    shape->SetActive(false);
    game.Frames(1);
    Pixels without = Shoot(game);
    shape->SetActive(true);
    game.Frames(1);
    Pixels with = Shoot(game);
    // A real ratio is at least 1, so 0 fails whatever minimum the caller sets.
    if (with.w == 0 || without.w != with.w) return 0;
    Vec2 c[4];
    shape->transform().GetWorldCorners(c);
    // Clamped to the picture because the loop below reads both pictures at these coordinates.
    int x0 = std::max(0, int(std::min(c[0].x, c[2].x) + with.w / 2.0f)),
        x1 = std::min(with.w, int(std::max(c[0].x, c[2].x) + with.w / 2.0f));
    int y0 = std::max(0, int(with.h / 2.0f - std::max(c[0].y, c[2].y))),
        y1 = std::min(with.h, int(with.h / 2.0f - std::min(c[0].y, c[2].y)));
    auto luminance = [](uint32_t p) {
        return Luminance(((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
    };
    std::vector<double> drawn, behind;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint32_t a = with.At(x, y), b = without.At(x, y);
            // The largest difference of the three colour channels decides: 0x102030 against
            // 0x103030 gives 16 and is skipped.
            int diff = 0;
            for (int shift : {0, 8, 16})
                diff =
                    std::max(diff, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
            if (diff < 24) continue;  // the shape's own pixels, not its soft edge or shadow
            // Both values come from the same place, so the background is what the shape covers and
            // not the rest of its box.
            drawn.push_back(luminance(a));
            behind.push_back(luminance(b));
        }
    // A shape that changes no pixel enough cannot be seen, and 0 makes it fail.
    if (drawn.empty()) return 0;
    // Reorders the vector it is given, which is harmless as each list is used once and the pairing
    // of the two no longer matters.
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    return Ratio(median(drawn), median(behind));
}

TEST_P(Contrast, InHighContrastEveryShapeThatCarriesMeaningStandsOutAsATextDoes) {
    // Skipping returns from the test here, before anything is tapped.
    if (!highContrast()) GTEST_SKIP() << "shapes are held to the high-contrast look's 7:1";
    game.Tap("Screens/Tutorial/Skip");
    const std::string language = std::get<0>(GetParam());
    struct Shape {
        const char* screen;  // shown alone first
        const char* open;    // then tapped, to bring up its popup (none: "")
        std::string path;
    };
    const Shape shapes[] = {
        {"Wheel", "", "Screens/Wheel/Pointer"},
        {"MainMenu", "", "Screens/MainMenu/Buttons/Wheel/Badge"},
        {"Level", "", "Screens/Level/Bottom/Hint/Badge"},
        {"Level", "", "Screens/Level/Bottom/Pass/Badge"},
        {"Settings", "", "Screens/Settings/Switches/Sound/Mark"},
        {"Map", "", "Screens/Map/Path/Content/Milestone2/Lock"},
        {"Map", "", "Screens/Map/Path/Content/ProfileMark/Pin"},
        {"MainMenu", "Screens/MainMenu/Buttons/Language",
         "TopOrder/LanguagePopup/Card/Language_" + language + "/Selected"},
        {"Settings", "Screens/Settings/General/HowToPlay",
         "Screens/Settings/HowToPlay/Card/DotsBar/Dots/Page1/Dot"},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.path);
        ShowScreen(game.Find(std::string("Screens/") + s.screen));
        if (*s.open) game.Tap(s.open, 40);
        GameObject* shape = game.Find(s.path);
        // Ends the whole test, since the steps below would use a null shape.
        ASSERT_NE(shape, nullptr);
        ASSERT_TRUE(shape->activeInHierarchy());
        EXPECT_GE(ShapeContrast(game, shape) + 0.005, 7.0);
        if (*s.open) game.Press(Key::Back);  // the popup closes as the back key closes it
        game.Frames(30);
    }
}

/// "en_as_built", "tr_high_contrast", ...
static std::string LookName(const ::testing::TestParamInfo<Contrast::ParamType>& look) {
    // GoogleTest takes only letters, digits and underscores in these names, and each must be
    // unique in the suite.
    return std::get<0>(look.param) + (std::get<1>(look.param) ? "_high_contrast" : "_as_built");
}

// Two languages by two looks make four runs of each test.
INSTANTIATE_TEST_SUITE_P(BothLanguagesBothLooks, Contrast,
                         ::testing::Combine(::testing::Values(std::string("en"), std::string("tr")),
                                            ::testing::Bool()),
                         LookName);

}  // namespace hh::test
