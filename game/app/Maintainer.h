#pragma once
// The app controller. So far it publishes its single instance and answers a
// language switch: the language view refreshes every localized object, then the
// version line is rebuilt.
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

    Maintainer();
    ~Maintainer() override;
    void LanguageChanged();
};

}  // namespace hh
