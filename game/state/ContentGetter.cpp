/*
 * Finds a language's career and fills an empty one through the loader.
 */
#include "game/state/ContentGetter.h"

#include "game/content/ContentLanguages.h"

namespace hh {

const CareerContent* ContentGetter::CareerFor(const std::string& language) const {
    if (language == ContentLanguages::codes[0]) return &gameData.careerEN;
    if (language == ContentLanguages::codes[1]) return &gameData.careerTR;
    return nullptr;
}

const CareerContent* ContentGetter::EnsureCareer(const std::string& language) {
    const CareerContent* career = CareerFor(language);
    // The insert stands last, so a language counts as tried only when a loader is about to run.
    if (!career || !career->levels.empty() || !loadCareer ||
        !triedLanguages_.insert(language).second)
        return career;
    CareerContent& slot =
        language == ContentLanguages::codes[0] ? gameData.careerEN : gameData.careerTR;
    // Drops whatever a failed loader left half filled; career points at this same slot.
    if (!loadCareer(language, slot)) slot = CareerContent{};
    return career;
}

}  // namespace hh
