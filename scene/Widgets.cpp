/*
 * Builds the controls that screens and popups are made of, by adding child objects under a parent
 * and hanging components on them. Node places a child by a single anchor point, and most other
 * builders start from it; Label feeds the text builders, and Card, IconButton and CounterChip are
 * reused by the popup and the heading bar. Nothing is kept between calls: what a caller needs
 * later comes back as a pointer or is found again by child name, so names such as "HeadingBar",
 * "Back" and "Card" are part of the contract. Build order matters where one builder looks up what
 * another made.
 */
#include "scene/Widgets.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Underline.h"
#include "game/app/TallScreenAnchor.h"
#include "game/localization/LanguageSetterText.h"
#include "game/navigation/BackEntry.h"
#include "game/navigation/BackNavigator.h"
#include "game/navigation/BackNavigatorScroll.h"
#include "game/state/DeviceFacts.h"
#include "game/ui/ButtonPopAnim.h"
#include "game/ui/GameIcons.h"
#include "game/ui/ScrollContentStabilizer.h"
#include "game/ui/TallScreenSpread.h"
#include "scene/Look.h"

namespace hh::widgets {

// Both anchors get the same point, so the size delta is the real size and the position is an
// offset from that point of the parent. With anchor {0.5, 1} and position {0, -520}, for example,
// the node hangs 520 below the middle of the parent's top edge.
GameObject* Node(GameObject* parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) {
    GameObject* g = parent->AddChild(std::move(name));
    Transform& t = g->transform();
    t.setAnchors(anchor, anchor);
    t.setSizeDelta(size);
    t.setAnchoredPosition(position);
    return g;
}

// Gives the children that hang from the parent's top edge a second, lower position for tall
// screens. Call it after those children are built, as later ones are not covered. A repeated call
// adds nothing for children already handled, because both they and their place objects are passed
// over.
void ClearTheNotch(GameObject* parent) {
    // The places are the position objects left by an earlier call. They are anchored to the top as
    // well, so without this list a second call would take them for content and give them places of
    // their own.
    std::vector<GameObject*> hanging, places;
    for (const auto& child : parent->children())
        if (auto* moved = child->GetComponent<TallScreenAnchor>())
            places.push_back(moved->overYRectTransform.get());
    for (const auto& child : parent->children()) {
        const Transform& t = child->transform();
        bool isPlace = std::find(places.begin(), places.end(), child.get()) != places.end();
        // Both anchors must lie on the top edge: a child stretched down the parent, with its lower
        // anchor elsewhere, is left alone.
        if (t.anchorMin().y == 1 && t.anchorMax().y == 1 && !isPlace &&
            !child->GetComponent<TallScreenAnchor>())
            hanging.push_back(child.get());
    }
    // The children were gathered first because AddChild grows the very list the loops above walk
    // through.
    for (GameObject* g : hanging) {
        GameObject* tall = parent->AddChild(g->name + "OverY");
        tall->transform().setAnchors(g->transform().anchorMin(), g->transform().anchorMax());
        // A heading bar at {0, 0} gets its place at {0, -notchInset}, lower by the inset and
        // unchanged sideways.
        tall->transform().setAnchoredPosition(g->transform().anchoredPosition() -
                                              Vec2{0, look::notchInset});
        tall->SetActive(false);  // only a position to take
        g->AddComponent<TallScreenAnchor>()->overYRectTransform = tall;
    }
}

// Registers the named parts with their group number, counted from 0 in the order given. The wheel
// screen passes two groups, so its base, wheel, rim and pointer share group 0 while the spins row
// and the button share group 1. The names are looked up at once, so the parts must already be
// built.
void SpreadOverTallScreen(GameObject* screen,
                          std::initializer_list<std::initializer_list<const char*>> groups) {
    auto* spread = screen->AddComponent<TallScreenSpread>();
    int group = 0;
    for (const auto& names : groups) {
        for (const char* name : names) spread->parts.push_back({screen->FindBuilt(name), group});
        ++group;
    }
}

// The image lets touches through by default. A screen that lies over another one has to turn
// raycastTarget on itself, as the wheel screen does.
GameObject* Background(GameObject* parent) {
    GameObject* bg = parent->AddChild("Background");
    bg->transform().Stretch();
    bg->AddComponent<FillScreen>();
    auto* img = bg->AddComponent<Image>();
    img->raycastTarget = false;
    auto* g = bg->AddComponent<UIGradient>();
    g->top = look::backgroundTop;
    g->bottom = look::backgroundBottom;
    return bg;
}

// Returns the border's image, whose object is the card itself: content is added to that object,
// after the face, and so is drawn over it.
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
    // The radius shrinks by the same 3 as the inset, which keeps the border equally wide round the
    // corners.
    img->sprite = Sprite::RoundedRect(look::cardRadius - 3);
    img->color = look::card;
    img->raycastTarget = false;
    return border;
}

