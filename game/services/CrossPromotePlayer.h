#pragma once
// On the promotion panel: each time the panel is shown again, the video it was playing
// goes on (hiding the panel paused it).
#include "engine/core/Component.h"
#include "engine/video/VideoPlayer.h"

namespace hh {

class CrossPromotePlayer : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    void OnEnable() override;
};

}  // namespace hh
