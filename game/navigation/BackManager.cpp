/*
 * Reads the back key once a frame and hands it to one button: the newest one inside the newest
 * front panel, else the top of the route, else the exit button while the menu object is active.
 * Panels add and remove their own entries, and a press here does not pop the route. The block
 * switch is tested in LateUpdate alone, so a direct call to Back acts even while it is set.
 */
#include "game/navigation/BackManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/feedback/SoundManager.h"

namespace hh {

namespace {
/// Where a button sits below the top of its tree ("Leaderboard/Card/Close"), for the log.
std::string PathOf(const GameObject* g) {
    std::string path = g->name;
    for (const GameObject* p = g->parent(); p && p->parent(); p = p->parent())
        path = p->name + "/" + path;
    return path;
}

bool IsUnder(const GameObject* g, const GameObject* panel) {
    for (; g; g = g->parent())
        if (g == panel) return true;
    return false;
}
}  // namespace

BackManager::BackManager() { Instance.Register(this); }
BackManager::~BackManager() { Instance.Forget(this); }

void BackManager::LateUpdate() {
    if (Input::GetKeyDown(Key::Back) && !isBackBlocked) Back();
}

void BackManager::Back() {
    // Dead references go first, so the back() calls below meet live objects.
    std::erase_if(route,
                  [](const Ref<Button>& b) { return !b; });  // a button destroyed with its panel
    std::erase_if(fronts_, [](const Ref<GameObject>& g) { return !g; });
    if (!fronts_.empty()) {
        if (Button* close = TopReachable()) Press(close);
        return;  // the panel in front takes the key even before its close shows
    }
    if (!route.empty()) {
        Press(route.back().get());
        return;
    }
    GameObject* menu = menuObject.get();
    if (menu && menu->activeInHierarchy())
        if (Button* exit = exitGameButton.get()) {
            Log::Info(name(), "Back: " + PathOf(exit->gameObject()));
            exit->Press();
        }
}

void BackManager::Press(Button* button) {
    Ref<Button> held = button;  // the press may close the panel that holds it
    Log::Info(name(), "Back: " + PathOf(button->gameObject()));
    if (SoundManager* s = soundManager.get()) s->SoundBack();
    if (Button* b = held.get()) b->Press();
}

Button* BackManager::TopReachable() {
    const GameObject* front = fronts_.back().get();
    // Searches from the newest entry down and skips buttons outside the front panel, which stay in
    // the route for later.
    for (auto it = route.rbegin(); it != route.rend(); ++it)
        if (IsUnder((*it)->gameObject(), front)) return it->get();
    return nullptr;
}

void BackManager::AddFront(GameObject* panel) { fronts_.emplace_back(panel); }

void BackManager::RemoveFront(const GameObject* panel) {
    // Removes every entry of this panel, along with those whose object is gone.
    std::erase_if(fronts_, [panel](const Ref<GameObject>& g) { return !g || g.get() == panel; });
}

void BackManager::AddToRoute(Button* button) { route.emplace_back(button); }

void BackManager::RemoveFromRoute(const Button* button) {
    // The search starts at the oldest entry: with A, B, A in the route, removing A leaves B, A.
    auto it = std::find_if(route.begin(), route.end(),
                           [button](const Ref<Button>& b) { return b.get() == button; });
    if (it != route.end()) route.erase(it);
}

void BackManager::ClearAll() {
    route.clear();
    Log::Info(name(), "ClearAll: the back stack is empty");
}

}  // namespace hh
