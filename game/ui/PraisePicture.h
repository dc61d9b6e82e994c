#pragma once
// A decorative picture in the player's language (the praise over a found word): it shows
// one variant drawn at random, the same variant in either language, and takes itself away
// when its animation ends (the clip's "Destroy" event). On a low-memory device it shows at
// 1 / 1.7 of its size; with reduced motion it leaves before it is ever drawn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace hh {

class PraisePicture : public Component {
public:
    Ref<Image> scriptImage;
    std::vector<Sprite> scriptsTR, scriptsEN;  // one picture per variant, same order in both

    PraisePicture();
    void Awake() override;
    /// A variant drawn uniformly at random, in the language in effect (English for any other).
    Sprite GetSprite() const;
    /// Destroys its own object.
    void Destroy();
};

}  // namespace hh
