/*
 * Fetches the promotion videos into the file cache, plays them in a loop and opens the app of the
 * one showing. Setup counts the cached videos and queues the rest; StartDownloads turns queued
 * fetches into requests, and DownloadEnded counts a finished one or has it queued again. When
 * checkCount reaches the number of URLs, Ready swaps the panels and starts playback, which the
 * player's end and error events then carry on. vidUrls and vidIds are matched by index, so they
 * must change together.
 */
#include "game/services/CrossPromotion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/app/AppLauncher.h"
#include "engine/app/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/host/AppHost.h"
#include "game/state/FileCache.h"

namespace hh {

// The id becomes part of a package name and is handed to VideoFile, so path separators are
// refused, and so is a leading dot, which rules out "..".
bool CrossPromotion::IsPlainAppId(std::string_view id) {
    if (id.empty() || id.front() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_';
    });
}

namespace {
/// An id as the log may show it: what is not printable ASCII (a line break that would
/// forge a log line) becomes "?".
std::string Printable(std::string text) {
    // Bytes from 0x80 up are negative where char is signed and above 0x7E where it is not, so they
    // become "?" either way.
    for (char& c : text)
        if (c < 0x20 || c > 0x7E) c = '?';
    return text;
}
}  // namespace

void CrossPromotion::Setup() {
    // hasSetup is set only past this test, so a call made while videos are off does not use up the
    // one setup.
    if (hasSetup || !settings().videosPlay) return;
    hasSetup = true;
    for (size_t i = 0; i < vidUrls.size(); ++i) {
        // A URL without an id gets an empty one, which IsPlainAppId refuses below.
        if (i >= vidIds.size()) vidIds.emplace_back();
        std::string& id = vidIds[i];
        // A "!" asks for a fresh download: "game!" becomes "game", and its cached file is removed
        // once the id has passed the check.
        bool stale = id.find('!') != std::string::npos;
        std::erase(id, '!');
        if (!IsPlainAppId(id)) {
            Log::Error(logTag,
                       "refused the app id \"" + Printable(id) + "\": not a plain package name");
            continue;
        }
        if (stale) FileCache::Remove(VideoFile(id));
        if (FileCache::Holds(VideoFile(id))) {
            ++checkCount;
            Check();
        } else {
            waiting_.push_back({i, 0, 0});
        }
    }
    StartDownloads();
}

void CrossPromotion::Update() {
    if (!waiting_.empty()) StartDownloads();
}

void CrossPromotion::StartDownloads() {
    double now = Time::unscaledTime();
    for (auto it = waiting_.begin(); it != waiting_.end() && running_.size() < downloadsAtOnce;) {
        // A fetch still waiting out its delay is passed over, so it does not hold up those behind
        // it.
        if (it->notBefore > now) {
            ++it;
            continue;
        }
        // Copied first, because the erase ends the life of the element.
        Fetch fetch = *it;
        it = waiting_.erase(it);
        Download(fetch);
        it = waiting_.begin();  // a failure at once may have put one back
    }
}

// Adds the full reservation of each running download to the files on disk, so parallel downloads
// do not both claim the same free space. A folder that cannot be listed counts as holding no
// files.
std::size_t CrossPromotion::CacheBytesTaken() const {
    std::size_t taken = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FileCache::Folder(), ec)) {
        std::error_code sizeError;
        if (entry.is_regular_file(sizeError)) taken += std::size_t(entry.file_size(sizeError));
    }
    for (const Running& r : running_) taken += r.reserved;
    return taken;
}

void CrossPromotion::Download(const Fetch& fetch) {
    HttpClient* http = HttpClient::Active();
    if (!http) return;
    std::string id = vidIds[fetch.index], target = FileCache::PathToWrite(VideoFile(id));
    if (target.empty()) return TryAgainLater(fetch, "the cache folder cannot be written", true);
    std::size_t taken = CacheBytesTaken();
    if (taken >= settings().maxCacheBytes) {
        return TryAgainLater(fetch,
                             "the cache holds " + std::to_string(taken) + " of its " +
                                 std::to_string(settings().maxCacheBytes) + " bytes",
                             false);
    }
    HttpRequest request;
    request.url = vidUrls[fetch.index];
    // The smaller of the cap per video and the space left: with 200 MB allowed, 170 taken and a
    // cap of 50, this one may take 30. The test above keeps the unsigned subtraction from
    // wrapping.
    request.maxBytes = std::min(settings().maxVideoBytes, settings().maxCacheBytes - taken);
    request.totalTimeoutSeconds = 120;
    request.toFile = target;  // written beside it, renamed into place when complete
    // The answer may come after this component is gone, so the callback goes through a Ref and
    // does nothing if it yields null.
    Ref<CrossPromotion> self = this;
    // The id is known only once Get returns, after the callback was made, so both share it through
    // this pointer.
    auto request_id = std::make_shared<std::uint64_t>(0);
    *request_id =
        http->Get(std::move(request), [self, fetch, request_id](const HttpResponse& response) {
            if (CrossPromotion* m = self.get()) m->DownloadEnded(*request_id, fetch, response);
        });
    if (*request_id)
        running_.push_back({*request_id, fetch.index,
                            std::min(settings().maxVideoBytes, settings().maxCacheBytes - taken)});
}

