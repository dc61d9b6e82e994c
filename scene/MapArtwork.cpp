/*
 * Works out where everything on the career map lies and builds the game objects that draw it.
 * MilestoneAt is the root of the layout: Height, BannerAt, SectionBottom and TrailX derive from
 * it, and the drawing methods place their pictures by those results. Heights count up from the
 * content's bottom and OnContent turns them into positions below its top, so a change to the
 * chapter table or a spacing constant moves the whole map together. Later siblings are drawn over
 * earlier ones, so the order of calls, and of the parts within a piece, is the stacking order.
 */
#include "scene/MapArtwork.h"

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "game/career/CareerMap.h"
#include "game/career/MapDecoration.h"
#include "game/state/CareerTables.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

constexpr int kChapters = int(CareerTables::careerPathChapters.size());
constexpr float kStep = 190;       // between two milestones
constexpr float kBannerGap = 190;  // the room of a section's banner below its first milestone
// 95 + 190 = 285, the height of chapter 0's milestone. The first section's banner is centred in
// the lowest 190 of it.
constexpr float kBottom = kStep / 2 + kBannerGap;
constexpr float kTop = 420;  // above the last milestone: the summit, with the marker's room over it
// Leaves the summit 420 - 210 = 210 above the last milestone. A marker standing there reaches 184
// higher, which keeps it 26 below the content's top.
constexpr float kSummitDepth = 210;  // the summit's centre below the content's top
constexpr float kBannerHeight = 96;
// The chapter each section starts with, counted from 0. It has to agree with
// CareerMap::SectionOfChapter: MilestoneAt opens the banner gaps by that function, while BannerAt
// looks for them by this table.
constexpr int kFirstChapter[8] = {0, 3, 6, 10, 15, 20, 25, 30};

/// A picture on the content at a point (x from the left, height from the bottom).
Image* Picture(GameObject* parent, std::string name, Vec2 size, Vec2 at, Sprite sprite,
               Color color) {
    GameObject* g = Node(parent, std::move(name), size, MapArtwork::OnContent(at), {0, 1});
    auto* image = g->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Touches pass through to the scroll view, which has to see the drags.
    image->raycastTarget = false;
    return image;
}

