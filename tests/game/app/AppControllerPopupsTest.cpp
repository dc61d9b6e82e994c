/*
 * Opens and closes the popups of AppController on a hand-built canvas and checks what is visible,
 * whether the menu takes input and what the popups contain. The out-of-stock, gain, language and
 * new-section popups are children of one top canvas, so they can be seen only while it is active;
 * the loading panel and the rate popup sit beside it. The fixture wires the references, hides the
 * popups and then steps, so each test starts with them closed. Signs and gain tiles come from
 * factory functions. Removed objects are counted after a further step.
 */
#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/economy/ItemGain.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/Profile.h"
#include "game/ui/GameIcons.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// The app controller with a menu layer, a top-order canvas holding the popups, and the
/// out-of-stock popup's six parts.
class AppControllerPopupsTest : public SceneTest {
protected:
    FreshProfile profile;
    AppControllerPopupsTest() {
        GameObject* canvas = MakeCanvas();
        m = canvas->AddComponent<AppController>();
        m->refs.adsManager = ads = canvas->AddComponent<AdsManager>();
        menu = canvas->AddChild("Menu")->AddComponent<CanvasGroup>();
        m->refs.canvasGroups = {menu};
        m->refs.menuCanvasGroup = menu;
        GameObject* top = canvas->AddChild("TopOrder");
        m->refs.canvasTopOrder = top;
        m->refs.loadingPanel = canvas->AddChild("Loading");
        m->refs.noLeftPopup = top->AddChild("NoLeft");
        m->refs.gainPopup = top->AddChild("Gain");
        m->refs.langPopup = top->AddChild("Language");
        m->refs.rateUsPopup = canvas->AddChild("RateUs");
        m->refs.gainSpawnPos = m->refs.gainPopup->AddChild("Items");
        // The order of this table is the order of `shownParts`, and Parts assigns its letters by
        // position. Moving an entry here without changing the letters would make the expected
        // strings name the wrong parts.
        Ref<GameObject>* slots[] = {
            &m->refs.noLeftPopupLeft,       &m->refs.noLeftPopupCenter,
            &m->refs.noLeftPopupRight,      &m->refs.noLeftPopupObjectDiamond,
            &m->refs.noLeftPopupObjectHint, &m->refs.noLeftPopupObjectPass};
        for (Ref<GameObject>* slot : slots) {
            GameObject* part = m->refs.noLeftPopup->AddChild("Part");
            *slot = part;
            shownParts.push_back(part);
        }
        GameObject* title = m->refs.noLeftPopup->AddChild("Title");
        title->AddComponent<Text>();
        m->refs.noLeftPopupTitle = title->AddComponent<LanguageSetterText>();
        m->refs.newMapPopup = top->AddChild("NewMap");
        m->refs.newMapSignPos = m->refs.newMapPopup->AddChild("SignPos");
        // These are factories, not finished objects, so each opening or gain can have a new sign
        // or tile of its own.
        m->refs.newMapSignSingle = [] { return Sign(1); };
        m->refs.newMapSignDouble = [] { return Sign(2); };
        m->refs.gainItem = [] { return GainTile(); };
        // Hidden before the first step, so nothing is open when a test begins. The top canvas is
        // in the list too, which lets the tests see whether a popup switches it on.
        for (GameObject* g :
             {m->refs.newMapPopup.get(), m->refs.loadingPanel.get(), m->refs.noLeftPopup.get(),
              m->refs.gainPopup.get(), m->refs.langPopup.get(), m->refs.rateUsPopup.get(), top})
            g->SetActive(false);
        Step();
    }
    // The "x" marks a text that nobody has written to; the gain test relies on it to show that an
    // amount of 0 is left alone.
    static GameObject* KeyedText(GameObject* parent, const char* name) {
        GameObject* g = parent->AddChild(name);
        g->AddComponent<Text>()->setText("x");
        g->AddComponent<LanguageSetterText>();
        return g;
    }
    /// Signs whose lines are 420 wide; the single one writes at 56 (the test font: 28 a letter, so
    /// 15 letters fit).
    static std::unique_ptr<GameObject> Sign(int lines) {
        auto sign = GameObject::Create(lines == 1 ? "SignSingle" : "SignDouble");
        for (int i = 0; i < lines; ++i) {
            GameObject* line = KeyedText(sign.get(), "Line");
            line->transform().setSizeDelta({420, 60});
            line->GetComponent<Text>()->setFontSize(lines == 1 ? 56 : 48);
        }
        return sign;
    }
    static std::unique_ptr<GameObject> GainTile() {
        auto tile = GameObject::Create("GainItem");
        auto* item = tile->AddComponent<ItemGain>();
        item->awardImage = tile->AddChild("Award")->AddComponent<Image>();
        item->awardImages = {Sprite::MakeIcon(GameIcons::Diamond),
                             Sprite::MakeIcon(GameIcons::Pass), Sprite::MakeIcon(GameIcons::Hint),
                             Sprite::MakeIcon(GameIcons::Wheel)};
        GameObject* amount = KeyedText(tile.get(), "Amount");
        // Starts hidden, so a visible amount proves that the gain switched it on. It is the tile's
        // second child, and the gain test reaches it by that index.
        amount->SetActive(false);
        item->quantityText = amount->GetComponent<Text>();
        item->bottomText = KeyedText(tile.get(), "Caption")->GetComponent<LanguageSetterText>();
        return tile;
    }
    // Gives one key for each line of the current sign, or an empty list when there is no sign. One
    // key means the name stayed whole; two mean it was split into halves.
    std::vector<std::string> SignKeys() const {
        std::vector<std::string> keys;
        if (GameObject* sign = m->popups().newSectionSign())
            for (int i = 0; i < sign->childCount(); ++i)
                keys.push_back(sign->GetChild(i)->GetComponent<LanguageSetterText>()->key);
        return keys;
    }
    /// Which of the six parts are shown, as "LCRdhp" with hidden ones as '-'.
    std::string Parts() const {
        std::string out;
        const char* letters = "LCRdhp";
        for (size_t i = 0; i < shownParts.size(); ++i)
            out += shownParts[i]->activeSelf() ? letters[i] : '-';
        return out;
    }
    // Both flags must be on; a popup that restored just one of them would count as still blocking
    // the menu.
    bool MenuTakesInput() const { return menu->blocksRaycasts && menu->interactable; }

