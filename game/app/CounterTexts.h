#pragma once
// The counters on screen: the diamonds, hints, passes and spins (grouped as the language in
// effect writes numbers), the player's name and score. The profile tells of each change
// through its listener; the diamonds and the spins are told on to their events after.
#include "engine/core/Event.h"
#include "game/state/IProfileListener.h"

namespace hh {

struct AppSceneRefs;
class LeaderboardAccess;

class CounterTexts : public IProfileListener {
public:
    CounterTexts(const AppSceneRefs& refs, LeaderboardAccess& leaderboard)
        : refs_(refs), leaderboard_(leaderboard) {}
    /// Every counter written anew (at the launch, after a language switch).
    void RefreshAll();

    void UpdateSpinTexts() override;
    void UpdateDiaTexts() override;
    void UpdatePassTexts() override;
    void UpdateHintTexts() override;
    void UpdateTextUsername() override;
    void UpdateScoreboardText() override;
    /// The score changed: it goes to the leaderboard.
    void UpdateScoreboard() override;

    Event<> diamondsChanged, spinsChanged;

private:
    const AppSceneRefs& refs_;
    LeaderboardAccess& leaderboard_;
};

}  // namespace hh