/// A picture inside a decoration, relative to its centre.
Image* Part(GameObject* parent, std::string name, Vec2 size, Vec2 at, Sprite sprite, Color color) {
    auto* image = Node(parent, std::move(name), size, at)->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Color Faded(Color c, float alpha) { return c.WithAlpha(alpha); }

/// A smooth loop through the values, evenly spread over the period, ending where it began.
AnimationCurve Loop(float period, std::vector<float> values) {
    // Needs at least one value, as the first is repeated as the last key to close the loop without
    // a jump. Four values over 3.2 s give keys at 0, 0.8, 1.6, 2.4 and 3.2 s.
    std::vector<Keyframe> keys;
    values.push_back(values.front());
    for (size_t i = 0; i < values.size(); ++i)
        keys.push_back({period * float(i) / float(values.size() - 1), values[i], 0, 0});
    return AnimationCurve(std::move(keys));
}

/// Makes `g` a decoration of the given type playing `clip` (looped) each time it is shown.
void Animate(GameObject* g, MapDecoration::Type type, std::vector<AnimationClip> clips) {
    auto* motion = g->AddComponent<Animation>();
    // Copied before the loop moves the clips away, after which clips.front() no longer holds its
    // name. The list must not be empty.
    std::string first = clips.front().name;
    for (AnimationClip& c : clips) {
        c.loop = true;
        motion->AddClip(std::make_shared<const AnimationClip>(std::move(c)));
    }
    motion->setClip(motion->GetClip(first));
    g->AddComponent<MapDecoration>()->type = type;
}

// The wings come first so that the body covers their roots. The flight is made of offsets, so it
// stays relative to the bee's own place.
void Bee(GameObject* content, Vec2 at, float phase) {
    GameObject* bee = Node(content, "Bee", {80, 60}, MapArtwork::OnContent(at), {0, 1});
    Part(bee, "WingBack", {26, 26}, {-6, 18}, Sprite::Circle(), Faded(look::onDark, 0.85f));
    Part(bee, "WingFront", {26, 26}, {10, 20}, Sprite::Circle(), Faded(look::onDark, 0.9f));
    Part(bee, "Body", {50, 38}, {0, 0},
         Sprite::RoundedRect(19).Painted(look::primary, look::primaryPressed, 2), {1, 1, 1, 1});
    for (float x : {-6.0f, 8.0f})
        Part(bee, "Stripe", {6, 30}, {x, 0}, Sprite::RoundedRect(3), look::textDark);
    Part(bee, "Eye", {8, 8}, {19, 4}, Sprite::Circle(), look::textDark);
    AnimationClip fly;
    fly.name = "career_bee";
    // The phase is 0, 0.4 or 0.8 s. With 0 the rise and fall spans 3.2 s and the sideways sweep
    // 6.4 s.
    float period = 3.2f + phase;
    fly.Offset(AnimProperty::PositionY, Loop(period, {0, 10, 0, -8}));
    fly.Offset(AnimProperty::PositionX, Loop(period * 2, {0, 18, 0, -18}));
    Animate(bee, MapDecoration::Type::Duck, {fly});
}

void Pond(GameObject* content, Vec2 at) {
    GameObject* pond = Node(content, "Pond", {180, 90}, MapArtwork::OnContent(at), {0, 1});
    const Color water = Color::Hex(0xA8DCF2);
    const std::pair<Vec2, float> blobs[] = {{{-44, -4}, 70}, {{0, 4}, 88}, {{46, -6}, 66}};
    for (auto [p, d] : blobs) Part(pond, "Water", {d, d}, p, Sprite::Circle(), water);
    Part(pond, "Shine", {40, 10}, {-20, 22}, Sprite::RoundedRect(5), Faded(look::onDark, 0.75f));
    Part(pond, "Pad", {34, 34}, {40, 6}, Sprite::Circle(), Color::Hex(0x7FB069));
    Part(pond, "Bloom", {12, 12}, {46, 12}, Sprite::Circle(), look::spins);
    // Used both as node names and as the paths of the clips' curves below, so the two must stay
    // equal.
    const char* ripples[] = {"Ripple1", "Ripple2"};
    const Vec2 where[] = {{-18, -6}, {14, -2}};
    for (int i = 0; i < 2; ++i)
        Part(pond, ripples[i], {44, 44}, where[i],
             Sprite::Circle().Painted({1, 1, 1, 0}, look::onDark, 3), {1, 1, 1, 0});
    std::vector<AnimationClip> clips;
    for (int i = 0; i < 2; ++i) {
        AnimationClip c;
        c.name = "career_wave_scale_" + std::to_string(i + 1);
        // Each clip plays one ripple and holds the other at alpha 0, so a ripple that was half
        // faded when the clips change does not linger.
        std::string ripple = ripples[i], other = ripples[1 - i];
        // The ring grows from 44 * 0.3 = 13 to 44 * 1.5 = 66 across. Its alpha is back at 0 by 2.4
        // s, so the jump to the small size on repeating is not seen.
        c.Curve(ripple, AnimProperty::Scale, AnimationCurve::EaseOut(0, 0.3f, 2.4f, 1.5f));
        c.Curve(ripple, AnimProperty::Alpha,
                AnimationCurve::Points({{0, 0}, {0.4f, 0.9f}, {2.4f, 0}}));
        c.Curve(other, AnimProperty::Alpha, AnimationCurve::Constant(0));
        clips.push_back(std::move(c));
    }
    Animate(pond, MapDecoration::Type::Wave, std::move(clips));
}

// Decorations relies on this to keep a cloud inside the column. The base of 170 sets it; the right
// puff reaches 52 + 28 = 80.
constexpr float kCloudHalfWidth = 85;  // the base and the puffs either side of its centre

void Cloud(GameObject* content, Vec2 at, float drift) {
    GameObject* cloud = Node(content, "Cloud", {170, 80}, MapArtwork::OnContent(at), {0, 1});
    Color white = Faded(look::onDark, 0.92f);
    Part(cloud, "Base", {170, 44}, {0, -14}, Sprite::RoundedRect(22), white);
    Part(cloud, "PuffLeft", {64, 64}, {-40, 4}, Sprite::Circle(), white);
    Part(cloud, "PuffTop", {84, 84}, {8, 12}, Sprite::Circle(), white);
    Part(cloud, "PuffRight", {56, 56}, {52, 0}, Sprite::Circle(), white);
    AnimationClip c;
    c.name = "career_cloud";
    c.Offset(AnimProperty::PositionX, Loop(14, {0, drift, 0, -drift}));
    Animate(cloud, MapDecoration::Type::Cloud, {c});
}

void Flower(GameObject* content, Vec2 at, Color petals) {
    GameObject* f = Node(content, "Flower", {64, 64}, MapArtwork::OnContent(at), {0, 1});
    Part(f, "Stem", {6, 34}, {0, -26}, Sprite::RoundedRect(3), Color::Hex(0x7FB069));
    for (int i = 0; i < 5; ++i) {
        // Sine gives x, so the petals run clockwise from the top: petal 0 at (0, 15), petal 1 at
        // about (14, 5). They stop 2 short of the centre, and the heart, added last, covers that
        // gap.
        float a = float(i) * 6.2831853f / 5;
        Part(f, "Petal", {26, 26}, {std::sin(a) * 15, std::cos(a) * 15}, Sprite::Circle(), petals);
    }
    Part(f, "Heart", {20, 20}, {}, Sprite::Circle(), look::primary);
}

void Honeycomb(GameObject* content, Vec2 at, Color tint) {
    GameObject* comb = Node(content, "Honeycomb", {120, 100}, MapArtwork::OnContent(at), {0, 1});
    const Vec2 cells[] = {{-26, -15}, {26, -15}, {0, 30}};
    for (Vec2 p : cells)
        Part(comb, "Cell", {56, 48}, p,
             Sprite::Hexagon(0.16f).Painted(Faded(tint, 0.55f), Faded(look::primaryPressed, 0.5f),
                                            3),
             {1, 1, 1, 1});
}

}  // namespace

