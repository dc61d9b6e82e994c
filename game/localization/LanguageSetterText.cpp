/*
 * Puts a localized string or a grouped number on the object's text, the number winning while it is
 * set. SetKey and SetNumber each clear the other source and end in Set, which looks the text up
 * afresh, so calling Set again is enough to redraw in a new language.
 */
#include "game/localization/LanguageSetterText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/localization/Language.h"
#include "game/localization/NumberFormat.h"

namespace hh {

// Registration follows construction, not enabling, so hidden instances stay listed until the
// destructor takes the pointer out.
LanguageSetterText::LanguageSetterText() { shown().all_.push_back(this); }
LanguageSetterText::~LanguageSetterText() { std::erase(shown().all_, this); }

void LanguageSetterText::Awake() {
    text = gameObject()->GetComponent<Text>();
    csf = gameObject()->GetComponent<ContentSizeFitter>();
    Set();
}

void LanguageSetterText::OnEnable() {
    if (csf) SolveCSF();
}

void LanguageSetterText::Set() {
    // With neither source set the text stays as it is, which keeps a string given to SetText with
    // eraseKey.
    if (key.empty() && !number_) return;
    if (!text && gameObject()) text = gameObject()->GetComponent<Text>();
    if (Text* t = text.get())
        t->setText(number_ ? NumberFormat::Grouped(*number_) : Language::Get(key));
}

void LanguageSetterText::SetKey(const std::string& _key) {
    key = _key;
    number_.reset();
    Set();
}

void LanguageSetterText::SetNumber(int64_t value) {
    key.clear();
    number_ = value;
    Set();
}

void LanguageSetterText::SetText(const std::string& _text, bool eraseKey) {
    if (eraseKey) {
        key.clear();
        number_.reset();
    }
    if (Text* t = text.get()) t->setText(_text);
}

void LanguageSetterText::SetColor(Color color) {
    if (Text* t = text.get()) t->color = color;
}

void LanguageSetterText::SolveCSF() {
    ContentSizeFitter* f = csf.get();
    if (!f) return;
    f->setEnabled(false);
    f->setEnabled(true);
    if (Scene* s = scene()) s->RebuildLayout();
    f->Apply();
}

}  // namespace hh
