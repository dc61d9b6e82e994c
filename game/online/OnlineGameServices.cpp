#include "game/online/OnlineGameServices.h"

#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "game/feedback/Notifications.h"
#include "game/localization/Language.h"
#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"

namespace hh {

namespace {
constexpr const char* kDeviceKey = "svcDevice";
constexpr const char* kTokenKey = "svcToken";
constexpr const char* kAccountKey = "svcAccount";
constexpr const char* kNameKey = "svcName";
constexpr double kRetrySeconds = 15;

std::string NewDeviceId() {
    std::random_device random;
    const char* hex = "0123456789abcdef";
    std::string id = "d-";
    for (int i = 0; i < 32; ++i) id += hex[random() & 15];
    return id;
}

// The id is made once and stored, so later runs sign in as the same device.
std::string DeviceId() {
    std::string id = SecuredPrefs::GetString(kDeviceKey);
    if (id.empty()) {
        id = NewDeviceId();
        SecuredPrefs::SetString(kDeviceKey, id);
    }
    return id;
}
}  // namespace

OnlineGameServices::OnlineGameServices(std::string url, GameServices& local)
    : link_(std::move(url)), local_(local), save_(link_) {
    link_.setToken(SecuredPrefs::GetString(kTokenKey));
    account_ = SecuredPrefs::GetString(kAccountKey);
    name_ = SecuredPrefs::GetString(kNameKey);
}

OnlineGameServices::~OnlineGameServices() = default;

// A steady clock keeps the waits right when the system time is changed.
double OnlineGameServices::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string OnlineGameServices::userId() const { return online_ ? account_ : local_.userId(); }
std::string OnlineGameServices::userName() const { return online_ ? name_ : local_.userName(); }

std::string OnlineGameServices::BoardOf(const std::string& leaderboardId) {
    const std::string week = "week";
    // Only the ending counts: an id ending in "week" maps to that board and any other to "career".
    // The size test comes first because the subtraction would wrap around for a shorter id.
    bool isWeek = leaderboardId.size() >= week.size() &&
                  leaderboardId.compare(leaderboardId.size() - week.size(), week.size(), week) == 0;
    return isWeek ? "week" : "career";
}

void OnlineGameServices::Authenticate(std::function<void(bool)> done) {
    if (online_) {
        if (done) done(true);
        return;
    }
    // Callers that arrive during a sign-in join the queue and share its result instead of starting
    // a second one.
    if (done) waitingSignIn_.push_back(std::move(done));
    if (!signingIn_) SignIn(false);
}

void OnlineGameServices::SignIn(bool retriedWithNewDevice) {
    signingIn_ = true;
    link_.Call("POST", "/v1/accounts/device", {{"device_id", DeviceId()}},
               [this, retriedWithNewDevice](const ServicesLink::Answer& a) {
                   if (a.ok() && a.body.contains("token") && a.body["token"].is_string()) {
                       TakeAccount(a.body.value("account_id", ""), a.body["token"],
                                   a.body.value("name", ""));
                       // The local board follows the scores too, for the times the service is away.
                       if (!local_.isAuthenticated()) local_.Authenticate([](bool) {});
                       return FinishSignIn(true);
                   }
                   // The flag allows one new device id per sign-in; a second 409 takes the offline
                   // path below. Until then the callers stay queued, since FinishSignIn has not
                   // run.
                   if (a.status == 409 && !retriedWithNewDevice) {
                       // The service knows this device, but its token is gone from here: a new
                       // device id.
                       Log::Info("OnlineGameServices",
                                 "the device's token was lost; signing in anew");
                       SecuredPrefs::SetString(kDeviceKey, NewDeviceId());
                       link_.setToken("");
                       return SignIn(true);
                   }
                   Log::Info("OnlineGameServices",
                             "no sign-in to the service (status " + std::to_string(a.status) + ")");
                   // Callers get the local result now, but online_ stays false, so Poll tries the
                   // service again after the wait.
                   retryAt_ = Now() + kRetrySeconds;
                   // Offline first: the local stand-in signs in, and play goes on.
                   local_.Authenticate([this](bool ok) { FinishSignIn(ok); });
               });
}

void OnlineGameServices::TakeAccount(const std::string& account, const std::string& token,
                                     const std::string& name) {
    // With no stored account this is a first sign-in, not a move, and the save is not reset.
    bool moved = !account_.empty() && account != account_;
    account_ = account;
    name_ = name;
    link_.setToken(token);
    SecuredPrefs::SetString(kTokenKey, token);
    SecuredPrefs::SetString(kAccountKey, account);
    SecuredPrefs::SetString(kNameKey, name);
    online_ = true;
    toldOffline_ = false;
    // The cached standings were fetched for the earlier sign-in and mark its player, so they are
    // fetched again.
    boards_.clear();
    // The reset comes before Start, so that the sync Start asks for finds no agreed version and
    // reads the new account's save first.
    if (moved) save_.AccountChanged();
    save_.Start();
    // What was played before (offline, or before this service) goes with the first score.
    pendingScore_ = std::max(pendingScore_, Profile::score() > 0 ? Profile::score() : int64_t(-1));
    SendScore();
    // The list is moved out before it runs, because an action may queue another one while the loop
    // is going.
    auto waiting = std::move(afterSignIn_);
    afterSignIn_.clear();
    for (auto& next : waiting) next();
    // A board shown before the sign-in (the local one) becomes the service's.
    for (const std::string& board : asked_) FetchBoard(board);
}

void OnlineGameServices::EnterLinkCode(const std::string& code, std::function<void(bool)> done) {
    if (!online_) {
        // Only TakeAccount runs this queue, so after an offline fallback the code waits for a
        // later successful sign-in.
        afterSignIn_.push_back([this, code, done] { EnterLinkCode(code, done); });
        Authenticate(nullptr);
        return;
    }
    link_.Call(
        "POST", "/v1/accounts/link", {{"code", code}}, [this, done](const ServicesLink::Answer& a) {
            bool ok = a.ok() && a.body.contains("token") && a.body["token"].is_string();
            // A code that leads to another account makes TakeAccount treat it as a move, which
            // drops the old agreed version and ledger.
            if (ok)
                TakeAccount(a.body.value("account_id", ""), a.body["token"],
                            a.body.value("name", ""));
            else
                Log::Info("OnlineGameServices",
                          "the link code was not taken (status " + std::to_string(a.status) + ")");
            if (done) done(ok);
        });
}

void OnlineGameServices::MakeLinkCode(std::function<void(const std::string&)> done) {
    if (!online_) {
        // An empty string tells the caller that there is no code, offline as well as after a
        // failed request.
        if (done) done("");
        return;
    }
    link_.Call("POST", "/v1/accounts/link-code", nullptr, [done](const ServicesLink::Answer& a) {
        if (done) done(a.ok() ? a.body.value("code", "") : "");
    });
}

void OnlineGameServices::AtExit() {
    if (!online_) return;
    // This only marks the sync as urgent; a following Poll has to start it.
    save_.SyncNow();
    SendScore();
}

void OnlineGameServices::FinishSignIn(bool ok) {
    // Cleared, and the queue moved out, before the callbacks run, so that one of them may call
    // Authenticate again.
    signingIn_ = false;
    auto waiting = std::move(waitingSignIn_);
    waitingSignIn_.clear();
    for (auto& done : waiting) done(ok);
}

// The caller's callback goes to the local board alone; the result of sending to the service is
// handled in SendScore.
void OnlineGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                     std::function<void(bool)> done) {
    // The local board follows too, so it is current whenever the service is away.
    local_.ReportScore(score, leaderboardId, std::move(done));
    // A lower score never replaces a waiting higher one: 700 after 900 leaves 900.
    pendingScore_ = std::max(pendingScore_, score);
    save_.SyncSoon();
    if (online_) SendScore();
}

