#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/events/EventSystem.h"
#include "input/CustomInputModule.h"
#include "scene/GameRoot.h"
#include "scene/GameSceneContext.h"
#include "views/screens/MainScreen.h"

namespace hb {

class AdPlaceholder;
class TempSpeedupModule;

/// The game scene, built in code: the "Game" object (screen manager, start-up, installer and the
/// per-frame work of the scheduler and the click speed-up), one event system with the game's
/// input module ray-casting the canvas and the world, the garden background, the world root and
/// the UI layers (screens, dialogs, overlay), then every piece of the scene from its builder.
/// Nothing starts until Root().installer.InstallBindings(). Declare it after the engine it is
/// built on: it must go first.
class GameScene {
public:
    /// Where dialogs draw: above the tutorial overlay, below the effects and the flowers.
    static constexpr int DialogsOrder = 150;
    /// `tempSpeedupModule`: the scene's click speed-up module, on the game clock of the run.
    GameScene(engine::Engine& engine, std::shared_ptr<TempSpeedupModule> tempSpeedupModule);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    GameRoot& Root() { return _root; }
    const GameSceneContext& Context() const { return _context; }
    MainScreen& GetMainScreen() { return *_mainScreen; }
    /// Where the local ad network's advertisements show.
    AdPlaceholder& GetAdPlaceholder() { return *_adPlaceholder; }

private:
    /// The world root and the canvas with its layers, each ray-cast by the event system.
    static GameSceneContext BuildLayers(engine::Engine& engine, GameRoot& root, engine::EventSystem& events);
    /// Every piece of the scene, in draw order within each layer.
    void BuildPieces();

    engine::Engine& _engine;
    engine::EventSystem _eventSystem;
    CustomInputModule _inputModule{_eventSystem};  // goes before the event system
    GameRoot _root;
    GameSceneContext _context;
    MainScreen* _mainScreen = nullptr;
    AdPlaceholder* _adPlaceholder = nullptr;
};

}  // namespace hb
