/*
 * Builds the detached object trees a puzzle board is made of: hive, tile, word cell, gap and three
 * effects, each owned by the caller through a unique_ptr. MakeHive calls MakeTile for its 25
 * places, sets them out with TilePosition and links each tile to its neighbours. The tile and hive
 * clips are built once, on first use, and shared by every tile and hive. Clips address children by
 * name, so the names given to child objects here must match those in the curves.
 */
#include "scene/puzzle/BoardTemplates.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AutoDestroy.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/puzzle/AnimHint.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/ui/PraisePicture.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh::board {

namespace {

using widgets::Node;

// Both looks share the rounding and the edge width of 4, so swapping one for the other changes the
// colours and leaves the outline in place.
Sprite TileSprite(bool selected) {
    return selected
               ? Sprite::Hexagon(look::tileRounding)
                     .Painted(look::tileSelected, look::tileSelectedEdge, 4)
               : Sprite::Hexagon(look::tileRounding).Painted(look::tileIdle, look::tileIdleEdge, 4);
}

// Colour of a waiting tile relative to its idle colours (the clip multiplies them).
constexpr Color kWaitingTint{220.0f / 255, 213.0f / 249, 200.0f / 236, 1};  // DCD5C8 over FFF9EC

// Takes the clip by value and freezes it behind a pointer to const, which lets many Animation
// components share one clip without one of them altering it for the others.
ClipRef Clip(const char* name, AnimationClip c) {
    c.name = name;
    return std::make_shared<const AnimationClip>(std::move(c));
}

// One set serves all tiles: copying a ClipRef into a Letter copies a pointer, not the curves.
struct TileClips {
    ClipRef born, selected, unselected, shake, grey, ungrey;
};

// The function-local static is filled on the first call and kept until the program ends, so a hive
// of 25 tiles does not build 25 sets of curves.
const TileClips& Clips() {
    static const TileClips clips = [] {
        TileClips t;
        // Starts from scale 0, the scale MakeTile gives a new tile, overshoots to 1.12 and settles
        // at 1.
        t.born = Clip("born", AnimationClip{}.Curve(
                                  AnimProperty::Scale,
                                  AnimationCurve::Points({{0, 0}, {0.18f, 1.12f}, {0.3f, 1}})));
        // Ends at 1.06, not 1: a selected tile stays slightly enlarged. The unselected and shake
        // clips start from that same 1.06, so changing it in one place only would make the tile
        // jump.
        t.selected = Clip(
            "selected",
            AnimationClip{}.Curve(AnimProperty::Scale,
                                  AnimationCurve::Points({{0, 1}, {0.1f, 1.12f}, {0.2f, 1.06f}})));
        t.unselected =
            Clip("unselected", AnimationClip{}.Curve(AnimProperty::Scale,
                                                     AnimationCurve::EaseOut(0, 1.06f, 0.15f, 1)));
        // A wrong word: the tile settles back as when let go, wobbling side to side.
        t.shake = Clip("shake",
                       AnimationClip{}
                           .Curve(AnimProperty::Scale, AnimationCurve::EaseOut(0, 1.06f, 0.15f, 1))
                           .Offset(AnimProperty::PositionX, AnimationCurve::Points({{0, 0},
                                                                                    {0.05f, 9},
                                                                                    {0.1f, -9},
                                                                                    {0.15f, 6},
                                                                                    {0.2f, -4},
                                                                                    {0.25f, 2},
                                                                                    {0.3f, 0}})));
        Color dark = look::textDark, waitingLetter = look::tileWaitingLetter;
        AnimationClip grey, ungrey;
        const AnimProperty channels[] = {AnimProperty::ColorR, AnimProperty::ColorG,
                                         AnimProperty::ColorB};
        const float tint[] = {kWaitingTint.r, kWaitingTint.g, kWaitingTint.b};
        const float from[] = {dark.r, dark.g, dark.b},
                    to[] = {waitingLetter.r, waitingLetter.g, waitingLetter.b};
        // The background curves are factors on the idle colour: red goes from 1 to 220/255, about
        // 0.86, which turns 255 into 220. The letter curves hold the colours themselves. The
        // reverse clip swaps the end points of both, so it begins exactly where the first one
        // ended. Alpha is not touched.
        for (int i = 0; i < 3; ++i) {
            grey.Curve("Background", channels[i], AnimationCurve::EaseInOut(0, 1, 0.3f, tint[i]));
            grey.Curve("Letter", channels[i], AnimationCurve::EaseInOut(0, from[i], 0.3f, to[i]));
            ungrey.Curve("Background", channels[i], AnimationCurve::EaseInOut(0, tint[i], 0.3f, 1));
            ungrey.Curve("Letter", channels[i], AnimationCurve::EaseInOut(0, to[i], 0.3f, from[i]));
        }
        t.grey = Clip("colorChange", std::move(grey));
        t.ungrey = Clip("colorChangeReverse", std::move(ungrey));
        return t;
    }();
    return clips;
}

const std::pair<ClipRef, ClipRef>& HiveClips() {
    // A waiting hive moves aside, up and smaller by an offset, and back again.
    static const std::pair<ClipRef, ClipRef> clips = [] {
        AnimationClip slide, origin;
        // Offsets add to wherever the hive lies, so one clip serves any resting place. A hive at
        // scale 1 ends 230 to the right, 40 higher and at 0.78.
        slide.Offset(AnimProperty::PositionX, AnimationCurve::EaseInOut(0, 0, 0.45f, 230))
            .Offset(AnimProperty::PositionY, AnimationCurve::EaseInOut(0, 0, 0.45f, 40))
            .Offset(AnimProperty::Scale, AnimationCurve::EaseInOut(0, 0, 0.45f, -0.22f));
        // The exact negatives of slide. The two cancel only as a pair: a changed value in one
        // needs the same change in the other, or the hive drifts a little with each round trip.
        origin.Offset(AnimProperty::PositionX, AnimationCurve::EaseInOut(0, 0, 0.45f, -230))
            .Offset(AnimProperty::PositionY, AnimationCurve::EaseInOut(0, 0, 0.45f, -40))
            .Offset(AnimProperty::Scale, AnimationCurve::EaseInOut(0, 0, 0.45f, 0.22f));
        return std::make_pair(Clip("slide", std::move(slide)), Clip("origin", std::move(origin)));
    }();
    return clips;
}

/// The six arrow anchors: the arrow sits on the edge the path came in through and
/// points along the direction of travel (codes 0 down-left .. 5 up-right).
void AddArrowAnchors(GameObject* tile) {
    GameObject* anchors = Node(tile, "Anchors", {0, 0});
    const float travel[] = {210, 270, 330, 150, 90, 30};  // degrees, counter-clockwise from +x
    // Half the tile's height is the distance from its centre to a flat edge; 6 less keeps the
    // anchor just inside, at 95 / 2 - 6 = 41.5.
    const float reach = tileHeight / 2 - 6;
    for (int code = 0; code < 6; ++code) {
        // Turning by 180 degrees gives the side the path came from. Code 0 travels at 210 degrees,
        // so its anchor lies at 390, that is 30 degrees: about (35.9, 20.8), up and to the right,
        // while its rotation stays 210.
        float back = (travel[code] + 180) * 3.14159265f / 180;
        // The child's name is the direction code itself, so the order of the travel table is part
        // of the contract.
        GameObject* a = Node(anchors, std::to_string(code), {0, 0},
                             {std::cos(back) * reach, std::sin(back) * reach});
        a->transform().setLocalRotation(travel[code]);
    }
    anchors->SetActive(
        false);  // places the arrow is put at, never drawn: the frame's passes skip them
}

}  // namespace

