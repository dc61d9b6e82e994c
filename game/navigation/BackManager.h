#pragma once
// The stack of places the back key returns from. For now it only keeps the stack's
// entry points the main menu needs; the back key itself is not wired yet.
#include "engine/core/Component.h"

namespace hh {

class BackManager : public Component {
public:
    /// Empties the stack: the main menu is where going back ends.
    void ClearAll();
    int clears = 0;
};

}  // namespace hh
