#pragma once
// Promotion videos of the maker's other apps. The list (video URLs paired with app ids)
// comes from the remote settings; Setup downloads every video once into the file cache,
// and only when all of them are on disk are the promotion panels switched in and the
// videos played one after another, endlessly. A tap opens the promoted app when it is
// installed, otherwise its store page.
//
// An app id is the last part of a package name: letters, digits, dots and underscores.
// Any other id is refused (logged, never downloaded), so no id can name a file outside
// the cache. A "!" anywhere in an id marks its cached video as stale. A video that does
// not play is skipped with a log line; when none of them plays the panels switch back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/video/VideoPlayer.h"

namespace hh {

class ManagerCrossPromote : public Component {
public:
    static constexpr const char* logTag = "ManagerCrossPromote";
    /// The package-name prefix of the promoted apps (a build setting, ending in ".").
    static inline std::string packagePrefix = "org.hexhunt.";
    /// A larger video is not downloaded (a build setting).
    static inline std::size_t maxVideoBytes = 16u * 1024 * 1024;
    /// The most videos a list may name (a build setting); a longer list is malformed.
    static inline std::size_t maxVideos = 8;
    /// The cache folder's largest total (a build setting).
    static inline std::size_t maxCacheBytes = 64u * 1024 * 1024;

    std::vector<Ref<GameObject>> openingPanels, closingPanels;
    Ref<VideoPlayer> videoPlayer;
    int gameIndex = 0;
    std::vector<std::string> vidUrls, vidIds;
    int checkCount = 0;
    bool hasSetup = false;

    /// Starts the downloads, once a run.
    void Setup();
    void Check();
    void Ready();
    void PlayVideo();
    void VideoFinished(VideoPlayer* source);
    /// Bound to the promotion video's button.
    void OpenCrossPromote();

    /// Letters, digits, dots and underscores, not starting with a dot.
    static bool IsPlainAppId(std::string_view id);
    /// The cache file of an app's video.
    static std::string VideoFile(const std::string& id) { return id + ".mp4"; }

    void OnDestroy() override;

private:
    void Download(size_t index);
    void Downloaded(const std::string& id);
    void VideoFailed(const std::string& reason);
    void PutAway();

    std::vector<std::uint64_t> downloads_;  // cancelled if this goes first
    bool subscribed_ = false;
    int endListener_ = 0, errorListener_ = 0;
    size_t failuresInARow_ = 0;
};

}  // namespace hh
