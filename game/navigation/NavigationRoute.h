#pragma once
// A stack of buttons of its own, for the swipe back: a page pushes its close button
// when it opens, and a swipe presses the newest one and takes it off. Entries leave
// only through these operations (a page closed some other way leaves its entry).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace hh {

class NavigationRoute : public Component {
public:
    std::vector<Ref<Button>> route;

    void AddToRoute(Button* newRoute);
    /// Presses the newest button, then takes it off; nothing when empty.
    void Back();
    void RemoveLast();
    void RemoveAll();
    void RemoveAllExceptLast();
};

}  // namespace hh
