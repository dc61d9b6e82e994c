#include "HeadlessFixture.h"
#include "../game/FreshProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ChangeLanguage.h"
#include "game/app/Language.h"
#include "game/puzzle/content/CareerLoader.h"
#include "game/state/Global.h"
#include "scene/FirstScreen.h"
#include "scene/puzzle/BoardScreen.h"

namespace hh::test {

namespace {


/// Every text of the scene, shown or hidden, that still shows a missing key.
std::vector<std::string> MissingTexts(Scene& scene) {
    std::vector<Text*> texts;
    scene.FindObjectsOfType(texts, true);
    std::vector<std::string> missing;
    for (Text* t : texts)
        if (t->text().find("!!!") != std::string::npos) missing.push_back(t->name() + ": " + t->text());
    return missing;
}
}  // namespace

TEST(LocalizedScreens, NoScreenShowsAMissingTextInEitherLanguage) {
    for (const char* lang : {"en", "tr"}) {
        FreshProfile profile(lang);
        {
            Headless h;
            FirstScreen::Build(*h.scene);
            h.Run(5);
            for (auto& m : MissingTexts(*h.scene)) ADD_FAILURE() << lang << " first screen " << m;
            std::vector<Button*> buttons;
            h.scene->FindObjectsOfType(buttons, true);
            for (Button* b : buttons)
                if (b->name() != "Language") b->Press();
            for (auto& m : MissingTexts(*h.scene)) ADD_FAILURE() << lang << " after presses " << m;
        }
        {
            Headless h;
            std::string error;
            auto content = CareerLoader::LoadFile(std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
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
    FirstScreen::Build(*h.scene);
    h.Run(3);
    auto* play = h.scene->Find("FirstScreen/Buttons/Play/Label")->GetComponent<Text>();
    auto* logo = h.scene->Find("FirstScreen/Logo")->GetComponent<Image>();
    EXPECT_EQ(play->text(), "Play");
    EXPECT_NE(logo->sprite.file.find("/en/logo.png"), std::string::npos);
    h.scene->Find("FirstScreen")->GetComponent<ChangeLanguage>()->Change("tr");
    EXPECT_EQ(play->text(), "Oyna") << "at once, before the next frame";
    EXPECT_NE(logo->sprite.file.find("/tr/logo.png"), std::string::npos);
    // The language button toggles the language through the same switch.
    h.scene->Find("FirstScreen/Buttons/Language")->GetComponent<Button>()->Press();
    EXPECT_EQ(Global::tempClientLanguage, "en");
    EXPECT_EQ(play->text(), "Play");
}

}  // namespace hh::test
