#pragma once

#include "engine/core/SceneObject.h"
#include "scene/GameSceneContext.h"

namespace hb {

class SpeedupForClickView;

/// Builds the tap accelerator on the Honey Hive's tile: a round button with the tap-rate gauge
/// (arc, needle), the heart, the pay per tap and the particles, over a world object that takes
/// the taps.
class SpeedupForClickBuilder {
public:
    /// Under `garden`, over the tile of place `placeIndex` (0 is the first place).
    static SpeedupForClickView& Build(GameSceneContext& context, engine::SceneObject& garden, int placeIndex);
};

}  // namespace hb
