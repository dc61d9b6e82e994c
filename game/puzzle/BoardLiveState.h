#pragma once
// The state of a puzzle board while a level is played: the hives still to build and those
// built, the tiles of the hive in play by name, the selection and the word it spells, the
// words of the hive in play and their cells, the letters in flight and those landed, and the
// size of a cell and of a row. The board changes it; everything else reads it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "game/content/ContentRecords.h"

namespace hh {

class GameObject;
class HivePattern;
class Letter;
class LetterHolder;

struct BoardLiveState {
    std::vector<Ref<GameObject>> wordHoldersObjects;
    std::vector<Ref<LetterHolder>> firstLetterHolders;
    std::vector<Ref<LetterHolder>> wordHolderLetterHolders;
    std::vector<HiveContent> hiveSpawnQueue;
    std::vector<Ref<Letter>> letterMoveQueue;
    std::vector<WordContent> words;
    int originalWordCount = 0;
    std::vector<Ref<HivePattern>> hivePatterns;
    std::vector<Ref<Letter>> openedLetters;  // the selection, in the order selected
    std::map<std::string, Ref<Letter>> letters;
    int readyLetters = 0;
    std::string enteredWord;
    std::string enteredSequence;
    Ref<LetterHolder> tempHintLH;
    bool isHintUsable = true;
    bool isWaitingActive = false;
    bool isLetterWriting = false;
    int screenWidth = 0;
    int letterHolderXCapability = 0;
    float letterHolderWidth = 0;
    Vec3 lastLetterVector{};
};

}  // namespace hh
