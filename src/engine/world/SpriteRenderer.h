#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/math/Color.h"
#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/anim/IColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/SortingLayer.h"
#include "engine/core/VectorShape.h"

namespace hb::engine {

/// The picture of a world object (a place, a building, a character): a named sprite from the
/// texture registry, or a vector shape or SVG art rasterised at the pixel size it is shown.
/// It covers Size world units around the object's origin (Pivot), tinted by the colour. It sorts
/// with its object: SetSorting puts the object (and its children that set none) on a layer and
/// at an order among the others.
class SpriteRenderer : public Component, public IColorTarget {
public:
    /// A texture's name; a name not (yet) registered draws nothing and is looked up again.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name);
    /// Drawn instead of the sprite.
    const std::optional<VectorShape>& Shape() const { return shape_; }
    void SetShape(VectorShape shape) { shape_ = std::move(shape); }
    void ClearShape() { shape_.reset(); }

    /// World units (1x1 unless set).
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    /// The point of the picture on the object's origin, 0..1 from the bottom left.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// The picture's rectangle in the object's local space.
    Rect LocalBounds() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    void SetSorting(SortingLayer layer, int order = 0);
    SortingLayer Layer() const;
    int Order() const;

    Color TweenColor() const override { return color_; }
    void SetTweenColor(Color color) override { color_ = color; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

protected:
    void Draw(DrawContext& context) override;

private:
    std::string sprite_;
    int spriteId_ = 0;  // resolved on first draw
    std::optional<VectorShape> shape_;
    Vec2 size_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    bool flipX_ = false;
    Color color_;
};

}  // namespace hb::engine
