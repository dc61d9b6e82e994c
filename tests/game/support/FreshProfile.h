#pragma once
// A fresh player for a test: an empty profile in memory behind the secured store,
// the shared state reset, and a language (English unless told) loaded from the
// game's own language files.
// Undone when it goes.
#include <string>

#include "game/localization/Language.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

class FreshProfile {
public:
    explicit FreshProfile(const char* language = "en") {
        SecuredPrefs::Configure(&storage, "HxH-Honeycomb15", "hexhunt-salt-07");
        DeviceFacts::Reset();
        RunCounters::Reset();
        Language::Reset();
        Language::SetResourceRoot(std::string(HEXHUNT_SOURCE_DIR) + "/data");
        Language::SwitchLanguage(language);
    }
    ~FreshProfile() {
        Language::Reset();
        SecuredPrefs::Configure(nullptr, {}, {});
    }
    FreshProfile(const FreshProfile&) = delete;
    FreshProfile& operator=(const FreshProfile&) = delete;

    MemoryStorage storage;
};

}  // namespace hh::test
