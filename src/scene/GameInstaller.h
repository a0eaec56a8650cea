#pragma once

#include <memory>

#include "effects/audio/GameAudio.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/utils/DiContainer.h"

namespace hb {

class Initializator;

/// The game scene's dependency-injection installer: runs the start-up, then fills its container
/// with what the scene's objects take and injects every injectable component of the scene. Each
/// service is bound once under its own type; views take theirs from here, never from
/// ServiceHolder. The container lives as long as the scene.
class GameInstaller : public engine::Component {
public:
    /// Scene set-up: the start-up behaviour the installation runs.
    void SetInitializator(Initializator& initializator);

    /// The start-up (Initializator::InitializeNow, which binds the built services), then the
    /// sound and haptics services, then the injection of the scene. Throws std::logic_error
    /// without an Initializator, and lets an error of the start-up through.
    void InstallBindings();
    /// Binds `bindMe`, owned elsewhere, as the single instance of T.
    template <class T>
    void BindExternal(T& bindMe) {
        _container.BindInstance<T>(bindMe);
    }
    /// The sound players with their pool and factory, the SoundManager and the Vibrator, on the
    /// bound settings record and the engine's audio and haptic devices. Without those devices or
    /// the settings the game runs silent and nothing is bound.
    void BindFactories();

    engine::DiContainer& Container() { return _container; }

private:
    engine::ComponentRef<Initializator> m_initializator;
    engine::DiContainer _container;
    std::unique_ptr<GameAudio> _audio;
};

}  // namespace hb
