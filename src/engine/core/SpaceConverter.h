#pragma once

#include "core/math/Vec2.h"
#include "engine/core/Camera.h"
#include "engine/core/CanvasScaler.h"

namespace hb::engine {

/// Converts points between window pixels (y down), canvas units (the UI, y up) and world units
/// (seen through the main camera), e.g. to fly a collected heart from a world place to a canvas
/// label. Holds references: use it within the frame it was made for.
class SpaceConverter {
public:
    SpaceConverter(const CanvasScaler& canvas, const Camera& camera) : canvas_(canvas), camera_(camera) {}

    Vec2 WindowToCanvas(Vec2 windowPx) const { return canvas_.WindowToCanvas(windowPx); }
    Vec2 CanvasToWindow(Vec2 canvas) const { return canvas_.CanvasToWindow(canvas); }
    Vec2 WindowToWorld(Vec2 windowPx) const { return camera_.WindowToWorld(windowPx); }
    Vec2 WorldToWindow(Vec2 world) const { return camera_.WorldToWindow(world); }
    Vec2 WorldToCanvas(Vec2 world) const { return WindowToCanvas(WorldToWindow(world)); }
    Vec2 CanvasToWorld(Vec2 canvas) const { return WindowToWorld(CanvasToWindow(canvas)); }

private:
    const CanvasScaler& canvas_;
    const Camera& camera_;
};

}  // namespace hb::engine
