#pragma once
// What the code below the app controller asks of it: the shared popups it opens (loading, out
// of stock, the gains, the new section's announcement), the start of a level (a rating request
// waits for one), the store page of another app, and the events of the counters whose texts it
// writes. The app controller implements it; lower code finds the one in effect through
// `AppHost::Instance` and never names the controller.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceHandle.h"

namespace hh {

class AppHost : public Component {
public:
    /// Every host answers from its making: the newest live one is in effect.
    static constexpr InstanceHandle<AppHost> Instance{};
    AppHost() { Instance.Register(this); }
    ~AppHost() override { Instance.Forget(this); }

    /// The loading overlay over everything, the input below held while it shows.
    virtual void Loading(bool willOpen) = 0;
    /// The out-of-stock popup for `need` ("dia", "hint", "pass" or "spin"); `source`, when not
    /// empty, names what a rewarded video watched from it pays.
    virtual void NoLeftPopup(bool willOpen, const std::string& need, const std::string& source) = 0;
    /// The out-of-stock popup opened in the market leaves out its way to the market.
    virtual void HideNoLeftMarketOption() = 0;
    /// The gains popup: emptied of the tiles it showed, then a tile for each gain.
    virtual void RemoveGainedItems() = 0;
    virtual void GainedAnItem(const std::string& type, int quantity) = 0;
    /// The announcement of the section `mapIndex` (-1: the one shown stays).
    virtual void NewMapPopup(bool willOpen, int mapIndex) = 0;
    /// A level has started (the rating request is decided once it is in front).
    virtual void LevelStarted() = 0;
    /// The store page of the app `packageId` (a page that cannot open is told to the player).
    virtual void OpenStorePage(const std::string& packageId) = 0;
    /// The diamonds, or the spins, in the profile changed (after their texts are written).
    virtual Event<>& diamondsChanged() = 0;
    virtual Event<>& spinsChanged() = 0;
};

}  // namespace hh
