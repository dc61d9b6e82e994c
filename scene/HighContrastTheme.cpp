#include "scene/HighContrastTheme.h"

#include <algorithm>
#include <cmath>

#include "scene/Look.h"

namespace hh {

namespace {

float Linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Encoded(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Ink reads at 7:1 on a luminance of 0.30 or more, white on one of 0.10 or less.
constexpr float inkGround = 0.30f, whiteGround = 0.10f;

/// The colour made as dark as a ground for white text needs, hue kept.
Color Darkened(Color c, float luminance) {
    float k = (whiteGround - 0.02f) / luminance;
    return {Encoded(Linear(c.r) * k), Encoded(Linear(c.g) * k), Encoded(Linear(c.b) * k), c.a};
}

}  // namespace

float HighContrastTheme::Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

HighContrastTheme::HighContrastTheme() {
    namespace hc = look::contrast;
    texts_ = {{look::textDark, hc::ink},          {look::textSecondary, hc::ink},
              {look::textMuted, hc::ink},         {look::onPrimary, hc::ink},
              {look::accentText, hc::accentText}, {look::successText, hc::successText},
              {look::tileWaitingLetter, hc::ink}, {look::info, hc::infoText},
              {look::error, hc::errorText},       {look::onDark, hc::paper}};
    fills_ = {{look::backgroundTop, hc::paper},
              {look::backgroundBottom, hc::backgroundBottom},
              {look::card, hc::paper},
              {look::cardBorder, hc::ink},
              {look::tileIdle, hc::paper},
              {look::tileIdleEdge, hc::ink},
              {look::tileWaiting, hc::tileWaiting},
              {look::passes, hc::passes},
              {look::spins, hc::spins},
              {look::signBoard, hc::backgroundBottom},
              {look::signWood, hc::ink}};
    edges_ = {{look::card, hc::ink}};
    for (size_t s = 0; s < std::size(look::sections); ++s)
        fills_.push_back({look::sections[s], hc::sections[s]});
}

const Color* HighContrastTheme::Find(const Table& table, Color built) {
    auto same = [built](const std::pair<Color, Color>& e) {
        return e.first.r == built.r && e.first.g == built.g && e.first.b == built.b;
    };
    auto it = std::find_if(table.begin(), table.end(), same);
    return it == table.end() ? nullptr : &it->second;
}

Color HighContrastTheme::Text(Color built) const {
    if (const Color* chosen = Find(texts_, built)) return chosen->WithAlpha(built.a);
    return (Luminance(built) < 0.4f ? look::contrast::ink : look::contrast::paper)
        .WithAlpha(built.a);
}

Color HighContrastTheme::Fill(Color built) const {
    if (built.r == 0 && built.g == 0 && built.b == 0 && built.a > 0.3f && built.a < 0.6f)
        return look::contrast::backdrop;  // the modal backdrop darkens more
    if (const Color* chosen = Find(fills_, built)) return chosen->WithAlpha(built.a);
    float l = Luminance(built);
    // A ground in between suits neither ink nor white at 7:1: it goes dark, for the white text it
    // carried.
    return l > whiteGround && l < inkGround ? Darkened(built, l) : built;
}

Color HighContrastTheme::Edge(Color built) const {
    if (built.a <= 0) return built;
    // A ring in the card colour (a badge on its button) parts two light faces: ink does it better.
    if (const Color* chosen = Find(edges_, built)) return chosen->WithAlpha(built.a);
    if (Luminance(built) > 0.9f) return built;  // a white ring
    return look::contrast::ink.WithAlpha(built.a);
}

float HighContrastTheme::EdgeWidth(Color built, float width) const {
    if (width <= 0) return width;
    // The amber edges mark a state (selected, filled, chosen): much thicker than the others,
    // in proportion to the shape (a word cell's ring leaves room for its letter).
    bool state = built.r == look::tileSelectedEdge.r && built.g == look::tileSelectedEdge.g &&
                 built.b == look::tileSelectedEdge.b;
    return state ? std::max(width, std::min(look::contrast::stateEdge, width * 2.5f))
                 : width * 1.5f;
}

}  // namespace hh
