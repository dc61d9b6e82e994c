#include "game/puzzle/KeyboardPlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Letter.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"

namespace hh {

std::string KeyboardPlay::ContentLetter(const std::string& typed, const std::string& language) {
    if (language == "tr") {
        if (typed == "i") return "İ";
        if (typed == "ı") return "I";
    }
    return Utf8::ToUpperInvariant(typed);
}

bool KeyboardPlay::Ready() const {
    Board* b = board.get();
    return b && b->gameObject()->activeInHierarchy() && !b->live().isWaitingActive &&
           TilesReachable();
}

bool KeyboardPlay::TilesReachable() const {
    Scene* s = scene();
    if (!s) return false;
    for (const auto& [name, ref] : board->live().letters) {
        Letter* tile = ref.get();
        if (!tile || tile->isFound || !tile->gameObject()->activeInHierarchy()) continue;
        GameObject* hit = s->events().Raycast(*s, tile->transform().position().xy());
        for (GameObject* g = hit; g; g = g->parent())
            if (g == tile->gameObject()) return true;
    }
    return false;
}

void KeyboardPlay::Update() {
    bool pressed = !Input::inputString().empty() || Input::GetKeyDown(Key::Backspace) ||
                   Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space) ||
                   Input::GetKeyDown(Key::Back);
    Board* b = board.get();
    if (!b || !b->gameObject()->activeInHierarchy()) {
        held_.clear();
        return;
    }
    // Keys pressed while the hive still arrives, with nothing over it, wait for it as a drag
    // begun then does: they count from the frame the board takes input.
    if (b->live().isWaitingActive) {
        if (pressed) Hold();
        return;
    }
    if (!held_.empty()) GiveHeld();
    if (!pressed || !Ready()) return;
    if (!Input::inputString().empty()) Type(Input::inputString());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)) Check();
    if (Input::GetKeyDown(Key::Back) && Clear())
        Input::UseKeyDown(Key::Back);  // the back key waits for the next press
}

void KeyboardPlay::Hold() {
    Board* b = board.get();
    if (!TilesReachable() || b->live().letters.empty())
        return;  // under a popup or the veil: not for the board
    Letter* tile = b->live().letters.begin()->second.get();
    if (!held_.empty() && heldFor_.get() != tile) held_.clear();  // another hive since
    heldFor_ = tile;
    if (held_.size() >= heldAtMost) return;
    if (!Input::inputString().empty()) held_.push_back({Input::inputString(), Key::None});
    for (Key key : {Key::Backspace, Key::Enter, Key::Space})
        if (Input::GetKeyDown(key)) held_.push_back({{}, key});
}

void KeyboardPlay::GiveHeld() {
    std::vector<HeldKey> held = std::move(held_);
    held_.clear();
    Board* b = board.get();
    bool sameHive =
        !b->live().letters.empty() && b->live().letters.begin()->second.get() == heldFor_.get();
    if (!sameHive || !Ready()) return;
    for (const HeldKey& k : held) {
        if (!k.text.empty()) Type(k.text);
        else if (k.key == Key::Backspace) Backspace();
        else Check();
        if (b->live().isWaitingActive) break;  // the hive was solved on the way
    }
}

void KeyboardPlay::Type(const std::string& text) {
    Board* b = board.get();
    if (!b) return;
    // A selection made or ended some other way (a finger, a found word) starts the typing afresh.
    if (b->live().openedLetters.size() != typed_.size()) typed_.clear();
    for (const std::string& letter : Utf8::Letters(text)) {
        if (letter == " ") continue;
        std::string next = ContentLetter(letter, RunCounters::Current().languageInEffect);
        typed_.push_back(next);
        std::vector<std::string> tiles = PathFor(typed_);
        if (tiles.empty()) {
            typed_.pop_back();
            // A whole word typed and the next letter begins another: the first is checked, as Enter
            // would.
            if (!SpellsAWord(typed_)) continue;  // no remaining word goes on with this letter
            Check();
            if (b->live().isWaitingActive) break;
            typed_ = {next};
            tiles = PathFor(typed_);
            if (tiles.empty()) {
                typed_.clear();
                continue;
            }
        }
        Select(tiles);
        if (b->live().openedLetters.empty())
            typed_.clear();  // the selection was taken (or cleared) as a word
    }
}

void KeyboardPlay::Backspace() {
    Board* b = board.get();
    if (!b || typed_.empty()) return;
    typed_.pop_back();
    Select(PathFor(typed_));
}

void KeyboardPlay::Check() {
    Board* b = board.get();
    if (!b || b->live().openedLetters.empty()) return;
    typed_.clear();
    if (Letter* last = b->live().openedLetters.back().get())
        b->SetLastLetterPosition(last->transform().position());
    b->CheckSelection(false);
}

bool KeyboardPlay::Clear() {
    Board* b = board.get();
    typed_.clear();
    if (!b || b->live().openedLetters.empty()) return false;
    b->ClearSelection();
    return true;
}

bool KeyboardPlay::SpellsAWord(const std::vector<std::string>& letters) const {
    Board* b = board.get();
    return b && !letters.empty() &&
           std::any_of(b->live().words.begin(), b->live().words.end(),
                       [&letters](const WordContent& w) {
                           return Utf8::Letters(w.answerDecoded) == letters;
                       });
}

std::vector<std::string> KeyboardPlay::PathFor(const std::vector<std::string>& letters) const {
    Board* b = board.get();
    if (!b || letters.empty()) return {};
    for (const WordContent& word : b->live().words) {
        std::vector<std::string> spelled = Utf8::Letters(word.answerDecoded);
        std::vector<std::string> tiles = SplitNames(word.answer);
        if (spelled.size() < letters.size() || tiles.size() != spelled.size()) continue;
        if (!std::equal(letters.begin(), letters.end(), spelled.begin())) continue;
        return {tiles.begin(), tiles.begin() + std::ptrdiff_t(letters.size())};
    }
    return {};
}

void KeyboardPlay::Select(const std::vector<std::string>& tiles) {
    Board* b = board.get();
    if (!b) return;
    // The part of the selection that is already on the path stays, as under a finger that
    // slides back or on: the tiles past it are let go from the last, the missing ones join.
    // The entered word is never emptied on the way, so it does not fade out and in again.
    const auto& opened = b->live().openedLetters;
    size_t keep = 0;
    while (keep < opened.size() && keep < tiles.size() && opened[keep] &&
           opened[keep]->GetUniqueName() == tiles[keep])
        ++keep;
    while (opened.size() > keep) {
        size_t before = opened.size();
        if (Letter* last = opened.back().get()) b->DeselectTile(last->GetUniqueName());
        if (opened.size() < before) continue;
        // A tile the board would not let go (gone, or out of step with the entered word):
        // the selection starts afresh rather than asking again and again.
        b->ClearSelection();
        keep = 0;
        break;
    }
    for (size_t i = keep; i < tiles.size(); ++i) b->EnterTile(tiles[i]);
}

}  // namespace hh
