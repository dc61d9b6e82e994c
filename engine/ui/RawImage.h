#pragma once
// A texture made elsewhere (a video player's frames) filling the object's rectangle,
// either whole inside it or covering it with the overhang cut off.
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace hh {

class RawImage : public Graphic {
public:
    enum class Scale { Fit, Cover };

    /// The texture drawn, 0 for none (nothing is drawn); its owner sets and releases it.
    TextureId texture = 0;
    int textureWidth = 0, textureHeight = 0;
    Scale scale = Scale::Cover;

    void SetTexture(TextureId id, int width, int height);
    void Populate(UiDrawContext& ctx) override;
};

}  // namespace hh
