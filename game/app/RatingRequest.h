#pragma once
// The rating request at a level's start: once the level is in front and its transition has
// gone, the popup comes when `RatingSchedule` says it is due, a store page exists, and nothing
// it never stands over is up (the map, the wheel, a shared popup, an interstitial); otherwise
// it waits for the next level start.
namespace hh {

struct AppSceneRefs;
class AppPopups;

class RatingRequest {
public:
    RatingRequest(const AppSceneRefs& refs, AppPopups& popups) : refs_(refs), popups_(popups) {}
    /// A level has started: the request is decided in a coming frame.
    void LevelStarted() { atLevelStart_ = true; }
    /// Each frame: decides a waiting request once the transition has gone.
    void Update();

private:
    /// Something the request never stands over is up.
    bool Covered() const;
    void Decide();
    const AppSceneRefs& refs_;
    AppPopups& popups_;
    bool atLevelStart_ = false;
};

}  // namespace hh
