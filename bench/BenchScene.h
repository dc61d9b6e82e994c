/*
 * Builds a repeatable tree of cards under one canvas and hands it to the scene, returning the root
 * so that a benchmark can nudge the cards.
 */
#pragma once
// A canvas with `count` UI objects: cards with a label each, in rows.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hh::bench {

inline GameObject* BuildUiObjects(Scene& scene, int count) {
    auto root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    // Steps by two because a card and its label count as two objects; an odd count is rounded up,
    // so 5 gives three cards.
    for (int i = 0; i < count; i += 2) {
        GameObject* card = root->AddChild("Card" + std::to_string(i));
        card->transform().setSizeDelta({120, 60});
        // Five cards to a row: i = 12 is card 6, in column 1 of row 1, at (-130, -588).
        card->transform().setAnchoredPosition(
            {float((i / 2) % 5) * 130 - 260, float((i / 2) / 5) * 12 - 600});
        auto* img = card->AddComponent<Image>();
        img->sprite = i % 4 ? Sprite::RoundedRect(12) : Sprite::Hexagon();
        img->shadow = i % 8 == 0;
        GameObject* label = card->AddChild("Label");
        label->transform().setSizeDelta({110, 50});
        auto* t = label->AddComponent<Text>();
        t->setText("Item " + std::to_string(i % 50));
        t->setFontSize(24);
        t->raycastTarget = true;
    }
    return scene.Add(std::move(root));
}

}  // namespace hh::bench
