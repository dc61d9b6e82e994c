#pragma once
// Holds the career content of the game screen and the hint and pass prices (shown by
// PriceLabels, beside it). The game starts with the career of its language only; another is read
// the first time it is asked for (a language switch), through the loader the game sets.
#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/content/ContentRecords.h"

namespace hh {

class ContentGetter : public Component {
public:
    int passPrice = 0;
    int hintPrice = 0;
    Sprite logoEN, logoTR;
    ContentBook gameData;
    static constexpr InstanceHandle<ContentGetter> Instance{};

    /// Reads the career of a language into `into`; false when it cannot.
    std::function<bool(const std::string& language, CareerContent& into)> loadCareer;

    /// The career of a content language: "en", "tr", or null for any other.
    const CareerContent* CareerFor(const std::string& language) const;
    /// The same, read first if it is not there yet (once: a career that cannot be read stays
    /// empty).
    const CareerContent* EnsureCareer(const std::string& language);

    ContentGetter() { Instance.Register(this); }
    ~ContentGetter() override { Instance.Forget(this); }

private:
    std::set<std::string> triedLanguages_;
};

}  // namespace hh
