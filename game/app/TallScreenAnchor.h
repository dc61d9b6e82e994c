#pragma once
// On a tall screen, moves its rectangle to where a reference rectangle is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hh {

class TallScreenAnchor : public Component {
public:
    Ref<GameObject> overYRectTransform;
    void Awake() override { thisRect = gameObject(); }
    void Start() override;

private:
    Ref<GameObject> thisRect;
};

}  // namespace hh
