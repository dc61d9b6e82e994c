#pragma once
// Scores and the boards.
//   POST /v1/scores {"board","score"}   -> {"board","score"}; 422 when refused (logged)
//        "career" (levels solved, all time) also moves the week's board by what it grew;
//        "daily-YYYY-MM-DD" (today, UTC) when the daily puzzle exists
//   GET  /v1/leaderboards/BOARD?limit=N[&around=me] ->
//   {"board","entries":[{"rank","name","score","me"}]}
//        BOARD: career, week (this ISO week, UTC), week-YYYY-Www, daily-YYYY-MM-DD
#include "src/HttpApi.h"

namespace hhs {

class ScoreRoutes {
public:
    static void Register(HttpApi& api, Service& service);

private:
    static Reply Submit(Service& s, Call& call);
    static Reply Board(Service& s, Call& call);
};

}  // namespace hhs
