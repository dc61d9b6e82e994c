#pragma once
// The popups every screen shares, drawn over everything on the top-order canvas: out
// of stock (three option areas and a picture per need), gains (a row of gained-item
// tiles), the new-section announcement (a one- or two-line sign), the language
// popup; and below it the rate popup and the loading overlay.
namespace hh {

struct GameContext;

class SharedPopups {
public:
    static void Build(GameContext& game);
};

}  // namespace hh
