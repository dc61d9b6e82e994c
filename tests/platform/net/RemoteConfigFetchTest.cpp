/*
 * Follows a remote configuration from the local server through the fetcher into RunCounters and
 * the file kept for the next start. The fixture writes a last good file and makes its fetcher the
 * active client, then StartOn adds the component and steps the scene until no request is pending.
 * A good answer must replace both the values and the file; a bad one must leave both alone and log
 * one error.
 */
#include "platform/net/HttpFetcher.h"

#include "game/services/RemoteConfig.h"
#include "game/services/RemoteSettings.h"
#include "game/state/RunCounters.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

namespace hh::test {

namespace {

using Answer = LocalHttpServer::Answer;

// Tells the kept settings from the fetched ones: this gives level 0 with the value 7, while the
// fresh text gives levels 0 and 100.
const std::string lastGood = R"({"rcInterstitialCareerLevelRaw": "{\"0\": 7}"})";
const std::string fresh =
    R"({"rcInterstitialCareerLevelRaw": "{\"0\": 2, \"100\": 5}", "rcCrossPromote": {"vids": {"urls": ["https://v.test/a.mp4"], "ids": {"and": ["alpha"]}}}})";

/// The remote configuration of a start whose last good settings are kept in its folder
/// and whose URL is served by a local server, fetched through the real HTTP layer.
class RemoteFetchTest : public SceneTest {
protected:
    FreshProfile profile;
    TempFolder folder{"hexhunt_remote_fetch"};
    LocalHttpServer server;
    // Members are destroyed in reverse order, so the fetcher goes before the server and folder it
    // works with.
    HttpFetcher fetcher;
    RemoteConfig* remote = nullptr;

    RemoteFetchTest() {
        HttpClient::SetActive(&fetcher);
        folder.Write(RemoteSettings::fileName, lastGood);
    }
    // The destructor body runs before the members are destroyed, so the active client is cleared
    // while the fetcher still exists.
    ~RemoteFetchTest() override { HttpClient::SetActive(nullptr); }

    /// Starts on `path` and steps frames until the answer has been handed over.
    void StartOn(const std::string& path) {
        auto root = GameObject::Create("Remote");
        remote = root->AddComponent<RemoteConfig>();
        remote->folder = folder.path.string();
        remote->url = server.Url(path);
        scene.Add(std::move(root));
        Step();  // Start: the kept file, then the request
        // Each step gives the fetcher's answer a chance to be handed over; the wait between them
        // avoids spinning through frames.
        while (fetcher.pending() > 0) {
            ASSERT_TRUE(fetcher.WaitForAnswer(60)) << "no answer";
            Step();
        }
    }
};

}  // namespace

TEST_F(RemoteFetchTest, AGoodAnswerIsAppliedAndKeptForTheNextStart) {
    server.Route("/remote.json", Answer::Good(fresh));
    StartOn("/remote.json");
    EXPECT_EQ(RunCounters::Current().adCareerLevels, (std::vector<int>{0, 100}));
    // The nested object is kept as compact JSON text, without the spaces of the answer, whereas
    // the file below keeps the answer byte for byte.
    EXPECT_EQ(RunCounters::Current().rcCrossPromote,
              R"({"vids":{"urls":["https://v.test/a.mp4"],"ids":{"and":["alpha"]}}})");
    EXPECT_TRUE(remote->hasSet);
    EXPECT_EQ(folder.Read(RemoteSettings::fileName), fresh);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{RemoteSettings::fileName});
}

TEST_F(RemoteFetchTest, ASlowCutOversizedFailedOrMalformedAnswerLeavesTheLastGoodOne) {
    server.Route("/slow", Answer::Slow(fresh, 60));
    server.Route("/cut", Answer::Cut(fresh, 20));
    server.Route("/big", Answer::Oversized(RemoteSettings::maxBytes + 1));
    server.Route("/big-unannounced", Answer::Oversized(RemoteSettings::maxBytes + 1, false));
    server.Route("/error", Answer::ServerError());
    server.Route("/malformed",
                 Answer::Good(R"({"rcInterstitialCareerLevelRaw": "{\"zero\": 2}"})"));
    for (const char* path : {"/cut", "/big", "/big-unannounced", "/error", "/malformed", "/slow"}) {
        SCOPED_TRACE(path);
        // Set before StartOn, because the request is made during its first step. The setting is
        // shared between starts, so it is put back right afterwards.
        if (std::string(path) == "/slow") RemoteConfig::configured().fetchTimeoutSeconds = 0.3;
        ErrorWatch errors;
        StartOn(path);
        RemoteConfig::configured().fetchTimeoutSeconds = RemoteConfig::defaultFetchTimeoutSeconds;
        EXPECT_EQ(RunCounters::Current().adCareerLevels,
                  std::vector<int>{0});  // from the kept file
        EXPECT_EQ(RunCounters::Current().adCareerPerLevels, std::vector<int>{7});
        EXPECT_FALSE(remote->hasSet);
        EXPECT_EQ(folder.Read(RemoteSettings::fileName), lastGood);
        // The watch is created anew for each path, so the single message belongs to this start
        // alone.
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find("are ignored"), std::string::npos) << errors.messages[0];
        // Removes this start's component before the next path adds its own; remote is not used
        // again until StartOn sets it.
        scene.Destroy(remote->gameObject());
        Step();
    }
}

}  // namespace hh::test
