#pragma once
// A fresh player for a test: an empty profile in memory behind the secured store,
// a session of its own (or the scene test's), and a language (English unless told) loaded from the
// game's own language files.
// Undone when it goes.
#include <string>

#include "game/localization/Language.h"
#include "game/state/SecuredPrefs.h"
#include "tests/engine/support/TestSession.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

class FreshProfile {
public:
    explicit FreshProfile(const char* language = "en") {
        SecuredPrefs::Configure(&storage, "HxH-Honeycomb15", "hexhunt-salt-07");
        Language::SetResourceRoot(std::string(HEXHUNT_SOURCE_DIR) + "/data");
        Language::SwitchLanguage(language);
    }
    ~FreshProfile() { SecuredPrefs::Configure(nullptr, {}, {}); }
    FreshProfile(const FreshProfile&) = delete;
    FreshProfile& operator=(const FreshProfile&) = delete;

    TestSession session;  // first: the profile and the language below are in it
    MemoryStorage storage;
};

}  // namespace hh::test
