#pragma once
// One cell of a word row: its word, its letter, the tile that fills it, and whether
// the player or a hint filled it. A filled cell has one look however it was filled:
// the filled face with its letter on it, at the cell's own letter size.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ContentRecords.h"

namespace hh {

class LetterHolder : public Component {
public:
    WordContent word;
    Ref<Text> text;
    Ref<Image> face;
    Sprite filledFace;     // the face of a filled cell
    Color filledLetter;    // its letter's colour on that face
    std::string sequence;  // the tile name of the letter this cell takes
    std::string letter;
    bool isFounded = false;
    bool isFoundedWithoutHint = false;

    void Set(const WordContent& _word, const std::string& _letter, const std::string& _sequence);
    /// A hint fills the cell at once; a found word's tile fills it when it lands.
    void Found(bool isHint);
    /// Shows the cell filled with its letter.
    void Fill();
    bool isFilled() const { return filled_; }
    void SetText(const std::string& _text);

private:
    bool filled_ = false;
};

}  // namespace hh