// Tile (3, 3) is the origin and y grows upwards, so row 1 is at the top: (1, 1) gives (-176, 200),
// and (1, 2) gives (-88, 250), half a row higher for its even column. MakeHive's neighbour tables
// rest on this shift.
Vec2 TilePosition(int row, int column) {
    float x = float(column - 3) * columnStep;
    float y = float(3 - row) * rowStep + (column % 2 == 0 ? rowStep / 2 : 0);
    return {x, y};
}

std::unique_ptr<GameObject> MakeTile() {
    auto tile = GameObject::Create("Tile");
    tile->transform().setSizeDelta({tileWidth, tileHeight});
    tile->transform().setLocalScale({0, 0, 1});  // it pops in when its appearance plays
    tile->AddComponent<Rigidbody2D>()->mass = 1;
    auto* anim = tile->AddComponent<Animation>();
    auto* letter = tile->AddComponent<Letter>();

    // The clips that grey a tile find this child and the one named "Letter" by name; renaming
    // either would cut it off from its curves.
    GameObject* bg = tile->AddChild("Background");
    bg->transform().Stretch();
    auto* image = bg->AddComponent<Image>();
    image->sprite = TileSprite(false);
    image->shadow = true;
    image->shadowOffset = {0, -5};
    image->shadowBlur = 8;

    Text* text = widgets::Label(tile.get(), "Letter", "", look::tileLetterSize, look::textDark,
                                {100, 90}, {0, 2}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    // Text and arrow let touches through, so neither gets between the finger and the tile's
    // background.
    text->raycastTarget = false;
    text->followsTextSize =
        false;  // already large; a larger text size would reach past the hexagon
    AddArrowAnchors(tile.get());
    GameObject* arrow = Node(tile.get(), "Arrow", {26, 26});
    auto* arrowImage = arrow->AddComponent<Image>();
    arrowImage->sprite = Sprite::MakeIcon(Icon::Play);
    arrowImage->color = Color::Hex(0xFFFFFF, 0.95f);
    arrowImage->themeColor = look::contrast::ink;  // the mark of a selected tile, on amber
    arrowImage->raycastTarget = false;
    arrow->SetActive(false);

    const TileClips& clips = Clips();
    letter->letterText = text;
    letter->letterImage = image;
    letter->arrow = arrow;
    letter->anim = anim;
    letter->animBorn = clips.born;
    letter->animSelected = clips.selected;
    letter->animUnSelected = clips.unselected;
    letter->animShake = clips.shake;
    letter->animColorChange = clips.grey;
    letter->animColorChangeReverse = clips.ungrey;
    // The tile keeps both sprites and both letter colours, so a change of selection needs no new
    // drawing set up. The unselected pair matches what the image and the label start with.
    letter->spriteSelected = TileSprite(true);
    letter->spriteUnSelected = TileSprite(false);
    letter->colorSelected = look::onPrimary;
    letter->colorUnSelected = look::textDark;
    return tile;
}

std::unique_ptr<GameObject> MakeHive() {
    auto hive = GameObject::Create("Hive");
    hive->transform().setSizeDelta({5 * columnStep, 5 * rowStep});
    auto* group = hive->AddComponent<CanvasGroup>();
    auto* anim = hive->AddComponent<Animation>();
    auto* pattern = hive->AddComponent<HivePattern>();
    pattern->canvasGroup = group;
    pattern->animationSource = anim;
    pattern->animSlide = HiveClips().first;
    pattern->animOrigin = HiveClips().second;

    // The order in which tiles become children of their row. A child's index is therefore not its
    // column; the grid below is what maps row and column to a tile.
    static const int columnOrder[] = {2, 4, 5, 3, 1};
    // Sized 6 by 6 so that rows and columns can count from 1 to 5; index 0 stays null and is kept
    // out by the bounds test further down.
    Letter* grid[6][6] = {};
    for (int row = 1; row <= 5; ++row) {
        // Row objects sit at the hive's centre with no size, so a position from TilePosition means
        // the same within a row as within the hive.
        GameObject* rowObject = Node(hive.get(), std::to_string(row), {0, 0});
        for (int column : columnOrder) {
            GameObject* tile = rowObject->Attach(MakeTile());
            Vec2 p = TilePosition(row, column);
            tile->transform().setAnchoredPosition(p);
            // Tiles start switched off, yet they are still linked as neighbours below, so a
            // neighbour list can hold inactive tiles.
            tile->SetActive(false);
            grid[row][column] = tile->GetComponent<Letter>();
        }
    }
    // Neighbours: above and below in every column; columns 1, 3, 5 reach sideways on
    // their own row and the row below, columns 2 and 4 on the row above and their own.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) {
            // Tile (3, 3) touches (2, 3), (4, 3), (3, 2), (3, 4), (4, 2) and (4, 4). From the even
            // side, (3, 2) lists (3, 3) in turn: the two tables must stay mirror images, or a link
            // would work in one direction only.
            const int odd[][2] = {{r - 1, c}, {r + 1, c},     {r, c - 1},
                                  {r, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}};
            const int even[][2] = {{r - 1, c},     {r + 1, c}, {r - 1, c - 1},
                                   {r - 1, c + 1}, {r, c - 1}, {r, c + 1}};
            // Places outside the hive are dropped, so edge tiles have fewer links: (1, 1) keeps
            // (2, 1), (1, 2) and (2, 2). This needs its own pass, since a link may point to a tile
            // in a later row.
            for (auto& n : (c % 2 ? odd : even))
                if (n[0] >= 1 && n[0] <= 5 && n[1] >= 1 && n[1] <= 5)
                    grid[r][c]->neighbors.emplace_back(grid[n[0]][n[1]]);
        }
    return hive;
}

