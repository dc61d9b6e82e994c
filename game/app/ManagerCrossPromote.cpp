/*
 * Turns a list of video URLs and app ids into a looping promotion. Setup validates the ids and
 * sends each video either to the cache check or to Download, and both routes raise checkCount and
 * call Check. When the count equals the number of URLs, Ready swaps the panels and starts
 * playback, after which the player's end and error events drive gameIndex. That index also decides
 * which app a tap opens.
 */
#include "game/app/ManagerCrossPromote.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/AppLauncher.h"
#include "engine/app/HttpClient.h"
#include "game/app/AppActions.h"
#include "game/app/UtilScript.h"

namespace hh {

bool ManagerCrossPromote::IsPlainAppId(std::string_view id) {
    if (id.empty() || id.front() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

namespace {
/// An id as the log may show it: what is not printable ASCII (a line break that would
/// forge a log line) becomes "?".
std::string Printable(std::string text) {
    for (char& c : text)
        if (c < 0x20 || c > 0x7E) c = '?';
    return text;
}
}  // namespace

void ManagerCrossPromote::Setup() {
    if (hasSetup) return;
    hasSetup = true;
    for (size_t i = 0; i < vidUrls.size(); ++i) {
        // A URL without a matching id gets an empty one, which IsPlainAppId refuses below.
        if (i >= vidIds.size()) vidIds.emplace_back();
        std::string& id = vidIds[i];
        bool stale = id.find('!') != std::string::npos;
        // The mark is removed in the list itself, since playback and taps build names from it
        // later. "ab!c" becomes "abc", its old abc.mp4 is deleted, and the cache test then fails
        // and downloads it anew.
        std::erase(id, '!');
        if (!IsPlainAppId(id)) {
            UtilScript::LogError(logTag, "refused the app id \"" + Printable(id) + "\": not a plain package name");
            // A refused id is never counted, so checkCount cannot reach the number of URLs and the
            // promotion stays off.
            continue;
        }
        if (stale) UtilScript::CacheDelete(VideoFile(id));
        if (UtilScript::IsCached(VideoFile(id))) {
            ++checkCount;
            Check();
        } else {
            Download(i);
        }
    }
}

void ManagerCrossPromote::Download(size_t index) {
    HttpClient* http = HttpClient::Active();
    std::string id = vidIds[index], target = UtilScript::CacheFileToWrite(VideoFile(id));
    if (!http || target.empty()) return;
    HttpRequest request;
    request.url = vidUrls[index];
    request.maxBytes = maxVideoBytes;
    request.totalTimeoutSeconds = 120;
    request.toFile = target;  // written beside it, renamed into place when complete
    Ref<ManagerCrossPromote> self = this;
    // The id is captured by value, so the callback does not depend on the list, and the Ref is
    // empty if the component has gone.
    downloads_.push_back(http->Get(std::move(request), [self, id](const HttpResponse& response) {
        ManagerCrossPromote* m = self.get();
        // Any other outcome keeps this video uncounted: no retry in this run.
        if (m && response.ok && response.status == 200) m->Downloaded(id);
    }));
}

void ManagerCrossPromote::Downloaded(const std::string& id) {
    UtilScript::Log(logTag, "Video Downloaded: " + id);
    ++checkCount;
    Check();
}

void ManagerCrossPromote::Check() {
    if (checkCount == int(vidUrls.size())) Ready();
}

void ManagerCrossPromote::Ready() {
    VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    for (auto& panel : closingPanels)
        if (GameObject* g = panel.get()) g->SetActive(false);
    for (auto& panel : openingPanels)
        if (GameObject* g = panel.get()) g->SetActive(true);
    // Ready may run again, and a second pair of listeners would advance the index twice for each
    // video.
    if (!subscribed_) {
        subscribed_ = true;
        endListener_ = player->loopPointReached.AddListener([this](VideoPlayer* source) { VideoFinished(source); });
        errorListener_ = player->errorReceived.AddListener(
            [this](VideoPlayer*, const std::string& reason) { VideoFailed(reason); });
    }
    PlayVideo();
}

void ManagerCrossPromote::PlayVideo() {
    VideoPlayer* player = videoPlayer.get();
    if (!player || vidIds.empty()) return;
    // gameIndex is public and may be out of range, so it is brought within the list before use:
    // with three videos, 7 becomes 2.
    gameIndex = std::clamp(gameIndex, 0, int(vidIds.size()) - 1);
    player->url = "file://" + (std::filesystem::path(UtilScript::CacheFolder()) / VideoFile(vidIds[gameIndex])).string();
    player->Play();
}

void ManagerCrossPromote::VideoFinished(VideoPlayer*) {
    // One video played to its end clears the count, so only an unbroken run of failures puts the
    // promotion away.
    failuresInARow_ = 0;
    if (vidIds.empty()) return;
    gameIndex = (gameIndex + 1) % int(vidIds.size());
    PlayVideo();
}

void ManagerCrossPromote::VideoFailed(const std::string& reason) {
    std::string id = vidIds.empty() ? "" : vidIds[size_t(gameIndex) % vidIds.size()];
    UtilScript::LogError(logTag, "skipped the video of " + id + ": " + reason);
    // With three videos, the first two failures move on to the next one and the third means that
    // every video has failed in turn.
    if (++failuresInARow_ >= vidIds.size()) return PutAway();
    gameIndex = (gameIndex + 1) % int(vidIds.size());
    PlayVideo();
}

void ManagerCrossPromote::PutAway() {
    UtilScript::LogError(logTag, "none of the promotion videos plays; the promotion is put away");
    for (auto& panel : openingPanels)
        if (GameObject* g = panel.get()) g->SetActive(false);
    for (auto& panel : closingPanels)
        if (GameObject* g = panel.get()) g->SetActive(true);
}

void ManagerCrossPromote::OpenCrossPromote() {
    if (vidIds.empty()) return;
    std::string package = packagePrefix + vidIds[size_t(gameIndex) % vidIds.size()];
    AppLauncher* launcher = AppLauncher::Active();
    // The store page is the fallback for three cases: no launcher, an app that is not installed,
    // and a launch that reports failure.
    if (launcher && launcher->IsInstalled(package) && launcher->Launch(package, false)) return;
    AppActions::OpenStore(package);
}

void ManagerCrossPromote::OnDestroy() {
    if (HttpClient* http = HttpClient::Active())
        for (HttpClient::RequestId id : downloads_) http->Cancel(id);
    // The listeners hold a bare `this`, so they must be removed before the component goes, as the
    // player may outlive it.
    if (VideoPlayer* player = videoPlayer.get(); player && subscribed_) {
        player->loopPointReached.RemoveListener(endListener_);
        player->errorReceived.RemoveListener(errorListener_);
    }
}

}  // namespace hh
