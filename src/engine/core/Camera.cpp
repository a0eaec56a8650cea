/*
 * Converts points between world space, viewport fractions and window pixels. Both window
 * conversions use one affine transform, forwards or inverted, so the vertical flip and the
 * letterbox offset are worked out in a single place.
 */
#include "engine/core/Camera.h"

namespace hb::engine {

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    // The camera's position maps to (0.5, 0.5).
    return {(world.x - position.x + halfWidth) / (2 * halfWidth),
            (world.y - position.y + halfHeight) / (2 * halfHeight), world.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return {position.x - halfWidth + viewport.x * 2 * halfWidth,
            position.y - halfHeight + viewport.y * 2 * halfHeight, viewport.z};
}

Vec2 Camera::WorldToWindow(Vec2 world) const { return WorldToWindowTransform().Apply(world); }

Vec2 Camera::WindowToWorld(Vec2 windowPx) const { return WorldToWindowTransform().Inverse().Apply(windowPx); }

Affine2 Camera::WorldToWindowTransform() const {
    // Window x = viewport x + (world.x - left) * pixelsPerUnit, y = viewport y + (top - world.y) * ...
    const float pixelsPerUnit = orthographicSize > 0 ? viewport_.height / (2 * orthographicSize) : 1.f;
    // With size 5 and a 1080x1920 viewport, the scale is 1920 / 10 = 192 pixels per unit and left
    // is position.x - 2.8125.
    const float left = position.x - orthographicSize * Aspect();
    const float top = position.y + orthographicSize;
    return {pixelsPerUnit,
            0,
            0,
            -pixelsPerUnit,
            viewport_.x - left * pixelsPerUnit,
            viewport_.y + top * pixelsPerUnit};
}

}  // namespace hb::engine
