#pragma once
// One cell of a word row: its word, its letter, the tile that fills it, and whether
// the player or a hint filled it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/puzzle/content/DMModel.h"

namespace hh {

class LetterHolder : public Component {
public:
    DMWord word;
    Ref<Text> text;
    std::string sequence;  // the tile name of the letter this cell takes
    std::string letter;
    bool isFounded = false;
    bool isFoundedWithoutHint = false;

    void Set(const DMWord& _word, const std::string& _letter, const std::string& _sequence);
    void Found(bool isHint);
    void SetText(const std::string& _text);
};

}  // namespace hh
