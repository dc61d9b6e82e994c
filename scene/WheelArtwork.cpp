#include "scene/WheelArtwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Shapes.h"
#include "game/economy/WheelBoundary.h"
#include "game/economy/WheelSector.h"
#include "game/economy/WheelUpright.h"
#include "game/state/Profile.h"
#include "game/ui/GameIcons.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr float pi = 3.14159265f;
constexpr float pointerSize = 84;
constexpr float pointerTip = 0.92f;  // the tip's depth below the pointer's centre, in icon units
constexpr float tipRadius = 280;     // the tip reaches just inside the sectors, over the pegs
constexpr float hubSize = 132;
// The sectors' two faces, a light honey and the first section's gold; text on both is dark.
constexpr Color faceLight = Color::Hex(0xFFF6E0);
constexpr Color faceGold = Color::Hex(0xF7C75B);
constexpr Color rimLight = Color::Hex(0xFFF6E0);

/// The pointer: a round head with a point hanging down to the wheel.
float PointerShape(Vec2 p, float /*stroke*/) {
    // Icon units run from -1 to 1 across the sprite. The head spans -0.12 to 0.88 in height and
    // the triangle starts at 0.16, inside it, so the union leaves no gap.
    float head = Shapes::Circle(p - Vec2{0, 0.38f}, 0.5f);
    Vec2 point[] = {{-0.44f, 0.16f}, {0, -pointerTip}, {0.44f, 0.16f}};
    return Shapes::Union(head, Shapes::Polygon(p, point, 3));
}

const Icon pointerIcon{"wheel_pointer", &PointerShape};

Icon IconOf(const std::string& type) {
    return type == "diamond" ? GameIcons::Diamond
           : type == "hint"  ? GameIcons::Hint
           : type == "pass"  ? GameIcons::Pass
                             : GameIcons::Wheel;
}

Color ColorOf(const std::string& type) {
    return type == "diamond" ? look::diamonds
           : type == "hint"  ? look::hints
           : type == "pass"  ? look::passes
                             : look::spins;
}

