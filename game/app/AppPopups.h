#pragma once
// The shared popups over the top-order canvas: loading, out of stock (the options of what ran
// out), the gains (a tile for each), the new section's announcement with its sign, the
// language choice, the rating request and the question before leaving. How a modal popup takes
// the screen is `PopupHost`'s; the sign is `NewSectionSign`'s.
#include <string>

#include "engine/core/Object.h"

namespace hh {

struct AppSceneRefs;
class FontRasterizer;
class GameObject;

class AppPopups {
public:
    explicit AppPopups(const AppSceneRefs& refs) : refs_(refs) {}

    void Loading(bool willOpen);
    bool isLoadingShowing() const { return loadingShowing_; }
    /// `need` is "dia", "hint", "pass" or "spin"; `source`, when not empty, names what a
    /// rewarded video watched from the popup pays.
    void NoLeftPopup(bool willOpen, const std::string& need, const std::string& source);
    void NoLeftPopupClose() { NoLeftPopup(false, "", ""); }
    bool isNoLeftPopupShowing() const { return noLeftShowing_; }
    /// What the out-of-stock popup last told of: "hint", "pass", "dia" or "spin".
    const std::string& noLeftNeed() const { return noLeftNeed_; }
    void HideNoLeftMarketOption();
    void GainedAnItem(const std::string& type, int quantity);
    void GainPopup(bool willOpen);
    void RemoveGainedItems();
    /// The announcement waits for the player: it closes by its own button (or the back key).
    /// `fonts` measure whether the section's name fits the sign on one line.
    void NewMapPopup(bool willOpen, int mapIndex, FontRasterizer* fonts);
    void NewMapPopupClose() { NewMapPopup(false, -1, nullptr); }
    GameObject* newSectionSign() const { return newMapSign_.get(); }
    void LanguageSelectPopup(bool willOpen);
    /// Opens the rate popup over the menu, whose input it holds.
    void RateUsPopup();
    /// The question before leaving: its yes quits, its no and close keep playing.
    void ExitConfirmPopup(bool willOpen);

private:
    void Show(GameObject* popup, bool willOpen);
    const AppSceneRefs& refs_;
    bool loadingShowing_ = false, noLeftShowing_ = false;
    std::string noLeftNeed_;
    Ref<GameObject> newMapSign_;
};

}  // namespace hh
