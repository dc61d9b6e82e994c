/*
 * Sizes and places objects in two walks over the tree, started by Rebuild. BottomUp stores each
 * group's preferred size and applies fitters, and TopDown lets each group write its children's
 * rectangles. Both read sizes through PreferredSizeOf, which relies on values stored lower in the
 * tree, so the walks cannot be swapped. Enabling a group or fitter, or disabling a group, only
 * marks the scene's layout dirty.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutSystem.h"

namespace hh {

namespace {
bool Ignored(GameObject* go) {
    if (!go->activeSelf()) return true;
    auto* e = go->GetComponent<LayoutElement>();
    return e && e->ignoreLayout;
}
void MarkDirty(Component* c) {
    if (Scene* s = c->scene()) s->MarkLayoutDirty();
}
}  // namespace

// Starts from the current size, which an enabled group replaces, or failing that an enabled text.
// A layout element then overrides each axis it sets, and its minimum wins last: preferred width 80
// with minimum 100 gives 100. A group's answer is the one stored by CalculatePreferred, so that
// must have run first.
Vec2 PreferredSizeOf(GameObject* go) {
    Vec2 size = go->transform().size();
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) size = g->preferredSize();
    else if (auto* t = go->GetComponent<Text>(); t && t->enabled()) {
        Vec2 p = t->PreferredSize();
        // A negative width means the text has no preference, and the current size stays.
        if (p.x >= 0) size = p;
    }
    if (auto* e = go->GetComponent<LayoutElement>()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        size.x = std::max(size.x, e->minWidth);
        size.y = std::max(size.y, e->minHeight);
    }
    return size;
}

Vec2 FlexibleSizeOf(GameObject* go) {
    auto* e = go->GetComponent<LayoutElement>();
    if (!e) return {0, 0};
    return {std::max(0.0f, e->flexibleWidth), std::max(0.0f, e->flexibleHeight)};
}

void LayoutGroup::OnEnable() { MarkDirty(this); }
void LayoutGroup::OnDisable() { MarkDirty(this); }
void ContentSizeFitter::OnEnable() { MarkDirty(this); }

// Sizes add up along the main axis, while the largest child decides the other. Three children 40
// wide with spacing 10 and padding 5 on both sides give 120 + 20 + 10 = 150.
void LayoutGroup::CalculatePreferred() {
    float main = 0, cross = 0;
    int count = 0;
    for (auto& child : gameObject()->children()) {
        if (Ignored(child.get())) continue;
        Vec2 p = PreferredSizeOf(child.get());
        main += vertical_ ? p.y : p.x;
        cross = std::max(cross, vertical_ ? p.x : p.y);
        ++count;
    }
    if (count > 1) main += spacing * float(count - 1);
    float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    preferred_ =
        vertical_ ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

void LayoutGroup::Arrange() {
    std::vector<GameObject*> kids;
    for (auto& child : gameObject()->children())
        if (!Ignored(child.get())) kids.push_back(child.get());
    // Besides saving work, this keeps kids.size() - 1 below from wrapping around at zero.
    if (kids.empty()) return;
    Rect r = transform().rect();
    int m = vertical_ ? 1 : 0;  // main axis
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    float availMain = vertical_ ? innerH : innerW, availCross = vertical_ ? innerW : innerH;

    std::vector<float> mainSize(kids.size()), crossSize(kids.size());
    float used = spacing * float(kids.size() - 1), flexTotal = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 pref =
            controlMain || controlCross ? PreferredSizeOf(kids[i]) : kids[i]->transform().size();
        Vec2 cur = kids[i]->transform().size();
        Vec2 flex = FlexibleSizeOf(kids[i]);
        mainSize[i] = controlMain ? (m ? pref.y : pref.x) : (m ? cur.y : cur.x);
        float prefCross = m ? pref.x : pref.y;
        // A controlled child either fills the cross axis or takes its preferred size, cut to the
        // room there is; an uncontrolled one keeps its current size.
        crossSize[i] = controlCross ? (expandCross ? availCross : std::min(prefCross, availCross))
                                    : (m ? cur.x : cur.y);
        used += mainSize[i];
        // Only controlled children can grow. Force expand gives each a weight of at least 1, even
        // without a layout element.
        flexTotal += controlMain ? std::max(m ? flex.y : flex.x, expandMain ? 1.0f : 0.0f) : 0;
    }
    float surplus = availMain - used;
    if (surplus > 0 && flexTotal > 0) {
        for (size_t i = 0; i < kids.size(); ++i) {
            Vec2 flex = FlexibleSizeOf(kids[i]);
            // The weight must match the one summed into flexTotal, or the shares would not add up
            // to the surplus. A surplus of 60 over weights 1 and 2 adds 20 and 40.
            float w = std::max(m ? flex.y : flex.x, expandMain ? 1.0f : 0.0f);
            mainSize[i] += surplus * w / flexTotal;
        }
        surplus = 0;
    }
    // Alignment of the whole run along the main axis and of each child across it.
    int col = int(childAlignment) % 3, row = int(childAlignment) / 3;
    // The anchor is read as row * 3 + column: value 5 is row 1, column 2, so halfway down and at
    // the right edge.
    float mainAlign = vertical_ ? row * 0.5f : col * 0.5f;
    float crossAlign = vertical_ ? col * 0.5f : row * 0.5f;
    // Children that need more than the available room are not shrunk; the run then starts at the
    // padding and overflows at the far end.
    float pos = std::max(0.0f, surplus) * mainAlign;
    for (size_t i = 0; i < kids.size(); ++i) {
        Transform& t = kids[i]->transform();
        float crossPos = (availCross - crossSize[i]) * crossAlign;
        float w = vertical_ ? crossSize[i] : mainSize[i],
              h = vertical_ ? mainSize[i] : crossSize[i];
        float x = padding.left + (vertical_ ? crossPos : pos);  // from the left edge
        float y = padding.top + (vertical_ ? pos : crossPos);   // from the top edge
        // With both anchors on the parent's top left corner, the size delta is the size itself and
        // positions count from that corner.
        t.setAnchors({0, 1}, {0, 1});
        t.setSizeDelta({w, h});
        Vec2 pv = t.pivot();
        // The position is that of the pivot, and y grows upwards, hence the minus. With a centred
        // pivot, x = 10 and w = 40 give 30, while y = 5 and h = 20 give -15.
        t.setAnchoredPosition({x + pv.x * w, -(y + (1 - pv.y) * h)});
        pos += mainSize[i] + spacing;
    }
}

void ContentSizeFitter::Apply() {
    Vec2 p = PreferredSizeOf(gameObject());
    if (horizontalFit == Fit::PreferredSize) transform().SetSizeWithCurrentAnchors(0, p.x);
    if (verticalFit == Fit::PreferredSize) transform().SetSizeWithCurrentAnchors(1, p.y);
}

namespace {
// Children come first because a group adds up their sizes. On one object the group precedes the
// fitter, which applies the size the group has just stored.
void BottomUp(GameObject* go) {
    if (!go->activeSelf()) return;
    for (size_t i = 0; i < go->children().size(); ++i) BottomUp(go->children()[i].get());
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) g->CalculatePreferred();
    if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply();
}
// A group sets its children's sizes before the walk enters them, since each nested group arranges
// within its own rectangle.
void TopDown(GameObject* go) {
    if (!go->activeSelf()) return;
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) g->Arrange();
    for (size_t i = 0; i < go->children().size(); ++i) TopDown(go->children()[i].get());
}
}  // namespace

void LayoutSystem::Rebuild(GameObject& root) {
    BottomUp(&root);
    TopDown(&root);
}

}  // namespace hh
