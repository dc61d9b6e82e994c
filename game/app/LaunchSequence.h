#pragma once
// The app controller's launch: the device's settings for the game (its frame rate, many
// fingers, a screen that never dims), the low-memory handler, what the player must know at
// the start (a low-memory device, a profile started afresh), the wheel's rewards of spins the
// game closed during, then the sign-in (or a temporary account), every counter on screen and,
// on a first run, the tutorial.
namespace hh {

class AppController;
struct AppSceneRefs;

class LaunchSequence {
public:
    LaunchSequence(AppController& owner, const AppSceneRefs& refs) : owner_(owner), refs_(refs) {}
    /// The whole launch, at the controller's start.
    void Start();
    /// The system's low-memory warning: free what can be freed and lower the quality a step.
    static void OnLowMemory();

private:
    /// Pays the wheel rewards of spins the game closed during, and shows them.
    void GrantWaitingWheelRewards();
    void SignIn();
    void SignedIn(bool isSignedIn);
    void ContinueAsTempAcc();
    /// The first screen settled: every counter written, the tutorial of a first run up.
    void SetElements();
    AppController& owner_;  // answers the services' late calls while it lives
    const AppSceneRefs& refs_;
};

}  // namespace hh
