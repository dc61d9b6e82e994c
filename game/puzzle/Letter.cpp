/*
 * Runs one tile from its delayed appearance through selection to its flight into a word's cell.
 * Set stores the board and schedules the appearance; pointer events then go to the board as tile
 * names, or are kept by the pressed tile while the board is waiting. Found starts the flight,
 * which Update advances through Fly until the tile lands and reports back. The flags isFound,
 * isNotifierActive and isNotified decide which of these stages may still act.
 */
#include "game/puzzle/Letter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/LetterHolder.h"
#include "game/puzzle/TileDirection.h"

namespace hh {

Letter::Letter() {
    // Invoke and CancelInvoke refer to AnimBorn by this string, so the spellings must match.
    RegisterMethod("AnimBorn", [this] { AnimBorn(); });
    RegisterMethod("DestroyDelay", [this] { DestroyDelay(); });
}

// Taken before any selection lifts the tile, so that SetSelected has a resting height to return
// to.
void Letter::Awake() { defaultY = transform().localPosition().y; }

void Letter::Start() {
    // The hive has been scaled by now: a landed tile should end at about the same
    // size whatever the hive's scale.
    GameObject* row = gameObject()->parent();
    GameObject* hive = row ? row->parent() : nullptr;
    if (!hive) return;
    float sx = hive->transform().localScale().x;
    if (sx == 1.0f) return;
    // These scales mirror HivePattern::ScaleForTileCount. Hive scale times scaleDown comes to
    // about the same each time: 1.3 x 0.28 = 0.364, 1.25 x 0.30 = 0.375 and 1.15 x 0.32 = 0.368.
    if (Mathf::Approximately(sx, 1.3f)) scaleDown = 0.28f;
    else if (Mathf::Approximately(sx, 1.25f)) scaleDown = 0.30f;
    else if (Mathf::Approximately(sx, 1.15f)) scaleDown = 0.32f;
}

void Letter::Set(const std::string& _letter, bool /*_isPrimary*/, float _bornTime,
                 Board* _manager) {
    manager = _manager;
    letter = _letter;
    bornRandomTime = _bornTime;
    if (Text* t = letterText.get()) t->setText(letter);
    Invoke("AnimBorn", _bornTime);
}

void Letter::AnimBorn() {
    if (Animation* a = anim.get()) a->Play(animBorn);
}

void Letter::SetActiveColorState(bool state) {
    if (Animation* a = anim.get()) a->Play(state ? animColorChangeReverse : animColorChange);
}

// Builds the name from the row object's name and the tile's place among its siblings: the second
// child of row "3" is "3_4". The result is kept after the first call, so a later reorder or rename
// does not change it.
std::string Letter::GetUniqueName() {
    if (uniqueName.empty()) {
        static const char* columns[] = {"2", "4", "5", "3", "1"};
        int index = gameObject()->GetSiblingIndex();
        const char* column = index >= 0 && index < 5 ? columns[index] : "0";
        GameObject* row = gameObject()->parent();
        uniqueName = (row ? row->name : std::string()) + "_" + column;
    }
    return uniqueName;
}

void Letter::SetSelected(bool value) {
    if (isFound) return;
    Image* bg = letterImage.get();
    if (bg) bg->color = Color{1, 1, 1, 1};
    selected = value;
    // An earlier move still running would pull the tile towards its old height against the new
    // one.
    StopCoroutine(moveRoutine_);
    Animation* a = anim.get();
    GameObject* arrowObject = arrow.get();
    if (value) {
        if (a) a->setClip(animSelected);
        if (bg) bg->sprite = spriteSelected;
        if (Text* t = letterText.get()) t->color = colorSelected;
        if (!isNotifierActive) StartMove(defaultY + 10);
        Board* m = manager.get();
        // The previous tile is read at size minus 2, so this tile must already be last in
        // openedLetters when it is selected. The first tile of a selection has no previous one and
        // gets no arrow.
        if (m && m->live().openedLetters.size() > 1 && arrowObject) {
            arrowObject->SetActive(true);
            Letter* previous = m->live().openedLetters[m->live().openedLetters.size() - 2].get();
            std::string before = previous ? previous->GetUniqueName() : GetUniqueName();
            int code =
                TileDirection::Between(uniqueName.empty() ? GetUniqueName() : uniqueName, before);
            GameObject* anchors =
                gameObject()->childCount() > 2 ? gameObject()->GetChild(2) : nullptr;
            if (GameObject* anchor = anchors ? anchors->GetChild(code) : nullptr) {
                arrowObject->transform().setLocalPosition(anchor->transform().localPosition());
                arrowObject->transform().setLocalRotation(anchor->transform().localRotation());
            }
        }
    } else {
        if (arrowObject) arrowObject->SetActive(false);
        if (a) a->setClip(animUnSelected);
        if (bg) bg->sprite = spriteUnSelected;
        if (Text* t = letterText.get()) t->color = colorUnSelected;
        if (!isNotifierActive) StartMove(defaultY);
    }
    if (a) a->Play();
}

// An inactive object cannot run a coroutine, so its tile is not moved.
void Letter::StartMove(float newY) {
    if (gameObject()->activeInHierarchy()) moveRoutine_ = StartCoroutine(ToPositionY(newY));
}

// Each frame closes a fraction of the remaining distance equal to the elapsed time: with 4 units
// left at 0.25 seconds it moves 1. The fraction stays below a half, so the loop never quite
// arrives and the last step sets the exact height.
Routine Letter::ToPositionY(float newY) {
    float timer = 0;
    while (timer < 0.5f) {
        Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, Mathf::Lerp(p.y, newY, timer), 0});
        timer += Time::deltaTime();
        co_await NextFrame{};
    }
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, newY, 0});
}

