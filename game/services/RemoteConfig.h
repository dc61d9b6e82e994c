#pragma once
// Remotely configured texts: the interstitial schedule and the cross-promotion list.
//
// At start the last good remote settings (remote.json in the player's data folder) are
// applied, the built-in cross-promotion text is scheduled for 8 s later, and when the
// build settings name a URL its answer is fetched; a good answer is applied and kept as
// remote.json for the next start, a malformed or oversized one is logged and changes
// nothing. Values may arrive any number of times: each rebuilds what derives from it.
//
// The interstitial schedule arrives as a JSON object of career level to spacing
// ({"0": 3, "50": 4}) and becomes the two schedule lists of RunCounters, in the order of the
// text. A level is one of the career (0 to 1500), a spacing a number of levels from 1
// to 1500 (whole numbers by halves to the even neighbour); anything else, or a level
// named twice, makes the answer malformed. The cross-promotion text becomes the video
// URLs and app ids of the cross-promotion, which is then set up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HttpClient.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Session.h"

namespace hh {

class CrossPromotion;

class RemoteConfig : public Component {
public:
    static constexpr float hardCodeDelay = 8;
    static constexpr int maxCareerLevel = 1500;  // the levels of a career
    static constexpr double defaultFetchTimeoutSeconds = 15;

    bool hasSet = false;               // a remote cross-promotion text was applied: no fallback
    std::string crossPromoteHardCode;  // the built-in cross-promotion text (scene data)
    std::string url = configured().configuredUrl;
    std::string folder = configured().configuredFolder;
    Ref<CrossPromotion> crossPromote;  // given the lists of each cross-promotion text

    static std::string rcInterstitialCareerLevelRaw();
    static void setRcInterstitialCareerLevelRaw(const std::string& value);
    std::string rcCrossPromote() const;
    void setRcCrossPromote(const std::string& value);
    /// The built-in cross-promotion text, unless a remote one came first.
    void HardCodeDelayed();

    /// Applies a remote settings text whole, or (malformed) logs why under `source` and
    /// changes nothing; true when applied.
    bool ApplyRemote(std::string_view text, const std::string& source);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The schedule of a text, or false with the reason when it is not a schedule.
    static bool ParseSchedule(std::string_view text, std::vector<int>& levels,
                              std::vector<int>& perLevels, std::string& error);

private:
    void ApplyKeptFile();
    void Fetch();
    void Fetched(const HttpResponse& answer);
    std::string KeptFilePath() const;

    HttpClient::RequestId fetching_ = 0;

public:
    /// What a session holds of this class.
    struct Configured {
        // Where the remote settings come from, set by the launch: the URL of the build
        // settings (empty: none) and the player's data folder (empty: no remote.json).
        std::string configuredUrl;
        std::string configuredFolder;
        double fetchTimeoutSeconds = defaultFetchTimeoutSeconds;  // the whole answer's time limit
    };
    static Configured& configured() { return Session::Part<Configured>(); }
};

}  // namespace hh
