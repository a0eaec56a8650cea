#pragma once

#include "engine/core/Scene.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/headless/HeadlessEngine.h"
#include "input/CustomInputModule.h"
#include "scene/GameInstaller.h"
#include "scene/GameSceneContext.h"
#include "ui/SimpleGuiManager.h"

namespace hb::testing {

/// A headless game scene's skeleton for the builders: the manager and the installer on "Game",
/// the world root, the canvas with its layers, and the game's input (the tutorial's filter on)
/// over the canvas and the world. The 540x960 window has two canvas units a pixel.
struct GameSceneLayers {
    GameSceneLayers() {
        canvas.Layout().Stretch();
        for (engine::SceneObject* layer : {&screens, &dialogs, &overlay}) {
            layer->Layout().Stretch();
        }
        events.AddRaycaster(canvas.AddComponent<engine::GraphicRaycaster>());
        events.AddRaycaster(world.AddComponent<engine::Physics2DRaycaster>());
        headless.engine.SetEventProcessor([this] { events.Update(headless.engine); });
    }
    ~GameSceneLayers() {
        headless.engine.SetEventProcessor(nullptr);
        CustomInputModule::Reciever().clear();
    }

    engine::Scene& GetScene() { return headless.engine.GetScene(); }
    void Frame(double dtSec = 0.02) { headless.Step(dtSec); }
    void Run(double seconds, double dtSec = 0.02) {
        headless.Run(static_cast<int>(seconds / dtSec + 0.5), dtSec);
    }
    /// The window pixel of a canvas point.
    static Vec2 Px(Vec2 canvasPoint) { return {canvasPoint.x / 2, 960 - canvasPoint.y / 2}; }
    void ClickAt(Vec2 canvasPoint) {
        headless.platform.ClickMouse(Px(canvasPoint));
        Frame();
    }

    engine::HeadlessEngine headless;
    engine::SceneObject& game = GetScene().CreateObject("Game");
    SimpleGuiManager& gui = game.AddComponent<SimpleGuiManager>();
    GameInstaller& installer = game.AddComponent<GameInstaller>();
    engine::SceneObject& world = GetScene().CreateObject("World");
    engine::SceneObject& canvas = GetScene().CreateUiObject("Canvas");
    engine::SceneObject& screens = GetScene().CreateUiObject("Screens", &canvas);
    engine::SceneObject& dialogs = GetScene().CreateUiObject("Dialogs", &canvas);
    engine::SceneObject& overlay = GetScene().CreateUiObject("Overlay", &canvas);
    GameSceneContext context{headless.engine, gui, installer, world, screens, dialogs, overlay};
    engine::EventSystem events;
    CustomInputModule input{events};
};

}  // namespace hb::testing
