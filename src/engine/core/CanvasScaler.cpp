#include "engine/core/CanvasScaler.h"

#include <algorithm>

namespace hb::engine {

float CanvasScaler::Scale() const {
    const float scale = std::min(windowSize_.x / kReferenceSize.x, windowSize_.y / kReferenceSize.y);
    return scale > 0 ? scale : 1.f;
}

Vec2 CanvasScaler::CanvasSize() const {
    const float scale = Scale();
    return {windowSize_.x / scale, windowSize_.y / scale};
}

Vec2 CanvasScaler::CanvasToWindow(Vec2 canvas) const { return CanvasToWindowTransform().Apply(canvas); }

Vec2 CanvasScaler::WindowToCanvas(Vec2 windowPx) const {
    const float scale = Scale();
    return {windowPx.x / scale, (windowSize_.y - windowPx.y) / scale};
}

Affine2 CanvasScaler::CanvasToWindowTransform() const {
    const float scale = Scale();
    return {scale, 0, 0, -scale, 0, windowSize_.y};
}

}  // namespace hb::engine
