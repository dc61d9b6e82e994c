// What a promotion video costs. BM_VideoDecodeFrame: one frame on the decoder's worker
// (FFmpeg decode and the conversion to RGBA), at the clip tool's size, at the size the
// card shows at on a 1080-pixel-wide phone, and at 720p. BM_VideoShowFrame: the main
// loop's share for a new frame (the player takes it, the renderer uploads it) with the
// main menu's card drawn (new:0 draws the same frame again, for the drawing alone); compare
// both with the 16.7 ms of a frame at 60 a second.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "HeadlessPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/frame/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "platform/video/FfmpegStream.h"
#include "tools/clip/ClipPainter.h"
#include "tools/clip/ClipWriter.h"

namespace hh::bench {

namespace {
constexpr int clipFrames = 60;

/// A sample clip of the given size, written once per size into the temporary folder.
std::string Clip(int width, int height) {
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("hexhunt_bench_" + std::to_string(::getpid()) + "_" + std::to_string(width) + ".mp4"))
            .string();
    std::string error;
    ClipWriter::WriteClip(
        path, {width, height, 30}, clipFrames,
        [&](int i, std::vector<uint32_t>& pixels) {
            ClipPainter::Paint({}, i, clipFrames, width, height, pixels);
        },
        error);
    return path;
}
}  // namespace

static void BM_VideoDecodeFrame(benchmark::State& state) {
    std::string path = Clip(int(state.range(0)), int(state.range(1)));
    auto stream = std::make_unique<FfmpegStream>(1280);
    std::string error;
    if (!stream->Open(path, error)) return state.SkipWithError(error.c_str());
    VideoFrame frame;
    for (auto _ : state) {
        if (stream->Next(frame, error) != FfmpegStream::Result::Frame) {
            state.PauseTiming();  // the clip ended: open it again, outside the measure
            stream = std::make_unique<FfmpegStream>(1280);
            stream->Open(path, error);
            stream->Next(frame, error);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.SetItemsProcessed(state.iterations());
    stream.reset();
    std::filesystem::remove(path);
}
BENCHMARK(BM_VideoDecodeFrame)
    ->Args({480, 270})
    ->Args({792, 446})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond);

static void BM_VideoShowFrame(benchmark::State& state) {
    auto platform = HeadlessPlatform(state, 1080, 1920);
    if (!platform) return;
    const int w = int(state.range(0)), h = int(state.range(1));
    World scene;
    scene.SetScreenSize(platform->ScreenSize());
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* canvas = scene.Add(std::move(root));
    GameObject* card = canvas->AddChild("Video");
    card->transform().setSizeDelta({512, 288});
    auto* image = card->AddComponent<RawImage>();
    std::vector<uint32_t> pixels;
    ClipPainter::Paint({}, 0, 2, w, h, pixels);
    image->SetTexture(scene.textures().Create(w, h, pixels), w, h);
    ClipPainter::Paint({}, 1, 2, w, h, pixels);
    for (auto _ : state) {
        if (state.range(2))
            scene.textures().Replace(image->texture, pixels);  // the next frame arrives
        scene.Step(1.0f / 60);
        platform->Present(scene);
    }
}
BENCHMARK(BM_VideoShowFrame)
    ->ArgNames({"w", "h", "new"})
    ->Args({480, 270, 0})
    ->Args({480, 270, 1})
    ->Args({792, 446, 0})
    ->Args({792, 446, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace hh::bench
