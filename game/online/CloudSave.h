#pragma once
// The profile in the service's cloud save. What only grows (the career levels of each
// language, the score, the finished tutorial) goes as counters, the furthest kept on
// both sides; the stocks (diamonds, hints, passes, spins) go as a ledger of changes,
// each with an id of its own, kept in the profile until the service took it, so two
// devices that each spent and earned offline end with both ledgers applied once.
//   the first sync of an account: an empty save takes this device's stocks as its
//   opening entries; a save that holds some (another device's) replaces them here
//   then: PUT with If-Match of the last agreed version; a 412 brings the stored one,
//   whose counters are taken before the same ledger goes again
// It syncs at the sign-in, after a solved level (at most every 10 s) and at exit.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace hh {

class ServicesLink;

class CloudSave {
public:
    explicit CloudSave(ServicesLink& link);
    ~CloudSave();
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;

    /// Signed in: the first sync now.
    void Start();
    /// A sync within 10 s of the last one (at once when that is longer ago).
    void SyncSoon();
    /// A sync at the next poll, however soon after the last (at exit).
    void SyncNow();
    bool wanted() const { return started_ && (wanted_ || inFlight_); }
    /// The device moved to another account: its save is that account's from now on.
    void AccountChanged();
    /// Once a frame: a sync that waited for its time starts.
    void Poll(double now);
    bool syncing() const { return inFlight_; }
    long long agreedVersion() const;

    /// The save this device sends (counters and what is not a stock).
    static nlohmann::json Snapshot();
    /// Takes a stored save's counters (the furthest) and, with `takeWallet`, its stocks
    /// plus the changes the service has not taken yet.
    static void Adopt(const nlohmann::json& save, bool takeWallet);

    static constexpr double kMinSeconds = 10;

private:
    void Sync();
    void Put(long long version, int attempt);
    void Record(const std::string& item, int64_t delta);
    nlohmann::json Ledger() const;
    void KeepLedger(const nlohmann::json& ledger);

    ServicesLink& link_;
    bool started_ = false, inFlight_ = false, wanted_ = false;
    bool urgent_ = false;  // the run ends: no waiting between syncs
    double lastSync_ = -1e9, now_ = 0;
    int generation_ = 0;  // an answer for an account this device left is dropped
};

}  // namespace hh
