/*
 * Keeps a cell's found flags apart from its filled look, since the flags of a found word can be
 * set before Fill runs.
 */
#include "game/puzzle/LetterHolder.h"

namespace hh {

void LetterHolder::Set(const WordContent& _word, const std::string& _letter,
                       const std::string& _sequence) {
    sequence = _sequence;
    word = _word;
    letter = _letter;
}

void LetterHolder::Found(bool isHint) {
    isFounded = true;
    if (isHint) Fill();
    else isFoundedWithoutHint = true;
}

void LetterHolder::Fill() {
    filled_ = true;
    // A filled face without a shape is skipped, so the cell keeps its present sprite.
    if (Image* f = face.get(); f && filledFace.shape != Sprite::Shape::None) f->sprite = filledFace;
    if (Text* t = text.get()) t->color = filledLetter;
    SetText(letter);
}

void LetterHolder::SetText(const std::string& _text) {
    if (Text* t = text.get()) t->setText(_text);
}

}  // namespace hh
