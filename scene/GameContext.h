#pragma once
// What the builders of the game's panels share: the root, the app controller, the
// sound manager, the screen transition and the routes between screens. A route is a
// hidden button whose click shows its screen and hides every other one; a button
// that changes screen starts the transition, which presses the route halfway.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace hh {

class TransitionVeil;
class AppController;
class Market;
class SoundManager;

struct GameContext {
    GameObject* root = nullptr;
    GameObject* screens = nullptr;  // parent of every screen panel
    AppController* maintainer = nullptr;
    SoundManager* sound = nullptr;
    TransitionVeil* clouds = nullptr;
    std::map<std::string, Ref<Button>> routes;
    /// Where each screen that leads back to where it was opened from returns (the market,
    /// the map, the wheel, the tutorial): the screen its last opener was pressed on.
    std::map<std::string, std::shared_ptr<std::string>> returns;

    /// The screens whose back returns to where they were opened from.
    static bool ReturnsWhereOpened(const std::string& screen);
    /// A screen panel under `screens`, stretched, with its own input layer; hidden.
    GameObject* AddScreen(const std::string& name);
    /// A screen with a heading bar: its back button leads to `backTo` (or, for a screen that
    /// returns where it was opened from, there), the heading, the diamonds, which open the market.
    GameObject* AddHeadedScreen(const std::string& name, const std::string& headingKey,
                                const std::string& backTo = "MainMenu");
    /// The hidden button that shows `screen` and hides the others (made on first use).
    Button* Route(const std::string& screen);
    /// A hidden route to `screen` that first keeps the screen shown then as where `screen`
    /// returns (the tutorial: started over the menu, or replayed from the settings).
    Button* RouteReturningWhereOpened(const std::string& screen);
    /// `button` changes to `screen` behind the transition; a screen that returns where it was
    /// opened from returns to `from` then (with "", to the screen shown when it was pressed).
    void ChangeScreen(Button* button, const std::string& screen, const std::string& from = "");
    /// `back` leads from `screen` to where it was opened from behind the transition; shown
    /// over another screen (the wheel over a level), it only closes.
    void BackReturns(Button* back, const std::string& screen);
    /// A counter chip of a top bar becomes a button that opens the market from `from`, at
    /// `tab` (0 passes, 1 hints; the diamond chips at the passes).
    void ChipOpensMarket(GameObject* chip, const std::string& from, int tab = 0);
    /// `button`, which opens the market, has it open at the tab `tab` names at the press.
    void MarketOpensAt(Button* button, std::function<int(const Market&)> tab);
    /// The privacy-policy and terms-of-service links side by side, `y` above or below the parent's
    /// centre; each opens its page in the game, which leads back to where it was opened.
    void LegalLinks(GameObject* parent, float y);
    /// `button` presses the app controller's method (through its single instance).
    static void Bind(Button* button, void (*action)(AppController&));
};

}  // namespace hh
