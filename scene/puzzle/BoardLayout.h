#pragma once
// The board of a puzzle screen, shared by the career level screen and the
// development board: the question card and the entered word in its place, three
// word rows, the hives (centred a little below the middle), the effects, the
// templates and the fade clips. The caller binds the background touch.
namespace hh {

class GameObject;

/// The height kept free at the bottom for the hint, map and pass buttons.
inline constexpr float bottomBarHeight = 180;
class Board;

class BoardLayout {
public:
    /// Builds the board under `parent` with the question's centre `questionTopOnAPlainScreen`
    /// below the top (a tall screen's notch inset more); returns the transparent background
    /// object that takes touches missing the tiles.
    static GameObject* Build(GameObject* parent, Board* board, float questionTopOnAPlainScreen);
};

}  // namespace hh
