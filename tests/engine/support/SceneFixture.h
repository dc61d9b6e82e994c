#pragma once
// Shared fixture of the runtime tests: a scene with a fixed frame time, a
// monospace fake font, a recording audio device that outlives the scene, a root
// canvas at 720 x 1280, and a probe component that records its lifecycle calls
// into one journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Eyesight.h"
#include "engine/device/ReducedMotion.h"
#include "engine/frame/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/support/RecordingAudio.h"
#include "tests/engine/support/TestSession.h"

namespace hh::test {

/// Every code point advances half the pixel size; lines are 1.2 x the size.
class FakeFonts : public FontRasterizer {
public:
    static int CodePoints(std::string_view s) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }
    float Measure(FontWeight, int px, std::string_view s) override {
        return CodePoints(s) * px * 0.5f;
    }
    float LineHeight(FontWeight, int px) override { return px * 1.2f; }
    bool Rasterize(FontWeight, int px, std::string_view s, int& w, int& h,
                   std::vector<uint32_t>& rgba) override {
        w = std::max(1, int(Measure(FontWeight::Bold, px, s)));
        h = int(px * 1.2f);
        rgba.assign(size_t(w * h), 0xFFFFFFFFu);
        return true;
    }
};

using Journal = std::vector<std::string>;

/// Records lifecycle calls as "name.Call".
class Probe : public Component {
public:
    explicit Probe(Journal* j) : journal(j) {}
    Journal* journal;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Log(const std::string& what) { journal->push_back(name() + "." + what); }
};

/// Counts error lines logged while it lives.
class ErrorWatch {
public:
    ErrorWatch() {
        id_ = Log::AddListener([this](Log::Level l, std::string_view, std::string_view m) {
            if (l == Log::Level::Error) messages.emplace_back(m);
        });
    }
    ~ErrorWatch() { Log::RemoveListener(id_); }
    std::vector<std::string> messages;

private:
    int id_;
};

class SceneTest : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 60.0f;
    SceneTest() {
        Random::InitState(1);
        scene.SetFonts(&fonts);
        scene.SetScreenSize({720, 1280});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    /// A root canvas; UI objects go under it.
    GameObject* MakeCanvas(std::string name = "Canvas") {
        auto root = GameObject::Create(std::move(name));
        root->AddComponent<Canvas>();
        return scene.Add(std::move(root));
    }
    /// A child rectangle of the given size at a position (reference pixels, centre anchors).
    static GameObject* MakeRect(GameObject* parent, std::string name, Vec2 size, Vec2 pos = {}) {
        GameObject* g = parent->AddChild(std::move(name));
        g->transform().setSizeDelta(size);
        g->transform().setAnchoredPosition(pos);
        return g;
    }

    TestSession session;  // first: everything below, and the test, run in it
    Journal j;            // outlives the scene, whose teardown still journals
    FakeFonts fonts;
    RecordingAudio audio;  // not attached unless a test calls scene.SetAudio(&audio)
    World scene;
};

}  // namespace hh::test
