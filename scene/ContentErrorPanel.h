#pragma once
// The card that tells the player the game's levels are damaged: a red cross, the
// title, and a line under it. The level screen shows it instead of a level that
// fails its checks (with a way back to the menu); the development board screen
// shows it when the content cannot be read at all.
#include <string>

#include "engine/core/GameObject.h"

namespace hh {

class Text;

class ContentErrorPanel {
public:
    /// Builds the card `name` under `parent` (shown); `detail` is the text of its line,
    /// which the caller may localize through `detailText`. Returns the card.
    static GameObject* Build(GameObject* parent, std::string name, const std::string& detail,
                             Text** detailText = nullptr);
};

}  // namespace hh
