/*
 * Turns the player's level counter into finished, current and locked milestones, a scroll position
 * and a marker position, and plays the move to a newly opened chapter. Setup measures the scroll
 * table, then sets the states. A non-zero Global::careerMilestoneReached makes set-up show the
 * looks from before the unlock and schedule StartAnim. From there Update carries the marker to
 * mileStoneAnimEnd, AnimUnlock clears the global, and ContinueGame follows by a delayed Invoke.
 */
#include "game/career/CareerPath.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/app/Language.h"
#include "game/app/LanguageSetterText.h"
#include "game/app/UtilScript.h"
#include "game/career/CareerArithmetic.h"
#include "game/state/Global.h"
#include "game/ui/ScrollParallax.h"

namespace hh {

namespace {
constexpr int kChapters = int(Global::careerPathChapters.size());
// Last chapter of each section.
constexpr int kSectionLastChapter[] = {2, 5, 9, 14, 19, 24, 29};
}  // namespace

CareerPath::CareerPath() {
    // Invoke and IsInvoking below name these methods by string, so the registered names must match
    // those strings exactly.
    RegisterMethod("StartAnim", [this] { StartAnim(); });
    RegisterMethod("ContinueGame", [this] { ContinueGame(); });
}

// Gives null for an index outside the list, so callers can pass -1 or r - 1 unchecked and test
// only the result.
ItemMilestone* CareerPath::Milestone(int i) const {
    return i >= 0 && i < int(mileStones.size()) ? mileStones[size_t(i)].get() : nullptr;
}

// ---- set-up ----

void CareerPath::Setup() {
    if (CanvasGroup* g = pathCanvas.get()) g->blocksRaycasts = g->interactable = true;
    if (GameObject* p = popup.get()) p->SetActive(false);
    currentLevel = UtilScript::GetCareerLevelReal();
    currentSection = GetSection();
    UtilScript::Log(name(), "Current Level: " + std::to_string(currentLevel) +
                                ", Current Section: " + std::to_string(currentSection));
    // Setting the states ends in Snap, which reads the table filled here, so measuring has to come
    // first.
    MeasureScrollPositions();
    SetMileStoneStates();
}

void CareerPath::MeasureScrollPositions() {
    GameObject* content = scrollRect.get();
    ScrollRect* scroll = contentScroll.get();
    if (!content || !scroll) return;
    GameObject* viewport = scroll->viewport ? scroll->viewport.get() : scroll->gameObject();
    Rect c = content->transform().rect();
    float view = viewport->transform().rect().height;
    float hidden = c.height - view;
    snapOffsetY = -view / 2;
    for (int i = 0; i < kChapters; ++i) {
        ItemMilestone* m = Milestone(i);
        // Content no taller than the view has nothing to scroll; skipping it avoids a division by
        // zero and leaves the table as it was.
        if (!m || hidden <= 0) continue;
        Vec2 local = content->transform().InverseTransformPoint(m->transform().position().xy());
        float depth = c.y + c.height - local.y;  // below the content's top
        // Position 1 is the top of the scroll, 0 the bottom. With content 3000 high and a view of
        // 1000, 2000 is hidden; a milestone 1500 deep gives 1 - (1500 - 500) / 2000 = 0.5. One 300
        // deep would give 1.1 and is held at 1.
        Global::careerPathScrollYPositions[size_t(i)] =
            std::clamp(1 - (depth - view / 2) / hidden, 0.0f, 1.0f);
    }
}

int CareerPath::GetSection() const { return CareerArithmetic::SectionOfLevel(currentLevel + 1); }

// Counts the sections whose last chapter lies before k. Chapter 5 passes 2 and stops at 5, giving
// section 1; chapter 30 passes all seven entries and gives section 7.
int CareerPath::SectionOfChapter(int k) {
    int s = 0;
    while (s < 7 && k > kSectionLastChapter[s]) ++s;
    return s;
}

// Gives -1 when the chapter's section by the table above differs from the one Setup derived from
// the level number.
int CareerPath::GetCurrentLevel() const {
    int k = CareerArithmetic::ChapterOfIndex(currentLevel);
    return SectionOfChapter(k) == currentSection ? k : -1;
}

bool CareerPath::CareerComplete() const {
    // The chapter table holds running totals, so its last entry is the level count at which the
    // last chapter ends.
    return currentLevel >= Global::careerPathChapters.back();
}

void CareerPath::SetMileStoneStates() {
    if (CareerComplete()) {
        SetCareerCompleteStates();
        return;
    }
    int k = GetCurrentLevel();
    int r = Global::careerMilestoneReached;
    if (k != -1) SetMilestoneState(0, k, ItemMilestone::State::Finished);
    SetMilestoneStateCurrent(k);
    SetMilestoneState(k + 1, kChapters, ItemMilestone::State::Locked);
    if (r == 0) return;
    ItemMilestone* target = Milestone(r);
    mileStoneAnimEnd = target ? target->gameObject() : nullptr;
    // The states stored above are already the new ones; only the looks go back, ready for the
    // switch animations. Set draws the real look, so this has to come after it.
    if (ItemMilestone* from = Milestone(r - 1))
        from->UpdateStateFake(ItemMilestone::State::Current);
    if (target) target->UpdateStateFake(ItemMilestone::State::Locked);
    Invoke("StartAnim", 2.0f);
    if (Button* b = closeRaycast.get()) b->Press();
}

void CareerPath::SetCareerCompleteStates() {
    // Every chapter is done: the marker stands on the summit, or climbs there from the last
    // chapter when the solve that finished it has just brought the player here.
    SetMilestoneState(0, kChapters, ItemMilestone::State::Finished);
    ItemMilestone* last = Milestone(kChapters - 1);
    GameObject* mark = profileMark.get();
    GameObject* goal = summit.get();
    bool climbing = Global::careerMilestoneReached != 0 && last;
    GameObject* start = climbing ? last->gameObject() : goal;
    if (mark && start) mark->transform().setPosition(start->transform().position());
    if (!climbing) {
        Snap(kChapters);
        return;
    }
    last->UpdateStateFake(ItemMilestone::State::Current);
    mileStoneAnimEnd = goal;
    Snap(kChapters - 1);
    Invoke("StartAnim", 2.0f);
    if (Button* b = closeRaycast.get()) b->Press();
}

void CareerPath::SetMilestoneState(int start, int end, ItemMilestone::State state) {
    for (int i = std::max(start, 0); i < end && i < int(mileStones.size()); ++i)
        if (ItemMilestone* m = Milestone(i)) m->Set(state, i + 1, this);
}

void CareerPath::SetMilestoneStateCurrent(int i) {
    int r = Global::careerMilestoneReached;
    if (ItemMilestone* m = Milestone(i)) m->Set(ItemMilestone::State::Current, i + 1, this);
    // While an unlock is pending the marker and the view stay on the chapter just finished: for i
    // = r = 5 they rest on index 4, although index 5 already holds the current state.
    ItemMilestone* at = Milestone(r != 0 ? i - 1 : i);
    if (GameObject* mark = profileMark.get(); mark && at)
        mark->transform().setPosition(at->transform().position());
    Snap(r != 0 ? r - 1 : i);
}

// Only the vertical position changes. A negative index, such as the -1 from GetCurrentLevel, falls
// back to the table's last entry.
void CareerPath::Snap(int index) {
    const auto& table = Global::careerPathScrollYPositions;
    // Past the last chapter is the summit, at the top.
    float y = index >= 0 && index < int(table.size()) ? table[size_t(index)]
              : index >= kChapters                    ? 1.0f
                                                      : table.back();
    ScrollRect* scroll = contentScroll.get();
    if (!scroll) return;
    scroll->setNormalizedPosition({scroll->normalizedPosition().x, y});
    TellParallax();
}

void CareerPath::TellParallax() {
    ScrollParallax* p = parallax.get();
    ScrollRect* scroll = contentScroll.get();
    if (p && scroll) p->OnValueChanged(scroll->normalizedPosition());
}

// ---- the unlock ----

bool CareerPath::Unlocking() const {
    // The global stays non-zero until the marker arrives. Update schedules ContinueGame in the
    // same call that clears it and isMarkMoving, so the answer stays true through the closing
    // wait.
    return Global::careerMilestoneReached != 0 || isMarkMoving || IsInvoking("StartAnim") ||
           IsInvoking("ContinueGame");
}

void CareerPath::StartAnim() {
    if (GameObject* w = unlockWaitsFor.get(); w && w->activeInHierarchy()) {
        Invoke("StartAnim", 0.25f);  // the player reads the announcement first
        return;
    }
    int r = Global::careerMilestoneReached;
    if (ItemMilestone* from = Milestone(CareerComplete() ? kChapters - 1 : r - 1))
        from->AnimFinished();
    if (r >= 3) snapFollowing = true;
    isMarkMoving = true;
}

void CareerPath::Update() {
    if (!isMarkMoving) return;
    GameObject* mark = profileMark.get();
    GameObject* target = mileStoneAnimEnd.get();
    if (!mark || !target) {
        isMarkMoving = false;
        return;
    }
    // Each step covers a share of the remaining gap, so the marker slows as it nears: with speed 5
    // and a 0.02 s frame, t is 0.1 and a gap of 100 shrinks to 90, then 81. The clamp stops a long
    // frame from overshooting.
    float t = std::clamp(Time::smoothDeltaTime() * markMovementSpeed, 0.0f, 1.0f);
    Vec3 from = mark->transform().position(), to = target->transform().position();
    mark->transform().setPosition(from + (to - from) * t);
    // Such steps approach the target without quite landing on it, so within 3 units counts as
    // arrived.
    if (Vec2::Distance(mark->transform().position().xy(), to.xy()) > 3) return;
    snapFollowing = false;
    float unlock = AnimUnlock();
    isMarkMoving = false;
    // The map leads back once the new milestone has taken its new look, and a moment after.
    Invoke("ContinueGame", unlock + Global::careerPathPopupPlayWait);
}

float CareerPath::AnimUnlock() {
    // Read before the global is cleared, as Milestone(r) still needs it. Clearing it keeps the
    // next Setup from playing the same unlock again.
    int r = Global::careerMilestoneReached;
    Global::careerMilestoneReached = 0;
    if (CareerComplete()) return 0;  // the summit has nothing to unlock
    ItemMilestone* m = Milestone(r);
    if (!m) return 0;
    m->AnimUnlock();
    Animation* switching = m->gameObject()->GetComponent<Animation>();
    return switching && switching->clip() ? switching->clip()->length : 0;
}

void CareerPath::ContinueGame() {
    if (Button* b = continueGame.get()) b->Press();
}

void CareerPath::LateUpdate() {
    // FollowMark overwrites the content's position, so it runs only while the marker travels; at
    // other times the player's scrolling is left alone.
    if (snapFollowing) FollowMark();
}

void CareerPath::FollowMark() {
    GameObject* content = scrollRect.get();
    GameObject* mark = profileMarkRect.get();
    ScrollRect* scroll = contentScroll.get();
    if (!content || !mark || !scroll) return;
    // Held inside the scroll's range, so the elastic ends never pull against the marker.
    GameObject* viewport = scroll->viewport ? scroll->viewport.get() : scroll->gameObject();
    // std::clamp needs an upper bound no lower than its lower one, so a content shorter than the
    // view counts as 0 hidden.
    float hidden =
        std::max(0.0f, content->transform().rect().height - viewport->transform().rect().height);
    // The marker hangs below the top anchor, so its y is negative and fabs gives its depth. At
    // -1800 in a view of 1000 the content moves to 1800 - 500 = 1300, which puts the marker
    // mid-view; at -200 the result -300 is held at 0.
    float y = std::fabs(mark->transform().anchoredPosition().y) + snapOffsetY;
    content->transform().setAnchoredPosition({0, std::clamp(y, 0.0f, hidden)});
    TellParallax();
}

// ---- the chapter popup ----

void CareerPath::ClickListener(int chapterIndex) {
    UtilScript::Log(name(), "Clicked Chapter: " + std::to_string(chapterIndex + 1));
    if (CanvasGroup* g = pathCanvas.get()) g->blocksRaycasts = g->interactable = false;
    if (GameObject* p = popup.get()) p->SetActive(true);
    if (Text* t = levelIndexText.get())
        t->setText(Language::Get("level_c") + " " + std::to_string(chapterIndex + 1));
    int max = GetChapterMaxLevel(chapterIndex);
    if (Text* t = levelNameText.get()) t->setText(GetChapterName(chapterIndex));
    ItemMilestone* m = Milestone(chapterIndex);
    ItemMilestone::State state = m ? m->state : ItemMilestone::State::Null;
    UtilScript::Log(name(), std::string("MileStone State: ") + ItemMilestone::NameOf(state) +
                                ", Max Level: " + std::to_string(max));
    if (state == ItemMilestone::State::Null) return;
    const char* key = state == ItemMilestone::State::Locked    ? "level_locked"
                      : state == ItemMilestone::State::Current ? "level_current"
                                                               : "level_finished";
    int done = state == ItemMilestone::State::Locked    ? 0
               : state == ItemMilestone::State::Current ? GetSectionedLevel(chapterIndex)
                                                        : max;
    Color color = state == ItemMilestone::State::Locked    ? levelLockedColor
                  : state == ItemMilestone::State::Current ? levelCurrentColor
                                                           : levelFinishedColor;
    if (LanguageSetterText* d = popupDetailText.get()) d->SetKey(key);
    if (Text* t = levelProgressText.get()) {
        t->setText(std::to_string(done) + "/" + std::to_string(max));
        t->color = color;
    }
    bool current = state == ItemMilestone::State::Current;
    if (GameObject* g = popupPlayButtons.get()) g->SetActive(current);
    if (GameObject* g = popupCloseButtons.get()) g->SetActive(!current);
}

int CareerPath::GetChapterMaxLevel(int k) {
    return k >= 0 && k < kChapters ? Global::careerPathChapterMaxes[size_t(k)] : 100;
}

std::string CareerPath::GetChapterName(int k) {
    // Names go by section, so chapters 3, 4 and 5 share career_level_1.
    return Language::Get("career_level_" + std::to_string(k < 0 ? 0 : SectionOfChapter(k)));
}

int CareerPath::GetSectionedLevel(int k) const {
    if (k == 0) return currentLevel;
    if (k == kChapters - 1) return currentLevel - 1400;
    if (k < 1 || k >= kChapters) return -1;
    // Chapter k starts at the running total of the chapter before it: with 100 there, currentLevel
    // 112 gives 12 levels solved.
    int first = Global::careerPathChapters[size_t(k - 1)];
    return (currentLevel - first) % Global::careerPathChapterMaxes[size_t(k)];
}

}  // namespace hh
