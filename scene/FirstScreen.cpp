#include "scene/FirstScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

void BuildTitle(GameObject* root) {
    GameObject* top = Node(root, "Title", {656, 300}, {0, -40}, {0.5f, 1});
    top->transform().setPivot({0.5f, 1});
    // A small hive spelling the game's name: columns 2 and 4 sit half a cell higher.
    const char* letters[] = {"H", "E", "X", "H", "U", "N", "T"};
    const float cell = 104, stepX = cell * 0.78f, rise = cell * 0.866f / 2;
    for (int i = 0; i < 7; ++i) {
        float x = (float(i) - 3) * stepX;
        float y = 10 + (i % 2 ? rise : 0);
        Tile(top, std::string("Tile") + std::to_string(i), letters[i], cell, {x, y}, i >= 3 ? 1 : 0);
    }
    Label(top, "Subtitle", "Drag across the honeycomb to spell the answers", look::bodySize, look::textSecondary,
          {640, 44}, {0, -100});
}

void BuildTurkishCard(GameObject* root) {
    Image* card = Card(root, "TurkishCard", {656, 120}, {0, -330}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    Label(card->gameObject(), "Heading", "Türkçe harfler", look::smallSize, look::textSecondary, {600, 34}, {0, 30});
    Label(card->gameObject(), "Letters", "Çığ İğne Öykü Şeker Üzüm ıİ", look::questionSize, look::textDark, {600, 56},
          {0, -16}, TextAnchor::MiddleCenter, FontWeight::Heavy);
}

void BuildScrollList(GameObject* root) {
    Image* card = Card(root, "ListCard", {656, 400}, {0, -476}, {0.5f, 1});
    card->transform().setPivot({0.5f, 1});
    GameObject* view = card->gameObject()->AddChild("Viewport");
    view->transform().Stretch(16, 16, 16, 16);
    view->AddComponent<RectMask2D>();
    auto* hit = view->AddComponent<Image>();  // catches drags between the rows
    hit->color = Color{1, 1, 1, 0};
    GameObject* content = view->AddChild("Content");
    Transform& ct = content->transform();
    ct.setAnchors({0, 1}, {1, 1});
    ct.setPivot({0.5f, 1});
    ct.setSizeDelta({0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->padding = {8, 8, 8, 8};
    layout->childControlWidth = layout->childForceExpandWidth = true;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    const char* themes[] = {"Fruits", "Meyveler", "Things in a kitchen", "Mutfakta bulunanlar", "Capital cities",
                            "Başkentler", "Musical instruments", "Çalgılar", "Animals of the sea", "Deniz canlıları",
                            "Colours", "Renkler"};
    for (int i = 0; i < 12; ++i) {
        GameObject* row = Node(content, "Row" + std::to_string(i + 1), {600, 72});
        auto* img = row->AddComponent<Image>();
        img->sprite = Sprite::RoundedRect(look::cellRadius);
        img->color = i % 2 ? Color::Hex(0xFFF3D6) : Color::Hex(0xFFFFFF);
        img->raycastTarget = false;
        Label(row, "Number", std::to_string(i + 1), look::bodySize, look::primaryPressed, {60, 60}, {-260, 0},
              TextAnchor::MiddleCenter, FontWeight::Heavy);
        Label(row, "Name", themes[i], look::bodySize, look::textDark, {480, 60}, {40, 0}, TextAnchor::MiddleLeft);
    }
    auto* scroll = card->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
}

void BuildButtons(GameObject* root) {
    GameObject* bottom = Node(root, "Buttons", {656, 330}, {0, 40}, {0.5f, 0});
    bottom->transform().setPivot({0.5f, 0});
    Text* status = Label(bottom, "Status", "Tap a button", look::smallSize, look::textSecondary, {600, 36}, {0, 140});
    Ref<Text> statusRef = status;
    auto say = [statusRef](std::string what) {
        return [statusRef, what] {
            if (Text* t = statusRef.get()) t->setText(what);
            Log::Info("FirstScreen", what);
        };
    };
    PrimaryButton(bottom, "Play", "Play", {0, 60})->onClick.AddListener(say("Play pressed"));
    struct Round {
        const char* name;
        Icon icon;
        Color color;
    };
    const Round rounds[] = {{"Map", Icon::Map, look::primaryPressed},   {"Market", Icon::Cart, look::diamonds},
                            {"Wheel", Icon::Wheel, look::spins},         {"Leaderboard", Icon::Trophy, look::hints},
                            {"Language", Icon::Globe, look::info},       {"Share", Icon::Share, look::success}};
    for (int i = 0; i < 6; ++i) {
        float x = (float(i) - 2.5f) * 108;
        IconButton(bottom, rounds[i].name, rounds[i].icon, {x, -60}, rounds[i].color)
            ->onClick.AddListener(say(std::string(rounds[i].name) + " pressed"));
    }
    Label(bottom, "Footer", "hexhunt · runtime preview", look::smallSize, look::textSecondary, {600, 32}, {0, -145});
}

}  // namespace

void FirstScreen::Build(Scene& scene) {
    auto root = GameObject::Create("FirstScreen");
    root->AddComponent<Canvas>();
    Background(root.get());
    BuildTitle(root.get());
    BuildTurkishCard(root.get());
    BuildScrollList(root.get());
    BuildButtons(root.get());
    scene.Add(std::move(root));
}

}  // namespace hh
