/*
 * Assembles the object tree of a playable board, or of a plain error card, and hands it to the
 * scene. Build puts the canvas, Board, PreviewScreen and ContentGetter on one root, then hangs the
 * services, background, board and top bar below it. The board's refs are the meeting point: the
 * services, BoardLayout and Build itself each fill some of them before the root enters the scene.
 * Button handlers reach the PreviewScreen through a Ref that they test first.
 */
#include "scene/puzzle/BoardScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/ChangeLanguage.h"
#include "game/puzzle/PreviewScreen.h"
#include "game/state/ContentGetter.h"
#include "game/ui/GameIcons.h"
#include "scene/ContentErrorPanel.h"
#include "scene/Look.h"
#include "scene/ShopPrices.h"
#include "scene/SoundRig.h"
#include "scene/Widgets.h"
#include "scene/puzzle/BoardLayout.h"

namespace hh {

namespace {

using widgets::Node;

void BuildServices(GameObject* root, Board* board) {
    GameObject* services = root->AddChild("Services");
    board->refs.soundManager = SoundRig::Build(services);
    board->refs.adsManager = services->AddComponent<AdsManager>();
    auto* maintainer = services->AddComponent<AppController>();
    maintainer->refs.languageChanger = services->AddComponent<ChangeLanguage>();
}

void BuildTopBar(GameObject* root, PreviewScreen* board) {
    // The bar covers 10 to 110 below the top edge. The question card, centred at 164 and 96 high,
    // starts at 116 on a plain screen, so a taller bar would run into it.
    GameObject* bar = Node(root, "TopBar", {720, 100}, {0, -60}, {0.5f, 1});
    Ref<PreviewScreen> ref = board;
    // The origin is the bar's centre and the button is 88 wide, so -360 + margin + 44 puts its
    // outer edge exactly on the margin. Next mirrors this.
    widgets::IconButton(bar, "Previous", Icon::Back, {-360 + look::margin + 44, 0},
                        look::primaryPressed)
        ->onClick.AddListener([ref] {
            if (ref) ref->PreviousLevel();
        });
    widgets::IconButton(bar, "Next", GameIcons::Pass, {360 - look::margin - 44, 0},
                        look::primaryPressed)
        ->onClick.AddListener([ref] {
            if (ref) ref->NextLevel();
        });
    board->levelText = widgets::Label(bar, "Level", "", look::buttonSize, look::textDark, {420, 60},
                                      {}, TextAnchor::MiddleCenter, FontWeight::Heavy);
}

}  // namespace

void BoardScreen::Build(Scene& scene, ContentBook content, int levelIndex) {
    auto root = GameObject::Create("Board");
    auto* canvas = root->AddComponent<Canvas>();
    auto* board = root->AddComponent<Board>();
    auto* preview = root->AddComponent<PreviewScreen>();
    preview->PlayOn(*board);
    auto* getter = root->AddComponent<ContentGetter>();
    getter->gameData = std::move(content);
    ShopPrices::GiveTo(*getter);
    preview->contentGetter = getter;
    board->refs.mainCanvas = canvas;
    preview->startLevel = levelIndex;
    BuildServices(root.get(), board);
    widgets::Background(root.get());
    // The board background takes clicks that miss the tiles: a final check.
    GameObject* touch = BoardLayout::Build(root.get(), board, 164);
    auto* touchButton = touch->AddComponent<Button>();  // the board itself: no press feel
    Ref<PreviewScreen> ref = preview;
    touchButton->onClick.AddListener([ref] {
        if (ref) ref->OnMouseBackgroundClicked();
    });
    BuildTopBar(root.get(), preview);
    // Anchored to the bottom left corner; a height of 90 is the middle of the 180 strip that
    // bottomBarHeight keeps free of hives.
    board->refs.particleHintSpawnPos =
        Node(root.get(), "HintSpawn", {0, 0}, {look::margin + 60, 90}, {0, 0});
    // Ownership passes to the scene, so root must not be used after this.
    scene.Add(std::move(root));
}

void BoardScreen::BuildError(Scene& scene, const std::string& message) {
    auto root = GameObject::Create("ContentError");
    root->AddComponent<Canvas>();
    widgets::Background(root.get());
    ContentErrorPanel::Build(root.get(), "Card", message);
    scene.Add(std::move(root));
}

}  // namespace hh
