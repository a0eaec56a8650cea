#pragma once

#include "engine/core/SceneObject.h"
#include "scene/GameSceneContext.h"

namespace hb {

/// Builds the garden: the nine places in the world layer (their taps come through the world
/// layer's 2D raycaster), the shared upgrade panel in the dialogs layer and the tap accelerator
/// on the Honey Hive, with the ticker of the accelerator's logic. The places, the panel and the
/// accelerator find the main screen in the scene when they start (IMainScreenHooks) and take
/// their services at the scene's injection.
class PlacesBuilder {
public:
    /// The garden's root object, under `context.world`.
    static engine::SceneObject& Build(GameSceneContext& context);
};

}  // namespace hb
