/*
 * Opens and closes the popups of Maintainer in a small hand-built scene and checks which panels
 * are active, whether the menu takes input and what the out-of-stock popup passes on to the ads
 * manager. The fixture's constructor wires the object references, hides the panels and runs one
 * step; the tests then call Maintainer directly and read the result from the same objects.
 */
#include "../engine/SceneFixture.h"
#include "FreshProfile.h"
#include "game/app/AdsManager.h"
#include "game/app/Maintainer.h"

namespace hh::test {

namespace {

/// The app controller with a menu layer, a top-order canvas holding the popups, and the
/// out-of-stock popup's six parts.
class MaintainerPopupsTest : public SceneTest {
protected:
    FreshProfile profile;
    MaintainerPopupsTest() {
        GameObject* canvas = MakeCanvas();
        m = canvas->AddComponent<Maintainer>();
        ads = canvas->AddComponent<AdsManager>();
        menu = canvas->AddChild("Menu")->AddComponent<CanvasGroup>();
        // The one group is both the sole entry of canvasGroups and the menuCanvasGroup, so
        // MenuTakesInput() sees the switch whichever of the two is used.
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
        // This order must match the letters in Parts(): left, center, right, diamond, hint, pass.
        // Changing one alone would make the expectations name the wrong part.
        Ref<GameObject>* slots[] = {&m->noLeftLeft,         &m->noLeftCenter,    &m->noLeftRight,
                                    &m->noLeftDiamondImage, &m->noLeftHintImage, &m->noLeftPassImage};
        for (Ref<GameObject>* slot : slots) {
            GameObject* part = m->noLeftPopup->AddChild("Part");
            *slot = part;
            shownParts.push_back(part);
        }
        GameObject* title = m->noLeftPopup->AddChild("Title");
        title->AddComponent<Text>();
        m->noLeftTitle = title->AddComponent<LanguageSetterText>();
        // Everything the tests expect to appear starts hidden, so an active panel can only come
        // from the call under test.
        for (GameObject* g : {m->loadingPanel.get(), m->noLeftPopup.get(), m->gainPopup.get(), m->langPopup.get(),
                              m->rateUsPopup.get(), top})
            g->SetActive(false);
        Step();
    }
    /// Which of the six parts are shown, as "LCRdhp" with hidden ones as '-'.
    std::string Parts() const {
        std::string out;
        const char* letters = "LCRdhp";
        // Reads each part's own flag: with only the right one on, the result is "--R---".
        for (size_t i = 0; i < shownParts.size(); ++i) out += shownParts[i]->activeSelf() ? letters[i] : '-';
        return out;
    }
    // Both flags must be on, so EXPECT_FALSE already holds when one of them is off.
    bool MenuTakesInput() const { return menu->blocksRaycasts && menu->interactable; }

    Maintainer* m;
    AdsManager* ads;
    CanvasGroup* menu;
    std::vector<GameObject*> shownParts;
};

TEST_F(MaintainerPopupsTest, TheOutOfStockPopupShowsTheOptionsOfEachNeed) {
    struct Case {
        const char *need, *source, *parts, *rewardSource;
    } cases[] = {{"dia", "diamond", "LCRd--", "diamond"},
                 {"spin", "spin_remaining", "--R---", "spin_remaining"},
                 {"hint", "hint", "LCR-h-", "hint"},
                 {"pass", "", "L----p", "hint"},       // no source: the last one stays
                 {"other", "", "L----p", "hint"}};     // an unknown need leaves the parts alone
    // The cases share one Maintainer and their order matters. The "pass" row expects the source
    // "hint" left by the row before it, and "other" expects the parts that "pass" left shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        m->NoLeftPopup(true, c.need, c.source);
        EXPECT_TRUE(m->isNoLeftPopupShowing);
        EXPECT_TRUE(m->noLeftPopup->activeSelf());
        EXPECT_TRUE(m->canvasTopOrder->activeSelf());
        EXPECT_FALSE(MenuTakesInput());
        EXPECT_EQ(Parts(), c.parts);
        // The key is built from the need even when it is unknown: "other" gives "no_left_other".
        EXPECT_EQ(m->noLeftTitle->key, std::string("no_left_") + c.need);
        EXPECT_EQ(ads->rewardVideoSource, c.rewardSource);
        m->NoLeftPopupClose();
        EXPECT_FALSE(m->isNoLeftPopupShowing);
        EXPECT_FALSE(m->noLeftPopup->activeSelf());
        EXPECT_FALSE(m->canvasTopOrder->activeSelf());
        EXPECT_TRUE(MenuTakesInput());
    }
    // The loop looked only at the key; this opens the popup once more to check that the translated
    // text reaches the Text component.
    m->NoLeftPopup(true, "dia", "diamond");
    EXPECT_EQ(m->noLeftTitle->gameObject()->GetComponent<Text>()->text(), Language::Get("no_left_dia"));
}

TEST_F(MaintainerPopupsTest, TheTopCanvasStaysWhileAnotherPopupIsOpenButInputComesBackOnAnyClose) {
    m->GainPopup(true);
    m->LanguageSelectPopup(true);
    // Two opens and one close. A counted switch would still stand at 2 - 1 = 1 and keep the menu
    // blocked here.
    m->GainPopup(false);
    EXPECT_TRUE(m->canvasTopOrder->activeSelf()) << "the language popup is still on it";
    EXPECT_TRUE(MenuTakesInput()) << "the input switch is not counted";
    m->LanguageSelectPopup(false);
    EXPECT_FALSE(m->canvasTopOrder->activeSelf());
}

TEST_F(MaintainerPopupsTest, LoadingAndTheRatePopupLeaveTheTopCanvasAlone) {
    // The loading and rate panels hang directly under the canvas, not under TopOrder, so they can
    // show while that one is inactive.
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

TEST_F(MaintainerPopupsTest, RemovingGainedItemsEmptiesTheirPlace) {
    for (int i = 0; i < 3; ++i) m->gainSpawnPos->AddChild("Item");
    m->RemoveGainedItems();
    // The count is read a step after the removal, so children that go only at the end of a frame
    // are gone too.
    Step();
    EXPECT_EQ(m->gainSpawnPos->childCount(), 0);
}

}  // namespace
}  // namespace hh::test
