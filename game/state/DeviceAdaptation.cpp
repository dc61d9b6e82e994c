/*
 * Judges the device by its memory and screen shape, and passes asset release and quality requests
 * on to the engine.
 */
#include "game/state/DeviceAdaptation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "game/state/DeviceFacts.h"

namespace hh {

void DeviceAdaptation::ReleaseUnusedAssets() {
    Log::Info("UtilScript", "Clearing RAM. Collecting Garbage, unloading unused assets");
    if (Scene* s = Scene::Current()) s->ReleaseUnusedAssets();
}

bool DeviceAdaptation::IsLowMemoryDevice() {
    Log::Info("UtilScript", "Device Memory: " + std::to_string(Device::facts().totalMemoryMB));
    return Device::facts().totalMemoryMB < 1257;
}

bool DeviceAdaptation::IsTallScreen() {
    // Without a height there is no ratio to divide out, and the screen counts as not tall.
    if (DeviceFacts::screenHeight() <= 0) return false;
    // 1080 by 2400 gives 0.45, tall; 1080 by 1920 gives 0.5625, not tall.
    return float(DeviceFacts::screenWidth()) / float(DeviceFacts::screenHeight()) < 0.47f;
}

void DeviceAdaptation::SetQualityLevel(int i) {
    Log::Info("UtilScript", "Current Quality Level: " + std::to_string(Device::qualityLevel()) +
                                ", Setting to: " + std::to_string(i));
    Device::SetQualityLevel(i);
}

}  // namespace hh
