#pragma once
// What a scene builder wires into the app controller: the counters' texts, the language
// switch and the version line, the tutorial, the layers a popup holds the input of, and the
// shared popups with their parts (loading, out of stock, gains, the new section, language,
// rating, leaving).
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/LanguageSetterText.h"

namespace hh {

class AdsManager;
class BackBlocker;
class TutorialGuide;

struct AppSceneRefs {
    // ---- the counters, the language and the launch ----
    std::vector<Ref<Text>> diamondTexts, hintTexts, passTexts, spinTexts;
    std::vector<Ref<GameObject>> spinBadges;  // shown only while spins are left
    Ref<Text> usernameText, scoreText;
    Ref<ChangeLanguage> languageChanger;
    Ref<LanguageSetterText> appVersionText;
    Ref<TutorialGuide> tutorialManager;
    Ref<AdsManager> adsManager;
    /// Holds the back key from the launch until the first screen is settled: the sign-in
    /// answered and, on a first run, the tutorial up (else the key would ask to leave the
    /// menu that the tutorial is about to cover).
    Ref<BackBlocker> startBlocker;

    // ---- the popups and the layers below them ----
    Ref<GameObject> canvasTopOrder, loadingPanel, langPopup, rateUsPopup, exitConfirmPopup;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    Ref<CanvasGroup> menuCanvasGroup;
    // The out-of-stock popup: its three option areas, the four pictures, the title and the
    // detail (what the player can do about it).
    Ref<GameObject> noLeftPopup, noLeftPopupLeft, noLeftPopupCenter, noLeftPopupRight;
    Ref<GameObject> noLeftPopupObjectDiamond, noLeftPopupObjectHint, noLeftPopupObjectPass,
        noLeftPopupObjectSpin;
    Ref<LanguageSetterText> noLeftPopupTitle, noLeftPopupDetail;
    // The gain popup, its tiles and texts.
    Ref<GameObject> gainPopup, gainSpawnPos;
    Template gainItem;
    Ref<LanguageSetterText> gainTitleText, gainDetailText;
    // The new-section announcement and its signs (texts at child 0, and 1).
    Ref<GameObject> newMapPopup, newMapSignPos;
    Template newMapSignSingle, newMapSignDouble;
    /// A level's rating request is put off to the next level start while any of these is up
    /// (the map, the wheel, a shared popup) or an interstitial is due or on screen; it is
    /// decided once the level screen (`rateUsLevelScreen`) is in front and the transition
    /// (`rateUsAfter`) has gone.
    std::vector<Ref<GameObject>> rateUsNeverOver;
    Ref<GameObject> rateUsLevelScreen, rateUsAfter;
};

}  // namespace hh
