#pragma once
// The feel of a button under the finger: while held, its target shrinks towards its size
// less `scaleIncreaseValue` (each frame a step of frame time x `speed` of the way); let go,
// it grows back the same way; each movement ends once it is within `distCheck`. A tap
// plays the click sound, or the back sound for `SoundType::Back` and for every button
// whose name begins with "Close" or "Back". A press in code (the back key, the screen
// transition) is not a tap and plays nothing here: the back key plays its own sound
// through PlaySound, the one way to the button sounds.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class Button;

class ButtonPopAnim : public Component {
public:
    enum class SoundType { Click = 0, Back = 1, None = 2 };

    // ---- editor values ----
    float speed = 15;
    float distCheck = 0.025f;
    /// How much the press shrinks the target; 0 leaves its size to its own animation.
    float scaleIncreaseValue = 0.15f;
    SoundType soundType = SoundType::Click;
    Ref<GameObject> target;  // the object to scale; its own object when not set

    // ---- taken when created ----
    std::string gameObjectName;
    Ref<GameObject> thisRect;
    Vec3 scaleDefault{1, 1, 1};
    Vec3 scaleDown{1, 1, 1};

    bool isScalingDown = false;
    bool isScalingUp = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void PointerDown();
    void PointerUp();
    void Click();

    /// The sound a tap on a button of this name and sound type plays.
    static SoundType SoundOf(std::string_view objectName, SoundType type);
    /// Plays the click or back sound through the sound manager; a failure is ignored.
    static void PlaySound(SoundType type);

private:
    /// One frame of a movement of the target's scale towards `to`; false once it has arrived.
    bool Approach(Vec3 to, float dt);
    bool Pops() const { return scaleIncreaseValue != 0; }

    Ref<Button> button_;
    int heldListener_ = 0, tappedListener_ = 0;
};

}  // namespace hh