std::unique_ptr<GameObject> MakeCell() {
    auto cell = GameObject::Create("Cell");
    cell->transform().setSizeDelta({cellSize, cellSize});
    auto* element = cell->AddComponent<LayoutElement>();
    element->preferredWidth = element->preferredHeight = cellSize;
    auto* holder = cell->AddComponent<LetterHolder>();
    // The face is 8 smaller than the cell, which leaves 4 free on each side and a gap of 8 between
    // the faces of touching cells.
    GameObject* face = Node(cell.get(), "Face", {cellSize - 8, cellSize - 8});
    auto* img = face->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(look::cellRadius)
                      .Painted(Color::Hex(0xFFFFFF, 0.7f), Color::Hex(0xE5C07B), 3);
    img->raycastTarget = false;
    holder->face = img;
    holder->filledFace =
        Sprite::RoundedRect(look::cellRadius).Painted(look::cellFilled, look::tileSelectedEdge, 3);
    holder->filledLetter = look::onFill;
    holder->text = widgets::Label(cell.get(), "Text", "", look::cellLetterSize, look::onFill,
                                  {cellSize - 10, cellSize - 10}, {0, 0}, TextAnchor::MiddleCenter,
                                  FontWeight::Heavy);
    holder->text->followsTextSize =
        false;  // the cell sets its letter's size, as a tile does: it stays inside the ring
    return cell;
}

