#include "engine/ui/RawImage.h"

#include "engine/core/DrawContext.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void RawImage::Draw(DrawContext& context) {
    const RectTransform* rectTransform = Object().GetRectTransform();
    if (rectTransform == nullptr || GetColor().a <= 0) {
        return;
    }
    // The draw list's texture coordinates run top down.
    const Rect topDown{uvRect_.x, 1 - uvRect_.y - uvRect_.height, uvRect_.width, uvRect_.height};
    context.AddQuad(rectTransform->LocalRect(), GetColor(), textureId_, topDown);
}

}  // namespace hb::engine