// There is no anchor parameter, so a caller that wants the label on an edge sets the anchors on
// its transform afterwards, as MakePopup and HeadingBar do.
Text* Label(GameObject* parent, std::string name, std::string text, int size, Color color, Vec2 box,
            Vec2 position, TextAnchor align, FontWeight weight) {
    GameObject* g = Node(parent, std::move(name), box, position);
    auto* t = g->AddComponent<Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->color = color;
    t->alignment = align;
    t->weight = weight;
    t->bestFit = true;
    // Best fit may shrink the text to half its size but not below 12: size 32 can go down to 16,
    // while size 20 stops at 12 rather than 10.
    t->minSize = std::max(12, size / 2);
    return t;
}

// Adds a new LanguageSetterText on each call, so use it once per label and not on the results of
// KeyLabel or NumberLabel, which already carry one.
Text* Localize(Text* text, const std::string& key) {
    text->gameObject()->AddComponent<LanguageSetterText>()->key = key;
    return text;
}

Text* KeyLabel(GameObject* parent, std::string name, const std::string& key, int size, Color color,
               Vec2 box, Vec2 position, TextAnchor align, FontWeight weight) {
    return Localize(Label(parent, std::move(name), "", size, color, box, position, align, weight),
                    key);
}

// The number goes through LanguageSetterText instead of being written into the text here, so that
// component holds the value; the label itself is created empty.
Text* NumberLabel(GameObject* parent, std::string name, int64_t value, int size, Color color,
                  Vec2 box, Vec2 position, TextAnchor align, FontWeight weight) {
    Text* t = Label(parent, std::move(name), "", size, color, box, position, align, weight);
    t->gameObject()->AddComponent<LanguageSetterText>()->SetNumber(value);
    return t;
}

// Adds a component each time. The buttons made in this file already have theirs, so calling this
// on one of them would leave two animations on the same object.
ButtonPopAnim* Pop(Button* button, float shrink) {
    auto* pop = button->gameObject()->AddComponent<ButtonPopAnim>();
    pop->scaleIncreaseValue = shrink;
    return pop;
}

namespace {
// The common body of the two text buttons. `label` is a localization key, not the text shown. The
// label box leaves 24 free on either side, so a button 440 wide has 392 for its text.
Button* MakeButton(GameObject* parent, std::string name, std::string label, Vec2 position,
                   float width, Vec2 anchor, bool primary) {
    GameObject* g = Node(parent, std::move(name), {width, look::buttonHeight}, position, anchor);
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::RoundedRect(look::buttonRadius);
    img->color = look::primary;  // the secondary button shows it as its edge
    img->shadow = true;
    // The face covers all but a 4 wide edge of the primary colour. It is added before the label,
    // since later children are drawn over earlier ones, and it takes no touches so that they reach
    // the button's own image.
    if (!primary) {
        GameObject* face = g->AddChild("Face");
        face->transform().Stretch(4, 4, 4, 4);
        auto* f = face->AddComponent<Image>();
        f->sprite = Sprite::RoundedRect(look::buttonRadius - 4);
        f->color = look::card;
        f->raycastTarget = false;
    }
    Text* t =
        KeyLabel(g, "Label", label, look::buttonSize, primary ? look::onPrimary : look::textDark,
                 {width - 48, look::buttonHeight - 16});
    t->raycastTarget = false;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    b->pressedColor = primary ? look::pressedOnPrimary : look::pressedOnCard;
    Pop(b);
    return b;
}
}  // namespace

