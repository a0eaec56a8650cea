#pragma once

#include <memory>

#include "core/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace hb::engine {

/// A texture drawn over its rectangle through a texture rectangle: UvRect picks the part of the
/// texture stretched over the image, in texture units with (0,0) the texture's bottom left and
/// y up. A rectangle reaching outside 0..1 repeats the texture's edge or pattern as the
/// renderer samples it.
class RawImage : public Graphic {
public:
    /// A TextureRegistry id; 0 draws a solid colour.
    int TextureId() const { return textureId_; }
    void SetTextureId(int id) { textureId_ = id; }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

protected:
    void Draw(DrawContext& context) override;

private:
    int textureId_ = 0;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace hb::engine
