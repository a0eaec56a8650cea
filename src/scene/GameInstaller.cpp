/*
 * Runs the start-up, binds sound and haptics, then injects every root of the scene. The order
 * matters: BindFactories looks up the LogicService in the container, and injection needs the
 * bindings in place.
 */
#include "scene/GameInstaller.h"

#include <stdexcept>

#include "core/log/Logger.h"
#include "engine/core/Engine.h"
#include "scene/Initializator.h"
#include "services/logic/LogicService.h"

namespace hb {

void GameInstaller::SetInitializator(Initializator& initializator) { m_initializator = initializator; }

void GameInstaller::InstallBindings() {
    Initializator* initializator = m_initializator.Get();
    if (initializator == nullptr) {
        throw std::logic_error("GameInstaller has no Initializator: set it in the scene first");
    }
    initializator->InitializeNow();
    BindFactories();
    engine::Scene& scene = Object().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        _container.InjectInto(scene.Root(i));
    }
}

// A missing logic service, audio device or haptic device each ends it early, so one absent device
// leaves both services unbound. GameAudio is stored first because the container refers into it.
void GameInstaller::BindFactories() {
    engine::Engine& engine = GetEngine();
    LogicService* logic = _container.TryResolve<LogicService>();
    if (logic == nullptr || engine.Audio() == nullptr || engine.Haptics() == nullptr) {
        Logger::Warning("[Sound] No audio or haptic device, or no game: the game runs without sound");
        return;
    }
    _audio = std::make_unique<GameAudio>(engine, logic->State()->Settings);
    BindExternal<SoundManager>(_audio->Sounds());
    BindExternal<Vibrator>(_audio->Haptics());
}

}  // namespace hb
