#include "app/EngineDemo.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/GameWindow.h"
#include "core/data/SettingsData.h"
#include "effects/audio/GameAudio.h"
#include "engine/core/Engine.h"
#include "scene/EngineDemoScene.h"
#include "scene/SchedulerTicker.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {

using namespace engine;

int EngineDemo::Run() {
    try {
        GameWindow window(options_, "Heartbloom engine demo",
                          std::filesystem::path(options_.AssetsDir.value_or(defaultAssets_)));
        Engine& engine = window.GetEngine();
        // The sound players return to their pool through the scheduler, ticked in the frame.
        TimeUtils clock;
        Scheduler::Init(clock);
        Scheduler::Start();
        engine.GetScene().CreateObject("SchedulerTicker").AddComponent<SchedulerTicker>();
        GameAudio gameAudio(engine, std::make_shared<SettingsData>());
        EngineDemoScene scene(engine, &gameAudio.Sounds());
        if (options_.Page) {
            scene.ShowPage(*options_.Page - 1);
        }
        if (!options_.Frames) {
            engine.Run();
            return 0;
        }
        if (const std::string failure = window.RunFrames(*options_.Frames, options_.Screenshot);
            !failure.empty()) {
            err_ << "heartbloom: the screenshot was not saved: " << failure << "\n";
            return FailureExitCode;
        }
        return 0;
    } catch (const std::exception& e) {
        err_ << "heartbloom: the engine demo cannot run: " << e.what() << "\n";
        return FailureExitCode;
    }
}

}  // namespace hb
