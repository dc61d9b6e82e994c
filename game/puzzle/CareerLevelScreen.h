#pragma once
// The career level screen: opens the level the player has reached in the content
// language, shows its question (or the hidden-level text) and number, builds its
// hives last to first, checks the player's words, completes words and hives,
// advances the career level and the score, opens the new-section announcement and
// the map at section and chapter ends, and shows the no-level panel when the
// content has run out. A level is checked before it is built: damaged content (or
// a career that cannot be read) is logged and shows the content error panel, and
// nothing is built or spent. Hints and passes are paid from the player's stock. What the
// player has done on a level is kept (LevelProgress) and given back on reopening it.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardRules.h"
#include "game/puzzle/LevelProgress.h"

namespace hh {

class ContentGetter;
class LanguageSetterText;

class CareerLevelScreen : public Component, public BoardRules {
public:
    Ref<Board> board;  // the board the level is played on (PlayOn)
    // ---- wired by the scene ----
    Ref<ContentGetter> contentGetter;
    Ref<Text> levelText;
    Ref<GameObject> noPanel;
    std::vector<Ref<GameObject>> gamePanels;
    Ref<CanvasGroup> bottomCanvasGroup;
    Ref<LanguageSetterText> noPanelText;
    Ref<GameObject> contentErrorPanel;  // shown instead of the board when the content is damaged
    Ref<Button> mapButton;
    std::vector<Sprite> mapSprites;  // one per section
    Ref<Image> mapImage;
    Ref<GameObject> spinWheelPopup;

    CareerLevelScreen();
    /// Plays its levels on `b`, deciding for it.
    void PlayOn(Board& b);
    /// The index of the level in play in the career of the content language.
    int levelIndex() const { return levelIndex_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- what it decides for the board ----
    void JudgeSelection(bool justChecking, bool coversUnfilledCells) override;
    void TakeWord() override;
    /// A solved level's hidden theme shows at once; a second later the level or the hive goes on.
    void OnHiveSolved() override;
    /// Kept progress goes back into the word rows of a reopened level.
    void OnWordRowsBuilt() override;

    // ---- the player's buttons and touches ----
    /// "Check again" on the end panel: a moment of loading, then the next level or word that none
    /// came.
    void NoPanelButton();
    void OnMouseBackgroundDown();
    void OnMouseBackgroundClicked();
    /// A hint, paid from the stock (or the out-of-stock popup).
    void UseHint();
    /// A pass, paid from the stock (or the out-of-stock popup).
    void UsePass() { WordFoundAll(true, false); }
    /// A pass shows the missed words: a tap or a key goes on at once.
    bool passRevealing() const { return passRevealing_; }

private:
    static constexpr float checkAgainSeconds = 0.6f;
    int levelIndex_ = 1;
    int currentWordIndex = 0;  // words found in the hive in play
    LevelProgress progress_;   // of the level in play, as kept in the profile
    bool restoring_ = false;   // the word rows about to be built get the kept progress
    bool passRevealing_ = false;
    int passRevealFrames_ =
        0;  // frames the reveal has been on screen (the pressing input is not a skip)
    std::string levelTheme_;  // the question of the level in play, also on a hidden level
    bool wheelAfterMap_ =
        false;  // the tenth pass ended a chapter: the wheel comes once the map leads back

    /// The career of the content language (read now if it is not there yet), or null for a language
    /// without one.
    const CareerContent* GetCareer();
    void OpenLevel();
    void CreateLevel(const CareerContent& career);
    void ClearBeforeCreatingLevel();
    void SetCareerLevel(bool isPassUsed);
    void WordFound(const WordContent& word);
    void UpdateMapView(int _section);
    void CheckInterstitial();
    void NoPanelWords();
    void NoPanelLap();
    void NoPanelClose();
    void WordFoundRandom();
    void WordFoundRandomFinal();
    void WordFoundAll(bool isPassUsed, bool byPassNetwork);
    /// The missed words fill their cells, and a hidden level's card shows its theme.
    void RevealMissedWords();
    /// A solved or passed hidden level's card shows its theme.
    void RevealTheme();
    /// The pass takes effect: the stock, the counter, the next level.
    void FinishPass();
    /// After a solved hive: the next level when it was the level's last, else the next hive.
    void HiveSolved();
    void SaveProgress();
    void RestoreProgress();
    void ShowNoPanel(const char* key);
    void CheckForNewLevels();
    /// Logs what is wrong with the content and shows the content error panel.
    void ShowContentError(const std::vector<std::string>& problems);
    /// Hides the board and its buttons (nothing can be spent) and shows `panel`.
    void ShowInsteadOfBoard(GameObject* panel);
};

}  // namespace hh
