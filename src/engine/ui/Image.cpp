/*
 * Draw picks one path per frame: a vector shape goes before a sprite, and each is then drawn
 * whole, sliced or partly filled. Sprite names are resolved to registry ids on first use and the
 * id is kept until the name changes. Partial fills get their outline from FillGeometry, except for
 * a radially filled ellipse, which becomes a pie shape.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/DrawContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void Image::SetSprite(std::string name) {
    if (name != sprite_) {
        sprite_ = std::move(name);
        // 0 means unresolved, so the next sprite draw looks the new name up.
        spriteId_ = 0;
        // The preferred size comes from the sprite, so a new name can change the layout.
        Object().MarkLayoutChanged();
    }
}

Vec2 Image::SpriteSize() const {
    // Looks the name up instead of using spriteId_, which stays 0 until a draw resolves it.
    const Texture* texture =
        sprite_.empty() ? nullptr : GetEngine().Textures().Get(GetEngine().Textures().Find(sprite_));
    return texture != nullptr ? Vec2{static_cast<float>(texture->width), static_cast<float>(texture->height)}
                              : Vec2{};
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Image::Draw(DrawContext& context) {
    const RectTransform* rectTransform = Object().GetRectTransform();
    if (rectTransform == nullptr || GetColor().a <= 0) {
        return;
    }
    const Rect local = rectTransform->LocalRect();
    if (shape_) {
        DrawShape(context, local);
        return;
    }
    if (!sprite_.empty() && spriteId_ == 0) {
        spriteId_ = context.Textures().Find(sprite_);
        // The id stays 0, so each later draw repeats the lookup until the name is found.
        if (spriteId_ == 0) {
            return;
        }
    }
    // A sliced image without a sprite has no corners to keep and falls through to the plain quad.
    if (type_ == Type::Sliced && spriteId_ != 0) {
        DrawSlicedSprite(context, local);
        return;
    }
    // A full fill takes the plain quad and needs no fan.
    if (type_ != Type::Filled || fillAmount_ >= 1) {
        context.AddQuad(local, GetColor(), spriteId_);
        return;
    }
    FillGeometry::Build(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, fan_);
    if (!fan_.empty()) {
        context.AddUnitFan(fan_, local, GetColor(), spriteId_);
    }
}

void Image::DrawShape(DrawContext& context, Rect local) {
    if (type_ == Type::Sliced) {
        context.AddSlicedShape(*shape_, local, GetColor());
    } else if (type_ != Type::Filled || fillAmount_ >= 1) {
        context.AddShape(*shape_, local, GetColor());
    } else if (fillMethod_ == FillMethod::Radial360 && shape_->kind == ShapeKind::Ellipse) {
        // A pie of the shape itself: the sweep's edges are as smooth as its rim.
        static constexpr float kOriginDeg[] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
        // A copy, so the fill's angles never alter the stored shape.
        VectorShape pie = *shape_;
        // Indexed by the enum's value, so the table must follow the order of FillOrigin.
        pie.startDeg = kOriginDeg[static_cast<int>(fillOrigin_)];
        // Clockwise sweeps are negative: an amount of 0.25 gives -90 degrees.
        pie.sweepDeg = (fillClockwise_ ? -360.f : 360.f) * fillAmount_;
        if (fillAmount_ > 0) {
            context.AddShape(pie, local, GetColor());
        }
    } else {
        FillGeometry::Build(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, fan_);
        if (!fan_.empty()) {
            context.AddShapeFan(*shape_, local, fan_, GetColor());
        }
    }
}

void Image::DrawSlicedSprite(DrawContext& context, Rect local) {
    const Texture* texture = context.Textures().Get(spriteId_);
    // The size check also keeps the divisions below from dividing by zero.
    if (texture == nullptr || texture->width <= 0 || texture->height <= 0) {
        return;
    }
    const auto width = static_cast<float>(texture->width);
    const auto height = static_cast<float>(texture->height);
    // The border as fractions of the texture: 8 texels of a 64 texel width become 0.125.
    const SliceBorder uv{sliceBorder_.left / width, sliceBorder_.bottom / height, sliceBorder_.right / width,
                         sliceBorder_.top / height};
    context.AddSlicedQuad(local, sliceBorder_, uv, GetColor(), spriteId_);
}

}  // namespace hb::engine