Button* PrimaryButton(GameObject* parent, std::string name, std::string label, Vec2 position,
                      float width, Vec2 anchor) {
    return MakeButton(parent, std::move(name), std::move(label), position, width, anchor, true);
}

Button* SecondaryButton(GameObject* parent, std::string name, std::string label, Vec2 position,
                        float width, Vec2 anchor) {
    return MakeButton(parent, std::move(name), std::move(label), position, width, anchor, false);
}

// The size is fixed by look::iconButton, and `position` is that of the circle's centre unless the
// caller changes the pivot.
Button* IconButton(GameObject* parent, std::string name, Icon icon, Vec2 position, Color iconColor,
                   Vec2 anchor) {
    GameObject* g =
        Node(parent, std::move(name), {look::iconButton, look::iconButton}, position, anchor);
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
    b->pressedColor = look::pressedOnCard;
    Pop(b);
    return b;
}

// State 1 is selected, 2 is waiting, and any other value gives the idle colours. The letter may be
// empty: the wheel's hub is a selected tile without one.
GameObject* Tile(GameObject* parent, std::string name, std::string letter, float size,
                 Vec2 position, int state) {
    // A regular hexagon with corners at left and right is √3/2, about 0.866, as high as it is
    // wide. A tile of 132 is about 114 high, and its letter size is int(59.4) = 59.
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
    Text* t = Label(g, "Letter", std::move(letter), int(size * 0.45f), letterColor,
                    {size * 0.8f, size * 0.7f}, {}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    t->raycastTarget = false;
    return g;
}

}  // namespace hh::widgets

