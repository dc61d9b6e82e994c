#pragma once
// The drawn pieces of the career map, on its tall scroll content (720 wide, chapter 0 at
// the bottom): where each milestone lies, the eight section bands with their banners, the
// winding trail between the milestones and the decorations that move gently. Heights are
// reference pixels from the content's bottom.
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

namespace hh {

class MapArtwork {
public:
    static constexpr float width = 720;
    /// How far the player's marker reaches above the centre of its milestone, at the top of its
    /// bob.
    static constexpr float markerReach = 184;
    /// The scroll content's height.
    static float Height();
    /// Centre of chapter k's milestone: x from the left, height from the bottom.
    static Vec2 MilestoneAt(int k);
    /// A point (x from the left, height from the bottom) as an anchored position on the content.
    static Vec2 OnContent(Vec2 p) { return {p.x, p.y - Height()}; }

    /// The bands of the sections, each with its banner; drawn first.
    static void Bands(GameObject* content);
    /// Each section's banner where it begins: its number on a hexagon of its colour and its name.
    static void Banners(GameObject* content);
    /// The trail through every milestone, from below the first to above the last.
    static void Trail(GameObject* content);
    /// Flowers, honeycombs, bees, ponds and clouds beside the trail.
    static void Decorations(GameObject* content);
    /// The backdrop behind the map (its own content, backdropHeight tall): faint honeycombs.
    static constexpr float backdropHeight = 2600;
    static void Backdrop(GameObject* content);
    /// The goal above the last chapter: a trophy on a honeycomb (returned, where the marker ends).
    static GameObject* Summit(GameObject* content);

private:
    static float SectionBottom(int s);
    /// Height of the centre of section s's banner.
    static float BannerAt(int s);
    static float TrailX(float height);
};

}  // namespace hh
