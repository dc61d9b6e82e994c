#include "game/app/Maintainer.h"

#include "game/app/Language.h"

namespace hh {

Maintainer::Maintainer() {
    Instance = this;
    Language::SetListener([] {
        if (Maintainer::Instance) Maintainer::Instance->LanguageChanged();
    });
}

Maintainer::~Maintainer() {
    if (Instance == this) {
        Instance = nullptr;
        Language::SetListener(nullptr);
    }
}

void Maintainer::LanguageChanged() {
    if (ChangeLanguage* c = languageChanger.get()) c->LanguageChanged();
    if (LanguageSetterText* v = appVersionText.get()) {
        std::string line = Language::Get("u_version");
        for (size_t at; (at = line.find("[code]")) != std::string::npos;) line.replace(at, 6, appVersion);
        v->SetText(line, false);
    }
}

}  // namespace hh
