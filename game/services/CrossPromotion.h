#pragma once
// Promotion videos of the maker's other apps. The list (video URLs paired with app ids)
// comes from the remote settings; Setup downloads every video once into the file cache,
// and only when all of them are on disk are the promotion panels switched in and the
// videos played one after another, endlessly. A tap opens the promoted app when it is
// installed, otherwise its store page.
//
// An app id is the last part of a package name: letters, digits, dots and underscores.
// Any other id is refused (logged, never downloaded), so no id can name a file outside
// the cache. A "!" anywhere in an id marks its cached video as stale.
//
// At most two videos download at a time, each within the largest video and what the
// cache's total still allows (settings). A download that fails is logged once with its
// reason and tried again after a back-off (2 s, then 8, then 32), up to four tries in a
// run (an HTTP 4xx answer is not tried again). A video that does not play is logged and
// dropped from the loop (and the cache) at its first failure; when none is left the
// panels switch back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HttpClient.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Session.h"
#include "engine/video/VideoPlayer.h"

namespace hh {

class CrossPromotion : public Component {
public:
    static constexpr const char* logTag = "CrossPromotion";
    static constexpr std::size_t downloadsAtOnce = 2;
    static constexpr int triesPerRun = 4;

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

    /// Nothing is downloading or waiting to be tried again.
    bool downloadsSettled() const { return waiting_.empty() && running_.empty(); }
    void Update() override;

    /// Letters, digits, dots and underscores, not starting with a dot.
    static bool IsPlainAppId(std::string_view id);
    /// The cache file of an app's video.
    static std::string VideoFile(const std::string& id) { return id + ".mp4"; }

    void OnDestroy() override;

private:
    /// A video to download: its list place, the tries so far, and when it may start.
    struct Fetch {
        size_t index = 0;
        int tries = 0;
        double notBefore = 0;
    };
    struct Running {
        std::uint64_t request = 0;
        size_t index = 0;
        std::size_t reserved = 0;  // of the cache's total, while it downloads
    };
    /// Starts what waits, while fewer than downloadsAtOnce run.
    void StartDownloads();
    void Download(const Fetch& fetch);
    void DownloadEnded(std::uint64_t request, const Fetch& fetch, const HttpResponse& response);
    /// Logs why a try failed and tries again later, or gives up for this run.
    void TryAgainLater(const Fetch& fetch, const std::string& reason, bool worthRetrying);
    void Downloaded(const std::string& id);
    void VideoFailed(const std::string& reason);
    void PutAway();
    /// What the cache folder holds now, in bytes, and what running downloads may still add.
    std::size_t CacheBytesTaken() const;

    std::vector<Fetch> waiting_;
    std::vector<Running> running_;  // cancelled if this goes first
    bool subscribed_ = false;
    int endListener_ = 0, errorListener_ = 0;

public:
    /// What a session holds of this class.
    struct Settings {
        /// The package-name prefix of the promoted apps (a build setting, ending in ".").
        std::string packagePrefix = "org.hexhunt.";
        /// A larger video is not downloaded (a build setting).
        std::size_t maxVideoBytes = 16u * 1024 * 1024;
        /// The wait before the first try again; each later one waits four times the one before.
        double firstRetrySeconds = 2;
        /// The most videos a list may name (a build setting); a longer list is malformed.
        std::size_t maxVideos = 8;
        /// The cache folder's largest total (a build setting).
        std::size_t maxCacheBytes = 64u * 1024 * 1024;
        /// False where the build plays no video (the browser's): nothing is downloaded and the
        /// promotion panels stay as they are.
        bool videosPlay = true;
    };
    static Settings& settings() { return Session::Part<Settings>(); }
};

}  // namespace hh
