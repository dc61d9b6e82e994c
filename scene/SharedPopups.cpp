/*
 * Builds the popups that several screens use and hands their parts to the app controller through
 * its AppSceneRefs. Each builder hangs a hidden-until-needed piece in the scene, stores the
 * objects that change later, and binds its buttons to calls that are looked up again when the
 * click comes. The out-of-stock, gain, new-section, language and exit popups sit under one raised
 * canvas, while the rating request and the loading panel hang directly from the root. Gain tiles
 * and section signs are not built up front: the refs receive factories that make a fresh one per
 * call.
 */
#include "scene/SharedPopups.h"

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/Layout.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/economy/ItemGain.h"
#include "game/economy/Market.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/LanguageSetterText.h"
#include "game/navigation/BackBlocker.h"
#include "game/navigation/BackEntry.h"
#include "game/ui/GameIcons.h"
#include "game/ui/SharedFontSize.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

namespace {

using namespace widgets;

/// An option area of the out-of-stock popup: a round picture, its caption and the whole area
/// as a button, in the popup's row of options (the row centres the options shown).
GameObject* OptionArea(GameObject* row, const char* name, Icon icon, Color color, const char* key,
                       SharedFontSize* captions) {
    // Three areas of 176 with two gaps of 14 take 556, which fits the row of 580 that BuildNoLeft
    // lays out.
    GameObject* area = Node(row, name, {176, 200});
    auto* bg = area->AddComponent<Image>();
    bg->sprite = Sprite::RoundedRect(look::buttonRadius);
    bg->color = Color::Hex(0xFFF3D6);
    KindPicture(area, "Picture", icon, color, 88, {0, 36});
    Text* caption =
        KeyLabel(area, "Caption", key, look::smallSize, look::textDark, {160, 64}, {0, -56});
    // The caption lies over the area, so it lets taps through to the button's own image.
    caption->raycastTarget = false;
    // Joining the group is what keeps this caption at the same size as its neighbours; one left
    // out would be sized alone.
    captions->texts.emplace_back(caption);
    auto* button = area->AddComponent<Button>();
    button->targetGraphic = bg;
    button->pressedColor = look::pressedOnCard;
    Pop(button);
    return area;
}

// One popup serves four shortages: diamonds, hints, passes and spins. Nothing is chosen here, so
// whoever opens it has to pick the picture, the texts and the options through the refs stored
// below.
void BuildNoLeft(GameObject* top, GameContext& game) {
    AppSceneRefs& refs = game.maintainer->refs;
    // The hint wording is just the starting text; the title and the detail are kept in the refs so
    // that another need can replace it.
    Popup p = MakePopup(top, "NoLeftPopup", "no_left_hint", 640);
    refs.noLeftPopup = p.root;
    refs.noLeftPopupTitle = p.title;
    GameContext::Bind(p.close, [](AppController& mm) { mm.popups().NoLeftPopupClose(); });
    // The four pictures share the spot {0, 118}, so they would cover one another unless a single
    // one is left active.
    refs.noLeftPopupObjectDiamond =
        KindPicture(p.card, "PictureDiamond", GameIcons::Diamond, look::diamonds, 140, {0, 118});
    refs.noLeftPopupObjectHint =
        KindPicture(p.card, "PictureHint", GameIcons::Hint, look::hints, 140, {0, 118});
    refs.noLeftPopupObjectPass =
        KindPicture(p.card, "PicturePass", GameIcons::Pass, look::passes, 140, {0, 118});
    refs.noLeftPopupObjectSpin =
        KindPicture(p.card, "PictureSpin", GameIcons::Wheel, look::spins, 140, {0, 118});
    // The ref takes the key setter beside the text, not the text itself, so the message can be
    // changed by key and still follow the language.
    refs.noLeftPopupDetail = KeyLabel(p.card, "Detail", "no_left_detail_hint", look::bodySize - 2,
                                      look::textSecondary, {500, 64}, {0, 8})
                                 ->gameObject()
                                 ->GetComponent<LanguageSetterText>();
    // Anchored to the card's bottom edge, so the row's place does not depend on the card's height.
    GameObject* options = Node(p.card, "Options", {580, 200}, {0, 128}, {0.5f, 0});
    auto* row = options->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 14;
    row->childAlignment = TextAnchor::MiddleCenter;
    // The options' captions share one size, on one or two lines each.
    auto* captions = options->AddComponent<SharedFontSize>();
    // The common size starts at smallSize and may shrink to half of that when a translation is
    // long.
    captions->fontSize = look::smallSize;
    captions->minSize = look::smallSize / 2;
    GameObject* left =
        OptionArea(options, "Left", Icon::Cart, look::diamonds, "no_left_market", captions);
    GameObject* center =
        OptionArea(options, "Center", GameIcons::Wheel, look::spins, "no_left_wheel", captions);
    GameObject* right =
        OptionArea(options, "Right", Icon::Play, look::success, "no_left_video", captions);
    refs.noLeftPopupLeft = left;
    refs.noLeftPopupCenter = center;
    refs.noLeftPopupRight = right;
    // The video option is left out: its listener below asks for the ad and does not close the
    // popup. Closing must leave noLeftNeed readable, because the market's tab is picked from it
    // once the button has been clicked.
    for (GameObject* area : {left, center})
        GameContext::Bind(area->GetComponent<Button>(),
                          [](AppController& mm) { mm.popups().NoLeftPopupClose(); });
    // The market opens at the tab of what ran out; short of diamonds in it, it keeps its tab.
    Ref<AppController> owner = game.maintainer;
    // A need of "hint" gives tab 1 and "pass" gives tab 0; anything else returns the section the
    // market already has. If the controller is gone, the need reads as empty and the section is
    // kept as well.
    game.MarketOpensAt(left->GetComponent<Button>(), [owner](const Market& market) {
        const std::string need = owner ? owner->popups().noLeftNeed() : "";
        return need == "hint" ? 1 : need == "pass" ? 0 : market.section;
    });
    game.ChangeScreen(left->GetComponent<Button>(), "Market");  // back to the screen that ran short
    game.ChangeScreen(center->GetComponent<Button>(), "Wheel");
    // The reference is copied now, so refs.adsManager has to be set before the popups are built.
    // If the manager is missing at the click, nothing happens.
    Ref<AdsManager> ads = refs.adsManager;
    right->GetComponent<Button>()->onClick.AddListener([ads] {
        if (AdsManager* a = ads.get()) a->RequestRewardBasedVideo(true);
    });
}

/// A tile pops in: it grows past its size and settles (0.3 s).
ClipRef GainTilePop() {
    // The last key is exactly 1, so the tile comes to rest at the size the row has laid out for
    // it.
    AnimationClip c;
    c.name = "gainPop";
    c.Curve(AnimProperty::Scale, AnimationCurve::Points({{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}}));
    return std::make_shared<const AnimationClip>(std::move(c));
}

// Makes one blank tile and passes its ownership to the caller. ItemGain gets the parts to fill in
// along with the backgrounds, colours and glyphs to choose from, so the tile says nothing until a
// gain is written into it.
std::unique_ptr<GameObject> GainTile() {
    auto tile = GameObject::Create("GainItem");
    tile->transform().setSizeDelta({128, 190});  // four side by side fit the card
    auto* item = tile->AddComponent<ItemGain>();
    auto* bg = tile->AddComponent<Image>();
    bg->shadow = true;
    item->bgImage = bg;
    for (Color c :
         {Color::Hex(0xFFF3D6), Color::Hex(0xFDE8C4), Color::Hex(0xEAF6FB), Color::Hex(0xF4ECFB)})
        item->bgImages.push_back(
            Sprite::RoundedRect(look::buttonRadius).Painted(c, look::cardBorder, 3));
    auto* pop = tile->AddComponent<Animation>();
    pop->unscaledTime = true;  // popups open in unscaled time too
    pop->playAutomatically = true;
    pop->setClip(GainTilePop());
    GameObject* disc = Node(tile.get(), "Award", {92, 92}, {0, 34});
    auto* d = disc->AddComponent<Image>();
    // The disc is painted white so that the image's colour alone tints it; the ring is white at
    // 55% and takes the same tint. The primary colour set next is a start value, with awardColors
    // holding the ones per category.
    d->sprite = Sprite::Circle().Painted({1, 1, 1, 1}, Color{1, 1, 1, 0.55f}, 4);
    d->color = look::primary;
    d->shadow = true;
    d->raycastTarget = false;
    item->awardBackdrop = d;
    item->awardColors = {look::diamonds, look::passes, look::hints,
                         look::spins};  // in the categories' order
    auto* award = Node(disc, "Glyph", {56, 56})->AddComponent<Image>();
    award->raycastTarget = false;
    item->awardImage = award;
    // Entry by entry these match awardColors above: diamond, pass, hint, spin. A new category
    // needs its place in both lists, or a glyph would land on another one's colour.
    for (Icon icon : {GameIcons::Diamond, GameIcons::Pass, GameIcons::Hint, GameIcons::Wheel})
        item->awardImages.push_back(Sprite::MakeIcon(icon, 0.13f).Painted(look::onDark));
    Text* amount = Label(tile.get(), "Amount", "", look::bodySize, look::textDark, {120, 40},
                         {0, -30}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    // Hidden as well as empty, so a gain without a quantity shows just its picture and caption.
    amount->gameObject()->SetActive(false);
    item->quantityText = amount;
    Text* caption = Label(tile.get(), "Caption", "", look::smallSize - 2, look::textSecondary,
                          {120, 30}, {0, -68});
    // Label makes plain text, so the key setter is added by hand here, whereas the texts made by
    // KeyLabel already carry one.
    item->bottomText = caption->gameObject()->AddComponent<LanguageSetterText>();
    return tile;
}

// The popup is built with an empty row. Tiles come from the gainItem factory and belong under
// gainSpawnPos, whose layout group spaces and centres however many there are.
void BuildGain(GameObject* top, AppSceneRefs& refs) {
    Popup p = MakePopup(top, "GainPopup", "gained_reward", 560);
    refs.gainPopup = p.root;
    refs.gainTitleText = p.title;
    GameContext::Bind(p.close, [](AppController& mm) { mm.popups().GainPopup(false); });
    Text* detail = KeyLabel(p.card, "Detail", "rewards", look::bodySize, look::textSecondary,
                            {520, 44}, {0, -128});
    // Moves the anchor to the card's top edge, so the offset of -128 counts down from there and
    // not from the middle.
    detail->gameObject()->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    refs.gainDetailText = detail->gameObject()->GetComponent<LanguageSetterText>();
    // Four tiles of 128 with three gaps of 12 take 548 of these 560; a fifth tile would not fit
    // without a narrower size.
    GameObject* items = Node(p.card, "Items", {560, 200}, {0, 10});
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childAlignment = TextAnchor::MiddleCenter;
    refs.gainSpawnPos = items;
    refs.gainItem = [] { return GainTile(); };
    GameContext::Bind(PrimaryButton(p.card, "Ok", "ok", {0, 90}, 300, {0.5f, 0}),
                      [](AppController& mm) { mm.popups().GainPopup(false); });
}

/// The sign of a section: a honey-wood board hung from a nail by a cord, one or two lines
/// of its name carved dark into it. The lines are the first children (the app controller
/// writes their keys); the cord and the nails come after them.
std::unique_ptr<GameObject> Sign(int lines) {
    auto sign = GameObject::Create(lines == 1 ? "SignSingle" : "SignDouble");
    sign->transform().setSizeDelta({460, 150});
    // The nail stands 154 above the board's centre, far past the board's top edge at 75, so the
    // whole sign is hung a little low to make room for it.
    sign->transform().setAnchoredPosition({0, -20});
    auto* board = sign->AddComponent<Image>();
    board->sprite =
        Sprite::RoundedRect(look::cellRadius).Painted(look::signBoard, look::signWood, 7);
    board->shadow = true;
    board->raycastTarget = false;
    for (int i = 0; i < lines; ++i) {
        // Two lines of 60 each sit at 30 and -30, so they meet at the middle and fill 120 of the
        // board's 150. A single line gets the same 120 to itself.
        float y = lines == 1 ? 0 : (i == 0 ? 30 : -30);
        Text* t = Label(sign.get(), "Line" + std::to_string(i + 1), "",
                        lines == 1 ? look::titleSize - 8 : look::headingSize + 4, look::textDark,
                        {420, lines == 1 ? 120.0f : 60.0f}, {0, y}, TextAnchor::MiddleCenter,
                        FontWeight::Heavy);
        t->gameObject()->AddComponent<LanguageSetterText>();
    }
    // The groove runs 14 inside the board's edge all round. It is added after the lines to keep
    // them the first children, and its clear fill lets them show through although it is drawn
    // later.
    auto* groove = Node(sign.get(), "Groove", {432, 122})->AddComponent<Image>();
    groove->sprite =
        Sprite::RoundedRect(look::cellRadius - 4).Painted({0, 0, 0, 0}, look::signGroove, 2);
    groove->raycastTarget = false;
    for (float side : {-1.0f, 1.0f}) {
        // From a corner nail up to the hook: 150 across, 79 up.
        GameObject* cord =
            Node(sign.get(), side < 0 ? "CordLeft" : "CordRight", {6, 170}, {side * 75, 115});
        // The cord is built upright and turned about its centre. Its length is the root of 150² +
        // 79², about 170, and its lean from upright is the angle whose tangent is 150 / 79, about
        // 62 degrees. The sign of the side leans each one inwards, so both tops meet at the hook.
        // Moving a nail or the hook means working out the length, the centre and the angle again.
        cord->transform().setLocalRotation(side * 62);
        auto* c = cord->AddComponent<Image>();
        c->sprite = Sprite::RoundedRect(3);
        c->color = look::signWood;
        c->raycastTarget = false;
        auto* nail =
            Node(sign.get(), side < 0 ? "NailLeft" : "NailRight", {14, 14}, {side * 150, 75})
                ->AddComponent<Image>();
        nail->sprite = Sprite::Circle();
        nail->color = look::signWood;
        nail->raycastTarget = false;
    }
    // The height is the corner nails' 75 plus the rise of 79. Coming last, it covers the ends of
    // both cords.
    auto* hook = Node(sign.get(), "Nail", {22, 22}, {0, 154})->AddComponent<Image>();
    hook->sprite = Sprite::Circle();
    hook->color = look::textDark;
    hook->raycastTarget = false;
    return sign;
}

// The sign itself is not made here. SignPos is the place for it, and the two factories cover
// section names of one and of two lines.
void BuildNewMap(GameObject* top, AppSceneRefs& refs) {
    Popup p = MakePopup(top, "NewMapPopup", "new_section_title", 580);
    refs.newMapPopup = p.root;
    GameContext::Bind(p.close, [](AppController& mm) { mm.popups().NewMapPopupClose(); });
    refs.newMapSignPos = Node(p.card, "SignPos", {460, 200}, {0, 20});
    refs.newMapSignSingle = [] { return Sign(1); };
    refs.newMapSignDouble = [] { return Sign(2); };
    GameContext::Bind(PrimaryButton(p.card, "Continue", "continue", {0, 90}, 300, {0.5f, 0}),
                      [](AppController& mm) { mm.popups().NewMapPopupClose(); });
}

void BuildLanguage(GameObject* top, AppSceneRefs& refs) {
    Popup p = MakePopup(top, "LanguagePopup", "language", 480);
    refs.langPopup = p.root;
    GameContext::Bind(p.close, [](AppController& mm) { mm.popups().LanguageSelectPopup(false); });
    // Read while building, so the changer must already be in the refs. Without it the check marks
    // are never registered with it and stay hidden, though the buttons still work if a changer
    // exists by the time of the click.
    ChangeLanguage* changer = refs.languageChanger.get();
    // Each language by its own name, so a player who cannot read the other finds theirs.
    const std::pair<const char*, const char*> options[] = {{"en", "English"}, {"tr", "Türkçe"}};
    for (int i = 0; i < 2; ++i) {
        Button* b = SecondaryButton(p.card, std::string("Language_") + options[i].first, "",
                                    {0, 40 - float(i) * 124}, 440);
        // The key is left empty and the name written straight into the label, as it has to read
        // the same whichever language is on. The lookup depends on the button naming its text
        // object "Label".
        b->gameObject()->FindBuilt("Label")->GetComponent<Text>()->setText(options[i].second);
        GameObject* outline = Node(b->gameObject(), "Selected", {52, 52}, {-44, 0}, {1, 0.5f});
        auto* mark = outline->AddComponent<Image>();
        mark->sprite = Sprite::MakeIcon(Icon::Check, 0.14f);
        mark->color = look::success;
        mark->themeColor = look::contrast::successText;  // 7:1 on the button's face
        mark->raycastTarget = false;
        outline->SetActive(false);
        // The marks are added in the order of the options, English first, and all start hidden;
        // this builder does not know which language is on.
        if (changer) changer->languageImagesOutline.emplace_back(outline);
        std::string code = options[i].first;
        // The language changes before the popup closes. With no changer the popup still closes,
        // and with no controller the click does nothing.
        b->onClick.AddListener([code] {
            AppController* mm = AppController::Current();
            if (!mm) return;
            if (ChangeLanguage* c = mm->refs.languageChanger.get()) c->Change(code);
            mm->popups().LanguageSelectPopup(false);
        });
    }
}

/// The rating request: each star and Rate now rate (the store page opens); Later is the
/// one way to put it off, for the back key too.
void BuildRateUs(GameObject* parent, AppSceneRefs& refs) {
    Popup p = MakePopup(parent, "RateUsPopup", "rate_us_title", 600, false);
    refs.rateUsPopup = p.root;
    Ref<GameObject> popup = p.root;
    // Hides the popup directly and gives the menu behind it its input back; without that step a
    // menu that was blocked for this popup would stay deaf to taps. When there is no controller or
    // menu group, the popup is hidden all the same.
    auto close = [popup] {
        AppController* mm = AppController::Current();
        if (CanvasGroup* g = mm ? mm->refs.menuCanvasGroup.get() : nullptr)
            g->blocksRaycasts = g->interactable = true;
        if (GameObject* r = popup.get()) r->SetActive(false);
    };
    // The rating call is bound first and the close after it. The close is captured by value
    // because the listeners outlive this function.
    auto rates = [close](Button* b) {
        GameContext::Bind(b, [](AppController& mm) { mm.RateUs(); });
        b->onClick.AddListener(close);
    };
    // The stars stand at -176, -88, 0, 88 and 176, which leaves 8 between them at a width of 80.
    // Which one was tapped is not passed on.
    for (int i = 0; i < 5; ++i) {
        GameObject* star =
            Node(p.card, "Star" + std::to_string(i + 1), {80, 80}, {float(i - 2) * 88, 110});
        auto* image = star->AddComponent<Image>();
        image->sprite = Sprite::MakeIcon(Icon::Star, 0.12f);
        image->color = look::warning;
        auto* button = star->AddComponent<Button>();
        button->targetGraphic = image;
        Pop(button);
        rates(button);
    }
    KeyLabel(p.card, "Text", "rate_us_text", look::bodySize, look::textSecondary, {520, 90},
             {0, 10});
    rates(PrimaryButton(p.card, "RateNow", "rate_now", {0, 180}, 440, {0.5f, 0}));
    Button* later = SecondaryButton(p.card, "Later", "later", {0, 70}, 440, {0.5f, 0});
    later->onClick.AddListener(close);
    p.root->AddComponent<BackEntry>()->backButton = later;
}

/// The question before the game ends: yes leaves, no and the close button stay.
void BuildExitConfirm(GameObject* top, AppSceneRefs& refs) {
    Popup p = MakePopup(top, "ExitConfirmPopup", "exit_confirm", 420);
    // The question is the whole message: a wider box below the close button, on two lines if it
    // needs them.
    Transform& question = p.title->gameObject()->transform();
    question.setSizeDelta({520, 110});
    question.setAnchoredPosition({0, -160});
    refs.exitConfirmPopup = p.root;
    // Shared by the close button and No, so both ways of staying do exactly the same.
    auto stay = [](AppController& mm) { mm.popups().ExitConfirmPopup(false); };
    GameContext::Bind(p.close, stay);
    // At 134 either side of the middle, two buttons of 250 leave a gap of 18.
    GameContext::Bind(SecondaryButton(p.card, "No", "no", {-134, 64}, 250, {0.5f, 0}), stay);
    GameContext::Bind(PrimaryButton(p.card, "Yes", "yes", {134, 64}, 250, {0.5f, 0}),
                      [](AppController& mm) {
                          // Closed first, so the question is not left standing if QuitGame returns
                          // while the game is still running.
                          mm.popups().ExitConfirmPopup(false);
                          mm.QuitGame();
                      });
}

void BuildLoading(GameObject* parent, AppSceneRefs& refs) {
    GameObject* loading = parent->AddChild("Loading");
    loading->transform().Stretch();
    loading->AddComponent<FillScreen>();
    // This image stays a raycast target, unlike the decorative ones, so taps do not reach the
    // screen behind while it loads.
    loading->AddComponent<Image>()->color = look::backdrop;
    // On a card of its own, clear of whatever the screen behind shows in its middle.
    GameObject* card = Card(loading, "Card", {320, 280}, {0, -10})->gameObject();
    GameObject* spinner = Node(card, "Spinner", {120, 120}, {0, 40});
    Tile(spinner, "Hex", "", 120, {}, 1);
    auto* spin = spinner->AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "spin";
    clip.loop = true;
    // One full turn at an even speed in 1.2 s: the end angle looks like the start, so the loop
    // shows no jump.
    clip.Curve(AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 1.2f, -360));
    spin->setClip(std::make_shared<const AnimationClip>(std::move(clip)));
    spin->playAutomatically = true;
    // Keeps the spinner turning even while game time is stopped.
    spin->unscaledTime = true;
    KeyLabel(card, "Text", "loading", look::bodySize, look::textDark, {280, 48}, {0, -70});
    loading->AddComponent<BackBlocker>();  // what it waits for has no way back
    loading->SetActive(false);
    refs.loadingPanel = loading;
}

}  // namespace

// The maintainer and its refs must be in place before this runs, since every builder writes into
// them and some read managers from them.
void SharedPopups::Build(GameContext& game) {
    AppSceneRefs& refs = game.maintainer->refs;
    BuildRateUs(game.root, refs);
    GameObject* top = game.root->AddChild("TopOrder");
    top->transform().Stretch();
    top->AddComponent<FillScreen>();
    auto* canvas = top->AddComponent<Canvas>();
    // The canvas takes its own sorting order, 10, so its popups are drawn above siblings such as
    // the loading panel, which is added to the root later.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    refs.canvasTopOrder = top;
    BuildNoLeft(top, game);
    BuildGain(top, refs);
    BuildNewMap(top, refs);
    BuildLanguage(top, refs);
    BuildExitConfirm(top, refs);
    // The whole canvas starts switched off. Showing one of its popups therefore takes both
    // canvasTopOrder and the popup itself being active.
    top->SetActive(false);
    BuildLoading(game.root, refs);
}

}  // namespace hh