// With 35 chapters in eight sections the last milestone lies at 285 + 34 * 190 + 7 * 190 = 8075,
// so the content is 8495 tall.
float MapArtwork::Height() { return MilestoneAt(kChapters - 1).y + kTop; }

// Each chapter adds 190, and each new section another 190 for its banner: chapter 3, the first of
// section 1, lies at 285 + 570 + 190 = 1045, which is 380 above chapter 2. The sine keeps x
// between 182 and 538.
Vec2 MapArtwork::MilestoneAt(int k) {
    float y = kBottom + float(k) * kStep + float(CareerMap::SectionOfChapter(k)) * kBannerGap;
    return {360 + 178 * std::sin(0.95f * float(k)), y};
}

// Takes s from 0 to 7. For section 1 the milestone below is chapter 2 at 665, so the centre is 665
// + 184 + 8 + 48 = 905. The banner then spans 857 to 953 and ends below chapter 3's tile, which
// begins at 1045 - 56 = 989.
float MapArtwork::BannerAt(int s) {
    if (s <= 0) return (kBottom - kStep / 2) / 2;
    // Above the previous section's last milestone by the marker's reach, so a marker there stays
    // clear of it.
    return MilestoneAt(kFirstChapter[s] - 1).y + markerReach + 8 + kBannerHeight / 2;
}

// Sixteen below the banner's lower edge, so a banner lies wholly on its own section's colour:
// section 1 begins at 905 - 48 - 16 = 841.
float MapArtwork::SectionBottom(int s) { return s <= 0 ? 0 : BannerAt(s) - kBannerHeight / 2 - 16; }

