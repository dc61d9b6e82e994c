/*
 * Keeps a milestone's real state apart from the look on show: Set and ChangeState store a state
 * and draw it, while UpdateStateFake only draws. A switch takes two steps: PlaySwitch records the
 * coming state and starts the animation, then the clip calls ChangeState to take it. A tap goes to
 * the map's ClickListener.
 */
#include "game/career/ChapterMilestone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/career/CareerMap.h"

namespace hh {

ChapterMilestone::ChapterMilestone() {
    RegisterMethod("ChangeState", [this] { ChangeState(); });
}

void ChapterMilestone::Awake() {
    if (!buttonObject) buttonObject = gameObject()->GetComponent<Button>();
}

const char* ChapterMilestone::NameOf(State s) {
    switch (s) {
        case State::Finished: return "Finished";
        case State::Current: return "Current";
        case State::Locked: return "Locked";
        case State::Null: break;
    }
    return "Null";
}

void ChapterMilestone::Set(State _state, int i, CareerMap* _careerPath) {
    state = _state;
    UpdateState();
    careerPath = _careerPath;
    if (Text* t = mileStoneText.get()) t->setText(std::to_string(i));
    // The number shown counts from 1 and the map's index from 0, so the milestone labelled 12
    // reports 11.
    AddListener(i - 1);
}

void ChapterMilestone::UpdateState() { ShowLook(state); }

void ChapterMilestone::UpdateStateFake(State fakeState) { ShowLook(fakeState); }

void ChapterMilestone::ShowLook(State look) {
    if (look == State::Null) return;
    if (Image* image = mileStoneImage.get())
        image->sprite = look == State::Locked    ? mileStoneSpriteLocked
                        : look == State::Current ? mileStoneSpriteCurrent
                                                 : mileStoneSpriteFinished;
    if (GameObject* t = textObject.get()) t->SetActive(look != State::Locked);
    if (Text* t = mileStoneText.get(); t && look != State::Locked)
        t->color = look == State::Current ? colorLocked : colorFinished;
    const std::pair<Ref<GameObject>*, State> marks[] = {{&markFinished, State::Finished},
                                                        {&markCurrent, State::Current},
                                                        {&markLocked, State::Locked}};
    for (auto [mark, shownIn] : marks)
        if (GameObject* m = mark->get()) m->SetActive(look == shownIn);
}

void ChapterMilestone::AnimFinished() { PlaySwitch(State::Finished); }

void ChapterMilestone::AnimUnlock() { PlaySwitch(State::Current); }

void ChapterMilestone::PlaySwitch(State towards) {
    // Recorded before the clip starts, because ChangeState reads it when the clip calls back.
    changingState = towards;
    if (Animation* a = gameObject()->GetComponent<Animation>()) a->Play();
}

void ChapterMilestone::ChangeState() {
    // changingState starts as Locked, so a call with no switch begun changes nothing.
    if (changingState != State::Current && changingState != State::Finished) return;
    state = changingState;
    UpdateState();
}

void ChapterMilestone::AddListener(int index) {
    // Looked up here too, in case Set runs before Awake.
    if (!buttonObject) buttonObject = gameObject()->GetComponent<Button>();
    Button* b = buttonObject.get();
    if (!b) return;
    // Set can run again on the same milestone; without this, one tap would reach ClickListener
    // once for each earlier Set.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, index] { Clicked(index); });
}

void ChapterMilestone::Clicked(int index) {
    if (CareerMap* path = careerPath.get()) path->ClickListener(index);
}

}  // namespace hh
