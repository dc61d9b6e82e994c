/*
 * Builds the game scene or a board without a window, under a fresh profile in English or Turkish,
 * and reads the texts back from the scene's objects. Each test makes its FreshProfile with a
 * language before the scene is built, so the screens start in that language. One test hunts for
 * missing keys on all screens and popups; the others switch the language on a running scene and
 * read words, logo and grouped numbers before another frame runs.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppController.h"
#include "game/content/CareerLoader.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "scene/GameScene.h"
#include "scene/puzzle/BoardScreen.h"
#include "tests/game/support/FreshProfile.h"
#include "tests/support/HeadlessFixture.h"

namespace hh::test {

namespace {

/// Every text of the scene, shown or hidden, that still shows a missing key.
std::vector<std::string> MissingTexts(Scene& scene) {
    std::vector<Text*> texts;
    scene.FindObjectsOfType(texts, true);
    std::vector<std::string> missing;
    for (Text* t : texts)
        if (t->text().find("!!!") != std::string::npos)
            missing.push_back(t->name() + ": " + t->text());
    return missing;
}
}  // namespace

TEST(LocalizedScreens, NoScreenShowsAMissingTextInEitherLanguage) {
    for (const char* lang : {"en", "tr"}) {
        // The profile outlives both blocks below, while each block ends its own Headless, so the
        // board is built after the game scene is gone.
        FreshProfile profile(lang);
        {
            Headless h;
            GameScene::Build(*h.scene);
            h.Run(5);
            for (auto& m : MissingTexts(*h.scene)) ADD_FAILURE() << lang << " game scene " << m;
            // Every button once (not the ones that switch the language or end the run), then the
            // popups.
            std::vector<Button*> buttons;
            // The list is filled before the first press, so buttons that a press creates are not
            // pressed in turn.
            h.scene->FindObjectsOfType(buttons, true);
            // rfind with position 0 is a prefix test: "Language_en" gives 0 and is skipped, since
            // a switch here would have the later checks read the wrong language.
            for (Button* b : buttons)
                if (b->name().rfind("Language_", 0) != 0 && b->name() != "Quit") b->Press();
            AppController* m = AppController::Current();
            // The popups are opened back to back with no frame between them; the 40 frames further
            // down run for all of them together.
            for (const char* need : {"hint", "pass", "dia", "spin"}) m->NoLeftPopup(true, need, "");
            for (const char* kind : {"diamond", "pass", "hint", "spin_remaining"})
                m->GainedAnItem(kind, 3);
            for (int section = 0; section < 8; ++section) m->NewMapPopup(true, section);
            m->popups().RateUsPopup();
            h.Run(40);
            for (auto& missing : MissingTexts(*h.scene))
                ADD_FAILURE() << lang << " after presses " << missing;
        }
        {
            Headless h;
            std::string error;
            auto content = CareerLoader::LoadFile(
                std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
            // Stops the test before the empty content is dereferenced; the return also skips any
            // language still to come.
            ASSERT_TRUE(content) << error;
            BoardScreen::Build(*h.scene, std::move(*content), 0);
            h.Run(90);
            for (auto& m : MissingTexts(*h.scene)) ADD_FAILURE() << lang << " board " << m;
        }
    }
}

TEST(LocalizedScreens, SwitchingChangesEveryTextAndTheLogoInTheSameFrame) {
    FreshProfile profile("en");
    Headless h;
    GameScene::Build(*h.scene);
    h.Run(3);
    // These pointers are kept across the switch, so the same objects must take the new text; a
    // rebuilt screen would not pass.
    auto* play = h.scene->Find("Game/Screens/MainMenu/Play/Label")->GetComponent<Text>();
    auto* logo = h.scene->Find("Game/Screens/MainMenu/Logo")->GetComponent<Image>();
    auto* hidden = h.scene->Find("Game/Screens/Settings/HeadingBar/Heading")->GetComponent<Text>();
    EXPECT_EQ(play->text(), "Play");
    EXPECT_NE(logo->sprite.file.find("/en/logo.png"), std::string::npos);
    h.scene->Find("Game")->GetComponent<ChangeLanguage>()->Change("tr");
    EXPECT_EQ(play->text(), "Oyna") << "at once, before the next frame";
    EXPECT_EQ(hidden->text(), "Ayarlar") << "hidden screens too";
    EXPECT_NE(logo->sprite.file.find("/tr/logo.png"), std::string::npos);
    // The language popup switches back through the same switch.
    h.scene->Find("Game/TopOrder/LanguagePopup/Card/Language_en")->GetComponent<Button>()->Press();
    EXPECT_EQ(RunCounters::Current().languageInEffect, "en");
    EXPECT_EQ(play->text(), "Play");
}

TEST(LocalizedScreens, NumbersOnEveryScreenGroupThousandsAsTheLanguageInEffect) {
    FreshProfile profile("en");
    Headless h;
    GameScene::Build(*h.scene);
    h.Run(3);
    // No frame runs between the setters and the reads below, so the numbers have to follow the
    // profile within the call.
    Profile::setDiamond(12500);
    Profile::setScore(9800);
    auto text = [&](const char* path) { return h.scene->Find(path)->GetComponent<Text>()->text(); };
    const char* menuDiamonds = "Game/Screens/MainMenu/Diamonds/Number";
    const char* marketDiamonds = "Game/Screens/Market/HeadingBar/Diamonds/Number";
    const char* score = "Game/Screens/MainMenu/Player/Score";
    EXPECT_EQ(text(menuDiamonds), "12,500");
    EXPECT_EQ(text(marketDiamonds), "12,500");
    EXPECT_EQ(text(score), "9,800");
    h.scene->Find("Game")->GetComponent<ChangeLanguage>()->Change("tr");
    EXPECT_EQ(text(menuDiamonds), "12.500") << "a switch regroups the chips at once";
    EXPECT_EQ(text(marketDiamonds), "12.500");
    EXPECT_EQ(text(score), "9.800");
    AppController::Current()->GainedAnItem("diamond", 1500);
    std::vector<Text*> texts;
    h.scene->FindObjectsOfType(texts, true);
    bool gainShown = false;
    // Searched by name and value over all texts, so the check does not depend on where the popup
    // puts its item.
    for (Text* t : texts) gainShown = gainShown || (t->name() == "Amount" && t->text() == "1.500");
    EXPECT_TRUE(gainShown) << "the gain popup groups its amount too";
}

}  // namespace hh::test
