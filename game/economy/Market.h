#pragma once
// The market: hints and passes for diamonds. Two tabs (0 passes, 1 hints), a count
// whose plus and minus repeat while held (first after 0.5 s, then every 0.075 s), the
// total price and the buy control. Plus goes no further than the diamonds can pay (nor
// past a total of a million): there it shows disabled, and a step it refuses shakes it
// and ends the repetition; more diamonds (a watched video) let it go on. A purchase takes the price
// and gives the goods in one write of the profile, then plays the buy sound and shows the gain
// popup; with fewer diamonds than the total the out-of-stock popup offers diamonds instead. The
// unit prices are the content's (ContentGetter), the same ones every screen shows.
#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh {

class ContentGetter;
class AppHost;

class Market : public Component {
public:
    int section = 0;     // the tab: 0 passes, 1 hints
    int openingTab = 0;  // the tab the market opens at next (then passes again)
    int quantity = 1;    // the count to buy, always the one textCount shows
    int dir = 1;         // step of the held control
    float amounterWait = 0.5f, amounterRate = 0.075f;
    bool animationOverride = false;  // the tab animations are primed
    Ref<Text> textCount, price;
    Ref<Image> imageCount;
    Sprite countSingle, countDouble;  // badge behind 1 to 9, and behind 10 and more
    Ref<CanvasGroup> buyButtonCanvas, useButtonCanvas;
    Ref<Button> increaseButton, decreaseButton, buyButton;
    std::array<Ref<Button>, 2> tabButtons;      // the passes tab, the hints tab
    std::array<Ref<Animation>, 2> buttonAnims;  // the passes tab, the hints tab
    Ref<Animation> opening;                     // the screen's fade-in, with the opening tab chosen
    std::array<ClipRef, 2> openingClips;        // opening at the passes tab, at the hints tab
    ClipRef animIncrease, animDecrease;         // a tab grows (selected) or shrinks
    Ref<ContentGetter> contentGetter;
    Ref<CanvasGroup> canvasRaycast;  // the market's own input layer
    Ref<Animation> plusAnim;         // plays `plusShake` on the plus control
    ClipRef plusShake;               // a refused step: a short shake from side to side

    Market();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override { Default(); }
    /// A hidden market gets no release of a held control, so its repetition ends here.
    void OnDisable() override { AmountUp(); }

    /// Each time the market is shown: the opening tab, count 1, its unit price.
    void Default();
    /// The next time the market is shown it opens at `tab` (0 passes, 1 hints; another: passes).
    void OpenAt(int tab) { openingTab = tab == 1 ? 1 : 0; }
    /// Selects tab `index` (0 passes, 1 hints) and plays the tabs' grow and shrink.
    void Animate(int index);
    /// From now on the tab it opened at counts as grown.
    void AnimationOverride();
    /// One step of the count (+1 or -1), held within 1 and the largest count.
    void IncreaseOrDecrease(int mCount);
    /// The finger went down on plus (+1) or minus (-1): the step repeats while it is held.
    void AmountDown(int _dir);
    /// The finger left the control: the repetition stops.
    void AmountUp();
    /// One repetition step (called by name).
    void Amounter() { IncreaseOrDecrease(dir); }
    /// Shows a count, its badge and its total price.
    void ChangeCountText(int mCount);
    void SetContentPass() { SetContent(PassPrice()); }
    void SetContentHint() { SetContent(HintPrice()); }
    /// Buys the count of the tab, or opens the out-of-stock popup for diamonds.
    void Buy();
    /// The market takes pointer input again.
    void OpenRaycast();

    /// The unit price of the tab in effect (0 when there is none).
    int UnitPrice() const;
    /// The largest count of the tab: its total stays below 1,000,000 diamonds.
    int MaxCount() const;
    /// The largest count the diamonds pay for, within MaxCount (one at least, so that a
    /// Buy beyond the diamonds still tells what is missing).
    int PayableCount() const;
    /// The controls show what a press does now: plus below PayableCount, minus above 1,
    /// Buy while the diamonds pay the total (a dimmed Buy still tells what is missing).
    void RefreshControls();

private:
    void RefusePlus();
    Ref<AppHost> diamondsTeller_;  // tells of every change of the diamonds
    int diamondsListener_ = 0;
    int PassPrice() const;
    int HintPrice() const;
    void SetContent(int unitPrice);
    static void PlayClip(Animation* anim, const ClipRef& clip);
};

}  // namespace hh