    AppController* m;
    AdsManager* ads;
    CanvasGroup* menu;
    std::vector<GameObject*> shownParts;
};

TEST_F(AppControllerPopupsTest, TheOutOfStockPopupShowsTheOptionsOfEachNeed) {
    // The order of the rows matters. Each one also checks that parts left on by the row before are
    // switched off, as when "spin" hides all but the right part after "dia". The last row expects
    // the parts and the reward source of "pass" precisely because it follows that row.
    struct Case {
        const char *need, *source, *parts, *rewardSource;
    } cases[] = {{"dia", "diamond", "LCRd--", "diamond"},
                 {"spin", "spin_remaining", "--R---", "spin_remaining"},
                 {"hint", "hint", "LCR-h-", "hint"},
                 {"pass", "pass", "LCR--p", "pass"},
                 {"other", "", "LCR--p", "pass"}};  // an unknown need and no source leave all alone
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        m->NoLeftPopup(true, c.need, c.source);
        EXPECT_TRUE(m->popups().isNoLeftPopupShowing());
        EXPECT_TRUE(m->refs.noLeftPopup->activeSelf());
        EXPECT_TRUE(m->refs.canvasTopOrder->activeSelf());
        EXPECT_FALSE(MenuTakesInput());
        EXPECT_EQ(Parts(), c.parts);
        // The title's key is built from the need even when the need is unknown, so the last row
        // expects "no_left_other".
        EXPECT_EQ(m->refs.noLeftPopupTitle->key, std::string("no_left_") + c.need);
        EXPECT_EQ(ads->rewardVideoSource, c.rewardSource);
        m->popups().NoLeftPopupClose();
        EXPECT_FALSE(m->popups().isNoLeftPopupShowing());
        EXPECT_FALSE(m->refs.noLeftPopup->activeSelf());
        EXPECT_FALSE(m->refs.canvasTopOrder->activeSelf());
        EXPECT_TRUE(MenuTakesInput());
    }
    // Opened once more with a known need, because here the displayed text is checked and not just
    // the key.
    m->NoLeftPopup(true, "dia", "diamond");
    EXPECT_EQ(m->refs.noLeftPopupTitle->gameObject()->GetComponent<Text>()->text(),
              Language::Get("no_left_dia"));
}

