/*
 * Builds the game's screens and wires the buttons that move between them. Each change ends in a
 * route, a hidden button kept once per screen name, whose press hides the sibling screens and
 * shows its own; visible buttons reach it through the veil, or directly when there is none.
 * Screens that can be opened from several places keep a name in `returns`: openers write it before
 * the screen changes, and the back button reads it when pressed. Listeners hold Refs and look
 * screens up at press time.
 */
#include "scene/GameContext.h"

#include "engine/ui/Canvas.h"
#include "game/app/AppController.h"
#include "game/economy/Market.h"
#include "game/ui/TransitionVeil.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

GameObject* GameContext::AddScreen(const std::string& name) {
    GameObject* screen = screens->AddChild(name);
    screen->transform().Stretch();
    auto* layer = screen->AddComponent<CanvasGroup>();
    // A screen is registered only if `maintainer` is already set when it is added.
    if (maintainer) maintainer->refs.canvasGroups.emplace_back(layer);
    screen->SetActive(false);
    return screen;
}

// Names are compared exactly. For these screens the back button goes to the recorded opener, and
// openers must record themselves.
bool GameContext::ReturnsWhereOpened(const std::string& screen) {
    return screen == "Market" || screen == "Map" || screen == "Wheel" || screen == "Tutorial" ||
           screen == "Privacy" || screen == "Terms";
}

GameObject* GameContext::AddHeadedScreen(const std::string& name, const std::string& headingKey,
                                         const std::string& backTo) {
    GameObject* screen = AddScreen(name);
    Text* diamonds = nullptr;
    Button* back = widgets::HeadingBar(screen, headingKey, &diamonds);
    // `backTo` counts only in the second case: "Credits" with "Settings" goes back to Settings,
    // while "Map" ignores it.
    if (ReturnsWhereOpened(name)) BackReturns(back, name);
    else ChangeScreen(back, backTo);
    if (maintainer && diamonds) maintainer->refs.diamondTexts.emplace_back(diamonds);
    // The market's own chip gets no button, as it would open the screen it is on.
    if (diamonds && name != "Market") ChipOpensMarket(diamonds->gameObject()->parent(), name);
    return screen;
}

Button* GameContext::Route(const std::string& screen) {
    if (Button* known = routes[screen].get()) return known;
    GameObject* holder = root->Find("Routes");
    if (!holder) {
        holder = root->AddChild("Routes");
        holder->SetActive(false);  // routes are pressed by code, never seen
    }
    Button* route = holder->AddChild("To" + screen)->AddComponent<Button>();
    Ref<GameObject> screensRef = screens;
    // The target is found by name on each press, so a route may be made before its screen is
    // built.
    route->onClick.AddListener([screensRef, screen] {
        GameObject* all = screensRef.get();
        if (!all) return;
        for (int i = 0; i < all->childCount(); ++i) {
            GameObject* s = all->GetChild(i);
            if (s->name != screen) s->SetActive(false);
        }
        if (GameObject* target = all->Find(screen)) target->SetActive(true);
    });
    routes[screen] = route;
    return route;
}

namespace {

/// The last shown screen under `all` other than `except` ("" when there is none).
std::string ShownScreen(GameObject* all, const std::string& except) {
    // The loop runs to the end, so the later sibling wins. With the wheel shown over a level and
    // "Wheel" as `except`, the level's name comes back.
    std::string shown;
    for (int i = 0; all && i < all->childCount(); ++i)
        if (GameObject* s = all->GetChild(i); s->activeSelf() && s->name != except) shown = s->name;
    return shown;
}

}  // namespace

void GameContext::ChangeScreen(Button* button, const std::string& screen, const std::string& from) {
    if (ReturnsWhereOpened(screen)) {
        if (!from.empty()) Route(from);  // the way back exists before the screen needs it
        Ref<GameObject> screensRef = screens;
        // The string is shared by every opener and the back button of this screen, so it doesn't
        // matter which of them is wired first.
        std::shared_ptr<std::string>& back = returns[screen];
        if (!back) back = std::make_shared<std::string>("MainMenu");
        button->onClick.AddListener([screensRef, back, from, screen] {
            // Opened again from inside itself (the market's out-of-stock popup), it keeps its way
            // back.
            std::string shown = from.empty() ? ShownScreen(screensRef.get(), screen) : from;
            if (!shown.empty()) *back = shown;
        });
    }
    // Added after the listener that records the way back: once the route has run, the screen being
    // left is hidden and can't be found any more.
    Ref<Button> route = Route(screen);
    // The veil is taken as it is now; a button wired before `clouds` is set changes screens
    // without it.
    Ref<TransitionVeil> transition = clouds;
    button->onClick.AddListener([route, transition] {
        if (TransitionVeil* c = transition.get()) c->OpenScene(route.get());
        else if (Button* r = route.get()) r->Press();
    });
}

