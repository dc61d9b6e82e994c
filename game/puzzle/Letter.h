#pragma once
// One tile of a hive: shows its letter, turns pointer gestures into selection
// requests to the board, shows its selected state (raised, highlighted, with an
// arrow along the dragged path) and, once its word is found, flies into its cell
// and shrinks. A drag pressed on it while the board still waits is kept and given to the
// board whole once it is ready.
//
// Children of the tile template: 0 background, 1 letter, 2 the six arrow anchors
// (one per direction code 0 to 5, in order), 3 the arrow.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ContentRecords.h"

namespace hh {

class Board;
class LetterHolder;

class Letter : public Component,
               public IPointerEnterHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IPointerClickHandler,
               public IDropHandler,
               public IPointerUpHandler {
public:
    std::vector<Ref<Letter>> neighbors;
    Ref<Text> letterText;
    Ref<Image> letterImage;
    bool selected = false;
    Ref<GameObject> arrow;
    Ref<Animation> anim;
    ClipRef animBorn, animSelected, animUnSelected, animShake, animColorChange,
        animColorChangeReverse;
    Sprite spriteSelected, spriteUnSelected;
    Color colorSelected{1, 1, 1, 1}, colorUnSelected{0, 0, 0, 1};
    std::string uniqueName;
    std::string letter;
    bool isActive = true;
    bool isNotifierActive = false;
    bool isNotified = false;
    bool isNotifiedForWordMove = false;
    bool isFound = false;
    Vec3 buttonVelocity{};
    float bornRandomTime = 0;
    float scaleDown = 0.37f;

    Letter();
    void Set(const std::string& _letter, bool _isPrimary, float _bornTime, Board* _manager);
    void AnimBorn();
    void SetActiveColorState(bool state);
    std::string GetUniqueName();
    void SetSelected(bool value);
    /// A wrong word: the let-go tile wobbles as it settles.
    void Shake();
    void FoundPre();
    void Found(Transform* _targetTransform, int _letterIndex, const WordContent& _word);
    void DestroyDelay();
    bool isFlying() const { return isNotifierActive; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerEnter(PointerEventData&) override;
    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override;
    void OnDrop(PointerEventData&) override;

private:
    Routine ToPositionY(float newY);
    void StartMove(float newY);
    void Fly();
    /// A drag pressed on this tile while the board waits (the tiles still coming in) keeps
    /// the tiles it enters instead of losing them; true when `entered` is kept.
    bool HoldWhileWaiting(Letter* entered, bool isPress);
    /// Gives the kept tiles to the board in order once it is ready, so the drag is taken
    /// whole and never from its middle; a drag that ends while it still waits is dropped.
    void GiveHeldDrag();

    Ref<Board> manager;
    Ref<LetterHolder> landingCell;  // the cell this tile flies into
    WordContent word;
    float defaultY = 0;
    Vec3 targetPos{};
    float smoothTime = 0.13f;
    float distanceToNotify = 2;
    float maxDistance = 0;
    float scaleSpeed = 10;
    float percentageOfTheRoadToNotifyNextWordMove = 2;
    int letterIndex = 0;
    float targetPosExtraY = 2.5f;
    bool isPointerEntered = false;
    RoutineId moveRoutine_;
    std::vector<Ref<Letter>>
        heldDrag_;  // tiles entered by a drag pressed here while the board waited
};

}  // namespace hh