Image* Picture(GameObject* parent, std::string name, Vec2 size, Vec2 position, const Sprite& sprite,
               Color color) {
    auto* image = Node(parent, std::move(name), size, position)->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

const std::array<Profile::WheelItem, WheelArtwork::sectors>& WheelArtwork::Rewards() {
    static const std::array<Profile::WheelItem, sectors> rewards{{{"diamond", 50},
                                                                  {"hint", 1},
                                                                  {"diamond", 100},
                                                                  {"pass", 1},
                                                                  {"diamond", 25},
                                                                  {"hint", 2},
                                                                  {"diamond", 200},
                                                                  {"spin_remaining", 1}}};
    return rewards;
}

void WheelArtwork::Build(GameObject* wheel) {
    GameObject* sectorHolder = Node(wheel, "Sectors", {2 * faceRadius, 2 * faceRadius});
    for (int k = 0; k < sectors; ++k) Sector(sectorHolder, k);
    GameObject* boundaries = Node(wheel, "Seperators", {2 * faceRadius, 2 * faceRadius});
    for (int k = 0; k < sectors; ++k) Boundary(boundaries, k);
}

GameObject* WheelArtwork::Base(GameObject* screen, float centreFromTop) {
    GameObject* base =
        Node(screen, "WheelBase", {2 * radius, 2 * radius}, {0, -centreFromTop}, {0.5f, 1});
    auto* disc = base->AddComponent<Image>();
    disc->sprite = Sprite::Circle().Painted(look::primaryPressed);
    disc->shadow = true;
    disc->raycastTarget = false;
    return base;
}

GameObject* WheelArtwork::Rim(GameObject* screen, float centreFromTop) {
    GameObject* rim = Node(screen, "Rim", {2 * radius, 2 * radius}, {0, -centreFromTop}, {0.5f, 1});
    auto* ring = rim->AddComponent<Image>();
    ring->sprite =
        Sprite::Circle().Painted(Color{1, 1, 1, 0}, look::primaryPressed, radius - faceRadius);
    ring->raycastTarget = false;
    // Lights round the rim, between the pegs' places.
    for (int i = 0; i < 2 * sectors; ++i) {
        float a = (float(i) + 0.5f) * pi / sectors;
        float r = (radius + faceRadius) / 2;
        Picture(rim, "Light" + std::to_string(i + 1), {14, 14}, {-std::sin(a) * r, std::cos(a) * r},
                Sprite::Circle(), rimLight);
    }
    Tile(rim, "Hub", "", hubSize, {}, 1);
    Picture(rim, "HubCap", {40, 40}, {},
            Sprite::Circle().Painted(rimLight, look::primaryPressed, 4), {1, 1, 1, 1});
    return rim;
}

void WheelArtwork::Sector(GameObject* holder, int k) {
    GameObject* s =
        Node(holder, "Sector" + std::to_string(k + 1), {2 * faceRadius, 2 * faceRadius});
    s->transform().setLocalRotation(float(k) * sectorDegrees);
    auto* slice = s->AddComponent<WheelSector>();
    slice->radius = faceRadius + 4;  // under the rim's inner edge
    slice->degrees = sectorDegrees;
    slice->color = k % 2 == 0 ? faceLight : faceGold;
    const Profile::WheelItem& reward = Rewards()[size_t(k)];
    // The amount and its picture, both upright, keep their boxes apart however the sector
    // lies: 90 apart along the radius (a diagonal sector brings their corners closest).
    GameObject* picture =
        KindPicture(s, "Picture", IconOf(reward.type), ColorOf(reward.type), 80, {0, 208});
    auto* disc = picture->GetComponent<Image>();
    disc->shadow = false;  // a shadow would go round with the wheel
    disc->sprite = Sprite::Circle().Painted(ColorOf(reward.type), look::onDark,
                                            4);  // a white ring on the gold
    disc->color = {1, 1, 1, 1};
    picture->AddComponent<WheelUpright>();
    Text* amount = NumberLabel(s, "Amount", reward.amount, 32, look::textDark, {72, 40}, {0, 118});
    amount->raycastTarget = false;
    amount->gameObject()->AddComponent<WheelUpright>();
}

void WheelArtwork::Boundary(GameObject* holder, int k) {
    GameObject* b = Node(holder, "Seperator" + std::to_string(k + 1), {6, faceRadius});
    b->transform().setPivot({0.5f, 0});  // from the centre out to the rim
    b->transform().setLocalRotation((float(k) + 0.5f) * sectorDegrees);
    auto* line = b->AddComponent<Image>();  // plain, like the sectors, so it turns cleanly
    line->color = Color{1, 1, 1, 0.9f};
    line->raycastTarget = false;
    GameObject* peg = Node(b, "Peg", {18, 18}, {0, -16}, {0.5f, 1});
    auto* pegImage = peg->AddComponent<Image>();
    pegImage->sprite = Sprite::Circle().Painted(look::primaryPressed, look::onDark, 3);
    pegImage->raycastTarget = false;
    peg->AddComponent<WheelUpright>();
    auto* area = b->AddComponent<BoxCollider2D>();
    area->size = {1, 50};
    area->offset = {0, triggerRadius};
    b->AddComponent<WheelBoundary>()->item = Rewards()[size_t(k)];
}

GameObject* WheelArtwork::Pointer(GameObject* screen, float centreFromTop) {
    float above =
        tipRadius + pointerTip * pointerSize / 2;  // the pointer's centre above the wheel's
    GameObject* pointer =
        Node(screen, "Pointer", {pointerSize, pointerSize}, {0, above - centreFromTop}, {0.5f, 1});
    pointer->tag = "chooser";
    auto* shape = pointer->AddComponent<Image>();
    shape->sprite = Sprite::MakeIcon(pointerIcon).Painted(look::error, look::onDark, 5);
    // In high contrast its white ring would take over the small shape on the paper: it goes ink.
    shape->themeColor = look::contrast::ink;
    shape->shadow = true;
    shape->raycastTarget = false;
    Picture(pointer, "Gem", {22, 22}, {0, 0.38f * pointerSize / 2}, Sprite::Circle(), look::onDark);
    auto* area = pointer->AddComponent<BoxCollider2D>();
    area->size = {1, 40};
    area->offset = {0, triggerRadius - above};
    return pointer;
}

}  // namespace hh
