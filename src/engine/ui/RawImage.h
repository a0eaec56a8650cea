#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace hb::engine {

/// What a texture rectangle reaching outside 0..1 shows there.
enum class TextureWrap : std::uint8_t {
    Repeat,  // the texture again, tile after tile
    Clamp,   // the texture's edge texels stretched
};

/// A texture drawn over its rectangle through a texture rectangle: UvRect picks the part of the
/// texture stretched over the image, in texture units with (0,0) the texture's bottom left and
/// y up. Outside 0..1 the texture repeats or its edge is stretched (Wrap); the image is split
/// into parts whose coordinates stay within 0..1, so every renderer draws it the same.
class RawImage : public Graphic {
public:
    /// A TextureRegistry id; 0 draws a solid colour.
    int TextureId() const { return textureId_; }
    void SetTextureId(int id) { textureId_ = id; }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }
    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

    /// Repeating stops after this many tiles along an axis.
    static constexpr int kMaxTiles = 64;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

protected:
    void Draw(DrawContext& context) override;

private:
    /// Part of one axis: `start`..`end` share of the rectangle showing texture `from`..`to`.
    struct Span {
        float start, end, from, to;
    };
    void SplitAxis(float from, float to, std::vector<Span>& spans) const;

    int textureId_ = 0;
    Rect uvRect_{0, 0, 1, 1};
    TextureWrap wrap_ = TextureWrap::Repeat;
    std::vector<Span> columns_;  // scratch for Draw
    std::vector<Span> rows_;
};

}  // namespace hb::engine
