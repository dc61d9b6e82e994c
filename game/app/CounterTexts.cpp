/*
 * Writes the profile's counters into the scene's texts. Each update method reads the current value
 * from Profile when called and takes no argument, so a single change and a full refresh follow the
 * same path. Diamonds and spins also raise an event once their texts are written.
 */
#include "game/app/CounterTexts.h"

#include "engine/core/GameObject.h"
#include "game/app/AppSceneRefs.h"
#include "game/app/LeaderboardAccess.h"
#include "game/localization/NumberFormat.h"
#include "game/services/PlayerAccount.h"
#include "game/state/Profile.h"

namespace hh {

namespace {
// A reference whose text is gone or was never set is skipped, so a scene may leave out some of the
// counters.
void SetAll(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const Ref<Text>& r : texts)
        if (Text* t = r.get()) t->setText(value);
}
}  // namespace

// Writes the score text but does not call UpdateScoreboard, so a refresh sends nothing to the
// leaderboard. It does raise both events, as the diamond and spin updates run in full.
void CounterTexts::RefreshAll() {
    UpdateTextUsername();
    UpdateDiaTexts();
    UpdateHintTexts();
    UpdatePassTexts();
    UpdateSpinTexts();
    UpdateScoreboardText();
}

void CounterTexts::UpdateDiaTexts() {
    SetAll(refs_.diamondTexts, NumberFormat::Grouped(Profile::diamond()));
    diamondsChanged.Invoke();
}
void CounterTexts::UpdateHintTexts() {
    SetAll(refs_.hintTexts, NumberFormat::Grouped(Profile::hint()));
}
void CounterTexts::UpdatePassTexts() {
    SetAll(refs_.passTexts, NumberFormat::Grouped(Profile::pass()));
}
void CounterTexts::UpdateSpinTexts() {
    SetAll(refs_.spinTexts, NumberFormat::Grouped(Profile::spin_remaining()));
    // A badge with no spin to tell of is not shown.
    for (auto& badge : refs_.spinBadges)
        if (GameObject* b = badge.get()) b->SetActive(Profile::spin_remaining() > 0);
    // Raised last, so listeners find the texts and badges already showing the new count.
    spinsChanged.Invoke();
}

void CounterTexts::UpdateTextUsername() {
    if (Text* t = refs_.usernameText.get()) t->setText(PlayerAccount::ShownName());
}

void CounterTexts::UpdateScoreboardText() {
    if (Text* t = refs_.scoreText.get()) t->setText(NumberFormat::Grouped(Profile::score()));
}

void CounterTexts::UpdateScoreboard() { leaderboard_.ReportScore(); }

}  // namespace hh
