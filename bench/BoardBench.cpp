// The puzzle board: building a 25-tile hive with its word rows, and one frame
// (update, layout, draw list) while a whole hive's letters are in flight.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/frame/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/content/CareerLoader.h"
#include "game/content/LetterCode.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/HivePattern.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "scene/puzzle/BoardTemplates.h"

namespace {

using namespace hh;

/// Four words over all 25 tiles, snaking down and up the columns.
HiveContent FullHive() {
    // The result must agree with itself: the words' answers, the letters and hiveString all follow
    // the order of names.
    DeviceFacts::EnsureInitialized();
    std::vector<std::string> names;
    // Odd columns run 1 to 5 and even ones 5 to 1, so column 1 ends at "5_1" and column 2 starts
    // at "5_2", keeping the path in one piece.
    for (int c = 1; c <= 5; ++c)
        for (int i = 0; i < 5; ++i)
            names.push_back(std::to_string(c % 2 ? 1 + i : 5 - i) + "_" + std::to_string(c));
    HiveContent hive;
    // The lengths must add up to the 25 names, as k runs on from word to word and indexes names
    // unchecked.
    const int lengths[] = {7, 6, 6, 6};
    size_t k = 0;
    for (int w = 0; w < 4; ++w) {
        WordContent word;
        word.id = w + 1;
        // The first word becomes "1_1-2_1-3_1-4_1-5_1-5_2-4_2" with the decoded text "ABCDEFG".
        for (int i = 0; i < lengths[w]; ++i, ++k) {
            word.answer += (i ? "-" : "") + names[k];
            word.answerDecoded += char('A' + (k % 26));
            // A provisional number that keeps letters as long as names; the loop at the end
            // replaces it wherever the letter code has an entry for that letter.
            hive.letters.push_back(1 + int(k % 26));
        }
        hive.words.push_back(word);
    }
    for (size_t i = 0; i < names.size(); ++i) hive.hiveString += (i ? "-" : "") + names[i];
    // The letters must decode to the words: use the code's own numbers.
    for (size_t i = 0; i < hive.letters.size(); ++i)
        for (auto& [n, l] : LetterCode::encodedEN())
            if (l == std::string(1, char('A' + i % 26))) hive.letters[i] = n;
    return hive;
}

// The least a Board needs to build hives outside the full game: a canvas, the templates, three
// word rows and a spawn point. The board pointer is a plain one into the tree that the scene takes
// over, so it is good only as long as the scene is.
struct BoardOnAScene {
    World scene;
    Board* board;
    BoardOnAScene() {
        Log::SetQuiet(true);
        Time::Reset();
        RunCounters::Current().languageInEffect = "en";
        scene.SetScreenSize({1080, 1920});
        auto root = GameObject::Create("Board");
        root->AddComponent<Canvas>();
        board = root->AddComponent<Board>();
        board->refs.mainCanvas = root->GetComponent<Canvas>();
        board->refs.hivePattern = board::MakeHive;
        board->refs.letterHolder = board::MakeCell;
        board->refs.letterHolderSpace = board::MakeGap;
        // The rows sit at y 400, 330 and 260; being 66 high, they leave 4 units between them.
        for (int i = 0; i < 3; ++i) {
            GameObject* row = root->AddChild("Row");
            row->transform().setSizeDelta({720, 66});
            row->transform().setAnchoredPosition({0, 400 - 70.0f * float(i)});
            row->AddComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
            (i == 0   ? board->refs.letterHolderSpawnPosRow1
             : i == 1 ? board->refs.letterHolderSpawnPosRow2
                      : board->refs.letterHolderSpawnPosRow3) = row;
        }
        board->refs.hiveSpawnPos = root->AddChild("HiveSpawn");
        scene.Add(std::move(root));
        // One frame is run here, so that the scene's first step is not part of a measurement.
        scene.Step(1.0f / 60);
    }
    void Build(const HiveContent& hive) { board->BuildLevelHives({hive}); }
    void Clear() {
        board->ClearBoard();
        scene.Step(1.0f / 60);
    }
};

// Only the build is timed. Clearing happens with the clock stopped, and is needed in each round so
// that hives don't pile up and every build starts from a cleared board.
void BM_BuildHive25WithWordRows(benchmark::State& state) {
    BoardOnAScene b;
    HiveContent hive = FullHive();
    for (auto _ : state) {
        b.Build(hive);
        state.PauseTiming();
        b.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildHive25WithWordRows)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAHiveInFlight(benchmark::State& state) {
    BoardOnAScene b;
    HiveContent hive = FullHive();
    int frame = 0;
    for (auto _ : state) {
        // True on the very first round as well, so this block also does the initial setup. A hive
        // then serves 90 measured frames, one and a half seconds of game time, before a new one is
        // put in flight.
        if (frame % 90 == 0) {
            state.PauseTiming();
            b.Clear();
            b.Build(hive);
            for (int i = 0; i < 60; ++i) b.scene.Step(1.0f / 60);  // tiles appear
            // Called last before the clock resumes, so the measured frames begin right where the
            // words are found.
            b.board->FindEveryWord();
            state.ResumeTiming();
        }
        ++frame;
        b.scene.Step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithAHiveInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Reading the content file: both careers (arg 0), or only the English one as the
// game does at start (arg 1).
void BM_LoadCareerFile(benchmark::State& state) {
    // The path is made from the source folder given at build time, so the benchmark can be started
    // from any working directory.
    const std::string path = std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json";
    const std::string only = state.range(0) ? "en" : "";
    // The file is read and parsed anew in every round; info is dropped at the end of each, so
    // freeing the content is part of the measured time.
    for (auto _ : state) {
        std::string error;
        auto info = hh::CareerLoader::LoadFile(path, error, only);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_LoadCareerFile)->Arg(0)->Arg(1)->ArgName("oneLanguage")->Unit(benchmark::kMillisecond);

}  // namespace
