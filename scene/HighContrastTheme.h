#pragma once
// The high-contrast look, laid over every graphic as it is drawn (Eyesight): texts in
// ink or white, surfaces lifted to white and the colours behind dark text kept light
// enough for 7:1, edges drawn in ink, and the outlines that mark a state (a selected
// tile, a filled cell, a chosen tab) drawn thick. The palette's own colours have chosen
// counterparts (docs/look.md); any other colour is moved by its luminance.
#include <utility>
#include <vector>

#include "engine/device/Eyesight.h"

namespace hh {

class HighContrastTheme : public ColorTheme {
public:
    HighContrastTheme();
    Color Text(Color built) const override;
    Color Fill(Color built) const override;
    Color Edge(Color built) const override;
    float EdgeWidth(Color built, float width) const override;

    /// Relative luminance (WCAG 2) of a colour, ignoring its alpha.
    static float Luminance(Color c);

private:
    using Table = std::vector<std::pair<Color, Color>>;
    static const Color* Find(const Table& table, Color built);
    Table texts_, fills_, edges_;
};

}  // namespace hh
