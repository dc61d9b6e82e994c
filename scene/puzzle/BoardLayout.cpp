#include "scene/puzzle/BoardLayout.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/HiveShelf.h"
#include "game/state/DeviceFacts.h"
#include "scene/Look.h"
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

/// Gone at once: the question and the entered word never show over each other, the one
/// going leaves in the frame the other starts to fade in.
ClipRef Hide(const char* name) {
    AnimationClip c;
    c.name = name;
    c.Curve(AnimProperty::Alpha, AnimationCurve({{0, 0, 0, 0}}));
    return std::make_shared<const AnimationClip>(std::move(c));
}

/// A top-anchored object whose centre is `top` below the top of its parent.
GameObject* FromTop(GameObject* parent, std::string name, Vec2 size, float top) {
    return Node(parent, std::move(name), size, {0, -top}, {0.5f, 1});
}

GameObject* WordRow(GameObject* parent, const char* name, float top) {
    GameObject* row = FromTop(parent, name, {720, board::cellSize}, top);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    return row;
}

void BuildQuestion(GameObject* parent, Board* board, float top) {
    GameObject* holder = FromTop(parent, "Question", {656, 96}, top);
    holder->AddComponent<CanvasGroup>();
    board->refs.questionAnimSource = holder->AddComponent<Animation>();
    widgets::Card(holder, "Card", {656, 96}, {});
    // Inside the card's padding (28 at the sides, 12 above and below): two lines shrink to fit it.
    Text* q = widgets::Label(holder, "Text", "", look::questionSize, look::textDark, {600, 72});
    q->minSize = 24;
    board->refs.questionText = q;
}

void BuildEnteredWord(GameObject* parent, Board* board, float top) {
    // The entered word takes the question's place: the question goes at once, the word fades in.
    GameObject* holder = FromTop(parent, "EnteredWord", {420, 70}, top);
    holder->AddComponent<CanvasGroup>();
    board->refs.writedAnimSource = holder->AddComponent<Animation>();
    GameObject* pill = Node(holder, "Backdrop", {420, 70});
    auto* img = pill->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(35);
    img->color = look::primary;
    img->shadow = true;
    img->raycastTarget = false;
    board->refs.writerImageHolder = img;
    board->refs.writedText =
        widgets::Label(pill, "Text", "", look::questionSize, look::onPrimary, {390, 60}, {},
                       TextAnchor::MiddleCenter, FontWeight::Heavy);
}

/// Where hives may lie: below the third word row, above the corner buttons, inside the margins.
GameObject* HiveArea(GameObject* parent, float questionTop) {
    GameObject* area = parent->AddChild("HiveArea");
    area->transform().Stretch(look::margin / 2, bottomBarHeight, look::margin / 2,
                              questionTop + 228 + board::cellSize / 2 + 8);
    return area;
}

}  // namespace

GameObject* BoardLayout::Build(GameObject* parent, Board* board, float questionTopOnAPlainScreen) {
    // The question and the rows hang below the heading, which a tall screen lowers past its notch.
    const float questionTop =
        questionTopOnAPlainScreen + (DeviceFacts::isTallScreen() ? look::notchInset : 0);
    board->refs.letterHolder = board::MakeCell;
    board->refs.letterHolderSpace = board::MakeGap;
    board->refs.particleScript = board::MakePraise;
    board->refs.praisePicturesEN = board::PraisePictures("en");
    board->refs.praisePicturesTR = board::PraisePictures("tr");
    board->refs.particlePass = board::MakeFireworks;
    board->refs.particleHint = board::MakeHintEffect;
    board->refs.alphaCloseClip = Hide("alphaClose");
    board->refs.alphaOpenClip = Fade("alphaOpen", 0, 1);
    GameObject* touch = parent->AddChild("BoardBackground");
    touch->transform().Stretch();
    touch->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    board->refs.backgroundObject = touch;
    BuildQuestion(parent, board, questionTop);
    board->refs.letterHolderSpawnPosRow1 = WordRow(parent, "WordRow1", questionTop + 88);
    board->refs.letterHolderSpawnPosRow2 = WordRow(parent, "WordRow2", questionTop + 158);
    board->refs.letterHolderSpawnPosRow3 = WordRow(parent, "WordRow3", questionTop + 228);
    BuildEnteredWord(parent, board, questionTop);
    // Hives centre themselves on their spawn point, a little below the middle of the screen.
    GameObject* spawn = Node(parent, "HiveSpawn", {0, 0}, {0, -110});
    board->refs.hiveSpawnPos = spawn;
    auto* shelf = spawn->AddComponent<HiveShelf>();
    shelf->area = HiveArea(parent, questionTop);
    shelf->tilePosition = board::TilePosition;
    shelf->tileSize = {board::tileWidth, board::tileHeight};
    board->refs.hiveShelf = shelf;
    Ref<GameObject> spawnRef = spawn;
    board->refs.hivePattern = [spawnRef] {
        std::unique_ptr<GameObject> hive = board::MakeHive();
        if (GameObject* s = spawnRef.get())
            hive->GetComponent<HivePattern>()->centerVector = s->transform().position();
        return hive;
    };
    board->refs.particleSpawnPos = Node(parent, "Effects", {0, 0});
    return touch;
}

}  // namespace hh
