#pragma once
// When a level's start asks the player for a rating. The first request comes once 26
// levels are solved (the two languages' careers counted together); after a request that
// did not end in a rating the next one comes only 30 solved levels later and never on the
// same calendar day; after three requests, or once the player has rated, none comes again.
// What it needs is kept in the profile (`Profile::rate_us_*`).
namespace hh {

class RatingSchedule {
public:
    static constexpr int firstAfterLevels = 26;
    static constexpr int levelsBetween = 30;
    static constexpr int requestsAtMost = 3;

    /// What the schedule keeps.
    struct State {
        bool rated = false;
        int requests = 0;                     // shown so far
        int nextAtSolved = firstAfterLevels;  // levels solved before the next one may come
        int lastDay = 0;                      // calendar day of the last one (yyyymmdd), 0 for none
    };

    /// Whether a request is due with `solved` levels solved on calendar day `today`.
    static bool Due(const State& state, int solved, int today);
    /// The state once a request has been shown then.
    static State AfterRequest(State state, int solved, int today);

    // ---- over the profile ----
    static State Stored();
    static void Store(const State& state);
    /// Levels solved in both languages.
    static int LevelsSolved();
    /// The local calendar day, as yyyymmdd.
    static int Today();
    static bool DueNow() { return Due(Stored(), LevelsSolved(), Today()); }
    /// A request is shown now: the next one moves on.
    static void NoteRequestShown() { Store(AfterRequest(Stored(), LevelsSolved(), Today())); }
};

}  // namespace hh
