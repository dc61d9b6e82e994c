#pragma once
// A board screen for development: plays the levels of the content one after
// another without the career around them (no profile, no map, no ads). Hives are
// built from the last to the first and played first to last; a selection whose
// letters spell a remaining word is found and its letters fly into their cells.
#include "engine/ui/Text.h"
#include "game/puzzle/Board.h"

namespace hh {

class ContentGetter;

class PreviewScreen : public Board {
public:
    Ref<ContentGetter> contentGetter;
    Ref<Text> levelText;
    int startLevel = 0;  // index of the first level shown

    PreviewScreen();
    /// Shows the level with this index (wrapping around the content).
    void ShowLevel(int index);
    void NextLevel() { ShowLevel(live().levelIndex + 1); }
    void PreviousLevel() { ShowLevel(live().levelIndex - 1); }
    /// The board background was clicked: a final check of the selection.
    void OnMouseBackgroundClicked();
    int levelCount() const;
    int wordsFound = 0;

    void HiveReady() override;
    void NotifyRaycast() override;
    void HiveSolvedRepeater() override;
    void HiveSolved() override;
    void WordCheck(bool justChecking, bool isLastWord) override;
    void WordCheckTrue() override;
    void Start() override;
    /// A level screen plays with the music turned down.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<WordContent>::iterator SpelledWord();
    const CareerContent* Career() const;
};

}  // namespace hh