TEST_F(AppControllerPopupsTest,
       TheTopCanvasStaysWhileAnotherPopupIsOpenButInputComesBackOnAnyClose) {
    m->popups().GainPopup(true);
    m->popups().LanguageSelectPopup(true);
    // Closing the first of two open popups must not switch off the top canvas, as the language
    // popup is its child and would disappear with it. The menu takes input again all the same,
    // since one close is enough to restore it.
    m->popups().GainPopup(false);
    EXPECT_TRUE(m->refs.canvasTopOrder->activeSelf()) << "the language popup is still on it";
    EXPECT_TRUE(MenuTakesInput()) << "the input switch is not counted";
    m->popups().LanguageSelectPopup(false);
    EXPECT_FALSE(m->refs.canvasTopOrder->activeSelf());
}

// Neither panel is a child of the top canvas, so both can show while it stays off. They still
// block the menu as the other popups do.
TEST_F(AppControllerPopupsTest, LoadingAndTheRatePopupLeaveTheTopCanvasAlone) {
    m->Loading(true);
    EXPECT_TRUE(m->popups().isLoadingShowing());
    EXPECT_TRUE(m->refs.loadingPanel->activeSelf());
    EXPECT_FALSE(MenuTakesInput());
    EXPECT_FALSE(m->refs.canvasTopOrder->activeSelf());
    m->Loading(false);
    EXPECT_FALSE(m->refs.loadingPanel->activeSelf());
    EXPECT_TRUE(MenuTakesInput());
    m->popups().RateUsPopup();
    EXPECT_TRUE(m->refs.rateUsPopup->activeSelf());
    EXPECT_FALSE(MenuTakesInput());
    EXPECT_FALSE(m->refs.canvasTopOrder->activeSelf());
}

TEST_F(AppControllerPopupsTest, RemovingGainedItemsEmptiesTheirPlace) {
    for (int i = 0; i < 3; ++i) m->refs.gainSpawnPos->AddChild("Item");
    m->RemoveGainedItems();
    // The removed items are counted after a step, so that the removal has taken effect by then.
    Step();
    EXPECT_EQ(m->refs.gainSpawnPos->childCount(), 0);
}

TEST_F(AppControllerPopupsTest, GainsStackTilesThatShowTheKindAndTheAmount) {
    m->GainedAnItem("diamond", 1500);
    // The second gain must add a tile, not replace the first, and its amount of 0 must leave the
    // amount text hidden.
    m->GainedAnItem("hint", 0);
    EXPECT_TRUE(m->refs.gainPopup->activeSelf());
    ASSERT_EQ(m->refs.gainSpawnPos->childCount(), 2);
    auto tile = [&](int i) { return m->refs.gainSpawnPos->GetChild(i); };
    auto* amount = tile(0)->GetChild(1);
    EXPECT_TRUE(amount->activeSelf());
    EXPECT_EQ(amount->GetComponent<Text>()->text(), "1,500")
        << "English groups thousands with a comma";
    EXPECT_EQ(tile(0)->Find("Award")->GetComponent<Image>()->sprite.icon, GameIcons::Diamond);
    EXPECT_EQ(tile(0)->Find("Caption")->GetComponent<Text>()->text(), Language::Get("diamond"));
    auto* hintAmount = tile(1)->GetChild(1);
    EXPECT_FALSE(hintAmount->activeSelf()) << "an amount of 0 leaves the template as it is";
    EXPECT_EQ(hintAmount->GetComponent<Text>()->text(), "x");
    EXPECT_EQ(tile(1)->Find("Award")->GetComponent<Image>()->sprite.icon, GameIcons::Hint);
    Language::SwitchLanguage("tr");
    // This tile is created after the switch, so its amount is grouped for Turkish from the
    // beginning.
    m->GainedAnItem("diamond", 1500);
    EXPECT_EQ(tile(2)->GetChild(1)->GetComponent<Text>()->text(), "1.500")
        << "Turkish groups them with a dot";
}