// Takes the same room in a word row as a cell but draws nothing, so letters after it keep to the
// cell grid.
std::unique_ptr<GameObject> MakeGap() {
    auto gap = GameObject::Create("Gap");
    gap->transform().setSizeDelta({cellSize, cellSize});
    auto* element = gap->AddComponent<LayoutElement>();
    element->preferredWidth = element->preferredHeight = cellSize;
    return gap;
}

// The language code becomes a folder name in the path, and the variants are numbered 0 to 3, so
// each language needs four files named this way.
std::vector<Sprite> PraisePictures(const std::string& language) {
    std::vector<Sprite> pictures;
    for (int n = 0; n < 4; ++n)
        pictures.push_back(Sprite::File(Language::ResourcePath(
            "Localization/Assets/" + language + "/praise_" + std::to_string(n) + ".png")));
    return pictures;
}

std::unique_ptr<GameObject> MakePraise() {
    // The praise is lettering in the logo's style, drawn per language by logotool.
    auto praise = GameObject::Create("Praise");
    praise->transform().setSizeDelta({320, 96});
    praise->AddComponent<CanvasGroup>();
    GameObject* picture = Node(praise.get(), "Picture", {320, 96});
    auto* image = picture->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* script = praise->AddComponent<PraisePicture>();
    script->scriptImage = image;
    script->scriptsEN = PraisePictures("en");
    script->scriptsTR = PraisePictures("tr");
    // It pops in, rises and fades, then takes itself away. The pop scales the picture, so
    // that a low-memory device's smaller praise stays smaller.
    auto* anim = praise->AddComponent<Animation>();
    // The scale curve names the "Picture" child, while rise and fade act on the praise as a whole.
    // It is fully opaque from 0.1 to 0.7 s, and the Destroy event comes at 1.1 s, just as alpha
    // reaches 0; a longer fade has to move the event too.
    AnimationClip pop;
    pop.name = "praise";
    pop.Curve("Picture", AnimProperty::Scale,
              AnimationCurve::Points({{0, 0.3f}, {0.15f, 1.15f}, {0.3f, 1}}))
        .Offset(AnimProperty::PositionY, AnimationCurve::EaseOut(0, 0, 1.1f, 90))
        .Curve(AnimProperty::Alpha,
               AnimationCurve::Points({{0, 0}, {0.1f, 1}, {0.7f, 1}, {1.1f, 0}}))
        .Event(1.1f, "Destroy");
    anim->AddClip(std::make_shared<const AnimationClip>(std::move(pop)));
    anim->playAutomatically = true;
    return praise;
}

