#pragma once
// Plays the board with a keyboard. Typed letters select the open tiles that spell
// them, exactly as a drag along those tiles would: the letters typed so far are
// matched against the remaining words, and the tiles of the first word they begin
// are selected; while they begin several, all are kept until one remains.
// Backspace takes the last letter back, Enter or Space checks the selection, and
// Escape clears it; a letter that begins another word after a whole one checks that
// one first, so words can be typed one after another. Letters come as the keyboard's layout types
// them, so a Turkish dotted and dotless i are told apart. Keys count only where a tap on the board
// would: not under a popup, nor under the tutorial's veil while it asks the player to read.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputEvent.h"

namespace hh {

class Letter;
class Board;

class KeyboardPlay : public Component {
public:
    Ref<Board> board;

    void Update() override;
    /// Each letter of `text`, as typed.
    void Type(const std::string& text);
    void Backspace();
    /// The final check of the selection (Enter or Space).
    void Check();
    /// Clears the selection; true when there was one (Escape then goes no further).
    bool Clear();
    /// A typed letter as the content writes it, in the language in effect.
    static std::string ContentLetter(const std::string& typed, const std::string& language);

private:
    /// The board takes keys as it takes taps: in play, open, and with a tile a tap would reach.
    bool Ready() const;
    /// Would a tap reach a tile still in play (no popup or reading veil over the board)?
    bool TilesReachable() const;
    /// The tiles of the first remaining word the typed letters begin, as far as typed; empty when
    /// none.
    std::vector<std::string> PathFor(const std::vector<std::string>& letters) const;
    void Select(const std::vector<std::string>& tiles);
    bool SpellsAWord(const std::vector<std::string>& letters) const;
    std::vector<std::string> typed_;
    /// A key pressed while the board waited: typed text, or Backspace, Enter or Space.
    struct HeldKey {
        std::string text;
        Key key = Key::None;
    };
    static constexpr size_t heldAtMost = 64;
    /// Keeps this frame's keys for the board that is about to take input.
    void Hold();
    /// The kept keys, now that the board takes input (when it is still the same hive).
    void GiveHeld();
    std::vector<HeldKey> held_;
    Ref<Letter> heldFor_;  // a tile of the hive the keys were held for
};

}  // namespace hh