// Finds the span the height falls in and eases between its two milestones with half a cosine, so
// the trail runs straight up as it passes through each. Below the first milestone and above the
// last, t is 0 and the trail keeps that milestone's x.
float MapArtwork::TrailX(float height) {
    int k = 0;
    while (k < kChapters - 1 && MilestoneAt(k + 1).y < height) ++k;
    Vec2 a = MilestoneAt(k), b = MilestoneAt(std::min(k + 1, kChapters - 1));
    float t = b.y > a.y ? std::clamp((height - a.y) / (b.y - a.y), 0.0f, 1.0f) : 0;
    return a.x + (b.x - a.x) * (0.5f - 0.5f * std::cos(t * 3.14159265f));
}

void MapArtwork::Bands(GameObject* content) {
    for (int s = 0; s < 8; ++s) {
        // Each band ends where the next begins, so no gap shows. The last takes the content's top
        // instead, because asking for section 8 would read past the end of kFirstChapter.
        float bottom = SectionBottom(s), top = s == 7 ? Height() : SectionBottom(s + 1);
        Image* band = Picture(content, "Band" + std::to_string(s + 1), {width, top - bottom},
                              {width / 2, (top + bottom) / 2}, Sprite{},
                              Faded(look::sections[s], 0.10f + 0.04f * float(s % 2)));
        // A soft seam where the section begins.
        Part(band->gameObject(), "Seam", {width, 6}, {0, -(top - bottom) / 2 + 3}, Sprite{},
             Faded(look::sections[s], 0.35f));
    }
}

void MapArtwork::Trail(GameObject* content) {
    // Through the milestones on a smooth curve (each span eased sideways), sampled along its
    // length: a broad pale band of overlapping discs with honey stepping stones on it.
    std::vector<Vec2> points;
    for (float h = 40; h < Height() - kTop + 150; h += 4) points.push_back({TrailX(h), h});
    GameObject* trail = Node(content, "Trail", {width, Height()}, {0, 0}, {0.5f, 1});
    // Anchored and pivoted at the top centre, this node covers the content exactly, so Picture can
    // use the content's own points inside it.
    trail->transform().setPivot({0.5f, 1});
    // The huge start draws a disc at the first sample that is measured, while the first stone
    // waits for 40 of path. Distance is summed along the curve, since samples 4 apart in height
    // lie further apart where the trail slants.
    float sinceBand = 1e9f, sinceStone = 0;
    int stone = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        float d = Vec2::Distance(points[i], points[i - 1]);
        sinceBand += d;
        sinceStone += d;
        if (sinceBand >= 14) {
            Picture(trail, "Band", {48, 48}, points[i], Sprite::Circle(), Faded(look::card, 0.85f));
            sinceBand = 0;
        }
        if (sinceStone >= 40) {
            Picture(trail, "Stone", {16, 14}, points[i], Sprite::Hexagon(0.2f),
                    Faded(look::primary, 0.75f))
                ->gameObject()
                ->transform()
                .setLocalRotation(float(stone++ % 2) * 30);
            sinceStone = 0;
        }
    }
}

void MapArtwork::Decorations(GameObject* content) {
    static const Color petals[] = {look::spins, look::onDark, Color::Hex(0xF7C75B), look::passes};
    for (int k = 0; k < kChapters; ++k) {
        float h = MilestoneAt(k).y + kStep / 2;
        // The side the trail leaves free: right when the trail is left of the centre, otherwise
        // left. The wobble comes from the chapter number, so the map looks the same on each build.
        float x = TrailX(h) < width / 2 ? 585 : 135;
        float wobble = 18 * std::sin(float(k) * 2.1f);
        Vec2 at{x + wobble, h};
        switch (k % 5) {
            case 0:
                Flower(content, at, petals[size_t(k) % 4]);
                Flower(content, at + Vec2{46, -24}, petals[size_t(k + 1) % 4]);
                break;
            // Bees come five chapters apart, so k % 3 differs from one to the next: chapters 1, 6
            // and 11 get phases 0.4, 0 and 0.8.
            case 1: Bee(content, at, float(k % 3) * 0.4f); break;
            case 2:
                Honeycomb(content, at, look::sections[size_t(CareerMap::SectionOfChapter(k))]);
                break;
            case 3: Pond(content, at); break;
            default: Flower(content, at, petals[size_t(k) % 4]); break;
        }
        if (k % 3 == 1) {
            // Kept whole inside the column as it drifts: on a wide window its edge would cut it
            // straight.
            const float drift = 26 + float(k % 4) * 6, reach = kCloudHalfWidth + drift;
            // The cloud takes the side opposite the decoration. For chapter 7 the drift is 44 and
            // the reach 129, so 585 + 15 = 600 is held to 720 - 129 = 591, where the cloud's edge
            // just touches 720 at full drift.
            Cloud(content,
                  {std::clamp(width - x + wobble, reach, width - reach), MilestoneAt(k).y + 24},
                  drift);
        }
    }
}

