/*
 * Fills a fixed set of rows with a board's entries and keeps them current while the panel is open.
 * A showLeaderboard event leads to Show; Show and SelectTab both go through ShowBoard, which loads
 * the entries, has Fill lay them out and then calls ShowTabs. That order matters, because ShowTabs
 * reads showingLocal_, which Fill sets. Close plays a clip and leaves the hiding to a delayed
 * HidePanel, with closing_ marking the time between.
 */
#include "game/services/LeaderboardView.h"

#include <algorithm>

#include "engine/app/GameServices.h"
#include "engine/core/GameObject.h"
#include "game/localization/NumberFormat.h"
#include "game/services/LocalRivals.h"
#include "game/services/PlayerAccount.h"
#include "game/state/RunCounters.h"
#include "game/text/Utf8.h"

namespace hh {

LeaderboardView::LeaderboardView() {
    // Close and Show reach HidePanel by this name, through Invoke and CancelInvoke, so the strings
    // have to match.
    RegisterMethod("HidePanel", [this] { HidePanel(); });
}

void LeaderboardView::Awake() {
    subscribed_ = GameServices::Active();
    if (!subscribed_) return;
    Ref<LeaderboardView> self = this;
    listenerId_ = subscribed_->showLeaderboard.AddListener([self](const std::string& board) {
        if (LeaderboardView* v = self.get()) v->Show(board);
    });
    changedListenerId_ = subscribed_->scoresChanged.AddListener([self](const std::string& board) {
        LeaderboardView* v = self.get();
        GameObject* p = v ? v->panel.get() : nullptr;
        // An answer for another board is ignored: with "x_week" on show, news of "x" changes
        // nothing.
        if (v && p && p->activeSelf() && !v->closing_ && board == v->shownBoard_)
            if (GameServices* gs = GameServices::Active()) {
                // Refilled without Show, which would jump back to the all-time tab and play the
                // opening clip again.
                v->Fill(gs->LoadScores(board));
                v->ShowTabs();
            }
    });
}

void LeaderboardView::OnDestroy() {
    // The kept pointer is compared before it is followed, since the services subscribed to may
    // have been replaced or be gone by now.
    if (subscribed_ && subscribed_ == GameServices::Active()) {
        subscribed_->showLeaderboard.RemoveListener(listenerId_);
        subscribed_->scoresChanged.RemoveListener(changedListenerId_);
    }
    subscribed_ = nullptr;
}

void LeaderboardView::Show(const std::string& leaderboardId) {
    openedBoard_ = leaderboardId;
    weekShown_ = false;
    ShowBoard();
    // A hide still pending from Close would otherwise switch off the panel just opened again.
    CancelInvoke("HidePanel");
    closing_ = false;
    if (GameObject* p = panel.get()) p->SetActive(true);
    if (Animation* m = motion.get(); m && openClip) m->Play(openClip);
}

void LeaderboardView::SelectTab(bool week) {
    if (week == weekShown_) return;
    weekShown_ = week;
    ShowBoard();
}

void LeaderboardView::ShowBoard() {
    GameServices* services = GameServices::Active();
    // Built from openedBoard_, not from the board on show, so switching tabs back and forth cannot
    // stack the suffix.
    shownBoard_ = weekShown_ ? WeekBoardOf(openedBoard_) : openedBoard_;
    Fill(services ? services->LoadScores(shownBoard_) : std::vector<LeaderboardEntry>{});
    ShowTabs();
}

void LeaderboardView::ShowTabs() {
    GameServices* services = GameServices::Active();
    // Until the service's answer came, the local board (its rivals) shows with its own subtitle.
    bool others = services && services->hasOtherPlayers() && !showingLocal_;
    if (GameObject* t = tabs.get()) t->SetActive(others);
    if (GameObject* s = subtitle.get()) s->SetActive(!others);
    // The tab shown has the player's colours, the other the rows'.
    auto paint = [this](Image* back, Text* text, bool selected) {
        if (back) back->color = selected ? playerRowColor : rowColor;
        if (text) text->color = selected ? playerTextColor : textColor;
    };
    paint(allTimeTab.get(), allTimeText.get(), !weekShown_);
    paint(weekTab.get(), weekText.get(), weekShown_);
}

void LeaderboardView::Close() {
    GameObject* p = panel.get();
    // While the closing clip plays, a second call neither restarts it nor schedules another hide.
    if (!p || !p->activeSelf() || closing_) return;
    Animation* m = motion.get();
    if (!m || !closeClip) return HidePanel();
    closing_ = true;
    m->Play(closeClip);
    Invoke("HidePanel", closeClip->length);
}

void LeaderboardView::HidePanel() {
    closing_ = false;
    if (GameObject* p = panel.get()) p->SetActive(false);
}

std::string LeaderboardView::NameOf(const LeaderboardEntry& e) {
    // A rival's entry carries its id in the name field; an id that is not configured falls through
    // and is shown as it stands.
    if (e.isLocalRival) {
        std::string name = LocalRivals::NameOf(e.name, RunCounters::Current().languageInEffect);
        if (!name.empty()) return name;
    }
    if (e.isLocalPlayer && e.name.empty()) return PlayerAccount::ShownName();
    return e.name;
}

void LeaderboardView::Fill(const std::vector<LeaderboardEntry>& entries) {
    showingLocal_ = std::any_of(entries.begin(), entries.end(),
                                [](const LeaderboardEntry& e) { return e.isLocalRival; });
    std::vector<const LeaderboardEntry*> shown;
    for (size_t i = 0; i < entries.size() && i < rows.size(); ++i) shown.push_back(&entries[i]);
    // With 5 rows and the player ninth, the rows show entries 1 to 4 and then 9. The pointers lead
    // into `entries`, so they hold only during this call.
    for (size_t i = rows.size(); i < entries.size(); ++i)
        if (entries[i].isLocalPlayer && !shown.empty()) shown.back() = &entries[i];
    if (GameObject* c = card.get()) {
        Vec2 size = c->transform().sizeDelta();
        // An empty board keeps the height of one row: with a base of 200 and a step of 40, three
        // entries give 320 and none gives 240.
        c->transform().setSizeDelta(
            {size.x, cardBaseHeight + rowStep * float(std::max<size_t>(shown.size(), 1))});
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const LeaderboardEntry* e = i < shown.size() ? shown[i] : nullptr;
        if (GameObject* o = row.object.get()) o->SetActive(e != nullptr);
        if (!e) continue;
        // Rows are reused between boards, so both colours are set on each fill, or the player's
        // would stay on a row that now shows someone else.
        Color text = e->isLocalPlayer ? playerTextColor : textColor;
        if (Image* bg = row.background.get())
            bg->color = e->isLocalPlayer ? playerRowColor : rowColor;
        for (auto [t, value] : {std::pair{row.rank.get(), NumberFormat::Grouped(e->rank)},
                                std::pair{row.name.get(), Utf8::ToUpperInvariant(NameOf(*e))},
                                std::pair{row.score.get(), NumberFormat::Grouped(e->score)}}) {
            if (!t) continue;
            t->setText(value);
            t->color = text;
        }
    }
}

}  // namespace hh
