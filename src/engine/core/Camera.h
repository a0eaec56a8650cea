#pragma once

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "engine/core/Affine2.h"

namespace hb::engine {

/// The orthographic main camera. It looks down the z axis at `position`; the view is
/// 2 * orthographicSize world units high and as wide as its viewport's aspect makes it. The
/// viewport is the part of the window it draws into (the letterboxed canvas in the engine).
/// Viewport coordinates: (0,0) bottom left, (1,1) top right of the viewport; z is kept.
class Camera {
public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;  // half the view height, world units

    /// The whole window as the viewport.
    void SetWindowSize(Vec2 windowPx) { viewport_ = {0, 0, windowPx.x, windowPx.y}; }
    /// Window pixels the camera draws into.
    void SetViewport(Rect windowRect) { viewport_ = windowRect; }
    Rect Viewport() const { return viewport_; }
    float Aspect() const { return viewport_.height > 0 ? viewport_.width / viewport_.height : 1.f; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 WorldToWindow(Vec2 world) const;
    Vec2 WindowToWorld(Vec2 windowPx) const;
    /// World space -> window pixels (y down).
    Affine2 WorldToWindowTransform() const;

private:
    Rect viewport_{0, 0, 1080, 1920};
};

}  // namespace hb::engine
