/*
 * Derives every row's state from one comparison, its index against the section of the next level
 * to play, and then colours whichever parts of the row are set.
 */
#include "game/career/CareerSectionList.h"

#include "game/app/Language.h"
#include "game/app/UtilScript.h"

namespace hh {

CareerSectionList::State CareerSectionList::StateOf(int section, int counter) {
    // Counter 10 means level 11, section 1: row 0 is Finished, row 1 Current and the later rows
    // Locked.
    int current = UtilScript::GetSection(counter + 1);
    if (section < current) return State::Finished;
    return section == current ? State::Current : State::Locked;
}

void CareerSectionList::Refresh() {
    int counter = UtilScript::GetCareerLevelReal();
    for (size_t s = 0; s < rows.size(); ++s) {
        State state = StateOf(int(s), counter);
        Color color = state == State::Finished ? finishedColor : state == State::Current ? currentColor : lockedColor;
        if (Image* b = rows[s].badge.get())
            b->color = state == State::Finished ? finishedBadge : state == State::Current ? currentBadge : lockedBadge;
        if (Text* t = rows[s].state.get()) {
            t->setText(Language::Get(state == State::Finished  ? "level_finished"
                                     : state == State::Current ? "level_current"
                                                               : "level_locked"));
            t->color = color;
        }
        // Only the alpha changes, so each background keeps its own colour while locked rows look
        // faded.
        if (Image* bg = rows[s].background.get()) bg->color.a = state == State::Locked ? 0.55f : 1.0f;
    }
}

}  // namespace hh
