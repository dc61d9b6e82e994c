#pragma once
// The leaderboard screen of the local game services: when the services ask for
// their screen, the rows show the board in rank order, the player's row stands
// out, and a player below the shown rows takes the last row so they always see
// where they stand; an online board's answer that comes while it is open fills it again. Names are
// shown in upper case, as the menu shows the player's: a local rival by its name in the language in
// effect, a player whose account has no name by the name the menu shows.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

struct LeaderboardEntry;

class LeaderboardView : public Component {
public:
    struct Row {
        Ref<GameObject> object;
        Ref<Image> background;
        Ref<Text> rank, name, score;
    };
    std::vector<Row> rows;
    Ref<GameObject> panel;
    Ref<GameObject> card;  // grows by rowStep for each row shown
    float cardBaseHeight = 0, rowStep = 0;
    Ref<Animation> motion;  // on the panel: plays the open and close clips
    // With other players on the boards: tabs for all time and this week instead of the subtitle.
    Ref<GameObject> subtitle, tabs;
    Ref<Image> allTimeTab, weekTab;
    Ref<Text> allTimeText, weekText;
    ClipRef openClip, closeClip;

    LeaderboardView();
    Color rowColor, playerRowColor, textColor, playerTextColor;

    void Awake() override;
    void OnDestroy() override;
    void Show(const std::string& leaderboardId);
    void Close();
    bool isClosing() const { return closing_; }
    void Fill(const std::vector<LeaderboardEntry>& entries);
    /// Shows the week's board (or all time) of the board the panel opened with.
    void SelectTab(bool week);
    /// The board of the week of a game's leaderboard id.
    static std::string WeekBoardOf(const std::string& leaderboardId) {
        return leaderboardId + "_week";
    }

    /// The name a row shows (before upper case).
    static std::string NameOf(const LeaderboardEntry& entry);

private:
    void HidePanel();
    int listenerId_ = -1, changedListenerId_ = -1;
    std::string shownBoard_;   // the board the open panel shows (an online answer refreshes it)
    std::string openedBoard_;  // the board it opened with (the all-time tab)
    bool weekShown_ = false;
    bool showingLocal_ = false;  // the rows are the local stand-in's (its rivals among them)
    void ShowBoard();
    void ShowTabs();
    bool closing_ = false;
    class GameServices* subscribed_ = nullptr;
};

}  // namespace hh