// For opening from code: it records the shown screen as ChangeScreen does, but presses the route
// without the veil. Each call adds another button.
Button* GameContext::RouteReturningWhereOpened(const std::string& screen) {
    Ref<Button> route = Route(screen);
    Button* opener =
        route->gameObject()->parent()->AddChild("Open" + screen)->AddComponent<Button>();
    std::shared_ptr<std::string>& back = returns[screen];
    if (!back) back = std::make_shared<std::string>("MainMenu");
    Ref<GameObject> screensRef = screens;
    opener->onClick.AddListener([screensRef, back, route, screen] {
        if (std::string shown = ShownScreen(screensRef.get(), screen); !shown.empty())
            *back = shown;
        if (Button* r = route.get()) r->Press();
    });
    return opener;
}

void GameContext::BackReturns(Button* back, const std::string& screen) {
    Route("MainMenu");
    std::shared_ptr<std::string>& to = returns[screen];
    if (!to) to = std::make_shared<std::string>("MainMenu");
    Ref<GameObject> rootRef = root, screensRef = screens;
    Ref<TransitionVeil> transition = clouds;
    back->onClick.AddListener([rootRef, screensRef, transition, to, screen] {
        GameObject* r = rootRef.get();
        GameObject* all = screensRef.get();
        // Brought up over another screen (the wheel over a level), it only closes: no screen
        // changes.
        if (GameObject* self = all ? all->Find(screen) : nullptr;
            self && !ShownScreen(all, screen).empty()) {
            self->SetActive(false);
            return;
        }
        // With "Map" recorded this finds "Routes/ToMap". A recorded screen that never got a route
        // falls back to the main menu, whose route was made above.
        GameObject* route = r ? r->Find("Routes/To" + *to) : nullptr;
        if (!route && r) route = r->Find("Routes/ToMainMenu");
        Button* press = route ? route->GetComponent<Button>() : nullptr;
        if (TransitionVeil* c = transition.get()) c->OpenScene(press);
        else if (press) press->Press();
    });
}

void GameContext::ChipOpensMarket(GameObject* chip, const std::string& from, int tab) {
    // The chip must carry an Image, which is made to take touches here so that the new button can
    // be pressed.
    auto* pill = chip->GetComponent<Image>();
    pill->raycastTarget = true;
    auto* button = chip->AddComponent<Button>();
    button->targetGraphic = pill;
    button->pressedColor = look::pressedOnCard;
    widgets::Pop(button);
    MarketOpensAt(button, [tab](const Market&) { return tab; });
    ChangeScreen(button, "Market", from);
}

// Heard before the screen changes: the market takes its tab as it is shown.
void GameContext::MarketOpensAt(Button* button, std::function<int(const Market&)> tab) {
    Ref<GameObject> screensRef = screens;
    // `tab` is asked on each press, so its answer can depend on the market's state at that moment.
    button->onClick.AddListener([screensRef, tab = std::move(tab)] {
        GameObject* all = screensRef.get();
        GameObject* screen = all ? all->Find("Market") : nullptr;
        if (Market* market = screen ? screen->GetComponent<Market>() : nullptr)
            market->OpenAt(tab(*market));
    });
}

void GameContext::LegalLinks(GameObject* parent, float y) {
    ChangeScreen(widgets::LinkButton(parent, "PrivacyPolicy", "privacy_policy", {-150, y}, 280),
                 "Privacy");
    ChangeScreen(widgets::LinkButton(parent, "TermsOfUse", "terms_of_service", {150, y}, 280),
                 "Terms");
}

void GameContext::Bind(Button* button, void (*action)(AppController&)) {
    // The controller is looked up on each press, so the button can be bound before one exists;
    // until then a press does nothing.
    button->onClick.AddListener([action] {
        if (AppController* m = AppController::Current()) action(*m);
    });
}

}  // namespace hh
