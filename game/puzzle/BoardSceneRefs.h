#pragma once
// What a scene builder wires into a puzzle board: the canvas it lives on, the question and
// the entered word, the templates of hives, cells and effects, the spawn points of hives,
// word rows and effects, the fading clips of the question, and the board's settings.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class AdsManager;
class SoundManager;
class HiveShelf;

struct BoardSceneRefs {
    Ref<Canvas> mainCanvas;
    Ref<Text> questionText;
    Ref<Text> writedText;
    Ref<Image> writerImageHolder;
    Ref<AdsManager> adsManager;
    Ref<SoundManager> soundManager;
    Template hivePattern, letterHolder, particleScript, particlePass, particleHint,
        letterHolderSpace;
    Ref<GameObject> hiveSpawnPos, particleSpawnPos, particleHintSpawnPos;
    Ref<HiveShelf> hiveShelf;  // where waiting hives wait (on the spawn point)
    Ref<GameObject> letterHolderSpawnPosRow1, letterHolderSpawnPosRow2, letterHolderSpawnPosRow3;
    Ref<GameObject> backgroundObject;
    Ref<Animation> writedAnimSource, questionAnimSource;
    ClipRef alphaCloseClip, alphaOpenClip;
    /// The pictures the praise template shows, in English and Turkish, loaded before a
    /// level's first word so that its praise never waits for the disk.
    std::vector<Sprite> praisePicturesEN, praisePicturesTR;

    // ---- settings ----
    /// Checks the selection after every tile, not only once it covers every open cell.
    bool autoSelectWordInEnteredSequence = false;
    /// A touch on the board's background checks the selection.
    bool wordCheckOnBackgroundClick = true;
    float praiseRise = 90;  // how far the praise word rises from the last tile
};

}  // namespace hh
