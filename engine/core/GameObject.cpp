/*
 * Keeps the scene tree: a parent owns its children and components through unique_ptr, while
 * parent_ and scene_ are plain back pointers. Attach and DetachFromParent relink a node, pass its
 * ownership along and tell the scene that layout and structure changed. Attach, SetActive and
 * AddComponentOwned end in a RefreshActivity, which acts only where the wanted activity differs
 * from the stored one. Links and scene must be in place before that last step.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hh {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() {
    // Children and components die with their object; their ids go stale here.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::Create(std::string n) {
    return std::make_unique<GameObject>(std::move(n));
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Log::Error(name, "GetChild: index " + std::to_string(index) + " is out of range (" +
                             std::to_string(children_.size()) + " children)");
        return nullptr;
    }
    return children_[size_t(index)].get();
}

GameObject* GameObject::AddChild(std::string childName) {
    return Attach(Create(std::move(childName)));
}

// Takes ownership of child, which must not be null, and returns a plain pointer that stays valid
// while the tree keeps the object. An index below 0 or past the end appends.
GameObject* GameObject::Attach(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    Transform::ParentChanged();
    if (index < 0 || index > int(children_.size())) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
    raw->SetScene(scene_);
    if (scene_) scene_->MarkLayoutDirty(), scene_->NoteStructureChange();
    raw->RefreshActivity();
    return raw;
}

// Hands ownership to the caller, so dropping the result destroys the object; null if it has no
// parent. scene_ and the stored activity stay as they were, so a move between two active parents
// counts as no change in Attach's refresh.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership leaves the slot before the erase, which would otherwise delete this object while
    // its own method runs.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    if (scene_) scene_->MarkLayoutDirty(), scene_->NoteStructureChange();
    parent_ = nullptr;
    Transform::ParentChanged();
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this || !parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error(name, "SetParent: cannot move an object under its own descendant");
        return;
    }
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!newParent) {
        Log::Error(name,
                   "SetParent: an object in the scene needs a parent; use Destroy to remove it");
        newParent = scene_ ? &scene_->root() : nullptr;
        if (!newParent) return;
    }
    newParent->Attach(std::move(self));
    if (worldPositionStays) {
        // Divides the parent's scale out per axis: world scale 6 under a parent of scale 2 gives
        // local 3. An axis where the parent's scale is 0 takes 1 instead of dividing by zero.
        Vec3 ps = newParent->transform_.lossyScale();
        transform_.setLocalScale({ps.x ? worldScale.x / ps.x : 1, ps.y ? worldScale.y / ps.y : 1,
                                  ps.z ? worldScale.z / ps.z : 1});
        transform_.setLocalRotation(worldRot - newParent->transform_.rotation());
        transform_.setPosition(worldPos);
    }
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find_if(s.begin(), s.end(), [this](auto& c) { return c.get() == this; }) -
               s.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    // Clamping lets SetAsLastSibling pass a huge number. The index is the final place after the
    // move: with A B C D, moving A to 2 first leaves B C D, then gives B C A D.
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (from == index) return;
    auto self = std::move(s[size_t(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
    if (scene_) scene_->MarkLayoutDirty(), scene_->NoteStructureChange();
}

// Takes one name per round: "Panel/Title" looks for a child Panel, then for Title among its
// children. Only the first child with a matching name is followed, even if a later namesake holds
// the rest of the path. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : node->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

GameObject* GameObject::FindBuilt(std::string_view path) const {
    GameObject* found = Find(path);
    if (!found) detail::Fault(name, "no \"" + std::string(path) + "\" was built under this object");
    return found;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

void GameObject::AddComponentOwned(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // The bits must cover every component, since GetComponent takes a clear bit as proof of
    // absence and returns null without searching.
    kinds_ |= raw->kinds_;
    components_.push_back(std::move(component));
    if (scene_) scene_->NoteStructureChange();
    raw->RefreshActivity();
}

void GameObject::RemoveComponent(const Component* component) {
    std::erase_if(components_, [component](auto& c) { return c.get() == component; });
    if (scene_) scene_->NoteStructureChange();
    // Rebuilt from the remaining components, because another one may share a kind with the one
    // removed.
    kinds_ = 0;
    for (auto& c : components_) kinds_ |= c->kinds_;
}

void GameObject::SendMessage(std::string_view method) {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->CallMethod(method);
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetScene(scene);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (scene_) scene_->MarkLayoutDirty();
    RefreshActivity();
}

void GameObject::CollectActivityChanges(std::vector<GameObject*>& changed) {
    bool should =
        activeSelf_ && scene_ && (isSceneRoot_ || (parent_ && parent_->activeInHierarchy_));
    // An unchanged node ends the walk: its descendants' activity depends on it, so theirs has not
    // changed either.
    if (should == activeInHierarchy_) return;
    // Stored before the recursion because the children read it through parent_.
    activeInHierarchy_ = should;
    changed.push_back(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->CollectActivityChanges(changed);
}

void GameObject::RefreshActivity() {
    // The whole subtree takes its new activity first, then the components hear of it
    // in tree order: a parent's Awake already finds its children active.
    std::vector<GameObject*> changed;
    CollectActivityChanges(changed);
    for (GameObject* g : changed) {
        bool active = g->activeInHierarchy_;
        // Index loops: a lifecycle call may add components or children.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->RefreshActivity();
            if (!active && g->scene_) g->scene_->routines().StopAll(c->Id());
        }
    }
}

}  // namespace hh
