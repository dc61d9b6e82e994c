/*
 * Ties app-level events and menu actions to the platform. The constructor publishes the instance
 * and registers for language switches, while Start registers the low-memory handler and warns on
 * weak devices. The menu actions mostly pass on to Application, and those that can fail tell the
 * player through Nohut.
 */
#include "game/app/Maintainer.h"

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "game/app/AnalyticsManager.h"
#include "game/app/Language.h"
#include "game/app/UtilScript.h"
#include "game/feedback/Nohut.h"
#include "game/state/Global.h"

namespace hh {

namespace {
std::string StoreUrl() { return "market://details?id=" + Maintainer::storePackageId; }

// Takes a language key for the title but finished text for the message, so callers translate the
// message themselves. Without a Nohut instance the notice is dropped.
void Notify(Nohut::NotificationType type, const std::string& titleKey, const std::string& message) {
    if (Nohut* n = Nohut::Instance)
        n->Notification(type, Language::Get(titleKey), message,
                        type == Nohut::NotificationType::Error ? Nohut::NotificationImageType::Error
                                                               : Nohut::NotificationImageType::User);
}

/// A desktop has no store app: when the store link cannot be opened the player gets it to read.
void OpenStoreUrl() {
    std::string url = StoreUrl();
    // Captures the url by value because OpenURL receives the function as a callback and may call
    // it after this function has returned. The same function answers a false result directly.
    auto showUrl = [url] { Notify(Nohut::NotificationType::Info, "store_link", url); };
    if (!Application::OpenURL(url, showUrl)) showUrl();
}
}  // namespace

Maintainer::Maintainer() {
    Instance = this;
    // The listener looks Instance up on each call instead of capturing this, so it follows
    // whichever Maintainer is current.
    Language::SetListener([] {
        if (Maintainer::Instance) Maintainer::Instance->LanguageChanged();
    });
}

Maintainer::~Maintainer() {
    // When a rebuilt menu creates its Maintainer before the old one is destroyed, Instance already
    // points to the new one, and the old one must not remove the registration.
    if (Instance == this) {
        Instance = nullptr;
        Language::SetListener(nullptr);
    }
}

void Maintainer::Start() {
    static bool registered = false;  // one handler for the whole run, however often the menu is rebuilt
    if (!registered) Application::lowMemory.AddListener(&Maintainer::OnLowMemory);
    registered = true;
    if (Global::isLowMemoryDevice)
        Notify(Nohut::NotificationType::Warning, "warning", Language::Get("low_memory_device"));
}

void Maintainer::OnLowMemory() {
    UtilScript::Log("Maintainer", "Low Memory Detected");
    UtilScript::ClearRAM();
    int level = Device::qualityLevel();
    if (Global::isLowMemoryDevice) {
        if (level != 0) UtilScript::SetQualityLevel(0);
    } else if (level != 1) {
        UtilScript::SetQualityLevel(1);
    }
}

// The version line comes after the general refresh because it needs its placeholder filled in.
void Maintainer::LanguageChanged() {
    if (ChangeLanguage* c = languageChanger.get()) c->LanguageChanged();
    if (LanguageSetterText* v = appVersionText.get()) {
        std::string line = Language::Get("u_version");
        // Replaces every "[code]", 6 characters long: "Version [code]" becomes "Version 1.0". Each
        // search starts from the front again, so appVersion must not itself contain "[code]".
        for (size_t at; (at = line.find("[code]")) != std::string::npos;) line.replace(at, 6, appVersion);
        v->SetText(line, false);
    }
}


// The language code is appended directly, so the base has to end with a slash.
void Maintainer::OpenURLPrivacyPolicy() { OpenURL(legalPagesBaseUrl + Global::tempClientLanguage + "/privacy-policy"); }

void Maintainer::OpenURLTermsOfUse() { OpenURL(legalPagesBaseUrl + Global::tempClientLanguage + "/terms-of-services"); }

void Maintainer::OpenURL(const std::string& url) { Application::OpenURL(url); }

void Maintainer::OpenStore() { OpenStoreUrl(); }

void Maintainer::RateUs() {
    // Recorded before the store is opened, so the tap counts even when the link cannot be opened.
    Global::setRate_us_clicked(1);
    if (AnalyticsManager* a = AnalyticsManager::Instance) a->LogEvent("rate_us");
    OpenStoreUrl();
}

// The desktop's share sheet is the clipboard: the text goes there and the player is told.
void Maintainer::ShareApp() {
    if (Application::SetClipboard(Language::Get("share")))
        Notify(Nohut::NotificationType::Info, "info", Language::Get("share_copied"));
    else
        Notify(Nohut::NotificationType::Error, "error", Language::Get("share_failed"));
}

void Maintainer::QuitGame() { Application::Quit(); }

}  // namespace hh
