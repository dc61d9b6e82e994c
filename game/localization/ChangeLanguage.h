#pragma once
// The language popup's view, and the place where a switch reaches every localized
// text and picture of the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class ChangeLanguage : public Component {
public:
    std::vector<Ref<GameObject>> languageImagesOutline;  // one highlight per language
    std::vector<Sprite> languageThumbs;                  // one flag per language
    Ref<Image> languageHolder;
    Ref<Text> languageText;

    void Change(const std::string& lang);
    void RefreshViews();
    void LanguageChanged();
};

}  // namespace hh