namespace hh::widgets {

// One recipe for both directions. Opening runs alpha from 0 to 1 and the card's scale from 0.85 to
// 1 in 0.2 seconds; closing runs them back in 0.15. The scale curve finds its target by the child
// name "Card", so that name must match the one MakePopup gives.
ClipRef PopupClip(bool opening) {
    AnimationClip c;
    c.name = opening ? "popupOpen" : "popupClose";
    float from = opening ? 0 : 1, to = opening ? 1 : 0, seconds = opening ? 0.2f : 0.15f;
    auto ease = opening ? AnimationCurve::EaseOut : AnimationCurve::EaseIn;
    c.Curve(AnimProperty::Alpha, ease(0, from, seconds, to));
    c.Curve("Card", AnimProperty::Scale,
            ease(0, 0.85f + 0.15f * from, seconds, 0.85f + 0.15f * to));
    return std::make_shared<const AnimationClip>(std::move(c));
}

// Builds the popup hidden, with its opening clip set to play automatically, so showing it is a
// matter of activating the root. Without `closable` there is neither a close button nor a
// BackEntry, and the caller must provide the way out.
Popup MakePopup(GameObject* parent, std::string name, const std::string& titleKey, float height,
                bool closable) {
    Popup p;
    p.root = parent->AddChild(std::move(name));
    p.root->transform().Stretch();
    p.root->AddComponent<FillScreen>();
    auto* dim = p.root->AddComponent<Image>();
    dim->color = look::backdrop;
    // The clip's alpha curve fades the dim layer and the card together through this group.
    p.root->AddComponent<CanvasGroup>();
    auto* motion = p.root->AddComponent<Animation>();
    // Unscaled time lets the popup open even while the game's time scale is 0.
    motion->unscaledTime = true;
    motion->playAutomatically = true;
    motion->setClip(PopupClip(true));
    p.card = Card(p.root, "Card", {600, height}, {0, 0})->gameObject();
    // Centred on the card, the title keeps a gap of 24 from the close button on its right.
    Text* title =
        KeyLabel(p.card, "Title", titleKey, look::headingSize, look::textDark,
                 {popupTitleWidth, 64}, {0, -64}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    // With the anchors moved to the card's top edge, the title's -64 counts down from there,
    // whatever the card's height.
    title->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    // Relies on KeyLabel having put the LanguageSetterText on the label's own object; it is kept
    // so the title can be changed by key later.
    p.title = title->gameObject()->GetComponent<LanguageSetterText>();
    if (closable) {
        p.close = IconButton(p.card, "Close", Icon::Close, {-52, -52}, look::textSecondary, {1, 1});
        p.root->AddComponent<BackEntry>()->backButton = p.close;
    }
    p.root->SetActive(false);
    return p;
}

// Returns the number, not the chip. The chip is the parent of the number's object, which is how
// the wheel screen reaches it, so the number must stay a direct child.
Text* CounterChip(GameObject* parent, std::string name, Icon icon, Color iconColor, Vec2 position,
                  float width, Vec2 anchor) {
    GameObject* chip = Node(parent, std::move(name), {width, 64}, position, anchor);
    // With the pivot on the anchor, `position` is the offset of the chip's matching corner or
    // edge, and a wider chip grows inwards. In the heading bar that is the top right corner.
    chip->transform().setPivot(anchor);
    auto* pill = chip->AddComponent<Image>();
    pill->sprite = Sprite::RoundedRect(32);
    pill->color = look::card;
    pill->shadow = true;
    pill->raycastTarget = false;
    GameObject* disc = Node(chip, "Icon", {52, 52}, {32, 0}, {0, 0.5f});
    auto* d = disc->AddComponent<Image>();
    d->sprite = Sprite::Circle();
    d->color = iconColor;
    d->raycastTarget = false;
    auto* glyph = Node(disc, "Glyph", {32, 32})->AddComponent<Image>();
    glyph->sprite = Sprite::MakeIcon(icon, 0.14f);
    glyph->color = look::onDark;
    glyph->raycastTarget = false;
    // The box runs from 74 to width - 6, clear of the icon disc, which ends at 58.
    Text* number = Label(chip, "Number", "0", look::counterSize, look::textDark, {width - 80, 52},
                         {34, 0}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    number->raycastTarget = false;
    return number;
}

// Call it after HeadingBar: the back button is looked up by path, and if it is not there the list
// is built without the pull to go back.
ScrollRect* ColumnUnderHeading(GameObject* screen, float spacing) {
    GameObject* view = screen->AddChild("List");
    view->SetSiblingIndex(0);  // under the heading bar
    // The bar sits lower by the inset on a tall screen, so the list starts lower too. This is
    // decided once, when the screen is built.
    float top = headingBarHeight + (DeviceFacts::isTallScreen() ? look::notchInset : 0);
    view->transform().Stretch(0, 0, 0, top);
    view->AddComponent<Image>()->color = Color{1, 1, 1, 0};  // takes the drags between the items
    view->AddComponent<RectMask2D>();
    // The height starts at 0 and is set by the size fitter from the items. The pivot at the top
    // makes the column grow downwards.
    GameObject* content = Node(view, "Content", {720, 0}, {0, 0}, {0.5f, 1});
    content->transform().setPivot({0.5f, 1});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 24, 48};
    column->spacing = spacing;
    column->childAlignment = TextAnchor::UpperCenter;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    content
        ->AddComponent<ScrollContentStabilizer>();  // opens at the top, still while the veil lifts
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    // A long page read down leaves its back button far above the thumb: a pull past the
    // list's top goes back too.
    if (GameObject* back = screen->FindBuilt("HeadingBar/Back"))
        view->AddComponent<BackNavigatorScroll>()->button = back->GetComponent<Button>();
    return scroll;
}

// Also puts the screen's BackEntry in place, so code that fetches that component has to run after
// this. `diamondText` may be null when the caller does not need the counter.
Button* HeadingBar(GameObject* screen, const std::string& headingKey, Text** diamondText) {
    GameObject* bar = Node(screen, "HeadingBar", {720, headingBarHeight}, {0, 0}, {0.5f, 1});
    bar->transform().setPivot({0.5f, 1});
    Button* back =
        IconButton(bar, "Back", Icon::Back, {look::margin + 44, -64}, look::textDark, {0, 1});
    screen->AddComponent<BackEntry>()->backButton = back;
    Text* heading =
        KeyLabel(bar, "Heading", headingKey, look::headingSize, look::textDark, {headingWidth, 64},
                 {0, -64}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    heading->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    // The chip is 64 high and starts 32 down, so its middle lies at 64, level with the back button
    // and the heading.
    Text* dia = CounterChip(bar, "Diamonds", GameIcons::Diamond, look::diamonds,
                            {-look::margin, -32}, headingChipWidth, {1, 1});
    if (diamondText) *diamondText = dia;
    return back;
}

// A panel that already has a graphic keeps it as the drag area; otherwise a fully transparent
// image is added.
void SwipeBack(GameObject* panel, Button* back) {
    if (!panel->GetComponent<Graphic>()) {
        auto* area =
            panel->AddComponent<Image>();  // takes the drags that begin between its controls
        area->color = Color{1, 1, 1, 0};
    }
    panel->AddComponent<BackNavigator>()->shortcutButton = back;
}

// Each key gets its own component on the button's object, so several keys can press the same
// button.
void KeyShortcuts(Button* button, std::initializer_list<Key> keys) {
    for (Key key : keys) {
        auto* shortcut = button->gameObject()->AddComponent<KeyShortcut>();
        shortcut->key = key;
        shortcut->button = button;
    }
}

// The underline starts at 0.6 of the link's width and is handed the label through the Underline
// component. Touches go to the transparent image, since the text and the line refuse them.
Button* LinkButton(GameObject* parent, std::string name, const std::string& key, Vec2 position,
                   float width) {
    GameObject* g = Node(parent, std::move(name), {width, 48}, position);
    auto* hit = g->AddComponent<Image>();  // an invisible target the size of the link
    hit->color = Color{1, 1, 1, 0};
    Text* t = KeyLabel(g, "Label", key, look::smallSize, look::accentText, {width, 40});
    t->raycastTarget = false;
    GameObject* line = Node(g, "Underline", {width * 0.6f, 2}, {0, -20});
    auto* u = line->AddComponent<Image>();
    u->color = Color{look::accentText.r, look::accentText.g, look::accentText.b, 0.45f};
    u->raycastTarget = false;
    line->AddComponent<Underline>()->label = t;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = hit;
    Pop(b);
    return b;
}

// The glyph takes 0.6 of the disc, so a picture of 80 holds one of 48. The disc's image sits on
// the returned object itself, where callers can restyle it, as the wheel's sectors do.
GameObject* KindPicture(GameObject* parent, std::string name, Icon icon, Color color, float size,
                        Vec2 position) {
    GameObject* g = Node(parent, std::move(name), {size, size}, position);
    auto* disc = g->AddComponent<Image>();
    disc->sprite = Sprite::Circle();
    disc->color = color;
    disc->shadow = true;
    disc->raycastTarget = false;
    auto* glyph = Node(g, "Glyph", {size * 0.6f, size * 0.6f})->AddComponent<Image>();
    glyph->sprite = Sprite::MakeIcon(icon, 0.13f);
    glyph->color = look::onDark;
    glyph->raycastTarget = false;
    return g;
}

// Returns the number, which starts at "0"; the caller keeps it up to date and decides when the
// badge shows.
Text* Badge(GameObject* owner, Color color) {
    // The centre lies 8 inside the owner's top right corner, so the disc of 40 sticks out 12 past
    // both edges.
    GameObject* g = Node(owner, "Badge", {40, 40}, {-8, -8}, {1, 1});
    auto* disc = g->AddComponent<Image>();
    // The ring in the face's colour parts the disc from its button (ink in high contrast).
    disc->sprite = Sprite::Circle().Painted(color, look::card, 3);
    disc->raycastTarget = false;
    disc->themeColor = look::contrast::ink;  // in high contrast an ink disc, its number in paper
    Text* t = Label(g, "Number", "0", look::smallSize, look::onPrimary, {36, 32}, {},
                    TextAnchor::MiddleCenter, FontWeight::Heavy);
    t->raycastTarget = false;
    t->themeColor = look::contrast::paper;
    return t;
}

}  // namespace hh::widgets
