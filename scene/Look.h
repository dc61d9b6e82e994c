#pragma once
// The palette, type sizes and shapes of every screen, as docs/look.md describes them.
#include "engine/math/Vec.h"
#include "game/state/DeviceFacts.h"

namespace hh::look {

// Palette
inline constexpr Color backgroundTop = Color::Hex(0xFFF6E0);
inline constexpr Color backgroundBottom = Color::Hex(0xF6D58E);
inline constexpr Color card = Color::Hex(0xFFFBF2);
inline constexpr Color cardBorder = Color::Hex(0xEBD3A0);
inline constexpr Color textDark = Color::Hex(0x4A2F1B);
inline constexpr Color textSecondary = Color::Hex(0x8A6A4A);
inline constexpr Color accentText = Color::Hex(0x9A5B00);  // accent words on light grounds (5.2:1)
inline constexpr Color primary = Color::Hex(0xF2A516);
inline constexpr Color primaryPressed = Color::Hex(0xD98A00);
// Labels and numbers on amber and on the counter colours are dark (7:1 on amber); white
// stays for drawn icons on coloured discs and for text on the dark backdrop and notifications.
inline constexpr Color onPrimary = Color::Hex(0x3A2412);
inline constexpr Color onDark = Color::Hex(0xFFFFFF);
// Text on cards and the background beside the accent text ("You are here", links): a muted
// state ("Locked") and the success text, each at least 4.5:1 on a card.
inline constexpr Color textMuted = Color::Hex(0x6E6152);
inline constexpr Color successText = Color::Hex(0x2E7D32);
inline constexpr Color tileIdle = Color::Hex(0xFFF9EC);
inline constexpr Color tileIdleEdge = Color::Hex(0xE8C98A);
inline constexpr Color tileSelected = Color::Hex(0xF5A623);
inline constexpr Color tileSelectedEdge = Color::Hex(0xD98A00);
inline constexpr Color cellFilled = Color::Hex(0xF5A623);  // a word cell found or hinted
inline constexpr Color onFill = Color::Hex(0x3A2412);      // a letter on amber fills
inline constexpr Color tileWaiting = Color::Hex(0xDCD5C8);
inline constexpr Color tileWaitingLetter = Color::Hex(0x9C8F7A);
inline constexpr Color success = Color::Hex(0x5BB85D);
inline constexpr Color error = Color::Hex(0xE05A47);
inline constexpr Color info = Color::Hex(0x3D8BD9);
inline constexpr Color warning = Color::Hex(0xF0B429);
inline constexpr Color diamonds = Color::Hex(0x39B6E6);
inline constexpr Color hints = Color::Hex(0xF2A516);
inline constexpr Color passes = Color::Hex(0x8E6BD8);
inline constexpr Color spins = Color::Hex(0xE86A92);
/// The tint that turns `from` into `to` (a button's pressed shade from the palette).
constexpr Color TintFrom(Color from, Color to) {
    auto ratio = [](float a, float b) { return a > 0 ? b / a : 1.0f; };
    return {ratio(from.r, to.r), ratio(from.g, to.g), ratio(from.b, to.b), 1};
}
inline constexpr Color pressedOnPrimary =
    TintFrom(primary, primaryPressed);                              // amber to its pressed amber
inline constexpr Color pressedOnCard = TintFrom(card, cardBorder);  // a card face to its edge
inline constexpr Color backdrop{0, 0, 0, 0.45f};
// The new-section sign: a light honey board framed and hung in darker wood.
inline constexpr Color signBoard = Color::Hex(0xFBE3A8);
inline constexpr Color signWood = Color::Hex(0xB8741A);
inline constexpr Color signGroove = Color::Hex(0xD9A441);
// The eight sections of the career, from honey to dusk: the map's bands and the map button.
inline constexpr Color sections[8] = {
    Color::Hex(0xF7C75B), Color::Hex(0xF2A516), Color::Hex(0xE8912A), Color::Hex(0xD9762F),
    Color::Hex(0xC95F3A), Color::Hex(0xB04F6B), Color::Hex(0x8E6BD8), Color::Hex(0x5E5AC8)};

// The high-contrast look (scene/HighContrastTheme): ink on white, every text at 7:1 or more.
namespace contrast {
inline constexpr Color ink = Color::Hex(0x000000);
inline constexpr Color paper = Color::Hex(0xFFFFFF);
inline constexpr Color backgroundBottom = Color::Hex(0xFFF1CC);
inline constexpr Color accentText = Color::Hex(0x6B3F00);   // 9.8:1 on white
inline constexpr Color successText = Color::Hex(0x145218);  // 9.3:1 on white
inline constexpr Color errorText = Color::Hex(0x8E1B14);    // 9.2:1 on white
inline constexpr Color infoText = Color::Hex(0x0B4A8F);     // 8.6:1 on white
inline constexpr Color tileWaiting = Color::Hex(0xD6D6D6);
inline constexpr Color passes = Color::Hex(0xB9A4F0);  // light enough for ink (9.6:1)
inline constexpr Color spins = Color::Hex(0xF29BB8);
// The sections from the fourth on, lifted so ink reads on them (the map's numbers turn ink).
inline constexpr Color sections[8] = {
    look::sections[0],    look::sections[1],    look::sections[2],    Color::Hex(0xEE9A5A),
    Color::Hex(0xF0A486), Color::Hex(0xEC9FBB), Color::Hex(0xB9A4F0), Color::Hex(0xABA8F2)};
inline constexpr Color backdrop{0, 0, 0, 0.7f};
inline constexpr float stateEdge =
    10;  // the thickest outline of a state (a selected tile); 2.5 times the built one below it
}  // namespace contrast

// Type sizes (reference pixels)
inline constexpr int titleSize = 64, headingSize = 44, questionSize = 40, buttonSize = 34,
                     bodySize = 30, counterSize = 28, smallSize = 24, tileLetterSize = 56,
                     cellLetterSize = 40;

// Shapes and spacing
inline constexpr float margin = 32, gap = 16, gapLarge = 24;
inline constexpr float notchInset =
    DeviceFacts::notchInset;  // kept clear at the top of a tall phone
inline constexpr float cardRadius = 32, buttonRadius = 20, cellRadius = 12, tileRounding = 0.12f;
inline constexpr float buttonHeight = 96, buttonWidth = 360, iconButton = 88;
// How much a held button shrinks (to 0.92); a row as wide as a card shrinks half as much.
inline constexpr float pressShrink = 0.08f, pressShrinkWide = 0.04f;

}  // namespace hh::look