TEST_F(AppControllerPopupsTest, TheNewSectionSignKeepsANameThatFitsOnOneLine) {
    struct Case {
        const char* language;
        int section;
        std::vector<std::string> keys;
    };
    // At 28 a character in a width of 420, "Queen's Court" takes 13 × 28 = 364 and stays whole.
    // "Kraliçenin Sarayı" takes 17 × 28 = 476 and is split. "Kovan Kurucuları" is also too wide at
    // 16 × 28 = 448, but it has no halves to fall back on and keeps its single key.
    const Case cases[] = {
        {"en", 0, {"career_level_0"}},  // "First Steps": fits, though it has halves
        {"en", 6, {"career_level_6"}},  // "Queen's Court"
        {"tr",
         6,
         {"career_level_6_1", "career_level_6_2"}},  // "Kraliçenin Sarayı": too long, split
        {"tr", 3, {"career_level_3"}},               // "Kovan Kurucuları": too long, no halves
    };
    for (const Case& c : cases) {
        Language::SwitchLanguage(c.language);
        m->NewMapPopup(true, c.section);
        EXPECT_EQ(SignKeys(), c.keys) << c.language << " section " << c.section;
        m->popups().NewMapPopupClose();
        Step();
    }
}

TEST_F(AppControllerPopupsTest, TheNewSectionSignFitsItsNameAndTheAnnouncementWaitsForThePlayer) {
    m->NewMapPopup(true, 2);
    EXPECT_EQ(SignKeys(), (std::vector<std::string>{"career_level_2"}));
    // Two seconds of frames pass with the first sign open, so the second opening meets a popup
    // that is already showing, not one from the same frame.
    Step(int(2.0f / dt));
    Language::SwitchLanguage("tr");
    m->NewMapPopup(true, 6);  // a second opening replaces the sign
    // Gives the replaced sign a step to leave the scene; the child count below is meant to find
    // the new one alone.
    Step();
    ASSERT_EQ(m->refs.newMapSignPos->childCount(), 1) << "the old sign is gone";
    EXPECT_EQ(SignKeys(), (std::vector<std::string>{"career_level_6_1", "career_level_6_2"}));
    // Ten more seconds without input: a popup that closed on a timer within that time would fail
    // the next check.
    Step(int(10.0f / dt));
    EXPECT_TRUE(m->refs.newMapPopup->activeSelf()) << "the announcement waits for the player";
    m->popups().NewMapPopupClose();
    EXPECT_FALSE(m->refs.newMapPopup->activeSelf());
    EXPECT_FALSE(m->refs.canvasTopOrder->activeSelf());
}

TEST_F(AppControllerPopupsTest,
       ARewardedVideoShowsLoadingThenItsGainAndPutsTheOutOfStockPopupAway) {
    // Read at the start, so the test checks the increase and does not depend on how many hints a
    // new profile has.
    const int hints = Profile::hint();
    // Besides showing the popup, this sets the reward source to "hint", which is why the video's
    // end pays a hint.
    m->NoLeftPopup(true, "hint", "hint");
    ads->RequestRewardBasedVideo(true);  // no ad network here: the request fails at once
    EXPECT_FALSE(m->popups().isLoadingShowing()) << "the failure took the loading away";
    EXPECT_TRUE(m->popups().isNoLeftPopupShowing()) << "a failed video leaves the popup up";
    m->refs.gainSpawnPos->AddChild("Earlier");
    // Called directly, since the request above has failed and no video will end by itself. One
    // call has to close the out-of-stock popup, clear the earlier gain, show the new one and add
    // the hint.
    ads->SendEnd();  // the video paid its reward
    EXPECT_FALSE(m->popups().isNoLeftPopupShowing());
    EXPECT_TRUE(m->refs.gainPopup->activeSelf());
    // The earlier item leaves the scene by this step, so the count below sees just the new tile.
    Step();
    ASSERT_EQ(m->refs.gainSpawnPos->childCount(), 1) << "the earlier gain is gone";
    EXPECT_EQ(m->refs.gainSpawnPos->GetChild(0)->name, "GainItem");
    EXPECT_EQ(Profile::hint(), hints + 1);
}

}  // namespace
}  // namespace hh::test