GameObject* MapArtwork::Summit(GameObject* content) {
    Vec2 at{width / 2, Height() - kSummitDepth};
    Picture(content, "SummitGlow", {230, 230}, at, Sprite::Circle(), Faded(look::onDark, 0.6f));
    Image* summit = Picture(content, "Summit", {190, 164}, at,
                            Sprite::Hexagon(0.14f).Painted(look::primary, look::primaryPressed, 6),
                            {1, 1, 1, 1});
    summit->shadow = true;
    Picture(content, "Trophy", {96, 96}, at, Sprite::MakeIcon(Icon::Trophy, 0.12f),
            look::onPrimary);
    return summit->gameObject();
}

void MapArtwork::Backdrop(GameObject* content) {
    // Faint honeycomb outlines, drawn past the top too: the backdrop moves 1.3 times its
    // own range while the map moves through all of its.
    const Color line = Faded(look::primaryPressed, 0.12f);
    // Remainders scatter the outlines the same way each time, with sizes from 90 to 169 and x from
    // 20 to 699. The last lies at 39 * 95 + 40 = 3745, well past the content's 2600.
    for (int i = 0; i < 40; ++i) {
        float size = 90 + float((i * 37) % 80);
        Vec2 at{float((i * 173) % 680) + 20, float(i) * 95 + 40};
        Image* hex = Picture(content, "Comb", {size, size * 0.866f}, at,
                             Sprite::Hexagon(0.14f).Painted({1, 1, 1, 0}, line, 4), {1, 1, 1, 1});
        // Picture placed it by the map's height, but this content is backdropHeight tall, so the
        // position is set again: the first goes to 40 - 2600 = -2560.
        hex->gameObject()->transform().setAnchoredPosition({at.x, at.y - backdropHeight});
    }
}

void MapArtwork::Banners(GameObject* content) {
    for (int s = 0; s < 8; ++s) {
        Vec2 at{width / 2, BannerAt(s)};
        Image* card = Card(content, "Banner" + std::to_string(s + 1), {500, kBannerHeight},
                           OnContent(at), {0, 1});
        card->raycastTarget = false;
        GameObject* c = card->gameObject();
        bool dark = s >= 4;  // the dusk colours take a white number
        GameObject* emblem = Node(c, "Emblem", {76, 66}, {56, 0}, {0, 0.5f});
        auto* hex = emblem->AddComponent<Image>();
        hex->sprite = Sprite::Hexagon(0.14f).Painted(look::sections[s]);
        hex->raycastTarget = false;
        Text* number = Label(emblem, "Number", std::to_string(s + 1), look::bodySize,
                             dark ? look::onDark : look::onPrimary, {60, 50}, {},
                             TextAnchor::MiddleCenter, FontWeight::Heavy);
        number->raycastTarget = false;
        number->themeColor =
            look::contrast::ink;  // high contrast lifts every section colour for ink
        // The key counts sections from 0 while the emblem counts from 1: career_level_0 goes with
        // the number 1.
        Text* name = KeyLabel(c, "Name", "career_level_" + std::to_string(s), look::bodySize + 4,
                              look::textDark, {380, 60}, {40, 0}, TextAnchor::MiddleCenter,
                              FontWeight::Heavy);
        name->raycastTarget = false;
    }
}

}  // namespace hh
