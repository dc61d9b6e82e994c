#pragma once
// On the how-to-play panel: each time it is shown the panel is fitted to its text
// again (the size-to-content fitter off and on, its vertical fit applied, the layout
// rebuilt at once), so a text re-read in another language never spills out.
#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace hh {

class HowToPlayTrigger : public Component {
public:
    Ref<GameObject> rectTransform;  // the panel
    Ref<ContentSizeFitter> csf;     // its size-to-content fitter

    void OnEnable() override;
};

}  // namespace hh
