#include "scene/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsBlocker.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdNetwork.h"
#include "game/analytics/ScreenReporter.h"
#include "game/app/AppController.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/career/CareerMap.h"
#include "game/economy/PriceLabels.h"
#include "game/economy/SpinWheel.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/Language.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackManager.h"
#include "game/navigation/MenuTrigger.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/CareerLevelScreen.h"
#include "game/services/CrossPromotion.h"
#include "game/services/PushRegistration.h"
#include "game/services/RemoteConfig.h"
#include "game/state/ContentGetter.h"
#include "game/tutorial/TutorialGuide.h"
#include "game/ui/BannerRoom.h"
#include "game/ui/TransitionVeil.h"
#include "scene/AdViews.h"
#include "scene/CloudsOverlay.h"
#include "scene/CreditsPanel.h"
#include "scene/GameContext.h"
#include "scene/LeaderboardPanel.h"
#include "scene/LegalPagePanel.h"
#include "scene/LevelPanel.h"
#include "scene/MainMenuPanel.h"
#include "scene/MapPanel.h"
#include "scene/MarketPanel.h"
#include "scene/NotificationPanel.h"
#include "scene/PromoPanel.h"
#include "scene/SettingsPanel.h"
#include "scene/SharedPopups.h"
#include "scene/ShopPrices.h"
#include "scene/SoundRig.h"
#include "scene/TutorialPanel.h"
#include "scene/WheelPanel.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

// The built-in cross-promotion list, used when no remote one has come 8 s after the
// start. The maker has no other app to promote yet, so it lists no videos.
constexpr const char* crossPromoteHardCode = R"({"vids": {"urls": [], "ids": {"and": []}}})";

void AddServices(GameObject* root, AppController* maintainer, ContentBook content) {
    maintainer->refs.languageChanger = root->AddComponent<ChangeLanguage>();
    auto* getter = root->AddComponent<ContentGetter>();
    root->AddComponent<PriceLabels>();  // shows the getter's prices on the market
    getter->gameData = std::move(content);
    getter->logoEN = Sprite::File(Language::ResourcePath("Localization/Assets/en/logo.png"));
    getter->logoTR = Sprite::File(Language::ResourcePath("Localization/Assets/tr/logo.png"));
    ShopPrices::GiveTo(*getter);
    auto* ads = root->AddComponent<AdsManager>();
    ads->settings = AdsManager::configured().configuredSettings;
    maintainer->refs.adsManager = ads;
    auto* network = root->AddComponent<HouseAdNetwork>();
    network->settings = AdsManager::configured().configuredSettings;
    maintainer->refs.tutorialManager = root->AddComponent<TutorialGuide>();
    root->AddComponent<PushRegistration>();
    root->AddComponent<RemoteConfig>()->crossPromoteHardCode = crossPromoteHardCode;
}

/// Every screen and every shared popup reports itself to analytics when shown, by its
/// object's name.
void ReportScreens(GameContext& game) {
    for (GameObject* parent : {game.screens, game.root->Find("TopOrder")})
        if (parent)
            for (const auto& panel : parent->children()) panel->AddComponent<ScreenReporter>();
}

void BuildScreens(GameContext& game, ContentBook tutorial) {
    game.screens = game.root->AddChild("Screens");
    game.screens->transform().Stretch();
    MainMenuPanel::Build(game);
    PromoPanel::Build(game);
    LevelPanel::Build(game);
    MapPanel::Build(game);
    MarketPanel::Build(game);
    WheelPanel::Build(game);
    SettingsPanel::Build(game);
    CreditsPanel::Build(game);
    LegalPagePanel::Build(game);
    TutorialPanel::Build(game, game.maintainer->refs.tutorialManager.get(), std::move(tutorial));
    for (const auto& screen : game.screens->children()) widgets::ClearTheNotch(screen.get());
    // Every tenth pass brings up the wheel over the level.
    game.screens->FindBuilt("Level")->GetComponent<CareerLevelScreen>()->spinWheelPopup =
        game.screens->FindBuilt("Wheel");
}

