/*
 * Opens, fills and closes the shared popups on the wired scene references, nearly all of which may
 * be absent: a missing part is skipped and the rest still works. Most popups go through Show to
 * PopupHost, while loading and the rating request switch their panels and the input below them
 * directly. Content is set before a popup is shown, except for gain tiles, which are added to the
 * open popup one call at a time.
 */
#include "game/app/AppPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/app/AppSceneRefs.h"
#include "game/app/NewSectionSign.h"
#include "game/app/PopupHost.h"
#include "game/economy/ItemGain.h"

namespace hh {

namespace {

void ShowKey(const Ref<LanguageSetterText>& text, const char* key) {
    if (LanguageSetterText* t = text.get()) t->SetKey(key);
}

/// A copy of a template appended as the last child of `parent`, at its template placement.
GameObject* CreateUnder(const Template& make, GameObject* parent) {
    // An unset template or a missing parent yields null and creates nothing, so callers test the
    // result.
    if (!make || !parent) return nullptr;
    return parent->Attach(make());
}

}  // namespace

void AppPopups::Show(GameObject* popup, bool willOpen) {
    PopupHost::Show(refs_.canvasTopOrder.get(), refs_.canvasGroups, popup, willOpen);
}

void AppPopups::Loading(bool willOpen) {
    // The flag follows the request even when no panel is wired, so isLoadingShowing tells what was
    // asked for.
    loadingShowing_ = willOpen;
    if (GameObject* p = refs_.loadingPanel.get()) p->SetActive(willOpen);
    PopupHost::SetLayersInput(refs_.canvasGroups, !willOpen);
}

void AppPopups::NoLeftPopup(bool willOpen, const std::string& need, const std::string& source) {
    noLeftShowing_ = willOpen;
    if (willOpen) {
        // Stored only on opening. Closing passes an empty need, and the last one told of remains
        // readable afterwards.
        noLeftNeed_ = need;
        // Left, centre, right areas and the diamond, hint, pass and spin pictures for each need.
        struct Areas {
            const char* need;
            bool left, center, right, diamond, hint, pass, spin;
        };
        // Each row gives the full state of all seven parts, hidden ones included, so nothing from
        // an earlier need stays visible. For "spin" only the right area and the spin picture show.
        // A need without a row leaves the parts as they were.
        static constexpr Areas table[] = {{"dia", true, true, true, true, false, false, false},
                                          {"spin", false, false, true, false, false, false, true},
                                          {"hint", true, true, true, false, true, false, false},
                                          {"pass", true, true, true, false, false, true, false}};
        for (const Areas& a : table) {
            if (need != a.need) continue;
            std::pair<GameObject*, bool> shows[] = {
                {refs_.noLeftPopupLeft.get(), a.left},
                {refs_.noLeftPopupCenter.get(), a.center},
                {refs_.noLeftPopupRight.get(), a.right},
                {refs_.noLeftPopupObjectDiamond.get(), a.diamond},
                {refs_.noLeftPopupObjectHint.get(), a.hint},
                {refs_.noLeftPopupObjectPass.get(), a.pass},
                {refs_.noLeftPopupObjectSpin.get(), a.spin}};
            for (auto [object, shown] : shows)
                if (object) object->SetActive(shown);
        }
        if (LanguageSetterText* t = refs_.noLeftPopupTitle.get()) {
            // The need completes the text keys: "hint" gives "no_left_hint" here and
            // "no_left_detail_hint" below. A new need therefore wants a table row and both texts.
            t->key = "no_left_" + need;
            t->Set();
        }
        if (LanguageSetterText* t = refs_.noLeftPopupDetail.get())
            t->SetKey("no_left_detail_" + need);
        // An empty source leaves the ads manager's earlier one in place.
        if (!source.empty())
            if (AdsManager* ads = refs_.adsManager.get()) ads->rewardVideoSource = source;
    }
    Show(refs_.noLeftPopup.get(), willOpen);
}

// Has to follow NoLeftPopup, because opening for "dia", "hint" or "pass" turns this area on again.
void AppPopups::HideNoLeftMarketOption() {
    if (GameObject* toMarket = refs_.noLeftPopupLeft.get()) toMarket->SetActive(false);
}

// Each call adds one more tile and clears none, so two gains in a row show side by side.
// RemoveGainedItems is what empties the popup for a new set.
void AppPopups::GainedAnItem(const std::string& type, int quantity) {
    ShowKey(refs_.gainTitleText, "gained_reward");
    ShowKey(refs_.gainDetailText, "rewards");
    GainPopup(true);
    if (GameObject* tile = CreateUnder(refs_.gainItem, refs_.gainSpawnPos.get()))
        if (auto* item = tile->GetComponent<ItemGain>()) item->Set(type, quantity);
}

void AppPopups::GainPopup(bool willOpen) { Show(refs_.gainPopup.get(), willOpen); }

void AppPopups::RemoveGainedItems() {
    GameObject* spawn = refs_.gainSpawnPos.get();
    if (!spawn) return;
    // Goes from the last child to the first, so the indexes still to visit hold whether or not a
    // destroyed child leaves the list at once.
    for (int i = spawn->childCount() - 1; i >= 0; --i) hh::Destroy(spawn->GetChild(i));
}

void AppPopups::NewMapPopup(bool willOpen, int mapIndex, FontRasterizer* fonts) {
    // A sign is built only when opening with a real index. Closing keeps the last sign, which is
    // destroyed when the next one is made, so at most one is held. An index of -1 with willOpen
    // opens the popup with the sign it already has.
    if (mapIndex != -1 && willOpen) {
        if (GameObject* old = newMapSign_.get()) hh::Destroy(old);
        newMapSign_ = NewSectionSign::Create(refs_.newMapSignSingle, refs_.newMapSignDouble,
                                             refs_.newMapSignPos.get(), mapIndex, fonts);
    }
    Show(refs_.newMapPopup.get(), willOpen);
}

void AppPopups::LanguageSelectPopup(bool willOpen) {
    // The views are refreshed before the popup appears, and not on closing, when they are about to
    // be hidden.
    if (willOpen)
        if (ChangeLanguage* c = refs_.languageChanger.get()) c->RefreshViews();
    Show(refs_.langPopup.get(), willOpen);
}

void AppPopups::RateUsPopup() {
    // The menu stops taking input before the popup comes up. This method only opens; giving the
    // input back is left to whatever closes the popup.
    if (CanvasGroup* g = refs_.menuCanvasGroup.get()) g->blocksRaycasts = g->interactable = false;
    if (GameObject* p = refs_.rateUsPopup.get()) p->SetActive(true);
}

void AppPopups::ExitConfirmPopup(bool willOpen) { Show(refs_.exitConfirmPopup.get(), willOpen); }

}  // namespace hh
