/*
 * Puts the manager, start-up behaviour and installer on one new object and returns references to
 * them, which the scene keeps owning.
 */
#include "scene/GameRoot.h"

#include <utility>

#include "services/logic/TempSpeedupModule.h"

namespace hb {

GameRoot GameRoot::Build(engine::Scene& scene, std::shared_ptr<TempSpeedupModule> tempSpeedupModule) {
    engine::SceneObject& game = scene.CreateObject("Game");
    SimpleGuiManager& gui = game.AddComponent<SimpleGuiManager>();
    Initializator& initializator = game.AddComponent<Initializator>();
    GameInstaller& installer = game.AddComponent<GameInstaller>();
    // Initializator and installer refer to each other, so both must exist before either is linked.
    initializator.SetGameInstaller(installer);
    initializator.SetTempSpeedupModule(std::move(tempSpeedupModule));
    installer.SetInitializator(initializator);
    return {game, gui, initializator, installer};
}

}  // namespace hb
