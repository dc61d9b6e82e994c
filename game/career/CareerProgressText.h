#pragma once
// A text that follows the player's place in the career: the next level ("Level 12")
// or the name of its section ("Busy Bees"); once every level of the content is
// solved, that they are finished. It refreshes when the counter or the language
// changes, so the menu is right after every level and every switch.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace hh {

class ContentGetter;

class CareerProgressText : public Component {
public:
    enum class Shows { LevelNumber, SectionName };
    Shows shows = Shows::LevelNumber;
    Ref<Text> text;
    Ref<ContentGetter> content;  // the levels there are; without it the count is not known

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    /// The text for a counter value in the language in effect.
    static std::string TextFor(Shows shows, int counter, int levelCount = -1);

private:
    void Refresh();
    int shownCounter_ = -1;
    std::string shownLanguage_;
};

}  // namespace hh
