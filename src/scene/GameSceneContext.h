#pragma once

#include "core/math/Rect.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb {

class GameInstaller;
class SimpleGuiManager;

/// What the builders of the game scene build into. The game scene makes the layers, then calls
/// each builder (places, main screen, dialogs, shop, genie, prestige, settings, effects, the
/// tutorial overlay) before the start-up runs: every screen is added to the manager here, and
/// every component that takes services implements IInjectable and receives them after the
/// start-up (GameInstaller injects the whole scene). Draw order is layer order, then
/// order within a layer.
struct GameSceneContext {
    engine::Engine& engine;
    SimpleGuiManager& gui;
    GameInstaller& installer;
    engine::SceneObject& world;    // world root: the row of places, their buildings and keepers
    engine::SceneObject& screens;  // UI, stretched over the canvas: full screens (main, shop, ...)
    engine::SceneObject& dialogs;  // UI above the screens: dialogs, each dimming what is behind it
    engine::SceneObject& overlay;  // UI above everything: tutorial shade and pointer, effects, ads
    /// Where the row of places goes: the part of the world between the main screen's top bar and
    /// its bottom buttons, in world units (the camera shows 10 units from the canvas's bottom to
    /// its top, 0,0 in the middle; 192 canvas units a world unit).
    Rect placesArea;
};

}  // namespace hb
