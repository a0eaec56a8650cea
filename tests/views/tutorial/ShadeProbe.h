#pragma once

#include <algorithm>

#include "core/math/Vec2.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/TextureRegistry.h"
#include "engine/ui/RawImage.h"

namespace hb::testing {

/// How dark a shade stretched over the canvas draws a canvas point: the alpha of its texture
/// there through the image's texture rectangle, clamped at the texture's edges; 0 is clear.
inline float ShadeAlphaAt(const engine::RawImage& image, const engine::TextureRegistry& textures,
                          Vec2 canvasPoint) {
    const engine::Texture& texture = *textures.Get(image.TextureId());
    const Rect uv = image.UvRect();
    const Vec2 canvas = engine::CanvasScaler::kReferenceSize;
    const float u = std::clamp(uv.x + canvasPoint.x / canvas.x * uv.width, 0.f, 1.f);
    const float v = std::clamp(uv.y + canvasPoint.y / canvas.y * uv.height, 0.f, 1.f);
    const int column = std::clamp(static_cast<int>(u * texture.width), 0, texture.width - 1);
    const int row =
        std::clamp(static_cast<int>((1 - v) * texture.height), 0, texture.height - 1);  // rows top down
    return texture.rgba[(row * texture.width + column) * 4 + 3] / 255.f;
}

}  // namespace hb::testing
