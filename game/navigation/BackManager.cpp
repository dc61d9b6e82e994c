/*
 * Reads the back key once per frame and turns it into a press of a real button, so the button's
 * own listeners do the closing.
 */
#include "game/navigation/BackManager.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "game/app/UtilScript.h"
#include "game/feedback/SoundManager.h"

namespace hh {

namespace {
/// Where a button sits below the top of its tree ("Leaderboard/Card/Close"), for the log.
std::string PathOf(const GameObject* g) {
    // The walk stops at the ancestor that has no parent, so the root's name is left out: Close
    // under Card under Leaderboard under a root gives "Leaderboard/Card/Close".
    std::string path = g->name;
    for (const GameObject* p = g->parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
    return path;
}
}  // namespace

BackManager::BackManager() { Instance.Register(this); }
BackManager::~BackManager() { Instance.Forget(this); }

void BackManager::LateUpdate() {
    if (Input::GetKeyDown(Key::Back) && !isBackBlocked) Back();
}

void BackManager::Back() {
    // Dead entries go first, so the top taken below is a live button.
    std::erase_if(route, [](const Ref<Button>& b) { return !b; });  // a button destroyed with its panel
    if (!route.empty()) {
        // A copy, not a reference into the vector: the press can run a listener that erases this
        // very entry.
        Ref<Button> top = route.back();
        UtilScript::Log(name(), "Back: " + PathOf(top->gameObject()));
        if (SoundManager* s = soundManager.get()) s->SoundBack();
        top->Press();
        return;
    }
    GameObject* menu = menuObject.get();
    if (menu && menu->activeInHierarchy())
        if (Button* exit = exitGameButton.get()) {
            UtilScript::Log(name(), "Back: " + PathOf(exit->gameObject()));
            exit->Press();
        }
}

void BackManager::AddToRoute(Button* button) { route.emplace_back(button); }

void BackManager::RemoveFromRoute(const Button* button) {
    // With the route A, B, A, taking out A leaves B, A.
    auto it = std::find_if(route.begin(), route.end(), [button](const Ref<Button>& b) { return b.get() == button; });
    if (it != route.end()) route.erase(it);
}

void BackManager::ClearAll() {
    route.clear();
    UtilScript::Log(name(), "ClearAll: the back stack is empty");
}

}  // namespace hh
