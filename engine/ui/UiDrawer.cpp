/*
 * Rebuilds the draw list and its raycast targets from the scene's canvases. Build picks the active
 * root and overrideSorting canvases, sorts them and has Walker descend each one's tree. Matrix,
 * alpha, raycast blocking and clip are passed down by value, so a change made at one object
 * reaches its own subtree and not its siblings. Quads and raycast targets are both added in walk
 * order.
 */
#include "engine/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hh {

namespace {

struct Walker {
    Scene& scene;
    DrawList& list;
    const Canvas* drawing = nullptr;

    // Rectangles that do not overlap give a size of 0, not a negative one.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.width, b.x + b.width),
              y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    void Walk(GameObject* go, const Affine2& parentWorld, float alpha, bool blocks, bool hasClip,
              Rect clip) {
        if (!go->activeSelf()) return;
        // A nested canvas with its own sorting is left to its own walk from Build. The one being
        // drawn is exempt, or its walk would end at its first object.
        if (auto* nested = go->GetComponent<Canvas>();
            nested && nested != drawing && nested->overrideSorting)
            return;
        Affine2 world = parentWorld * go->transform().LocalMatrix();
        if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Nested groups multiply, 0.5 inside 0.5 giving 0.25, unless the inner one ignores its
            // parents and starts afresh.
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            blocks =
                group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        }
        if (go->GetComponent<RectMask2D>()) {
            Vec2 corners[4];
            go->transform().GetWorldCorners(corners);
            // The clip is an upright rectangle in world space, so a rotated mask cuts at the box
            // around its corners.
            float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
            for (auto& c : corners) {
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y),
                y1 = std::max(y1, c.y);
            }
            Rect mask{x0, y0, x1 - x0, y1 - y0};
            clip = hasClip ? Intersect(clip, mask) : mask;
            hasClip = true;
        }
        if (go->HasKind(ComponentKind::graphic))
            DrawGraphics(go, world, alpha, blocks, hasClip, clip);
        for (size_t i = 0; i < go->children().size(); ++i) {
            GameObject* child = go->children()[i].get();
            // Bare points (anchors, pivots) are many and draw nothing.
            if (child->components().empty() && child->children().empty()) continue;
            Walk(child, world, alpha, blocks, hasClip, clip);
        }
    }

    void DrawGraphics(GameObject* go, const Affine2& world, float alpha, bool blocks, bool hasClip,
                      const Rect& clip) {
        // The square root of the area scale: 2 by 8 gives 4. fabs keeps mirrored objects positive.
        float pixelScale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
        for (auto& c : go->components()) {
            if (!c->IsKind(ComponentKind::graphic) || !c->isActiveAndEnabled()) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (alpha > 0.001f && pixelScale > 0.0001f) {
                UiDrawContext ctx{
                    list,  scene.sprites(),           scene.texts(), scene.fonts(), world,
                    alpha, hasClip ? &clip : nullptr, pixelScale};
                g->Populate(ctx);
            }
            // Alpha is not asked here, so a fully transparent graphic still catches pointers. The
            // scale check keeps collapsed matrices away from Inverse.
            if (g->raycastTarget && blocks && pixelScale > 0.0001f)
                list.raycastTargets.push_back(
                    {go->Id(), g->Id(), world.Inverse(), go->transform().rect(), hasClip, clip});
        }
    }
};

}  // namespace

void UiDrawer::Build(Scene& scene, DrawList& list) {
    list.Clear();
    std::vector<Canvas*> canvases;
    for (auto& ref : scene.canvases())
        if (Canvas* c = ref.get();
            c && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting))
            canvases.push_back(c);
    // Tree order first (registration order is creation order), then sorting order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Walker walker{scene, list};
    for (Canvas* c : canvases) {
        walker.drawing = c;
        GameObject* go = c->gameObject();
        Affine2 parentWorld = go->parent() ? go->parent()->transform().WorldMatrix() : Affine2{};
        float alpha = 1;
        bool blocks = true;
        // The walk starts at the canvas itself, so the groups above it are gathered here first.
        for (GameObject* g = go->parent(); g; g = g->parent())
            if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled()) {
                alpha *= group->alpha;
                blocks = blocks && group->blocksRaycasts;
            }
        // Starts without a clip: masks above a separately sorted canvas do not cut it.
        walker.Walk(go, parentWorld, alpha, blocks, false, {});
    }
    // Trimmed after all walks, when this frame's sprites and texts have been asked for.
    scene.sprites().Trim(Time::frameCount());
    scene.texts().Trim(Time::frameCount());
}

}  // namespace hh
