#pragma once
// Holds the career content of the game screen and the hint and pass prices.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/puzzle/content/DMModel.h"

namespace hh {

class ContentGetter : public Component {
public:
    int passPrice = 0;
    int hintPrice = 0;
    Sprite logoEN, logoTR;
    DMCareerInfo gameData;
    Ref<Text> passText, hintText;
    static inline ContentGetter* Instance = nullptr;

    /// The career of a content language: "en", "tr", or null for any other.
    const DMCareer* CareerFor(const std::string& language) const;

    ContentGetter() { Instance = this; }
    ~ContentGetter() override {
        if (Instance == this) Instance = nullptr;
    }
    void OnEnable() override;

private:
    bool shownPrices_ = false;
};

}  // namespace hh
