/*
 * Maps place indices to canvas rectangles along the winding path, and canvas rectangles to
 * colliders in world space through the engine's space converter.
 */
#include "scene/GardenLayout.h"

#include "engine/core/Engine.h"
#include "engine/events/BoxCollider2D.h"

namespace hb {

Rect GardenLayout::Tile(int index) {
    const int row = index / Columns;
    const int step = index % Columns;
    // Odd rows count back from the right: index 3 is row 1, step 0, so column 2, and its tile sits
    // at x 728, y 732, directly above tile 2.
    const int column = row % 2 == 0 ? step : Columns - 1 - step;
    return {Margin + static_cast<float>(column) * (TileSize.x + Margin),
            Bottom + RowGap + static_cast<float>(row) * (TileSize.y + RowGap), TileSize.x, TileSize.y};
}

engine::BoxCollider2D& GardenLayout::AddHitArea(engine::SceneObject& object, Rect canvasRect) {
    const engine::SpaceConverter spaces = object.GetEngine().Spaces();
    const Vec2 lower = spaces.CanvasToWorld({canvasRect.x, canvasRect.y});
    const Vec2 upper =
        spaces.CanvasToWorld({canvasRect.x + canvasRect.width, canvasRect.y + canvasRect.height});
    const Vec2 centre = (lower + upper) * 0.5f;
    object.SetPosition({centre.x, centre.y, 0});
    engine::BoxCollider2D& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.size = {upper.x - lower.x, upper.y - lower.y};
    return collider;
}

}  // namespace hb
