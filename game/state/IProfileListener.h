#pragma once
// What the profile tells the screen when a counter changes: the app controller
// implements it and refreshes its texts. The profile only knows this interface.
namespace hh {

class IProfileListener {
public:
    virtual ~IProfileListener() = default;
    virtual void UpdateScoreboard() = 0;
    virtual void UpdateScoreboardText() = 0;
    virtual void UpdateTextUsername() = 0;
    virtual void UpdateSpinTexts() = 0;
    virtual void UpdateDiaTexts() = 0;
    virtual void UpdatePassTexts() = 0;
    virtual void UpdateHintTexts() = 0;
};

}  // namespace hh
