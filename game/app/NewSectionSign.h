#pragma once
// The sign of the new-section announcement: the section's name on the one-line sign,
// or split over the two-line sign when one line cannot hold it and the language file
// has its two halves (keys career_level_<n>_1 and _2).
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace hh {

class FontRasterizer;

class NewSectionSign {
public:
    /// A sign for section `section` made under `parent` (null when a template or the parent is
    /// missing).
    static GameObject* Create(const Template& single, const Template& twoLines, GameObject* parent,
                              int section, FontRasterizer* fonts);
};

}  // namespace hh
