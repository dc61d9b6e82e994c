/*
 * Keeps buttons in a vector whose last entry is the newest, and guards each removal against an
 * empty stack.
 */
#include "game/navigation/NavigationRoute.h"

namespace hh {

void NavigationRoute::AddToRoute(Button* newRoute) { route.emplace_back(newRoute); }

void NavigationRoute::Back() {
    if (route.empty()) return;
    if (Button* b = route.back().get()) b->Press();
    RemoveLast();
}

void NavigationRoute::RemoveLast() {
    if (!route.empty()) route.pop_back();
}

void NavigationRoute::RemoveAll() { route.clear(); }

void NavigationRoute::RemoveAllExceptLast() {
    // A, B, C becomes C.
    if (!route.empty()) route.erase(route.begin(), route.end() - 1);
}

}  // namespace hh