std::unique_ptr<GameObject> MakeFireworks() {
    auto fx = GameObject::Create("Fireworks");
    fx->transform().setSizeDelta({0, 0});
    const Color colours[] = {look::primary, look::spins, look::diamonds, look::success,
                             look::warning};
    // Sparks come in four sizes: each size of each shape is a picture rendered on its first burst.
    const float sizes[] = {12, 16, 20, 25};
    // Every third spark is a star, 10 of the 28. As 3 and 5 share no factor, the stars run through
    // all five colours (indices 0, 3, 1, 4, 2) instead of sticking to one.
    for (int i = 0; i < 28; ++i) {
        float size = sizes[Random::Range(0, 4)];
        GameObject* p = Node(fx.get(), "Spark", {size, size});
        auto* img = p->AddComponent<Image>();
        img->sprite = i % 3 ? Sprite::Circle() : Sprite::MakeIcon(Icon::Star);
        img->color = colours[i % 5];
        img->raycastTarget = false;
    }
    fx->AddComponent<ParticleBurst>();
    // Removal is by time alone, so a burst that should last longer than 1.2 s needs this raised as
    // well.
    fx->AddComponent<AutoDestroy>()->seconds = 1.2f;
    return fx;
}

std::unique_ptr<GameObject> MakeHintEffect() {
    auto fx = GameObject::Create("HintEffect");
    fx->transform().setSizeDelta({56, 56});
    // The glow sits on the root and the star is its child, so moving or scaling the root carries
    // both. Unlike the praise and the fireworks, no timed removal is set up here.
    auto* glow = fx->AddComponent<Image>();
    glow->sprite = Sprite::Circle();
    glow->color = Color::Hex(0xFFF3C4, 0.8f);
    glow->raycastTarget = false;
    GameObject* star = Node(fx.get(), "Star", {40, 40});
    auto* img = star->AddComponent<Image>();
    img->sprite = Sprite::MakeIcon(Icon::Star);
    img->color = look::hints;
    img->raycastTarget = false;
    fx->AddComponent<AnimHint>();
    return fx;
}

}  // namespace hh::board
