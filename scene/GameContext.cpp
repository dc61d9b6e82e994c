#include "scene/GameContext.h"

#include "engine/ui/Canvas.h"
#include "game/app/Maintainer.h"
#include "game/ui/AnimClouds.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

GameObject* GameContext::AddScreen(const std::string& name) {
    GameObject* screen = screens->AddChild(name);
    screen->transform().Stretch();
    auto* layer = screen->AddComponent<CanvasGroup>();
    if (maintainer) maintainer->canvasGroups.emplace_back(layer);
    screen->SetActive(false);
    return screen;
}

GameObject* GameContext::AddHeadedScreen(const std::string& name, const std::string& headingKey) {
    GameObject* screen = AddScreen(name);
    Text* diamonds = nullptr;
    ChangeScreen(widgets::HeadingBar(screen, headingKey, &diamonds), "MainMenu");
    if (maintainer && diamonds) maintainer->textDias.emplace_back(diamonds);
    if (diamonds && name != "Market") DiamondChipOpensMarket(diamonds->gameObject()->parent(), name);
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

void GameContext::ChangeScreen(Button* button, const std::string& screen) {
    Ref<Button> route = Route(screen);
    Ref<AnimClouds> transition = clouds;
    button->onClick.AddListener([route, transition] {
        if (AnimClouds* c = transition.get()) c->OpenScene(route.get());
        else if (Button* r = route.get()) r->Press();
    });
}

void GameContext::OpenMarket(Button* button, const std::string& from) {
    if (!from.empty()) Route(from);  // the way back exists before the market needs it
    Ref<GameObject> screensRef = screens;
    std::shared_ptr<std::string> back = marketReturn;
    button->onClick.AddListener([screensRef, back, from] {
        std::string shown = from;
        if (GameObject* all = screensRef.get(); all && shown.empty())
            for (int i = 0; i < all->childCount(); ++i)
                if (all->GetChild(i)->activeSelf()) shown = all->GetChild(i)->name;
        // Opened again from inside the market (its out-of-stock popup), it keeps its way back.
        if (!shown.empty() && shown != "Market") *back = shown;
    });
    ChangeScreen(button, "Market");
}

void GameContext::DiamondChipOpensMarket(GameObject* chip, const std::string& from) {
    auto* pill = chip->GetComponent<Image>();
    pill->raycastTarget = true;
    auto* button = chip->AddComponent<Button>();
    button->targetGraphic = pill;
    button->pressedColor = look::pressedOnCard;
    widgets::Pop(button);
    OpenMarket(button, from);
}

void GameContext::LegalLinks(GameObject* parent, float y) {
    Bind(widgets::LinkButton(parent, "PrivacyPolicy", "privacy_policy", {-150, y}, 280),
         [](Maintainer& m) { m.OpenURLPrivacyPolicy(); });
    Bind(widgets::LinkButton(parent, "TermsOfUse", "terms_of_service", {150, y}, 280),
         [](Maintainer& m) { m.OpenURLTermsOfUse(); });
}

void GameContext::Bind(Button* button, void (*action)(Maintainer&)) {
    button->onClick.AddListener([action] {
        if (Maintainer* m = Maintainer::Instance) action(*m);
    });
}

}  // namespace hh
