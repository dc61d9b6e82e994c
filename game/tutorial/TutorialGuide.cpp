#include "game/tutorial/TutorialGuide.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/Profile.h"
#include "game/tutorial/BubblePlacement.h"
#include "game/tutorial/TutorialLevelScreen.h"
#include "game/tutorial/TutorialSkipper.h"

namespace hh {

TutorialGuide::TutorialGuide() {
    RegisterMethod("GameTutDelayedActivater", [this] { GameTutDelayedActivater(); });
    RegisterMethod("CloseTutorial", [this] { CloseTutorial(); });
}

void TutorialGuide::OpenTutorial(TutorialType _tutorialType) {
    tutorialType = _tutorialType;
    if (tutorialType != TutorialType::Game) return;
    ++openedCount;
    gameTutStep_ = -1;
    HideDescriber();
    StartHandAnim({});  // nothing of an earlier showing is pointed at
    if (Button* b = careerContinueButton.get()) b->Press();
    GameTutorialStep();
}

void TutorialGuide::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* g = object.get()) g->SetActive(shown);
}

void TutorialGuide::ShowDescriberAt(int anchor) {
    SetShown(gameDescriberRoot, true);
    MoveDescriberTo(anchor);
}

void TutorialGuide::MoveDescriberTo(int anchor) {
    describerAnchor_ = anchor;
    FitDescriber();
}

void TutorialGuide::FitDescriber() {
    GameObject* bubble = gameDescriberObject.get();
    GameObject* root = gameDescriberRoot.get();
    int anchor = describerAnchor_;
    GameObject* target = anchor >= 0 && anchor < int(gameDescTranforms.size())
                             ? gameDescTranforms[size_t(anchor)].get()
                             : nullptr;
    if (!bubble || !root || !target) return;
    Transform& t = bubble->transform();
    Vec3 at = t.position();
    const float shown = t.localScale().x > 0 ? t.localScale().x : 1;
    // The bubble's drawn extent around its position at full size.
    Rect full = BubblePlacement::Moved(BubblePlacement::DrawnBounds(*bubble), -at.xy());
    full = {full.x / shown, full.y / shown, full.width / shown, full.height / shown};
    TutorialLevelScreen* board = careerTutManager.get();
    Rect area = BubblePlacement::Grown(
        board ? board->DescriberArea() : BubblePlacement::WorldRect(*root), -DescriberGap());
    const Vec2 wanted = target->transform().position().xy();
    const std::vector<Rect> keepClear = DescriberKeepClear(), way = HandWay();
    // Full size where it stands clear near its anchor; else a little smaller if that finds a
    // clear place near it (a short window leaves little height between the rows and the
    // hive); else full size where it stands clear, however far.
    const float near = full.height * 1.5f;
    float bestScale = 1;
    Vec2 best{};
    bool first = true;
    const float rootScale = root->transform().lossyScale().y;
    for (float scale : describerScales) {
        if (!first && rootScale * scale < smallestDescriberScale) break;  // text too small to read
        Rect extent{full.x * scale, full.y * scale, full.width * scale, full.height * scale};
        Vec2 c = BubblePlacement::Fit(extent, wanted, area, keepClear, way);
        float covered = 0;
        for (const Rect& r : keepClear)
            covered += BubblePlacement::Overlap(BubblePlacement::Moved(extent, c), r);
        bool clearNear =
            std::floor(covered) == 0 && std::hypot(c.x - wanted.x, c.y - wanted.y) <= near;
        if (first || clearNear) {
            best = c;
            bestScale = scale;
        }
        first = false;
        if (clearNear) break;
    }
    t.setLocalScale({bestScale, bestScale, t.localScale().z});
    t.setPosition({best.x, best.y, at.z});
}

std::vector<Rect> TutorialGuide::DescriberKeepClear() const {
    std::vector<Rect> rects;
    if (TutorialLevelScreen* board = careerTutManager.get()) board->AddBoardRects(rects);
    for (GameObject* b : {gameHint.get(), gamePass.get()})
        if (b && b->activeInHierarchy()) rects.push_back(BubblePlacement::DrawnBounds(*b));
    GameObject* hand = handObject.get();
    if (hand && handButton_ && letterHandReady) {
        Vec2 to = newLetterTarget.xy() - hand->transform().position().xy();
        rects.push_back(BubblePlacement::Moved(BubblePlacement::DrawnBounds(*hand), to));
    }
    for (Rect& r : rects) r = BubblePlacement::Grown(r, DescriberGap());
    return rects;
}

float TutorialGuide::DescriberGap() const {
    // The describer's scale, not the bubble's own: the bubble may be drawn smaller.
    GameObject* root = gameDescriberRoot.get();
    return root ? describerGap * root->transform().lossyScale().y : 0;
}

std::vector<Rect> TutorialGuide::HandWay() const {
    std::vector<Rect> way;
    GameObject* hand = handObject.get();
    if (!hand || handButton_ || !letterHandReady || !hand->activeSelf()) return way;
    Rect drawn = BubblePlacement::DrawnBounds(*hand);
    Vec2 at = hand->transform().position().xy();
    for (const Vec3& p : letterTransforms)
        way.push_back(BubblePlacement::Moved(drawn, p.xy() - at));
    return way;
}

void TutorialGuide::LateUpdate() {
    // The board under the describer moves on (rows are built, hives come and go): it follows.
    if (GameObject* root = gameDescriberRoot.get(); root && root->activeInHierarchy())
        FitDescriber();
}

void TutorialGuide::HideDescriber() { SetShown(gameDescriberRoot, false); }

