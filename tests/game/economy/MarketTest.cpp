/*
 * Builds a market in a small scene and checks its count, total, tabs and purchases through the
 * texts, buttons, popups and profile amounts that result. The fixture wires everything while the
 * screen is inactive and then activates it, so each test starts from a freshly shown market. Tests
 * press the tab buttons or call the market's methods directly. Both the unit price and the
 * profile's diamonds bound how far the count can grow, so most tests set the diamonds before they
 * count.
 */
#include "engine/audio/AudioSource.h"
#include "game/app/AppController.h"
#include "game/economy/ItemGain.h"
#include "game/economy/Market.h"
#include "game/feedback/SoundManager.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/ContentGetter.h"
#include "game/state/Profile.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

/// A market at pass price 250 and hint price 100, with its tabs, count, total and plus;
/// the app controller's out-of-stock and gain popups; the buy sound.
class MarketTest : public SceneTest {
protected:
    // Being a member, it is constructed before the constructor's body runs, so the components
    // built there already meet the fresh profile.
    FreshProfile profile;
    MarketTest() {
        scene.SetAudio(&audio);
        GameObject* canvas = MakeCanvas();
        auto* getter = canvas->AddComponent<ContentGetter>();
        getter->passPrice = 250;
        getter->hintPrice = 100;
        auto* effects = canvas->AddChild("Effects")->AddComponent<AudioSource>();
        auto* sounds = canvas->AddComponent<SoundManager>();
        sounds->soundSource = effects;
        sounds->soundBuy = SilentClip("buy");
        BuildPopups(canvas);
        screen = canvas->AddChild("Market");
        // The screen stays inactive until the market's references are assigned; activating it
        // earlier would show a market with empty fields.
        screen->SetActive(false);
        screen->AddComponent<CanvasGroup>();
        market = screen->AddComponent<Market>();
        market->contentGetter = getter;
        market->textCount = screen->AddChild("Count")->AddComponent<Text>();
        market->imageCount = screen->AddChild("Badge")->AddComponent<Image>();
        market->countSingle = Sprite::Circle();
        market->countDouble = Sprite::RoundedRect(56);
        market->price = screen->AddChild("Price")->AddComponent<Text>();
        market->increaseButton = plus = screen->AddChild("Plus")->AddComponent<Button>();
        market->plusAnim = plus->gameObject()->AddComponent<Animation>();
        market->plusShake = Clip("shake");
        market->animIncrease = Clip("increase");
        market->animDecrease = Clip("decrease");
        for (int i = 0; i < 2; ++i) {
            GameObject* tab = screen->AddChild(i == 0 ? "Passes" : "Hints");
            market->buttonAnims[size_t(i)] = tab->AddComponent<Animation>();
            Button* b = tab->AddComponent<Button>();
            // The index is also the market's section: 0 for passes, 1 for hints. It is captured by
            // value because the loop variable is gone by the time a test presses the tab.
            b->onClick.AddListener([this, i] { market->Animate(i); });
            tabs[i] = b;
        }
        market->tabButtons = {tabs[0], tabs[1]};
        screen->SetActive(true);
        Step();
    }
    void BuildPopups(GameObject* canvas) {
        m = canvas->AddComponent<AppController>();
        GameObject* top = canvas->AddChild("TopOrder");
        m->refs.canvasTopOrder = top;
        m->refs.noLeftPopup = top->AddChild("NoLeft");
        m->refs.gainPopup = top->AddChild("Gain");
        m->refs.gainSpawnPos = m->refs.gainPopup->AddChild("Items");
        // A factory, not a shared object: each call makes a new tile whose item points at that
        // tile's own amount and caption, so two tiles never write to the same text.
        m->refs.gainItem = [] {
            auto tile = GameObject::Create("GainItem");
            auto* item = tile->AddComponent<ItemGain>();
            GameObject* amount = tile->AddChild("Amount");
            amount->AddComponent<Text>();
            amount->SetActive(false);
            item->quantityText = amount->GetComponent<Text>();
            GameObject* caption = tile->AddChild("Caption");
            caption->AddComponent<Text>();
            item->bottomText = caption->AddComponent<LanguageSetterText>();
            return tile;
        };
        // With all three hidden at the start, an active popup in a test can only have been opened
        // by what the test did. The references need get() because a braced list must hold one type
        // and the last element is a plain pointer.
        for (GameObject* g : {m->refs.noLeftPopup.get(), m->refs.gainPopup.get(), top})
            g->SetActive(false);
    }
    // Each call returns a separate clip, so a test can tell growing from shrinking by comparing
    // pointers, and the shake by its name.
    static ClipRef Clip(const char* name) {
        AnimationClip c;
        c.name = name;
        c.Curve(AnimProperty::Scale, AnimationCurve::Linear(0, 1, 0.2f, 1));
        return std::make_shared<const AnimationClip>(std::move(c));
    }
    /// Steps the count towards `n` one plus at a time (as far as plus goes).
    void CountTo(int n) {
        // The press budget ends the loop when plus refuses. With the count at 4 and diamonds for
        // 5, CountTo(10) gets one step through, has nine refused and stops at 5. It never lowers a
        // count that is already above the target.
        for (int presses = n; market->quantity < n && presses > 0; --presses)
            market->IncreaseOrDecrease(1);
    }
    std::string Count() const { return market->textCount->text(); }
    std::string Total() const { return market->price->text(); }
    std::vector<std::string> Sounds() const {
        // Lists what the recording holds so far; a test that wants only its own sounds clears
        // audio.voices first.
        std::vector<std::string> names;
        for (auto& v : audio.voices) names.push_back(v.clip);
        return names;
    }

