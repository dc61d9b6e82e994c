/*
 * Plays the panel's video on enabling, unless the player is gone or has no URL yet.
 */
#include "game/services/CrossPromotePlayer.h"

namespace hh {

void CrossPromotePlayer::OnEnable() {
    if (VideoPlayer* player = videoPlayer.get(); player && !player->url.empty()) player->Play();
}

}  // namespace hh
