#pragma once

#include "engine/core/SceneObject.h"
#include "scene/GameSceneContext.h"

namespace hb {

class GeneratorView;
class UpgradePanel;

/// Builds one place of the garden on its tile: the empty plot with its sign and price, the
/// building with its keeper, progress bar and stored hearts, and the upgrade view with its
/// choose button, all under a world object that takes the place's taps.
class PlaceBuilder {
public:
    /// Place `index` (0 is "place1") under `garden`; its choose button opens `panel`.
    static GeneratorView& Build(GameSceneContext& context, engine::SceneObject& garden, int index,
                                UpgradePanel& panel);
};

}  // namespace hb
