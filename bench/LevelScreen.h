#pragma once
// The level screen as a player sees it: the whole game launched on the shipped
// career at a three-hive level (604, "Weather") with a returning player's profile
// in memory, and the built-in player spinning the reward wheel it is offered, then
// entering its words. Frame 600 is about the moment
// `hexhunt --headless --size 1080x1920 --start-level 604 --autoplay 1 --frames 620`
// shows: the first word's letters in flight to their cells, the next word being
// dragged, the two waiting hives beside the one in play.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/MemoryPreferenceStorage.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/frame/World.h"
#include "engine/input/Input.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/CareerLoader.h"
#include "game/localization/Language.h"
#include "game/puzzle/CareerLevelScreen.h"
#include "game/puzzle/Letter.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"
#include "platform/device/AssetsFolder.h"
#include "platform/sdl/SdlPlatform.h"
#include "scene/GameScene.h"

namespace hh::bench {

class LevelScreen {
public:
    static constexpr int threeHiveLevel = 604;
    static constexpr long lettersInFlightFrame = 600;

    /// The shipped careers, read once for every launch.
    static const ContentBook& Content() {
        static const ContentBook content = [] {
            std::string error;
            auto loaded = CareerLoader::LoadFile(AssetsFolder::File("content/career.json"), error);
            return loaded ? std::move(*loaded) : ContentBook{};
        }();
        return content;
    }

    explicit LevelScreen(SdlPlatform& platform) {
        // The player's data folder, where the game writes its analytics as a launch has it.
        std::filesystem::create_directories(dataDir_);
        AnalyticsManager::configured().configuredFolder = dataDir_.string();
        Time::Reset();
        Input::Reset();
        Application::Reset();
        Random::InitState(1);
        SecuredPrefs::Configure(&profile_, "bench-pass-phrase", "bench-salt-0001");
        DeviceFacts::FindOutAgain();
        scene_ = std::make_unique<World>();
        scene_->SetFonts(platform.Fonts());
        scene_->SetAudio(platform.Audio());
        scene_->SetScreenSize(platform.ScreenSize());
        DeviceFacts::EnsureInitialized();
        Language::SetResourceRoot(AssetsFolder::Path());
        Language::SwitchLanguage("en");
        Profile::setCareer_level_real_en(threeHiveLevel - 1);
        GameScene::Build(*scene_, Content());
        player_ = GameScene::AttachAutoPlayer(*scene_, 1);
        career_ = scene_->Find("Game/Screens/Level")->GetComponent<CareerLevelScreen>();
    }
    ~LevelScreen() {
        scene_.reset();
        SecuredPrefs::Configure(nullptr, {}, {});
        Application::Reset();
        AnalyticsManager::configured().configuredFolder.clear();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    Scene& scene() { return *scene_; }
    long frame() const { return frame_; }
    /// The built-in player has solved the level (or given up).
    bool done() const { return player_ == nullptr || player_->tally.finished; }

    void Step() {
        scene_->Step(1.0f / 60);
        ++frame_;
    }
    void StepTo(long frame) {
        while (frame_ < frame) Step();
    }
    /// Some tile of the hive in play is on its way to its cell.
    bool LettersInFlight() const {
        for (auto& [name, letter] : career_->board->live().letters)
            if (letter && letter->isFlying()) return true;
        return false;
    }

private:
    std::filesystem::path dataDir_ = std::filesystem::temp_directory_path() /
                                     ("hexhunt-level-bench-" + std::to_string(::getpid()));
    MemoryPreferenceStorage profile_;
    std::unique_ptr<World> scene_;
    AutoPlayer* player_ = nullptr;
    CareerLevelScreen* career_ = nullptr;
    long frame_ = 0;
};

}  // namespace hh::bench
