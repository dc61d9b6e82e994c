#pragma once
// The player's profile. Its properties read and write through the secured store on every
// access (no copy is kept). A number is read into its valid range (a career counter within
// 0 and the levels of a career, stocks and the score within 0 and a billion; flags 0 or
// 1), an out-of-range one logged; writes saturate there. The table of names, defaults and
// ranges is in Profile.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hh {

class IProfileListener;

class Profile {
public:
    /// The reward of one wheel sector.
    struct WheelItem {
        std::string type;  // one of gainCategories
        int amount = 0;
    };

    /// Called with each change of a stock the cloud save carries as a ledger (diamonds,
    /// hints, passes, spins): the item's name and how much it changed.
    using WalletChanged = std::function<void(const std::string& item, int64_t delta)>;
    static WalletChanged& walletChanged();

    static int64_t score();
    static void setScore(int64_t v);
    static std::string socialUserID();
    static void setSocialUserID(const std::string& v);
    static int isTempAcc();
    static void setIsTempAcc(int v);
    static std::string username();
    static void setUsername(const std::string& v);
    static int career_level_real_en();
    static void setCareer_level_real_en(int v);
    static int career_level_real_tr();
    static void setCareer_level_real_tr(int v);
    static int sound_enabled();
    static void setSound_enabled(int v);
    static int music_enabled();
    static void setMusic_enabled(int v);
    // The settings for the eyes: text size in per cent (100 to 150), high contrast, reduced motion.
    static int text_size();
    static void setText_size(int v);
    static int high_contrast();
    static void setHigh_contrast(int v);
    static int reduced_motion();
    static void setReduced_motion(int v);
    static int spin_remaining();
    static void setSpin_remaining(int v);
    static int is_tut_game_finished();
    static void setIs_tut_game_finished(int v);
    static int rate_us_clicked();
    static void setRate_us_clicked(int v);
    // When the next rating request may come (game/app/RatingSchedule): the requests shown,
    // the levels solved before the next, the calendar day (yyyymmdd) of the last.
    static int rate_us_requests();
    static void setRate_us_requests(int v);
    static int rate_us_next_at();
    static void setRate_us_next_at(int v);
    static int rate_us_last_day();
    static void setRate_us_last_day(int v);
    static int diamond();
    static void setDiamond(int v);
    static int pass();
    static void setPass(int v);
    static int hint();
    static void setHint(int v);
    /// A purchase: `cost` diamonds for `quantity` more of `kind` ("hint" or "pass"), both
    /// in one write of the store, so a crash keeps the two changes or neither. False, and
    /// nothing changes, when the diamonds are fewer than the cost or the kind is not sold.
    static bool Buy(const std::string& kind, int quantity, int64_t cost);
    /// A spin of the wheel that stops on `drawn`: `spinsTaken` spins (1 for the spin control)
    /// are taken and the reward is kept waiting in the same write, so a game that closes while
    /// the wheel turns pays it at the next start. False, and nothing changes, when the spins
    /// are fewer or `drawn` is no reward.
    static bool KeepWheelReward(const WheelItem& drawn, int spinsTaken);
    /// The wheel stopped on `item`: its reward is added and no longer waits, in one write.
    /// False when it was not waiting (another copy's start paid it).
    static bool GrantWheelReward(const WheelItem& item);
    /// At start: every reward of a spin the game closed during is added and forgotten in one
    /// write; what was added.
    static std::vector<WheelItem> GrantWaitingWheelRewards();
    /// Rows of another record written with a gain of diamonds in one write of the store
    /// (a crash keeps both or neither): `change` reads `keys` as stored (nothing for one
    /// never written), fills the rows to write and returns the diamonds to add.
    using Rows = std::vector<std::pair<std::string, std::string>>;
    static void UpdateWithDiamonds(
        const std::vector<std::string>& keys,
        const std::function<int64_t(const std::vector<std::optional<std::string>>& now,
                                    Rows& rows)>& change);
    static std::string client_language();
    static void setClient_language(const std::string& v);

    /// Who refreshes the counters on screen (the app controller); may be null.
    static void SetListener(IProfileListener* listener);

    /// The kinds of reward a wheel sector gives (the stocks of the profile).
    static inline const std::vector<std::string> gainCategories{"diamond", "pass", "hint",
                                                                "spin_remaining"};

private:
    /// Who hears of the profile's changes in this session.
    struct Listeners {
        IProfileListener* listener = nullptr;
        WalletChanged walletChanged;
    };
    static IProfileListener* listener();
};

}  // namespace hh
