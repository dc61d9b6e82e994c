/*
 * Turns a content string of row_column names into lit tiles, then fits the hive to its tile count
 * and puts it in play or aside. CreatePattern does the build in one pass and reads the clip and
 * shifts that HiveShelf::Place writes, so Place has to come first. Later the delayed Slide dims a
 * waiting hive, and SetState(true) brings it forward, recolours it and plays it back into place.
 */
#include "game/puzzle/HivePattern.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2D.h"
#include "game/content/LetterCode.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Letter.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"

namespace hh {

HivePattern::HivePattern() {
    RegisterMethod("Slide", [this] { Slide(); });
}

// Inverse of the column table in Letter::GetUniqueName: column 4 sits at child 1, and child 1 is
// named 4 there. The two must change together.
int HivePattern::ChildIndexOfColumn(int column) {
    switch (column) {
        case 1: return 4;
        case 2: return 0;
        case 3: return 3;
        case 4: return 1;
        case 5: return 2;
        default: return column;
    }
}

// 5 tiles give 1.3, 6 give 1.25 and 16 give 1. HiveShelf::Measure plans with these values and
// Letter::Start compares against them, so a new factor needs a matching case there.
float HivePattern::ScaleForTileCount(int count) {
    if (count < 6) return 1.3f;
    if (count <= 10) return 1.25f;
    if (count <= 15) return 1.15f;
    return 1.0f;
}

void HivePattern::CreatePattern(const HiveContent& dataModel, bool _isPrimary, Board* manager,
                                bool isPrimarySingle) {
    hive = dataModel;
    isPrimary = _isPrimary;
    SetRaycast(isPrimary);
    if (!isPrimary) gameObject()->SetAsFirstSibling();  // waiting hives are drawn behind
    std::vector<std::string> parts = Utf8::Split(dataModel.hiveString, '-');
    for (size_t j = 0; j < parts.size(); ++j) {
        float delay = Random::Range(animBornMin, animBornMax);
        animBornTimes.push_back(delay);
        std::vector<std::string> rc = Utf8::Split(parts[j], '_');
        if (rc.size() != 2)
            throw std::invalid_argument("malformed tile position \"" + parts[j] + "\"");
        int row = std::stoi(rc[0]), column = std::stoi(rc[1]);
        if (row == 5) isBottomRowUsed = true;
        if (row == 1) isTopRowUsed = true;
        int child = ChildIndexOfColumn(column);
        if (row < 1 || row > 5 || child < 0 || child >= 5)
            throw std::out_of_range("tile position \"" + parts[j] + "\" is outside the grid");
        GameObject* tileObject = gameObject()->GetChild(row - 1)->GetChild(child);
        tileObject->SetActive(true);
        auto* tile = tileObject->GetComponent<Letter>();
        letters.emplace_back(tile);
        if (isPrimary) {
            if (!manager->AddTileInPlay(tile))
                throw std::invalid_argument("tile " + tile->GetUniqueName() +
                                            " is named twice in the hive");
        }
        // Letters pair with positions by index: in "1_2-2_4" the second letter goes to row 2,
        // column 4. A letter list shorter than the positions throws from at().
        tile->Set(LetterCode::EncodedLetter(dataModel.letters.at(j),
                                            RunCounters::Current().languageInEffect),
                  false, delay, manager);
    }
    float latest =
        animBornTimes.empty() ? 0 : *std::max_element(animBornTimes.begin(), animBornTimes.end());
    readyTime = (isPrimary ? 0.3f : 0.5f) + latest;
    // Slide starts a quarter of its clip before the hive is ready: a latest delay of 0.8 gives
    // 1.3, so with a 0.45 second clip it starts at about 1.19.
    if (!isPrimary) Invoke("Slide", readyTime - 0.25f * (animSlide ? animSlide->length : 0));
    manager->HiveReadyIn(readyTime, isPrimary, isPrimarySingle);
    LookingFix();
    // The shifts are relative to the fitted place and scale, so this follows LookingFix: a scale
    // of 1.25 with a shift of -0.75 ends at 0.5.
    if (!isPrimary && hasWaitingPlace) MoveToWaitingPlace();
}

void HivePattern::MoveToWaitingPlace() {
    Transform& t = transform();
    Vec3 p = t.localPosition();
    t.setLocalPosition({p.x + waitingShift.x, p.y + waitingShift.y, p.z});
    Vec3 s = t.localScale();
    t.setLocalScale({s.x + waitingScaleShift, s.y + waitingScaleShift, s.z});
}

// Takes the mass-weighted mean of the tile centres and moves the hive by that mean's distance from
// centerVector. The sums stay in fields that are not reset, so it runs once per hive.
// HiveShelf::Measure works out the same result from content and must stay in step.
void HivePattern::LookingFix() {
    for (auto& ref : letters) {
        Letter* tile = ref.get();
        auto* body = tile ? tile->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
        if (!body) continue;
        centerOfMass += body->worldCenterOfMass();
        c += body->mass;
    }
    if (c != 0) centerOfMass = centerOfMass / c;
    letterCount = int(animBornTimes.size());
    float factor = ScaleForTileCount(letterCount);
    Vec3 s = transform().localScale();
    transform().setLocalScale({s.x * factor, s.y * factor, s.z});
    Vec3 p = transform().position();
    Vec3 shift = Vec3{centerOfMass.x, centerOfMass.y, 0} - centerVector;
    p = {p.x - shift.x, p.y - shift.y, p.z};
    if (isTopRowUsed) p.y -= float(DeviceFacts::screenHeight() / 48);
    transform().setPosition(p);
}

void HivePattern::SetRaycast(bool state) {
    if (CanvasGroup* g = canvasGroup.get()) g->blocksRaycasts = state;
}

// False only stops the hive taking touches; its place, drawing order and colour stay as they were.
void HivePattern::SetState(bool state) {
    SetRaycast(state);
    if (state) {
        gameObject()->SetAsLastSibling();  // the hive in play is drawn in front
        SetActiveColorState(true);
        SlideOrigin();
    }
}

void HivePattern::SetActiveColorState(bool state) {
    for (auto& ref : letters)
        if (Letter* tile = ref.get()) tile->SetActiveColorState(state);
}

void HivePattern::SlideOrigin() {
    if (Animation* a = animationSource.get()) a->Play(animOrigin);
    SetActiveColorState(true);
}

void HivePattern::Slide() {
    // A hive born at its waiting place only dims once its tiles are in.
    if (Animation* a = animationSource.get(); a && !hasWaitingPlace) a->Play(animSlide);
    SetActiveColorState(false);
}

void HivePattern::DestroyHive() { Destroy(gameObject()); }

}  // namespace hh
