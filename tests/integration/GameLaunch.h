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
        GameScene::Build(*headless->scene);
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
        Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        headless->scene->PushInput({InputEvent::Type::PointerDown, 0, centre});
        Frames(1);
        headless->scene->PushInput({InputEvent::Type::PointerUp, 0, centre});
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
