#pragma once
// The app controller. So far it publishes its single instance, answers a language
// switch (the language view refreshes every localized object, then the version
// line is rebuilt) and runs the app-level actions of the menu buttons: the legal
// pages, the store page, rating, sharing and quitting.
#include <string>

#include "engine/core/Component.h"
#include "game/app/ChangeLanguage.h"
#include "game/app/LanguageSetterText.h"

namespace hh {

class Maintainer : public Component {
public:
    static inline Maintainer* Instance = nullptr;
    Ref<ChangeLanguage> languageChanger;
    Ref<LanguageSetterText> appVersionText;
    std::string appVersion = "1.0";
    // Settings of the build.
    static inline std::string leaderboardId, legalPagesBaseUrl, storePackageId;

    Maintainer();
    ~Maintainer() override;
    void Start() override;
    void LanguageChanged();
    /// The system's low-memory warning: free what can be freed and lower the quality a step.
    static void OnLowMemory();

    void OpenURLPrivacyPolicy();
    void OpenURLTermsOfUse();
    void OpenURL(const std::string& url);
    void OpenStore();
    void RateUs();
    void ShareApp();
    void QuitGame();
};

}  // namespace hh
