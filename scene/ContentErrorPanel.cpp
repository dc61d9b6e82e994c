/*
 * Builds one card from the shared widgets, with a cross, a localized title and the caller's detail
 * line, and hands back its object.
 */
#include "scene/ContentErrorPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GameIcons.h"
#include "scene/Look.h"
#include "scene/Widgets.h"

namespace hh {

GameObject* ContentErrorPanel::Build(GameObject* parent, std::string name,
                                     const std::string& detail, Text** detailText) {
    Image* card = widgets::Card(parent, std::move(name), {600, 520}, {0, -20});
    GameObject* c = card->gameObject();
    auto* mark = widgets::Node(c, "Icon", {80, 80}, {0, 170})->AddComponent<Image>();
    mark->sprite = Sprite::MakeIcon(Icon::Close, 0.16f);
    mark->color = look::error;
    mark->raycastTarget = false;
    widgets::KeyLabel(c, "Title", "content_error_title", look::buttonSize, look::textDark,
                      {540, 50}, {0, 90}, TextAnchor::MiddleCenter, FontWeight::Heavy);
    // Offsets run from the card's middle: this box, 150 tall at -30, spans 45 to -105, so it stays
    // 20 below the title's lower edge at 65.
    Text* line = widgets::Label(c, "Detail", detail, look::smallSize, look::textSecondary,
                                {540, 150}, {0, -30});
    line->minSize = 16;
    if (detailText) *detailText = line;
    return c;
}

}  // namespace hh
