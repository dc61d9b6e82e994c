#pragma once
// The game as it launches from a data folder: the profile database, the secured
// store, the local game-services account, a recorder for links and the clipboard,
// and the whole scene on the headless backend. Launch() again is the next start of
// the game on the same folder. Taps go through the event system like a finger.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "engine/app/Application.h"
#include "engine/app/GameServices.h"
#include "engine/ui/Button.h"
#include "game/app/Maintainer.h"
#include "game/puzzle/CareerManager.h"
#include "game/puzzle/Letter.h"
#include "game/puzzle/content/CareerLoader.h"
#include "game/state/Global.h"
#include "game/state/SecuredPrefs.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/SqlitePreferences.h"
#include "scene/GameScene.h"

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
    explicit GameLaunch(std::string language = "en") : language_(std::move(language)) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("hexhunt_launch_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Maintainer::legalPagesBaseUrl = "https://pages.test/legal/";
        Maintainer::storePackageId = "org.hexhunt.game";
        Application::SetServices(&app);
        Launch();
    }
    ~GameLaunch() {
        Close();
        Application::SetServices(nullptr);
        Application::Reset();
        std::filesystem::remove_all(folder_);
    }
    /// Ends the running game (if any) and starts it again on the same folder.
    void Launch() {
        Close();
        Application::Reset();
        std::string error;
        profile = SqlitePreferences::Open((folder_ / "profile.db").string(), error);
        ASSERT_TRUE(profile) << error;
        SecuredPrefs::Configure(profile.get(), "HxH-Honeycomb15", "hexhunt-salt-07");
        services = std::make_unique<LocalGameServices>(profile->handle(), LocalGameServices::SignIn::Succeed, "Player");
        GameServices::SetActive(services.get());
        Global::Reset();
        headless = std::make_unique<Headless>();
        Language::Reset();
        Language::SetResourceRoot(std::string(HEXHUNT_SOURCE_DIR) + "/data");
        Language::SwitchLanguage(language_);
        GameScene::Build(*headless->scene, Content());
        Frames(3);
    }
    void Close() {
        headless.reset();
        GameServices::SetActive(nullptr);
        services.reset();
        SecuredPrefs::Configure(nullptr, {}, {});
        profile.reset();
    }
    void Frames(int n) { headless->Run(n); }
    /// The shipped careers, read once for all launches.
    static const DMCareerInfo& Content() {
        static const DMCareerInfo content = [] {
            std::string error;
            auto loaded = CareerLoader::LoadFile(std::string(HEXHUNT_SOURCE_DIR) + "/data/content/career.json", error);
            EXPECT_TRUE(loaded) << error;
            return loaded ? std::move(*loaded) : DMCareerInfo{};
        }();
        return content;
    }
    CareerManager* Career() const { return Find("Screens/Level")->GetComponent<CareerManager>(); }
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
            return Shown("Screens/Level") && !Shown("Clouds") && !Career()->isWaitingActive && !Career()->words.empty();
        });
    }
    /// A finger drags along the tiles' centres, as they are at each moment, and lifts on the last.
    void Drag(const std::vector<std::string>& tiles, bool lift = true) {
        auto at = [this](const std::string& name) {
            auto it = Career()->letters.find(name);
            EXPECT_TRUE(it != Career()->letters.end() && it->second) << "no tile " << name;
            return it != Career()->letters.end() && it->second ? it->second->transform().position().xy() : Vec2{};
        };
        headless->scene->PushInput({InputEvent::Type::PointerDown, 0, at(tiles[0])});
        Frames(1);
        for (size_t i = 1; i < tiles.size(); ++i)
            for (int s = 1; s <= 4; ++s) {
                Vec2 a = at(tiles[i - 1]), b = at(tiles[i]);
                headless->scene->PushInput({InputEvent::Type::PointerMove, 0, a + (b - a) * (float(s) / 4)});
                Frames(1);
            }
        if (lift) {
            headless->scene->PushInput({InputEvent::Type::PointerUp, 0, at(tiles.back())});
            Frames(1);
        }
    }
    /// Enters a remaining word of the hive in play along its own tiles.
    void Enter(const DMWord& word) { Drag(SplitNames(word.answer)); }
    GameObject* Find(const std::string& path) const { return headless->scene->Find("Game/" + path); }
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
        headless->scene->PushInput({InputEvent::Type::PointerDown, 0, at});
        Frames(1);
        headless->scene->PushInput({InputEvent::Type::PointerUp, 0, at});
        Frames(1 + settle);
    }
    std::string TextOf(const std::string& path) const {
        GameObject* g = Find(path);
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }

    RecordingAppServices app;
    std::unique_ptr<SqlitePreferences> profile;
    std::unique_ptr<LocalGameServices> services;
    std::unique_ptr<Headless> headless;

private:
    std::string language_;
    std::filesystem::path folder_;
};

}  // namespace hh::test
