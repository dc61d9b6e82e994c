#include "scene/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/app/AdsManager.h"
#include "game/app/ChangeLanguage.h"
#include "game/app/Language.h"
#include "game/app/Maintainer.h"
#include "game/app/PushRegistration.h"
#include "game/puzzle/content/ContentGetter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/AnimClouds.h"
#include "scene/CloudsOverlay.h"
#include "scene/CreditsPanel.h"
#include "scene/GameContext.h"
#include "scene/LeaderboardPanel.h"
#include "scene/LevelPanel.h"
#include "scene/MainMenuPanel.h"
#include "scene/MapPanel.h"
#include "scene/MarketPanel.h"
#include "scene/NotificationPanel.h"
#include "scene/SettingsPanel.h"
#include "scene/SharedPopups.h"
#include "scene/SoundRig.h"
#include "scene/TutorialPanel.h"
#include "scene/WheelPanel.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

void AddServices(GameObject* root, Maintainer* maintainer) {
    maintainer->languageChanger = root->AddComponent<ChangeLanguage>();
    auto* content = root->AddComponent<ContentGetter>();
    content->logoEN = Sprite::File(Language::ResourcePath("Localization/Assets/en/logo.png"));
    content->logoTR = Sprite::File(Language::ResourcePath("Localization/Assets/tr/logo.png"));
    content->hintPrice = 150;
    content->passPrice = 250;
    maintainer->adsManager = root->AddComponent<AdsManager>();
    maintainer->tutorialManager = root->AddComponent<TutorialManager>();
    root->AddComponent<PushRegistration>();
}

void BuildScreens(GameContext& game) {
    game.screens = game.root->AddChild("Screens");
    game.screens->transform().Stretch();
    MainMenuPanel::Build(game);
    LevelPanel::Build(game);
    MapPanel::Build(game);
    MarketPanel::Build(game);
    WheelPanel::Build(game);
    SettingsPanel::Build(game);
    CreditsPanel::Build(game);
    TutorialPanel::Build(game, game.maintainer->tutorialManager.get());
}

}  // namespace

void GameScene::Build(Scene& scene) {
    auto root = GameObject::Create("Game");
    root->AddComponent<Canvas>();
    GameContext game;
    game.root = root.get();
    // The app controller first: the first localized text reports to it.
    game.maintainer = root->AddComponent<Maintainer>();
    AddServices(root.get(), game.maintainer);
    widgets::Background(root.get());
    game.sound = SoundRig::Build(root.get());
    AdsManager* ads = game.maintainer->adsManager.get();
    game.clouds = CloudsOverlay::Build(root.get(), ads);
    game.clouds->gameObject()->SetActive(false);
    BuildScreens(game);
    SharedPopups::Build(game);
    LeaderboardPanel::Build(root.get());
    game.clouds->gameObject()->SetAsLastSibling();  // the transition covers the popups too
    GameObject* menu = game.screens->Find("MainMenu");
    NotificationPanel::Build(root.get(), game.sound, ads, menu);
    game.Route("MainMenu")->Press();
    Maintainer* maintainer = game.maintainer;
    scene.Add(std::move(root));
    maintainer->LanguageChanged();  // the version line and every text in the language in effect
}

}  // namespace hh
