#pragma once

#include "core/math/Rect.h"
#include "core/math/Vec2.h"

namespace hb::engine {

/// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine2 Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Affine2 Scale(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
    /// Counter-clockwise in a y-up space.
    static Affine2 Rotation(float degrees);
    /// Translation * rotation * scale: how a child's local space sits in its parent.
    static Affine2 TRS(Vec2 position, float rotationDeg, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Applies the linear part only (directions, sizes).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// The inverse; a singular transform (a zero scale) gives the identity.
    Affine2 Inverse() const;
    /// Axis-aligned bounds of `rect` after this transform.
    Rect ApplyBounds(Rect rect) const;

    /// `outer * inner` applies `inner` first.
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
};

}  // namespace hb::engine
