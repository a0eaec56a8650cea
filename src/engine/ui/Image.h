#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/NineSlice.h"
#include "engine/core/VectorShape.h"
#include "engine/layout/IPreferredSize.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/FillOrigin.h"
#include "engine/ui/Graphic.h"

namespace hb::engine {

/// A picture filling its rectangle: a solid colour, a named sprite from the texture registry or
/// a vector shape, tinted by the colour. A Sliced image keeps its corners' size while the rest
/// stretches (panels, buttons). A Filled image shows only FillAmount of itself, swept
/// horizontally, vertically or around its centre.
class Image : public Cloneable<Image, Graphic>, public IPreferredSize {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };

    /// The texture's name in the registry; empty for a solid colour. A name not (yet)
    /// registered draws nothing and is looked up again next frame.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name);

    /// A vector shape drawn instead of the sprite, rasterised at the size it is shown.
    const std::optional<VectorShape>& Shape() const { return shape_; }
    void SetShape(VectorShape shape) { shape_ = std::move(shape); }
    void ClearShape() { shape_.reset(); }
    /// Sliced sprites: the texels each corner of the sprite spans, drawn one local unit a texel.
    /// (A sliced shape finds its corners from its rounding.)
    SliceBorder GetSliceBorder() const { return sliceBorder_; }
    void SetSliceBorder(SliceBorder texels) { sliceBorder_ = texels; }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    /// 0..1; values outside are clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    /// The sprite's size in pixels, one canvas unit each; nothing for a solid colour.
    float PreferredWidth() const override { return SpriteSize().x; }
    float PreferredHeight(float /*width*/) const override { return SpriteSize().y; }

protected:
    void Draw(DrawContext& context) override;

private:
    Vec2 SpriteSize() const;
    void DrawShape(DrawContext& context, Rect local);
    void DrawSlicedSprite(DrawContext& context, Rect local);

    std::string sprite_;
    int spriteId_ = 0;  // resolved on first draw
    std::optional<VectorShape> shape_;
    SliceBorder sliceBorder_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Top;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    std::vector<Vec2> fan_;  // scratch for Draw
};

}  // namespace hb::engine
