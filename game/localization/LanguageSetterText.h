#pragma once
// Shows the localized text of its key on the UI text of its object, and takes the
// new text on every language switch (hidden or shown). Instead of a key it may hold
// a number, written as the language in effect groups thousands.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Session.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace hh {

class LanguageSetterText : public Component {
public:
    std::string key;
    Ref<Text> text;
    Ref<ContentSizeFitter> csf;

    LanguageSetterText();
    ~LanguageSetterText() override;
    void Awake() override;
    void OnEnable() override;

    void Set();
    void SetKey(const std::string& _key);
    /// Shows a number instead of a key's text (1,500 in English, 1.500 in Turkish).
    void SetNumber(int64_t value);
    void SetText(const std::string& _text, bool eraseKey);
    void SetColor(Color color);
    void SolveCSF();

    /// Every live instance, shown or hidden.
    static const std::vector<LanguageSetterText*>& All() { return shown().all_; }

private:
    /// What a session holds of this class.
    struct Shown {
        std::vector<LanguageSetterText*> all_;
    };
    static Shown& shown() { return Session::Part<Shown>(); }
    std::optional<int64_t> number_;
};

}  // namespace hh