/// The built-in player's way to buy: the out-of-stock popup's market option, the market's
/// tabs, plus, buy and back, and the gain popup's ok.
void AttachMarketPath(GameObject* game, AutoPlayer* player) {
    auto button = [game](const char* path) -> Ref<Button> {
        GameObject* g = game->FindBuilt(path);
        return g ? g->GetComponent<Button>() : nullptr;
    };
    player->refs.noLeftPopup = game->FindBuilt("TopOrder/NoLeftPopup");
    player->refs.noLeftMarket = button("TopOrder/NoLeftPopup/Card/Options/Left");
    player->refs.marketScreen = game->FindBuilt("Screens/Market");
    player->refs.marketTabs[0] = button("Screens/Market/Tabs/Passes");
    player->refs.marketTabs[1] = button("Screens/Market/Tabs/Hints");
    player->refs.marketPlus = button("Screens/Market/Counter/Plus");
    player->refs.marketBuy = button("Screens/Market/BuyGroup/Buy");
    player->refs.marketBack = button("Screens/Market/HeadingBar/Back");
    player->refs.gainPopup = game->FindBuilt("TopOrder/GainPopup");
    player->refs.gainOk = button("TopOrder/GainPopup/Card/Ok");
    player->refs.noLeftVideo = button("TopOrder/NoLeftPopup/Card/Options/Right");
}

/// The banner's manners: blocked over the popups, the settings, the wheel and the
/// tutorial; interstitials wait behind popups; every screen makes room for it.
void PlaceAds(GameContext& game, AdsManager& ads) {
    GameObject* menu = game.screens->Find("MainMenu");
    ads.menuPanel = menu;
    auto* trigger = menu->AddComponent<MenuTrigger>();
    trigger->backManager = game.root->GetComponent<BackManager>();
    for (const char* path :
         {"TopOrder", "RateUsPopup", "Leaderboard", "Loading", "Screens/Tutorial", "Screens/Wheel"})
        if (GameObject* g = game.root->Find(path)) ads.interstitialBlockeds.emplace_back(g);
    for (const char* path :
         {"TopOrder", "RateUsPopup", "Leaderboard", "Loading", "Screens/Settings",
          "Screens/Credits", "Screens/Wheel", "Screens/Tutorial"})
        if (GameObject* g = game.root->Find(path)) {
            ads.bannerBlockers.emplace_back(g);
            g->AddComponent<AdsBlocker>()->adsManager = &ads;
        }
    for (const auto& screen : game.screens->children()) {  // a banner covers no screen's buttons
        if (screen->GetComponent<AdsBlocker>())
            continue;  // no banner shows there: nothing to make room for
        ads.bannerScreens.emplace_back(screen.get());
        auto* room = screen->AddComponent<BannerRoom>();
        room->adsManager = &ads;
        room->bannerHeight = AdViews::bannerHeight;
        room->bannerAtTop = screen.get() == menu;
        // One heading bar on every screen, whether or not a banner shows there.
        if (GameObject* bar = screen->Find("HeadingBar")) room->keptAsBuilt.emplace_back(bar);
    }
    AdViews::Build(game.root, ads, *game.root->GetComponent<HouseAdNetwork>());
}

/// The back key's manager knows the menu and its exit; the swipe's route lives with the app
/// controller.
void PlaceBackNavigation(GameContext& game) {
    auto* back = game.root->GetComponent<BackManager>();
    back->soundManager = game.sound;
    GameObject* menu = game.screens->FindBuilt("MainMenu");
    back->menuObject = menu;
    back->exitGameButton = menu->FindBuilt("ExitGame")->GetComponent<Button>();
    game.maintainer->refs.startBlocker = game.root->AddComponent<BackBlocker>();
}

/// What the player needs to play the tutorial of a first run.
void AttachTutorial(AutoPlayer& player, GameObject* game) {
    GameObject* screen = game->FindBuilt("Screens/Tutorial");
    player.refs.tutorialScreen = screen;
    player.refs.tutorialBoard = screen->GetComponent<Board>();
    player.refs.tutorial = game->GetComponent<TutorialGuide>();
    GameObject* control = screen->FindBuilt("Describer/StepControl");
    player.refs.tutorialStepControl = control;
    player.refs.tutorialStepButton = control->GetComponent<Button>();
    player.refs.tutorialHintButton = screen->FindBuilt("Bottom/Hint")->GetComponent<Button>();
    player.refs.tutorialPassButton = screen->FindBuilt("Bottom/Pass")->GetComponent<Button>();
}

}  // namespace

