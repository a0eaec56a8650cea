/*
 * Records where the object has been and turns those points into a strip of triangles. LateUpdate
 * ages the points on the component's own clock and adds new ones at the back; Draw then widens
 * each point into two vertices, blended by its age. Awake supplies the soft-edged texture, which
 * is shared by name through the registry.
 */
#include "engine/world/TrailRenderer.h"

#include <algorithm>

#include "engine/core/DrawContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

namespace {

constexpr int kEdgeTexels = 16;

Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// White, opaque in the middle and clear at both ends, across its width.
Texture EdgeTexture() {
    Texture texture{kEdgeTexels, 1, std::vector<std::uint8_t>(kEdgeTexels * 4, 255), 1};
    for (int x = 0; x < kEdgeTexels; ++x) {
        const float across = (static_cast<float>(x) + 0.5f) / kEdgeTexels;
        // The factor 4 makes the fade take a quarter of the width on each side: of 16 texels,
        // texel 0 gets 0.03125 * 4 = 0.125, texel 3 gets 0.875, and texel 4 is already capped at
        // 1.
        const float alpha = std::min(1.f, std::min(across, 1 - across) * 4);
        texture.rgba[static_cast<std::size_t>(x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255);
    }
    return texture;
}

}  // namespace

void TrailRenderer::Awake() {
    TextureRegistry& textures = GetEngine().Textures();
    edgeTexture_ = textures.Find(kEdgeTextureName);
    if (edgeTexture_ == 0) {
        edgeTexture_ = textures.Add(kEdgeTextureName, EdgeTexture());
    }
}

void TrailRenderer::LateUpdate() {
    clockSec_ += GetEngine().Time().deltaTime;
    // Expiry comes before the emitting test, so a trail that was switched off still loses its
    // points.
    std::erase_if(points_, [&](const Point& point) { return clockSec_ - point.bornSec >= lifetimeSec; });
    if (!emitting) {
        return;
    }
    const Vec2 here = Object().LocalToWorld().Apply({0, 0});
    // Distance is measured from the last kept point, so slow movement adds up: with minDistance 4
    // and steps of 3, every second step adds a point.
    if (!points_.empty() && (here - points_.back().position).Length() < minDistance) {
        points_.back().bornSec = clockSec_;  // resting: the head stays fresh
        return;
    }
    if (points_.size() == kMaxPoints) {
        points_.erase(points_.begin());
    }
    points_.push_back({here, clockSec_});
}

void TrailRenderer::Draw(DrawContext& context) {
    if (points_.size() < 2 || lifetimeSec <= 0) {
        return;
    }
    // The points are kept in the root's space; the context draws in the object's.
    const Affine2 rootToLocal = Object().LocalToWorld().Inverse();
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        const Vec2 before = points_[i == 0 ? 0 : i - 1].position;
        // The direction at a point runs between its two neighbours; an end point stands in for its
        // own missing neighbour.
        const Vec2 after = points_[std::min(i + 1, points_.size() - 1)].position;
        Vec2 along = after - before;
        const float length = along.Length();
        // Coinciding neighbours give no direction, so a fixed one avoids dividing by zero.
        along = length > 0 ? along * (1 / length) : Vec2{1, 0};
        const float age = std::clamp((clockSec_ - point.bornSec) / lifetimeSec, 0.f, 1.f);
        const float halfWidth = (startWidth + (endWidth - startWidth) * age) / 2;
        const Color color = Mix(startColor, endColor, age);
        const Vec2 side{-along.y * halfWidth, along.x * halfWidth};
        vertices_.push_back({rootToLocal.Apply(point.position + side), color, {0, 0.5f}});
        vertices_.push_back({rootToLocal.Apply(point.position - side), color, {1, 0.5f}});
        if (i > 0) {
            const auto first = static_cast<std::uint32_t>(2 * (i - 1));
            // Each point owns vertices 2i and 2i + 1, so point 1 joins point 0 with triangles 0,
            // 1, 3 and 0, 3, 2.
            for (std::uint32_t index : {first, first + 1, first + 3, first, first + 3, first + 2}) {
                indices_.push_back(index);
            }
        }
    }
    context.AddTriangles(vertices_, indices_, edgeTexture_);
}

}  // namespace hb::engine
