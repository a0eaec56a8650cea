/*
 * Fits the fixed-size canvas into the window and converts points both ways, all from Scale and
 * Viewport.
 */
#include "engine/core/CanvasScaler.h"

#include <algorithm>

namespace hb::engine {

float CanvasScaler::Scale() const {
    const float scale = std::min(windowSize_.x / kReferenceSize.x, windowSize_.y / kReferenceSize.y);
    // A window without area would give 0, which WindowToCanvas divides by.
    return scale > 0 ? scale : 1.f;
}

Rect CanvasScaler::Viewport() const {
    const float scale = Scale();
    const Vec2 size = kReferenceSize * scale;
    // A 1920x1080 window has scale 0.5625, so the canvas is 607.5 pixels wide with bars of 656.25.
    return {(windowSize_.x - size.x) / 2, (windowSize_.y - size.y) / 2, size.x, size.y};
}

Vec2 CanvasScaler::CanvasToWindow(Vec2 canvas) const { return CanvasToWindowTransform().Apply(canvas); }

Vec2 CanvasScaler::WindowToCanvas(Vec2 windowPx) const {
    const float scale = Scale();
    const Rect viewport = Viewport();
    return {(windowPx.x - viewport.x) / scale, (viewport.y + viewport.height - windowPx.y) / scale};
}

Affine2 CanvasScaler::CanvasToWindowTransform() const {
    const float scale = Scale();
    const Rect viewport = Viewport();
    return {scale, 0, 0, -scale, viewport.x, viewport.y + viewport.height};
}

}  // namespace hb::engine