void Letter::Shake() {
    if (Animation* a = anim.get(); a && animShake) a->Play(animShake);
}

// Closes the tile to touches and selection before its flight. Nothing moves yet, because Update
// also waits for isNotifierActive, which Found sets.
void Letter::FoundPre() {
    isActive = false;
    isFound = true;
}

void Letter::Found(Transform* target, int _letterIndex, const WordContent& _word) {
    if (isNotifierActive) return;  // already flying
    if (GameObject* a = arrow.get()) a->SetActive(false);
    transform().setLocalRotation(0);
    isActive = false;
    isFound = true;
    if (Animation* a = anim.get(); a && a->isPlaying()) {
        a->Stop();
        CancelInvoke("AnimBorn");
        // Replaces whatever scale the interrupted clip left before Fly takes over the scaling.
        transform().setLocalScale({1, 1, 1});
    }
    if (Image* bg = letterImage.get()) {
        bg->sprite = spriteSelected;
        bg->color = Color{1, 1, 1, 1};
        bg->raycastTarget =
            false;  // a letter in flight never takes the touch meant for a tile under it
    }
    if (Text* t = letterText.get()) t->color = colorSelected;
    word = _word;
    letterIndex = _letterIndex;
    // The selection move writes the height each frame and would work against Fly.
    StopCoroutine(moveRoutine_);
    // Without a target the tile counts as found but makes no flight.
    if (!target) return;
    landingCell = target->gameObject()->GetComponent<LetterHolder>();
    Vec3 holder = target->position();
    targetPos = {holder.x, holder.y + targetPosExtraY, 0};
    // Length of the whole flight, kept as the measure for the half-way report in Fly.
    maxDistance = Vec3::Distance(transform().position(), holder);
    isNotifierActive = true;
}

void Letter::Update() {
    if (isFound && isNotifierActive && !isNotified) Fly();
}

