#include "game/ads/AdsManager.h"
#include "game/app/AppController.h"
#include "game/economy/ItemGain.h"
#include "game/localization/LanguageSetterText.h"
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
        m->adsManager = ads = canvas->AddComponent<AdsManager>();
        menu = canvas->AddChild("Menu")->AddComponent<CanvasGroup>();
        m->canvasGroups = {menu};
        m->menuCanvasGroup = menu;
        GameObject* top = canvas->AddChild("TopOrder");
        m->canvasTopOrder = top;
        m->loadingPanel = canvas->AddChild("Loading");
        m->noLeftPopup = top->AddChild("NoLeft");
        m->gainPopup = top->AddChild("Gain");
        m->langPopup = top->AddChild("Language");
        m->rateUsPopup = canvas->AddChild("RateUs");
        m->gainSpawnPos = m->gainPopup->AddChild("Items");
        Ref<GameObject>* slots[] = {&m->noLeftPopupLeft,       &m->noLeftPopupCenter,
                                    &m->noLeftPopupRight,      &m->noLeftPopupObjectDiamond,
                                    &m->noLeftPopupObjectHint, &m->noLeftPopupObjectPass};
        for (Ref<GameObject>* slot : slots) {
            GameObject* part = m->noLeftPopup->AddChild("Part");
            *slot = part;
            shownParts.push_back(part);
        }
        GameObject* title = m->noLeftPopup->AddChild("Title");
        title->AddComponent<Text>();
        m->noLeftPopupTitle = title->AddComponent<LanguageSetterText>();
        m->newMapPopup = top->AddChild("NewMap");
        m->newMapSignPos = m->newMapPopup->AddChild("SignPos");
        m->newMapSignSingle = [] { return Sign(1); };
        m->newMapSignDouble = [] { return Sign(2); };
        m->gainItem = [] { return GainTile(); };
        for (GameObject* g : {m->newMapPopup.get(), m->loadingPanel.get(), m->noLeftPopup.get(),
                              m->gainPopup.get(), m->langPopup.get(), m->rateUsPopup.get(), top})
            g->SetActive(false);
        Step();
    }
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
        amount->SetActive(false);
        item->quantityText = amount->GetComponent<Text>();
        item->bottomText = KeyedText(tile.get(), "Caption")->GetComponent<LanguageSetterText>();
        return tile;
    }
    std::vector<std::string> SignKeys() const {
        std::vector<std::string> keys;
        if (GameObject* sign = m->newMapSign.get())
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
    bool MenuTakesInput() const { return menu->blocksRaycasts && menu->interactable; }

    AppController* m;
    AdsManager* ads;
    CanvasGroup* menu;
    std::vector<GameObject*> shownParts;
};

TEST_F(AppControllerPopupsTest, TheOutOfStockPopupShowsTheOptionsOfEachNeed) {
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
        EXPECT_TRUE(m->isNoLeftPopupShowing);
        EXPECT_TRUE(m->noLeftPopup->activeSelf());
        EXPECT_TRUE(m->canvasTopOrder->activeSelf());
        EXPECT_FALSE(MenuTakesInput());
        EXPECT_EQ(Parts(), c.parts);
        EXPECT_EQ(m->noLeftPopupTitle->key, std::string("no_left_") + c.need);
        EXPECT_EQ(ads->rewardVideoSource, c.rewardSource);
        m->NoLeftPopupClose();
        EXPECT_FALSE(m->isNoLeftPopupShowing);
        EXPECT_FALSE(m->noLeftPopup->activeSelf());
        EXPECT_FALSE(m->canvasTopOrder->activeSelf());
        EXPECT_TRUE(MenuTakesInput());
    }
    m->NoLeftPopup(true, "dia", "diamond");
    EXPECT_EQ(m->noLeftPopupTitle->gameObject()->GetComponent<Text>()->text(),
              Language::Get("no_left_dia"));
}

TEST_F(AppControllerPopupsTest,
       TheTopCanvasStaysWhileAnotherPopupIsOpenButInputComesBackOnAnyClose) {
    m->GainPopup(true);
    m->LanguageSelectPopup(true);
    m->GainPopup(false);
    EXPECT_TRUE(m->canvasTopOrder->activeSelf()) << "the language popup is still on it";
    EXPECT_TRUE(MenuTakesInput()) << "the input switch is not counted";
    m->LanguageSelectPopup(false);
    EXPECT_FALSE(m->canvasTopOrder->activeSelf());
}

TEST_F(AppControllerPopupsTest, LoadingAndTheRatePopupLeaveTheTopCanvasAlone) {
    m->Loading(true);
    EXPECT_TRUE(m->isLoadingShowing);
    EXPECT_TRUE(m->loadingPanel->activeSelf());
    EXPECT_FALSE(MenuTakesInput());
    EXPECT_FALSE(m->canvasTopOrder->activeSelf());
    m->Loading(false);
    EXPECT_FALSE(m->loadingPanel->activeSelf());
    EXPECT_TRUE(MenuTakesInput());
    m->RateUsPopup();
    EXPECT_TRUE(m->rateUsPopup->activeSelf());
    EXPECT_FALSE(MenuTakesInput());
    EXPECT_FALSE(m->canvasTopOrder->activeSelf());
}

TEST_F(AppControllerPopupsTest, RemovingGainedItemsEmptiesTheirPlace) {
    for (int i = 0; i < 3; ++i) m->gainSpawnPos->AddChild("Item");
    m->RemoveGainedItems();
    Step();
    EXPECT_EQ(m->gainSpawnPos->childCount(), 0);
}

TEST_F(AppControllerPopupsTest, GainsStackTilesThatShowTheKindAndTheAmount) {
    m->GainedAnItem("diamond", 1500);
    m->GainedAnItem("hint", 0);
    EXPECT_TRUE(m->gainPopup->activeSelf());
    ASSERT_EQ(m->gainSpawnPos->childCount(), 2);
    auto tile = [&](int i) { return m->gainSpawnPos->GetChild(i); };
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
        m->NewMapPopupClose();
        Step();
    }
}

TEST_F(AppControllerPopupsTest, TheNewSectionSignFitsItsNameAndTheAnnouncementWaitsForThePlayer) {
    m->NewMapPopup(true, 2);
    EXPECT_EQ(SignKeys(), (std::vector<std::string>{"career_level_2"}));
    Step(int(2.0f / dt));
    Language::SwitchLanguage("tr");
    m->NewMapPopup(true, 6);  // a second opening replaces the sign
    Step();
    ASSERT_EQ(m->newMapSignPos->childCount(), 1) << "the old sign is gone";
    EXPECT_EQ(SignKeys(), (std::vector<std::string>{"career_level_6_1", "career_level_6_2"}));
    Step(int(10.0f / dt));
    EXPECT_TRUE(m->newMapPopup->activeSelf()) << "the announcement waits for the player";
    m->NewMapPopupClose();
    EXPECT_FALSE(m->newMapPopup->activeSelf());
    EXPECT_FALSE(m->canvasTopOrder->activeSelf());
}

}  // namespace
}  // namespace hh::test