void CrossPromotion::DownloadEnded(std::uint64_t request, const Fetch& fetch,
                                   const HttpResponse& response) {
    // Done first, so that the slot and the reserved bytes are free before StartDownloads looks for
    // the next fetch.
    std::erase_if(running_, [request](const Running& r) { return r.request == request; });
    // Only status 200 counts as a video. Other answers with ok set are tried again, but a failure
    // with a status from 400 to 499 is not.
    if (response.ok && response.status == 200) Downloaded(vidIds[fetch.index]);
    else if (response.ok)
        TryAgainLater(fetch, "HTTP status " + std::to_string(response.status), true);
    else TryAgainLater(fetch, response.error, response.status < 400 || response.status > 499);
    StartDownloads();
}

void CrossPromotion::TryAgainLater(const Fetch& fetch, const std::string& reason,
                                   bool worthRetrying) {
    Fetch next{fetch.index, fetch.tries + 1, 0};
    std::string what = "the video of " + vidIds[fetch.index] + " did not download (" + reason + ")";
    // next.tries includes the attempt that just failed, so the fetch is given up when triesPerRun
    // attempts have failed.
    if (!worthRetrying || next.tries >= triesPerRun) {
        Log::Error(logTag, what + "; it is not tried again in this run");
        return;
    }
    // Each wait is four times the last: with firstRetrySeconds at 2 they run 2, 8, 32 seconds.
    double wait = settings().firstRetrySeconds * std::pow(4.0, next.tries - 1);
    next.notBefore = Time::unscaledTime() + wait;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", wait);
    Log::Error(logTag, what + "; trying again in " + seconds);
    waiting_.push_back(next);
}

void CrossPromotion::Downloaded(const std::string& id) {
    Log::Info(logTag, "Video Downloaded: " + id);
    ++checkCount;
    Check();
}

// Playback waits for the full count, so one video still on its way holds back the others.
void CrossPromotion::Check() {
    if (checkCount == int(vidUrls.size())) Ready();
}

void CrossPromotion::Ready() {
    VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    for (auto& panel : closingPanels)
        if (GameObject* g = panel.get()) g->SetActive(false);
    for (auto& panel : openingPanels)
        if (GameObject* g = panel.get()) g->SetActive(true);
    // Adding the listeners a second time would move the loop on by two videos at each end.
    if (!subscribed_) {
        subscribed_ = true;
        endListener_ = player->loopPointReached.AddListener(
            [this](VideoPlayer* source) { VideoFinished(source); });
        errorListener_ = player->errorReceived.AddListener(
            [this](VideoPlayer*, const std::string& reason) { VideoFailed(reason); });
    }
    PlayVideo();
}

void CrossPromotion::PlayVideo() {
    VideoPlayer* player = videoPlayer.get();
    if (!player || vidIds.empty()) return;
    // std::clamp needs its upper bound not to be below the lower one, which the test for an empty
    // list ensures.
    gameIndex = std::clamp(gameIndex, 0, int(vidIds.size()) - 1);
    player->url =
        "file://" +
        (std::filesystem::path(FileCache::Folder()) / VideoFile(vidIds[gameIndex])).string();
    player->Play();
}

void CrossPromotion::VideoFinished(VideoPlayer*) {
    if (vidIds.empty()) return;
    gameIndex = (gameIndex + 1) % int(vidIds.size());
    PlayVideo();
}

// A video that fails once is dropped: from the loop, and from the cache, so the next start
// downloads it again instead of failing on the same file.
void CrossPromotion::VideoFailed(const std::string& reason) {
    if (vidIds.empty()) return;
    size_t index = size_t(gameIndex) % vidIds.size();
    std::string id = vidIds[index];
    Log::Error(logTag,
               "skipped the video of " + id + ": " + reason + "; it is dropped from the loop");
    FileCache::Remove(VideoFile(id));
    // Both lists lose the same index, so the pairs behind it stay matched.
    vidIds.erase(vidIds.begin() + std::ptrdiff_t(index));
    if (index < vidUrls.size()) vidUrls.erase(vidUrls.begin() + std::ptrdiff_t(index));
    if (vidIds.empty()) return PutAway();
    // The next video has moved into this index. If the last was dropped, the remainder wraps:
    // index 2 with two left gives 0.
    gameIndex = int(index % vidIds.size());
    PlayVideo();
}

void CrossPromotion::PutAway() {
    Log::Error(logTag, "none of the promotion videos plays; the promotion is put away");
    for (auto& panel : openingPanels)
        if (GameObject* g = panel.get()) g->SetActive(false);
    for (auto& panel : closingPanels)
        if (GameObject* g = panel.get()) g->SetActive(true);
}

void CrossPromotion::OpenCrossPromote() {
    if (vidIds.empty()) return;
    std::string package = settings().packagePrefix + vidIds[size_t(gameIndex) % vidIds.size()];
    AppLauncher* launcher = AppLauncher::Active();
    // The store page below serves when there is no launcher, the app is not installed or the
    // launch fails.
    if (launcher && launcher->IsInstalled(package) && launcher->Launch(package, false)) return;
    if (AppHost* host = AppHost::Instance) host->OpenStorePage(package);
}

void CrossPromotion::OnDestroy() {
    if (HttpClient* http = HttpClient::Active())
        for (const Running& r : running_) http->Cancel(r.request);
    running_.clear();
    waiting_.clear();
    // The listeners hold a bare this, so they must not outlive the component; they exist only if
    // Ready added them.
    if (VideoPlayer* player = videoPlayer.get(); player && subscribed_) {
        player->loopPointReached.RemoveListener(endListener_);
        player->errorReceived.RemoveListener(errorListener_);
    }
}

}  // namespace hh