    GameObject* screen;
    Market* market;
    AppController* m;
    Button* plus;
    Button* tabs[2];
};

}  // namespace

TEST_F(MarketTest, EachShowingStartsOnThePassesTabWithOneAtTheUnitPrice) {
    EXPECT_EQ(market->section, 0);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Total(), "250");
    tabs[1]->Press();
    CountTo(12);
    EXPECT_EQ(Total(), "1,200") << "12 hints at 100, grouped as English groups thousands";
    tabs[0]->Press();
    EXPECT_EQ(Count(), "1") << "a new tab starts again at one";
    EXPECT_EQ(Total(), "250");
    tabs[1]->Press();
    CountTo(5);
    // Hidden on the hints tab with a count of 5, so both the tab and the count have something to
    // reset when the screen is shown again.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(market->section, 0);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Total(), "250");
}

TEST_F(MarketTest, TheCountStaysFromOneToTheLargestWhoseTotalIsBelowAMillion) {
    const std::pair<int, int> largest[] = {{250, 3999}, {100, 9999}, {150, 6665}, {1000001, 1}};
    for (auto [unit, count] : largest) {
        // Section 0 is open, so the pass price is the one that counts. MaxCount must read it at
        // the time of the call, since the market is not shown again between prices.
        market->contentGetter->passPrice = unit;
        EXPECT_EQ(market->MaxCount(), count) << "unit price " << unit;
    }
    market->contentGetter->passPrice = 250;
    Profile::setDiamond(1'000'000);  // enough for every count
    market->IncreaseOrDecrease(-1);
    EXPECT_EQ(Count(), "1") << "minus at one keeps one";
    // One short of the limit, so that the next single step is the one that has to switch plus off.
    CountTo(3998);
    EXPECT_TRUE(plus->interactable);
    market->IncreaseOrDecrease(1);
    EXPECT_EQ(Count(), "3999");
    EXPECT_FALSE(plus->interactable) << "plus stops at the largest count";
    // Called directly, past the disabled button: the method itself must refuse the step, not just
    // the button.
    market->IncreaseOrDecrease(1);
    EXPECT_EQ(Count(), "3999");
    EXPECT_EQ(Total(), "999,750");
    market->IncreaseOrDecrease(-1);
    EXPECT_EQ(Count(), "3998");
    EXPECT_TRUE(plus->interactable) << "minus lets plus go on again";
}

