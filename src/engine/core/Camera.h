#pragma once

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "engine/core/Affine2.h"

namespace hb::engine {

/// The orthographic main camera. It looks down the z axis at `position`; the view is
/// 2 * orthographicSize world units high and as wide as the window's aspect makes it.
/// Viewport coordinates: (0,0) bottom left, (1,1) top right of the window; z is kept.
class Camera {
public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;  // half the view height, world units

    void SetWindowSize(Vec2 windowPx) { windowSize_ = windowPx; }
    Vec2 WindowSize() const { return windowSize_; }
    float Aspect() const { return windowSize_.y > 0 ? windowSize_.x / windowSize_.y : 1.f; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 WorldToWindow(Vec2 world) const;
    Vec2 WindowToWorld(Vec2 windowPx) const;
    /// World space -> window pixels (y down).
    Affine2 WorldToWindowTransform() const;

private:
    Vec2 windowSize_{1080, 1920};
};

}  // namespace hb::engine
