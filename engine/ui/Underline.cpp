/*
 * Compares the label with what was last measured, and on a difference asks for its preferred width
 * and resizes its own rectangle, keeping the height.
 */
#include "engine/ui/Underline.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace hh {

void Underline::LateUpdate() {
    Text* t = label.get();
    if (!t || (t->text() == measuredText_ && t->scaledFontSize() == measuredSize_)) return;
    float width = t->PreferredSize().x;
    if (width < 0) return;  // no fonts yet: measured on a later frame
    // Stored only once a width is known; stored earlier, a failed measurement would count as done.
    measuredText_ = t->text();
    measuredSize_ = t->scaledFontSize();
    float box = t->transform().size().x;
    Vec2 size = transform().sizeDelta();
    transform().setSizeDelta({std::min(width, box), size.y});
}

}  // namespace hh