TEST_F(MarketTest, PlusStopsAtWhatTheDiamondsPayShakesThereAndGoesOnWhenMoreComeIn) {
    Profile::setDiamond(1000);  // four passes at 250
    CountTo(4);
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(Total(), "1,000");
    EXPECT_FALSE(plus->interactable) << "plus shows that it can go no further";
    EXPECT_FALSE(market->plusAnim->isPlaying());
    // Only starts a hold; the count does not change at the press itself. The refused step that
    // follows must also end this hold, or its repeats would be refused in turn and shake plus
    // again.
    market->AmountDown(1);
    market->IncreaseOrDecrease(1);
    EXPECT_EQ(Count(), "4");
    EXPECT_TRUE(market->plusAnim->IsPlaying("shake")) << "a refused step shakes plus";
    Step(60);
    EXPECT_EQ(Count(), "4");
    EXPECT_FALSE(market->plusAnim->isPlaying()) << "and ends the repetition: no shake after shake";
    // No frame passes before the next check, so plus has to follow a change of the diamonds at
    // once. 1250 pays for exactly five passes at 250.
    Profile::setDiamond(1250);  // a watched video's diamonds
    EXPECT_TRUE(plus->interactable);
    CountTo(10);
    EXPECT_EQ(Count(), "5");
    tabs[1]->Press();
    // One is the floor even when it cannot be paid for, so the count stays at 1 and the refusal is
    // left to Buy.
    Profile::setDiamond(99);
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(plus->interactable) << "not even one hint at 100 is paid for";
    market->Buy();
    EXPECT_TRUE(m->refs.noLeftPopup->activeSelf())
        << "a Buy beyond the diamonds still tells what is missing";
    EXPECT_EQ(Profile::diamond(), 99);
}

TEST_F(MarketTest, OneToNineShowTheNarrowBadgeAndTenOnTheWideOne) {
    for (int n = 1; n <= 11; ++n) {
        // The count carries over, so each round adds one step. The fresh profile has to hold at
        // least 2,750 diamonds, eleven passes at 250, or the wide badge would never be reached.
        CountTo(n);
        EXPECT_EQ(market->imageCount->sprite, n > 9 ? market->countDouble : market->countSingle)
            << n;
    }
    market->IncreaseOrDecrease(-1);
    market->IncreaseOrDecrease(-1);
    EXPECT_EQ(market->imageCount->sprite, market->countSingle) << "back at 9";
}

TEST_F(MarketTest, AHeldControlRepeatsAfterHalfASecondEverySeventyFiveMillisecondsUntilReleased) {
    constexpr float tick = 0.005f;
    // Targets are absolute times: the captured clock keeps its value between calls. Half a tick of
    // slack keeps rounding errors from adding or dropping a tick, so stepTo(0.49f) makes 98 ticks
    // of 5 ms.
    auto stepTo = [&, t = 0.0f](float seconds) mutable {
        for (; t < seconds - tick / 2; t += tick) scene.Step(tick);
    };
    market->AmountDown(1);
    // Steps fall at 0.5, 0.575, 0.65, 0.725 and 0.8 s, so the count is 6 at 0.81 s. The other
    // times lie just before or after a step.
    const std::pair<float, const char*> held[] = {
        {0.49f, "1"}, {0.51f, "2"}, {0.57f, "2"}, {0.58f, "3"}, {0.81f, "6"}};
    for (auto [t, count] : held) {
        stepTo(t);
        EXPECT_EQ(Count(), count) << "held for " << t << " s";
    }
    market->AmountUp();
    stepTo(2);
    EXPECT_EQ(Count(), "6") << "released, it stops";
    market->AmountDown(-1);
    // The new hold began at 2 s, so only its first step, at 2.5 s, has come: 6 becomes 5.
    stepTo(2.51f);
    EXPECT_EQ(Count(), "5") << "minus repeats the same way";
    screen->SetActive(false);  // hidden while held: its release never comes
    stepTo(4);
    // Repeats going on until 4 s would have brought the count down to 1. The screen is not shown
    // again before this check, as that would reset the count.
    EXPECT_EQ(market->quantity, 5) << "a hidden market stops repeating";
}

