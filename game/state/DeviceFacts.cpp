/*
 * Finds out the device's facts on first use and keeps them in the session. Each accessor goes
 * through Facts, which runs AdaptToDevice once before handing out a reference, so the first read
 * of any fact may also change the resolution, quality level and smallest text size. AdaptToDevice
 * fills the facts through those same accessors.
 */
#include "game/state/DeviceFacts.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Session.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/content/ContentLanguages.h"
#include "game/state/DeviceAdaptation.h"

namespace hh {

namespace {

/// The device: its language, the screen (the settings may stand in for a phone's),
/// and on a low-memory device a smaller screen and plainer quality.
void AdaptToDevice() {
    // Any system language other than "tr" falls to the first content language.
    DeviceFacts::defaultClientLanguage() = Device::facts().systemLanguage == "tr"
                                               ? ContentLanguages::codes[1]
                                               : ContentLanguages::codes[0];
    DeviceFacts::platform() = "android";
    DeviceFacts::screenWidth() = Screen::width();
    DeviceFacts::screenHeight() = Screen::height();
    DeviceFacts::isLowMemoryDevice() = DeviceAdaptation::IsLowMemoryDevice();
    if (DeviceFacts::isLowMemoryDevice()) {
        // The fractions are cut off: 1080 by 2400 becomes 635 by 1411.
        int width = int(float(DeviceFacts::screenWidth()) / 1.7f),
            height = int(float(DeviceFacts::screenHeight()) / 1.7f);
        // The hook may be unset; the facts take the smaller size either way.
        if (Device::facts().setResolution) Device::facts().setResolution(width, height, true);
        DeviceFacts::screenWidth() = width;
        DeviceFacts::screenHeight() = height;
        Log::Info("UtilScript", "Low Memory Device Detected. New Resolution Setting. Width: " +
                                    std::to_string(width) + ", Height: " + std::to_string(height));
        DeviceAdaptation::SetQualityLevel(1);
    } else if (Device::qualityLevel() != 2) {
        DeviceAdaptation::SetQualityLevel(2);
    }
    // The reduced resolution would draw the small texts a few pixels high: none below 11.
    Text::sizing().minimumPixelSize =
        DeviceFacts::isLowMemoryDevice() ? DeviceFacts::lowMemoryTextPixels : 1;
    // Reads the width and height facts, so it comes after they are set; both sides shrank by the
    // same factor, which leaves the ratio all but unchanged.
    DeviceFacts::isTallScreen() = DeviceAdaptation::IsTallScreen();
    Log::Info("Global",
              "Width: " + std::to_string(DeviceFacts::screenWidth()) +
                  ", Height: " + std::to_string(DeviceFacts::screenHeight()) +
                  ", isOverYPhone: " + (DeviceFacts::isTallScreen() ? "True" : "False") +
                  ", isLowMemoryDevice: " + (DeviceFacts::isLowMemoryDevice() ? "True" : "False"));
}

}  // namespace

struct DeviceFacts::Found {
    std::string defaultClientLanguage = "en";
    std::string platform;
    int screenWidth = 0, screenHeight = 0;
    bool isLowMemoryDevice = false, isTallScreen = false;
    bool initialized = false;
};

// The facts as they are, without finding them out; EnsureInitialized needs this, since going
// through Facts would call it again without end.
DeviceFacts::Found& DeviceFacts::Stored() { return Session::Part<Found>(); }

DeviceFacts::Found& DeviceFacts::Facts() {
    EnsureInitialized();
    return Stored();
}
std::string& DeviceFacts::defaultClientLanguage() { return Facts().defaultClientLanguage; }
std::string& DeviceFacts::platform() { return Facts().platform; }
int& DeviceFacts::screenWidth() { return Facts().screenWidth; }
int& DeviceFacts::screenHeight() { return Facts().screenHeight; }
bool& DeviceFacts::isLowMemoryDevice() { return Facts().isLowMemoryDevice; }
bool& DeviceFacts::isTallScreen() { return Facts().isTallScreen; }

void DeviceFacts::EnsureInitialized() {
    if (Stored().initialized) return;
    Stored().initialized = true;  // first: the steps below read the facts they fill in
    AdaptToDevice();
}

// Clears the initialized flag too, so the next access to a fact adapts to the device anew.
void DeviceFacts::FindOutAgain() { Stored() = Found{}; }

}  // namespace hh
