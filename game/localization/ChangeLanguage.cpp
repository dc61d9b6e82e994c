/*
 * Change only asks Language to switch. LanguageChanged then redraws the popup and makes the
 * localized texts and pictures set themselves again. The views read RunCounters' languageInEffect,
 * so that must be up to date before LanguageChanged runs.
 */
#include "game/localization/ChangeLanguage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/content/ContentLanguages.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageSetterImage.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/RunCounters.h"

namespace hh {

void ChangeLanguage::Change(const std::string& lang) { Language::SwitchLanguage(lang); }

void ChangeLanguage::RefreshViews() {
    const auto& langs = ContentLanguages::codes;
    auto it = std::find(langs.begin(), langs.end(), RunCounters::Current().languageInEffect);
    // An empty or unknown code leaves the popup as it was, its highlight included.
    if (RunCounters::Current().languageInEffect.empty() || it == langs.end()) return;
    // The position in codes also indexes the thumbs and the outlines, so these lists must follow
    // the same order.
    size_t i = size_t(it - langs.begin());
    for (auto& h : languageImagesOutline)
        if (GameObject* g = h.get()) g->SetActive(false);
    if (Image* holder = languageHolder.get(); holder && i < languageThumbs.size())
        holder->sprite = languageThumbs[i];
    if (Text* t = languageText.get()) t->setText(RunCounters::Current().languageInEffect);
    if (i < languageImagesOutline.size())
        if (GameObject* g = languageImagesOutline[i].get()) g->SetActive(true);
}

void ChangeLanguage::LanguageChanged() {
    RefreshViews();
    // Every localized object of the scene, hidden ones included.
    std::vector<LanguageSetterText*> texts = LanguageSetterText::All();
    for (LanguageSetterText* t : texts) t->Set();
    // A copy, so a picture created during Set cannot invalidate the loop.
    std::vector<LanguageSetterImage*> images = LanguageSetterImage::All();
    for (LanguageSetterImage* i : images) i->Set();
}

}  // namespace hh
