#pragma once
// The sections of the career in a list, each finished, current or locked by the
// player's counter; refreshed each time the list is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class CareerSectionList : public Component {
public:
    struct Row {
        Ref<Image> background, badge;
        Ref<Text> state;
    };
    std::vector<Row> rows;  // one per section, section 0 first
    Color finishedColor, currentColor, lockedColor;  // the state's text
    Color finishedBadge, currentBadge, lockedBadge;  // the badge's fill, under its dark number

    enum class State { Finished, Current, Locked };
    static State StateOf(int section, int counter);
    void OnEnable() override { Refresh(); }
    void Refresh();
};

}  // namespace hh