void OnlineGameServices::SendScore() {
    // One score travels at a time, and a negative value means that none is waiting.
    if (sendingScore_ || pendingScore_ < 0 || !online_) return;
    sendingScore_ = true;
    int64_t sent = pendingScore_;
    link_.Call("POST", "/v1/scores", {{"board", "career"}, {"score", sent}},
               [this, sent](const ServicesLink::Answer& a) {
                   sendingScore_ = false;
                   // A refused score is finished just like an accepted one, so it is not sent
                   // again and again.
                   if (a.ok() || a.status == 422) {
                       if (a.status == 422)
                           Log::Info("OnlineGameServices",
                                     "the service refused the score " + std::to_string(sent));
                       // If 900 was sent and 1200 came meanwhile, 1200 stays and the call below
                       // sends it; otherwise -1 makes that call return at once.
                       if (pendingScore_ <= sent) pendingScore_ = -1;
                       for (const std::string& board : asked_)
                           FetchBoard(board);  // the new standing shows
                       SendScore();            // a later score that came meanwhile
                       return;
                   }
                   if (a.status == 401)
                       online_ =
                           false;  // the token ended (another device took it): sign in again later
                   // pendingScore_ is left as it is, so the retry sends it again, or a higher one
                   // reported by then.
                   retryAt_ = Now() + kRetrySeconds;
                   TellOfflineOnce();
               });
}

