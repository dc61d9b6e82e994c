#pragma once
// The SDL backend: a resizable portrait window (or an offscreen one when headless),
// the software or accelerated renderer, SDL_ttf text and SDL_mixer sound. Mouse
// input acts as one finger; touch events are fingers too; Escape is the back key.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Platform.h"

namespace hh {

struct SdlConfig {
    bool headless = false;  // offscreen video, software renderer, no sound
    int width = 540, height = 960;
    std::string title = "hexhunt";
    std::string boldFont, heavyFont;  // empty: found by FontLocator
};

class SdlPlatform : public Platform {
public:
    /// Opens the window; returns null and sets error when SDL cannot start.
    static std::unique_ptr<SdlPlatform> Create(const SdlConfig& config, std::string& error);
    ~SdlPlatform() override;

    bool PumpEvents(Scene& scene) override;
    void Present(Scene& scene) override;
    bool SaveScreenshot(Scene& scene, const std::string& path) override;
    /// What the scene is drawn at: the window's pixels, or fewer at a lowered resolution.
    Vec2 ScreenSize() const override;
    /// The window's pixels (screenshots have this size).
    Vec2 WindowSize() const;
    double Now() const override;
    void Sleep(double seconds) override;
    FontRasterizer* Fonts() override;
    AudioDevice* Audio() override;
    bool SetClipboard(const std::string& text) override;
    /// The window's place and size on the desktop and whether it fills the screen (a
    /// headless run has none). F11 switches full screen on and off.
    bool GetWindowPlace(int& x, int& y, int& width, int& height, bool& fullscreen) const;
    void SetWindowPlace(int x, int y, int width, int height, bool fullscreen);
    /// The usable bounds of each display on the desktop (x, y, width, height; without its
    /// panels and bars); none when headless.
    struct DisplayArea {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::vector<DisplayArea> UsableDisplays() const;
    void ToggleFullscreen();

private:
    SdlPlatform();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
