#pragma once
// A scene with the real board templates and a board whose rules record what it asks
// (and, when asked, accept the word like the board screen does).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardRules.h"
#include "game/puzzle/HivePattern.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/LetterHolder.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "scene/puzzle/BoardTemplates.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

class RecordingRules : public Component, public BoardRules {
public:
    std::vector<std::pair<bool, bool>> checks;  // (justChecking, coversUnfilledCells)
    int solvedRepeats = 0;
    void JudgeSelection(bool justChecking, bool coversUnfilledCells) override {
        checks.emplace_back(justChecking, coversUnfilledCells);
    }
    void TakeWord() override {}
    void OnHiveSolved() override { ++solvedRepeats; }
};

/// A hive content from words laid along given tile paths; letters in the language's code.
HiveContent MakeHive(const std::vector<std::pair<std::string, std::string>>& wordsAndPaths,
                     const std::string& lang);

class BoardTest : public SceneTest {
protected:
    BoardTest() {
        RunCounters::Current().languageInEffect = "en";
        canvasObject = MakeCanvas("Board");
        board = canvasObject->AddComponent<Board>();
        rules = canvasObject->AddComponent<RecordingRules>();
        board->SetRules(*rules, *rules);
        board->refs.mainCanvas = canvasObject->GetComponent<Canvas>();
        board->refs.hivePattern = board::MakeHive;
        board->refs.letterHolder = board::MakeCell;
        board->refs.letterHolderSpace = board::MakeGap;
        for (int i = 0; i < 3; ++i) {
            GameObject* row = MakeRect(canvasObject, "Row" + std::to_string(i + 1), {720, 66},
                                       {0, 400 - 70.0f * i});
            row->AddComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
            (i == 0   ? board->refs.letterHolderSpawnPosRow1
             : i == 1 ? board->refs.letterHolderSpawnPosRow2
                      : board->refs.letterHolderSpawnPosRow3) = row;
        }
        board->refs.hiveSpawnPos = MakeRect(canvasObject, "HiveSpawn", {0, 0});
        Step();
    }
    /// Builds a single hive in play and lets its tiles appear.
    HivePattern* Play(const HiveContent& hive) {
        board->BuildLevelHives({hive});
        board->SetWaiting(false);
        Step(80);
        return board->live().hivePatterns.back().get();
    }
    Letter* Tile(const std::string& name) { return board->live().letters.at(name).get(); }
    std::string Selection() const {
        std::string s;
        for (auto& l : board->live().openedLetters)
            s += (s.empty() ? "" : "-") + l->GetUniqueName();
        return s;
    }
    GameObject* canvasObject;
    Board* board;
    RecordingRules* rules;
};

}  // namespace hh::test
