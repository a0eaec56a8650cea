#pragma once

#include <memory>

#include "core/math/Vec2.h"
#include "engine/core/Cloneable.h"
#include "engine/events/BaseRaycaster.h"

namespace hb::engine {

class SceneObject;

/// Hits the UI graphics below its object (put it on the canvas root): every enabled Graphic
/// with RaycastTarget on whose rectangle holds the pointer, unless a CanvasGroup above it does
/// not block raycasts or a clip mask above it leaves the pointer outside.
///
/// A GraphicRaycaster further down is the input switch of its subtree (a panel that stops
/// taking input while it stays active): disabled, the outer walk skips that subtree. It adds no
/// hits of its own, since the outermost raycaster's walk covers it (one walk keeps the drawing
/// order across the whole canvas).
class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster> {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

private:
    void Walk(const SceneObject& object, bool blocking, Vec2 windowPx, int& depth,
              std::vector<RaycastResult>& results) const;
};

}  // namespace hb::engine
