/*
 * Sells a chosen count of passes or hints for diamonds. Showing the screen runs Default, which
 * picks the tab, and tab changes go through Animate; both set section before ChangeCountText,
 * because the unit price, the limits and the total are derived from it. Held controls step the
 * count through a repeating call to Amounter. ChangeCountText ends in RefreshControls, which the
 * diamonds listener also calls, so the controls follow both the count and the balance.
 */
#include "game/economy/Market.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "game/feedback/SoundManager.h"
#include "game/host/AppHost.h"
#include "game/localization/NumberFormat.h"
#include "game/state/ContentGetter.h"
#include "game/state/Profile.h"

namespace hh {

namespace {
constexpr int64_t kTotalLimit = 1'000'000;  // a total stays below a million diamonds
}

Market::Market() {
    // AmountDown schedules this step by name, so the name here must match the one it and AmountUp
    // use.
    RegisterMethod("Amounter", [this] { Amounter(); });
}

void Market::Awake() {
    if (!canvasRaycast) canvasRaycast = gameObject()->GetComponent<CanvasGroup>();
    // Plus, minus, the tabs' animation events and the opening may call these by name too.
    RegisterMethod("AnimationOverride", [this] { AnimationOverride(); });
    RegisterMethod("OpenRaycast", [this] { OpenRaycast(); });
}

void Market::Start() {
    AppHost* m = AppHost::Instance;
    if (!m) return;
    // Kept so that OnDestroy removes the listener from the host it was added to, whatever Instance
    // is by then.
    diamondsTeller_ = m;
    Ref<Market> self = this;
    diamondsListener_ = m->diamondsChanged().AddListener([self] {
        if (Market* market = self.get()) market->RefreshControls();
    });
}

void Market::OnDestroy() {
    if (AppHost* m = diamondsTeller_.get()) m->diamondsChanged().RemoveListener(diamondsListener_);
}

int Market::PassPrice() const {
    const ContentGetter* c = contentGetter.get();
    return c ? c->passPrice : 0;
}

int Market::HintPrice() const {
    const ContentGetter* c = contentGetter.get();
    return c ? c->hintPrice : 0;
}

int Market::UnitPrice() const {
    return section == 0 ? PassPrice() : section == 1 ? HintPrice() : 0;
}

int Market::MaxCount() const {
    int unit = UnitPrice();
    // One less than the quotient keeps the total below the limit even when the price divides it
    // exactly: at 250 the quotient is 4000, the count 3999 and the total 999,750.
    return unit > 0 ? std::max(1, int(kTotalLimit / unit) - 1) : 1;  // one is always there to buy
}

int Market::PayableCount() const {
    int unit = UnitPrice();
    if (unit <= 0) return 1;
    // With 1,000 diamonds at 300 each this gives 3; with 100 the quotient 0 is raised to 1. The
    // clamp runs in 64 bits, so a large balance is cut to MaxCount before the narrowing to int.
    return int(std::clamp<int64_t>(Profile::diamond() / unit, 1, MaxCount()));
}

void Market::RefreshControls() {
    if (Button* plus = increaseButton.get()) plus->interactable = quantity < PayableCount();
    if (Button* minus = decreaseButton.get()) minus->interactable = quantity > 1;
    if (Button* buy = buyButton.get())
        buy->interactable = Profile::diamond() >= int64_t(UnitPrice()) * quantity;
}

void Market::RefusePlus() {
    AmountUp();
    Animation* a = plusAnim.get();
    // Restarted mid-way, the shake would start from where it had moved the control to.
    if (a && plusShake && !a->IsPlaying(plusShake->name)) a->Play(plusShake);
}

void Market::Default() {
    // The tabs take the opening path in Animate until AnimationOverride sets this again.
    animationOverride = false;
    section = openingTab;
    openingTab = 0;  // the cart and the diamond chips open at the passes
    if (Animation* a = opening.get(); a && openingClips[size_t(section)]) {
        a->setClip(openingClips[size_t(section)]);
        a->Play();
    }
    ChangeCountText(1);
    if (Button* tab = tabButtons[size_t(section)].get()) tab->Press();
    else if (section == 1) SetContentHint();
    else SetContentPass();
}

void Market::PlayClip(Animation* anim, const ClipRef& clip) {
    if (!anim || !clip) return;
    anim->setClip(clip);
    anim->Play();
}

void Market::Animate(int index) {
    section = index;
    ChangeCountText(1);
    if (index == 1) SetContentHint();
    else if (index == 0) SetContentPass();
    if (index != 0 && index != 1) return;
    if (!animationOverride) {  // opening: the other tab shrinks, the opening clip holds this one
        PlayClip(buttonAnims[size_t(1 - index)].get(), animDecrease);
        return;
    }
    Animation* chosen = buttonAnims[size_t(index)].get();
    // The assigned clip tells whether a tab is grown, so choosing the selected tab again replays
    // nothing and only a grown tab shrinks.
    if (chosen && chosen->clip() != animIncrease) PlayClip(chosen, animIncrease);
    Animation* other = buttonAnims[size_t(1 - index)].get();
    if (other && other->clip() == animIncrease) PlayClip(other, animDecrease);
}

void Market::AnimationOverride() {
    animationOverride = true;
    // Assigned without being played: Animate must find animIncrease here to shrink this tab when
    // the other one is chosen.
    if (Animation* chosen = buttonAnims[size_t(section == 1 ? 1 : 0)].get())
        chosen->setClip(animIncrease);
}

void Market::SetContent(int unitPrice) {
    if (CanvasGroup* buy = buyButtonCanvas.get()) {
        buy->alpha = 1;
        buy->interactable = buy->blocksRaycasts = true;
        buy->gameObject()->SetActive(true);
    }
    if (CanvasGroup* use = useButtonCanvas.get()) use->gameObject()->SetActive(false);
    if (Text* p = price.get()) p->setText(NumberFormat::Grouped(unitPrice));
}

void Market::ChangeCountText(int mCount) {
    if (Image* badge = imageCount.get()) badge->sprite = mCount > 9 ? countDouble : countSingle;
    if (Text* t = textCount.get()) t->setText(std::to_string(mCount));
    quantity = mCount;
    if ((section == 0 || section == 1) && price)
        price->setText(NumberFormat::Grouped(int64_t(mCount) * UnitPrice()));
    RefreshControls();
}

void Market::IncreaseOrDecrease(int mCount) {
    if (mCount == 1) {
        int c = std::abs(quantity);
        if (c < PayableCount()) ChangeCountText(c + 1);
        else RefusePlus();
        return;
    }
    // Minus at 1 stays at 1; the general step below would give 0.
    if (mCount == -1 && quantity == 1) {
        ChangeCountText(1);
        return;
    }
    ChangeCountText(std::abs(quantity + mCount));
}

void Market::AmountDown(int _dir) {
    dir = _dir;
    // Ends any repetition still running, so two presses without a release between them do not step
    // at double rate.
    CancelInvoke("Amounter");
    InvokeRepeating("Amounter", amounterWait, amounterRate);
}

void Market::AmountUp() { CancelInvoke("Amounter"); }

void Market::Buy() {
    const char* kind = section == 1 ? "hint" : section == 0 ? "pass" : nullptr;
    if (!kind) return;
    int64_t total = int64_t(UnitPrice()) * quantity;
    if (Profile::diamond() < total) {
        if (AppHost* m = AppHost::Instance) {
            m->NoLeftPopup(true, "dia", "diamond");
            // The player is in the market already: its option would only open it again.
            m->HideNoLeftMarketOption();
        }
        return;
    }
    // A refused purchase ends here with no sound, popup or change of the count. After a successful
    // one the popup needs the bought quantity, so the count is reset last.
    if (!Profile::Buy(kind, quantity, total)) return;
    if (SoundManager* s = SoundManager::Instance) s->SoundBuy();
    if (AppHost* m = AppHost::Instance) {
        m->RemoveGainedItems();
        m->GainedAnItem(kind, quantity);
    }
    // Back at 1 the count can grow again as far as the diamonds left pay.
    ChangeCountText(1);
}

void Market::OpenRaycast() {
    if (CanvasGroup* g = canvasRaycast.get()) g->blocksRaycasts = g->interactable = true;
}

}  // namespace hh
