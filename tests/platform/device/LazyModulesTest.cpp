#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "platform/device/SharedModule.h"
#include "platform/net/LazyHttpClient.h"
#include "platform/video/LazyVideoBackend.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SampleClips.h"

namespace hh::test {

namespace {
/// Waits for answers and polls until `done` holds or ten seconds pass.
template <class Done>
bool PollUntil(LazyHttpClient& http, Done done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        http.WaitForAnswer(0.05);
        http.Poll();
    }
    return done();
}
}  // namespace

// The module is loaded by the first request, not before, and serves it and the next, a POST
// as well (sent by the module's client, not refused as a method it does not speak).
TEST(LazyHttpClient, TheFirstRequestLoadsTheModuleThatAnswersIt) {
    LocalHttpServer server;
    server.Route("/a", LocalHttpServer::Answer::Good("first"));
    server.Route("/b", LocalHttpServer::Answer::Good("second"));
    server.Route("/c", LocalHttpServer::Answer::Good("posted"));
    LazyHttpClient http;
    http.Poll();
    EXPECT_FALSE(http.WaitForAnswer(0));
    EXPECT_FALSE(http.loaded());
    std::vector<std::string> bodies;
    for (const char* path : {"/a", "/b"}) {
        HttpRequest request;
        request.url = server.Url(path);
        http.Get(request, [&](const HttpResponse& r) {
            bodies.push_back(r.ok ? r.body : "failed: " + r.error);
        });
    }
    EXPECT_TRUE(http.loaded());
    HttpRequest post;
    post.url = server.Url("/c");
    post.method = "POST";
    post.body = "{}";
    post.headers = {"Content-Type: application/json"};
    http.Send(post, [&](const HttpResponse& r) {
        bodies.push_back(r.ok ? r.body : "failed: " + r.error);
    });
    EXPECT_EQ(http.pending(), 3u);
    ASSERT_TRUE(PollUntil(http, [&] { return bodies.size() == 3; }));
    EXPECT_EQ(http.pending(), 0u);
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "posted", "second"}));
}

// Without its module every request is answered as failed, once, in Poll; a cancelled one is not.
TEST(LazyHttpClient, WithoutItsModuleEveryRequestFailsInPoll) {
    Log::SetQuiet(true);
    LazyHttpClient http("hexhunt-no-such-module.so");
    int answers = 0;
    std::string error;
    HttpRequest request;
    request.url = "http://127.0.0.1:9/";
    http.Get(request, [&](const HttpResponse& r) {
        ++answers;
        EXPECT_FALSE(r.ok);
        error = r.error;
    });
    auto cancelled = http.Get(
        request, [&](const HttpResponse&) { ADD_FAILURE() << "a cancelled request answered"; });
    http.Cancel(cancelled);
    EXPECT_EQ(answers, 0) << "answers come in Poll";
    EXPECT_EQ(http.pending(), 1u);
    EXPECT_TRUE(http.WaitForAnswer(10)) << "the failed answer waits for Poll";
    http.Poll();
    http.Poll();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(http.WaitForAnswer(0)) << "nothing more to answer";
    EXPECT_NE(error.find("hexhunt-no-such-module.so is not installed"), std::string::npos) << error;
    EXPECT_FALSE(http.loaded());
    Log::SetQuiet(false);
}

// The first video loads the module, which decodes it; without the module a video fails at once.
TEST(LazyVideoBackend, TheFirstVideoLoadsTheDecoderAndAMissingModuleFailsEachVideo) {
    TempFolder dir("lazy_video");
    std::string clip = SampleClips::Write(dir.File("clip.mp4"), 6, ClipPainter::Look{});
    LazyVideoBackend video;
    EXPECT_FALSE(video.loaded());
    auto decoder = video.Open(clip);
    EXPECT_TRUE(video.loaded());
    int frames = 0;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!decoder->finished() && std::chrono::steady_clock::now() < giveUp) {
        VideoFrame f;
        if (decoder->NextFrame(f)) ++frames;
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(frames, 6) << decoder->error();

    Log::SetQuiet(true);
    LazyVideoBackend missing("hexhunt-no-such-module.so");
    for (int i = 0; i < 2; ++i) {
        auto failed = missing.Open(clip);
        EXPECT_TRUE(failed->finished());
        EXPECT_NE(failed->error().find("not installed"), std::string::npos) << failed->error();
    }
    Log::SetQuiet(false);
}

// Installed, the modules are looked for in the library folder beside the binary's; in a
// build tree, beside the binary or one folder up (the tests').
TEST(SharedModule, IsLookedForInstalledThenBesideTheBinary) {
    auto places = SharedModule::Candidates("/opt/game/bin", "m.so");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1], "/opt/game/bin/m.so");
    EXPECT_EQ(places[2], "/opt/game/m.so");
    EXPECT_EQ(places[0].rfind("/opt/game/", 0), 0u) << places[0];
    EXPECT_NE(places[0].find("hexhunt/modules/m.so"), std::string::npos) << places[0];
}

}  // namespace hh::test
