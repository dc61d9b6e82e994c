#pragma once
// Builders of the common pieces of every screen, in the look of the game: cards,
// labels, primary / secondary / icon buttons, hexagon tiles. Positions are
// anchored positions in reference pixels relative to the given anchor.
#include <initializer_list>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Look.h"

namespace hh {
class ButtonPopAnim;
class LanguageSetterText;
class ScrollRect;
}  // namespace hh

namespace hh::widgets {

/// A plain rectangle object.
GameObject* Node(GameObject* parent, std::string name, Vec2 size, Vec2 position = {},
                 Vec2 anchor = {0.5f, 0.5f});
/// On a canvas taller than the reference, the named children of `screen` (groups from
/// top to bottom) move down by equal shares of the extra height (TallScreenSpread).
void SpreadOverTallScreen(GameObject* screen,
                          std::initializer_list<std::initializer_list<const char*>> groups);
/// A full-screen gradient background.
GameObject* Background(GameObject* parent);
/// On a tall phone screen the children of `parent` that hang from its top edge move
/// down by the notch inset (each with its own tall-screen position).
void ClearTheNotch(GameObject* parent);
/// A card: rounded panel with a border and a soft shadow.
Image* Card(GameObject* parent, std::string name, Vec2 size, Vec2 position,
            Vec2 anchor = {0.5f, 0.5f});
/// A text filling a box.
Text* Label(GameObject* parent, std::string name, std::string text, int size, Color color, Vec2 box,
            Vec2 position = {}, TextAnchor align = TextAnchor::MiddleCenter,
            FontWeight weight = FontWeight::Bold);
/// The feel of a button under the finger: it shrinks by `shrink` while held (0: its own
/// animation sizes it) and a tap plays the click or back sound. Every builder below gives it.
ButtonPopAnim* Pop(Button* button, float shrink = look::pressShrink);
/// Buttons take the localization key of their label.
Button* PrimaryButton(GameObject* parent, std::string name, std::string labelKey, Vec2 position,
                      float width = 360, Vec2 anchor = {0.5f, 0.5f});
Button* SecondaryButton(GameObject* parent, std::string name, std::string labelKey, Vec2 position,
                        float width = 360, Vec2 anchor = {0.5f, 0.5f});
/// A round button of 88 with a drawn icon.
Button* IconButton(GameObject* parent, std::string name, Icon icon, Vec2 position, Color iconColor,
                   Vec2 anchor = {0.5f, 0.5f});
/// Makes a text show the localized text of a key (and follow language switches).
Text* Localize(Text* text, const std::string& key);
/// A label that shows the localized text of a key.
Text* KeyLabel(GameObject* parent, std::string name, const std::string& key, int size, Color color,
               Vec2 box, Vec2 position = {}, TextAnchor align = TextAnchor::MiddleCenter,
               FontWeight weight = FontWeight::Bold);
/// A label that shows a number grouped as the language in effect groups thousands.
Text* NumberLabel(GameObject* parent, std::string name, int64_t value, int size, Color color,
                  Vec2 box, Vec2 position = {}, TextAnchor align = TextAnchor::MiddleCenter,
                  FontWeight weight = FontWeight::Heavy);
/// A hexagon letter tile (idle, selected or waiting look).
GameObject* Tile(GameObject* parent, std::string name, std::string letter, float size,
                 Vec2 position, int state = 0);

/// The width of a popup's title box: 600 less the close buttons' room (52 + 44 from each side) and
/// a gap of 24.
inline constexpr float popupTitleWidth = 600 - 2 * (52 + 44 + 24);
/// A popup's motion: grows from 0.85 and fades in (0.2 s), or shrinks and fades out (0.15 s).
ClipRef PopupClip(bool opening);
/// A modal popup: a backdrop that keeps touches off the screen below, a centred card of
/// 600 x `height` named "Card" with its title at the top and a close button ("Close") at the
/// top right, which the back key presses while the popup is shown. It plays its opening
/// each time it is shown and starts hidden.
struct Popup {
    GameObject* root = nullptr;
    GameObject* card = nullptr;
    Button* close = nullptr;
    LanguageSetterText* title = nullptr;
};
Popup MakePopup(GameObject* parent, std::string name, const std::string& titleKey, float height,
                bool closable = true);
/// A counter chip: a pill with an icon at the left and the number; returns the number's text.
Text* CounterChip(GameObject* parent, std::string name, Icon icon, Color iconColor, Vec2 position,
                  float width = 150, Vec2 anchor = {0, 1});
/// The width of the diamond chip of a heading bar.
inline constexpr float headingChipWidth = 150;
inline constexpr float headingBarHeight = 128;  // the top bar of every screen
/// The width of a heading: centred on the bar, it keeps a gap of 16 from the diamond chip (and
/// so from the narrower back button on the other side).
inline constexpr float headingWidth = 2 * (360 - look::margin - headingChipWidth - look::gap);
/// A screen's heading bar: a back button ("Back"), which the back key presses while the
/// screen is shown, the localized heading and, on the right, the diamond chip; returns the
/// back button. Every screen has the same one, with or without a banner below.
Button* HeadingBar(GameObject* screen, const std::string& headingKey, Text** diamondText);
/// The scroll view under a screen's heading bar, its content a column of `spacing` that
/// fits its children and opens at the top, still while the veil lifts; pulled down past its
/// top it goes back through the heading bar's back button.
ScrollRect* ColumnUnderHeading(GameObject* screen, float spacing);
/// A rightward swipe anywhere over `panel` (between its controls too) presses `back`.
void SwipeBack(GameObject* panel, Button* back);
/// Keys that press `button` as a tap would, and only where a tap could reach it.
void KeyShortcuts(Button* button, std::initializer_list<Key> keys);
/// A small underlined-looking text button (legal links).
Button* LinkButton(GameObject* parent, std::string name, const std::string& key, Vec2 position,
                   float width);
/// The picture of a kind of stock: a disc in its colour with its white icon.
GameObject* KindPicture(GameObject* parent, std::string name, Icon icon, Color color, float size,
                        Vec2 position = {});
/// A small round badge with a number (the wheel's spins) at the top right of `owner`.
Text* Badge(GameObject* owner, Color color);

}  // namespace hh::widgets
