#pragma once
// One chapter's milestone button on the career map: the chapter number in one of three
// looks (finished, current, locked), each told apart by its picture and a mark as well as
// by colour; a tap opens the map's chapter popup. The switch animation changes the look
// at the point where its clip calls ChangeState.
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class CareerMap;

class ChapterMilestone : public Component {
public:
    enum class State { Finished = 0, Current = 1, Locked = 2, Null = 3 };

    Ref<Image> mileStoneImage;
    Ref<Text> mileStoneText;
    Color colorFinished;
    Color colorLocked;  // the number's colour on the current milestone (a locked one shows none)
    Ref<GameObject> textObject;
    Sprite mileStoneSpriteFinished, mileStoneSpriteCurrent, mileStoneSpriteLocked;
    // The mark each look carries besides its picture (a check, a ring, a lock); may be unset.
    Ref<GameObject> markFinished, markCurrent, markLocked;
    State state = State::Locked;
    State changingState = State::Locked;

    ChapterMilestone();
    void Awake() override;

    /// Gives the milestone its state, its 1-based chapter number and its map.
    void Set(State _state, int i, CareerMap* _careerPath);
    /// Shows the look of the state.
    void UpdateState();
    /// Shows the look of another state without taking it.
    void UpdateStateFake(State fakeState);
    /// Start the switch animation towards Finished / Current.
    void AnimFinished();
    void AnimUnlock();
    /// The switch point, called by the milestone's clip.
    void ChangeState();
    void AddListener(int index);
    void Clicked(int index);

    static const char* NameOf(State s);

private:
    void ShowLook(State look);
    void PlaySwitch(State towards);
    Ref<Button> buttonObject;
    Ref<CareerMap> careerPath;
};

}  // namespace hh
