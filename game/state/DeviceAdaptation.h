#pragma once
// What the game asks of the device it runs on: how much memory it has, whether its screen
// is a tall phone's, and the quality steps and asset releases a low memory calls for.
namespace hh {

class DeviceAdaptation {
public:
    /// Releases cached textures and sounds that nothing uses any more.
    static void ReleaseUnusedAssets();
    /// Fewer than 1257 MB of system memory.
    static bool IsLowMemoryDevice();
    /// A portrait screen taller than about 2.13 times its width.
    static bool IsTallScreen();
    static void SetQualityLevel(int i);
};

}  // namespace hh