// Landing is tested before moving. The two flags make the half-way and landing reports go out at
// most once each, half-way first.
void Letter::Fly() {
    Vec3 here = transform().position();
    float d = Vec3::Distance(here, targetPos);
    if (d <= distanceToNotify) {
        isNotifierActive = false;
        isNotified = true;
        // The landed tile gives way to its cell, filled like a hinted one.
        if (LetterHolder* cell = landingCell.get()) {
            cell->Fill();
            // Switching the object off ends later updates, but this call runs on, so the reports
            // below are still made.
            gameObject()->SetActive(false);
        }
        // A short flight can reach its cell in the frame it passes half way: the next
        // letter must still leave, or the word never completes.
        if (!isNotifiedForWordMove) {
            isNotifiedForWordMove = true;
            if (Board* m = manager.get()) m->TileHalfWay(word, letterIndex);
        }
        if (Board* m = manager.get()) m->TileLanded();
        return;
    }
    // The setting is a divisor: with 2, a flight of 600 reports once 300 or less remains.
    if (d <= maxDistance / percentageOfTheRoadToNotifyNextWordMove && !isNotifiedForWordMove) {
        isNotifiedForWordMove = true;
        if (Board* m = manager.get()) m->TileHalfWay(word, letterIndex);
    }
    // SmoothDamp carries its speed from frame to frame in buttonVelocity, which therefore has to
    // be a field.
    transform().setPosition(
        Mathf::SmoothDamp(here, targetPos, buttonVelocity, smoothTime, Time::deltaTime()));
    // The blend weight falls with the distance, so the scale settles towards scaleDown near the
    // cell. Far out, with scaleDown 0.28 and a weight of 0.5, the scale is 0.64.
    float s = Mathf::Lerp(scaleDown, std::min(std::max(d, 0.0f), 1.0f),
                          d * Time::deltaTime() / scaleSpeed);
    transform().setLocalScale({s, s, 0});
}

void Letter::DestroyDelay() { Destroy(gameObject()); }

// ---- pointer ----

void Letter::OnPointerEnter(PointerEventData& data) {
    if (!isActive) return;
    isPointerEntered = true;
    // No press yet: this enter is the press itself, on this tile.
    Letter* pressed = data.pointerPress ? data.pointerPress->GetComponent<Letter>() : this;
    // The pressed tile collects the whole drag, whichever tile is entered. A press that began on
    // something other than a tile is not held and goes straight to the board.
    if (pressed && pressed->HoldWhileWaiting(this, !data.pointerPress)) return;
    if (Board* m = manager.get()) m->EnterTile(GetUniqueName());
}

// Returns true when the entered tile was kept for later. A press starts a new list; a drag begun
// while the board was open has an empty one and is not held midway. If A and B are held and C is
// entered once the board is open, A and B are given first and the caller then enters C.
bool Letter::HoldWhileWaiting(Letter* entered, bool isPress) {
    if (isPress) heldDrag_.clear();
    Board* m = manager.get();
    if (m && m->live().isWaitingActive && (isPress || !heldDrag_.empty())) {
        heldDrag_.emplace_back(entered);
        return true;
    }
    GiveHeldDrag();
    return false;
}

void Letter::GiveHeldDrag() {
    // The list is emptied before anything else, so a held drag is given once or dropped, never
    // repeated.
    std::vector<Ref<Letter>> held = std::move(heldDrag_);
    heldDrag_.clear();
    Board* m = manager.get();
    if (!m || m->live().isWaitingActive)
        return;  // the drag ended before the board was ready: ignored whole
    for (const Ref<Letter>& ref : held) {
        Letter* tile = ref.get();
        if (!tile || !tile->isActive || tile->isFound) continue;
        // Names such as "3_4" repeat from hive to hive, so the tile registered under the name must
        // also be this very object.
        auto inPlay = m->live().letters.find(tile->GetUniqueName());
        if (inPlay != m->live().letters.end() && inPlay->second.get() == tile)
            m->EnterTile(tile->GetUniqueName());
    }
}

void Letter::OnBeginDrag(PointerEventData&) {
    // Covers a drag that starts without an enter event; the flag keeps the tile from being entered
    // twice.
    if (isActive && !isFound && !isPointerEntered)
        if (Board* m = manager.get()) m->EnterTile(GetUniqueName());
}

void Letter::OnPointerUp(PointerEventData&) {
    isPointerEntered = false;
    GiveHeldDrag();  // a drag begun while the board waited is checked whole, or not at all
    if (!isActive || isFound) return;
    if (Board* m = manager.get()) {
        // The position is handed over before the check, as in OnDrop and KeyboardPlay::Check.
        m->SetLastLetterPosition(transform().position());
        m->CheckSelection(true);
    }
}

void Letter::OnDrop(PointerEventData&) {
    if (!isActive) return;
    isPointerEntered = false;
    if (Board* m = manager.get()) {
        m->SetLastLetterPosition(transform().position());
        // Passes false, as KeyboardPlay::Check does, where OnPointerUp passes true.
        m->CheckSelection(false);
    }
}

}  // namespace hh