void TutorialGuide::ShowStepControl(int step) {
    bool reading = readingSteps.contains(step);
    if (TutorialSkipper* s = skipper.get()) s->gameObject()->SetActive(reading);
    SetShown(stepMark, reading);
}

void TutorialGuide::GameTutorialStep() {
    int n = ++gameTutStep_;
    Log::Info(name(), "Game tutorial step " + std::to_string(n));
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("tutorial_step", "step", std::to_string(n));
    switch (n) {
        case 0:
            handSpeed_ = 3;
            distanceToLetter = 2;
            tempI = 0;
            HideDescriber();
            SetShown(gameHint, false);
            SetShown(gamePass, false);
            break;
        case 1: ShowDescriberAt(1); break;
        case 2: ShowDescriberAt(2); break;
        case 3:
            if (TutorialLevelScreen* c = careerTutManager.get()) c->SetHandAnim();
            break;
        case 4: ShowDescriberAt(0); break;
        case 5:
            SetShown(gameHint, true);
            PointHandAt(gameHint.get());
            tempI = 3;
            Invoke("GameTutDelayedActivater", 0.25f);
            break;
        case 7:
            ReleaseHand();  // the hive that slid in is the step's subject
            Time::setTimeScale(0.75f);
            ShowDescriberAt(2);
            break;
        case 8:  // "Your turn!": said while the player finds the words
            handSpeed_ = 6;
            distanceToLetter = 5;
            Time::setTimeScale(1);
            ShowDescriberAt(2);
            break;
        case 9:
            SetShown(gamePass, true);
            PointHandAt(gamePass.get());
            tempI = 4;
            Invoke("GameTutDelayedActivater", 0.25f);
            break;
        case finalStep:  // "Have fun!" stands a moment before the tutorial closes
            Log::Info(name(), "Game Tutorial Finished");
            ShowDescriberAt(2);
            Invoke("CloseTutorial", farewellSeconds);
            break;
        default: break;  // 6, 10 and later steps change nothing
    }
    // Step 4 keeps the words of step 3 (the player still drags); step 6 says what to do
    // now that the step control and its pill are gone.
    if (n != 4)
        if (LanguageSetterText* t = gameDescriberText.get())
            t->SetKey("tut_game_" + std::to_string(n));
    ShowStepControl(n);
    ShowHand();
}

void TutorialGuide::GameTutDelayedActivater() {
    Log::Info(name(), "Describer at anchor " + std::to_string(tempI));
    ShowDescriberAt(tempI);
}

void TutorialGuide::CloseTutorial() {
    if (tutorialType != TutorialType::Game) return;
    CancelInvoke("CloseTutorial");
    if (TutorialSkipper* s = skipper.get()) s->Deactivate();
    Time::setTimeScale(1);
    Profile::setIs_tut_game_finished(1);
    Log::Info(name(), "CloseTutorial()");
    if (AnalyticsManager* a = AnalyticsManager::Instance)
        a->LogEvent("tutorial_end", "how", gameTutStep_ >= finalStep ? "finished" : "skipped");
    if (Button* b = careerBackButton.get()) b->Press();
}

// ---- the pointing hand ----

void TutorialGuide::StartHandAnim(const std::vector<Vec3>& _letterTransforms) {
    if (_letterTransforms.empty()) handButton_ = nullptr;  // nothing left to point at
    lettersPath_ = _letterTransforms;
    if (!handButton_) FollowPath(lettersPath_, false);
}

void TutorialGuide::FollowPath(const std::vector<Vec3>& path, bool pointingDown) {
    letterTransforms = path;
    currentLetterIndex = 0;
    if (letterTransforms.empty()) {
        letterHandReady = false;
        ShowHand();
        return;
    }
    newLetterTarget = letterTransforms[0];
    letterHandReady = true;
    SetShown(handFromBelow, !pointingDown);
    SetShown(handFromAbove, pointingDown);
    ShowHand();
}

void TutorialGuide::ShowHand() {
    // While the player reads, a hand going over the letters would invite a drag that does
    // nothing: it shows there only on a button the step names.
    bool reading = readingSteps.contains(gameTutStep_);
    SetShown(handObject, letterHandReady && (handButton_ || !reading));
}

void TutorialGuide::PointHandAt(GameObject* button) {
    if (!button) return;
    handButton_ = button;
    FollowPath({button->transform().position()}, true);
}

void TutorialGuide::ReleaseHand() {
    if (!handButton_) return;
    handButton_ = nullptr;
    FollowPath(lettersPath_, false);
}

void TutorialGuide::HintUsed() {
    if (handButton_ && handButton_.get() == gameHint.get()) ReleaseHand();
}

void TutorialGuide::LetterReached() {
    if (letterTransforms.empty()) return;
    currentLetterIndex = (currentLetterIndex + 1) % int(letterTransforms.size());
    newLetterTarget = letterTransforms[size_t(currentLetterIndex)];
}

void TutorialGuide::Update() {
    GameObject* hand = handObject.get();
    if (!letterHandReady || !hand) return;
    // A button keeps its corner when the window changes size: the hand follows it.
    if (GameObject* button = handButton_.get()) {
        newLetterTarget = button->transform().position();
        letterTransforms.assign(1, newLetterTarget);
    }
    Transform& t = hand->transform();
    if (Vec3::Distance(t.position(), newLetterTarget) < distanceToLetter) LetterReached();
    t.setPosition(Mathf::Lerp(t.position(), newLetterTarget, Time::deltaTime() * handSpeed_));
}

}  // namespace hh
