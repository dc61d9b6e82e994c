#include "game/app/NewSectionSign.h"

#include <string>

#include "engine/render/FontRasterizer.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageSetterText.h"

namespace hh {

namespace {

/// Whether a name fits on the one line of the single sign at the size the sign shows it (at the
/// player's text scale).
bool FitsOneLine(const Template& single, const std::string& name, FontRasterizer* fonts) {
    if (!single || !fonts) return true;
    std::unique_ptr<GameObject> probe =
        single();  // never attached: it only tells its line's box and size
    Text* line = probe->childCount() > 0 ? probe->GetChild(0)->GetComponent<Text>() : nullptr;
    if (!line) return true;
    return fonts->Measure(line->weight, line->scaledFontSize(), name) <=
           line->gameObject()->transform().sizeDelta().x;
}

bool HasText(const std::string& key) { return Language::Get(key).rfind("!!!", 0) != 0; }

void SetChildKey(GameObject* sign, int child, const std::string& key) {
    if (child >= sign->childCount()) return;
    if (auto* t = sign->GetChild(child)->GetComponent<LanguageSetterText>()) t->SetKey(key);
}

}  // namespace

GameObject* NewSectionSign::Create(const Template& single, const Template& twoLines,
                                   GameObject* parent, int section, FontRasterizer* fonts) {
    std::string key = "career_level_" + std::to_string(section);
    bool split = HasText(key + "_1") && HasText(key + "_2") &&
                 !FitsOneLine(single, Language::Get(key), fonts);
    const Template& make = split ? twoLines : single;
    if (!make || !parent) return nullptr;
    GameObject* sign = parent->Attach(make());
    if (split) {
        SetChildKey(sign, 0, key + "_1");
        SetChildKey(sign, 1, key + "_2");
    } else {
        SetChildKey(sign, 0, key);
    }
    return sign;
}

}  // namespace hh
