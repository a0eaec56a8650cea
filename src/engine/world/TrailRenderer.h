#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "engine/core/Component.h"
#include "engine/core/DrawList.h"

namespace hb::engine {

/// A fading ribbon behind a moving object (a finger trail). It keeps where the object's origin
/// was over the last `lifetimeSec` (world units on a world object, canvas units on a UI object)
/// and draws a strip through those points, `startWidth` wide and `startColor` at the object,
/// narrowing and fading to `endWidth` and `endColor` at its oldest point. Its edges are soft on
/// every renderer: the strip is drawn through a small texture that fades across its width.
class TrailRenderer : public Component {
public:
    float lifetimeSec = 0.4f;
    float startWidth = 40;  // in the units the points are kept in
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /// A new point is kept only this far from the last one.
    float minDistance = 4;
    /// Off: no new points; the trail fades out.
    bool emitting = true;

    static constexpr std::size_t kMaxPoints = 128;
    static constexpr const char* kEdgeTextureName = "trail-edge";

    /// Forgets every point (after a jump, so that no strip crosses the screen).
    void Clear() { points_.clear(); }
    std::size_t PointCount() const { return points_.size(); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void Draw(DrawContext& context) override;

private:
    struct Point {
        Vec2 position;
        float bornSec;
    };

    std::vector<Point> points_;  // oldest first
    float clockSec_ = 0;
    int edgeTexture_ = 0;
    std::vector<DrawVertex> vertices_;  // scratch for Draw
    std::vector<std::uint32_t> indices_;
};

}  // namespace hb::engine
