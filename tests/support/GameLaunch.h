#pragma once
// The game as it launches from a data folder, through the launch the game itself
// runs (headless, with a recorder for links and the clipboard). Launch() again is
// the next start of the game on the same folder. Taps go through the event system
// like a finger.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Launch.h"
#include "engine/app/Application.h"
#include "engine/frame/Runner.h"
#include "engine/frame/World.h"
#include "engine/ui/Button.h"
#include "game/app/AppController.h"
#include "game/content/CareerLoader.h"
#include "game/localization/Language.h"
#include "game/puzzle/CareerLevelScreen.h"
#include "game/puzzle/Letter.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"
#include "platform/sdl/SdlPlatform.h"

namespace hh::test {

/// Records what the game asked of the system; both always work.
class RecordingAppServices : public AppServices {
public:
    std::vector<std::string> opened;
    std::string clipboard;
    bool OpenURL(const std::string& url, std::function<void()>) override {
        opened.push_back(url);
        return true;
    }
    bool SetClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
};

class GameLaunch {
public:
    /// `window` is the window's size in pixels (0 x 0: the game's default).
    explicit GameLaunch(std::string language = "en", Vec2 window = {})
        : language_(std::move(language)), window_(window) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("hexhunt_launch_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Launch();
    }
    ~GameLaunch() {
        Close();
        std::filesystem::remove_all(folder_);
    }
    /// Ends the running game (if any) and starts it again on the same folder, as the game starts;
    /// then `settle` frames pass.
    void Launch(int settle = 3) {
        Close();
        LaunchOptions options;
        options.headless = true;
        options.dataDir = folder_.string();
        options.lang = language_;
        options.width = int(window_.x);
        options.height = int(window_.y);
        options.appServices = &app;
        options.startLevel = startLevel;
        options.notify = notify;
        options.settings = settings;
        game = std::make_unique<hh::Launch>(std::move(options));
        std::string error;
        ASSERT_TRUE(game->Start(error)) << error;
        RunCounters::Current().passRevealSeconds = passRevealSeconds;
        Frames(settle);
    }
    void Close() { game.reset(); }
    int startLevel = 0;  // the next Launch() puts the career there first (--start-level)
    // How long a pass shows the missed words: at once, unless a test looks at them.
    float passRevealSeconds = 0;
    std::string notify;    // the next Launch() shows a notification of this kind (--notify)
    std::string settings;  // the next Launch() reads this settings file (--settings; empty: the
                           // shipped one)
    void Frames(int n) {
        RunOptions o;
        o.frames = n;
        o.fixedDelta = 1.0f / 60.0f;
        o.present = false;
        o.presentFirstFrame = false;  // screenshots draw for themselves
        Runner::Run(game->platform(), game->scene(), o);
    }
    World& scene() const { return game->scene(); }
    /// The player's data folder of this launch.
    const std::filesystem::path& folder() const { return folder_; }
    /// The shipped careers, read once for the tests' own expectations.
    static const ContentBook& Content() {
        static const ContentBook content = [] {
            std::string error;
            auto loaded = CareerLoader::LoadFile(
                std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
            EXPECT_TRUE(loaded) << error;
            return loaded ? std::move(*loaded) : ContentBook{};
        }();
        return content;
    }
    CareerLevelScreen* Career() const {
        return Find("Screens/Level")->GetComponent<CareerLevelScreen>();
    }
    /// Frames pass until `done` holds (true) or `limit` frames have passed (false).
    bool WaitUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    /// From the menu to a level that takes input.
    bool OpenLevel() {
        Tap("Screens/MainMenu/Play", 0);
        return WaitUntil([this] {
            return Shown("Screens/Level") && !Shown("Clouds") &&
                   !Career()->board->live().isWaitingActive &&
                   !Career()->board->live().words.empty();
        });
    }
    /// A finger drags along the tiles' centres, as they are at each moment, and lifts on the
    /// last; the tiles are those of `board` (the career's when null).
    void Drag(const std::vector<std::string>& tiles, bool lift = true,
              const Board* board = nullptr) {
        const Board* tiled = board ? board : Career()->board.get();
        auto at = [tiled](const std::string& name) {
            auto it = tiled->live().letters.find(name);
            EXPECT_TRUE(it != tiled->live().letters.end() && it->second) << "no tile " << name;
            return it != tiled->live().letters.end() && it->second
                       ? it->second->transform().position().xy()
                       : Vec2{};
        };
        game->scene().PushInput({InputEvent::Type::PointerDown, 0, at(tiles[0])});
        Frames(1);
        for (size_t i = 1; i < tiles.size(); ++i)
            for (int s = 1; s <= 4; ++s) {
                Vec2 a = at(tiles[i - 1]), b = at(tiles[i]);
                game->scene().PushInput(
                    {InputEvent::Type::PointerMove, 0, a + (b - a) * (float(s) / 4)});
                Frames(1);
            }
        if (lift) {
            game->scene().PushInput({InputEvent::Type::PointerUp, 0, at(tiles.back())});
            Frames(1);
        }
    }
    /// Enters a remaining word of the hive in play along its own tiles.
    void Enter(const WordContent& word) { Drag(SplitNames(word.answer)); }
    GameObject* Find(const std::string& path) const { return game->scene().Find("Game/" + path); }
    bool Shown(const std::string& path) const {
        GameObject* g = Find(path);
        return g && g->activeInHierarchy();
    }
    /// A finger taps the middle of the object and lifts; then `settle` frames pass.
    void Tap(const std::string& path, int settle = 30) {
        GameObject* g = Find(path);
        ASSERT_TRUE(g) << path;
        Vec2 corners[4];
        g->transform().GetWorldCorners(corners);
        TapAt((corners[0] + corners[2]) * 0.5f, settle);
    }
    /// A tap at a world position (pixels from the screen's centre, y up).
    void TapAt(Vec2 at, int settle = 2) {
        game->scene().PushInput({InputEvent::Type::PointerDown, 0, at});
        Frames(1);
        game->scene().PushInput({InputEvent::Type::PointerUp, 0, at});
        Frames(1 + settle);
    }
    /// A key goes down and up, a frame each; then two frames pass.
    void Press(Key key) {
        for (auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
            InputEvent e;
            e.type = type;
            e.key = key;
            game->scene().PushInput(e);
            Frames(1);
        }
        Frames(2);
    }
    /// The keyboard types `text` (as a layout delivers it); then three frames pass.
    void Type(const std::string& text) {
        InputEvent typed;
        typed.type = InputEvent::Type::Text;
        typed.SetText(text);
        game->scene().PushInput(typed);
        Frames(3);
    }
    /// With HEXHUNT_SHOTS set, the frame drawn now goes to that folder as NAME.png, to be looked
    /// at.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("HEXHUNT_SHOTS");
        if (!dir) return;
        EXPECT_TRUE(
            game->platform().SaveScreenshot(game->scene(), std::string(dir) + "/" + name + ".png"))
            << name;
    }
    std::string TextOf(const std::string& path) const {
        GameObject* g = Find(path);
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }

    RecordingAppServices app;
    std::unique_ptr<hh::Launch> game;

private:
    std::string language_;
    Vec2 window_;
    std::filesystem::path folder_;
};

}  // namespace hh::test
