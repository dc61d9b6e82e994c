/*
 * Decides when a rating request is due and moves the schedule on after one is shown. Due and
 * AfterRequest work only on the values passed in, while Stored, Store, LevelsSolved and Today
 * connect them to the profile and the clock.
 */
#include "game/app/RatingSchedule.h"

#include <ctime>

#include "game/state/Profile.h"

namespace hh {

bool RatingSchedule::Due(const State& state, int solved, int today) {
    return !state.rated && state.requests < requestsAtMost && solved >= state.nextAtSolved &&
           today != state.lastDay;
}

RatingSchedule::State RatingSchedule::AfterRequest(State state, int solved, int today) {
    ++state.requests;
    // Counted from the levels solved now, not from the old threshold: a request shown at 29 solved
    // sets the next to 59.
    state.nextAtSolved = solved + levelsBetween;
    state.lastDay = today;
    return state;
}

RatingSchedule::State RatingSchedule::Stored() {
    State s;
    s.rated = Profile::rate_us_clicked() == 1;
    s.requests = Profile::rate_us_requests();
    s.nextAtSolved = Profile::rate_us_next_at();
    s.lastDay = Profile::rate_us_last_day();
    return s;
}

// `rated` is not written back; this class only reads it.
void RatingSchedule::Store(const State& state) {
    Profile::setRate_us_requests(state.requests);
    Profile::setRate_us_next_at(state.nextAtSolved);
    Profile::setRate_us_last_day(state.lastDay);
}

int RatingSchedule::LevelsSolved() {
    return Profile::career_level_real_en() + Profile::career_level_real_tr();
}

int RatingSchedule::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace hh
