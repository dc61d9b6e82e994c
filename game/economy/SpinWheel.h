#pragma once
// The reward wheel. A spin draws 0 to 359 degrees, where the pointer rests inside a
// sector clear of its boundaries, and turns the wheel to 1080 less the draw (three turns
// less it, counter-clockwise) along an easing curve over 4.153 s. The
// sector the wheel stops under the pointer is known from the draw: the spin is taken
// from the profile and that reward kept waiting in one write, so a game closed while the
// wheel turns pays it at the next start. Each sector boundary that passes the fixed
// pointer ticks (WheelBoundary, through the 2D triggers); when the wheel stops the
// reward is shown in the gain popup and granted. With no spins left the out-of-stock
// popup offers one. While it turns, the spin control and every way off the screen are
// held back.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/state/Profile.h"

namespace hh {

class AppHost;
class BackBlocker;
class BackEntry;
class SoundManager;

class SpinWheel : public Component {
public:
    static constexpr float spinDuration = 4.153f;
    static constexpr int baseRotation = 1080;  // three full turns

    int angle = 0;  // the rotation the spin ends at, in degrees
    bool spinning = false;
    Profile::WheelItem item;  // the reward of the sector the spin stops in
    /// The rewards of the sectors, sector k centred at k whole sectors counter-clockwise
    /// from the top (set by the screen that builds the wheel).
    std::vector<Profile::WheelItem> sectors;
    AnimationCurve animationCurve =
        AnimationCurve::EaseOut(0, 0, 1, 1);  // time 0..1 to covered 0..1
    Ref<Button> spinButton, closeButton;
    std::vector<Ref<Button>> otherExits;  // other controls that leave the screen (the diamond chip)
    Ref<SoundManager> soundManager;
    Ref<AppHost> host;             // its popups: out of stock, loading, the gains
    Ref<BackEntry> backer;         // the back key closes the wheel at rest
    Ref<BackBlocker> backBlocker;  // and does nothing while it turns

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Bound to the spin control.
    void Spin();
    /// The draw of a spin from `pick` (0 to restingPicks(n) - 1) on a wheel of `n` sectors:
    /// the pointer rests inside a sector, at least `clearance` degrees from its boundaries.
    static int RestingDraw(int pick, int n);
    static int RestingPicks(int n);
    static constexpr int clearance = 8;
    /// Starts a spin that ends at 1080 - `_angle` degrees.
    void SetAngle(int _angle);
    /// The reward of the sector under the pointer with the wheel at `rotation` degrees.
    Profile::WheelItem SectorUnder(int rotation) const;
    /// A boundary passed the pointer: it ticks.
    void SeperatorReached(const Profile::WheelItem& _item);
    /// Whether the wheel turns (the back key is held back meanwhile).
    bool isSpinning() const { return spinning; }

private:
    /// The spin's frames: the eased rotation, then the wheel stands still and pays.
    Routine Turn();
    /// The close control, the other exits and the back key usable (true) or held back while
    /// turning.
    void FreeControls(bool free);
    void SetRotation(float degrees);
    /// Spin shows usable only at rest with a spin left (dimmed, a tap still offers a spin).
    void RefreshSpinButton();
    Ref<AppHost> spinsTeller_;
    int spinsListener_ = 0;
    /// Turns the wheel to 1080 - `draw` degrees, the reward already kept.
    void StartTurn(int draw);
    RoutineId turning_;
};

}  // namespace hh