void OnlineGameServices::TellOfflineOnce() {
    if (toldOffline_) return;
    // Stays set through repeated failures until TakeAccount clears it, so one outage gives one
    // message.
    toldOffline_ = true;
    Notifications::Tell(Notifications::NotificationType::Warning, "error",
                        Language::Get("services_offline"));
}

std::vector<LeaderboardEntry> OnlineGameServices::LoadScores(const std::string& leaderboardId) {
    // Remembered so that this board is fetched again after a sign-in or a sent score.
    asked_.insert(leaderboardId);
    if (online_) FetchBoard(leaderboardId);
    auto it = boards_.find(leaderboardId);
    // Returns the last fetched copy without waiting; the fetch above reports through scoresChanged
    // when it brings entries.
    if (online_ && it != boards_.end()) return it->second;
    // The local stand-in has no week: that tab waits for the service's answer.
    if (online_ && BoardOf(leaderboardId) == "week") return {};
    return local_.LoadScores(leaderboardId);
}

void OnlineGameServices::FetchBoard(const std::string& leaderboardId) {
    // Allows one request per board at a time; an id not seen before starts as false.
    if (fetching_[leaderboardId]) return;
    fetching_[leaderboardId] = true;
    std::string path = "/v1/leaderboards/" + BoardOf(leaderboardId) + "?around=me&limit=10";
    link_.Call("GET", path, nullptr, [this, leaderboardId](const ServicesLink::Answer& a) {
        // Cleared before the answer is checked, so a failed request does not block later ones; the
        // old entries then stay.
        fetching_[leaderboardId] = false;
        if (!a.ok() || !a.body.contains("entries") || !a.body["entries"].is_array()) return;
        std::vector<LeaderboardEntry> entries;
        for (const auto& e : a.body["entries"]) {
            LeaderboardEntry entry;
            entry.rank = e.value("rank", 0);
            entry.name = e.value("name", "");
            entry.score = e.value("score", int64_t(0));
            entry.isLocalPlayer = e.value("me", false);
            entries.push_back(std::move(entry));
        }
        boards_[leaderboardId] = std::move(entries);
        scoresChanged.Invoke(leaderboardId);
    });
}

void OnlineGameServices::Poll() {
    local_.Poll();
    if (!startedSignIn_) {
        // The service is signed in to at the start, whatever the local account is.
        startedSignIn_ = true;
        Authenticate(nullptr);
    }
    save_.Poll(Now());
    // Zero means that no retry is due, so most polls end here.
    if (retryAt_ == 0 || Now() < retryAt_) return;
    // Cleared before acting; another failure sets a new time.
    retryAt_ = 0;
    // The sign-in goes alone because TakeAccount itself sends the score and starts the save.
    if (!online_ && !signingIn_) return SignIn(false);
    SendScore();
    save_.SyncSoon();
}

}  // namespace hh
