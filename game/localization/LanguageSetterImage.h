#pragma once
// Shows the localized picture of its key: for "logo" the game's logo in the
// language in effect, for other keys the asset of that name.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Session.h"
#include "engine/render/Sprite.h"

namespace hh {

class LanguageSetterImage : public Component {
public:
    std::string key;
    Sprite sp;

    LanguageSetterImage();
    ~LanguageSetterImage() override;
    void Awake() override { Set(); }
    void Set();
    static const std::vector<LanguageSetterImage*>& All() { return shown().all_; }

private:
    /// What a session holds of this class.
    struct Shown {
        std::vector<LanguageSetterImage*> all_;
    };
    static Shown& shown() { return Session::Part<Shown>(); }
};

}  // namespace hh
