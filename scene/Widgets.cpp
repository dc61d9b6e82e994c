#include "scene/Widgets.h"

#include "game/app/LanguageSetterText.h"
#include "scene/Look.h"

namespace hh::widgets {

GameObject* Node(GameObject* parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) {
    GameObject* g = parent->AddChild(std::move(name));
    Transform& t = g->transform();
    t.setAnchors(anchor, anchor);
    t.setSizeDelta(size);
    t.setAnchoredPosition(position);
    return g;
}

GameObject* Background(GameObject* parent) {
    GameObject* bg = parent->AddChild("Background");
    bg->transform().Stretch();
    auto* img = bg->AddComponent<Image>();
    img->raycastTarget = false;
    auto* g = bg->AddComponent<UIGradient>();
    g->top = look::backgroundTop;
    g->bottom = look::backgroundBottom;
    return bg;
}

Image* Card(GameObject* parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) {
    // The border is a slightly larger panel behind the face.
    GameObject* g = Node(parent, std::move(name), size, position, anchor);
    auto* border = g->AddComponent<Image>();
    border->sprite = Sprite::RoundedRect(look::cardRadius);
    border->color = look::cardBorder;
    border->shadow = true;
    GameObject* face = g->AddChild("Face");
    face->transform().Stretch(3, 3, 3, 3);
    auto* img = face->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(look::cardRadius - 3);
    img->color = look::card;
    img->raycastTarget = false;
    return border;
}

Text* Label(GameObject* parent, std::string name, std::string text, int size, Color color, Vec2 box, Vec2 position,
            TextAnchor align, FontWeight weight) {
    GameObject* g = Node(parent, std::move(name), box, position);
    auto* t = g->AddComponent<Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->color = color;
    t->alignment = align;
    t->weight = weight;
    t->bestFit = true;
    t->minSize = std::max(12, size / 2);
    return t;
}

Text* Localize(Text* text, const std::string& key) {
    text->gameObject()->AddComponent<LanguageSetterText>()->key = key;
    return text;
}

Text* KeyLabel(GameObject* parent, std::string name, const std::string& key, int size, Color color, Vec2 box,
               Vec2 position, TextAnchor align, FontWeight weight) {
    return Localize(Label(parent, std::move(name), "", size, color, box, position, align, weight), key);
}

namespace {
Button* MakeButton(GameObject* parent, std::string name, std::string label, Vec2 position, float width, Vec2 anchor,
                   bool primary) {
    GameObject* g = Node(parent, std::move(name), {width, look::buttonHeight}, position, anchor);
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(look::buttonRadius);
    img->color = look::primary;  // the secondary button shows it as its edge
    img->shadow = true;
    if (!primary) {
        GameObject* face = g->AddChild("Face");
        face->transform().Stretch(4, 4, 4, 4);
        auto* f = face->AddComponent<Image>();
        f->sprite = Sprite::RoundedRect(look::buttonRadius - 4);
        f->color = look::card;
        f->raycastTarget = false;
    }
    Text* t = KeyLabel(g, "Label", label, look::buttonSize, primary ? look::onPrimary : look::textDark,
                       {width - 48, look::buttonHeight - 16});
    t->raycastTarget = false;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    b->pressedColor = Color{0.9f, 0.85f, 0.8f, 1};
    return b;
}
}  // namespace

Button* PrimaryButton(GameObject* parent, std::string name, std::string label, Vec2 position, float width, Vec2 anchor) {
    return MakeButton(parent, std::move(name), std::move(label), position, width, anchor, true);
}

Button* SecondaryButton(GameObject* parent, std::string name, std::string label, Vec2 position, float width,
                        Vec2 anchor) {
    return MakeButton(parent, std::move(name), std::move(label), position, width, anchor, false);
}

Button* IconButton(GameObject* parent, std::string name, Icon icon, Vec2 position, Color iconColor, Vec2 anchor) {
    GameObject* g = Node(parent, std::move(name), {look::iconButton, look::iconButton}, position, anchor);
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::Circle();
    img->color = look::card;
    img->shadow = true;
    GameObject* glyph = Node(g, "Icon", {48, 48});
    auto* gi = glyph->AddComponent<Image>();
    gi->sprite = Sprite::MakeIcon(icon);
    gi->color = iconColor;
    gi->raycastTarget = false;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    return b;
}

GameObject* Tile(GameObject* parent, std::string name, std::string letter, float size, Vec2 position, int state) {
    GameObject* g = Node(parent, std::move(name), {size, size * 0.866f}, position);
    auto* edge = g->AddComponent<Image>();
    edge->sprite = Sprite::Hexagon(look::tileRounding);
    edge->shadow = true;
    GameObject* face = g->AddChild("Face");
    face->transform().Stretch(4, 4, 4, 4);
    auto* fill = face->AddComponent<Image>();
    fill->sprite = Sprite::Hexagon(look::tileRounding);
    fill->raycastTarget = false;
    Color letterColor = look::textDark;
    if (state == 1) {
        edge->color = look::tileSelectedEdge;
        fill->color = look::tileSelected;
        letterColor = look::onPrimary;
    } else if (state == 2) {
        edge->color = look::tileWaiting;
        fill->color = look::tileWaiting;
        letterColor = look::tileWaitingLetter;
    } else {
        edge->color = look::tileIdleEdge;
        fill->color = look::tileIdle;
    }
    Text* t = Label(g, "Letter", std::move(letter), int(size * 0.45f), letterColor, {size * 0.8f, size * 0.7f}, {},
                    TextAnchor::MiddleCenter, FontWeight::Heavy);
    t->raycastTarget = false;
    return g;
}

}  // namespace hh::widgets
