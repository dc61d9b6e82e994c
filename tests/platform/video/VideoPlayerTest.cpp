/*
 * Plays clips through a VideoPlayer component in a small scene and checks what reaches the
 * RawImage beside it. PlayerScene builds the canvas, the image and the player, and records the
 * player's end and error events; the tests set a url, call Play and step the world until something
 * they wait for has happened. Game time moves by a fixed 1/60 s a step while decoding runs on a
 * real thread, so the tests wait on conditions rather than on exact frame counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/frame/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "platform/video/FfmpegVideoBackend.h"
#include "tests/support/SampleClips.h"

namespace hh::test {

namespace {
// Sets the process-wide clock and active video backend, so two of these must not be alive at once.
// The listeners capture this, so an instance has to stay where it was built.
struct PlayerScene {
    PlayerScene() {
        Time::Reset();
        VideoBackend::SetActive(&backend);
        scene.SetScreenSize({720, 1280});
        auto root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        // The world takes ownership of the root; the raw pointers kept from here on are valid as
        // long as the scene is.
        GameObject* canvas = scene.Add(std::move(root));
        GameObject* screen = canvas->AddChild("Screen");
        screen->transform().setSizeDelta({480, 270});
        image = screen->AddComponent<RawImage>();
        player = screen->AddComponent<VideoPlayer>();
        player->targetImage = image;
        player->loopPointReached.AddListener([this](VideoPlayer*) { ++ends; });
        player->errorReceived.AddListener(
            [this](VideoPlayer*, const std::string& why) { errors.push_back(why); });
    }
    ~PlayerScene() { VideoBackend::SetActive(nullptr); }
    /// Steps frames, giving the decoder's worker a moment between them as a real frame would.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    /// Steps until the condition holds (at most 20 seconds of frames: the worker may be slow to
    /// start).
    template <class Condition>
    void StepUntil(Condition done) {
        // Running out of steps is silent, so each test checks the condition, or something that
        // follows from it, after the call.
        for (int i = 0; i < 1200 && !done(); ++i) Step(1);
    }
    // A copy of the pixels behind the image's current texture, so it can be compared with a later
    // picture; empty when there is no such texture.
    std::vector<uint32_t> Shown() {
        const TextureData* t = scene.textures().Get(image->texture);
        return t ? t->pixels : std::vector<uint32_t>{};
    }
    // Declared before scene, and therefore destroyed after it: the world and its player are gone
    // before the backend is.
    FfmpegVideoBackend backend;
    World scene;
    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
    int ends = 0;
    std::vector<std::string> errors;
};
}  // namespace

TEST(VideoPlayer, PlaysAFileUrlIntoItsImageUntilTheEndAndLoopsWhenAsked) {
    TempFolder dir("player_plays");
    const int frames = 15;  // half a second at 30 a second
    std::string clip = SampleClips::Write(dir.File("clip.mp4"), frames);
    PlayerScene s;
    s.player->url = "file://" + clip;
    s.player->Play();
    s.StepUntil([&] { return s.player->framesShown() > 0; });
    std::vector<uint32_t> early = s.Shown();
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(s.image->textureWidth, SampleClips::small.width);
    s.StepUntil([&] { return s.player->framesShown() > 4; });
    EXPECT_NE(s.Shown(), early) << "the picture moves on";
    s.StepUntil([&] { return s.ends > 0; });
    EXPECT_EQ(s.ends, 1);
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_GT(s.player->framesShown(), 1);
    // The picture on screen after the end should be the clip's last, index 14 of 15. Comparing the
    // top byte of each pixel is enough to recognise it, and a mean gap below 10 leaves room for
    // compression loss.
    std::vector<uint32_t> last;
    ClipPainter::Paint({}, frames - 1, frames, SampleClips::small.width, SampleClips::small.height,
                       last);
    std::vector<uint32_t> shown = s.Shown();
    ASSERT_EQ(shown.size(), last.size());
    long gap = 0;
    for (size_t p = 0; p < last.size(); ++p)
        gap += std::abs(int(last[p] >> 24) - int(shown[p] >> 24));
    EXPECT_LT(double(gap) / double(last.size()), 10.0) << "the last frame stays on screen";

    s.player->isLooping = true;
    s.player->Play();
    // The count already stands at 1 from the first run, so reaching 3 takes two more ends with a
    // single call to Play.
    s.StepUntil([&] { return s.ends >= 3; });
    EXPECT_GE(s.ends, 3) << "a looping player starts again at each end";
    EXPECT_TRUE(s.player->isPlaying());
    EXPECT_TRUE(s.errors.empty());
}

TEST(VideoPlayer, AHiddenPlayerPausesAndPlayResumesWhereItWas) {
    TempFolder dir("player_pause");
    std::string clip = SampleClips::Write(dir.File("clip.mp4"), 30);
    PlayerScene s;
    s.player->url = "file://" + clip;
    s.player->Play();
    s.StepUntil([&] { return s.player->framesShown() > 2; });
    double at = s.player->time();
    EXPECT_GT(at, 0);
    s.player->gameObject()->SetActive(false);
    // Thirty steps are half a second of game time, which must not be added to the player's time
    // while its object is inactive.
    s.Step(30);
    EXPECT_EQ(s.player->time(), at);
    s.player->gameObject()->SetActive(true);
    s.player->Play();
    s.Step(1);
    EXPECT_GT(s.player->time(), at);
    // One step adds about 0.017 s. Staying under 0.1 shows that the hidden half second was not
    // caught up, and being above the old time shows that the clip did not start over.
    EXPECT_LT(s.player->time(), at + 0.1);
}

TEST(VideoPlayer, WhatCannotPlayIsReportedWithItsReason) {
    TempFolder dir("player_errors");
    SampleClips::Save(dir.File("page.mp4"), "<html>not a video</html>");
    struct Case {
        std::string url, reason;
    };
    // A missing file and a file with the wrong content share one reason, while a url of another
    // scheme is turned down with its own.
    const Case cases[] = {{"file://" + dir.File("page.mp4"), "not a video file"},
                          {"file://" + dir.File("missing.mp4"), "not a video file"},
                          {"https://host.invalid/clip.mp4", "not a file URL"}};
    for (const Case& c : cases) {
        // A new scene for each case, so the error list and the count of ends start empty.
        PlayerScene s;
        s.player->url = c.url;
        s.player->Play();
        s.StepUntil([&] { return !s.errors.empty(); });
        ASSERT_EQ(s.errors.size(), 1u) << c.url;
        EXPECT_NE(s.errors[0].find(c.reason), std::string::npos) << s.errors[0];
        EXPECT_EQ(s.ends, 0);
        EXPECT_FALSE(s.player->isPlaying());
        // The image still has texture 0, as nothing was put into it.
        EXPECT_EQ(s.image->texture, 0u);
    }
}

}  // namespace hh::test
