/*
 * Builds, inverts and applies 2D transforms, with a and b as the image of the x axis, c and d as
 * that of the y axis, and tx, ty as the shift.
 */
#include "engine/core/Affine2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::engine {

Affine2 Affine2::Rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Affine2 Affine2::TRS(Vec2 position, float rotationDeg, Vec2 scale) {
    Affine2 result = Scale(scale);
    if (rotationDeg != 0) {
        // Scale acts first, along the object's own axes, then the rotation; the position is set
        // last so neither affects it.
        result = Rotation(rotationDeg) * result;
    }
    result.tx = position.x;
    result.ty = position.y;
    return result;
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis cannot be undone, so a default Affine2 is returned instead of
    // dividing by almost 0.
    if (std::abs(det) < 1e-12f) {
        return {};
    }
    Affine2 inverse{d / det, -b / det, -c / det, a / det, 0, 0};
    inverse.tx = -(inverse.a * tx + inverse.c * ty);
    inverse.ty = -(inverse.b * tx + inverse.d * ty);
    return inverse;
}

Rect Affine2::ApplyBounds(Rect rect) const {
    // Rotation can make any corner the extreme one: a 4 by 2 rect at the origin turned by 90
    // degrees becomes {-2, 0, 2, 4}.
    const Vec2 corners[4] = {Apply({rect.x, rect.y}), Apply({rect.x + rect.width, rect.y}),
                             Apply({rect.x, rect.y + rect.height}),
                             Apply({rect.x + rect.width, rect.y + rect.height})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace hb::engine
