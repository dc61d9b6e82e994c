/*
 * Presses the button on the frame its key goes down, provided a raycast at the button's middle
 * lands on it.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace hh {

void KeyShortcut::Update() {
    // Reachable comes before Press because it also rules out a missing button.
    if (key != Key::None && Input::GetKeyDown(key) && Reachable()) button->Press();
}

bool KeyShortcut::Reachable() const {
    Button* b = button.get();
    Scene* s = scene();
    if (!b || !s || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) return false;
    Vec2 c[4];
    b->gameObject()->transform().GetWorldCorners(c);
    GameObject* hit = s->events().Raycast(*s, (c[0] + c[2]) * 0.5f);
    // The hit may be a child such as a label, so its parents count too.
    for (GameObject* g = hit; g; g = g->parent())
        if (g == b->gameObject()) return true;
    return false;
}

}  // namespace hh
