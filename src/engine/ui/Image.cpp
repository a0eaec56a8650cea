#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/DrawContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void Image::SetSprite(std::string name) {
    if (name != sprite_) {
        sprite_ = std::move(name);
        spriteId_ = 0;
        Object().MarkLayoutChanged();
    }
}

Vec2 Image::SpriteSize() const {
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
    if (!sprite_.empty() && spriteId_ == 0) {
        spriteId_ = context.Textures().Find(sprite_);
        if (spriteId_ == 0) {
            return;
        }
    }
    const Rect local = rectTransform->LocalRect();
    if (type_ == Type::Simple || fillAmount_ >= 1) {
        context.AddQuad(local, GetColor(), spriteId_);
        return;
    }
    FillGeometry::Build(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, fan_);
    if (!fan_.empty()) {
        context.AddUnitFan(fan_, local, GetColor(), spriteId_);
    }
}

}  // namespace hb::engine
