#include "scene/LegalPagePanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "scene/GameContext.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

using namespace widgets;

namespace {

constexpr float kCardWidth = 640, kTextWidth = kCardWidth - 64;

/// One section: a card as tall as its heading and paragraph, which wraps over as many lines as it
/// needs.
void Section(GameObject* content, const std::string& prefix, int index) {
    const std::string key = prefix + std::to_string(index);
    Image* card = Card(content, "Section" + std::to_string(index), {kCardWidth, 0}, {});
    card->raycastTarget = false;
    GameObject* c = card->gameObject();
    c->FindBuilt("Face")->AddComponent<LayoutElement>()->ignoreLayout =
        true;  // stretched over the card, not a row
    auto* column = c->AddComponent<VerticalLayoutGroup>();
    column->padding = {32, 32, 28, 32};
    column->spacing = 10;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childControlHeight = true;
    c->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Text* heading = KeyLabel(c, "Heading", key + "_h", look::bodySize, look::textDark,
                             {kTextWidth, 40}, {}, TextAnchor::UpperLeft, FontWeight::Heavy);
    heading->raycastTarget = false;
    Text* paragraph = KeyLabel(c, "Paragraph", key + "_p", look::bodySize - 2, look::textSecondary,
                               {kTextWidth, 40}, {}, TextAnchor::UpperLeft);
    paragraph->raycastTarget = false;
}

/// The scroll view under the heading bar, its content a column of the sections.
void BuildPage(GameObject* screen, const std::string& prefix, int sections) {
    GameObject* content = ColumnUnderHeading(screen, look::gap)->content.get();
    for (int i = 1; i <= sections; ++i) Section(content, prefix, i);
}

}  // namespace

void LegalPagePanel::Build(GameContext& game) {
    struct Page {
        const char *screen, *titleKey, *texts;
        int sections;
    };
    for (const Page& p : {Page{"Privacy", "privacy_policy", "privacy", 8},
                          Page{"Terms", "terms_of_service", "terms", 6}}) {
        GameObject* screen = game.AddHeadedScreen(p.screen, p.titleKey);
        SwipeBack(screen, screen->FindBuilt("HeadingBar/Back")->GetComponent<Button>());
        // Section n's texts are legal_<texts>_<n>_h and _p.
        BuildPage(screen, "legal_" + std::string(p.texts) + "_", p.sections);
    }
}

}  // namespace hh
