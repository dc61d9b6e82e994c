#include "scene/puzzle/BoardScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/app/AdsManager.h"
#include "game/app/ChangeLanguage.h"
#include "game/app/Maintainer.h"
#include "game/feedback/SoundManager.h"
#include "game/puzzle/BoardPreview.h"
#include "game/puzzle/content/ContentGetter.h"
#include "scene/Look.h"
#include "scene/SoundRig.h"
#include "scene/Widgets.h"
#include "scene/puzzle/BoardTemplates.h"

namespace hh {

namespace {

using widgets::Node;

ClipRef Fade(const char* name, float from, float to) {
    AnimationClip c;
    c.name = name;
    c.Curve(AnimProperty::Alpha, AnimationCurve::EaseOut(0, from, 0.2f, to));
    return std::make_shared<const AnimationClip>(std::move(c));
}

/// A top-anchored object at a distance from the top of the canvas.
GameObject* FromTop(GameObject* parent, std::string name, Vec2 size, float top) {
    GameObject* g = Node(parent, std::move(name), size, {0, -top}, {0.5f, 1});
    return g;
}

GameObject* WordRow(GameObject* parent, const char* name, float top) {
    GameObject* row = FromTop(parent, name, {720, board::cellSize}, top);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    return row;
}

void BuildServices(GameObject* root, BoardPreview* board) {
    GameObject* services = root->AddChild("Services");
    board->soundManager = SoundRig::Build(services);
    board->adsManager = services->AddComponent<AdsManager>();
    auto* maintainer = services->AddComponent<Maintainer>();
    maintainer->languageChanger = services->AddComponent<ChangeLanguage>();
    board->maintainer = maintainer;
}

void BuildTopBar(GameObject* root, BoardPreview* board) {
    GameObject* bar = FromTop(root, "TopBar", {720, 100}, 60);
    Ref<BoardPreview> ref = board;
    widgets::IconButton(bar, "Previous", Icon::Back, {-360 + look::margin + 44, 0}, look::primaryPressed)
        ->onClick.AddListener([ref] {
            if (ref) ref->PreviousLevel();
        });
    widgets::IconButton(bar, "Next", Icon::Pass, {360 - look::margin - 44, 0}, look::primaryPressed)
        ->onClick.AddListener([ref] {
            if (ref) ref->NextLevel();
        });
    board->levelText = widgets::Label(bar, "Level", "", look::buttonSize, look::textDark, {420, 60}, {},
                                      TextAnchor::MiddleCenter, FontWeight::Heavy);
}

void BuildQuestion(GameObject* root, BoardPreview* board) {
    GameObject* holder = FromTop(root, "Question", {656, 96}, 164);
    holder->AddComponent<CanvasGroup>();
    board->questionAnimSource = holder->AddComponent<Animation>();
    widgets::Card(holder, "Card", {656, 96}, {});
    Text* q = widgets::Label(holder, "Text", "", look::questionSize, look::textDark, {600, 84});
    q->minSize = 24;
    board->questionText = q;
}

void BuildEnteredWord(GameObject* root, BoardPreview* board) {
    // The entered word takes the question's place while the question fades out.
    GameObject* holder = FromTop(root, "EnteredWord", {420, 70}, 164);
    holder->AddComponent<CanvasGroup>();
    board->writedAnimSource = holder->AddComponent<Animation>();
    GameObject* pill = Node(holder, "Backdrop", {420, 70});
    auto* img = pill->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(35);
    img->color = look::primary;
    img->shadow = true;
    img->raycastTarget = false;
    board->writerImageHolder = img;
    board->writedText = widgets::Label(pill, "Text", "", look::questionSize, look::onPrimary, {390, 60}, {},
                                       TextAnchor::MiddleCenter, FontWeight::Heavy);
}

}  // namespace

void BoardScreen::Build(Scene& scene, DMCareerInfo content, int levelIndex) {
    auto root = GameObject::Create("Board");
    auto* canvas = root->AddComponent<Canvas>();
    auto* board = root->AddComponent<BoardPreview>();
    auto* getter = root->AddComponent<ContentGetter>();
    getter->gameData = std::move(content);
    getter->hintPrice = 150;
    getter->passPrice = 250;
    board->contentGetter = getter;
    board->mainCanvas = canvas;
    board->startLevel = levelIndex;
    board->hivePattern = board::MakeHive;
    board->letterHolder = board::MakeCell;
    board->letterHolderSpace = board::MakeGap;
    board->particleScript = board::MakePraise;
    board->particlePass = board::MakeFireworks;
    board->particleHint = board::MakeHintEffect;
    board->alphaCloseClip = Fade("alphaClose", 1, 0);
    board->alphaOpenClip = Fade("alphaOpen", 0, 1);

    BuildServices(root.get(), board);
    widgets::Background(root.get());
    // The board background takes clicks that miss the tiles: a final check.
    GameObject* touch = root->AddChild("BoardBackground");
    touch->transform().Stretch();
    touch->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    auto* touchButton = touch->AddComponent<Button>();
    touchButton->pop = false;
    Ref<BoardPreview> ref = board;
    touchButton->onClick.AddListener([ref] {
        if (ref) ref->OnMouseBackgroundClicked();
    });
    board->backgroundObject = touch;
    BuildTopBar(root.get(), board);
    BuildQuestion(root.get(), board);
    board->letterHolderSpawnPosRow1 = WordRow(root.get(), "WordRow1", 252);
    board->letterHolderSpawnPosRow2 = WordRow(root.get(), "WordRow2", 322);
    board->letterHolderSpawnPosRow3 = WordRow(root.get(), "WordRow3", 392);
    BuildEnteredWord(root.get(), board);
    // Hives centre themselves on the world origin, the middle of the screen.
    board->hiveSpawnPos = Node(root.get(), "HiveSpawn", {0, 0});
    board->particleHintSpawnPos = Node(root.get(), "HintSpawn", {0, 0}, {look::margin + 60, 90}, {0, 0});
    board->particleSpawnPos = Node(root.get(), "Effects", {0, 0});
    scene.Add(std::move(root));
}

void BoardScreen::BuildError(Scene& scene, const std::string& message) {
    auto root = GameObject::Create("ContentError");
    root->AddComponent<Canvas>();
    widgets::Background(root.get());
    Image* card = widgets::Card(root.get(), "Card", {600, 420}, {});
    GameObject* icon = Node(card->gameObject(), "Icon", {80, 80}, {0, 120});
    auto* img = icon->AddComponent<Image>();
    img->sprite = Sprite::MakeIcon(Icon::Close, 0.16f);
    img->color = look::error;
    widgets::KeyLabel(card->gameObject(), "Title", "content_error_title", look::buttonSize, look::textDark, {540, 50},
                      {0, 40}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    Text* detail = widgets::Label(card->gameObject(), "Detail", message, look::smallSize, look::textSecondary,
                                  {540, 180}, {0, -90});
    detail->minSize = 16;
    scene.Add(std::move(root));
}

}  // namespace hh
