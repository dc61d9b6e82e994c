// The day's puzzle: what making it costs the game when the daily opens (goal: 20 ms),
// over the shipped careers. Arg 0 is English, 1 Turkish.
#include <benchmark/benchmark.h>

#include <string>

#include "game/content/CareerLoader.h"
#include "game/content/DailyPuzzleMaker.h"
#include "game/state/DeviceFacts.h"

namespace {

const hh::ContentBook& ShippedCareers() {
    static const hh::ContentBook book = [] {
        hh::DeviceFacts::EnsureInitialized();
        std::string error;
        auto loaded = hh::CareerLoader::LoadFile(
            std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
        return loaded ? *loaded : hh::ContentBook{};
    }();
    return book;
}

std::string LanguageOf(const benchmark::State& state) { return state.range(0) ? "tr" : "en"; }

const hh::CareerContent& CareerOf(const std::string& language) {
    return language == "tr" ? ShippedCareers().careerTR : ShippedCareers().careerEN;
}

// The themes gathered from the career and put in the days' order (once per language).
void BM_DailyPuzzleMakerFromCareer(benchmark::State& state) {
    const std::string language = LanguageOf(state);
    for (auto _ : state) {
        hh::DailyPuzzleMaker maker(CareerOf(language), language);
        benchmark::DoNotOptimize(maker);
    }
}
BENCHMARK(BM_DailyPuzzleMakerFromCareer)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("tr")
    ->Unit(benchmark::kMillisecond);

// One day's puzzle, a different day each time round (a year of them), with the themes of
// a player's last 100 career levels passed over.
void BM_MakeDailyPuzzle(benchmark::State& state) {
    const std::string language = LanguageOf(state);
    const hh::CareerContent& career = CareerOf(language);
    hh::DailyPuzzleMaker maker(career, language);
    const auto recent = hh::DailyThemes::RecentQuestions(career, 640);
    const hh::CalendarDate first = *hh::CalendarDate::Parse("2027-01-01");
    int day = 0;
    for (auto _ : state) {
        auto puzzle = maker.Make(first.Plus(day++ % 365), recent);
        if (!puzzle) state.SkipWithError("no puzzle");
        benchmark::DoNotOptimize(puzzle);
    }
}
BENCHMARK(BM_MakeDailyPuzzle)->Arg(0)->Arg(1)->ArgName("tr")->Unit(benchmark::kMillisecond);

}  // namespace
