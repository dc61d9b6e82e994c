#pragma once
// The career map: the 35 chapters as milestones along a path on a tall scroll, the
// player's marker on the current one, and a popup that tells a tapped chapter's number,
// section, state and progress. When a solve has just opened a new chapter the map plays
// the unlock: the marker travels from the finished chapter to the new one, both
// milestones animate into their new looks, and the map leads back into the game.
//
// The scroll position that centres each milestone is measured from where the milestones
// lie at set-up, at the window size of the moment, and kept in the career tables.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/career/ChapterMilestone.h"

namespace hh {

class LanguageSetterText;
class ScrollParallax;

class CareerMap : public Component {
public:
    int currentLevel = 0;
    int currentSection = 0;
    std::vector<Ref<ChapterMilestone>> mileStones;  // exactly 35, chapter order
    Ref<GameObject> profileMark;
    Ref<GameObject> summit;  // the goal above the last chapter, where the marker ends the career
    Ref<GameObject> popup;
    Ref<CanvasGroup> pathCanvas;
    Ref<Text> levelIndexText, levelNameText, levelProgressText;
    Ref<LanguageSetterText> popupDetailText;
    Color levelFinishedColor, levelLockedColor, levelCurrentColor;
    Ref<ScrollRect> contentScroll;
    Ref<GameObject> popupPlayButtons, popupCloseButtons;
    Ref<ScrollParallax> parallax;
    Ref<Button> closeRaycast;
    float markMovementSpeed = 0.1f;
    Ref<Button> continueGame;
    bool snapFollowing = false;
    Ref<GameObject> scrollRect;       // the scrolled content
    Ref<GameObject> profileMarkRect;  // the marker's rectangle, anchored at the content's top
    Ref<GameObject>
        unlockWaitsFor;     // the new-section announcement: the unlock plays once it has closed
    float snapOffsetY = 0;  // measured at set-up: half the view, so the marker stays centred

    CareerMap();
    void OnEnable() override { Setup(); }
    void Update() override;
    void LateUpdate() override;

    void Setup();
    void ClickListener(int chapterIndex);
    void StartAnim();
    void ContinueGame();
    /// Plays the new milestone's switch; how long it lasts.
    float AnimUnlock();
    void SetMileStoneStates();
    void SetMilestoneStateCurrent(int i);
    /// Chapters start <= i < end get the state.
    void SetMilestoneState(int start, int end, ChapterMilestone::State state);
    void Snap(int index);
    int GetSection() const;
    int GetCurrentLevel() const;
    int GetSectionedLevel(int chapterIndex) const;
    static int GetChapterMaxLevel(int chapterIndex);
    static std::string GetChapterName(int chapterIndex);
    static int SectionOfChapter(int chapterIndex);

    /// Every level of the career solved: all chapters finished, the marker on the summit.
    bool CareerComplete() const;
    /// An unlock is pending or playing (the map will lead back into the game by itself).
    bool Unlocking() const;
    /// Measures, for every milestone, the scroll position that centres it in the view.
    void MeasureScrollPositions();

private:
    void FollowMark();
    void SetCareerCompleteStates();
    void TellParallax();
    ChapterMilestone* Milestone(int i) const;
    Ref<GameObject> mileStoneAnimEnd;
    bool isMarkMoving = false;
};

}  // namespace hh
