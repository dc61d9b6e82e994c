/*
 * Shows the player's career as a path of chapters and plays the marker's climb after a chapter has
 * been finished. Setup reads the career counter, measures where each milestone sits in the scroll,
 * then hands out states. A non-zero careerMilestoneReached in the shared RunCounters means an
 * unlock is still to be shown: the map is dressed as it was before, and StartAnim is scheduled.
 * StartAnim releases the marker, Update carries it to its target, and its arrival clears that
 * counter and schedules ContinueGame, which presses the button leading on. Tapping a chapter fills
 * the popup from the same counter and milestone states.
 */
#include "game/career/CareerMap.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/CareerArithmetic.h"
#include "game/state/CareerTables.h"
#include "game/state/RunCounters.h"
#include "game/ui/ScrollParallax.h"

namespace hh {

namespace {
constexpr int kChapters = int(CareerTables::careerPathChapters.size());
// Last chapter of each section.
constexpr int kSectionLastChapter[] = {2, 5, 9, 14, 19, 24, 29};
}  // namespace

// Invoke and IsInvoking name these two by string, so the strings here and there must stay the
// same.
CareerMap::CareerMap() {
    RegisterMethod("StartAnim", [this] { StartAnim(); });
    RegisterMethod("ContinueGame", [this] { ContinueGame(); });
}

// Null for an index off either end as well as for an unset slot, so callers may pass r - 1 or -1
// without checking first.
ChapterMilestone* CareerMap::Milestone(int i) const {
    return i >= 0 && i < int(mileStones.size()) ? mileStones[size_t(i)].get() : nullptr;
}

// ---- set-up ----

void CareerMap::Setup() {
    // Undoes the lock ClickListener puts on the path while the popup is up.
    if (CanvasGroup* g = pathCanvas.get()) g->blocksRaycasts = g->interactable = true;
    if (GameObject* p = popup.get()) p->SetActive(false);
    // The order matters from here on: GetSection reads currentLevel, and SetMileStoneStates ends
    // in a Snap that reads the scroll table MeasureScrollPositions fills.
    currentLevel = CareerArithmetic::Counter();
    currentSection = GetSection();
    Log::Info(name(), "Current Level: " + std::to_string(currentLevel) +
                          ", Current Section: " + std::to_string(currentSection));
    MeasureScrollPositions();
    SetMileStoneStates();
}

void CareerMap::MeasureScrollPositions() {
    GameObject* content = scrollRect.get();
    ScrollRect* scroll = contentScroll.get();
    if (!content || !scroll) return;
    GameObject* viewport = scroll->viewport ? scroll->viewport.get() : scroll->gameObject();
    Rect c = content->transform().rect();
    float view = viewport->transform().rect().height;
    float hidden = c.height - view;
    // Half a view upwards, so that FollowMark keeps the marker in the middle of the viewport and
    // not at its top edge.
    snapOffsetY = -view / 2;
    for (int i = 0; i < kChapters; ++i) {
        ChapterMilestone* m = Milestone(i);
        // Content no taller than the view cannot scroll; the table then keeps the values it had,
        // and the division below is never by zero.
        if (!m || hidden <= 0) continue;
        Vec2 local = content->transform().InverseTransformPoint(m->transform().position().xy());
        float depth = c.y + c.height - local.y;  // below the content's top
        // 1 is the top of the scroll and 0 the bottom, with the milestone centred where possible.
        // With content 3000 high and a view of 1000, 2000 is hidden: a milestone 1500 down gives 1
        // - (1500 - 500) / 2000 = 0.5, and one 300 down would give 1.1 and is held at 1.
        CareerTables::careerPathScrollYPositions()[size_t(i)] =
            std::clamp(1 - (depth - view / 2) / hidden, 0.0f, 1.0f);
    }
}

int CareerMap::GetSection() const { return CareerArithmetic::SectionOfLevel(currentLevel + 1); }

// Counts the sections that end before chapter k: chapter 2 is still in section 0, chapter 3 in
// section 1, and anything past 29 gives 7. The s < 7 test comes first, as it keeps the index
// inside the array.
int CareerMap::SectionOfChapter(int k) {
    int s = 0;
    while (s < 7 && k > kSectionLastChapter[s]) ++s;
    return s;
}

// The index of the chapter being played, or -1 when its section differs from the one of the next
// level.
int CareerMap::GetCurrentLevel() const {
    int k = CareerArithmetic::ChapterOfIndex(currentLevel);
    return SectionOfChapter(k) == currentSection ? k : -1;
}

// The table holds running totals, so its last entry is the count at which the whole career is
// done.
bool CareerMap::CareerComplete() const {
    return currentLevel >= CareerTables::careerPathChapters.back();
}

void CareerMap::SetMileStoneStates() {
    if (CareerComplete()) {
        SetCareerCompleteStates();
        return;
    }
    int k = GetCurrentLevel();
    int r = RunCounters::Current().careerMilestoneReached;
    if (k != -1) SetMilestoneState(0, k, ChapterMilestone::State::Finished);
    SetMilestoneStateCurrent(k);
    SetMilestoneState(k + 1, kChapters, ChapterMilestone::State::Locked);
    // Zero means no unlock is waiting, so the true states set above stay as they are. Otherwise r
    // is the index of the chapter to unlock.
    if (r == 0) return;
    ChapterMilestone* target = Milestone(r);
    mileStoneAnimEnd = target ? target->gameObject() : nullptr;
    // These looks go on after the true states and cover them: for r = 4, chapter 3 shows as
    // current and chapter 4 as locked until the marker gets there.
    if (ChapterMilestone* from = Milestone(r - 1))
        from->UpdateStateFake(ChapterMilestone::State::Current);
    if (target) target->UpdateStateFake(ChapterMilestone::State::Locked);
    Invoke("StartAnim", 2.0f);
    if (Button* b = closeRaycast.get()) b->Press();
}

void CareerMap::SetCareerCompleteStates() {
    // Every chapter is done: the marker stands on the summit, or climbs there from the last
    // chapter when the solve that finished it has just brought the player here.
    SetMilestoneState(0, kChapters, ChapterMilestone::State::Finished);
    ChapterMilestone* last = Milestone(kChapters - 1);
    GameObject* mark = profileMark.get();
    GameObject* goal = summit.get();
    bool climbing = RunCounters::Current().careerMilestoneReached != 0 && last;
    GameObject* start = climbing ? last->gameObject() : goal;
    if (mark && start) mark->transform().setPosition(start->transform().position());
    if (!climbing) {
        Snap(kChapters);
        return;
    }
    last->UpdateStateFake(ChapterMilestone::State::Current);
    // The climb is the same one a chapter unlock uses, only with the summit as its target.
    mileStoneAnimEnd = goal;
    Snap(kChapters - 1);
    Invoke("StartAnim", 2.0f);
    if (Button* b = closeRaycast.get()) b->Press();
}

// Covers start up to but not including end. Milestones are given i + 1, the chapter number counted
// from 1.
void CareerMap::SetMilestoneState(int start, int end, ChapterMilestone::State state) {
    for (int i = std::max(start, 0); i < end && i < int(mileStones.size()); ++i)
        if (ChapterMilestone* m = Milestone(i)) m->Set(state, i + 1, this);
}

void CareerMap::SetMilestoneStateCurrent(int i) {
    int r = RunCounters::Current().careerMilestoneReached;
    if (ChapterMilestone* m = Milestone(i)) m->Set(ChapterMilestone::State::Current, i + 1, this);
    // With an unlock waiting, the marker and the scroll start one chapter back, which leaves the
    // marker a way to travel.
    ChapterMilestone* at = Milestone(r != 0 ? i - 1 : i);
    if (GameObject* mark = profileMark.get(); mark && at)
        mark->transform().setPosition(at->transform().position());
    Snap(r != 0 ? r - 1 : i);
}

void CareerMap::Snap(int index) {
    const auto& table = CareerTables::careerPathScrollYPositions();
    // Past the last chapter is the summit, at the top.
    float y = index >= 0 && index < int(table.size()) ? table[size_t(index)]
              : index >= kChapters                    ? 1.0f
                                                      : table.back();
    ScrollRect* scroll = contentScroll.get();
    if (!scroll) return;
    scroll->setNormalizedPosition({scroll->normalizedPosition().x, y});
    TellParallax();
}

void CareerMap::TellParallax() {
    ScrollParallax* p = parallax.get();
    ScrollRect* scroll = contentScroll.get();
    if (p && scroll) p->OnValueChanged(scroll->normalizedPosition());
}

// ---- the unlock ----

bool CareerMap::Unlocking() const {
    // Stays true without a gap from Setup to the return: the counter is non-zero until the marker
    // arrives, and the same Update call that clears it schedules ContinueGame.
    return RunCounters::Current().careerMilestoneReached != 0 || isMarkMoving ||
           IsInvoking("StartAnim") || IsInvoking("ContinueGame");
}

void CareerMap::StartAnim() {
    if (GameObject* w = unlockWaitsFor.get(); w && w->activeInHierarchy()) {
        Invoke("StartAnim", 0.25f);  // the player reads the announcement first
        return;
    }
    int r = RunCounters::Current().careerMilestoneReached;
    if (ChapterMilestone* from = Milestone(CareerComplete() ? kChapters - 1 : r - 1))
        from->AnimFinished();
    // The scroll follows the marker only from chapter index 3 on; for the first two unlocks it
    // stays where Snap put it.
    if (r >= 3) snapFollowing = true;
    isMarkMoving = true;
}

void CareerMap::Update() {
    if (!isMarkMoving) return;
    GameObject* mark = profileMark.get();
    GameObject* target = mileStoneAnimEnd.get();
    if (!mark || !target) {
        isMarkMoving = false;
        return;
    }
    // Each frame covers a fraction of the distance left, so the marker slows as it nears; the
    // clamp keeps a long frame from overshooting.
    float t = std::clamp(Time::smoothDeltaTime() * markMovementSpeed, 0.0f, 1.0f);
    Vec3 from = mark->transform().position(), to = target->transform().position();
    mark->transform().setPosition(from + (to - from) * t);
    // Such an approach never quite lands, so within 3 units counts as arrived. From 100 units away
    // at t = 0.1 the distance goes 90, 81, 72.9 and so on, and passes 3 on the 34th frame.
    if (Vec2::Distance(mark->transform().position().xy(), to.xy()) > 3) return;
    snapFollowing = false;
    float unlock = AnimUnlock();
    isMarkMoving = false;
    // The map leads back once the new milestone has taken its new look, and a moment after.
    Invoke("ContinueGame", unlock + RunCounters::Current().careerPathPopupPlayWait);
}

// Returns how long the milestone's change of look takes, which Update adds to the wait before
// leaving; 0 when there is nothing to play.
float CareerMap::AnimUnlock() {
    int r = RunCounters::Current().careerMilestoneReached;
    // Cleared only after r is read, and cleared here so that the next Setup does not play the same
    // unlock again.
    RunCounters::Current().careerMilestoneReached = 0;
    if (CareerComplete()) return 0;  // the summit has nothing to unlock
    ChapterMilestone* m = Milestone(r);
    if (!m) return 0;
    m->AnimUnlock();
    Animation* switching = m->gameObject()->GetComponent<Animation>();
    return switching && switching->clip() ? switching->clip()->length : 0;
}

void CareerMap::ContinueGame() {
    if (Button* b = continueGame.get()) b->Press();
}

void CareerMap::LateUpdate() {
    if (snapFollowing) FollowMark();
}

void CareerMap::FollowMark() {
    GameObject* content = scrollRect.get();
    GameObject* mark = profileMarkRect.get();
    ScrollRect* scroll = contentScroll.get();
    if (!content || !mark || !scroll) return;
    // Held inside the scroll's range, so the elastic ends never pull against the marker.
    GameObject* viewport = scroll->viewport ? scroll->viewport.get() : scroll->gameObject();
    float hidden =
        std::max(0.0f, content->transform().rect().height - viewport->transform().rect().height);
    // The marker's distance along the content, whatever its sign, less half a view: 1500 down in a
    // view of 1000 moves the content by 1000.
    float y = std::fabs(mark->transform().anchoredPosition().y) + snapOffsetY;
    content->transform().setAnchoredPosition({0, std::clamp(y, 0.0f, hidden)});
    TellParallax();
}

// ---- the chapter popup ----

void CareerMap::ClickListener(int chapterIndex) {
    Log::Info(name(), "Clicked Chapter: " + std::to_string(chapterIndex + 1));
    if (CanvasGroup* g = pathCanvas.get()) g->blocksRaycasts = g->interactable = false;
    if (GameObject* p = popup.get()) p->SetActive(true);
    if (Text* t = levelIndexText.get())
        t->setText(Language::Get("level_c") + " " + std::to_string(chapterIndex + 1));
    int max = GetChapterMaxLevel(chapterIndex);
    if (Text* t = levelNameText.get()) t->setText(GetChapterName(chapterIndex));
    ChapterMilestone* m = Milestone(chapterIndex);
    ChapterMilestone::State state = m ? m->state : ChapterMilestone::State::Null;
    Log::Info(name(), std::string("MileStone State: ") + ChapterMilestone::NameOf(state) +
                          ", Max Level: " + std::to_string(max));
    if (state == ChapterMilestone::State::Null) return;
    const char* key = state == ChapterMilestone::State::Locked    ? "level_locked"
                      : state == ChapterMilestone::State::Current ? "level_current"
                                                                  : "level_finished";
    // Only the current chapter needs its progress worked out; a locked one has none and a finished
    // one shows its full count.
    int done = state == ChapterMilestone::State::Locked    ? 0
               : state == ChapterMilestone::State::Current ? GetSectionedLevel(chapterIndex)
                                                           : max;
    Color color = state == ChapterMilestone::State::Locked    ? levelLockedColor
                  : state == ChapterMilestone::State::Current ? levelCurrentColor
                                                              : levelFinishedColor;
    if (LanguageSetterText* d = popupDetailText.get()) d->SetKey(key);
    if (Text* t = levelProgressText.get()) {
        t->setText(std::to_string(done) + "/" + std::to_string(max));
        t->color = color;
    }
    bool current = state == ChapterMilestone::State::Current;
    // Play is offered for the current chapter alone; locked and finished ones get the close
    // buttons in its place.
    if (GameObject* g = popupPlayButtons.get()) g->SetActive(current);
    if (GameObject* g = popupCloseButtons.get()) g->SetActive(!current);
}

int CareerMap::GetChapterMaxLevel(int k) {
    return k >= 0 && k < kChapters ? CareerTables::careerPathChapterMaxes[size_t(k)] : 100;
}

// Names belong to sections, so chapters 0 to 2 all read career_level_0.
std::string CareerMap::GetChapterName(int k) {
    return Language::Get("career_level_" + std::to_string(k < 0 ? 0 : SectionOfChapter(k)));
}

int CareerMap::GetSectionedLevel(int k) const {
    if (k == 0) return currentLevel;
    if (k == kChapters - 1) return currentLevel - 1400;
    if (k < 1 || k >= kChapters) return -1;
    int first = CareerTables::careerPathChapters[size_t(k - 1)];
    // The previous chapter's running total is where this one starts: with a total of 100 before
    // it, a maximum of 60 and a counter of 130, the popup shows 30/60.
    return (currentLevel - first) % CareerTables::careerPathChapterMaxes[size_t(k)];
}

}  // namespace hh