TEST_F(MarketTest, APurchaseWithExactlyEnoughSucceedsAndOneDiamondShortChangesNothing) {
    struct Case {
        int tab, diamonds, count;
        bool bought;
        const char* kind;
    };
    // Three hints cost 300 and two passes 500; each pair tries the exact price and one diamond
    // less.
    const Case cases[] = {{1, 300, 3, true, "hint"},
                          {1, 299, 3, false, "hint"},
                          {0, 500, 2, true, "pass"},
                          {0, 499, 2, false, "pass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.diamonds) + " diamonds");
        Profile::setDiamond(c.diamonds);
        Profile::setHint(5);
        Profile::setPass(3);
        // All cases share one market, so sounds, popups and tiles of the case before must go
        // first, or they would pass for results of this one.
        audio.voices.clear();
        m->NoLeftPopup(false, "", "");
        m->popups().GainPopup(false);
        m->RemoveGainedItems();
        Step();
        Profile::setDiamond(c.diamonds + 1000);  // the count is set while the diamonds pay for it
        tabs[c.tab]->Press();
        CountTo(c.count);
        // Lowering the diamonds does not pull the count down. With 299 left and three hints
        // chosen, Buy itself has to compare against the total of 300.
        Profile::setDiamond(c.diamonds);
        market->Buy();
        EXPECT_EQ(Profile::diamond(), c.bought ? 0 : c.diamonds);
        EXPECT_EQ(Profile::hint(), 5 + (c.bought && c.tab == 1 ? c.count : 0));
        EXPECT_EQ(Profile::pass(), 3 + (c.bought && c.tab == 0 ? c.count : 0));
        EXPECT_EQ(m->refs.noLeftPopup->activeSelf(), !c.bought)
            << "the out-of-stock popup offers diamonds";
        EXPECT_EQ(m->refs.gainPopup->activeSelf(), c.bought);
        EXPECT_EQ(Sounds(),
                  c.bought ? std::vector<std::string>{"buy"} : std::vector<std::string>{});
        EXPECT_EQ(Count(), c.bought ? "1" : std::to_string(c.count))
            << "a purchase starts the count again";
        EXPECT_EQ(market->section, c.tab) << "and keeps the tab";
    }
}

TEST_F(MarketTest, APurchaseShowsOneGainTileOfItsKindAndAmount) {
    Profile::setDiamond(10000);
    tabs[1]->Press();
    // Buys one hint, then three, so a tile left over from the first purchase would show both in
    // the number of tiles and in the amount.
    market->Buy();
    CountTo(3);
    market->Buy();
    Step();
    ASSERT_EQ(m->refs.gainSpawnPos->childCount(), 1) << "the earlier purchase's tile is gone";
    GameObject* tile = m->refs.gainSpawnPos->GetChild(0);
    EXPECT_EQ(tile->Find("Amount")->GetComponent<Text>()->text(), "3");
    EXPECT_EQ(tile->Find("Caption")->GetComponent<LanguageSetterText>()->key, "hint");
    EXPECT_EQ(tile->Find("Caption")->GetComponent<Text>()->text(), Language::Get("hint"));
}

TEST_F(MarketTest, BuyingTheLargestCountLetsPlusGrowTheCountAgain) {
    // The purchase costs 999,750 and leaves 750. With less than 500 left, plus would stay off for
    // lack of diamonds and the test would say nothing about the largest count.
    Profile::setDiamond(1'000'000 + 500);  // three passes left over
    CountTo(3999);
    ASSERT_FALSE(plus->interactable);
    market->Buy();
    EXPECT_EQ(Profile::pass(), 3 + 3999);
    EXPECT_TRUE(plus->interactable);
    market->IncreaseOrDecrease(1);
    EXPECT_EQ(Count(), "2");
}

TEST_F(MarketTest, TheTabsGrowAndShrinkOnceTheirAnimationsArePrimed) {
    Animation* passes = market->buttonAnims[0].get();
    Animation* hints = market->buttonAnims[1].get();
    EXPECT_EQ(hints->clip(), market->animDecrease) << "shown: the hints tab shrinks";
    EXPECT_EQ(passes->clip(), nullptr);
    // Until AnimationOverride is called, a press changes only the other tab's clip; the pressed
    // tab keeps the one it had.
    tabs[1]->Press();  // as the market opens at the hints
    EXPECT_EQ(passes->clip(), market->animDecrease)
        << "not primed: the other tab shrinks, the opening holds this one";
    // Gives the open section's tab the growing clip and primes the tabs: from here on each press
    // sets both, one growing and one shrinking.
    market->AnimationOverride();
    EXPECT_EQ(hints->clip(), market->animIncrease) << "the tab it opened at counts as grown";
    tabs[0]->Press();
    EXPECT_EQ(passes->clip(), market->animIncrease);
    EXPECT_EQ(hints->clip(), market->animDecrease);
    EXPECT_TRUE(hints->isPlaying() && passes->isPlaying());
    tabs[1]->Press();
    EXPECT_EQ(hints->clip(), market->animIncrease);
    EXPECT_EQ(passes->clip(), market->animDecrease);
}

}  // namespace hh::test