void GameScene::Build(Scene& scene, ContentBook content, ContentBook tutorial) {
    auto root = GameObject::Create("Game");
    root->AddComponent<Canvas>();
    GameContext game;
    game.root = root.get();
    // The app controller first: the first localized text reports to it.
    game.maintainer = root->AddComponent<AppController>();
    root->AddComponent<BackManager>();  // before every panel that goes back through it
    AddServices(root.get(), game.maintainer, std::move(content));
    widgets::Background(root.get());
    game.sound = SoundRig::Build(root.get());
    AdsManager* ads = game.maintainer->refs.adsManager.get();
    game.clouds = CloudsOverlay::Build(root.get(), ads);
    BuildScreens(game, std::move(tutorial));
    root->GetComponent<RemoteConfig>()->crossPromote = root->GetComponent<CrossPromotion>();
    SharedPopups::Build(game);
    // A chapter end's unlock plays once the player has read the new section's announcement.
    game.screens->FindBuilt("Map")->GetComponent<CareerMap>()->unlockWaitsFor =
        game.maintainer->refs.newMapPopup;
    // A level's rating request never stands over the map, the wheel (the tenth pass's) or a
    // shared popup, and comes once the level is in front after its transition.
    for (const char* neverOver : {"Screens/Map", "Screens/Wheel", "TopOrder"})
        game.maintainer->refs.rateUsNeverOver.emplace_back(root->FindBuilt(neverOver));
    game.maintainer->refs.rateUsLevelScreen = root->FindBuilt("Screens/Level");
    game.maintainer->refs.rateUsAfter = root->FindBuilt("Clouds");
    ReportScreens(game);
    LeaderboardPanel::Build(root.get());
    PlaceAds(game, *ads);
    PlaceBackNavigation(game);
    game.clouds->gameObject()->SetAsLastSibling();  // the transition covers the popups too
    GameObject* menu = game.screens->FindBuilt("MainMenu");
    NotificationPanel::Build(root.get(), game.sound, ads, menu);
    game.Route("MainMenu")->Press();
    AppController* maintainer = game.maintainer;
    scene.Add(std::move(root));
    maintainer->LanguageChanged();  // the version line and every text in the language in effect
}

AutoPlayer* GameScene::AttachAutoPlayer(Scene& scene, int levels) {
    GameObject* game = scene.Find("Game");
    if (!game) return nullptr;
    auto button = [game](const char* path) -> Ref<Button> {
        GameObject* g = game->Find(path);
        return g ? g->GetComponent<Button>() : nullptr;
    };
    auto* player = game->AddComponent<AutoPlayer>();
    player->levelsToPlay = levels;
    GameObject* level = game->FindBuilt("Screens/Level");
    player->refs.careerBoard = level->GetComponent<Board>();
    player->refs.levelScreen = level;
    player->refs.adsOverlay = game->FindBuilt("Ads");
    player->refs.menuScreen = game->FindBuilt("Screens/MainMenu");
    player->refs.noPanel = level->FindBuilt("NoPanel");
    player->refs.transition = game->FindBuilt("Clouds");
    player->refs.playButton = button("Screens/MainMenu/Play");
    player->refs.hintButton = button("Screens/Level/Bottom/Hint");
    player->refs.passButton = button("Screens/Level/Bottom/Pass");
    // What the career brings up, most urgent first, and what puts each away.
    const std::pair<const char*, const char*> dismissers[] = {
        {"TopOrder/NewMapPopup", "TopOrder/NewMapPopup/Card/Continue"},
        {"TopOrder/NoLeftPopup", "TopOrder/NoLeftPopup/Card/Close"},
        {"TopOrder/GainPopup", "TopOrder/GainPopup/Card/Ok"},
        {"Screens/Wheel", "Screens/Wheel/HeadingBar/Back"}};
    for (auto [shown, press] : dismissers)
        player->refs.dismissers.push_back({game->Find(shown), button(press)});
    player->refs.ratePopup = game->FindBuilt("RateUsPopup");
    player->refs.rateLater = button("RateUsPopup/Card/Later");
    AttachMarketPath(game, player);
    player->refs.wheelScreen = game->FindBuilt("Screens/Wheel");
    player->refs.wheel = game->FindBuilt("Screens/Wheel/Wheel")->GetComponent<SpinWheel>();
    player->refs.wheelSpin = button("Screens/Wheel/Spin");
    player->refs.menuWheel = button("Screens/MainMenu/Buttons/Wheel");
    player->refs.menuSpinBadge =
        game->FindBuilt("Screens/MainMenu/Buttons/Wheel/Badge/Number")->GetComponent<Text>();
    AttachTutorial(*player, game);
    // The map: an unlock leads back by itself; otherwise the current chapter's popup plays.
    GameObject* map = game->FindBuilt("Screens/Map");
    player->refs.careerMap = map->GetComponent<CareerMap>();
    player->refs.mapPlayButton = button("Screens/Map/Popup/Card/PlayButtons/Play");
    return player;
}

}  // namespace hh
