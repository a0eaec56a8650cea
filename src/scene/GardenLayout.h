#pragma once

#include "core/math/Rect.h"
#include "core/math/Vec2.h"

namespace hb {

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

/// Where the garden lies on the 1080x1920 canvas: between the main screen's top bar and its
/// bottom buttons, nine tiles in three rows. The path through them starts at the bottom left and
/// winds up the hill: the bottom row left to right, the middle row right to left, the top row
/// left to right again.
struct GardenLayout {
    static constexpr float Bottom = 296;  // above the bottom buttons
    static constexpr float Top = 1580;    // below the top bar, whose bottom edge is at 1596
    static constexpr Vec2 TileSize{328, 412};
    static constexpr float Margin = 24;  // beside the outer tiles and between columns
    static constexpr float RowGap = 12;
    static constexpr int Columns = 3;
    static constexpr int Rows = 3;
    /// The tap accelerator stands on the Honey Hive's tile, at the tile's top right.
    static constexpr int AcceleratorPlace = 2;
    static constexpr Vec2 AcceleratorOnTile{250, 348};  // its centre, tile units from the bottom left
    static constexpr float AcceleratorSize = 160;

    /// The canvas rectangle of the tile of place `index` (0 is the first place).
    static Rect Tile(int index);
    /// The canvas rectangle the tiles cover.
    static Rect Garden() { return {0, Bottom, 1080, Top - Bottom}; }
    /// Puts the world object `object` over the canvas rectangle `canvasRect`, as the main camera
    /// shows it, and gives it a collider that covers the rectangle.
    static engine::BoxCollider2D& AddHitArea(engine::SceneObject& object, Rect canvasRect);
};

}  // namespace hb
