#pragma once
// On a panel that stands in front of everything while shown (a full-screen ad): the
// back key acts on it alone. It presses the panel's own close button once that is in
// the back stack and does nothing before, whatever else is open behind it or frees
// the back key meanwhile.
#include "engine/core/Component.h"

namespace hh {

class BackManager;

class BackFront : public Component {
public:
    /// The manager there was when the panel first woke; none, and the panel is never in front.
    Ref<BackManager> backManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace hh
