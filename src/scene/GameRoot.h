#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "scene/GameInstaller.h"
#include "scene/Initializator.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

class TempSpeedupModule;

/// The "Game" object of the game scene: the screen manager, the start-up behaviour and the
/// installer, linked as the scene sets them. Every way of running the game starts from it.
struct GameRoot {
    /// Creates the object as a root of `scene`; `tempSpeedupModule` is the scene's click speed-up
    /// module, handed to the service holder at start-up.
    static GameRoot Build(engine::Scene& scene, std::shared_ptr<TempSpeedupModule> tempSpeedupModule);

    engine::SceneObject& object;
    SimpleGuiManager& gui;
    Initializator& initializator;
    GameInstaller& installer;
};

}  // namespace hb
